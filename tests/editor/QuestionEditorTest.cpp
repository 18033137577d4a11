/*
 * Works a question editor on lists put into a shared state and compares the grid, where edits
 * happen, with the stored records. Stacking, turning and clearing change the grid, and the record
 * catches up when the question is left or saved; deleting drops the edits instead. The editor has
 * to be opened on a list before any edit. Questions, columns, rows and tiers all count from 1.
 */
#include "editor/QuestionEditor.h"
#include "core/QuestionFile.h"
#include "core/SharedState.h"
#include "support/QuestionFixtures.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace hakoron {
namespace {

using testing::frontRow;

using testing::ScratchFolder;

// A question told apart from the others by how many cubes stand in its front row.
class Editor : public ::testing::Test {
protected:
    // List and path go in first, since opening shows the first question of the list it finds. A
    // second call within a test starts over, which the loops over cases rely on.
    void open(std::vector<QuestionRecord> questions)
    {
        state.Quiz.Questions.records = std::move(questions);
        state.Quiz.Questions.QuestionFilePath = folder.path(QStringLiteral("set.qes"));
        editor.open();
    }

    QuestionRecord onScreen() const { return QuestionRecord::fromGrid(state.Quiz.Grid); }

    ScratchFolder folder;
    // Has to stand above editor: members are built in the order they are declared, and the editor
    // is built on this state.
    SharedState state;
    QuestionEditor editor { state };
};

TEST_F(Editor, anEmptySetOpensAsOneEmptyQuestionOnAFreshGrid)
{
    state.Quiz.Grid.at(2, 1, 2) = QuizCell { 1, rgb(9, 9, 9) }; // left over from a test
    state.Quiz.RotationQuarter = 3;
    open({});
    EXPECT_EQ(editor.count(), 1);
    EXPECT_EQ(editor.current(), 1);
    EXPECT_EQ(state.Quiz.Questions.record(1), QuestionRecord());
    EXPECT_EQ(state.Quiz.Grid, QuizGrid());
    EXPECT_EQ(editor.usedBlockCount(), 0);
    EXPECT_EQ(state.Quiz.RotationQuarter, 1);
    EXPECT_FALSE(editor.canGoNext());
    EXPECT_FALSE(editor.canGoPrevious());
    EXPECT_FALSE(editor.canDelete());
}

TEST_F(Editor, opensOnTheFirstQuestionWithItsCubesCounted)
{
    // A position left from before must not count: opening goes to question 1.
    state.Quiz.Questions.current = 2;
    open({ frontRow(3), frontRow(1) });
    EXPECT_EQ(editor.current(), 1);
    EXPECT_EQ(onScreen(), frontRow(3));
    EXPECT_EQ(editor.usedBlockCount(), 3);
    EXPECT_TRUE(editor.canGoNext());
    EXPECT_FALSE(editor.canGoPrevious());
    EXPECT_TRUE(editor.canDelete());
}

TEST_F(Editor, cubesStackFromTheFloorUpAndAFifthIsRefused)
{
    open({});
    // Column and row, while the grid takes column, tier, row: this square's cubes are at (2, y,
    // 3).
    const BoardSquare square { 2, 3 };
    for (int tier = 1; tier <= 4; ++tier) {
        ASSERT_EQ(editor.stackCube(square), StackOutcome::Stacked);
        for (int y = 1; y <= 4; ++y)
            EXPECT_EQ(state.Quiz.Grid.filled(2, y, 3), y <= tier) << "after " << tier << ", tier " << y;
        EXPECT_EQ(editor.usedBlockCount(), tier);
    }
    // Copied before the refused cube, so that a changed cell shows even where the count stays
    // right.
    const QuizGrid full = state.Quiz.Grid;
    EXPECT_EQ(editor.stackCube(square), StackOutcome::ColumnFull);
    EXPECT_EQ(state.Quiz.Grid, full);
    EXPECT_EQ(editor.usedBlockCount(), 4);
    EXPECT_EQ(state.Quiz.Grid.countFilled(), 4) << "no other column took the cube";
}

TEST_F(Editor, removingTakesTheHighestCubeAndAnEmptyColumnStaysAsItIs)
{
    QuestionRecord twoHigh;
    twoHigh.filled(4, 1, 1) = 1;
    twoHigh.filled(4, 2, 1) = 1;
    open({ twoHigh });
    EXPECT_EQ(editor.removeBlock({ 4, 1 }), RemoveOutcome::Removed);
    EXPECT_TRUE(state.Quiz.Grid.filled(4, 1, 1));
    EXPECT_FALSE(state.Quiz.Grid.filled(4, 2, 1));
    EXPECT_EQ(editor.usedBlockCount(), 1);
    EXPECT_EQ(editor.removeBlock({ 1, 1 }), RemoveOutcome::ColumnEmpty);
    EXPECT_EQ(editor.usedBlockCount(), 1);
    EXPECT_EQ(state.Quiz.Grid.countFilled(), 1);
}

TEST(BoardSquareAt, picksBySquareAndIgnoresTheEdgesAndWhatLiesOutside)
{
    const QRect board(416, 60, PlacingBoardSize, PlacingBoardSize);
    // The points fit squares 25 pixels wide, with columns counted from the left and rows from the
    // bottom. At (25, 25), 25 / 25 = 1 gives the second column and the second row from the top,
    // which is row 3. Pixel 0 is edge and picks nothing. Pixel 100 still belongs to the last
    // square, although 100 / 25 = 4 would point to a fifth.
    const struct {
        QPoint local;
        std::optional<BoardSquare> square;
    } cases[] = {
        { { 100, 100 }, BoardSquare { 4, 1 } }, // the lowest, rightmost pixel
        { { 1, 1 }, BoardSquare { 1, 4 } },
        { { 24, 99 }, BoardSquare { 1, 1 } },
        { { 25, 25 }, BoardSquare { 2, 3 } },
        { { 74, 50 }, BoardSquare { 3, 2 } },
        { { 99, 24 }, BoardSquare { 4, 4 } },
        { { 0, 50 }, std::nullopt }, // left edge
        { { 50, 0 }, std::nullopt }, // top edge
        { { 101, 50 }, std::nullopt },
        { { 50, 101 }, std::nullopt },
        { { -5, -5 }, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(boardSquareAt(board.topLeft() + c.local, board), c.square) << c.local.x() << "," << c.local.y();
}

TEST_F(Editor, turningMovesTheHeapRoundTheBoardAndCountsTheQuarters)
{
    QuestionRecord corner;
    corner.filled(1, 1, 1) = 1;
    open({ corner });
    // One turn takes column c, row r to column 5 - r, row c, so the corner cube visits (4, 1), (4,
    // 4) and (1, 4) and is home again. The quarter runs up to 4 and is back at 1 with the fourth
    // turn.
    const struct {
        int column;
        int row;
        int quarter;
    } turns[] = { { 4, 1, 2 }, { 4, 4, 3 }, { 1, 4, 4 }, { 1, 1, 1 } };
    for (const auto& turn : turns) {
        editor.turnQuarter();
        EXPECT_TRUE(state.Quiz.Grid.filled(turn.column, 1, turn.row)) << "quarter " << turn.quarter;
        EXPECT_EQ(state.Quiz.Grid.countFilled(), 1);
        EXPECT_EQ(state.Quiz.RotationQuarter, turn.quarter);
        EXPECT_EQ(editor.usedBlockCount(), 1);
    }
}

TEST_F(Editor, aTurnedHeapIsStoredTurnedAndComesBackAtQuarterOne)
{
    QuestionRecord corner;
    corner.filled(1, 1, 1) = 1;
    open({ corner, QuestionRecord() });
    // The heap is stored as it stands after the turn: the cube comes back at (4, 1) with quarter
    // 1, not at (1, 1) with quarter 2.
    editor.turnQuarter();
    editor.nextQuestion();
    EXPECT_EQ(state.Quiz.RotationQuarter, 1);
    editor.previousQuestion();
    EXPECT_TRUE(state.Quiz.Grid.filled(4, 1, 1));
    EXPECT_EQ(state.Quiz.Grid.countFilled(), 1);
    EXPECT_EQ(state.Quiz.RotationQuarter, 1);
}

TEST_F(Editor, leavingAQuestionStoresItsEditsWhicheverWayItIsLeft)
{
    // Lambdas without captures turn into plain function pointers. They return nothing, as
    // ASSERT_EQ needs, and a failed one ends the lambda but not the test.
    const struct {
        const char* way;
        void (*leave)(QuestionEditor&);
    } ways[] = {
        { "next", [](QuestionEditor& e) { e.nextQuestion(); } },
        { "list", [](QuestionEditor& e) { e.chooseQuestion(2); } },
        { "new", [](QuestionEditor& e) { ASSERT_EQ(e.addQuestion(), AddOutcome::Added); } },
    };
    for (const auto& way : ways) {
        // Opened afresh for each way, because leaving puts the cube into record 1 and moves off
        // it; the next way needs an empty first question on screen again.
        open({ QuestionRecord(), frontRow(2) });
        editor.stackCube({ 3, 4 });
        way.leave(editor);
        QuestionRecord expected;
        expected.filled(3, 1, 4) = 1;
        EXPECT_EQ(state.Quiz.Questions.record(1), expected) << way.way;
    }
}

TEST_F(Editor, nextAndPreviousShowTheNeighboursAndStopAtTheEnds)
{
    open({ frontRow(1), frontRow(2), frontRow(3) });
    editor.nextQuestion();
    EXPECT_EQ(editor.current(), 2);
    EXPECT_EQ(onScreen(), frontRow(2));
    EXPECT_EQ(editor.usedBlockCount(), 2);
    editor.nextQuestion();
    EXPECT_FALSE(editor.canGoNext());
    editor.nextQuestion(); // a stale click past the end
    EXPECT_EQ(editor.current(), 3);
    editor.previousQuestion();
    editor.previousQuestion();
    EXPECT_EQ(editor.current(), 1);
    EXPECT_EQ(onScreen(), frontRow(1));
    EXPECT_FALSE(editor.canGoPrevious());
}

TEST_F(Editor, deletingDropsTheQuestionOnScreenWithItsEdits)
{
    // Questions after the deleted one move up and the position stays, so deleting 2 of 3 shows the
    // former third question as number 2. When the last one goes nothing moves up, and the position
    // drops from 3 to 2.
    const struct {
        int deleted;
        std::vector<QuestionRecord> left;
        int current;
    } cases[] = {
        { 3, { frontRow(1), frontRow(2) }, 2 },
        { 1, { frontRow(2), frontRow(3) }, 1 },
        { 2, { frontRow(1), frontRow(3) }, 2 },
    };
    for (const auto& c : cases) {
        open({ frontRow(1), frontRow(2), frontRow(3) });
        editor.chooseQuestion(c.deleted);
        // If deleting stored the grid or kept it on screen, this extra cube would turn up in a
        // remaining record or in the heap compared below.
        editor.stackCube({ 4, 4 });
        editor.deleteQuestion();
        EXPECT_EQ(state.Quiz.Questions.records, c.left) << "deleting " << c.deleted;
        EXPECT_EQ(editor.current(), c.current) << "deleting " << c.deleted;
        EXPECT_EQ(onScreen(), c.left[static_cast<std::size_t>(c.current - 1)]) << "deleting " << c.deleted;
        EXPECT_EQ(editor.usedBlockCount(), onScreen().countCubes());
    }
}

TEST_F(Editor, theLastQuestionIsNeverDeleted)
{
    open({ frontRow(2) });
    editor.deleteQuestion();
    EXPECT_EQ(editor.count(), 1);
    EXPECT_EQ(onScreen(), frontRow(2));
}

TEST_F(Editor, aNewQuestionIsEmptyLastAndCurrent)
{
    open({ frontRow(1), frontRow(2) });
    EXPECT_EQ(editor.addQuestion(), AddOutcome::Added);
    EXPECT_EQ(editor.count(), 3);
    EXPECT_EQ(editor.current(), 3);
    EXPECT_EQ(state.Quiz.Grid, QuizGrid());
    EXPECT_EQ(editor.usedBlockCount(), 0);
    EXPECT_EQ(state.Quiz.Questions.record(2), frontRow(2));
}

TEST_F(Editor, aNewQuestionIsRefusedWhenTheCountWouldPassItsSixteenBits)
{
    std::vector<QuestionRecord> full(MaxQuestionCount);
    open(std::move(full));
    editor.chooseQuestion(MaxQuestionCount);
    // Marks the question on screen: had the editor moved to a new question before refusing it, the
    // grid would be empty.
    editor.stackCube({ 1, 1 });
    EXPECT_EQ(editor.addQuestion(), AddOutcome::ListFull);
    EXPECT_EQ(editor.count(), MaxQuestionCount);
    EXPECT_EQ(editor.current(), MaxQuestionCount);
    EXPECT_TRUE(state.Quiz.Grid.filled(1, 1, 1)) << "the question on screen stays being edited";
    EXPECT_EQ(editor.usedBlockCount(), 1);
}

TEST_F(Editor, clearingEmptiesTheScreenAndReachesTheListOnlyWhenTheQuestionIsLeft)
{
    open({ frontRow(3), frontRow(1) });
    editor.clearQuestion();
    EXPECT_EQ(state.Quiz.Grid.countFilled(), 0);
    EXPECT_EQ(editor.usedBlockCount(), 0);
    EXPECT_EQ(state.Quiz.Questions.record(1), frontRow(3));
    editor.nextQuestion();
    EXPECT_EQ(state.Quiz.Questions.record(1), QuestionRecord());
}

TEST_F(Editor, savingWritesTheHeapOnScreenAndStaysOnTheQuestion)
{
    open({ frontRow(1), frontRow(2) });
    editor.nextQuestion();
    editor.stackCube({ 1, 4 });
    editor.turnQuarter();
    ASSERT_TRUE(editor.saveQuestions().ok());
    // Front row (1, 1) and (2, 1) and the back cube (1, 4), a quarter turned.
    QuestionRecord turned;
    // A turn takes (c, r) to (5 - r, c): (1, 1) goes to (4, 1), (2, 1) to (4, 2) and (1, 4) to (1,
    // 1).
    turned.filled(4, 1, 1) = 1;
    turned.filled(4, 1, 2) = 1;
    turned.filled(1, 1, 1) = 1;
    EXPECT_EQ(folder.read(QStringLiteral("set.qes")), encodeQuestionRecords({ frontRow(1), turned }));
    EXPECT_EQ(editor.current(), 2);
    // Saving is not leaving: the quarter stays at 2, where moving to another question would set it
    // back to 1.
    EXPECT_EQ(state.Quiz.RotationQuarter, 2);
    EXPECT_EQ(onScreen(), turned);
}

TEST_F(Editor, aFailedSaveKeepsEveryQuestionInTheList)
{
    open({ frontRow(1), frontRow(2) });
    folder.write(QStringLiteral("plain"), "x");
    // plain is a file, so it cannot be the folder of set.qes and the write has to fail. Saving
    // takes the path from the state, so changing it after opening works.
    state.Quiz.Questions.QuestionFilePath = folder.path(QStringLiteral("plain/set.qes"));
    editor.stackCube({ 4, 4 });
    const FileStatus saved = editor.saveQuestions();
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().problem, FileProblem::CannotWrite);
    QuestionRecord edited = frontRow(1);
    edited.filled(4, 1, 4) = 1;
    // The edit is in the list although nothing was written, so the grid has to be stored whether
    // or not the file can be.
    EXPECT_EQ(state.Quiz.Questions.records, (std::vector<QuestionRecord> { edited, frontRow(2) }));
    EXPECT_EQ(onScreen(), edited);
    EXPECT_EQ(folder.read(QStringLiteral("plain")), QByteArray("x"));
}

} // namespace
} // namespace hakoron
