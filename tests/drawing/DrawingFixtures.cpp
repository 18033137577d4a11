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
    static const Surface sheet = makeSpriteSheet();
    return sheet;
}

SharedState drawingState()
{
    SharedState state;
    computeOrigin(state.QuizGeometry, QuizGrid::Size, quizPictureWidth(state.QuizGeometry),
                  quizPictureHeight(state.QuizGeometry));
    computeOrigin(state.PlayGeometry, PlayGrid::Size, PlayPictureWidth, playPictureHeight(state.PlayGeometry));
    return state;
}

void placeCube(SharedState& state, GridKind kind, CellPosition cell, Rgb colour)
{
    if (kind == GridKind::Quiz)
        state.QuizGrid.at(cell.x, cell.y, cell.z) = { 1, colour };
    else
        state.PlayGrid.at(cell.x, cell.y, cell.z) = { 1, colour, 0 };
}

::testing::AssertionResult pixelsMatch(const Surface& surface, QRect area,
                                       const std::function<Rgb(int x, int y)>& expected)
{
    std::ostringstream differences;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const Rgb actual = surface.pixel(x, y);
            const Rgb wanted = expected(x, y);
            if (actual == wanted)
                continue;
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
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            surface.setPixel(x, y, rgb(17 + (x * 37 + y * 11) % 200, 23 + (x * 7 + y * 53) % 200, 40 + (x + y) % 150));
    return surface;
}

} // namespace testing
} // namespace hakoron
