#pragma once

#include "core/IsoGeometry.h"
#include "core/SpriteSheet.h"
#include "core/Surface.h"

#include <QPoint>
#include <QRect>

namespace hakoron {

struct SharedState;

// Which grid a screen draws: the counting test's and the editor's 4 x 4 x 4
// grid, or block play's 8 x 8 x 8 grid.
enum class GridKind { Test = 1, Play = 2 };

int gridSizeOf(GridKind kind);
const Sprite& cubeSpriteOf(GridKind kind);
const IsoGeometry& geometryOf(GridKind kind, const SharedState& state);

struct CellPosition {
    int x = 0;
    int y = 0;
    int z = 0;
};

// The top-left corner of a cube's front face: each column further right moves
// Edge right, each tier Edge up, each row further back DepthX right and DepthY up.
QPoint frontFaceCorner(const IsoGeometry& geometry, CellPosition cell);

// Stamps one cube and fills its front, top and right faces, each bounded by
// the cube's black edges.
void drawCube(Surface& picture, CellPosition cell, const FaceColours& faces, const IsoGeometry& geometry,
              const Surface& spriteSheet, const Sprite& cubeSprite);

// Draws the whole heap of the given kind into the picture: white inside a
// one-pixel black frame, then the cubes from back to front, bottom to top and
// left to right, so that every cube covers what it hides.
void drawHeap(Surface& picture, GridKind kind, const SharedState& state, const Surface& spriteSheet);

// Draws the heap into the hidden picture and copies it onto the form in one
// step, so the child never sees half a heap. Returns the part of the form
// that changed.
QRect drawGrid(Surface& form, PictureBox& picture, GridKind kind, const SharedState& state,
               const Surface& spriteSheet);

} // namespace hakoron
