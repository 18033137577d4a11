/*
 * Checks the rules of block play: turning mouse points into cells, placing, lifting, recolouring
 * and turning cubes, counting them down and building saved patterns. BlockPlay works on a
 * SharedState that the tests also read directly, so a check can compare the grid and the block
 * list with the reported progress. play.open() must come first, as it sets up the board and the
 * block in hand. Many tests end with playInvariantsHold, which takes the state and the progress
 * together.
 */
#include "PlayFixtures.h"

#include "core/PatternFile.h"
#include "play/BlockPlay.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

namespace hakoron {
namespace {

using testing::playInvariantsHold;
using testing::stateWithBlocks;

// The palette is 32 cells wide and 16 high, numbered by row. Point (479, 239) lies in column 479 /
// 15 = 31 and row 239 / 15 = 15, counted from 0, which gives 15 * 32 + 31 + 1 = 512. Points are
// rounded to whole pixels before the division, so 15.5 becomes 16 and falls in the second cell.
TEST(PaletteCellAt, pointsFallIntoCellsOf15PixelsAndTheEdgesStayInsideThePalette)
{
    const struct {
        QPointF point;
        std::optional<int> block;
    } cases[] = {
        { { 1, 1 }, 1 },
        { { 14, 14 }, 1 },
        { { 15, 1 }, 2 },
        { { 1, 15 }, 33 },
        { { 7.5, 1 }, 1 },
        { { 14.5, 1 }, 1 }, // halves go to the even pixel
        { { 15.5, 1 }, 2 },
        { { 479, 239 }, 512 },
        { { 480, 1 }, 32 }, // the right edge line: the last column, not the next row
        { { 480, 239 }, 512 },
        { { 10, 240 }, std::nullopt }, // the bottom edge line is no cell
        { { -3, 10 }, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(paletteCellAt(c.point), c.block) << c.point.x() << "," << c.point.y();
}

// Cells are 20 pixels wide, and the row is 8 minus the pixel row's cell. Point (21, 139) gives
// column 21 / 20 + 1 = 2 and row 8 - 139 / 20 = 8 - 6 = 2.
TEST(BoardCellAt, columnsCountFromTheLeftAndRowsFromTheBottom)
{
    const struct {
        QPointF point;
        std::optional<BoardCell> cell;
    } cases[]
        = {
              { { 1, 1 }, BoardCell { 1, 8 } },     { { 1, 159 }, BoardCell { 1, 1 } },
              { { 21, 139 }, BoardCell { 2, 2 } },  { { 159, 100 }, BoardCell { 8, 3 } },
              { { 160, 1 }, BoardCell { 8, 8 } }, // the right edge line acts on column 8
              { { 19.5, 20 }, BoardCell { 2, 7 } }, // 19.5 is taken to 20
              { { 50, 160 }, std::nullopt }, // the bottom edge line would be row 0
              { { 160, 160 }, std::nullopt },
          };
    for (const auto& c : cases)
        EXPECT_EQ(boardCellAt(c.point), c.cell) << c.point.x() << "," << c.point.y();
}

class BlockPlayRules : public ::testing::Test {
protected:
    // Gives the child six blocks unless a derived fixture asks for another number, and opens play
    // before the test body starts.
    explicit BlockPlayRules(int blocks = 6)
        : state(stateWithBlocks(blocks))
        , play(state)
    {
        play.open();
    }

    // Takes the block into the hand and puts it on the column.
    PlaceOutcome put(int block, int x, int z)
    {
        // A refused choice is reported but does not stop the test, so place then runs with
        // whatever block was in hand.
        EXPECT_TRUE(play.chooseBlock(block)) << "block " << block;
        // The tier is not passed: place uses the one last set by chooseTier, which is 1 after
        // opening.
        return play.place({ x, z });
    }

    int hand() const { return play.progress().CurrentBlock; }
    // y is the tier, while x and z are the column and row of the board as seen from above.
    int blockAt(int x, int y, int z) const { return state.Play.Grid.at(x, y, z).BlockNo; }

    // state must be declared before play, which is constructed from it.
    SharedState state;
    BlockPlay play;
};

TEST_F(BlockPlayRules, openingEmptiesTheBoardFreesEveryBlockAndPutsBlock1InHand)
{
    // Written straight into the state, past play, so the counters know nothing of it. Opening must
    // therefore rebuild everything instead of taking back its own placements.
    state.Play.Grid.at(3, 3, 3) = PlayCell { 1, rgb(1, 1, 1), 2 };
    state.Child.MagicBlockList[2].BlockFree = 0;
    put(4, 2, 2); // a block in hand, a marked cell and a used block
    play.chooseTier(5);
    play.setPlanViewsShown(Visibility::Visible);
    play.open();
    EXPECT_EQ(state.Play.Grid, PlayGrid());
    const PlayProgress& opened = play.progress();
    EXPECT_EQ(opened.CurrentBlock, 1);
    EXPECT_EQ(opened.ChosenTier, 1);
    EXPECT_EQ(opened.MarkedCell, BoardCell {});
    EXPECT_EQ(opened.UsedBlockCount, 0);
    EXPECT_EQ(opened.FreeBlockCount, 6);
    EXPECT_FALSE(opened.PlanViewsShown);
    EXPECT_TRUE(playInvariantsHold(state, play.progress()));
}

// Block number 0 means an empty hand, and placing then reports that instead of putting a block 0
// on the board.
TEST(BlockPlayOpening, aChildWithoutBlocksHasNothingInHand)
{
    SharedState state = stateWithBlocks(0);
    BlockPlay play(state);
    play.open();
    EXPECT_EQ(play.progress().CurrentBlock, 0);
    EXPECT_EQ(play.place({ 1, 1 }), PlaceOutcome::NoBlockInHand);
}

TEST_F(BlockPlayRules, theHandMovesToTheNextFreeBlockAboveThePlacedOneElseTheLowestFree)
{
    EXPECT_EQ(put(5, 1, 1), PlaceOutcome::Placed);
    EXPECT_EQ(hand(), 6) << "blocks 1..4 and 6 free";
    EXPECT_EQ(put(1, 2, 1), PlaceOutcome::Placed);
    EXPECT_EQ(hand(), 2);
    // Nothing lies above block 6, so the search starts again from the bottom: 1 and 5 are on the
    // board, and 2 is the lowest one left.
    EXPECT_EQ(put(6, 3, 1), PlaceOutcome::Placed);
    EXPECT_EQ(hand(), 2) << "block n placed with 1 on the board: the lowest free one";
    for (const int block : { 2, 3, 4 })
        EXPECT_EQ(put(block, 4, 1), PlaceOutcome::Placed);
    EXPECT_EQ(hand(), 0) << "no block free any more";
    EXPECT_EQ(play.progress().FreeBlockCount, 0);
    EXPECT_EQ(play.place({ 5, 5 }), PlaceOutcome::NoBlockInHand);
    // The refused placement must leave the cell empty.
    EXPECT_FALSE(state.Play.Grid.filled(5, 1, 5));
    EXPECT_TRUE(playInvariantsHold(state, play.progress()));
}

TEST_F(BlockPlayRules, aCubeGoesOnTheFirstEmptyTierFromTheChosenOneAndTheLowestAtOrAboveIsLifted)
{
    // Fills tiers 1 to 4 of one column. With tier 3 chosen, 3 and 4 are taken, so the next cube
    // lands on 5.
    for (int block = 1; block <= 4; ++block)
        put(block, 2, 3);
    play.chooseTier(3);
    EXPECT_EQ(put(5, 2, 3), PlaceOutcome::Placed);
    EXPECT_EQ(blockAt(2, 5, 3), 5) << "over a column of four";
    EXPECT_EQ(play.takeBack({ 2, 3 }), TakeBackOutcome::Lifted);
    EXPECT_FALSE(state.Play.Grid.filled(2, 3, 3)) << "the tier-3 cube, not the top one";
    EXPECT_EQ(blockAt(2, 4, 3), 4);
    EXPECT_EQ(blockAt(2, 5, 3), 5) << "cubes above the gap stay where they are";
    EXPECT_EQ(hand(), 3) << "the lifted block is in hand";
    EXPECT_EQ(play.progress().MarkedCell, (BoardCell { 2, 3 }));
    // The chosen tier is still 3 and the lift emptied it, so the gap is the first free place
    // found.
    EXPECT_EQ(play.place({ 2, 3 }), PlaceOutcome::Placed);
    EXPECT_EQ(blockAt(2, 3, 3), 3) << "the same block goes back into the gap";
    EXPECT_TRUE(playInvariantsHold(state, play.progress()));
}

TEST_F(BlockPlayRules, aCubeMayFloatOnAnyTierOfAnEmptyColumn)
{
    play.chooseTier(8);
    EXPECT_EQ(put(1, 4, 4), PlaceOutcome::Placed);
    EXPECT_EQ(blockAt(4, 8, 4), 1);
    EXPECT_EQ(state.Play.Grid.countFilled(), 1);
}

TEST_F(BlockPlayRules, aFullColumnAboveTheChosenTierRefusesTheCubeAndKeepsTheMark)
{
    // Blocks 1 and 2 take tiers 7 and 8. The six tiers below are empty, but the search only goes
    // upwards, so the third cube is refused.
    play.chooseTier(7);
    put(1, 6, 6);
    put(2, 6, 6);
    const PlayGrid before = state.Play.Grid;
    EXPECT_EQ(put(3, 6, 6), PlaceOutcome::ColumnFull);
    EXPECT_EQ(state.Play.Grid, before);
    EXPECT_EQ(play.progress().MarkedCell, (BoardCell { 6, 6 }));
    // The refused block stays in hand and is not counted as used.
    EXPECT_EQ(hand(), 3);
    EXPECT_EQ(play.progress().UsedBlockCount, 2);
}

TEST_F(BlockPlayRules, nothingAtOrAboveTheChosenTierLiftsNothing)
{
    put(1, 1, 1);
    // The cube sits on tier 1, below the chosen tier, where lifting does not look.
    play.chooseTier(2);
    EXPECT_EQ(play.takeBack({ 1, 1 }), TakeBackOutcome::NothingAbove);
    EXPECT_EQ(blockAt(1, 1, 1), 1);
    EXPECT_EQ(play.progress().UsedBlockCount, 1);
}

TEST_F(BlockPlayRules, onlyFreeBlocksFromTheOneInHandUpToTheClickedOneAreRecoloured)
{
    put(4, 1, 1);
    play.chooseBlock(2);
    // With block 2 in hand, 1 lies below the range, 4 is on the board and 7 is more than the
    // child's six blocks.
    const struct {
        int block;
        bool recolourable;
    } cases[] = { { 1, false }, { 2, true }, { 4, false }, { 6, true }, { 7, false } };
    for (const auto& c : cases)
        EXPECT_EQ(play.canRecolour(c.block), c.recolourable) << "block " << c.block;

    const Rgb onBoard = state.Child.MagicBlockList[4].Colour;
    const Rgb first = state.Child.MagicBlockList[1].Colour;
    EXPECT_EQ(play.recolour(6, rgb(200, 0, 0)), RecolourOutcome::Recoloured);
    // The range runs from the block in hand, 2, to the clicked 6, and leaves out 4.
    for (const int block : { 2, 3, 5, 6 })
        EXPECT_EQ(state.Child.MagicBlockList[block].Colour, rgb(200, 0, 0)) << "block " << block;
    EXPECT_EQ(state.Child.MagicBlockList[4].Colour, onBoard) << "blocks on the board keep their colour";
    EXPECT_EQ(state.Child.MagicBlockList[1].Colour, first);
    EXPECT_TRUE(playInvariantsHold(state, play.progress()));
}

TEST_F(BlockPlayRules, blackIsRefusedAndANearBlackIsAccepted)
{
    const MagicBlockList before = state.Child.MagicBlockList;
    // Clicking 3 with block 1 in hand would cover blocks 1 to 3; comparing the whole list shows
    // that none of them changed.
    EXPECT_EQ(play.recolour(3, Black), RecolourOutcome::BlackRefused);
    EXPECT_EQ(state.Child.MagicBlockList, before);
    // The clicked block is also the one in hand, so the range is that single block.
    EXPECT_EQ(play.recolour(1, NearBlack), RecolourOutcome::Recoloured);
    EXPECT_EQ(state.Child.MagicBlockList[1].Colour, NearBlack);
    EXPECT_EQ(state.Child.MagicBlockList[2].Colour, before[2].Colour) << "the block in hand alone";
}

TEST_F(BlockPlayRules, aTurnTakesTheFrontLeftToTheFrontRightAndFourTurnsBringEveryCellBack)
{
    put(1, 1, 1);
    put(2, 8, 1);
    play.chooseTier(3);
    put(3, 2, 5);
    const PlayGrid before = state.Play.Grid;
    // A turn takes (x, z) to (9 - z, x) and keeps the tier: (1, 1) goes to (8, 1), (8, 1) to (8,
    // 8), and (2, 5) to (4, 2).
    play.turn();
    EXPECT_EQ(blockAt(8, 1, 1), 1);
    EXPECT_EQ(blockAt(8, 1, 8), 2);
    EXPECT_EQ(blockAt(4, 3, 2), 3);
    EXPECT_EQ(state.Play.Grid.at(8, 1, 1).Colour, state.Child.MagicBlockList[1].Colour)
        << "colours move with their cubes";
    // Starts at 2 because one turn has been made already.
    for (int turn = 2; turn <= 4; ++turn)
        play.turn();
    EXPECT_EQ(state.Play.Grid, before);
    EXPECT_EQ(play.progress().ChosenTier, 3);
}

// A heap of seven cubes made from eight blocks, for the counting tests. Block 8 stays free, so the
// hand is never empty while the heap is built.
class KnockDownRules : public BlockPlayRules {
protected:
    KnockDownRules()
        : BlockPlayRules(8)
    {
        // Block b on each cell, placed in an order unlike the counting order.
        const struct {
            int block, x, y, z;
        } heap[] = { { 1, 1, 1, 1 }, { 2, 8, 1, 2 }, { 3, 3, 1, 1 }, { 4, 8, 1, 1 },
                     { 5, 3, 2, 1 }, { 6, 5, 5, 2 }, { 7, 1, 8, 1 } };
        for (const auto& cube : heap) {
            // Choosing the tier first lets cubes float where the heap needs them, such as block 7
            // on tier 8 with nothing beneath it.
            play.chooseTier(cube.y);
            put(cube.block, cube.x, cube.z);
        }
        // Leaves a tier other than 1 chosen, so that expectAllBack can tell that the end of
        // counting resets it.
        play.chooseTier(4);
    }

    // The blocks in the order the ticks take them.
    std::vector<int> tick(int times)
    {
        std::vector<int> taken;
        for (int step = 0; step < times; ++step) {
            const KnockDownStep result = play.countTick();
            if (result.tookCube)
                taken.push_back(result.block);
        }
        return taken;
    }

    // The state after a finished count or a full knock-down: an empty board, eight free blocks,
    // and hand, tier and mark as after opening.
    void expectAllBack() const
    {
        EXPECT_EQ(state.Play.Grid.countFilled(), 0);
        EXPECT_EQ(play.progress().FreeBlockCount, 8);
        for (int block = 1; block <= 8; ++block)
            EXPECT_EQ(state.Child.MagicBlockList[block].BlockFree, 1) << "block " << block;
        EXPECT_EQ(hand(), 1);
        EXPECT_EQ(play.progress().ChosenTier, 1);
        EXPECT_EQ(play.progress().MarkedCell, BoardCell {});
        EXPECT_TRUE(playInvariantsHold(state, play.progress()));
    }
};

TEST_F(KnockDownRules, countingTakesTheFrontRowFirstFromTheTopDownAndFromRightToLeft)
{
    ASSERT_TRUE(play.startCounting());
    // Row 1 comes first, from tier 8 down: block 7, then 5 on tier 2, then tier 1 from right to
    // left with 4, 3 and 1. Row 2 follows with 6 on tier 5 and 2 on tier 1.
    EXPECT_EQ(tick(7), (std::vector<int> { 7, 5, 4, 3, 1, 6, 2 }));
    EXPECT_EQ(hand(), 2) << "the last block taken stays in hand while its number is spoken";
    EXPECT_EQ(play.phase(), PlayPhase::Counting);
    // Taking the last cube does not end the counting phase; this call does, and it also resets the
    // hand, the tier and the mark.
    play.finishCounting();
    expectAllBack();
    EXPECT_EQ(play.phase(), PlayPhase::Idle);
}

TEST_F(KnockDownRules, stoppingAfterThreeAndStartingAgainCountsFrom1WithTheRemainingCubes)
{
    play.startCounting();
    std::vector<int> counted;
    for (int step = 0; step < 3; ++step)
        counted.push_back(play.countTick().counted);
    EXPECT_EQ(counted, (std::vector<int> { 1, 2, 3 }));
    play.stopCounting();
    // The first three ticks take blocks 7, 5 and 4, which leaves 3, 1, 6 and 2 on the board.
    EXPECT_EQ(hand(), 4) << "the block of the last cube taken";
    EXPECT_EQ(play.progress().UsedBlockCount, 4);
    ASSERT_TRUE(play.startCounting());
    const KnockDownStep first = play.countTick();
    EXPECT_EQ(first.counted, 1);
    EXPECT_EQ(hand(), 3);
    KnockDownStep last;
    // One cube was taken above, so three more ticks empty the board.
    for (int step = 0; step < 3; ++step)
        last = play.countTick();
    // The step that takes the last cube reports the end itself; no further empty tick is needed to
    // notice it.
    EXPECT_TRUE(last.ended);
    EXPECT_EQ(last.counted, 4);
    EXPECT_FALSE(play.countTick().tookCube) << "an empty board gives no step";
    play.finishCounting();
    expectAllBack();
}

TEST_F(KnockDownRules, knockingDownAllPutsEveryBlockBackAtOnce)
{
    play.knockDownAll();
    // No finishCounting is needed here, unlike after counting tick by tick.
    expectAllBack();
    EXPECT_FALSE(play.startCounting()) << "nothing to count on an empty board";
}

TEST_F(KnockDownRules, clicksAreTakenOnlyWhenIdleWithoutPlanViews)
{
    EXPECT_TRUE(play.takesClicks());
    play.startCounting();
    EXPECT_FALSE(play.takesClicks());
    // Stops the count first, so that the plan views are the one reason left for refusing clicks.
    play.stopCounting();
    play.setPlanViewsShown(Visibility::Visible);
    EXPECT_FALSE(play.takesClicks());
}

TEST_F(BlockPlayRules, aShapeOnlyPatternOf10CubesGivesAChildWith6BlocksTheFirst6InFileOrder)
{
    PatternData pattern;
    // The shape holds one byte per column and tier, eight tiers to a column, with bit z - 1
    // standing for row z. Index 8 * (x - 1) is therefore tier 1 of column x, and five columns of
    // two rows make ten cubes.
    for (int x = 1; x <= 5; ++x)
        pattern.shape[static_cast<std::size_t>(8 * (x - 1))] = 0b11; // rows 1 and 2 of tier 1
    play.buildFrom(pattern);
    // Blocks are handed out in file order, column by column and row by row within it: (1, 1) gets
    // 1, (1, 2) gets 2, and (3, 2) gets 6. Columns 4 and 5 then find no block left.
    EXPECT_EQ(blockAt(1, 1, 1), 1);
    EXPECT_EQ(blockAt(1, 1, 2), 2);
    EXPECT_EQ(blockAt(3, 1, 2), 6);
    EXPECT_FALSE(state.Play.Grid.filled(4, 1, 1)) << "the right-hand columns are lost first";
    EXPECT_EQ(play.progress().FreeBlockCount, 0);
    EXPECT_EQ(hand(), 0);
    EXPECT_FALSE(state.Play.LastPattern.WithBlocks);
    EXPECT_TRUE(playInvariantsHold(state, play.progress()));
}

// Damaged files: whatever the block numbers, the counters stay true and the
// save dialog's box shows whether numbers were read.
TEST_F(BlockPlayRules, damagedBlockNumbersBuildWhatTheyCanAndKeepEveryCounterTrue)
{
    // One number for each of rows 1 to 7 of the first column. For a child with six blocks, 0, -1,
    // 7 and 32767 are no usable blocks and the second 3 is already on the board, which leaves 3 in
    // row 5 and 6 in row 7.
    const std::int16_t numbers[] = { 0, -1, 7, 32767, 3, 3, 6 };
    PatternData pattern;
    // A value other than 0 or 1 must still count as a pattern with block numbers, as the check of
    // WithBlocks below shows.
    pattern.PatternWithBlocks = 5;
    for (std::size_t z = 0; z < std::size(numbers); ++z) {
        pattern.shape[0] |= static_cast<std::uint8_t>(1u << z);
        pattern.blockNumbers[z] = numbers[z];
    }
    pattern.blockNumbers[7] = 2; // an empty cell with a number adds nothing
    play.buildFrom(pattern);
    EXPECT_EQ(state.Play.Grid.countFilled(), 2);
    EXPECT_EQ(blockAt(1, 1, 5), 3);
    EXPECT_EQ(blockAt(1, 1, 7), 6);
    // Blocks 3 and 6 are used, so the lowest free one is in hand.
    EXPECT_EQ(hand(), 1);
    EXPECT_TRUE(state.Play.LastPattern.WithBlocks);
    EXPECT_TRUE(playInvariantsHold(state, play.progress()));
}

TEST_F(BlockPlayRules, aFileCutShortBuildsTheCubesItHolds)
{
    // The shape bytes start at offset 2 and fill 8 * 8 = 64 bytes, so the block numbers begin at
    // 66, two bytes each with the low byte first. Keeping 68 bytes leaves exactly one number.
    QByteArray bytes = encodePattern(PlayGrid(), 1);
    bytes[2] = 0b101; // cubes at (1, 1, 1) and (1, 1, 3)
    bytes[66] = 2; // block 2 on (1, 1, 1); the file ends before the number of (1, 1, 3)
    const ReadResult<PatternData> pattern = decodePattern(bytes.left(68));
    // A shortened file still counts as read; the complete flag alone tells that something was cut
    // off.
    ASSERT_TRUE(pattern.ok());
    EXPECT_FALSE(pattern.value().complete);
    play.buildFrom(pattern.value());
    EXPECT_EQ(blockAt(1, 1, 1), 2);
    // The cube's shape bit was read but its number was not, so it is left out instead of getting
    // some free block.
    EXPECT_FALSE(state.Play.Grid.filled(1, 1, 3));
    EXPECT_TRUE(playInvariantsHold(state, play.progress()));
}

// Any sequence of the child's actions keeps the invariants.
TEST(BlockPlayInvariants, holdAfterEveryStepOfALongRandomSession)
{
    SharedState state = stateWithBlocks(40);
    BlockPlay play(state);
    play.open();
    // The fixed seed repeats the same session on the same standard library, so a failing step
    // number can be reached again.
    std::mt19937 random(20240607);
    auto draw = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int step = 0; step < 3000; ++step) {
        const BoardCell cell { draw(1, 8), draw(1, 8) };
        switch (draw(0, 9)) {
        // Placing gets three of the ten draws, against one for lifting, so that the board tends to
        // fill up.
        case 0:
        case 1:
        case 2:
            play.place(cell);
            break;
        case 3:
            play.takeBack(cell);
            break;
        case 4:
            // The range goes past the 40 blocks at both ends, so 0 and 41 to 45 test that
            // impossible choices do no harm to the counters.
            play.chooseBlock(draw(0, 45));
            break;
        case 5:
            play.chooseTier(draw(1, 8));
            break;
        case 6:
            play.recolour(draw(1, 40), rgb(draw(0, 255), draw(0, 255), draw(0, 255)));
            break;
        case 7:
            play.turn();
            break;
        case 8:
            // A count begun here can stay open over the next steps, so placing, turning and the
            // other actions are also tried in the middle of counting.
            if (play.phase() == PlayPhase::Idle)
                play.startCounting();
            play.countTick();
            break;
        default:
            // Clears the board in about one of 210 steps, some 14 times in the session, which
            // leaves time in between for larger heaps to grow.
            if (draw(0, 20) == 0)
                play.knockDownAll();
            break;
        }
        // Checked after every step with a fatal assertion, so the run stops at the first action
        // that breaks a rule and names its step.
        ASSERT_TRUE(playInvariantsHold(state, play.progress())) << "after step " << step;
    }
}

} // namespace
} // namespace hakoron
