/*
 * Checks the five plan views in two ways: the pixels they put on a panel and its form, and the
 * rectangles that place panel, labels and picture on a screen. The fixture runs its tests for both
 * grid kinds; a test puts cubes into the state, calls draw(), then compares the panel image, the
 * form and the returned rectangle with values worked out in the test. Cubes have to be placed
 * before draw(), which reads the state. The speckled backdrop is the reference for pixels the
 * views must leave alone or put back. The placement tests need no fixture and compare plain
 * rectangles.
 */
#include "DrawingFixtures.h"

#include "core/PlanViews.h"
#include "core/SharedState.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace hakoron {
namespace {

using testing::drawingState;
using testing::drawPlanViewsOfKind;
using testing::pixelsMatch;
using testing::samePixels;

constexpr Rgb Cyan = StandardFrontColour;
constexpr Rgb Yellow = StandardTopColour;
constexpr Rgb Blue = StandardSideColour;
// The recording screen reports this height and the expected rectangles are built from it, so both
// sides of a comparison change together.
constexpr int LabelHeight = 18;

// Stands in for a screen: records what the plan views ask of it.
class RecordingScreen final : public PlanViewScreen {
public:
    void setPlanViewLabels(Visibility visibility) override { labels = visibility; }
    int planViewLabelHeight() const override { return LabelHeight; }
    // Counted rather than flagged, so that a test can tell one notification from two.
    void planViewsHidden() override { ++hiddenCalls; }

    Visibility labels = Visibility::Hidden;
    int hiddenCalls = 0;
};

// Column and Row count from 1, with row 1 at the top of the view, so the bottom row of a view is
// row Size.
struct PanelCell {
    PlanView View;
    int Column;
    int Row;
    bool operator<(const PanelCell& other) const
    {
        // Compares view, then column, then row. A field left out here would make two different
        // cells equal as map keys, and the map of expected cells would silently drop one.
        return std::tie(View, Column, Row) < std::tie(other.View, other.Column, other.Row);
    }
};

class PlanViewsFixture : public ::testing::TestWithParam<GridKind> {
protected:
    GridKind kind() const { return GetParam(); }
    PlanPanelLayout layout() const { return planPanelLayoutOf(kind()); }
    int size() const { return layout().Size; }

    // With the default colour 0 the tests expect the standard front, side and top colours; another
    // value is expected on whichever faces show.
    void place(CellPosition cell, Rgb colour = 0) { testing::placeCube(state, kind(), cell, colour); }

    QRect draw() { return drawPlanViewsOfKind(form, backdrop, panel, kind(), state, screen); }

    QPoint cellCorner(PanelCell cell) const
    {
        const PlanPanelLayout l = layout();
        // Subtracts 1 because cells count from 1: cell 1, 1 starts exactly at the view's left edge
        // and the top margin.
        return { l.viewLeft(cell.View) + (cell.Column - 1) * l.CellSize, l.Margin + (cell.Row - 1) * l.CellSize };
    }

    // Every panel cell: its outline black and its inside in the expected
    // colour for the cells listed, the dotted grid and white inside for the rest.
    void expectCells(const std::map<PanelCell, Rgb>& filled) const
    {
        const PlanPanelLayout l = layout();
        for (const PlanView view : PlanViewsInOrder)
            for (int row = 1; row <= l.Size; ++row)
                for (int column = 1; column <= l.Size; ++column) {
                    const PanelCell cell { view, column, row };
                    // Grid lines lie CellSize pixels apart, so CellSize - 1 pixels remain between
                    // two of them. With a cell size of 10, lines at 0 and 10 leave pixels 1 to 9.
                    const QRect inside(cellCorner(cell) + QPoint(1, 1), QSize(l.CellSize - 1, l.CellSize - 1));
                    const auto found = filled.find(cell);
                    // A cell missing from the map must be white, so a test has to list every
                    // filled cell, and a cube drawn in an unexpected place fails too.
                    const Rgb colour = found == filled.end() ? White : found->second;
                    EXPECT_TRUE(testing::allPixels(panel.Image, inside, colour))
                        << "view " << static_cast<int>(view) << " column " << column << " row " << row;
                    if (found != filled.end()) {
                        // Widened by one pixel on each side, the square is CellSize + 1 wide and
                        // its border has 4 * CellSize pixels: for a size of 10, 4 * 11 less 4
                        // corners counted twice is 40.
                        EXPECT_EQ(testing::countPixels(panel.Image, inside.adjusted(-1, -1, 1, 1), Black),
                                  4 * l.CellSize)
                            << "outline of view " << static_cast<int>(view) << " column " << column << " row " << row;
                    }
                }
    }

    SharedState state = drawingState();
    Surface backdrop = testing::speckled(620, 420);
    // Copied from backdrop, which therefore has to be declared first: members are initialised in
    // the order of their declaration.
    Surface form = backdrop;
    PictureBox panel { Surface(planPanelLayoutOf(GetParam()).Surface.width(),
                               planPanelLayoutOf(GetParam()).Surface.height()),
                       QPoint(45, 250) };
    RecordingScreen screen;
};

TEST_P(PlanViewsFixture, emptyGridGivesFiveWhiteSquaresWithDottedGridsOverTheBackdrop)
{
    const QRect changed = draw();
    const PlanPanelLayout l = layout();
    const int width = l.viewWidth();
    EXPECT_TRUE(pixelsMatch(panel.Image, panel.Image.rect(), [&](int x, int y) {
        for (const PlanView view : PlanViewsInOrder) {
            const int across = x - l.viewLeft(view);
            const int down = y - l.Margin;
            // A view covers width + 1 pixels, because the closing grid line lies at offset width
            // itself; hence the test is for greater than width, not for equal.
            if (across < 0 || across > width || down < 0 || down > width)
                continue;
            // Dots on every other pixel of each grid line, from its first point.
            const bool horizontalDot = down % l.CellSize == 0 && across % 2 == 0 && across < width;
            const bool verticalDot = across % l.CellSize == 0 && down % 2 == 0 && down < width;
            return horizontalDot || verticalDot ? Black : White;
        }
        // Reached between and around the views, where the panel must show the part of the backdrop
        // lying under it, shifted by the panel's position.
        return backdrop.pixel(panel.Position.x() + x, panel.Position.y() + y);
    }));
    EXPECT_EQ(screen.labels, Visibility::Visible);
    EXPECT_TRUE(changed.contains(panel.area()));
}

struct QuarterColours {
    int Quarter;
    Rgb FrontAndBack;
    Rgb RightAndLeft;
};

// Adds nothing to the fixture; the separate name gives these tests a suite of their own, which
// needs its own instantiation below.
class PlanViewsSingleCube : public PlanViewsFixture { };

TEST_P(PlanViewsSingleCube, cubeAtTheFirstCellFillsTheFiveNamedCellsInItsFaceColours)
{
    // A quarter turn swaps the two side colours between the view pairs, and a half turn brings
    // them back. State, panel and form carry over from round to round, so a later draw must
    // replace the earlier colours.
    for (const QuarterColours quarter : { QuarterColours { 1, Cyan, Blue }, QuarterColours { 2, Blue, Cyan },
                                          QuarterColours { 3, Cyan, Blue }, QuarterColours { 4, Blue, Cyan } }) {
        SCOPED_TRACE(quarter.Quarter);
        state.Quiz.RotationQuarter = static_cast<std::int16_t>(quarter.Quarter);
        place({ 1, 1, 1 });
        draw();
        const int n = size();
        // Row n is the bottom layer, and in the view from above the front row. The back and left
        // views look from the opposite side, so the cube in the first column appears in column n
        // there.
        expectCells({ { { PlanView::Front, 1, n }, quarter.FrontAndBack },
                      { { PlanView::Right, 1, n }, quarter.RightAndLeft },
                      { { PlanView::Back, n, n }, quarter.FrontAndBack },
                      { { PlanView::Left, n, n }, quarter.RightAndLeft },
                      { { PlanView::Above, 1, n }, Yellow } });
    }
}

// Five coloured cubes: A at the front left, B behind it, D right of A and E on
// top of A. Each view shows the nearest cube on every line of sight.
TEST_P(PlanViewsSingleCube, hiddenCubesDoNotShowAndTheNearestColourIsUsed)
{
    constexpr Rgb A = rgb(255, 0, 0);
    constexpr Rgb B = rgb(0, 0, 160);
    constexpr Rgb D = rgb(0, 160, 0);
    constexpr Rgb E = rgb(255, 0, 255);
    // The second coordinate is the height and the third the depth: 1, 2, 1 lies on top of this
    // cube and 1, 1, 2 behind it.
    place({ 1, 1, 1 }, A);
    place({ 1, 1, 2 }, B);
    place({ 2, 1, 1 }, D);
    place({ 1, 2, 1 }, E);
    draw();
    const int n = size();
    // A hides B from the front and D hides A from the right, while E covers A from above. B still
    // shows in column 2 of the right view, since no cube stands at 2, 1, 2 to hide it.
    expectCells({
        { { PlanView::Front, 1, n }, A },
        { { PlanView::Front, 2, n }, D },
        { { PlanView::Front, 1, n - 1 }, E },
        { { PlanView::Right, 1, n }, D },
        { { PlanView::Right, 2, n }, B },
        { { PlanView::Right, 1, n - 1 }, E },
        { { PlanView::Back, n, n }, B },
        { { PlanView::Back, n - 1, n }, D },
        { { PlanView::Back, n, n - 1 }, E },
        { { PlanView::Left, n, n }, A },
        { { PlanView::Left, n - 1, n }, B },
        { { PlanView::Left, n, n - 1 }, E },
        { { PlanView::Above, 1, n }, E },
        { { PlanView::Above, 1, n - 1 }, B },
        { { PlanView::Above, 2, n }, D },
    });
}

// Each listed cell must have its full black border, including the edge it shares, so filling one
// cell must not paint over its neighbour's line. From the right and left the two cubes lie on one
// line of sight and give a single cell.
TEST_P(PlanViewsSingleCube, neighbouringCellsShareTheirOutline)
{
    place({ 1, 1, 1 });
    place({ 2, 1, 1 });
    draw();
    const int n = size();
    expectCells({ { { PlanView::Front, 1, n }, Cyan },
                  { { PlanView::Front, 2, n }, Cyan },
                  { { PlanView::Right, 1, n }, Blue },
                  { { PlanView::Back, n, n }, Cyan },
                  { { PlanView::Back, n - 1, n }, Cyan },
                  { { PlanView::Left, n, n }, Blue },
                  { { PlanView::Above, 1, n }, Yellow },
                  { { PlanView::Above, 2, n }, Yellow } });
}

INSTANTIATE_TEST_SUITE_P(PlanViews, PlanViewsSingleCube, ::testing::Values(GridKind::Quiz, GridKind::Play),
                         [](const auto& info) { return info.param == GridKind::Quiz ? "test" : "play"; });

// Block play frames the panel together with the label row; the test screen
// draws nothing on the form outside the panel.
TEST_P(PlanViewsFixture, onlyBlockPlayFramesThePanelAndItsLabelRow)
{
    const QRect changed = draw();
    // With the panel at 45, 250 the frame starts at 45, 232 and ends on the panel's last row.
    const QRect frame(panel.Position - QPoint(0, LabelHeight), panel.Image.size() + QSize(0, LabelHeight));
    const bool framed = kind() == GridKind::Play;
    EXPECT_EQ(changed, framed ? frame : panel.area());
    EXPECT_TRUE(pixelsMatch(form, form.rect(), [&](int x, int y) {
        const bool onFrame = frame.contains(x, y) && !frame.adjusted(1, 1, -1, -1).contains(x, y);
        // Tested before the panel area, because the frame's left, right and bottom lines lie on
        // the panel's own edge pixels and are expected to cover them on the form.
        if (framed && onFrame)
            return Black;
        if (panel.area().contains(x, y))
            return panel.Image.pixel(x - panel.Position.x(), y - panel.Position.y());
        return backdrop.pixel(x, y);
    }));
}

TEST_P(PlanViewsFixture, hidingPutsTheBackdropBackPixelForPixel)
{
    place({ 1, 1, 1 }, rgb(200, 100, 0));
    place({ 2, 2, 1 });
    draw();
    // Without this check the test would also pass if draw() had never touched the form.
    ASSERT_FALSE(samePixels(form, backdrop));

    const QRect changed = hidePlanViews(form, backdrop, panel, screen);
    EXPECT_TRUE(samePixels(form, backdrop));
    // The label row belongs to the changed rectangle for both grid kinds here, although drawing
    // reports it for block play alone.
    EXPECT_EQ(changed, QRect(panel.Position - QPoint(0, LabelHeight), panel.Image.size() + QSize(0, LabelHeight)));
    EXPECT_EQ(screen.labels, Visibility::Hidden);
    EXPECT_EQ(screen.hiddenCalls, 1);
}

TEST_P(PlanViewsFixture, hidingWhenNothingIsShownLeavesTheFormAlone)
{
    hidePlanViews(form, backdrop, panel, screen);
    EXPECT_TRUE(samePixels(form, backdrop));
    EXPECT_EQ(screen.labels, Visibility::Hidden);
}

INSTANTIATE_TEST_SUITE_P(PlanViews, PlanViewsFixture, ::testing::Values(GridKind::Quiz, GridKind::Play),
                         [](const auto& info) { return info.param == GridKind::Quiz ? "test" : "play"; });

TEST(PlanViewLabels, captionsAndNamesInPanelOrder)
{
    const char16_t* captions[] = { u"［まえ］", u"［みぎ］", u"［うしろ］", u"［ひだり］", u"［うえ］" };
    const char* names[] = { "frontViewLabel", "rightViewLabel", "backViewLabel", "leftViewLabel", "topViewLabel" };
    // The loop runs over the view list, so both arrays need an entry for each view in the same
    // order.
    for (std::size_t i = 0; i < PlanViewsInOrder.size(); ++i) {
        EXPECT_EQ(planViewCaption(PlanViewsInOrder[i]), QString::fromUtf16(captions[i]));
        EXPECT_EQ(planViewLabelName(PlanViewsInOrder[i]), QLatin1String(names[i]));
    }
}

struct TestPlacementCase {
    int FormWidth;
    QRect Panel;
    // Kept apart from the panel's left edge because the two round separately: at form width 783
    // the panel starts at 171 and the labels at 172.
    int LabelsLeft;
};

class QuizScreenPlacementCase : public ::testing::TestWithParam<TestPlacementCase> { };

// Halves go to the even neighbour; the panel's top follows the form's width.
TEST_P(QuizScreenPlacementCase, placesPanelLabelsAndPictureFromTheFormWidth)
{
    const TestPlacementCase& expected = GetParam();
    const PlanViewPlacement placement = quizScreenPlacement(expected.FormWidth, LabelHeight);
    EXPECT_EQ(placement.Panel, expected.Panel);
    // Labels 80 wide start 90 apart, so the row is 4 * 90 + 80 = 440 wide against the panel's 441.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(
            placement.Labels[i],
            QRect(expected.LabelsLeft + 90 * static_cast<int>(i), expected.Panel.top() - LabelHeight, 80, LabelHeight));
    EXPECT_EQ(placement.Picture3D, QRect(expected.Panel.left(), expected.Panel.top() - 40 - 269, 321, 269));
}

// At width 780 the panel's left is (780 - 441) / 2 = 169.5, which goes to 170; at 781 the labels'
// 170.5 also goes to 170. The expected tops match six tenths of the width, rounded: 781 gives
// 468.6 and so 469, before the label height is added.
INSTANTIATE_TEST_SUITE_P(PlanViews, QuizScreenPlacementCase,
                         ::testing::Values(TestPlacementCase { 780, QRect(170, 468 + LabelHeight, 441, 81), 170 },
                                           TestPlacementCase { 781, QRect(170, 469 + LabelHeight, 441, 81), 170 },
                                           TestPlacementCase { 783, QRect(171, 470 + LabelHeight, 441, 81), 172 },
                                           TestPlacementCase { 800, QRect(180, 480 + LabelHeight, 441, 81), 180 }));

TEST(PlanViewsPlacement, blockPlayShowsThePanelInThePlaceOfItsBlockPalette)
{
    const PlanViewPlacement placement = playScreenPlacement(QPoint(10, 296), LabelHeight);
    EXPECT_EQ(placement.Panel, QRect(10, 296 + LabelHeight, 501, 109));
    // The first label starts 10 pixels right of the given point and the next ones follow 98 apart,
    // leaving 10 pixels between labels 88 wide.
    const int lefts[] = { 20, 118, 216, 314, 412 };
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(placement.Labels[i], QRect(lefts[i], 306, 88, LabelHeight));
    EXPECT_EQ(placement.Picture3D, QRect(10, 10, 317, 269));
}

} // namespace
} // namespace hakoron
