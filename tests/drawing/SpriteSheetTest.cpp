/*
 * Checks the drawn sprite sheet by counting and comparing its pixels: cube outlines and faces, the
 * masks used for stamping, the two marks, and the prebuilt copy. Expected positions are relative
 * to a sprite's own picture and are moved to its place on the sheet before a pixel is read. Tests
 * that draw do so on a copy, so the sheet returned by sprites() stays the common reference.
 */
#include "DrawingFixtures.h"

#include "app/PrebuiltSpriteSheet.h"
#include "core/SpriteSheet.h"

#include <gtest/gtest.h>

#include <vector>

namespace hakoron {
namespace {

using testing::countPixels;
using testing::sprites;

struct CubeShape {
    const char* Name;
    Sprite Cube;
    IsoGeometry Geometry;
    // Corner points count from the top left of the cube's picture, as do the rectangles below.
    std::vector<QPoint> Corners;
    QRect FrontFace;
    // Rectangles that hold each face's inside, for catching a fill that leaks.
    QRect FrontBounds;
    // The top and right faces are slanted, so their rectangles also take in pixels outside the
    // face; the count of white pixels covers a leak to the outside.
    QRect TopBounds;
    QRect RightBounds;
};

class SpriteSheetCube : public ::testing::TestWithParam<CubeShape> { };

TEST_P(SpriteSheetCube, hasBlackEdgesThroughTheGivenCorners)
{
    const CubeShape& shape = GetParam();
    const QPoint at = shape.Cube.Image.topLeft();
    for (const QPoint corner : shape.Corners)
        EXPECT_EQ(ShownColour { sprites().pixel(at.x() + corner.x(), at.y() + corner.y()) }, ShownColour { Black })
            << "corner " << corner.x() << ", " << corner.y();
    const QRect front = shape.FrontFace.translated(at);
    // The four corners are counted twice by the side lengths, hence the 4: a front of 50 by 50 has
    // 196 border pixels. The next check wants the remaining 48 * 48 = 2304 to be red.
    EXPECT_EQ(countPixels(sprites(), front, Black), 2 * front.width() + 2 * front.height() - 4);
    EXPECT_EQ(countPixels(sprites(), front.adjusted(1, 1, -1, -1), SpriteRed),
              (front.width() - 2) * (front.height() - 2));
}

// Each face filled on its own stays inside its face: the edges close it for a
// four-neighbour fill, and the outside stays white.
TEST_P(SpriteSheetCube, closesEveryFaceForTheFourNeighbourFill)
{
    const CubeShape& shape = GetParam();
    const QRect image = shape.Cube.Image;
    const int whiteBefore = countPixels(sprites(), image, White);
    const struct {
        CubeFace Face;
        QRect Bounds;
    } faces[] = { { CubeFace::Front, shape.FrontBounds },
                  { CubeFace::Top, shape.TopBounds },
                  { CubeFace::Right, shape.RightBounds } };
    for (const auto& face : faces) {
        // A fresh copy for each face, so one face's marker pixels cannot count towards the next.
        Surface sheet = sprites();
        constexpr Rgb Marker = rgb(0, 128, 255);
        sheet.setFillColour(Marker);
        // The seed is an offset from the front face's top left corner, so that corner's place in
        // the picture has to be added too.
        sheet.floodFill(image.topLeft() + shape.FrontFace.topLeft() + cubeFaceSeed(shape.Geometry, face.Face), Black);
        const int marked = countPixels(sheet, image, Marker);
        // A fill that started on an edge pixel would change nothing, and the two checks below
        // would then hold for no reason.
        EXPECT_GT(marked, 50);
        EXPECT_EQ(countPixels(sheet, face.Bounds.translated(image.topLeft()), Marker), marked);
        EXPECT_EQ(countPixels(sheet, image, White), whiteBefore);
    }
}

// QRect built from two points includes both, so the large front from 0, 12 to 49, 61 is 50 pixels
// square. The insides leave out the black edges.
INSTANTIATE_TEST_SUITE_P(
    SpriteSheet, SpriteSheetCube,
    ::testing::Values(
        CubeShape { "large",
                    LargeCubeSprite,
                    QuizGeometryConstants,
                    { { 0, 12 }, { 24, 0 }, { 74, 0 }, { 50, 12 }, { 49, 12 }, { 74, 49 }, { 49, 61 }, { 0, 61 } },
                    QRect(QPoint(0, 12), QPoint(49, 61)),
                    QRect(QPoint(1, 13), QPoint(48, 60)),
                    QRect(QPoint(4, 1), QPoint(70, 11)),
                    QRect(QPoint(50, 1), QPoint(73, 60)) },
        CubeShape { "small",
                    SmallCubeSprite,
                    PlayGeometryConstants,
                    { { 0, 6 }, { 11, 0 }, { 36, 0 }, { 25, 6 }, { 24, 6 }, { 36, 24 }, { 24, 30 }, { 0, 30 } },
                    QRect(QPoint(0, 6), QPoint(24, 30)),
                    QRect(QPoint(1, 7), QPoint(23, 29)),
                    QRect(QPoint(3, 1), QPoint(33, 5)),
                    QRect(QPoint(25, 1), QPoint(35, 29)) }),
    [](const auto& info) { return std::string(info.param.Name); });

class SpriteSheetMask : public ::testing::TestWithParam<Sprite> { };

TEST_P(SpriteSheetMask, isWhiteExactlyWherePictureIsDrawnAndBlackElsewhere)
{
    const Sprite& sprite = GetParam();
    EXPECT_TRUE(testing::pixelsMatch(sprites(), sprite.Mask, [&](int x, int y) {
        // Moves the point from the mask to the same place in the picture, which lies elsewhere on
        // the sheet.
        const QPoint inPicture = QPoint(x, y) - sprite.Mask.topLeft() + sprite.Image.topLeft();
        return sprites().pixel(inPicture.x(), inPicture.y()) == White ? Black : White;
    }));
    // Pictures are red on white (the cubes with black edges) and not empty.
    const QRect image = sprite.Image;
    const int red = countPixels(sprites(), image, SpriteRed);
    EXPECT_GT(red, image.width() * image.height() / 5);
    // The three counts must add up to the whole area, so a blended shade from smoothed edges would
    // fail here.
    EXPECT_EQ(red + countPixels(sprites(), image, White) + countPixels(sprites(), image, Black),
              image.width() * image.height());
}

INSTANTIATE_TEST_SUITE_P(SpriteSheet, SpriteSheetMask,
                         ::testing::Values(LargeCubeSprite, SmallCubeSprite, RightMarkSprite, WrongMarkSprite));

// The program starts with the sheet the build drew: it must be the one the
// renderer draws now, and drawing on it must not write to the program's own
// copy of its pixels.
TEST(PrebuiltSpriteSheet, isTheSheetTheRendererDrawsAndCopiesBeforeAWrite)
{
    EXPECT_TRUE(testing::samePixels(prebuiltSpriteSheet(), sprites()));
    const Rgb nowhereOnTheSheet = rgb(1, 2, 3);
    Surface drawnOn = prebuiltSpriteSheet();
    drawnOn.setPixel(0, 0, nowhereOnTheSheet);
    EXPECT_EQ(drawnOn.pixel(0, 0), nowhereOnTheSheet);
    // Had the write reached the shared pixels, this would read 1, 2, 3 and differ from the
    // renderer's sheet.
    EXPECT_EQ(prebuiltSpriteSheet().pixel(0, 0), sprites().pixel(0, 0));
}

TEST(SpriteSheetMarks, ringIsOpenInTheMiddleAndCrossIsClosed)
{
    const auto at = [](const Sprite& sprite, int x, int y) {
        return ShownColour { sprites().pixel(sprite.Image.left() + x, sprite.Image.top() + y) };
    };
    EXPECT_EQ(at(RightMarkSprite, 40, 40), ShownColour { White });
    EXPECT_EQ(at(RightMarkSprite, 40, 8), ShownColour { SpriteRed });
    EXPECT_EQ(at(RightMarkSprite, 8, 40), ShownColour { SpriteRed });
    EXPECT_EQ(at(RightMarkSprite, 1, 1), ShownColour { White });
    // The centre and two points mirrored about x = 39.5 (10 and 69) lie on the cross's arms; 40,
    // 10 lies between them and must stay white.
    EXPECT_EQ(at(WrongMarkSprite, 40, 40), ShownColour { SpriteRed });
    EXPECT_EQ(at(WrongMarkSprite, 10, 10), ShownColour { SpriteRed });
    EXPECT_EQ(at(WrongMarkSprite, 69, 10), ShownColour { SpriteRed });
    EXPECT_EQ(at(WrongMarkSprite, 40, 10), ShownColour { White });
}

} // namespace
} // namespace hakoron
