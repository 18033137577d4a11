/*
 * Runs the quiz in practice mode, where ten heaps are made for one kind of mistake, here mostly
 * counting only the cubes that show. The tests answer with either the true count or the count that
 * mistake would give, then look at the outcome, the learning record and the child's own record
 * file. Practice must write to the learning record and leave the magic-block progress alone. The
 * fixture sets the mode and kind but leaves open() to each test, because the first heap is posed
 * there.
 */
#include "core/MistakeDiagnosis.h"
#include "core/PracticeHeaps.h"
#include "core/QuestionFile.h"
#include "core/UserRecordFile.h"
#include "counting/CountingQuiz.h"
#include "history/LocalHistory.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedRandom.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::ConstantRandom;
using testing::ScratchFolder;

// A child practising one mistake, with a record on file and a learning
// record the answers go to. The setting that thins hidden cubes away is on,
// as a family may have it: practice must keep them.
class PracticeQuiz : public ::testing::Test {
protected:
    PracticeQuiz()
    {
        state.ProgramFolder = folder.folder();
        state.Child.Name = QStringLiteral("たろう");
        state.Child.RecordFile = folder.path(QStringLiteral("たろう.dat"));
        state.Child.UserRecord = UserRecord { 5, 7, 1, 2 }; // level 5, 7 blocks, 1 wrong, 2 right
        // Seven blocks, to agree with the count of 7 in the user record above.
        for (int block = 0; block < 7; ++block)
            state.Child.MagicBlockList.append(rgb(10 * block, 0, 0));
        state.Child.Settings = Settings::defaults();
        state.Child.Settings.hiddenCubes = HiddenCubes::ThinnedAway;
        EXPECT_TRUE(writeUserRecord(state).ok());
        // Read back from disk, not copied from memory, so later comparisons are with what the file
        // really holds.
        onFile = readUserRecordFile(state.Child.RecordFile).value();
        EXPECT_EQ(onFile.UserRecord, state.Child.UserRecord);
        state.Quiz.Mode = QuizMode::Practice;
        state.Quiz.PracticeKind = MistakeKind::OnlyCubesThatShow;
        quiz.recordAnswersIn(store.recorder);
    }

    HeapCounts counts() const { return countQuizHeap(state.Quiz.Grid); }
    // What a child who overlooks the hidden cubes would type. It is a wrong answer only because
    // each heap posed for this kind hides at least one cube.
    QString kindsAnswer() const { return QString::number(counts().cubesThatShow); }
    QString rightAnswer() const { return QString::number(state.Quiz.Progress.AnswerCount); }

    // The order of these members matters: the store takes its path from the folder, and the quiz
    // is built from the state and the random source. Destruction runs in reverse, so the quiz and
    // the store go before the folder does.
    ScratchFolder folder;
    SharedState state;
    ChildRecord onFile;
    ConstantRandom random { 0.4 };
    LocalHistory store { historyFilePath(folder.folder()) };
    CountingQuiz quiz { state, random };
};

TEST_F(PracticeQuiz, posesHeapsMadeForTheKindWithTheirHiddenCubesKept)
{
    quiz.open();
    ASSERT_NE(quiz.practice(), nullptr);
    for (int question = 1; question <= 10; ++question) {
        EXPECT_EQ(quiz.phase(), QuizPhase::Asking);
        EXPECT_TRUE(suitsPractice(MistakeKind::OnlyCubesThatShow, counts())) << "question " << question;
        // With the thinning setting on, a heap that went through it would have as many cubes
        // showing as it has in all.
        EXPECT_LT(counts().cubesThatShow, counts().cubes) << "a hidden cube stays hidden, not thinned away";
        EXPECT_EQ(state.Quiz.Grid, quiz.practice()->heap());
        EXPECT_EQ(state.Quiz.Progress.Prompt, QStringLiteral("ブロックは いくつ かな？"))
            << "no prompt gives the hidden cubes away";
        quiz.checkAnswer(rightAnswer());
        quiz.nextQuestion();
    }
}

// Practice earns nothing and changes nothing of the magic-block quiz: no
// block, no level, no counter, no heap for the review.
TEST_F(PracticeQuiz, earnsNoBlockAndLeavesTheLevelCountersAndReviewAsTheyWere)
{
    quiz.open();
    for (int question = 1; question <= 10; ++question) {
        // Questions 3, 6 and 9 are answered wrongly and the other seven rightly, so both kinds of
        // answer get the chance to change the record.
        const AnswerOutcome outcome = quiz.checkAnswer(question % 3 == 0 ? kindsAnswer() : rightAnswer());
        EXPECT_FALSE(outcome.wonBlock) << "question " << question;
        EXPECT_FALSE(outcome.wrongFileError);
        // Compares two truth values: the end message has to be empty for questions 1 to 9 and
        // filled at the tenth.
        EXPECT_EQ(outcome.endMessage.isEmpty(), question < 10) << "question " << question;
        quiz.nextQuestion();
    }
    EXPECT_EQ(state.Child.UserRecord, onFile.UserRecord);
    EXPECT_EQ(state.Child.MagicBlockList.count(), onFile.MagicBlockList.count());
    EXPECT_FALSE(QFileInfo::exists(wrongQuestionFilePath(state))) << "no heap goes to the review";
    // Closing is a further moment at which progress could reach the file, so the file is read
    // again afterwards and compared with the one from before practice.
    ASSERT_TRUE(closeQuiz(state).ok());
    const ChildRecord after = readUserRecordFile(state.Child.RecordFile).value();
    EXPECT_EQ(after.UserRecord, onFile.UserRecord);
    EXPECT_EQ(after.MagicBlockList, onFile.MagicBlockList);
}

TEST_F(PracticeQuiz, aWrongAnswerOfTheKindBringsItsHelpAndEveryAnswerIsRecordedAsPractice)
{
    quiz.open();
    EXPECT_EQ(quiz.questionLabel(), QStringLiteral("１/１０"));
    const AnswerOutcome wrong = quiz.checkAnswer(kindsAnswer());
    EXPECT_FALSE(wrong.right);
    EXPECT_EQ(wrong.practiceHelp, PracticeHelp::TierByTier);
    quiz.nextQuestion();
    EXPECT_EQ(quiz.questionLabel(), QStringLiteral("２/１０"));
    const AnswerOutcome right = quiz.checkAnswer(rightAnswer());
    EXPECT_TRUE(right.right);
    EXPECT_FALSE(right.practiceHelp) << "no help after a right answer";

    // One record per answer, in the order given: the wrong one first, then the right one.
    const std::vector<AnswerRecord> answers = store.answers.answersOf(QStringLiteral("たろう"));
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[0].mode, QuizMode::Practice);
    EXPECT_EQ(answers[0].kind, MistakeKind::OnlyCubesThatShow);
    EXPECT_EQ(answers[0].setName, QStringLiteral("only-cubes-that-show")) << "the kind practised";
    EXPECT_EQ(answers[0].questionNumber, 1);
    EXPECT_EQ(answers[0].level, EasiestPracticeDifficulty) << "the difficulty it was made at";
    EXPECT_EQ(answers[1].kind, MistakeKind::Right);
    EXPECT_EQ(answers[1].questionNumber, 2);
}

// The quiz hands on the help PracticeRun chooses for the kind practised,
// whichever kind that is.
TEST_F(PracticeQuiz, aWrongAnswerBringsTheHelpOfTheKindPractised)
{
    for (const MistakeKind kind : DiagnosedKinds) {
        // The kind has to be set before open(), which makes the first heap for it. A new quiz is
        // built for each kind on the same state, so counts() reads the heap this quiz has just
        // posed.
        state.Quiz.PracticeKind = kind;
        CountingQuiz practice(state, random);
        practice.open();
        const std::optional<int> kindsCount = countOfKind(kind, counts());
        // A kind without a count on this heap would leave nothing to type, so the test stops
        // before the value is read.
        ASSERT_TRUE(kindsCount);
        const AnswerOutcome outcome = practice.checkAnswer(QString::number(*kindsCount));
        EXPECT_EQ(outcome.practiceHelp, helpFor(kind)) << mistakeKindKey(kind).toStdString();
    }
}

// The help's count shows the heap one tier at a time: the top tier first.
TEST_F(PracticeQuiz, theHelpsCountTakesTheTopTierFirst)
{
    quiz.open();
    quiz.checkAnswer(kindsAnswer());
    quiz.startCounting(CountOrder::TopTierFirst);
    // Tiers are the y coordinate, 1 to 4 from the bottom, so starting at 4 allows any first tier.
    int lastTier = 4;
    for (int taken = 1; taken <= state.Quiz.Progress.AnswerCount; ++taken) {
        // Worked out before the tick, because the tick takes the cube out of the grid. If the top
        // tier holds one cube at y = 3, this step must report 3 and the next one a lower tier.
        int highest = 0;
        for (int y = 1; y <= 4; ++y)
            for (int x = 1; x <= 4; ++x)
                for (int z = 1; z <= 4; ++z)
                    if (state.Quiz.Grid.filled(x, y, z))
                        highest = std::max(highest, y);
        const CountStep step = quiz.countTick();
        ASSERT_TRUE(step.tookCube);
        EXPECT_EQ(step.tier, highest) << "cube " << taken << " comes from the highest tier left";
        EXPECT_LE(step.tier, lastTier);
        lastTier = step.tier;
        // The count has to end on the very tick that takes the last cube, neither a tick earlier
        // nor a tick later.
        EXPECT_EQ(step.ended, taken == state.Quiz.Progress.AnswerCount);
    }
}

// Help before answering fades once the child answers right twice alone.
TEST_F(PracticeQuiz, theHintIsOfferedUntilTwoRightAnswersWithoutIt)
{
    quiz.open();
    // The argument is the hint setting. Each call in this test passes the opposite of the result
    // it expects, so the setting cannot be what produces it.
    EXPECT_TRUE(quiz.hintOffered(false)) << "offered whatever the hint setting";
    quiz.checkAnswer(rightAnswer());
    quiz.nextQuestion();
    EXPECT_TRUE(quiz.hintOffered(false));
    quiz.checkAnswer(rightAnswer());
    quiz.nextQuestion();
    EXPECT_FALSE(quiz.hintOffered(true)) << "faded, whatever the hint setting";
    quiz.checkAnswer(kindsAnswer());
    quiz.nextQuestion();
    EXPECT_TRUE(quiz.hintOffered(false)) << "back with the mistake";
}

} // namespace
} // namespace hakoron
