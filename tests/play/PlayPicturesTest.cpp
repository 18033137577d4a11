/*
 * Draws the block palette and the play board into surfaces in memory and checks chosen pixels
 * against the blocks and cubes they stand for. Each fixture keeps a state, a BlockPlay built on it
 * and one surface. Play operations do not touch the surface, so a test changes the play, draws
 * again and only then reads pixels.
 */
#include "PlayFixtures.h"

#include "play/BlockPlay.h"
#include "play/PlayPictures.h"

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::stateWithBlocks;

// A point well inside a cell, clear of its outline and of a white frame.
QPoint middleOf(QPoint corner, int cellSize) { return corner + QPoint(cellSize / 2, cellSize / 2); }

// Owns 600 blocks, more than the palette has cells, so that a block without a cell can be taken in
// hand.
class PalettePicture : public ::testing::Test {
protected:
    PalettePicture()
        : state(stateWithBlocks(600))
        , play(state)
        , palette(PalettePictureSize.width(), PalettePictureSize.height())
    {
        play.open();
    }

    Rgb at(QPoint point) const { return palette.pixel(point.x(), point.y()); }

    // Must stay above play: members are built in the order of declaration, and play is built from
    // state.
    SharedState state;
    BlockPlay play;
    Surface palette;
};

TEST_F(PalettePicture, freeBlocksShowTheirColoursBlocksOnTheBoardLeaveTheirCellWhite)
{
    play.chooseBlock(3);
    play.place({ 1, 1 });
    // Puts a known block in hand. Its white frame does not disturb the check, because the loop
    // reads cell middles.
    play.chooseBlock(40);
    drawBlockPalette(palette, state, play.progress());
    for (int block = 1; block <= PaletteCellCount; ++block) {
        const QPoint corner = *paletteCellCorner(block);
        const Rgb expected = block == 3 ? White : state.Child.MagicBlockList[block].Colour;
        ASSERT_EQ(at(middleOf(corner, PaletteCellSize)), expected) << "block " << block;
    }
    EXPECT_EQ(at({ 0, 0 }), Black);
    EXPECT_EQ(at({ 480, 240 }), Black);
}

TEST_F(PalettePicture, theBlockInHandIsFramedTwoPixelsWideInWhite)
{
    play.chooseBlock(40);
    drawBlockPalette(palette, state, play.progress());
    const QPoint inHand = *paletteCellCorner(40);
    const QPoint other = *paletteCellCorner(43); // not a neighbour: frames reach the shared edges
    // Reads the first two pixels in from the left edge and from the top edge. The pixel at 2 is
    // checked afterwards and must already show the block's colour, so the frame is exactly two
    // wide.
    for (const QPoint step : { QPoint(0, 7), QPoint(1, 7), QPoint(7, 0), QPoint(7, 1) }) {
        EXPECT_EQ(at(inHand + step), White) << step.x() << "," << step.y();
        EXPECT_NE(at(other + step), White) << step.x() << "," << step.y();
    }
    EXPECT_EQ(at(inHand + QPoint(2, 7)), state.Child.MagicBlockList[40].Colour);
}

TEST_F(PalettePicture, aHandAbove512FramesNothingAndDrawsNothingOutside)
{
    play.chooseBlock(513);
    drawBlockPalette(palette, state, play.progress());
    // Reads the left outline of every cell, where a frame would show as white. Block 513 is the
    // first one without a corner.
    for (int block = 1; block <= PaletteCellCount; ++block)
        ASSERT_NE(at(*paletteCellCorner(block) + QPoint(0, 7)), White) << "block " << block;
    EXPECT_FALSE(paletteCellCorner(513).has_value());
}

class BoardPicture : public ::testing::Test {
protected:
    BoardPicture()
        : state(stateWithBlocks(5))
        , play(state)
        , board(BoardPictureSize.width(), BoardPictureSize.height())
    {
        play.open();
    }

    Rgb cellMiddle(int x, int z) const
    {
        // Rows run from z 8 at the top to z 1 at the bottom. Cell (2, 7) therefore starts one cell
        // to the right and one cell down.
        const QPoint middle = middleOf({ BoardCellSize * (x - 1), BoardCellSize * (8 - z) }, BoardCellSize);
        return board.pixel(middle.x(), middle.y());
    }
    // On the cell's left outline: black around a cube, white when framed.
    Rgb cellFrame(int x, int z) const { return board.pixel(BoardCellSize * (x - 1), BoardCellSize * (8 - z) + 9); }

    SharedState state;
    BlockPlay play;
    Surface board;
};

TEST_F(BoardPicture, onlyTheChosenTierIsShownWithTheCubesInTheirColours)
{
    play.place({ 2, 7 }); // block 1 on tier 1
    play.chooseTier(2);
    play.place({ 5, 1 }); // block 2 on tier 2
    play.place({ 2, 7 }); // block 3 on tier 2 over block 1
    drawPlayBoard(board, state, play.progress());
    EXPECT_EQ(cellMiddle(5, 1), state.Child.MagicBlockList[2].Colour);
    EXPECT_EQ(cellMiddle(2, 7), state.Child.MagicBlockList[3].Colour);
    EXPECT_EQ(cellMiddle(1, 1), White);
    // The same surface is drawn again, so white cells also prove that the cubes of tier 2 were
    // painted over.
    play.chooseTier(3);
    drawPlayBoard(board, state, play.progress());
    for (int x = 1; x <= 8; ++x)
        for (int z = 1; z <= 8; ++z)
            ASSERT_EQ(cellMiddle(x, z), White) << x << "," << z;
    EXPECT_EQ(board.pixel(0, 0), Black);
    EXPECT_EQ(board.pixel(160, 160), Black);
}

TEST_F(BoardPicture, theClickedCellIsFramedWhiteOnlyOverACubeOfTheTierAndNotUnderThePlanViews)
{
    play.place({ 6, 2 });
    play.place({ 6, 2 }); // tier 2
    play.chooseTier(2);
    // Removes the upper cube but leaves (6, 2) as the marked cell, now over an empty place on tier
    // 2.
    play.takeBack({ 6, 2 });
    drawPlayBoard(board, state, play.progress());
    EXPECT_EQ(cellMiddle(6, 2), White) << "tier 2 is empty again";
    // A copy of the progress without the mark gives a reference picture. Comparing whole images
    // catches a stray frame pixel anywhere, not just at the cell itself.
    PlayProgress unmarked = play.progress();
    unmarked.MarkedCell = {};
    Surface withoutMark(board.width(), board.height());
    drawPlayBoard(withoutMark, state, unmarked);
    EXPECT_EQ(board.image(), withoutMark.image()) << "no frame over an empty cell";
    play.chooseTier(1);
    drawPlayBoard(board, state, play.progress());
    EXPECT_EQ(cellFrame(6, 2), White) << "the mark stays on the cube below";
    EXPECT_EQ(cellMiddle(6, 2), state.Play.Grid.at(6, 1, 2).Colour);
    // The cube and the mark are unchanged here, so the black outline comes from showing the plan
    // views alone.
    play.setPlanViewsShown(Visibility::Visible);
    drawPlayBoard(board, state, play.progress());
    EXPECT_EQ(cellFrame(6, 2), Black);
}

} // namespace
} // namespace hakoron
