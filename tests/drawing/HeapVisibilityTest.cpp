#include "DrawingFixtures.h"

#include "core/HeapVisibility.h"
#include "core/IsoRenderer.h"
#include "core/QuestionGenerator.h"
#include "core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace hakoron {
namespace {

using testing::countPixels;
using testing::drawingState;
using testing::sprites;

constexpr Rgb Grey = rgb(128, 128, 128);

struct FacesShowing {
    bool front = false;
    bool top = false;
    bool right = false;
    bool operator==(const FacesShowing&) const = default;
};

std::ostream& operator<<(std::ostream& out, const FacesShowing& faces)
{
    return out << "{ front " << faces.front << ", top " << faces.top << ", right " << faces.right << " }";
}

std::string cellName(CellPosition cell)
{
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ", " + std::to_string(cell.z) + ")";
}

Surface pictureOf(const QuizGrid& heap)
{
    SharedState state = drawingState();
    state.Quiz.Grid = heap;
    Surface picture(quizPictureWidth(state.Drawing.QuizGeometry), quizPictureHeight(state.Drawing.QuizGeometry));
    drawHeap(picture, state.Quiz.Grid, state.Drawing.QuizGeometry, heapColoursOf(state), sprites());
    return picture;
}

// The faces of one cube that keep some fill in the real picture: that cube
// in the standard colours, every other cube grey, and the picture searched
// for each standard colour.
FacesShowing facesInPicture(QuizGrid heap, CellPosition cube)
{
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y)
            for (int z = 1; z <= 4; ++z)
                heap.at(x, y, z).Colour = Grey;
    heap.at(cube.x, cube.y, cube.z).Colour = 0;
    const Surface picture = pictureOf(heap);
    return { countPixels(picture, picture.rect(), StandardFrontColour) > 0,
             countPixels(picture, picture.rect(), StandardTopColour) > 0,
             countPixels(picture, picture.rect(), StandardSideColour) > 0 };
}

bool pictureChangesWithout(const QuizGrid& heap, const Surface& picture, CellPosition cube)
{
    QuizGrid without = heap;
    without.at(cube.x, cube.y, cube.z).Filled = 0;
    return pictureOf(without).image() != picture.image();
}

QuizGrid heapOf(std::initializer_list<CellPosition> cubes)
{
    QuizGrid heap;
    for (const CellPosition cube : cubes)
        heap.at(cube.x, cube.y, cube.z).Filled = 1;
    return heap;
}

// Small heaps with hidden cubes, half-covered faces and a cube seen only by
// its edges, and random heaps of the hardest level, some of them turned.
std::vector<QuizGrid> heapsToCheck()
{
    std::vector<QuizGrid> heaps {
        heapOf(
            { { 1, 1, 1 }, { 2, 1, 1 }, { 1, 2, 1 }, { 2, 2, 1 }, { 1, 1, 2 }, { 2, 1, 2 }, { 1, 2, 2 }, { 2, 2, 2 } }),
        heapOf({ { 1, 1, 3 }, { 2, 1, 1 }, { 2, 2, 1 } }),
        heapOf({ { 2, 1, 3 }, { 2, 1, 1 }, { 2, 2, 1 }, { 3, 1, 2 }, { 3, 2, 2 } }),
        heapOf({ { 1, 1, 2 }, { 1, 1, 1 }, { 1, 2, 2 }, { 2, 1, 2 } }),
    };
    LevelParameters hardest;
    setLevelParameters(LastLevelWithQuestions, hardest);
    for (const unsigned long long seed : { 1ULL, 2ULL, 3ULL, 4ULL, 5ULL }) {
        ClockSeededRandom random(seed);
        QuizGrid heap;
        std::int16_t quarter = 1;
        buildRandomHeap(heap, quarter, hardest, random);
        for (unsigned long long turn = 0; turn < seed % 4; ++turn)
            turnGridQuarter(heap);
        heaps.push_back(heap);
    }
    return heaps;
}

// Each cube counted as showing changes the picture when it is taken away and
// each one counted hidden does not; the faces counted as showing are the ones
// whose colour is in the picture.
TEST(CubesThatShow, agreeWithTheRenderedPictureCubeByCube)
{
    int hidden = 0;
    int partlyShowing = 0;
    int edgesOnly = 0;
    for (const QuizGrid& heap : heapsToCheck()) {
        const std::vector<ShowingCube> showing = cubesThatShow(heap, drawingState().Drawing.QuizGeometry);
        const Surface picture = pictureOf(heap);
        for (int x = 1; x <= 4; ++x)
            for (int y = 1; y <= 4; ++y)
                for (int z = 1; z <= 4; ++z) {
                    if (!heap.filled(x, y, z))
                        continue;
                    const CellPosition cell { x, y, z };
                    const auto found = std::find_if(showing.begin(), showing.end(),
                                                    [cell](const ShowingCube& cube) { return cube.Cell == cell; });
                    const bool shows = found != showing.end();
                    const FacesShowing counted = shows
                        ? FacesShowing { found->FrontShows, found->TopShows, found->RightShows }
                        : FacesShowing {};
                    EXPECT_EQ(shows, pictureChangesWithout(heap, picture, cell)) << cellName(cell);
                    EXPECT_EQ(counted, facesInPicture(heap, cell)) << cellName(cell);
                    hidden += shows ? 0 : 1;
                    partlyShowing += shows && counted != FacesShowing { true, true, true } ? 1 : 0;
                    edgesOnly += shows && counted == FacesShowing {} ? 1 : 0;
                }
    }
    // The heaps must hold each of these, or the checks above prove little.
    EXPECT_GT(hidden, 0);
    EXPECT_GT(partlyShowing, 0);
    EXPECT_GT(edgesOnly, 0);
}

} // namespace
} // namespace hakoron
