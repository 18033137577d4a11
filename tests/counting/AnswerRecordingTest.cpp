#include "core/QuestionGenerator.h"
#include "counting/CountingQuiz.h"
#include "history/LocalHistory.h"
#include "support/QuestionFixtures.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedRandom.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::frontRow;

using testing::ConstantRandom;
using testing::ScratchFolder;

// Eight cubes of which the picture shows seven: the back bottom left one is
// covered by the cubes in front, above and to its right.
QuestionRecord twoByTwoByTwo()
{
    QuestionRecord record;
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 2; ++y)
            for (int z = 1; z <= 2; ++z)
                record.filled(x, y, z) = 1;
    return record;
}

// One tier of 64 cells, row by row from the front, as the record writes heaps.
const QString BlockHeapText = QStringLiteral("1100110000000000"
                                             "1100110000000000"
                                             "0000000000000000"
                                             "0000000000000000");

// A child answering in a scratch data folder, with a clock the test moves.
class AnswerRecording : public ::testing::Test {
protected:
    AnswerRecording()
    {
        state.ProgramFolder = folder.folder();
        state.Child.Name = QStringLiteral("たろう");
        state.Child.RecordFile = folder.path(QStringLiteral("たろう.dat"));
        state.Child.UserRecord = UserRecord { 1, 0, 0, 0 };
        state.Child.Settings = Settings::defaults();
        state.Child.Settings.hiddenCubes = HiddenCubes::Asked; // heaps are asked as they were built
        test.recordAnswersIn(store.recorder, [this] { return now; });
    }

    void askQuestionSet(std::vector<QuestionRecord> questions)
    {
        state.Quiz.Mode = QuizMode::QuestionSet;
        state.Quiz.Questions.records = std::move(questions);
        state.Quiz.Questions.QuestionFilePath = folder.path(QStringLiteral("かず.qes"));
        test.open();
    }

    std::vector<AnswerRecord> recorded() const { return store.answers.answersOf(QStringLiteral("たろう")); }

    ScratchFolder folder;
    SharedState state;
    ConstantRandom random { 0.25 };
    LocalHistory store { historyFilePath(folder.folder()) };
    QDateTime now { QDate(2026, 12, 14), QTime(10, 0) };
    CountingQuiz test { state, random };
};

TEST_F(AnswerRecording, keepsTheHeapAsPosedWhatTheChildDidAndTheKindOfTheAnswer)
{
    askQuestionSet({ twoByTwoByTwo(), frontRow(3) });
    ASSERT_EQ(heapCellsText(state.Quiz.Grid), BlockHeapText);
    now = now.addMSecs(12500);
    turnQuarter(state.Quiz.Grid, state.Quiz.RotationQuarter);
    test.noteTurn();
    test.noteHintOpened();
    EXPECT_FALSE(test.checkAnswer(QStringLiteral("7")).right);

    test.nextQuestion();
    now = now.addSecs(3);
    EXPECT_TRUE(test.checkAnswer(QStringLiteral("3")).right);

    const std::vector<AnswerRecord> answers = recorded();
    ASSERT_EQ(answers.size(), 2U);
    const AnswerRecord& wrong = answers[0];
    EXPECT_EQ(wrong.child, QStringLiteral("たろう"));
    EXPECT_EQ(wrong.answeredAt, QDateTime(QDate(2026, 12, 14), QTime(10, 0, 12, 500)));
    EXPECT_EQ(wrong.mode, QuizMode::QuestionSet);
    EXPECT_EQ(wrong.level, 0);
    EXPECT_EQ(wrong.questionNumber, 1);
    EXPECT_EQ(wrong.setName, QStringLiteral("かず"));
    EXPECT_EQ(wrong.heap, BlockHeapText) << "the heap as posed, not as turned";
    EXPECT_EQ(wrong.turn, 1);
    EXPECT_EQ(wrong.typedAnswer, QStringLiteral("7"));
    EXPECT_EQ(wrong.rightCount, 8);
    EXPECT_FALSE(wrong.right);
    EXPECT_EQ(wrong.kind, MistakeKind::OnlyCubesThatShow);
    EXPECT_EQ(wrong.turns, 1);
    EXPECT_TRUE(wrong.hintOpened);
    EXPECT_FALSE(wrong.cubesPainted);
    EXPECT_DOUBLE_EQ(wrong.seconds, 12.5);

    const AnswerRecord& right = answers[1];
    EXPECT_EQ(right.questionNumber, 2);
    EXPECT_TRUE(right.right);
    EXPECT_EQ(right.kind, MistakeKind::Right);
    EXPECT_EQ(right.turns, 0) << "what the child did is counted per question";
    EXPECT_FALSE(right.hintOpened);
    EXPECT_DOUBLE_EQ(right.seconds, 3.0);
}

// Four turns bring the heap back to how it was posed.
TEST_F(AnswerRecording, theTurnIsTheNumberOfQuarterTurnsModuloFour)
{
    askQuestionSet({ frontRow(2) });
    for (int turn = 0; turn < 5; ++turn) {
        turnQuarter(state.Quiz.Grid, state.Quiz.RotationQuarter);
        test.noteTurn();
    }
    test.checkAnswer(QStringLiteral("2"));
    ASSERT_EQ(recorded().size(), 1U);
    EXPECT_EQ(recorded()[0].turn, 1);
    EXPECT_EQ(recorded()[0].turns, 5);
}

// The answer that passes a level belongs to the level it was asked at.
TEST_F(AnswerRecording, theMagicBlockQuizKeepsTheLevelTheQuestionWasAskedAt)
{
    state.Quiz.Mode = QuizMode::MagicBlocks;
    state.Child.UserRecord.RightN = 3; // level 1 passes at the fourth right answer
    test.open();
    EXPECT_TRUE(test.checkAnswer(QString::number(state.Quiz.Progress.AnswerCount)).right);
    ASSERT_EQ(state.Child.UserRecord.LevelN, 2);
    ASSERT_EQ(recorded().size(), 1U);
    EXPECT_EQ(recorded()[0].level, 1);
    EXPECT_EQ(recorded()[0].questionNumber, 0);
    EXPECT_TRUE(recorded()[0].setName.isEmpty());
}

// A file in the record's place that is no database stays as it was, and the
// child's test goes on as if nothing were recorded.
TEST_F(AnswerRecording, aStoreThatCannotBeWrittenLeavesTheTestGoing)
{
    const QByteArray notADatabase("Taro's drawings, not a learning record\n");
    folder.write(QStringLiteral("hakoron-history.sqlite"), notADatabase);
    state.Quiz.Mode = QuizMode::MagicBlocks;
    test.open();
    const AnswerOutcome outcome = test.checkAnswer(QStringLiteral("99"));
    EXPECT_FALSE(outcome.right);
    EXPECT_EQ(test.phase(), QuizPhase::Answered);
    EXPECT_EQ(state.Child.UserRecord.WrongN, 1);
    EXPECT_TRUE(folder.exists(QStringLiteral("たろう.wrg"))) << "the wrong question is still kept for the review";
    EXPECT_EQ(store.file.condition(), HistoryCondition::NotADatabase);
    EXPECT_EQ(store.file.lostAnswers(), 1);
    QFile file(historyFilePath(folder.folder()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), notADatabase);
}

// The record reads what was typed as a parent would, whatever the heap: on
// eight cubes a full-width eight is the right count written another way,
// where before it counted as no answer at all.
TEST_F(AnswerRecording, keepsWhatWasTypedAndReadsItTheSameWayOnEveryHeap)
{
    const struct {
        const char* typed;
        bool right;
        MistakeKind kind;
    } cases[] = {
        { "8", true, MistakeKind::Right },
        { "８", false, MistakeKind::WrittenDifferently },
        { "08", false, MistakeKind::WrittenDifferently },
        { "７", false, MistakeKind::OnlyCubesThatShow },
        { "07", false, MistakeKind::OnlyCubesThatShow },
        { "", false, MistakeKind::NoAnswer },
        { "はち", false, MistakeKind::NoAnswer },
    };
    askQuestionSet(std::vector<QuestionRecord>(std::size(cases), twoByTwoByTwo()));
    for (const auto& c : cases) {
        EXPECT_EQ(test.checkAnswer(QString::fromUtf8(c.typed)).right, c.right) << c.typed;
        test.nextQuestion();
    }
    const std::vector<AnswerRecord> answers = recorded();
    ASSERT_EQ(answers.size(), std::size(cases));
    for (std::size_t index = 0; index < answers.size(); ++index) {
        EXPECT_EQ(answers[index].typedAnswer, QString::fromUtf8(cases[index].typed));
        EXPECT_EQ(answers[index].kind, cases[index].kind) << cases[index].typed;
    }
}

// Opened ahead, the history an earlier run closed gets its new log before
// the child answers; the first answer then only adds to the log.
TEST_F(AnswerRecording, theRecordOpensBeforeTheFirstAnswerWhenAsked)
{
    const QString path = historyFilePath(folder.folder());
    {
        AnswerRecord yesterdays;
        yesterdays.child = QStringLiteral("たろう");
        yesterdays.answeredAt = now.addDays(-1);
        LocalHistory earlierRun(path);
        ASSERT_TRUE(earlierRun.recorder.record(yesterdays));
    }
    askQuestionSet({ frontRow(2) });
    const QString log = path + QStringLiteral("-wal");
    EXPECT_FALSE(QFileInfo::exists(log)) << "nothing is opened before it is asked for";
    test.openRecord();
    EXPECT_GT(QFileInfo(log).size(), 0);
    EXPECT_EQ(recorded().size(), 1U);
    test.checkAnswer(QStringLiteral("2"));
    EXPECT_EQ(recorded().size(), 2U);
}

} // namespace
} // namespace hakoron
