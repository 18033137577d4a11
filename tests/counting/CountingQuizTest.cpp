/*
 * Checks the quiz rules without a window: judging typed text, scoring, block colours, level
 * progress, the wrong-question file, closing and counting out a heap. A CountingQuiz works on a
 * SharedState it does not own, so the tests set up that state, call open(), then checkAnswer() and
 * nextQuestion() in turn, and read the results back from it. closeQuiz() needs only the state and
 * writes the files. Files live in a scratch folder, and constant or scripted random sources make
 * the outcome repeatable.
 */
#include "counting/CountingQuiz.h"
#include "core/QuestionFile.h"
#include "core/UserRecordFile.h"
#include "support/QuestionFixtures.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::frontRow;

using testing::bytesOf;
using testing::ConstantRandom;
using testing::ScratchFolder;
using testing::ScriptedRandom;

TEST(IsAnswerRight, onlyThePlainDigitsOfTheCountAreRight)
{
    // The text has to equal the decimal digits of the count. A number parser could let "07", " 7"
    // and "+7" pass and could read an empty text as 0, which is why the count 0 has rows of its
    // own.
    const struct {
        const char* typed;
        int count;
        bool right;
    } cases[] = {
        { "7", 7, true },   { "07", 7, false }, { " 7", 7, false }, { "7 ", 7, false },
        { "", 7, false },   { "０", 0, false }, { "0", 0, true },   { "", 0, false },
        { "15", 15, true }, { "+7", 7, false }, { "７", 7, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountingQuiz::isAnswerRight(QString::fromUtf8(c.typed), c.count), c.right)
            << "\"" << c.typed << "\" for " << c.count;
}

TEST(Score, isTheWholePartOfRightOverCountTimes100)
{
    // The quotient is formed first, in floating point, and the product is cut off: 29 / 50 * 100
    // comes out just under 58 and gives 57, 29 / 100 * 100 just under 29 and gives 28.
    // Whole-number arithmetic would give 58 and 29, so the order of operations matters.
    const struct {
        int right, count, score;
    } cases[] = { { 29, 50, 57 }, { 29, 100, 28 }, { 2, 3, 66 }, { 3, 3, 100 }, { 0, 5, 0 }, { 1, 3, 33 } };
    for (const auto& c : cases)
        EXPECT_EQ(scoreOf(c.right, c.count), c.score) << c.right << "/" << c.count;
}

TEST(Score, eachBandHasItsMessage)
{
    // The rows 100/99, 80/79, 50/49 and 30/29 sit on both sides of a limit, the higher score being
    // the lowest of its band. Only the opening words are compared, which is enough to tell the
    // bands apart.
    const struct {
        int score;
        const char* start;
    } cases[] = {
        { 100, "もんだいは おわりました！たいへん" },
        { 99, "もんだいは おわりました！よく がんばりましたね。" },
        { 80, "もんだいは おわりました！よく がんばりましたね。" },
        { 79, "もんだいは おわりました！がんばりましたね。" },
        { 50, "もんだいは おわりました！がんばりましたね。" },
        { 49, "もんだいは おわりました！もうすこし がんばって" },
        { 30, "もんだいは おわりました！もうすこし がんばって" },
        { 29, "もんだいは おわりました！もっと" },
        { 0, "もんだいは おわりました！もっと" },
    };
    for (const auto& c : cases)
        EXPECT_TRUE(scoreMessage(c.score).startsWith(QString::fromUtf8(c.start))) << c.score;
}

TEST(RandomBlockColour, roundsEachChannelHalfToEvenAndNeverGivesBlack)
{
    // 0.5 * 255 is 127.5 and goes to the even 128, 2.5 goes to the even 2, and 0.9999 * 255 is
    // about 254.97 and goes to 255.
    ScriptedRandom halves({ 0.5, 1.0 / 255 * 2.5, 0.9999 });
    EXPECT_EQ(randomBlockColour(halves), rgb(128, 2, 255));
    // 0.001 * 255 is about 0.26, so all three channels round to 0; that black is replaced by
    // NearBlack.
    ScriptedRandom zeros({ 0.0, 0.0, 0.001 });
    EXPECT_EQ(randomBlockColour(zeros), NearBlack);
}

// A child in the magic-block quiz with a scratch data folder.
class MagicBlockQuiz : public ::testing::Test {
protected:
    MagicBlockQuiz()
    {
        state.ProgramFolder = folder.folder();
        state.Child.Name = QStringLiteral("Taro");
        state.Child.RecordFile = folder.path(QStringLiteral("Taro.dat"));
        // The fields are level, blocks, wrong answers and right answers, in that order.
        state.Child.UserRecord = UserRecord { 1, 0, 0, 0 };
        state.Child.Settings = Settings::defaults();
        state.Quiz.Mode = QuizMode::MagicBlocks;
    }

    // Both helpers read the question posed at that moment, so they are called after open() or
    // nextQuestion().
    QString answer() const { return QString::number(state.Quiz.Progress.AnswerCount); }
    QString wrongAnswer() const { return QString::number(state.Quiz.Progress.AnswerCount + 1); }

    ScratchFolder folder;
    SharedState state;
    ConstantRandom random { 0.25 };
    // Keeps using state and random, so it has to be declared after them.
    CountingQuiz test { state, random };
};

TEST_F(MagicBlockQuiz, aRightAnswerEarnsOneBlockAndTheFourthPassesLevel1)
{
    test.open();
    EXPECT_EQ(test.phase(), QuizPhase::Asking);
    EXPECT_EQ(state.Quiz.Progress.Parameters, (LevelParameters { 4, 1, 1, 4 }));
    // With 3 wrong answers on record the first label is 3 + 0 + 1 = 4; the loop expects 3 + right
    // because right starts at 1.
    state.Child.UserRecord.WrongN = 3;
    for (int right = 1; right <= 4; ++right) {
        EXPECT_EQ(test.questionLabel(), QString::number(3 + right)) << "wrong + right + 1";
        const AnswerOutcome outcome = test.checkAnswer(answer());
        EXPECT_TRUE(outcome.right);
        ASSERT_TRUE(outcome.wonBlock.has_value());
        EXPECT_EQ(state.Child.UserRecord.MyBlockN, right);
        EXPECT_EQ(state.Child.MagicBlockList.count(), right);
        // The block list counts from 1, so the newest block sits at the index equal to the count.
        EXPECT_EQ(state.Child.MagicBlockList[right].Colour, *outcome.wonBlock);
        EXPECT_TRUE(outcome.endMessage.isEmpty());
        EXPECT_EQ(test.phase(), QuizPhase::Answered);
        test.nextQuestion();
    }
    // Passing a level clears both counters, so the label starts at 1 again.
    EXPECT_EQ(state.Child.UserRecord.LevelN, 2);
    EXPECT_EQ(state.Child.UserRecord.RightN, 0);
    EXPECT_EQ(state.Child.UserRecord.WrongN, 0);
    EXPECT_EQ(state.Quiz.Progress.Parameters, (LevelParameters { 1, 1, 4, 4 }));
    EXPECT_EQ(test.questionLabel(), QStringLiteral("1"));
}

// Level 1 passes at 4 right answers; a record may come with more than that.
TEST_F(MagicBlockQuiz, aRightCountAtOrPastThePassCountPassesTheLevelWithTheNextRightAnswer)
{
    // Level 1 needs 4. A stored 2 becomes 3 and stays; 3 becomes 4 and passes, clearing the 2
    // wrong answers; larger values pass as well. 32767 is the largest signed 16-bit value, so
    // adding one must not wrap to a negative number before the comparison.
    const struct {
        std::int16_t storedRight;
        std::int16_t level, wrong, right; // after one more right answer
    } cases[] = {
        { 2, 1, 2, 3 }, { 3, 2, 0, 0 }, { 4, 2, 0, 0 }, { 500, 2, 0, 0 }, { 32767, 2, 0, 0 },
    };
    for (const auto& c : cases) {
        // A fresh copy per row, so no row sees the counters of the one before.
        SharedState child = state;
        child.Child.UserRecord = UserRecord { 1, 0, 2, c.storedRight };
        CountingQuiz stored(child, random);
        stored.open();
        const AnswerOutcome outcome = stored.checkAnswer(QString::number(child.Quiz.Progress.AnswerCount));
        ASSERT_TRUE(outcome.right) << c.storedRight;
        EXPECT_EQ(child.Child.UserRecord.LevelN, c.level) << c.storedRight;
        EXPECT_EQ(child.Child.UserRecord.WrongN, c.wrong) << c.storedRight;
        EXPECT_EQ(child.Child.UserRecord.RightN, c.right) << c.storedRight;
        EXPECT_EQ(child.Child.UserRecord.MyBlockN, 1) << c.storedRight;
    }
}

TEST_F(MagicBlockQuiz, eachWrongAnswerIsAddedToTheChildsWrongQuestionFile)
{
    test.open();
    // Taken before nextQuestion() replaces the grid, to compare with the stored record.
    const QuestionRecord first = QuestionRecord::fromGrid(state.Quiz.Grid);
    const AnswerOutcome outcome = test.checkAnswer(wrongAnswer());
    EXPECT_FALSE(outcome.right);
    EXPECT_FALSE(outcome.wonBlock.has_value());
    EXPECT_FALSE(outcome.wrongFileError.has_value());
    EXPECT_EQ(state.Child.UserRecord.WrongN, 1);
    EXPECT_EQ(state.Child.UserRecord.MyBlockN, 0);
    EXPECT_EQ(folder.read(QStringLiteral("Taro.wrg")), encodeQuestionRecords({ first }));

    test.nextQuestion();
    const QuestionRecord second = QuestionRecord::fromGrid(state.Quiz.Grid);
    // An empty answer counts as wrong too, and its question is appended behind the first.
    test.checkAnswer(QString());
    EXPECT_EQ(folder.read(QStringLiteral("Taro.wrg")), encodeQuestionRecords({ first, second }));
}

TEST_F(MagicBlockQuiz, aWrongQuestionFileThatCannotBeWrittenIsReportedAndTheTestGoesOn)
{
    folder.write(QStringLiteral("Taro.wrg"), bytesOf({ 9, 0 })); // damaged: count 9, no records
    test.open();
    const AnswerOutcome outcome = test.checkAnswer(wrongAnswer());
    ASSERT_TRUE(outcome.wrongFileError.has_value());
    // The damaged file stays byte for byte as it was, while the wrong answer still counts.
    EXPECT_EQ(folder.read(QStringLiteral("Taro.wrg")), bytesOf({ 9, 0 }));
    EXPECT_EQ(state.Child.UserRecord.WrongN, 1);
}

TEST_F(MagicBlockQuiz, passingLevel21EndsTheTestAndLevel22PosesNothing)
{
    // One short of the 88 right answers that level 21 needs.
    state.Child.UserRecord = UserRecord { 21, 0, 0, 87 };
    test.open();
    EXPECT_EQ(state.Quiz.Progress.Parameters, (LevelParameters { 4, 4, 4, 88 }));
    const AnswerOutcome outcome = test.checkAnswer(answer());
    EXPECT_EQ(state.Child.UserRecord.LevelN, 22);
    EXPECT_EQ(state.Child.UserRecord.MyBlockN, 1) << "a right answer at level 21 earns a block too";
    EXPECT_EQ(outcome.endMessage, QStringLiteral("よく がんばりましたね。もんだいは おわりました！おつかれさまです"));
    EXPECT_EQ(test.phase(), QuizPhase::Finished);

    // The grid is emptied first, so a count of 0 afterwards shows that open() posed no heap.
    SharedState again = state;
    again.Quiz.Grid.clear();
    CountingQuiz reopened(again, random);
    reopened.open();
    EXPECT_EQ(reopened.phase(), QuizPhase::AllPassed);
    EXPECT_EQ(again.Quiz.Grid.countFilled(), 0);
}

TEST(CreatedQuestions, asksTheListInOrderAndScoresTwoOfThreeAs66)
{
    ScratchFolder folder;
    SharedState state;
    state.ProgramFolder = folder.folder();
    state.Child.Name = QStringLiteral("Taro");
    state.Quiz.Mode = QuizMode::QuestionSet;
    state.Child.Settings = Settings::defaults();
    // open() resets the right count for a list, so the 3 stored here cannot enter the score; the 2
    // blocks must stay as they are.
    state.Child.UserRecord = UserRecord { 5, 2, 1, 3 };
    state.Quiz.Questions.records = { frontRow(1), frontRow(2), frontRow(3) };
    ConstantRandom random(0.5);
    CountingQuiz test(state, random);
    test.open();
    EXPECT_EQ(state.Child.UserRecord.RightN, 0);
    EXPECT_EQ(test.questionLabel(), QStringLiteral("１/３"));
    EXPECT_EQ(state.Quiz.Progress.AnswerCount, 1);
    EXPECT_TRUE(test.checkAnswer(QStringLiteral("1")).right);
    test.nextQuestion();
    EXPECT_EQ(test.questionLabel(), QStringLiteral("２/３"));
    EXPECT_FALSE(test.checkAnswer(QStringLiteral("3")).right);
    EXPECT_FALSE(folder.exists(QStringLiteral("Taro.wrg"))) << "only the magic-block quiz keeps wrong questions";
    test.nextQuestion();
    const AnswerOutcome last = test.checkAnswer(QStringLiteral("3"));
    ASSERT_TRUE(last.score.has_value());
    EXPECT_EQ(*last.score, 66);
    EXPECT_EQ(last.endMessage, scoreMessage(66));
    EXPECT_EQ(test.phase(), QuizPhase::Finished);
    EXPECT_EQ(state.Child.UserRecord.MyBlockN, 2) << "no blocks are earned outside the magic-block quiz";
}

TEST(CreatedQuestions, theQuestionLabelOfTheThirdOfTenIsFullWidth)
{
    // The ten records are empty and no answer is given: the label follows from the position in the
    // list and its length.
    SharedState state;
    state.Quiz.Mode = QuizMode::QuestionSet;
    state.Quiz.Questions.records.resize(10);
    ConstantRandom random(0.5);
    CountingQuiz test(state, random);
    test.open();
    test.nextQuestion();
    test.nextQuestion();
    EXPECT_EQ(test.questionLabel(), QStringLiteral("３/１０"));
}

// A review of three questions in a scratch folder, the child's record on disk.
class ReviewTest : public ::testing::Test {
protected:
    // The files are written first and then read into the state, so the review starts from what is
    // on disk and closing can be compared with it.
    ReviewTest()
    {
        state.ProgramFolder = folder.folder();
        state.Child.Name = QStringLiteral("Hanako");
        state.Child.RecordFile = folder.path(QStringLiteral("Hanako.dat"));
        state.Quiz.Mode = QuizMode::Review;
        ChildRecord record { UserRecord { 4, 1, 2, 3 }, {}, Settings::defaults() };
        record.MagicBlockList.append(rgb(9, 9, 9));
        EXPECT_TRUE(writeUserRecordFile(state.Child.RecordFile, record).ok());
        folder.write(QStringLiteral("Hanako.wrg"), encodeQuestionRecords({ frontRow(1), frontRow(2), frontRow(3) }));
        EXPECT_TRUE(readUserRecord(state).ok());
        EXPECT_TRUE(readWrongQuestions(state).ok());
    }

    ScratchFolder folder;
    SharedState state;
    ConstantRandom random { 0.5 };
    CountingQuiz test { state, random };
};

TEST_F(ReviewTest, firstAndThirdRightLeavesTheSecondAndRestoresTheCounters)
{
    test.open();
    EXPECT_TRUE(test.checkAnswer(QStringLiteral("1")).right);
    test.nextQuestion();
    EXPECT_FALSE(test.checkAnswer(QStringLiteral("9")).right);
    test.nextQuestion();
    const AnswerOutcome last = test.checkAnswer(QStringLiteral("3"));
    EXPECT_EQ(last.endMessage,
              QStringLiteral("よく がんばりましたね。ふくしゅうもんだいは おわりました！おつかれさまです"));
    // While the review runs, the counter holds the review's own right answers.
    EXPECT_EQ(state.Child.UserRecord.RightN, 2);

    state.Child.Settings.hintButton = true; // changed from the test's menu
    // Closing drops the questions answered correctly, keeps the counters of the stored record and
    // takes over the current settings.
    ASSERT_TRUE(closeQuiz(state).ok());
    EXPECT_EQ(folder.read(QStringLiteral("Hanako.wrg")), encodeQuestionRecords({ frontRow(2) }));
    const auto record = readUserRecordFile(state.Child.RecordFile);
    ASSERT_TRUE(record.ok());
    EXPECT_EQ(record.value().UserRecord, (UserRecord { 4, 1, 2, 3 })) << "the review's count is not kept";
    EXPECT_TRUE(record.value().Settings.hintButton) << "the settings of the test are the child's";
}

TEST_F(ReviewTest, closingEarlyKeepsTheQuestionsNotAsked)
{
    test.open();
    EXPECT_TRUE(test.checkAnswer(QStringLiteral("1")).right);
    ASSERT_TRUE(closeQuiz(state).ok());
    EXPECT_EQ(folder.read(QStringLiteral("Hanako.wrg")), encodeQuestionRecords({ frontRow(2), frontRow(3) }));
}

TEST_F(ReviewTest, aRecordThatCannotBeReadAtClosingIsNotOverwritten)
{
    test.open();
    // Closing a review has to read the stored record first; these two bytes are not a record, so
    // it fails and leaves the file alone.
    folder.write(QStringLiteral("Hanako.dat"), bytesOf({ 1, 0 }));
    EXPECT_FALSE(closeQuiz(state).ok());
    EXPECT_EQ(folder.read(QStringLiteral("Hanako.dat")), bytesOf({ 1, 0 }));
}

TEST(CloseTest, theMagicBlockQuizWritesTheCountersAndBlocksItLeft)
{
    ScratchFolder folder;
    SharedState state;
    // No such file exists yet: closing the magic-block quiz writes the whole record from the state
    // and needs no earlier one.
    state.Child.RecordFile = folder.path(QStringLiteral("Ken.dat"));
    state.Quiz.Mode = QuizMode::MagicBlocks;
    state.Child.UserRecord = UserRecord { 3, 1, 1, 2 };
    state.Child.MagicBlockList.append(rgb(100, 0, 0));
    state.Child.Settings = Settings { HiddenCubes::ThinnedAway, true, false, true, MusicKind::None, QString() };
    ASSERT_TRUE(closeQuiz(state).ok());
    const auto record = readUserRecordFile(state.Child.RecordFile);
    ASSERT_TRUE(record.ok());
    EXPECT_EQ(record.value(),
              (ChildRecord { state.Child.UserRecord, state.Child.MagicBlockList, state.Child.Settings }));
}

} // namespace
} // namespace hakoron

namespace hakoron {
namespace {

TEST(CountTick, takesTheFrontRowTopDownRightToLeftAndEndsAtTheAnswer)
{
    SharedState state;
    state.Quiz.Mode = QuizMode::QuestionSet;
    QuestionRecord heap;
    heap.filled(1, 1, 1) = 1;
    heap.filled(4, 1, 1) = 1;
    heap.filled(4, 2, 1) = 1;
    heap.filled(2, 1, 2) = 1;
    state.Quiz.Questions.records = { heap };
    ConstantRandom random(0.5);
    CountingQuiz test(state, random);
    test.open();
    test.checkAnswer(QStringLiteral("4"));
    // Row z = 1 goes first, from tier 2 down and from x = 4 to x = 1 within a tier; the row behind
    // follows.
    const struct {
        int x, y, z;
    } order[] = { { 4, 2, 1 }, { 4, 1, 1 }, { 1, 1, 1 }, { 2, 1, 2 } };
    int step = 0;
    for (const auto& cell : order) {
        ++step;
        ASSERT_TRUE(state.Quiz.Grid.filled(cell.x, cell.y, cell.z));
        const CountStep taken = test.countTick();
        EXPECT_TRUE(taken.tookCube);
        EXPECT_FALSE(state.Quiz.Grid.filled(cell.x, cell.y, cell.z)) << "step " << step;
        EXPECT_EQ(taken.counted, step);
        EXPECT_EQ(taken.ended, step == 4);
        EXPECT_EQ(state.Quiz.Grid.countFilled(), 4 - step);
    }
    EXPECT_EQ(test.countedSoFar(), 0) << "the count starts again after it ended";
    EXPECT_EQ(state.Quiz.Progress.AnswerCount, 4) << "the answer keeps the heap as posed";
}

TEST(CountTick, anEmptyHeapFindsNothingAndNeverEndsByItself)
{
    SharedState state;
    state.Quiz.Mode = QuizMode::QuestionSet;
    // With no cube to take, no tick can be the last one; the counting has to be stopped from
    // outside.
    state.Quiz.Questions.records = { QuestionRecord() };
    ConstantRandom random(0.5);
    CountingQuiz test(state, random);
    test.open();
    test.checkAnswer(QStringLiteral("0"));
    for (int tick = 0; tick < 3; ++tick) {
        const CountStep step = test.countTick();
        EXPECT_FALSE(step.tookCube);
        EXPECT_FALSE(step.ended);
    }
}

} // namespace
} // namespace hakoron
