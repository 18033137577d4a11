/*
 * Makes practice heaps with makePracticeHeap and checks them against facts worked out separately
 * from the finished grid. In the heap tests the grid goes through countHeap for its counts,
 * problemOf then looks for a reason the heap could not show its kind of mistake, and shapeOf
 * measures its columns for comparison with a table of ranges per difficulty. Random sources get
 * fixed seeds or a constant draw, so a failing heap comes back on the next run. The last test
 * needs no heap: it gives suitsPractice hand-written counts and checks the rule itself.
 */
#include "core/PracticeHeaps.h"
#include "core/IsoGeometry.h"
#include "core/MistakeDiagnosis.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace hakoron {
namespace {

using testing::ConstantRandom;

// The test screen's geometry: the heap centred in its 321 x 269 picture.
IsoGeometry quizScreenGeometry()
{
    IsoGeometry geometry = QuizGeometryConstants;
    computeOrigin(geometry, QuizGrid::Size, quizPictureWidth(geometry), quizPictureHeight(geometry));
    return geometry;
}

// The faces count is the default, so a kind without a count of its own would also be read as
// faces. Pass in kinds that have a count, as the callers here do.
int countOf(MistakeKind kind, const HeapCounts& counts)
{
    switch (kind) {
    case MistakeKind::OnlyCubesThatShow:
        return counts.cubesThatShow;
    case MistakeKind::OnlySeenFromAbove:
        return counts.columns;
    default:
        return counts.facesThatShow;
    }
}

struct Shape {
    int tiers = 0; // the tallest column
    int tallColumns = 0; // columns higher than one
};

// The first problem with the heap as a practice heap for the kind, or
// nothing: a floating cube, a count of the kind that is right, that the
// record would give another kind, or that another kind gives too.
std::string problemOf(const QuizGrid& heap, MistakeKind kind, const HeapCounts& counts)
{
    // Starts at y 2 because a cube at y 1 stands on the floor. Looking one cube down is enough: if
    // each cube from y 2 up has one beneath it, the whole column is solid to the floor.
    for (int x = 1; x <= 4; ++x)
        for (int y = 2; y <= 4; ++y)
            for (int z = 1; z <= 4; ++z)
                if (heap.filled(x, y, z) && !heap.filled(x, y - 1, z))
                    return "a floating cube";
    // With counts of 10 cubes, 7 showing, 4 columns and 14 faces, OnlySeenFromAbove gives 4, which
    // differs from the right 10 and from the 7 and 14 of the other two kinds.
    const int count = countOf(kind, counts);
    if (count == counts.cubes)
        return "the kind's count is right";
    // The classifier takes the answer as text, so the count is written out as digits first.
    if (classifyAnswer(QString::number(count), counts) != kind)
        return "the kind's count reads as another kind";
    // The kind itself must be skipped, since its count equals itself and every heap would be
    // refused.
    for (const MistakeKind other : DiagnosedKinds)
        if (other != kind && countOf(other, counts) == count)
            return "another kind gives the same count";
    return {};
}

// Measures each column from the floor to its first gap. A cube above a gap would not be counted,
// so the result is meaningful for heaps that problemOf finds free of floating cubes.
Shape shapeOf(const QuizGrid& heap)
{
    Shape shape;
    for (int x = 1; x <= 4; ++x)
        for (int z = 1; z <= 4; ++z) {
            // A column filled at y 1 and 2 gets height 2 and counts as tall; a single cube gets
            // height 1, which can raise tiers but not tallColumns. The height is tested before the
            // grid is read, so y never goes past 4.
            int height = 0;
            while (height < 4 && heap.filled(x, height + 1, z))
                ++height;
            shape.tiers = std::max(shape.tiers, height);
            shape.tallColumns += height > 1 ? 1 : 0;
        }
    return shape;
}

// The 4 x 4 x 4 positions hold at most 64 cubes, so as an upper bound this never fails a heap.
constexpr int Any = 64;

// Easy first: one hidden cube, one tall column, a small heap; harder as the
// difficulty rises.
TEST(PracticeHeaps, everyMadeHeapStandsOnTheFloorAndShowsTheKindAtItsDifficulty)
{
    // Both ends of each range are allowed. OnlyCubesThatShow needs at least one hidden cube and
    // OnlySeenFromAbove at least one tall column, because otherwise the mistaken count would equal
    // the right one. The first FacesCounted row asks for 1 to 3 cubes in a single flat tier with
    // nothing hidden.
    const struct {
        MistakeKind kind;
        int difficulty;
        int cubesLeast, cubesMost;
        int hiddenLeast, hiddenMost;
        int tallLeast, tallMost;
        int tiersMost;
    } cases[] = {
        { MistakeKind::OnlyCubesThatShow, 1, 2, 8, 1, 1, 1, Any, 3 },
        { MistakeKind::OnlyCubesThatShow, 2, 2, 12, 1, 2, 1, Any, 3 },
        { MistakeKind::OnlyCubesThatShow, 3, 2, 18, 2, 3, 1, Any, 3 },
        { MistakeKind::OnlyCubesThatShow, 4, 2, Any, 3, Any, 1, Any, 4 },
        { MistakeKind::OnlySeenFromAbove, 1, 2, Any, 0, 0, 1, 1, 3 },
        { MistakeKind::OnlySeenFromAbove, 2, 2, Any, 0, 0, 2, 2, 3 },
        { MistakeKind::OnlySeenFromAbove, 3, 2, Any, 0, Any, 2, 4, 3 },
        { MistakeKind::OnlySeenFromAbove, 4, 2, Any, 0, Any, 3, 6, 4 },
        { MistakeKind::FacesCounted, 1, 1, 3, 0, 0, 0, 0, 1 },
        { MistakeKind::FacesCounted, 2, 3, 5, 0, Any, 0, 1, 2 },
        { MistakeKind::FacesCounted, 3, 6, 9, 0, Any, 0, 3, 2 },
        { MistakeKind::FacesCounted, 4, 10, 16, 0, Any, 0, 5, 3 },
    };
    constexpr int HeapsMade = 1000;
    const IsoGeometry geometry = quizScreenGeometry();
    ClockSeededRandom random(29);
    for (const auto& c : cases) {
        const std::string where = mistakeKindKey(c.kind).toStdString() + " at " + std::to_string(c.difficulty);
        int failures = 0;
        // Stops a row after three bad heaps, so one broken rule does not bury the results of the
        // other rows.
        for (int made = 0; made < HeapsMade && failures < 3; ++made) {
            const QuizGrid heap = makePracticeHeap(c.kind, c.difficulty, random);
            const HeapCounts counts = countHeap(heap, geometry);
            const Shape shape = shapeOf(heap);
            const int hidden = counts.cubes - counts.cubesThatShow;
            const std::string problem = problemOf(heap, c.kind, counts);
            const bool fits = problem.empty() && counts.cubes >= c.cubesLeast && counts.cubes <= c.cubesMost
                && hidden >= c.hiddenLeast && hidden <= c.hiddenMost && shape.tallColumns >= c.tallLeast
                && shape.tallColumns <= c.tallMost && shape.tiers <= c.tiersMost;
            if (!fits) {
                ++failures;
                ADD_FAILURE() << where << ", heap " << made << ": " << problem << " cubes " << counts.cubes
                              << ", hidden " << hidden << ", tall columns " << shape.tallColumns << ", tiers "
                              << shape.tiers;
            }
        }
    }
}

TEST(PracticeHeaps, heapsGrowWithTheDifficulty)
{
    ClockSeededRandom random(30);
    for (const MistakeKind kind : DiagnosedKinds) {
        // Starting from 0 means the easiest heaps must average more than one cube. After that each
        // step must add more than one: if difficulty 1 averages 2.5 cubes, difficulty 2 has to
        // average above 3.5.
        double previousMean = 0;
        for (int difficulty = EasiestPracticeDifficulty; difficulty <= HardestPracticeDifficulty; ++difficulty) {
            constexpr int HeapsMade = 100;
            int cubes = 0;
            for (int made = 0; made < HeapsMade; ++made)
                cubes += makePracticeHeap(kind, difficulty, random).countFilled();
            const double mean = static_cast<double>(cubes) / HeapsMade;
            EXPECT_GT(mean, previousMean + 1) << mistakeKindKey(kind).toStdString() << " at " << difficulty;
            previousMean = mean;
        }
    }
}

// A source that always draws the same number makes the same heap on every
// attempt; when that heap does not fit, the maker still gives one that does.
TEST(PracticeHeaps, aRandomSourceThatNeverVariesStillGivesAHeapThatShowsTheKind)
{
    const IsoGeometry geometry = quizScreenGeometry();
    for (const double draw : { 0.0, 0.5, 0.999 })
        for (const MistakeKind kind : DiagnosedKinds)
            for (int difficulty = EasiestPracticeDifficulty; difficulty <= HardestPracticeDifficulty; ++difficulty) {
                ConstantRandom random(draw);
                const QuizGrid heap = makePracticeHeap(kind, difficulty, random);
                EXPECT_EQ(problemOf(heap, kind, countHeap(heap, geometry)), "")
                    << mistakeKindKey(kind).toStdString() << " at " << difficulty << ", draws of " << draw;
                // Shows that the maker consulted the source, and did not hand back a ready heap
                // without drawing.
                EXPECT_GT(random.draws, 0);
            }
}

TEST(PracticeHeaps, aDifficultyOutsideTheRangeIsClampedAndOtherKindsPractiseHiddenCubes)
{
    const struct {
        MistakeKind kind;
        int difficulty;
        MistakeKind madeAs;
        int difficultyMadeAt;
    } cases[] = {
        { MistakeKind::FacesCounted, 0, MistakeKind::FacesCounted, 1 },
        { MistakeKind::FacesCounted, -3, MistakeKind::FacesCounted, 1 },
        { MistakeKind::OnlySeenFromAbove, 5, MistakeKind::OnlySeenFromAbove, 4 },
        { MistakeKind::LittleUnder, 1, MistakeKind::OnlyCubesThatShow, 1 },
        { MistakeKind::Right, 9, MistakeKind::OnlyCubesThatShow, 4 },
    };
    for (const auto& c : cases) {
        // Two separate sources with the same seed give both calls the same draws, so the heaps
        // match when the request is treated as the kind and difficulty beside it. With one shared
        // source, the second call would draw later numbers.
        ClockSeededRandom asked(7);
        ClockSeededRandom expected(7);
        EXPECT_EQ(makePracticeHeap(c.kind, c.difficulty, asked),
                  makePracticeHeap(c.madeAs, c.difficultyMadeAt, expected))
            << mistakeKindKey(c.kind).toStdString() << " at " << c.difficulty;
    }
}

TEST(SuitsPractice, wantsTheKindsCountWrongReadAsTheKindAndGivenByNoOtherKind)
{
    // With 8 cubes, 4 showing and 4 columns, an answer of 4 could be either mistake, so both are
    // refused while 12 faces still suits. In the row of 64 cubes, 48 faces equals no other count
    // and is refused all the same, because it is below the number of cubes.
    const struct {
        const char* heap;
        HeapCounts counts; // cubes, showing, columns, faces
        bool showing, above, faces;
    } cases[] = {
        { "every count different", { 10, 7, 4, 14 }, true, true, true },
        { "showing cubes equal the columns", { 8, 4, 4, 12 }, false, false, true },
        { "nothing hidden, one cube stacked", { 10, 10, 9, 25 }, false, true, true },
        { "a flat row", { 6, 6, 6, 18 }, false, false, true },
        { "fewer faces than cubes", { 64, 37, 16, 48 }, true, true, false },
        { "faces equal the columns", { 9, 7, 5, 5 }, true, false, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(suitsPractice(MistakeKind::OnlyCubesThatShow, c.counts), c.showing) << c.heap;
        EXPECT_EQ(suitsPractice(MistakeKind::OnlySeenFromAbove, c.counts), c.above) << c.heap;
        EXPECT_EQ(suitsPractice(MistakeKind::FacesCounted, c.counts), c.faces) << c.heap;
    }
}

} // namespace
} // namespace hakoron
