/*
 * Checks the file that collects the questions a child answered wrongly, through its whole life:
 * appended to after a wrong answer, read back for another round, then rewritten without the
 * questions answered right. The file is a 2-byte count followed by one record of 64 two-byte cells
 * for each question. Appending and reading both refuse a damaged file and leave its bytes alone,
 * so the child's collected questions are not lost to an overwrite.
 */
#include "core/QuestionFile.h"
#include "core/SharedState.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::bytesOf;
using testing::ScratchFolder;

// A heap of 0 to 4 cubes side by side on the floor; a larger number would leave the grid, which is
// 4 wide. The number of cubes tells the questions apart, and the red colour lets a test see that
// colours are not stored.
QuizGrid heapOf(int cubesInFrontRow)
{
    QuizGrid grid;
    for (int x = 1; x <= cubesInFrontRow; ++x)
        grid.at(x, 1, 1) = QuizCell { 1, rgb(200, 0, 0) };
    return grid;
}

QuestionRecord recordOf(int cubesInFrontRow) { return QuestionRecord::fromGrid(heapOf(cubesInFrontRow)); }

TEST(WrongQuestionSave, theFirstWrongAnswerCreatesTheFileWithCount1)
{
    ScratchFolder folder;
    const QString path = folder.path(QStringLiteral("Taro.wrg"));
    ASSERT_TRUE(appendWrongQuestion(path, heapOf(3)).ok());
    const QByteArray bytes = folder.read(QStringLiteral("Taro.wrg"));
    // 2 bytes of count and 64 cells of 2 bytes: 2 + 128 = 130.
    ASSERT_EQ(bytes.size(), 130);
    EXPECT_EQ(bytes.left(2), bytesOf({ 1, 0 }));
    EXPECT_EQ(bytes, encodeQuestionRecords({ recordOf(3) })) << "only the cubes are kept, not their colours";
}

TEST(WrongQuestionSave, theNextWrongAnswerComesAfterTheOlderOne)
{
    ScratchFolder folder;
    const QString path = folder.path(QStringLiteral("Taro.wrg"));
    ASSERT_TRUE(appendWrongQuestion(path, heapOf(1)).ok());
    ASSERT_TRUE(appendWrongQuestion(path, heapOf(4)).ok());
    EXPECT_EQ(folder.read(QStringLiteral("Taro.wrg")), encodeQuestionRecords({ recordOf(1), recordOf(4) }));
}

TEST(WrongQuestionSave, aDamagedFileIsLeftAloneRatherThanOverwritten)
{
    ScratchFolder folder;
    // Five questions would need 2 + 5 * 128 = 642 bytes, but there are 6.
    const QByteArray damaged = bytesOf({ 5, 0, 1, 0, 0, 0 }); // count 5, far too short
    folder.write(QStringLiteral("Taro.wrg"), damaged);
    const FileStatus status = appendWrongQuestion(folder.path(QStringLiteral("Taro.wrg")), heapOf(2));
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().problem, FileProblem::TooShort);
    EXPECT_EQ(folder.read(QStringLiteral("Taro.wrg")), damaged);
}

TEST(WrongQuestionSave, aFullFileIsNotGrownPastTheLargestCount)
{
    ScratchFolder folder;
    // Filled exactly to the limit, so one more question is the first that does not fit.
    const QByteArray full = encodeQuestionRecords(std::vector<QuestionRecord>(MaxQuestionCount));
    folder.write(QStringLiteral("Taro.wrg"), full);
    const FileStatus status = appendWrongQuestion(folder.path(QStringLiteral("Taro.wrg")), heapOf(2));
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().problem, FileProblem::TooMany);
    EXPECT_EQ(folder.read(QStringLiteral("Taro.wrg")), full);
}

// Sets what readWrongQuestions builds the path from: the program folder and the child's name,
// giving "Hanako.wrg" for Hanako.
SharedState stateFor(const ScratchFolder& folder, const QString& child)
{
    SharedState state;
    state.ProgramFolder = folder.folder();
    state.Child.Name = child;
    return state;
}

TEST(WrongQuesRead, aChildWithoutAFileGetsOneHoldingCount0)
{
    ScratchFolder folder;
    SharedState state = stateFor(folder, QStringLiteral("Hanako"));
    // A question from earlier play, which must be gone after reading a child who has no wrong
    // questions yet.
    state.Quiz.Questions.records = { recordOf(2) };
    ASSERT_TRUE(readWrongQuestions(state).ok());
    EXPECT_EQ(state.Quiz.Questions.count(), 0);
    EXPECT_EQ(folder.read(QStringLiteral("Hanako.wrg")), bytesOf({ 0, 0 }));
    EXPECT_EQ(state.Quiz.Progress.WrongQuestionFilePath, folder.path(QStringLiteral("Hanako.wrg")));
}

TEST(WrongQuesRead, readsTheQuestionsAndStartsTheClearedMarksAfresh)
{
    ScratchFolder folder;
    folder.write(QStringLiteral("Hanako.wrg"), encodeQuestionRecords({ recordOf(1), recordOf(2) }));
    SharedState state = stateFor(folder, QStringLiteral("Hanako"));
    // Marks from an earlier round, where 9 stands for answered right. If they stayed, the next
    // rewrite would drop questions nobody had answered. The new list has one entry more than there
    // are questions, because marks are indexed from 1 and entry 0 is unused.
    state.Quiz.Progress.ClearedMarks = { 0, 9, 9, 9, 9 };
    ASSERT_TRUE(readWrongQuestions(state).ok());
    ASSERT_EQ(state.Quiz.Questions.count(), 2);
    EXPECT_EQ(state.Quiz.Questions.record(2), recordOf(2));
    EXPECT_EQ(state.Quiz.Progress.ClearedMarks, (std::vector<std::int16_t> { 0, 0, 0 }));
}

TEST(WrongQuesRead, aDamagedFileKeepsTheStateAndTheFile)
{
    QuestionRecord floating = recordOf(1);
    floating.filled(2, 2, 1) = 1; // over the empty cell (2, 1, 1)
    // The first case is a count of -1. In the second, a good question comes before the floating
    // one, so taking records over one by one would leave the state half changed.
    for (const QByteArray& damaged : { bytesOf({ 0xFF, 0xFF }), encodeQuestionRecords({ recordOf(2), floating }) }) {
        ScratchFolder folder;
        folder.write(QStringLiteral("Hanako.wrg"), damaged);
        SharedState state = stateFor(folder, QStringLiteral("Hanako"));
        state.Quiz.Questions.records = { recordOf(3) };
        // The path must also stay as it was, so that later writes do not go to the file just
        // refused.
        state.Quiz.Progress.WrongQuestionFilePath = QStringLiteral("before");
        const FileStatus status = readWrongQuestions(state);
        ASSERT_FALSE(status.ok()) << damaged.size();
        EXPECT_EQ(status.error().problem, FileProblem::BadValue);
        EXPECT_EQ(state.Quiz.Questions.count(), 1);
        EXPECT_EQ(state.Quiz.Progress.WrongQuestionFilePath, QStringLiteral("before"));
        EXPECT_EQ(folder.read(QStringLiteral("Hanako.wrg")), damaged);
    }
}

TEST(RewriteWrongQuestionFile, keepsOnlyTheQuestionsNotAnsweredRightInTheirOrder)
{
    ScratchFolder folder;
    const QString path = folder.path(QStringLiteral("Taro.wrg"));
    QuestionList list;
    list.records = { recordOf(1), recordOf(2), recordOf(3) };
    // A question is dropped when its mark is 9 and kept when it is 0 or has no entry. With { 0, 9
    // } the list ends after question 1, so questions 2 and 3, never reached, are kept.
    const struct {
        std::vector<std::int16_t> marks;
        std::vector<QuestionRecord> kept;
    } cases[] = {
        { { 0, 9, 0, 9 }, { recordOf(2) } }, // first and third right
        { { 0, 0, 0, 0 }, { recordOf(1), recordOf(2), recordOf(3) } }, // all wrong again
        { { 0, 9, 9, 9 }, {} }, // all right
        { { 0, 9 }, { recordOf(2), recordOf(3) } }, // closed after the first question
    };
    for (const auto& c : cases) {
        // The cases share one path, so each rewrite must replace the whole file. The third leaves
        // just a count of 0, 2 bytes, and the fourth grows it again to 258.
        ASSERT_TRUE(rewriteWrongQuestionFile(path, list, c.marks).ok());
        EXPECT_EQ(folder.read(QStringLiteral("Taro.wrg")), encodeQuestionRecords(c.kept));
    }
}

} // namespace
} // namespace hakoron
