/*
 * Checks the isometric heap drawing pixel by pixel, nearly always for both the quiz and the play
 * grid. Tests place cubes in a fresh state, draw the heap, and look for the expected colours in
 * places worked out from frontFaceCorner and the geometry. Single cubes settle position, face
 * colours and outline, and pairs of cubes settle which one covers the other. Random heaps are then
 * compared with a plain drawing of every cube in turn, so anything drawHeap leaves out must not be
 * visible. The expected silhouettes come from the masks on the same sprite sheet that the drawing
 * uses.
 */
#include "DrawingFixtures.h"

#include "core/IsoRenderer.h"
#include "core/SharedState.h"
#include "core/SpriteSheet.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::allPixels;
using testing::countPixels;
using testing::drawGridOfKind;
using testing::drawHeapOfKind;
using testing::drawingState;
using testing::geometryOfKind;
using testing::pixelsMatch;
using testing::placeCube;
using testing::sprites;

constexpr Rgb Cyan = StandardFrontColour;
constexpr Rgb Yellow = StandardTopColour;
constexpr Rgb Blue = StandardSideColour;

// Rectangles well inside each face of the cube whose front face starts at the corner.
QRect frontInside(const IsoGeometry& g, QPoint corner)
{
    // Leaves out the one pixel outline on each side. For the quiz cube at (10, 208), with an edge
    // of 50, this is (11, 209) to (58, 256).
    return QRect(corner + QPoint(1, 1), QSize(g.Edge - 2, g.Edge - 2));
}
QRect topInside(const IsoGeometry& g, QPoint corner)
{
    // The top face slants to the right as it rises, and only the columns from DepthX to Edge lie
    // on it in every row. With an edge of 50 and depths of 25 and 12, the corner (10, 208) gives
    // (35, 197) to (60, 207).
    return QRect(corner + QPoint(g.DepthX, 1 - g.DepthY), corner + QPoint(g.Edge, -1));
}
QRect rightInside(const IsoGeometry& g, QPoint corner)
{
    // The right face slants upwards, so the rectangle keeps to rows that all its columns share:
    // its end stops DepthY short of the bottom of the front face. The corner (10, 208) gives (60,
    // 209) to (83, 244) in the quiz geometry.
    return QRect(corner + QPoint(g.Edge, 1), corner + QPoint(g.Edge + g.DepthX - 2, g.Edge - 2 - g.DepthY));
}

// Where the cube's stamp is opaque, by its mask on the sheet.
bool inSilhouette(GridKind kind, const IsoGeometry& geometry, CellPosition cell, int x, int y)
{
    const Sprite& sprite = cubeSpriteOf(kind);
    // The stamp also holds the top face, so its upper left corner lies DepthY above the corner of
    // the front face.
    const QPoint inSprite = QPoint(x, y) - (frontFaceCorner(geometry, cell) - QPoint(0, geometry.DepthY));
    // Points beyond the mask must be turned away here, since the sheet would answer with pixels
    // that are not part of this mask.
    if (!QRect(QPoint(0, 0), sprite.Mask.size()).contains(inSprite))
        return false;
    return sprites().pixel(sprite.Mask.left() + inSprite.x(), sprite.Mask.top() + inSprite.y()) == White;
}

class DrawGridKind : public ::testing::TestWithParam<GridKind> {
protected:
    GridKind kind() const { return GetParam(); }
    const IsoGeometry& geometry() const { return geometryOfKind(kind(), state); }
    Surface draw()
    {
        Surface picture = kind() == GridKind::Quiz ? Surface(321, 269) : Surface(317, 269);
        drawHeapOfKind(picture, kind(), state);
        return picture;
    }

    // googletest makes a new fixture object for each test, so cubes placed in one test never reach
    // the next.
    SharedState state = drawingState();
};

TEST_P(DrawGridKind, emptyGridIsWhiteWithABlackFrameOnTheOutermostPixels)
{
    const Surface before = testing::speckled(400, 300);
    Surface form = before;
    PictureBox picture { kind() == GridKind::Quiz ? Surface(321, 269) : Surface(317, 269), QPoint(30, 20) };
    // A back colour that is neither white nor black shows that the white ground comes from the
    // drawing itself and not from what the picture held before.
    picture.Image.setBackColour(rgb(9, 9, 9));
    picture.Image.clear();

    const QRect changed = drawGridOfKind(form, picture, kind(), state);

    const QRect inside = picture.Image.rect();
    EXPECT_TRUE(pixelsMatch(picture.Image, inside, [&](int x, int y) {
        const bool frame = x == 0 || y == 0 || x == inside.right() || y == inside.bottom();
        return frame ? Black : White;
    }));
    EXPECT_EQ(changed, picture.area());
    // Inside the reported area the form must show the picture, moved by its position (30, 20);
    // outside it the speckled pixels must be untouched.
    EXPECT_TRUE(pixelsMatch(form, form.rect(), [&](int x, int y) {
        return changed.contains(x, y) ? picture.Image.pixel(x - 30, y - 20) : before.pixel(x, y);
    }));
}

// The front and side colours change places in quarters 2 and 4, while the top keeps its colour in
// all four.
struct RotationCase {
    int Quarter;
    Rgb Front;
    Rgb Right;
};

class DrawGridRotation : public ::testing::TestWithParam<std::tuple<GridKind, RotationCase>> { };

TEST_P(DrawGridRotation, standardCubeShowsFrontTopAndRightColoursOfItsQuarter)
{
    const auto [kind, rotation] = GetParam();
    SharedState state = drawingState();
    // The quarter is kept in the quiz part of the state, yet it is set for the play cases too:
    // both kinds are expected to take their face colours from it.
    state.Quiz.RotationQuarter = static_cast<std::int16_t>(rotation.Quarter);
    placeCube(state, kind, { 1, 1, 1 });
    Surface picture = kind == GridKind::Quiz ? Surface(321, 269) : Surface(317, 269);
    drawHeapOfKind(picture, kind, state);

    const IsoGeometry& geometry = geometryOfKind(kind, state);
    const QPoint corner = frontFaceCorner(geometry, { 1, 1, 1 });
    EXPECT_TRUE(allPixels(picture, frontInside(geometry, corner), rotation.Front));
    EXPECT_TRUE(allPixels(picture, topInside(geometry, corner), Yellow));
    EXPECT_TRUE(allPixels(picture, rightInside(geometry, corner), rotation.Right));
}

INSTANTIATE_TEST_SUITE_P(
    IsoRenderer, DrawGridRotation,
    ::testing::Combine(::testing::Values(GridKind::Quiz, GridKind::Play),
                       ::testing::Values(RotationCase { 1, Cyan, Blue }, RotationCase { 2, Blue, Cyan },
                                         RotationCase { 3, Cyan, Blue }, RotationCase { 4, Blue, Cyan })));

TEST_P(DrawGridKind, colouredCubeHasAllThreeFacesInItsColour)
{
    constexpr Rgb Orange = rgb(255, 140, 0);
    placeCube(state, kind(), { 2, 1, 1 }, Orange);
    const Surface picture = draw();
    const QPoint corner = frontFaceCorner(geometry(), { 2, 1, 1 });
    EXPECT_TRUE(allPixels(picture, frontInside(geometry(), corner), Orange));
    EXPECT_TRUE(allPixels(picture, topInside(geometry(), corner), Orange));
    EXPECT_TRUE(allPixels(picture, rightInside(geometry(), corner), Orange));
}

// Every face pixel of the stamp takes the nearly black colour and not one
// pixel outside the cube changes.
TEST_P(DrawGridKind, nearlyBlackCubeFillsItsFacesWithoutLeaking)
{
    const CellPosition cell { 2, 2, 2 };
    placeCube(state, kind(), cell, NearBlack);
    const Surface picture = draw();
    const QRect frameInside = picture.rect().adjusted(1, 1, -1, -1);
    // Three results are possible: white outside the stamp, black where the cube's image on the
    // sheet is black, and the cube's colour on every other pixel of the stamp. NearBlack has to
    // differ from Black, or the faces could not be told from the lines.
    EXPECT_TRUE(pixelsMatch(picture, frameInside, [&](int x, int y) {
        if (!inSilhouette(kind(), geometry(), cell, x, y))
            return White;
        const QPoint inSprite = QPoint(x, y) - (frontFaceCorner(geometry(), cell) - QPoint(0, geometry().DepthY));
        const Sprite& sprite = cubeSpriteOf(kind());
        const Rgb drawn = sprites().pixel(sprite.Image.left() + inSprite.x(), sprite.Image.top() + inSprite.y());
        return drawn == Black ? Black : NearBlack;
    }));
}

TEST_P(DrawGridKind, originIsTheFrontCornerOfTheFirstCell)
{
    placeCube(state, kind(), { 1, 1, 1 });
    const Surface picture = draw();
    // Expected as fixed numbers, not computed, so a change in computeOrigin or in the picture
    // sizes shows up here.
    const QPoint origin = kind() == GridKind::Quiz ? QPoint(10, 208) : QPoint(10, 234);
    const IsoGeometry& g = geometry();
    EXPECT_EQ(frontFaceCorner(g, { 1, 1, 1 }), origin);
    // The search leaves out the outermost pixels, as the black frame would otherwise stretch the
    // bounds to the whole picture. For the quiz cube the bounds are 75 x 62 pixels from (10, 196).
    EXPECT_EQ(testing::boundsOfPixelsOtherThan(picture, picture.rect().adjusted(1, 1, -1, -1), White),
              QRect(origin - QPoint(0, g.DepthY), QSize(g.Edge + g.DepthX, g.Edge + g.DepthY)));
    // The top row and the left column of the front face must be black over their full length, with
    // no gap at either end.
    EXPECT_EQ(countPixels(picture, QRect(origin, QSize(g.Edge, 1)), Black), g.Edge);
    EXPECT_EQ(countPixels(picture, QRect(origin, QSize(1, g.Edge)), Black), g.Edge);
}

INSTANTIATE_TEST_SUITE_P(IsoRenderer, DrawGridKind, ::testing::Values(GridKind::Quiz, GridKind::Play),
                         [](const auto& info) { return info.param == GridKind::Quiz ? "test" : "play"; });

TEST(DrawGridWorkedPosition, backTopRightQuizCellLiesWhereTheWorkedExampleSays)
{
    SharedState state = drawingState();
    placeCube(state, GridKind::Quiz, { 4, 4, 4 });
    placeCube(state, GridKind::Quiz, { 1, 1, 1 });
    Surface picture(321, 269);
    drawHeap(picture, state.Quiz.Grid, state.Drawing.QuizGeometry, heapColoursOf(state), sprites());

    // From the first cell at (10, 208), three cells along each axis lead 3 x 50 + 3 x 25 = 225
    // pixels to the right and 3 x 50 + 3 x 12 = 186 pixels up, which gives (235, 22).
    EXPECT_EQ(frontFaceCorner(state.Drawing.QuizGeometry, { 4, 4, 4 }), QPoint(235, 22));
    // Each search area holds one of the two cubes and keeps clear of the frame. This cube reaches
    // from 12 pixels above its corner to 49 below it, and 74 to the right: (235, 10) to (309, 71).
    EXPECT_EQ(testing::boundsOfPixelsOtherThan(picture, QRect(QPoint(100, 1), QPoint(319, 150)), White),
              QRect(QPoint(235, 10), QPoint(309, 71)));
    EXPECT_EQ(testing::boundsOfPixelsOtherThan(picture, QRect(QPoint(1, 150), QPoint(99, 267)), White),
              QRect(QPoint(10, 196), QPoint(84, 257)));
    // The front face of (1, 1, 1): its square edge runs from (10, 208) to (59, 257).
    EXPECT_TRUE(allPixels(picture, QRect(QPoint(10, 208), QPoint(59, 208)), Black));
    EXPECT_TRUE(allPixels(picture, QRect(QPoint(59, 208), QPoint(59, 257)), Black));
    EXPECT_TRUE(allPixels(picture, QRect(QPoint(10, 257), QPoint(59, 257)), Black));
    EXPECT_TRUE(allPixels(picture, QRect(QPoint(11, 209), QPoint(58, 256)), Cyan));
}

// A red cube and a green one that is drawn later: where the green cube's stamp
// lies no red is left, and the named face of the red cube is gone.
struct CoverCase {
    const char* Name;
    CellPosition Covered;
    CellPosition Covering;
    // Filled with the helpers topInside, frontInside and rightInside, which must therefore keep
    // the same parameters. The corner passed in is that of the covered cube.
    QRect (*HiddenPart)(const IsoGeometry&, QPoint corner);
    QRect (*StillSeen)(const IsoGeometry&, QPoint corner);
};

class DrawGridCover : public ::testing::TestWithParam<std::tuple<GridKind, CoverCase>> { };

TEST_P(DrawGridCover, laterCubeCoversWhatItHides)
{
    const auto [kind, cover] = GetParam();
    constexpr Rgb Red = rgb(255, 0, 0);
    constexpr Rgb Green = rgb(0, 160, 0);
    SharedState state = drawingState();
    placeCube(state, kind, cover.Covered, Red);
    placeCube(state, kind, cover.Covering, Green);
    Surface picture = kind == GridKind::Quiz ? Surface(321, 269) : Surface(317, 269);
    drawHeapOfKind(picture, kind, state);

    const IsoGeometry& geometry = geometryOfKind(kind, state);
    const QPoint corner = frontFaceCorner(geometry, cover.Covered);
    EXPECT_EQ(countPixels(picture, cover.HiddenPart(geometry, corner), Red), 0);
    EXPECT_TRUE(allPixels(picture, cover.StillSeen(geometry, corner), Red));
    // The hidden face is only part of what the later cube covers, so its whole stamp is searched
    // for red as well, leaving out the frame.
    for (int y = 1; y < picture.height() - 1; ++y)
        for (int x = 1; x < picture.width() - 1; ++x)
            if (inSilhouette(kind, geometry, cover.Covering, x, y)) {
                // ASSERT ends the test at the first red pixel, so a wrong order gives one message
                // instead of one for each pixel.
                ASSERT_NE(picture.pixel(x, y), Red) << "at " << x << ", " << y;
            }
}

INSTANTIATE_TEST_SUITE_P(
    IsoRenderer, DrawGridCover,
    ::testing::Combine(::testing::Values(GridKind::Quiz, GridKind::Play),
                       ::testing::Values(CoverCase { "above", { 2, 1, 2 }, { 2, 2, 2 }, topInside, frontInside },
                                         CoverCase { "right", { 2, 1, 2 }, { 3, 1, 2 }, rightInside, topInside },
                                         // The cube in front hides the lower left of the one behind: its
                                         // front face, but neither its top nor its right face.
                                         CoverCase { "inFront", { 2, 1, 2 }, { 2, 1, 1 }, frontInside, rightInside })),
    [](const auto& info) {
        // The names must differ between all combinations, so both the kind and the case go in, as
        // in quiz_above.
        return std::string(std::get<0>(info.param) == GridKind::Quiz ? "quiz_" : "play_")
            + std::get<1>(info.param).Name;
    });

class DrawGridRandomHeap : public ::testing::TestWithParam<std::tuple<GridKind, int>> { };

// The heap drawn cube by cube, every filled cell in drawing order, with
// nothing left out: what drawHeap must give pixel for pixel.
Surface everyCubeDrawn(GridKind kind, const SharedState& state)
{
    Surface picture = kind == GridKind::Quiz ? Surface(321, 269) : Surface(317, 269);
    // Drawing an empty heap first gives the white ground and the frame, onto which the cubes are
    // then stamped.
    drawHeapOfKind(picture, kind, SharedState(drawingState()));
    const int n = gridSizeOf(kind);
    const IsoGeometry& geometry = geometryOfKind(kind, state);
    // Later stamps cover earlier ones, so the order matters: from the back (z = n) to the front,
    // and within a layer from the bottom up and from left to right. This agrees with the cover
    // cases, where the cube above, to the right or in front is drawn last.
    for (int z = n; z >= 1; --z)
        for (int y = 1; y <= n; ++y)
            for (int x = 1; x <= n; ++x) {
                const bool test = kind == GridKind::Quiz;
                const int filled = test ? state.Quiz.Grid.at(x, y, z).Filled : state.Play.Grid.at(x, y, z).Filled;
                const Rgb colour = test ? state.Quiz.Grid.at(x, y, z).Colour : state.Play.Grid.at(x, y, z).Colour;
                if (filled == 1)
                    drawCube(picture, { x, y, z }, cubeFaceColours(colour, state.Quiz.RotationQuarter), geometry,
                             sprites(), cubeSpriteOf(kind));
            }
    return picture;
}

// Random heaps from sparse to full, some cubes coloured.
TEST_P(DrawGridRandomHeap, isTheSameAsDrawingEveryCubeInTurn)
{
    const auto [kind, percentFilled] = GetParam();
    // The seed depends only on the case, so a failing heap comes back the same in the next run.
    QRandomGenerator random(static_cast<quint32>(percentFilled * 7 + static_cast<int>(kind)));
    for (int heap = 0; heap < 4; ++heap) {
        SharedState state = drawingState();
        // The four heaps of a case go through quarters 1 to 4, one each.
        state.Quiz.RotationQuarter = static_cast<std::int16_t>(heap + 1);
        const int n = gridSizeOf(kind);
        // bounded(100) gives 0 to 99, so 100 percent fills every cell and 30 fills about three in
        // ten. About a quarter of the cubes get a colour, whose blue part rises from 60 in the
        // first heap to 180 in the last.
        for (int x = 1; x <= n; ++x)
            for (int y = 1; y <= n; ++y)
                for (int z = 1; z <= n; ++z)
                    if (static_cast<int>(random.bounded(100)) < percentFilled)
                        placeCube(state, kind, { x, y, z }, random.bounded(4) == 0 ? rgb(200, 60, 60 + 40 * heap) : 0);
        Surface picture = kind == GridKind::Quiz ? Surface(321, 269) : Surface(317, 269);
        drawHeapOfKind(picture, kind, state);
        EXPECT_TRUE(testing::samePixels(picture, everyCubeDrawn(kind, state))) << "heap " << heap;
    }
}

// The fuller heaps hide more cubes behind others, which is where leaving out a cube by mistake
// would show.
INSTANTIATE_TEST_SUITE_P(IsoRenderer, DrawGridRandomHeap,
                         ::testing::Combine(::testing::Values(GridKind::Quiz, GridKind::Play),
                                            ::testing::Values(30, 70, 90, 100)));

} // namespace
} // namespace hakoron
