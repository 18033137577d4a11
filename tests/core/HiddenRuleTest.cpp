/*
 * Checks when a cube counts as hidden behind others and what each HiddenCubes mode does about it.
 * A cube is covered by filled cells one tier higher in nearby columns, either by one particular
 * neighbour alone or by two neighbours that form a pair. AskedWithTurnPrompt reports the cover and
 * leaves the heap alone, ThinnedAway takes a covering cube off, and Asked does neither. The tests
 * go from one worked heap to each pair in the tables and then to thousands of random heaps. Random
 * sources that count or script their draws show when chance is used.
 */
#include "core/HiddenCells.h"
#include "core/QuestionGenerator.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace hakoron {
namespace {

using testing::ConstantRandom;
using testing::ScriptedRandom;

// Fills tiers 1 up to the given height, so a column never has a gap. A height of 0 would add
// nothing.
void stackColumn(QuizGrid& grid, int x, int z, int height)
{
    for (int y = 1; y <= height; ++y)
        grid.at(x, y, z).Filled = 1;
}

int height(const QuizGrid& grid, int x, int z)
{
    int height = 0;
    // The test for 4 comes first so that tier 5, which the grid does not have, is never asked for.
    // Counting stops at the first gap.
    while (height < 4 && grid.filled(x, height + 1, z))
        ++height;
    return height;
}

// The worked heap: a cube at (1, 1, 3) behind a column of two at column 2, row 1.
QuizGrid coveredHeap()
{
    // The top of the second column, (2, 2, 1), is one column over, two rows nearer and one tier
    // higher than the cube at (1, 1, 3). That one cell covers it without a partner, and the heap
    // has 3 cubes.
    QuizGrid grid;
    stackColumn(grid, 1, 3, 1);
    stackColumn(grid, 2, 1, 2);
    return grid;
}

TEST(HiddenRule, turnPromptFlagsTheCoveredCubeAndKeepsEveryCube)
{
    QuizGrid grid = coveredHeap();
    ConstantRandom random(0.3);
    const bool hidden = applyHiddenRule(grid, HiddenCubes::AskedWithTurnPrompt, random);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(grid, coveredHeap());
    EXPECT_EQ(countCubes(grid), 3);
    // The returned flag goes straight into the prompt, so the sentence about turning appears
    // because a cover was found.
    EXPECT_EQ(
        promptText(HiddenCubes::AskedWithTurnPrompt, hidden),
        QStringLiteral("ブロックは いくつ かな？\r\nかくれて みえない ブロックが あるので、かいてん させて みてね！"));
}

TEST(HiddenRule, thinningTakesTheCoveringCubeOffTheColumn)
{
    QuizGrid grid = coveredHeap();
    ConstantRandom random(0.3);
    EXPECT_FALSE(applyHiddenRule(grid, HiddenCubes::ThinnedAway, random));
    // Only the top of the covering column goes, from height 2 to 1; the cube that was hidden stays
    // and can now be seen. The count falls from 3 to 2.
    EXPECT_EQ(height(grid, 2, 1), 1);
    EXPECT_TRUE(grid.filled(1, 1, 3));
    EXPECT_EQ(countCubes(grid), 2);
    EXPECT_EQ(random.draws, 0) << "a single cover is thinned without a draw";
}

TEST(HiddenRule, askingNeverChangesTheHeapNorFlagsIt)
{
    QuizGrid grid = coveredHeap();
    stackColumn(grid, 3, 1, 4);
    const QuizGrid before = grid;
    ConstantRandom random(0.3);
    // The result is false although the cube at (1, 1, 3) is still covered: in this mode it tells
    // nothing about the heap.
    EXPECT_FALSE(applyHiddenRule(grid, HiddenCubes::Asked, random));
    EXPECT_EQ(grid, before);
    EXPECT_EQ(random.draws, 0);
}

// For a cube at (1, 1, 4) every offset entry lands on the grid; with the two
// neighbours of one pair stacked two high, exactly that pair covers it.
class PairCover : public ::testing::TestWithParam<int> {
protected:
    // Row 4 and column 1 leave room for the farthest offsets, two columns over and three rows
    // nearer, which land on (3, 1).
    static constexpr int X = 1, Y = 1, Z = 4;

    const CellOffset& first() const { return HiddenCellOffsets[HiddenCellPairs[pairIndex()].first]; }
    const CellOffset& second() const { return HiddenCellOffsets[HiddenCellPairs[pairIndex()].second]; }
    // The test parameter counts pairs from 1, the table from 0.
    std::size_t pairIndex() const { return static_cast<std::size_t>(GetParam() - 1); }

    QuizGrid heap() const
    {
        QuizGrid grid;
        grid.at(X, Y, Z).Filled = 1;
        // Height 2 puts a cube on the tier above Y, which is where a neighbour has to stand to
        // cover.
        stackColumn(grid, X + first().dx, Z + first().dz, 2);
        stackColumn(grid, X + second().dx, Z + second().dz, 2);
        return grid;
    }
};

TEST_P(PairCover, check2FindsItWithoutChangingAnything)
{
    QuizGrid grid = heap();
    ConstantRandom random(0.2);
    EXPECT_TRUE(checkHiddenCube(grid, X, Y, Z, HiddenCubes::AskedWithTurnPrompt, random));
    EXPECT_EQ(grid, heap());
    // Finding a cover needs no chance; a draw is made only to choose which neighbour to thin.
    EXPECT_EQ(random.draws, 0);
}

TEST_P(PairCover, check0BelowOneHalfThinsTheFirstNeighbour)
{
    QuizGrid grid = heap();
    // 0.4999 and the 0.5 of the next test pin the border: below one half the first neighbour loses
    // its top, from exactly one half the second does.
    ScriptedRandom random({ 0.4999 });
    EXPECT_FALSE(checkHiddenCube(grid, X, Y, Z, HiddenCubes::ThinnedAway, random));
    // The script holds one number, so this shows that the choice really took its draw.
    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(height(grid, X + first().dx, Z + first().dz), 1);
    EXPECT_EQ(height(grid, X + second().dx, Z + second().dz), 2);
}

TEST_P(PairCover, check0FromOneHalfThinsTheSecondNeighbour)
{
    QuizGrid grid = heap();
    ScriptedRandom random({ 0.5 });
    EXPECT_FALSE(checkHiddenCube(grid, X, Y, Z, HiddenCubes::ThinnedAway, random));
    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(height(grid, X + first().dx, Z + first().dz), 2);
    EXPECT_EQ(height(grid, X + second().dx, Z + second().dz), 1);
}

TEST_P(PairCover, oneNeighbourAloneDoesNotCover)
{
    QuizGrid grid;
    grid.at(X, Y, Z).Filled = 1;
    stackColumn(grid, X + first().dx, Z + first().dz, 2);
    stackColumn(grid, X + second().dx, Z + second().dz, 1); // not up to the tier above the cube
    const QuizGrid before = grid;
    ConstantRandom random(0.2);
    EXPECT_FALSE(checkHiddenCube(grid, X, Y, Z, HiddenCubes::AskedWithTurnPrompt, random));
    EXPECT_FALSE(checkHiddenCube(grid, X, Y, Z, HiddenCubes::ThinnedAway, random));
    // A half-built cover must not be thinned either, or cubes would vanish from heaps that hide
    // nothing.
    EXPECT_EQ(grid, before);
}

// The end of the range is left out, so the parameters are 1 to 10, one for each pair.
INSTANTIATE_TEST_SUITE_P(EveryPairEntry, PairCover, ::testing::Range(1, 11));

// The pairs of neighbours as heaps written out cell by cell, so that a wrong
// entry in either table shows: the cube tested is the last cell of `cube`
// (any cells under it come first), and each neighbour column reaches one tier
// above it. Entry 1, the neighbour that hides alone, stays empty throughout.
struct Cell {
    int x, y, z;
};

// The order of first and second matters, because a draw below one half thins the first.
struct PairHeap {
    const char* pair; // the two offset entries, first then second
    std::vector<Cell> cube;
    std::vector<Cell> first;
    std::vector<Cell> second;
};

// For "4+2" the cube is (3, 1, 2); (4, 2, 2) is one column over and (3, 2, 1) one row nearer, both
// a tier higher. In "7+6" and "2+5" the cube stands on tier 2, so the neighbours reach tier 3,
// which shows that the rule goes by the tier above the cube and not by a fixed height.
const PairHeap PairHeaps[] = {
    { "3+5", { { 2, 1, 3 } }, { { 2, 1, 1 }, { 2, 2, 1 } }, { { 3, 1, 2 }, { 3, 2, 2 } } },
    { "3+8", { { 2, 1, 4 } }, { { 2, 1, 2 }, { 2, 2, 2 } }, { { 4, 1, 1 }, { 4, 2, 1 } } },
    { "4+2", { { 3, 1, 2 } }, { { 4, 1, 2 }, { 4, 2, 2 } }, { { 3, 1, 1 }, { 3, 2, 1 } } },
    { "4+6", { { 3, 1, 4 } }, { { 4, 1, 4 }, { 4, 2, 4 } }, { { 4, 1, 1 }, { 4, 2, 1 } } },
    { "7+2", { { 1, 1, 3 } }, { { 3, 1, 1 }, { 3, 2, 1 } }, { { 1, 1, 2 }, { 1, 2, 2 } } },
    { "7+6",
      { { 2, 1, 4 }, { 2, 2, 4 } },
      { { 4, 1, 2 }, { 4, 2, 2 }, { 4, 3, 2 } },
      { { 3, 1, 1 }, { 3, 2, 1 }, { 3, 3, 1 } } },
    { "2+5",
      { { 1, 1, 2 }, { 1, 2, 2 } },
      { { 1, 1, 1 }, { 1, 2, 1 }, { 1, 3, 1 } },
      { { 2, 1, 1 }, { 2, 2, 1 }, { 2, 3, 1 } } },
    { "2+8", { { 1, 1, 4 } }, { { 1, 1, 3 }, { 1, 2, 3 } }, { { 3, 1, 1 }, { 3, 2, 1 } } },
    { "6+5", { { 3, 1, 4 } }, { { 4, 1, 1 }, { 4, 2, 1 } }, { { 4, 1, 3 }, { 4, 2, 3 } } },
    { "6+8", { { 1, 1, 4 } }, { { 2, 1, 1 }, { 2, 2, 1 } }, { { 3, 1, 1 }, { 3, 2, 1 } } },
};

// Takes pointers so that parts can be left out or combined without copying; they have to stay
// valid only during the call.
QuizGrid heapOf(std::initializer_list<const std::vector<Cell>*> parts)
{
    QuizGrid grid;
    for (const std::vector<Cell>* part : parts)
        for (const Cell& cell : *part)
            grid.at(cell.x, cell.y, cell.z).Filled = 1;
    return grid;
}

TEST(HiddenCellTables, eachPairHidesTheCubeOnlyWithBothNeighboursThere)
{
    for (const PairHeap& c : PairHeaps) {
        const Cell cube = c.cube.back();
        QuizGrid both = heapOf({ &c.cube, &c.first, &c.second });
        ConstantRandom random(0.25);
        EXPECT_TRUE(checkHiddenCube(both, cube.x, cube.y, cube.z, HiddenCubes::AskedWithTurnPrompt, random))
            << "pair " << c.pair;
        // Each neighbour is tried without its partner. A wrong table entry that let one of them
        // hide the cube alone would show here.
        for (const std::vector<Cell>* alone : { &c.first, &c.second }) {
            QuizGrid nearMiss = heapOf({ &c.cube, alone });
            const QuizGrid before = nearMiss;
            EXPECT_FALSE(checkHiddenCube(nearMiss, cube.x, cube.y, cube.z, HiddenCubes::AskedWithTurnPrompt, random))
                << "pair " << c.pair << " with only its " << (alone == &c.first ? "first" : "second") << " neighbour";
            EXPECT_FALSE(checkHiddenCube(nearMiss, cube.x, cube.y, cube.z, HiddenCubes::ThinnedAway, random));
            EXPECT_EQ(nearMiss, before) << "pair " << c.pair;
        }
        // The same random source served all the checks of this pair, the thinning ones included:
        // with no cover there is nothing to choose.
        EXPECT_EQ(random.draws, 0) << "pair " << c.pair;
    }
}

// Which of the two goes depends on the order within the pair.
TEST(HiddenCellTables, thinningBelowOneHalfTakesTheTopOffThePairsFirstNeighbour)
{
    for (const PairHeap& c : PairHeaps) {
        const Cell cube = c.cube.back();
        QuizGrid grid = heapOf({ &c.cube, &c.first, &c.second });
        ScriptedRandom random({ 0.25 });
        EXPECT_FALSE(checkHiddenCube(grid, cube.x, cube.y, cube.z, HiddenCubes::ThinnedAway, random))
            << "pair " << c.pair;
        EXPECT_TRUE(random.exhausted()) << "pair " << c.pair;
        QuizGrid expected = heapOf({ &c.cube, &c.first, &c.second });
        // The last cell of a column is its top, so taking it away leaves no cube floating. For
        // "2+5" that is (1, 3, 1).
        const Cell top = c.first.back();
        expected.at(top.x, top.y, top.z).Filled = 0;
        EXPECT_EQ(grid, expected) << "pair " << c.pair;
    }
}

TEST(HiddenRule, aNeighbourOffTheGridNeverCovers)
{
    // Pair 5 (entries 7 and 2) seen from (3, 1, 4): entry 7 lands on column 5.
    // Pair 8 (entries 2 and 8) seen from (1, 1, 2): entry 8 lands on row -1.
    // A cube on tier 4 has no tier above it at all.
    const struct {
        int x, y, z;
        std::vector<std::array<int, 3>> columns; // x, z, height
    } cases[] = {
        { 3, 1, 4, { { 3, 3, 4 } } },
        { 1, 1, 2, { { 1, 1, 4 } } },
        { 2,
          4,
          4,
          { { 3, 2, 4 }, { 2, 3, 4 }, { 2, 2, 4 }, { 3, 4, 4 }, { 3, 3, 4 }, { 3, 1, 4 }, { 4, 2, 4 }, { 4, 1, 4 } } },
    };
    // In the first two cases the partner that is on the grid stands 4 high, so the missing one
    // alone decides. In the third, all eight neighbour columns are full and still can't cover,
    // since tier 5 does not exist.
    for (const auto& c : cases) {
        QuizGrid grid;
        stackColumn(grid, c.x, c.z, c.y);
        for (const auto& column : c.columns)
            stackColumn(grid, column[0], column[1], column[2]);
        const QuizGrid before = grid;
        ConstantRandom random(0.2);
        EXPECT_FALSE(checkHiddenCube(grid, c.x, c.y, c.z, HiddenCubes::AskedWithTurnPrompt, random))
            << c.x << "," << c.y << "," << c.z;
        EXPECT_FALSE(checkHiddenCube(grid, c.x, c.y, c.z, HiddenCubes::ThinnedAway, random));
        EXPECT_EQ(grid, before);
        EXPECT_EQ(random.draws, 0);
    }
}

// Takes the grid by value and uses the mode that only reports, so the caller's heap stays as it is
// and no number is drawn. Column 4 and row 1 are skipped: from there too few neighbours lie on the
// grid to make a cover, as from column 4 only those straight ahead are left and they form no pair.
bool anyCandidateCovered(QuizGrid grid)
{
    ConstantRandom unused(0.0);
    for (int x = 1; x <= 3; ++x)
        for (int z = 4; z >= 2; --z)
            for (int y = 4; y >= 1; --y)
                if (grid.filled(x, y, z) && checkHiddenCube(grid, x, y, z, HiddenCubes::AskedWithTurnPrompt, unused))
                    return true;
    return false;
}

TEST(HiddenRule, afterThinningNoCandidateKeepsACoverAndColumnsStayWhole)
{
    ClockSeededRandom random(7);
    LevelParameters bounds;
    setLevelParameters(20, bounds);
    int thinned = 0;
    for (int heap = 0; heap < 3000; ++heap) {
        QuizGrid grid;
        std::int16_t quarter = 1;
        buildRandomHeap(grid, quarter, bounds, random);
        const int before = countCubes(grid);
        applyHiddenRule(grid, HiddenCubes::ThinnedAway, random);
        // Taking a cube off for one candidate must not leave another covered, so the whole grid is
        // searched again after the rule has run.
        ASSERT_FALSE(anyCandidateCovered(grid)) << "heap " << heap;
        for (int x = 1; x <= 4; ++x)
            for (int z = 1; z <= 4; ++z)
                for (int y = 2; y <= 4; ++y)
                    ASSERT_TRUE(!grid.filled(x, y, z) || grid.filled(x, y - 1, z));
        // Counts heaps that lost at least one cube, not the cubes lost.
        thinned += countCubes(grid) < before ? 1 : 0;
    }
    // Without this the test would also pass if the random heaps never had a cover to remove.
    EXPECT_GT(thinned, 100) << "the full-size heaps should often need thinning";
}

TEST(HiddenRule, aListedQuestionIsThinnedOnTheGridOnlyNotInTheList)
{
    QuestionList list;
    QuestionRecord question = QuestionRecord::fromGrid(coveredHeap());
    list.records.push_back(question);
    QuizGrid grid;
    std::int16_t quarter = 1;
    // Records are counted from 1, so record(1) is the one just added.
    copyListedHeap(grid, quarter, list.record(1));
    ConstantRandom random(0.3);
    applyHiddenRule(grid, HiddenCubes::ThinnedAway, random);
    EXPECT_EQ(countCubes(grid), 2);
    // The grid went down to 2 cubes while the record still holds 3, so thinning worked on a copy
    // and the list can supply the same heap again.
    EXPECT_EQ(list.record(1), question);
    EXPECT_EQ(list.record(1).countCubes(), 3);
}

} // namespace
} // namespace hakoron
