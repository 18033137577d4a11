#include "core/SpriteSheet.h"

#include <cmath>

namespace hakoron {

namespace {

// Slanted edges rise one pixel every two pixels and are two pixels wide per
// row; neighbouring rows touch only at corners, which a four-neighbour fill
// does not pass.
void drawSlant(Surface& sheet, QRect cell, int firstX, int firstY, int rise)
{
    for (int step = 0; step <= rise; ++step) {
        for (const int x : { firstX + 2 * step, firstX + 2 * step + 1 }) {
            if (x >= 0 && x < cell.width())
                sheet.setPixel(cell.left() + x, cell.top() + firstY - step, Black);
        }
    }
}

// A cube of the given geometry inside the cell of the sheet: front face
// Edge square at the bottom left, top and right faces receding by DepthX
// across and DepthY up.
void drawCubePicture(Surface& sheet, QRect cell, const IsoGeometry& shape)
{
    const int edge = shape.Edge;
    const int depthX = shape.DepthX;
    const int depthY = shape.DepthY;
    const QPoint origin = cell.topLeft();
    const QPoint front = origin + QPoint(0, depthY);
    const int right = edge + depthX - 1;

    sheet.setLineStyle(LineStyle::Solid);
    sheet.setLineWidth(1);
    sheet.filledBox(cell.topLeft(), cell.bottomRight(), White);
    sheet.outline(front, front + QPoint(edge - 1, edge - 1), Black);
    sheet.filledBox(origin + QPoint(depthX - 1, 0), origin + QPoint(right, 0), Black);
    sheet.filledBox(origin + QPoint(right, 0), origin + QPoint(right, edge - 1), Black);
    drawSlant(sheet, cell, depthX - 1 - 2 * depthY, depthY, depthY);
    drawSlant(sheet, cell, edge - 1, depthY, depthY);
    drawSlant(sheet, cell, edge - 1, depthY + edge - 1, depthY);

    sheet.setFillColour(SpriteRed);
    for (const CubeFace face : { CubeFace::Front, CubeFace::Top, CubeFace::Right })
        sheet.floodFill(front + cubeFaceSeed(shape, face), Black);
}

// Draws a mark pixel by pixel: red where the shape says so, white elsewhere.
template <typename Shape>
void drawMarkPicture(Surface& sheet, QRect cell, Shape inside)
{
    const double centreX = (cell.width() - 1) / 2.0;
    const double centreY = (cell.height() - 1) / 2.0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            sheet.setPixel(cell.left() + x, cell.top() + y, inside(x - centreX, y - centreY) ? SpriteRed : White);
}

bool insideRing(double across, double down)
{
    const double distance = std::hypot(across, down);
    return distance >= 27.0 && distance <= 37.0;
}

bool insideCross(double across, double down)
{
    if (std::abs(across) > 34.0 || std::abs(down) > 34.0)
        return false;
    return std::abs(across - down) <= 7.0 || std::abs(across + down) <= 7.0;
}

void drawMask(Surface& sheet, const Sprite& sprite)
{
    const QRect image = sprite.Image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool opaque = sheet.pixel(image.left() + x, image.top() + y) != White;
            sheet.setPixel(sprite.Mask.left() + x, sprite.Mask.top() + y, opaque ? White : Black);
        }
}

} // namespace

QPoint cubeFaceSeed(const IsoGeometry& geometry, CubeFace face)
{
    switch (face) {
    case CubeFace::Front:
        return { 3, 3 };
    case CubeFace::Top:
        return { geometry.DepthX, -3 };
    case CubeFace::Right:
        return { geometry.Edge + 3, 3 };
    }
    return {};
}

Surface makeSpriteSheet()
{
    Surface sheet(SpriteSheetWidth, SpriteSheetHeight);
    drawCubePicture(sheet, LargeCubeSprite.Image, QuizGeometryConstants);
    drawCubePicture(sheet, SmallCubeSprite.Image, PlayGeometryConstants);
    drawMarkPicture(sheet, RightMarkSprite.Image, insideRing);
    drawMarkPicture(sheet, WrongMarkSprite.Image, insideCross);
    for (const Sprite& sprite : { LargeCubeSprite, SmallCubeSprite, RightMarkSprite, WrongMarkSprite })
        drawMask(sheet, sprite);
    return sheet;
}

void stampSprite(Surface& destination, QPoint topLeft, const Surface& sheet, const Sprite& sprite)
{
    destination.blit(topLeft, sheet, sprite.Mask, BlitOp::Or);
    destination.blit(topLeft, sheet, sprite.Image, BlitOp::And);
}

} // namespace hakoron
