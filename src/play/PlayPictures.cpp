/*
 * Draws the board and the block palette from the shared state and the progress of play, changing
 * neither. Each picture is rebuilt completely: drawDottedGrid() clears it, the cells are filled,
 * and the white frame comes last so that no neighbouring cell's outline covers it.
 */
#include "play/PlayPictures.h"

#include "play/BlockPlay.h"

namespace hakoron {

namespace {

// White inside a black outline, with dotted lines every cellSize pixels
// between the outer edges.
void drawDottedGrid(Surface& picture, int cellSize)
{
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    const KeepDrawingState keep(picture);
    picture.setDrawingState({});
    picture.setBackColour(White);
    picture.clear();
    picture.outline({ 0, 0 }, { right, bottom }, Black);
    picture.setLineStyle(LineStyle::Dotted);
    // Starts at cellSize and stops before the edge, so the solid outline is not dotted over. With
    // 20-pixel cells on the 161-pixel board, lines fall at 20 to 140.
    for (int x = cellSize; x < right; x += cellSize)
        picture.line({ x, 0 }, { x, bottom }, Black);
    for (int y = cellSize; y < bottom; y += cellSize)
        picture.line({ 0, y }, { right, y }, Black);
}

void fillCell(Surface& picture, QPoint corner, int cellSize, Rgb colour)
{
    picture.setFillColour(colour);
    picture.box(corner, corner + QPoint(cellSize, cellSize), Black);
    picture.setFillColour(White);
}

void frameCell(Surface& picture, QPoint corner, int cellSize)
{
    const KeepDrawingState keep(picture);
    picture.setDrawingState({});
    picture.setLineWidth(2);
    picture.outline(corner, corner + QPoint(cellSize, cellSize), White);
}

// Turns z upside down: z = BoardSize is the top row at y 0, and z = 1 the bottom one.
QPoint boardCellCorner(int x, int z) { return { BoardCellSize * (x - 1), BoardCellSize * (BoardSize - z) }; }

} // namespace

void drawPlayBoard(Surface& board, const SharedState& state, const PlayProgress& play)
{
    drawDottedGrid(board, BoardCellSize);
    for (int x = 1; x <= BoardSize; ++x)
        for (int z = 1; z <= BoardSize; ++z)
            if (state.Play.Grid.filled(x, play.ChosenTier, z))
                fillCell(board, boardCellCorner(x, z), BoardCellSize, state.Play.Grid.at(x, play.ChosenTier, z).Colour);
    const BoardCell marked = play.MarkedCell;
    // A marked coordinate of 0 means no cell, so it is ruled out before the grid is asked.
    if (!play.PlanViewsShown && marked.x != 0 && marked.z != 0
        && state.Play.Grid.filled(marked.x, play.ChosenTier, marked.z))
        frameCell(board, boardCellCorner(marked.x, marked.z), BoardCellSize);
}

void drawBlockPalette(Surface& palette, const SharedState& state, const PlayProgress& play)
{
    drawDottedGrid(palette, PaletteCellSize);
    const MagicBlockList& blocks = state.Child.MagicBlockList;
    for (int block = 1; block <= blocks.count(); ++block) {
        const std::optional<QPoint> corner = paletteCellCorner(block);
        if (!corner)
            break;
        // A block that is not free leaves its cell blank, so the others keep their places.
        if (blocks[block].BlockFree == 1)
            fillCell(palette, *corner, PaletteCellSize, blocks[block].Colour);
    }
    if (const std::optional<QPoint> inHand = paletteCellCorner(play.CurrentBlock))
        frameCell(palette, *inHand, PaletteCellSize);
}

} // namespace hakoron
