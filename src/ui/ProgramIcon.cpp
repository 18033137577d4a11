/*
 * Draws three cubes with the quiz's own geometry, moved to fit a small surface with a 4-pixel
 * margin, and wraps the result as a window icon.
 */
#include "ui/ProgramIcon.h"

#include "core/IsoRenderer.h"
#include "core/SpriteSheet.h"

#include <QPixmap>

namespace hakoron {

Surface makeProgramIcon(const Surface& spriteSheet)
{
    // Two cubes side by side and one on the left one: 2 x 50 + 25 wide, 2 x 50 + 12 high.
    IsoGeometry geometry = QuizGeometryConstants;
    geometry.OriginX = 4;
    // With edge 50 and depth 12 this is 66, leaving room above the floor cubes for the upper one;
    // the surface is 133 x 120.
    geometry.OriginY = 4 + geometry.DepthY + geometry.Edge;
    Surface icon(2 * geometry.Edge + geometry.DepthX + 8, 2 * geometry.Edge + geometry.DepthY + 8);
    const struct {
        CellPosition cell;
        Rgb colour;
    } cubes[] = {
        { { 1, 1, 1 }, rgb(255, 90, 90) },
        { { 2, 1, 1 }, rgb(80, 160, 255) },
        { { 1, 2, 1 }, rgb(255, 220, 0) },
    };
    // Array order is drawing order, so the upper cube is painted last.
    for (const auto& cube : cubes)
        drawCube(icon, cube.cell, cubeFaceColours(cube.colour, 1), geometry, spriteSheet, LargeCubeSprite);
    return icon;
}

QIcon programWindowIcon(const Surface& spriteSheet)
{
    return QIcon(QPixmap::fromImage(makeProgramIcon(spriteSheet).image()));
}

} // namespace hakoron
