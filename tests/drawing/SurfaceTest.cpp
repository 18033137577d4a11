/*
 * Pins down pixel by pixel how a surface draws: sprite stamps, flood fills, lines, boxes, raster
 * copies, scaling, pictures taken over, and text. The usual pattern keeps an untouched copy of the
 * surface, performs one drawing call, then passes pixelsMatch a function that gives the expected
 * colour of each pixel, falling back to the copy where nothing may change. Line style, line width,
 * fill colour, font and cursor are settings held by the surface, so they are set before the call
 * that uses them. Speckled surfaces serve where a shifted or overwritten pixel has to show.
 */
#include "DrawingFixtures.h"

#include "core/SpriteSheet.h"
#include "core/Surface.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <deque>
#include <set>
#include <utility>
#include <vector>

namespace hakoron {
namespace {

using testing::allPixels;
using testing::pixelsMatch;
using testing::samePixels;
using testing::speckled;
using testing::sprites;

using PixelSet = std::set<std::pair<int, int>>;

// The back colour has to be set before clear(), which paints the surface with it.
Surface filled(int width, int height, Rgb colour)
{
    Surface surface(width, height);
    surface.setBackColour(colour);
    surface.clear();
    return surface;
}

// Stamping ----------------------------------------------------------------

struct Background {
    const char* Name;
    // A function rather than a finished surface: the background is built when the test runs, not
    // when the cases are registered.
    Surface (*Make)();
};

class StampOverBackground : public ::testing::TestWithParam<Background> { };

TEST_P(StampOverBackground, givesTheOpaqueCubeInsideItsSilhouetteAndLeavesTheRest)
{
    const Surface before = GetParam().Make();
    Surface surface = before;
    // Different offsets across and down, so that swapped coordinates would show. The cube's
    // corners reach 74, 61, which from here ends at 80, 66 and still fits the 90 by 80 surface.
    const QPoint at(6, 5);
    stampSprite(surface, at, sprites(), LargeCubeSprite);

    const QRect image = LargeCubeSprite.Image;
    const QRect mask = LargeCubeSprite.Mask;
    EXPECT_TRUE(pixelsMatch(surface, surface.rect(), [&](int x, int y) {
        const QPoint inSprite = QPoint(x, y) - at;
        // Moves the picture's rectangle to the origin to compare it with a point counted from the
        // stamp's corner. Points outside must keep the background.
        if (!image.translated(-image.topLeft()).contains(inSprite))
            return before.pixel(x, y);
        // White in the mask marks the cube, so its pixels replace the background completely; black
        // leaves the background showing. A cube pixel mixed with the background would fail on the
        // blue or speckled surface.
        const bool silhouette = sprites().pixel(mask.left() + inSprite.x(), mask.top() + inSprite.y()) == White;
        return silhouette ? sprites().pixel(image.left() + inSprite.x(), image.top() + inSprite.y())
                          : before.pixel(x, y);
    }));
}

INSTANTIATE_TEST_SUITE_P(Surface, StampOverBackground,
                         ::testing::Values(Background { "white", [] { return filled(90, 80, White); } },
                                           Background { "black", [] { return filled(90, 80, Black); } },
                                           Background { "blue", [] { return filled(90, 80, rgb(0, 0, 255)); } },
                                           Background { "speckled", [] { return speckled(90, 80); } }),
                         [](const auto& info) { return std::string(info.param.Name); });

// Flood fill ---------------------------------------------------------------

constexpr Rgb FillGreen = rgb(0, 200, 0);

class FloodFillBorder : public ::testing::TestWithParam<Rgb> { };

// A black frame round a ring of a nearly black colour: the fill passes the
// ring and stops at the frame.
TEST_P(FloodFillBorder, stopsOnlyAtExactBlack)
{
    // A new surface is white, which leaves three zones: the frame, the ring and the white between
    // them.
    Surface surface(11, 11);
    surface.outline({ 0, 0 }, { 10, 10 }, Black);
    surface.outline({ 3, 3 }, { 7, 7 }, GetParam());
    surface.setFillColour(FillGreen);
    // Starts inside the ring, so the outer zone can turn green only if the fill goes through the
    // ring. The ring's own pixels are not border either and are expected to turn green as well.
    surface.floodFill({ 5, 5 }, Black);

    EXPECT_TRUE(pixelsMatch(surface, surface.rect(), [](int x, int y) {
        const bool frame = x == 0 || y == 0 || x == 10 || y == 10;
        return frame ? Black : FillGreen;
    }));
}

// Two of the colours differ from black by a single step in one channel, which catches a border
// test that allows some tolerance.
INSTANTIATE_TEST_SUITE_P(Surface, FloodFillBorder, ::testing::Values(NearBlack, rgb(0, 0, 1), rgb(1, 0, 0)));

struct DiagonalWall {
    const char* Name;
    // Says whether a pixel belongs to the wall; both the drawing loop and the expected picture ask
    // it, so they cannot disagree.
    bool (*IsWall)(int x, int y);
};

class FloodFillDiagonal : public ::testing::TestWithParam<DiagonalWall> { };

// Walls whose pixels touch only at corners still divide the surface.
TEST_P(FloodFillDiagonal, crossesNoGapBetweenCorners)
{
    const auto isWall = GetParam().IsWall;
    Surface surface(20, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 20; ++x)
            if (isWall(x, y))
                surface.setPixel(x, y, Black);
    surface.setFillColour(FillGreen);
    // The seed lies left of the wall. For the one pixel steps, row 0 has its wall at x = 4 and row
    // 1 at x = 5; a fill that also went diagonally would slip from 4, 1 to 5, 0.
    surface.floodFill({ 0, 0 }, Black);

    EXPECT_TRUE(pixelsMatch(surface, surface.rect(), [isWall](int x, int y) {
        if (isWall(x, y))
            return Black;
        // A pixel lies on the seed's side when a wall stands further right in its row. In row 0 of
        // the one pixel steps, 0 to 3 turn green and 5 to 19 stay white.
        bool wallOnTheRight = false;
        for (int right = x + 1; right < 20; ++right)
            wallOnTheRight = wallOnTheRight || isWall(right, y);
        return wallOnTheRight ? FillGreen : White;
    }));
}

INSTANTIATE_TEST_SUITE_P(
    Surface, FloodFillDiagonal,
    ::testing::Values(DiagonalWall { "onePixelSteps", [](int x, int y) { return x == y + 4; } },
                      // The cube's slanted edges: two pixels a row, one row lower every two pixels.
                      DiagonalWall { "cubeEdgeSteps", [](int x, int y) { return x / 2 == y + 2; } }),
    [](const auto& info) { return std::string(info.param.Name); });

// A reference fill: breadth first over the four neighbours.
PixelSet reachable(const Surface& surface, QPoint seed, Rgb border)
{
    PixelSet reached;
    std::deque<QPoint> queue { seed };
    while (!queue.empty()) {
        const QPoint point = queue.front();
        queue.pop_front();
        // The order matters: the rectangle check guards the pixel read, and insert comes last so
        // that border pixels never enter the result. A point can be queued by several neighbours;
        // insert reports false for one already reached, which also ends the search.
        if (!surface.rect().contains(point) || surface.pixel(point.x(), point.y()) == border
            || !reached.insert({ point.x(), point.y() }).second)
            continue;
        for (const QPoint step : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) })
            queue.push_back(point + step);
    }
    return reached;
}

class FloodFillMaze : public ::testing::TestWithParam<int> { };

// Random walls over a floor that already holds pixels of the fill colour, as
// a cell's inside does when it is filled again in the same colour.
TEST_P(FloodFillMaze, reachesExactlyThePixelsReachableThroughFourNeighbours)
{
    // The parameter is both the random seed and the share of walls, so a failing case gives the
    // same maze when run again.
    QRandomGenerator random(static_cast<quint32>(GetParam()));
    const int wallPercent = GetParam();
    Surface surface(40, 30);
    // Green on the floor catches a fill that treats its own colour as a stop or as already
    // visited: such pixels must be passed through to reach those behind them.
    const Rgb floor[] = { White, FillGreen, rgb(90, 90, 90) };
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            surface.setPixel(x, y, random.bounded(100) < wallPercent ? Black : floor[random.bounded(3)]);
    const QPoint seed(20, 15);
    // The loop may have put a wall here, and a fill from a border pixel changes nothing. The copy
    // used as reference is taken after this step, so it includes the white seed.
    surface.setPixel(seed.x(), seed.y(), White);
    const Surface before = surface;
    const PixelSet reached = reachable(before, seed, Black);

    surface.setFillColour(FillGreen);
    surface.floodFill(seed, Black);

    // Unreached pixels are compared with the copy, so green floor behind walls must still be green
    // and grey still grey.
    EXPECT_TRUE(pixelsMatch(surface, surface.rect(), [&](int x, int y) {
        return reached.count({ x, y }) != 0 ? FillGreen : before.pixel(x, y);
    }));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(qAlpha(surface.image().pixel(x, y)), 255) << "at " << x << ", " << y;
}

// 0 gives a floor without walls, where the fill must reach the entire surface; higher shares make
// winding paths and closed pockets.
INSTANTIATE_TEST_SUITE_P(Surface, FloodFillMaze, ::testing::Values(0, 20, 35, 45, 55));

TEST(SurfaceFloodFill, fromABorderPixelOrOutsideTheSurfaceChangesNothing)
{
    Surface surface = speckled(12, 12);
    surface.setPixel(4, 4, Black);
    const Surface before = surface;
    surface.setFillColour(FillGreen);
    // Covers a border pixel and points just past the left, right and bottom edges: on a surface 12
    // wide the last column is 11. The fills follow one another on the same surface, and one
    // comparison at the end covers them together.
    for (const QPoint seed : { QPoint(4, 4), QPoint(-1, 3), QPoint(12, 0), QPoint(3, 12) })
        surface.floodFill(seed, Black);
    EXPECT_TRUE(samePixels(surface, before));
}

// Lines ---------------------------------------------------------------------

struct LineCase {
    const char* Name;
    LineStyle Style;
    int Width;
    QPoint From;
    QPoint To;
    // Lists the black pixels completely; any other pixel on the 10 by 10 surface must be white.
    PixelSet Expected;
};

class SurfaceLine : public ::testing::TestWithParam<LineCase> { };

TEST_P(SurfaceLine, landsOnTheExpectedPixels)
{
    const LineCase& line = GetParam();
    Surface surface(10, 10);
    surface.setLineStyle(line.Style);
    // Style and width apply to the next line drawn, so both are set before line() is called.
    surface.setLineWidth(line.Width);
    surface.line(line.From, line.To, Black);
    EXPECT_TRUE(pixelsMatch(surface, surface.rect(), [&](int x, int y) {
        return line.Expected.count({ x, y }) != 0 ? Black : White;
    }));
}

// A line from x = 1 to x = 6 covers 1 to 5. With width 3, the line from 2, 4 to 4, 4 has centre
// pixels 2 and 3 and grows by one all round, which gives columns 1 to 4 and rows 3 to 5.
INSTANTIATE_TEST_SUITE_P(
    Surface, SurfaceLine,
    ::testing::Values(
        // The last point is left out, so lines joined end to start meet once.
        LineCase { "solidLeavesOutTheLastPoint",
                   LineStyle::Solid,
                   1,
                   { 1, 1 },
                   { 6, 1 },
                   { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 } } },
        LineCase { "solidDiagonal", LineStyle::Solid, 1, { 0, 0 }, { 3, 3 }, { { 0, 0 }, { 1, 1 }, { 2, 2 } } },
        // Dots fall on every other pixel counted from the first point.
        LineCase {
            "dottedAcross", LineStyle::Dotted, 1, { 1, 1 }, { 9, 1 }, { { 1, 1 }, { 3, 1 }, { 5, 1 }, { 7, 1 } } },
        LineCase {
            "dottedBackwards", LineStyle::Dotted, 1, { 8, 3 }, { 1, 3 }, { { 8, 3 }, { 6, 3 }, { 4, 3 }, { 2, 3 } } },
        LineCase { "dottedDown", LineStyle::Dotted, 1, { 2, 0 }, { 2, 8 }, { { 2, 0 }, { 2, 2 }, { 2, 4 }, { 2, 6 } } },
        LineCase { "insideSolidIsSolidOnALine",
                   LineStyle::InsideSolid,
                   1,
                   { 1, 5 },
                   { 4, 5 },
                   { { 1, 5 }, { 2, 5 }, { 3, 5 } } },
        // A wide pen is centred on the line.
        LineCase { "widthThree",
                   LineStyle::Solid,
                   3,
                   { 2, 4 },
                   { 4, 4 },
                   { { 1, 3 },
                     { 2, 3 },
                     { 3, 3 },
                     { 4, 3 },
                     { 1, 4 },
                     { 2, 4 },
                     { 3, 4 },
                     { 4, 4 },
                     { 1, 5 },
                     { 2, 5 },
                     { 3, 5 },
                     { 4, 5 } } }),
    [](const auto& info) { return std::string(info.param.Name); });

// Boxes ---------------------------------------------------------------------

struct BoxCase {
    const char* Name;
    LineStyle Style;
    int Width;
    QPoint Corner;
    QPoint Opposite;
    // The full area the outline covers, both corners included. A wide solid pen makes it larger
    // than the rectangle between the given corners.
    QRect Outer;
    // How far the outline reaches inwards from Outer, in pixels.
    int Thickness;
};

constexpr Rgb OutlineRed = rgb(200, 0, 0);
constexpr Rgb InsideYellow = rgb(250, 250, 0);

class SurfaceBox : public ::testing::TestWithParam<BoxCase> {
protected:
    // Works on a copy, so before keeps the original pixels that the expected pictures refer to.
    Surface prepared() const
    {
        Surface surface = before;
        surface.setLineStyle(GetParam().Style);
        surface.setLineWidth(GetParam().Width);
        surface.setFillColour(InsideYellow);
        return surface;
    }
    bool inBand(int x, int y) const
    {
        const BoxCase& box = GetParam();
        // The band is Outer less the same rectangle shrunk by the thickness on each side. For
        // Outer 1 to 9 and thickness 3 the shrunk part is 4 to 6, so a 3 by 3 inside remains.
        return box.Outer.contains(x, y)
            && !box.Outer.adjusted(box.Thickness, box.Thickness, -box.Thickness, -box.Thickness).contains(x, y);
    }

    const Surface before = speckled(12, 12);
};

TEST_P(SurfaceBox, outlinesBothCornersAndFillsTheInsideWithTheFillColour)
{
    Surface surface = prepared();
    surface.box(GetParam().Corner, GetParam().Opposite, OutlineRed);
    EXPECT_TRUE(pixelsMatch(surface, surface.rect(), [&](int x, int y) {
        // The band is tested first because Outer contains it too; what is left of Outer is the
        // inside, which takes the fill colour.
        if (inBand(x, y))
            return OutlineRed;
        return GetParam().Outer.contains(x, y) ? InsideYellow : before.pixel(x, y);
    }));
}

TEST_P(SurfaceBox, outlineAloneKeepsTheInside)
{
    Surface surface = prepared();
    // The fill colour is set to yellow by prepared(), yet none may appear: outline() draws the
    // edge alone and leaves the speckles inside.
    surface.outline(GetParam().Corner, GetParam().Opposite, OutlineRed);
    EXPECT_TRUE(pixelsMatch(surface, surface.rect(),
                            [&](int x, int y) { return inBand(x, y) ? OutlineRed : before.pixel(x, y); }));
}

TEST_P(SurfaceBox, filledBoxCoversTheWholeOutline)
{
    Surface surface = prepared();
    // The colour passed in covers edge and inside alike, so the yellow fill colour must not show
    // here either.
    surface.filledBox(GetParam().Corner, GetParam().Opposite, OutlineRed);
    EXPECT_TRUE(pixelsMatch(surface, surface.rect(), [&](int x, int y) {
        return GetParam().Outer.contains(x, y) ? OutlineRed : before.pixel(x, y);
    }));
}

// A solid pen of width 3 is centred on the edge, so corners 2 and 8 grow to 1 and 9. The inside
// style keeps the outer edge at 2 and 8 and puts the width inwards. Swapped corners must give the
// same box.
INSTANTIATE_TEST_SUITE_P(
    Surface, SurfaceBox,
    ::testing::Values(
        BoxCase { "thin", LineStyle::Solid, 1, { 2, 2 }, { 7, 6 }, QRect(QPoint(2, 2), QPoint(7, 6)), 1 },
        BoxCase { "cornersSwapped", LineStyle::Solid, 1, { 7, 6 }, { 2, 2 }, QRect(QPoint(2, 2), QPoint(7, 6)), 1 },
        BoxCase { "wideSolidStraddlesTheEdge",
                  LineStyle::Solid,
                  3,
                  { 2, 2 },
                  { 8, 8 },
                  QRect(QPoint(1, 1), QPoint(9, 9)),
                  3 },
        BoxCase { "insideSolidStaysInside",
                  LineStyle::InsideSolid,
                  3,
                  { 2, 2 },
                  { 8, 8 },
                  QRect(QPoint(2, 2), QPoint(8, 8)),
                  3 },
        BoxCase { "insideSolidWidthTwo",
                  LineStyle::InsideSolid,
                  2,
                  { 1, 3 },
                  { 9, 8 },
                  QRect(QPoint(1, 3), QPoint(9, 8)),
                  2 }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SurfaceBox, dottedOutlineRunsRoundFromTheFirstCorner)
{
    Surface surface(8, 8);
    surface.setLineStyle(LineStyle::Dotted);
    surface.setFillColour(InsideYellow);
    surface.box({ 1, 1 }, { 5, 5 }, Black);
    // The edge from 1 to 5 is 16 pixels round, and every second one counted from the first corner
    // gives 8 dots. Each side is 4 steps long, an even number, so the pattern meets the corners
    // and closes evenly.
    const PixelSet dots { { 1, 1 }, { 3, 1 }, { 5, 1 }, { 5, 3 }, { 5, 5 }, { 3, 5 }, { 1, 5 }, { 1, 3 } };
    EXPECT_TRUE(pixelsMatch(surface, surface.rect(), [&](int x, int y) {
        if (dots.count({ x, y }) != 0)
            return Black;
        // The fill covers 2 to 4, so the gaps between dots, such as 2, 1, show the white surface
        // and not yellow.
        return QRect(QPoint(2, 2), QPoint(4, 4)).contains(x, y) ? InsideYellow : White;
    }));
}

// Raster copies ---------------------------------------------------------------

struct BlitCase {
    BlitOp Op;
    // Works out the expected colour from the old destination pixel and the source pixel; a plain
    // copy ignores the destination.
    Rgb (*Combine)(Rgb destination, Rgb source);
};

class SurfaceBlit : public ::testing::TestWithParam<BlitCase> { };

// The source rectangle hangs over the destination's left and bottom edges.
TEST_P(SurfaceBlit, combinesEachPixelAndClipsAtTheEdges)
{
    const Surface before = speckled(6, 6);
    Surface source(3, 3);
    // No two source pixels have the same colour: red grows with x and green with y. A copy shifted
    // by one pixel or turned over therefore shows.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            source.setPixel(x, y, rgb(0x3C + 40 * x, 0x55 + 50 * y, 0xF0));
    Surface surface = before;
    // The 3 by 3 source would cover columns -1 to 1 and rows 4 to 6, but the surface has just 0 to
    // 5. What lands is columns 0 and 1 in rows 4 and 5.
    surface.blit({ -1, 4 }, source, source.rect(), GetParam().Op);
    EXPECT_TRUE(pixelsMatch(surface, surface.rect(), [&](int x, int y) {
        if (x > 1 || y < 4)
            return before.pixel(x, y);
        // Clipping must not shift the picture: destination 0, 4 takes source pixel 1, 0, as source
        // column 0 falls off the left edge.
        return GetParam().Combine(before.pixel(x, y), source.pixel(x + 1, y - 4));
    }));
}

INSTANTIATE_TEST_SUITE_P(
    Surface, SurfaceBlit,
    ::testing::Values(BlitCase { BlitOp::Copy, [](Rgb, Rgb source) { return source; } },
                      BlitCase { BlitOp::Or, [](Rgb destination, Rgb source) { return destination | source; } },
                      BlitCase { BlitOp::And, [](Rgb destination, Rgb source) { return destination & source; } }));

TEST(SurfaceBlit, withinOneSurfaceReadsThePixelsAsTheyWereBefore)
{
    const Surface before = speckled(8, 4);
    Surface surface = before;
    // Source and destination overlap in columns 2 to 5. Copying straight from left to right would
    // read pixels already overwritten and repeat the first two columns across the surface.
    surface.blit({ 2, 0 }, surface, QRect(0, 0, 6, 4), BlitOp::Copy);
    EXPECT_TRUE(pixelsMatch(surface, surface.rect(),
                            [&](int x, int y) { return x < 2 ? before.pixel(x, y) : before.pixel(x - 2, y); }));
}

TEST(SurfaceCopyScaled, sameSizeCopiesPixelForPixel)
{
    const Surface picture = speckled(30, 20);
    Surface surface(10, 8);
    surface.copyScaled(picture, QRect(12, 5, 10, 8), surface.rect());
    EXPECT_TRUE(pixelsMatch(surface, surface.rect(), [&](int x, int y) { return picture.pixel(x + 12, y + 5); }));
}

TEST(SurfaceCopyScaled, takesTheNearestSourcePixelWhenStretchingOrShrinking)
{
    const Surface picture = speckled(4, 4);
    Surface doubled(12, 12);
    // Twice the size: columns 2 and 3 both take source column 1, and 4 and 5 take column 2.
    // Outside the target rectangle the new surface stays white.
    doubled.copyScaled(picture, QRect(1, 1, 2, 2), QRect(2, 3, 4, 4));
    EXPECT_TRUE(pixelsMatch(doubled, doubled.rect(), [&](int x, int y) {
        if (!QRect(2, 3, 4, 4).contains(x, y))
            return White;
        return picture.pixel(1 + (x - 2) / 2, 1 + (y - 3) / 2);
    }));

    Surface halved(2, 2);
    // At half size, one of every two source pixels in a row is used, the second: destination 0
    // takes column 1 and destination 1 takes column 3. No colours are averaged.
    halved.copyScaled(picture, picture.rect(), halved.rect());
    EXPECT_TRUE(pixelsMatch(halved, halved.rect(), [&](int x, int y) { return picture.pixel(2 * x + 1, 2 * y + 1); }));
}

// Scale, state and text ---------------------------------------------------------

TEST(SurfaceScale, userUnitsStretchTheHeightAndLeaveTheWidthInPixels)
{
    Surface surface(6, 256);
    // 512 units over 256 pixels make one pixel two units high. Widths are not scaled, so x stays
    // in pixels.
    surface.setScaleHeight(512);
    surface.setLineStyle(LineStyle::InsideSolid);
    surface.setLineWidth(2);
    // A band starts at pixel row band, and its lower corner falls on the row below, which the next
    // band paints over. Drawing from top to bottom therefore leaves row y in the colour of band y.
    for (int band = 0; band < 256; ++band)
        surface.filledBox({ 0, 2 * band }, { 6, 2 * band + 2 }, rgb(band, 0, 0));
    EXPECT_TRUE(pixelsMatch(surface, surface.rect(), [](int, int y) { return rgb(y, 0, 0); }));

    surface.setLineWidth(1);
    // Height 100 falls on pixel row 50. The line covers x = 1 to 3 and leaves out its end point,
    // so pixel 4 below still has the band's colour.
    surface.line({ 1, 100 }, { 4, 100 }, Black);
    EXPECT_TRUE(allPixels(surface, QRect(1, 50, 3, 1), Black));
    EXPECT_EQ(surface.pixel(4, 50), rgb(50, 0, 0));
}

// Pictures made ahead on another thread, or loaded from files, become
// surfaces: in the surfaces' own pixel format, with the settings of a new one.
TEST(SurfaceOnAPicture, keepsThePixelsInTheSurfaceFormatWithTheSettingsOfANewSurface)
{
    // Made in a format other than the surface's own, so that both ways of building a surface have
    // to convert it.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30));
    picture.setPixel(2, 1, qRgb(200, 100, 0));
    // The settings are compared with a new surface rather than with fixed values, so changed
    // defaults need no change here.
    const Surface fresh(3, 2);
    for (const Surface& surface : { Surface(picture), Surface::fromImage(picture) }) {
        EXPECT_EQ(surface.image().format(), QImage::Format_RGB32);
        EXPECT_EQ(surface.size(), QSize(3, 2));
        EXPECT_EQ(surface.pixel(0, 0), rgb(10, 20, 30));
        EXPECT_EQ(surface.pixel(2, 1), rgb(200, 100, 0));
        EXPECT_EQ(surface.backColour(), fresh.backColour());
        EXPECT_EQ(surface.fillColour(), fresh.fillColour());
        EXPECT_EQ(surface.foreColour(), fresh.foreColour());
        EXPECT_EQ(surface.drawingState(), fresh.drawingState());
    }
}

TEST(SurfaceOnAPicture, aWhitePictureGivesTheSameSurfaceAsANewOneWithoutACopy)
{
    QImage white = makeWhitePicture(64, 48);
    // constBits() does not detach the picture, whereas bits() could copy shared pixels and give a
    // different address.
    const uchar* const memory = white.constBits();
    // Moved in, so that no second owner of the pixels remains. A QImage that shares its pixels
    // copies them on the first write, and the address check at the end would fail.
    Surface surface(std::move(white));
    EXPECT_TRUE(samePixels(surface, Surface(64, 48)));
    surface.setPixel(5, 5, Black);
    EXPECT_EQ(surface.image().constBits(), memory) << "the surface draws on the picture it was given";
}

TEST(SurfaceOnAPicture, aNullPictureFromAFileBecomesOneWhitePixel)
{
    // A null picture has size 0 by 0; the surface made from it still has a pixel that can be read
    // and drawn on.
    const Surface surface = Surface::fromImage(QImage());
    EXPECT_EQ(surface.size(), QSize(1, 1));
    EXPECT_EQ(surface.pixel(0, 0), White);
}

TEST(SurfaceState, keepDrawingStatePutsStyleWidthAndScaleBack)
{
    Surface surface(20, 20);
    const DrawingState before { LineStyle::Dotted, 3, 0.0 };
    surface.setDrawingState(before);
    {
        // Keeps the state it finds when constructed and puts it back when the block ends, so it
        // has to be created before the settings change.
        const KeepDrawingState keep(surface);
        surface.setDrawingState({ LineStyle::InsideSolid, 2, 512.0 });
        EXPECT_EQ(surface.drawingState(), (DrawingState { LineStyle::InsideSolid, 2, 512.0 }));
    }
    EXPECT_EQ(surface.drawingState(), before);
}

TEST(SurfaceText, printDrawsOnlyTheForeColourAndMovesTheCursorByTheMeasuredWidth)
{
    Surface surface(200, 60);
    surface.setFont(27, FontWeight::Bold);
    surface.setForeColour(OutlineRed);
    const QString text = QStringLiteral("ハコロン？");
    const int width = surface.textWidth(text);
    const int height = static_cast<int>(surface.textHeight());
    // Five characters at a pixel size of 27 must measure more than 100 across, which rules out a
    // zero or tiny width that would make the cursor check below meaningless.
    ASSERT_GT(width, 5 * 20);
    ASSERT_GE(height, 27);

    surface.setCursor(10, 5);
    surface.print(text);
    EXPECT_EQ(surface.cursorX(), 10 + width);
    EXPECT_EQ(surface.cursorY(), 5);
    const QRect textBox(10, 5, width, height);
    EXPECT_GT(testing::countPixels(surface, textBox, OutlineRed), 100);
    // Red and white together must fill the box, so no smoothed edge pixels in mixed shades are
    // allowed.
    EXPECT_EQ(testing::countPixels(surface, textBox, OutlineRed) + testing::countPixels(surface, textBox, White),
              textBox.width() * textBox.height());
    EXPECT_TRUE(testing::boundsOfPixelsOtherThan(surface, surface.rect(), White).intersects(textBox));
    // The bounds are taken over the whole surface, so a stroke outside the measured box fails even
    // when the colours inside it are right.
    EXPECT_TRUE(textBox.contains(testing::boundsOfPixelsOtherThan(surface, surface.rect(), White)));

    surface.newLine();
    // The cursor goes back to the left edge, not to the 10 where printing began, and down by one
    // text height.
    EXPECT_EQ(surface.cursorX(), 0);
    EXPECT_DOUBLE_EQ(surface.cursorY(), 5 + surface.textHeight());
}

TEST(SurfaceText, printingTheSameTextAgainDrawsTheSamePixelsShifted)
{
    Surface surface(260, 40);
    surface.setFont(20, FontWeight::Normal);
    const QString text = QStringLiteral("ひだり");
    const int width = surface.textWidth(text);
    surface.setCursor(3, 4);
    surface.print(text);
    // The first print leaves the cursor at 3 + width, so the second text starts exactly one
    // measured width further right. The comparison reads each pixel of the second text against the
    // one width pixels to its left.
    surface.print(text);
    EXPECT_TRUE(pixelsMatch(surface, QRect(3 + width, 0, width, 40),
                            [&](int x, int y) { return surface.pixel(x - width, y); }));
}

// The font is made only when text is first measured or drawn; a font set
// before or after that is the one used.
TEST(SurfaceText, usesTheLastFontSetWhetherTextWasMeasuredBeforeOrNot)
{
    const QString text = QStringLiteral("ハコロン？");
    const Surface untouched(200, 60);
    EXPECT_EQ(untouched.font().pixelSize(), 12);
    EXPECT_FALSE(untouched.font().bold());
    EXPECT_EQ(untouched.font().styleStrategy(), QFont::NoAntialias);
    // Measuring on a surface whose font was never set uses the default font; the width is kept for
    // the last check.
    const int defaultWidth = untouched.textWidth(text);

    Surface setFirst(200, 60);
    setFirst.setFont(27, FontWeight::Bold);
    Surface measuredFirst(200, 60);
    // Called for its effect alone: it makes the default font, which setFont() must then replace
    // rather than keep using.
    measuredFirst.textWidth(text);
    measuredFirst.setFont(27, FontWeight::Bold);
    Surface setTwice(200, 60);
    setTwice.setFont(20, FontWeight::Normal);
    setTwice.textWidth(text);
    setTwice.setFont(27, FontWeight::Bold);

    for (const Surface* surface : { &setFirst, &measuredFirst, &setTwice }) {
        EXPECT_EQ(surface->font().pixelSize(), 27);
        EXPECT_TRUE(surface->font().bold());
        EXPECT_EQ(surface->font().family(), untouched.font().family());
        EXPECT_EQ(surface->font().styleStrategy(), QFont::NoAntialias);
        EXPECT_EQ(surface->textWidth(text), setFirst.textWidth(text));
        EXPECT_DOUBLE_EQ(surface->textHeight(), setFirst.textHeight());
    }
    // Larger and bolder text must be wider than the default, which rules out that the three
    // surfaces agree merely because they all kept the default font.
    EXPECT_GT(setFirst.textWidth(text), defaultWidth);
}

TEST(SurfaceText, heightFollowsTheVerticalScale)
{
    Surface surface(40, 256);
    surface.setFont(27, FontWeight::Bold);
    // No scale is set yet, so this is the height in pixels. After 512 units are laid over 256
    // pixels, the same font must measure twice as much.
    const double pixels = surface.textHeight();
    surface.setScaleHeight(512);
    EXPECT_DOUBLE_EQ(surface.textHeight(), 2 * pixels);
}

} // namespace
} // namespace hakoron
