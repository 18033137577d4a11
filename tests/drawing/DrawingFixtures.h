#pragma once

#include "core/Colour.h"
#include "core/IsoRenderer.h"
#include "core/PlanViews.h"
#include "core/SharedState.h"
#include "core/Surface.h"

#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace hakoron {

// Readable colours in failure messages: RGB(r, g, b).
struct ShownColour {
    Rgb Value;
    bool operator==(const ShownColour&) const = default;
};
std::ostream& operator<<(std::ostream& out, ShownColour colour);

namespace testing {

// The shared sprite sheet, drawn once for all tests.
const Surface& sprites();

// A state as the screens set it up when they open: standard colours, quarter
// 1, the origins centred in the 321 x 269 and 317 x 269 pictures.
SharedState drawingState();

// Puts a cube into the grid of the given kind.
void placeCube(SharedState& state, GridKind kind, CellPosition cell, Rgb colour = 0);

// The state's grid of the given kind, drawn as its screen draws it, for
// tests that run one case for each kind.
const IsoGeometry& geometryOfKind(GridKind kind, const SharedState& state);
void drawHeapOfKind(Surface& picture, GridKind kind, const SharedState& state);
QRect drawGridOfKind(Surface& form, PictureBox& picture, GridKind kind, const SharedState& state);
QRect drawPlanViewsOfKind(Surface& form, const Surface& backdrop, PictureBox& panel, GridKind kind,
                          const SharedState& state, PlanViewScreen& screen);

// Checks every pixel of the area against the expected colour for it and
// reports the first few that differ.
::testing::AssertionResult pixelsMatch(const Surface& surface, QRect area,
                                       const std::function<Rgb(int x, int y)>& expected);
::testing::AssertionResult allPixels(const Surface& surface, QRect area, Rgb colour);
::testing::AssertionResult samePixels(const Surface& actual, const Surface& expected);

int countPixels(const Surface& surface, QRect area, Rgb colour);
// The smallest rectangle holding every pixel that differs from the colour.
QRect boundsOfPixelsOtherThan(const Surface& surface, QRect area, Rgb colour);

// A surface of varied colours, none of them black or white: shows which
// pixels a drawing changed and which it left alone.
Surface speckled(int width, int height);

} // namespace testing
} // namespace hakoron
