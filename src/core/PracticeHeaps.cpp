#include "core/PracticeHeaps.h"

#include "core/MistakeDiagnosis.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace hakoron {

bool suitsPractice(MistakeKind kind, const HeapCounts& counts)
{
    if (!heapCanShow(kind, counts))
        return false;
    const int count = *countOfKind(kind, counts);
    for (const MistakeKind other : DiagnosedKinds)
        if (other != kind && countOfKind(other, counts) == count)
            return false;
    return true;
}

namespace {

// How one difficulty's heaps are made, and what a made heap must hold to
// be kept.
struct HeapPlan {
    int columns; // the floor used, from the front left corner
    int rows;
    int floorLeast; // floor cells filled
    int floorMost;
    int tallLeast; // of them, columns higher than one
    int tallMost;
    int tallest; // the height of such a column, from 2
    // A cube two rows behind a column one column to its right that stands
    // at least two high: that column hides it.
    bool plantsHiddenCube;
    int cubesLeast;
    int cubesMost;
    int hiddenLeast;
    int hiddenMost;
};

constexpr int AnyNumber = QuizGrid::Size * QuizGrid::Size * QuizGrid::Size;

using DifficultyPlans = std::array<HeapPlan, HardestPracticeDifficulty>;

constexpr DifficultyPlans HiddenCubePlans { {
    { 3, 3, 3, 5, 1, 2, 3, true, 1, 8, 1, 1 },
    { 3, 4, 4, 7, 2, 3, 3, true, 1, 12, 1, 2 },
    { 4, 4, 6, 10, 3, 5, 3, true, 1, 18, 2, 3 },
    { 4, 4, 8, 13, 4, 8, 4, true, 1, AnyNumber, 3, AnyNumber },
} };

constexpr DifficultyPlans TallColumnPlans { {
    { 3, 2, 2, 4, 1, 1, 3, false, 1, AnyNumber, 0, 0 },
    { 3, 3, 3, 6, 2, 2, 3, false, 1, AnyNumber, 0, 0 },
    { 3, 3, 5, 8, 2, 4, 3, false, 1, AnyNumber, 0, AnyNumber },
    { 4, 4, 7, 12, 3, 6, 4, false, 1, AnyNumber, 0, AnyNumber },
} };

constexpr DifficultyPlans FacePlans { {
    { 3, 2, 1, 3, 0, 0, 1, false, 1, 3, 0, 0 },
    { 3, 2, 3, 4, 0, 1, 2, false, 3, 5, 0, AnyNumber },
    { 3, 3, 5, 7, 1, 3, 2, false, 6, 9, 0, AnyNumber },
    { 4, 3, 7, 11, 2, 5, 3, false, 10, 16, 0, AnyNumber },
} };

const HeapPlan& planOf(MistakeKind kind, int difficulty)
{
    const auto index = static_cast<std::size_t>(
        std::clamp(difficulty, EasiestPracticeDifficulty, HardestPracticeDifficulty) - EasiestPracticeDifficulty);
    switch (kind) {
    case MistakeKind::OnlySeenFromAbove:
        return TallColumnPlans[index];
    case MistakeKind::FacesCounted:
        return FacePlans[index];
    default:
        return HiddenCubePlans[index];
    }
}

MistakeKind practisedKind(MistakeKind kind)
{
    return std::find(DiagnosedKinds.begin(), DiagnosedKinds.end(), kind) != DiagnosedKinds.end()
        ? kind
        : MistakeKind::OnlyCubesThatShow;
}

struct FloorCell {
    int x;
    int z;
    bool operator==(const FloorCell&) const = default;
};

int between(int least, int most, RandomSource& random) { return least + random.between1And(most - least + 1) - 1; }

std::vector<FloorCell> shuffledFloor(int columns, int rows, RandomSource& random)
{
    std::vector<FloorCell> cells;
    for (int x = 1; x <= columns; ++x)
        for (int z = 1; z <= rows; ++z)
            cells.push_back({ x, z });
    for (std::size_t index = 0; index + 1 < cells.size(); ++index) {
        const int left = static_cast<int>(cells.size() - index);
        std::swap(cells[index], cells[index + static_cast<std::size_t>(random.between1And(left) - 1)]);
    }
    return cells;
}

void raiseColumn(QuizGrid& heap, FloorCell cell, int height)
{
    for (int tier = 1; tier <= height; ++tier)
        heap.at(cell.x, tier, cell.z).Filled = 1;
}

// Takes the hidden cube and the column hiding it out of the cells still to
// fill: the cube somewhere two rows back and not in the last column.
void plantHiddenCube(QuizGrid& heap, std::vector<FloorCell>& cells, const HeapPlan& plan, RandomSource& random)
{
    const FloorCell hidden { between(1, plan.columns - 1, random), between(3, plan.rows, random) };
    const FloorCell hider { hidden.x + 1, hidden.z - 2 };
    raiseColumn(heap, hidden, 1);
    raiseColumn(heap, hider, between(2, plan.tallest, random));
    std::erase(cells, hidden);
    std::erase(cells, hider);
}

// Columns and heights within the plan's bounds; the hidden cube and its
// column count among the floor cells and the tall columns.
QuizGrid sampleHeap(const HeapPlan& plan, RandomSource& random)
{
    std::vector<FloorCell> cells = shuffledFloor(plan.columns, plan.rows, random);
    int floor = between(plan.floorLeast, plan.floorMost, random);
    int tall = between(plan.tallLeast, plan.tallMost, random);
    QuizGrid heap;
    if (plan.plantsHiddenCube) {
        plantHiddenCube(heap, cells, plan, random);
        floor -= 2;
        tall -= 1;
    }
    for (int index = 0; index < floor && index < static_cast<int>(cells.size()); ++index) {
        const FloorCell cell = cells[static_cast<std::size_t>(index)];
        raiseColumn(heap, cell, index < tall ? between(2, plan.tallest, random) : 1);
    }
    return heap;
}

bool fitsPlan(const HeapPlan& plan, MistakeKind kind, const QuizGrid& heap)
{
    const int cubes = heap.countFilled();
    if (cubes < plan.cubesLeast || cubes > plan.cubesMost)
        return false; // known before the costly count of what shows
    const HeapCounts counts = countQuizHeap(heap);
    const int hidden = counts.cubes - counts.cubesThatShow;
    return hidden >= plan.hiddenLeast && hidden <= plan.hiddenMost && suitsPractice(kind, counts);
}

// Kept when no made heap fits, which a real random source all but never
// gives: the easiest heap of each kind. Cells as (x, tier, z).
struct Cube {
    int x;
    int y;
    int z;
};

QuizGrid fallbackHeap(MistakeKind kind)
{
    std::vector<Cube> cells;
    switch (kind) {
    case MistakeKind::OnlySeenFromAbove: // a column of three beside a cube
        cells = { { 1, 1, 1 }, { 2, 1, 1 }, { 2, 2, 1 }, { 2, 3, 1 } };
        break;
    case MistakeKind::FacesCounted: // two cubes side by side
        cells = { { 1, 1, 1 }, { 2, 1, 1 } };
        break;
    default: // a cube two rows behind a column of three
        cells = { { 1, 1, 3 }, { 2, 1, 1 }, { 2, 2, 1 }, { 2, 3, 1 } };
        break;
    }
    QuizGrid heap;
    for (const Cube cell : cells)
        heap.at(cell.x, cell.y, cell.z).Filled = 1;
    return heap;
}

constexpr int MostAttempts = 200;

} // namespace

QuizGrid makePracticeHeap(MistakeKind kind, int difficulty, RandomSource& random)
{
    const MistakeKind practised = practisedKind(kind);
    const HeapPlan& plan = planOf(practised, difficulty);
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        QuizGrid heap = sampleHeap(plan, random);
        if (fitsPlan(plan, practised, heap))
            return heap;
    }
    return fallbackHeap(practised);
}

} // namespace hakoron
