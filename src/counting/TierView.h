#pragma once

#include "core/BlockGrid.h"
#include "core/Surface.h"

#include <QPoint>
#include <QRect>

#include <optional>

namespace hakoron {

inline constexpr int TierViewSize = 101;
inline constexpr int TierCell = 25;

// One tier of the quiz heap seen from above: a framed 4 x 4 plan with a
// dotted grid, the front row at the bottom, each cube's square in its own
// colour or, for standard cubes, the top colour.
void drawTierPicture(Surface& picture, const QuizGrid& grid, int tier, Rgb topColour);

// The cell (x, z) under a click at a point of the form, for a tier view at
// the given place; nothing outside the view or on its bottom edge line.
struct TierCellPick {
    int x = 0;
    int z = 0;
};
std::optional<TierCellPick> tierCellAt(QPoint click, QRect view);

} // namespace hakoron
