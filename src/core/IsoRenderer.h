#pragma once

#include "core/BlockGrid.h"
#include "core/IsoGeometry.h"
#include "core/SpriteSheet.h"
#include "core/Surface.h"

#include <QPoint>
#include <QRect>

#include <vector>

namespace hakoron {

// Which grid a screen draws: the counting quiz's and the editor's 4 x 4 x 4
// grid, or block play's 8 x 8 x 8 grid.
enum class GridKind { Quiz = 1, Play = 2 };

int gridSizeOf(GridKind kind);
const Sprite& cubeSpriteOf(GridKind kind);

template <typename Grid>
constexpr GridKind gridKindOf()
{
    return Grid::Size == QuizGrid::Size ? GridKind::Quiz : GridKind::Play;
}

struct CellPosition {
    int x = 0;
    int y = 0;
    int z = 0;
    bool operator==(const CellPosition&) const = default;
};

// The top-left corner of a cube's front face: each column further right moves
// Edge right, each tier Edge up, each row further back DepthX right and DepthY up.
QPoint frontFaceCorner(const IsoGeometry& geometry, CellPosition cell);

// Where a cube's sprite is stamped: the top-left of the sprite lies DepthY
// above the front face's corner.
QPoint cubeStampCorner(const IsoGeometry& geometry, CellPosition cell);

// The cubes of a grid that its heap picture draws, in the order it draws
// them: back to front, bottom to top, left to right. Cubes that the cubes
// drawn after them cover entirely are left out: the picture is the same, and
// a full heap needs a third of the stamps.
std::vector<CellPosition> cubesInDrawingOrder(const QuizGrid& grid, const IsoGeometry& geometry,
                                              const Surface& spriteSheet, const Sprite& cubeSprite);
std::vector<CellPosition> cubesInDrawingOrder(const PlayGrid& grid, const IsoGeometry& geometry,
                                              const Surface& spriteSheet, const Sprite& cubeSprite);

// Stamps one cube and fills its front, top and right faces, each bounded by
// the cube's black edges.
void drawCube(Surface& picture, CellPosition cell, const FaceColours& faces, const IsoGeometry& geometry,
              const Surface& spriteSheet, const Sprite& cubeSprite);

// Draws the whole heap into the picture: white inside a one-pixel black
// frame, then the cubes from back to front, bottom to top and left to right,
// so that every cube covers what it hides. The grid's kind picks the cube.
void drawHeap(Surface& picture, const QuizGrid& grid, const IsoGeometry& geometry, const HeapColours& colours,
              const Surface& spriteSheet);
void drawHeap(Surface& picture, const PlayGrid& grid, const IsoGeometry& geometry, const HeapColours& colours,
              const Surface& spriteSheet);

// Draws the heap into the hidden picture and copies it onto the form in one
// step, so the child never sees half a heap. Returns the part of the form
// that changed.
QRect drawGrid(Surface& form, PictureBox& picture, const QuizGrid& grid, const IsoGeometry& geometry,
               const HeapColours& colours, const Surface& spriteSheet);
QRect drawGrid(Surface& form, PictureBox& picture, const PlayGrid& grid, const IsoGeometry& geometry,
               const HeapColours& colours, const Surface& spriteSheet);

} // namespace hakoron
