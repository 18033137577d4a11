/*
 * Draws one tier as a plan and turns a click on that plan back into a cell. Both directions share
 * the same layout: x grows to the right, z grows upwards, and both count from 1.
 */
#include "counting/TierView.h"

#include <algorithm>

namespace hakoron {

void drawTierPicture(Surface& picture, const QuizGrid& grid, int tier, Rgb topColour)
{
    picture.setBackColour(White);
    picture.setFillColour(White);
    picture.clear();
    const int last = TierViewSize - 1;
    picture.box({ 0, 0 }, { last, last }, Black);
    picture.setLineStyle(LineStyle::Dotted);
    for (int k = 0; k <= 4; ++k)
        picture.line({ 0, TierCell * k }, { 4 * TierCell, TierCell * k }, Black);
    for (int k = 0; k <= 4; ++k)
        picture.line({ TierCell * k, 0 }, { TierCell * k, 4 * TierCell }, Black);
    picture.setLineStyle(LineStyle::Solid);
    // Cubes come after the dotted grid so that their filled squares and solid frames cover it.
    for (int x = 1; x <= 4; ++x) {
        for (int z = 4; z >= 1; --z) {
            const QuizCell& cell = grid.at(x, tier, z);
            if (!cell.Filled)
                continue;
            // For example, x = 2 and z = 1 give the corner (25, 75).
            const QPoint corner(TierCell * (x - 1), TierCell * (4 - z));
            picture.setFillColour(cell.Colour != 0 ? cell.Colour : topColour);
            picture.box(corner, corner + QPoint(TierCell, TierCell), Black);
        }
    }
    picture.setFillColour(White);
}

std::optional<TierCellPick> tierCellAt(QPoint click, QRect view)
{
    const bool inside = click.x() > view.left() && click.x() < view.left() + view.width() && click.y() > view.top()
        && click.y() < view.top() + view.height();
    if (!inside)
        return std::nullopt;
    // An offset of 100, the last pixel inside, gives 5 for x and is held at 4; downwards it gives
    // z = 0, which is refused below.
    const int x = std::min(4, 1 + (click.x() - view.left()) / TierCell);
    const int z = std::min(4, 4 - (click.y() - view.top()) / TierCell);
    if (z < 1)
        return std::nullopt;
    return TierCellPick { x, z };
}

} // namespace hakoron
