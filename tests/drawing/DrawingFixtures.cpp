/*
 * Sets up states, draws either kind of grid and compares surfaces for the drawing tests. A test
 * takes a state from drawingState, fills cells with placeCube and hands the state to one of the
 * functions that choose the quiz or play grid by GridKind. The heap and grid drawings use one
 * sprite sheet, made on first use. allPixels and samePixels both go through pixelsMatch, which
 * turns differences into a googletest message.
 */
#include "DrawingFixtures.h"

#include "core/IsoGeometry.h"
#include "core/SpriteSheet.h"

#include <sstream>

namespace hakoron {

std::ostream& operator<<(std::ostream& out, ShownColour colour)
{
    return out << "RGB(" << redOf(colour.Value) << ", " << greenOf(colour.Value) << ", " << blueOf(colour.Value) << ")";
}

namespace testing {

const Surface& sprites()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid for every test.
    static const Surface sheet = makeSpriteSheet();
    return sheet;
}

SharedState drawingState()
{
    SharedState state;
    computeOrigin(state.Drawing.QuizGeometry, QuizGrid::Size, quizPictureWidth(state.Drawing.QuizGeometry),
                  quizPictureHeight(state.Drawing.QuizGeometry));
    computeOrigin(state.Drawing.PlayGeometry, PlayGrid::Size, PlayPictureWidth,
                  playPictureHeight(state.Drawing.PlayGeometry));
    return state;
}

// Overwrites whatever the cell held. Cells count from 1 in each direction, and colour 0 leaves the
// cube to the standard face colours.
void placeCube(SharedState& state, GridKind kind, CellPosition cell, Rgb colour)
{
    if (kind == GridKind::Quiz)
        state.Quiz.Grid.at(cell.x, cell.y, cell.z) = { 1, colour };
    else
        state.Play.Grid.at(cell.x, cell.y, cell.z) = { 1, colour, 0 };
}

const IsoGeometry& geometryOfKind(GridKind kind, const SharedState& state)
{
    // Points into the state passed in, so the reference holds only as long as that state lives.
    return kind == GridKind::Quiz ? state.Drawing.QuizGeometry : state.Drawing.PlayGeometry;
}

void drawHeapOfKind(Surface& picture, GridKind kind, const SharedState& state)
{
    if (kind == GridKind::Quiz)
        drawHeap(picture, state.Quiz.Grid, state.Drawing.QuizGeometry, heapColoursOf(state), sprites());
    else
        drawHeap(picture, state.Play.Grid, state.Drawing.PlayGeometry, heapColoursOf(state), sprites());
}

QRect drawGridOfKind(Surface& form, PictureBox& picture, GridKind kind, const SharedState& state)
{
    if (kind == GridKind::Quiz)
        return drawGrid(form, picture, state.Quiz.Grid, state.Drawing.QuizGeometry, heapColoursOf(state), sprites());
    return drawGrid(form, picture, state.Play.Grid, state.Drawing.PlayGeometry, heapColoursOf(state), sprites());
}

QRect drawPlanViewsOfKind(Surface& form, const Surface& backdrop, PictureBox& panel, GridKind kind,
                          const SharedState& state, PlanViewScreen& screen)
{
    if (kind == GridKind::Quiz)
        return drawPlanViews(form, backdrop, panel, state.Quiz.Grid, heapColoursOf(state), screen);
    return drawPlanViews(form, backdrop, panel, state.Play.Grid, heapColoursOf(state), screen);
}

::testing::AssertionResult pixelsMatch(const Surface& surface, QRect area,
                                       const std::function<Rgb(int x, int y)>& expected)
{
    std::ostringstream differences;
    int count = 0;
    // QRect's bottom and right are the last row and column inside it. An empty area therefore
    // reads no pixel and counts as a match.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const Rgb actual = surface.pixel(x, y);
            const Rgb wanted = expected(x, y);
            if (actual == wanted)
                continue;
            // Every difference is counted but only five are described: with 7 wrong pixels the
            // message says 7 and lists the first five, row by row.
            if (++count <= 5)
                differences << " (" << x << ", " << y << ") is " << ShownColour { actual } << " not "
                            << ShownColour { wanted } << ";";
        }
    if (count == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " pixels differ:" << differences.str();
}

::testing::AssertionResult allPixels(const Surface& surface, QRect area, Rgb colour)
{
    return pixelsMatch(surface, area, [colour](int, int) { return colour; });
}

::testing::AssertionResult samePixels(const Surface& actual, const Surface& expected)
{
    // Must come first: the comparison walks the area of one surface and reads the other at the
    // same coordinates.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes differ: " << actual.width() << " x " << actual.height()
                                             << " against " << expected.width() << " x " << expected.height();
    return pixelsMatch(actual, actual.rect(), [&expected](int x, int y) { return expected.pixel(x, y); });
}

int countPixels(const Surface& surface, QRect area, Rgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += surface.pixel(x, y) == colour ? 1 : 0;
    return count;
}

QRect boundsOfPixelsOtherThan(const Surface& surface, QRect area, Rgb colour)
{
    // Starts null and stays so when nothing differs; uniting a null rectangle with a pixel gives
    // just that pixel. Pixels at (3, 4) and (6, 5) give 4 x 2 pixels from (3, 4).
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (surface.pixel(x, y) != colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

Surface speckled(int width, int height)
{
    Surface surface(width, height);
    // Red stays within 17 to 216, green within 23 to 222 and blue within 40 to 189. Nothing is
    // random: (1, 0) is always RGB(54, 30, 41).
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            surface.setPixel(x, y, rgb(17 + (x * 37 + y * 11) % 200, 23 + (x * 7 + y * 53) % 200, 40 + (x + y) % 150));
    return surface;
}

} // namespace testing
} // namespace hakoron
