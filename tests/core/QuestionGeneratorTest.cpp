/*
 * Checks the steps that turn a level into a question: the level picks size bounds from a table, a
 * random source decides which cells within them are filled, and the hidden-cube rule and the
 * prompt then act on the finished heap. Statistical checks run over many heaps, while scripted
 * random numbers pin down single draws, their order and the exact thresholds. Grid positions are x
 * for the column, y for the tier and z for the row, counted from 1. Both ways of filling a grid,
 * random and from a listed question, must clear what an earlier question left and set the quarter
 * turn back to 1.
 */
#include "core/QuestionGenerator.h"
#include "core/SharedState.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::ConstantRandom;
using testing::ScriptedRandom;

// Each expected row reads columns, tiers, rows, pass count, so level 8 is 2 wide, 2 high and 3
// deep and passes after 10 right answers. Level 21 has no row of its own and shares the one for
// level 20.
TEST(SetLevelParameters, looksUpTheRowAndLevel21PlaysWithRow20)
{
    const struct {
        int level;
        LevelParameters expected;
    } cases[] = {
        { 1, { 4, 1, 1, 4 } },   { 2, { 1, 1, 4, 4 } },   { 8, { 2, 2, 3, 10 } },
        { 20, { 4, 4, 4, 88 } }, { 21, { 4, 4, 4, 88 } },
    };
    for (const auto& c : cases) {
        LevelParameters parameters;
        setLevelParameters(c.level, parameters);
        EXPECT_EQ(parameters, c.expected) << "level " << c.level;
    }
}

TEST(SetLevelParameters, aLevelOutsideOneTo21LeavesTheParametersAlone)
{
    // 0 and 22 are the nearest levels on either side of the accepted range. The output parameter
    // must keep its old values, so a caller cannot tell from it that the level was refused.
    for (int level : { 0, 22, -1, 100 }) {
        LevelParameters parameters { 3, 2, 1, 7 };
        setLevelParameters(level, parameters);
        EXPECT_EQ(parameters, (LevelParameters { 3, 2, 1, 7 })) << "level " << level;
    }
}

TEST(SetLevelParameters, passingAllTwentyLevelsTakes512RightAnswers)
{
    int total = 0;
    // Summed over the table rather than over levels 1 to 21, since level 21 would count the 88 of
    // row 20 twice and give 600.
    for (const LevelParameters& row : LevelTable)
        total += row.PassCount;
    EXPECT_EQ(total, 512);
}

// Counts behind the two fill rates. The stacked rate is conditional: a cell over an empty one is
// not a chance, because no cube may stand there.
struct HeapStatistics {
    long groundCells = 0;
    long groundFilled = 0;
    long stackedChances = 0; // cells above a filled cell, within bounds
    long stackedFilled = 0;
};

// Every cube within the level's bounds and standing on the one below.
void expectWithinBoundsAndGrounded(const QuizGrid& grid, const LevelParameters& bounds, int level)
{
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y)
            for (int z = 1; z <= 4; ++z) {
                if (!grid.filled(x, y, z))
                    continue;
                // A fatal assertion in a helper leaves just the helper, so the caller has to check
                // for the failure itself.
                ASSERT_TRUE(x <= bounds.Columns && y <= bounds.Tiers && z <= bounds.Rows)
                    << "level " << level << " cube at " << x << "," << y << "," << z;
                // Tier 1 stands on the floor and has no cell below it to look up.
                if (y > 1) {
                    ASSERT_TRUE(grid.filled(x, y - 1, z)) << "level " << level << " floating cube";
                }
            }
}

void tally(const QuizGrid& grid, const LevelParameters& bounds, HeapStatistics& statistics)
{
    for (int x = 1; x <= bounds.Columns; ++x)
        for (int z = 1; z <= bounds.Rows; ++z) {
            ++statistics.groundCells;
            statistics.groundFilled += grid.filled(x, 1, z) ? 1 : 0;
            for (int y = 2; y <= bounds.Tiers; ++y)
                if (grid.filled(x, y - 1, z)) {
                    ++statistics.stackedChances;
                    statistics.stackedFilled += grid.filled(x, y, z) ? 1 : 0;
                }
        }
}

TEST(BuildRandomHeap, everyLevelStaysInBoundsNeverFloatsAndFillsAtTheSetRates)
{
    ClockSeededRandom random(20261213);
    HeapStatistics statistics;
    for (int level = 1; level <= 21; ++level) {
        LevelParameters bounds;
        setLevelParameters(level, bounds);
        // One generator serves all 63000 heaps. Levels 20 and 21 alone give 2 * 3000 * 16 = 96000
        // floor cells, a standard error near 0.0015, so the tolerance of 0.01 leaves ample room.
        for (int heap = 0; heap < 3000; ++heap) {
            QuizGrid grid;
            // For a level with smaller bounds this cube lies outside them, so a builder that
            // clears just its own cells would fail the bounds check.
            grid.at(4, 4, 4) = QuizCell { 1, rgb(5, 5, 5) }; // left over from an earlier question
            std::int16_t quarter = 3;
            buildRandomHeap(grid, quarter, bounds, random);
            ASSERT_EQ(quarter, 1);
            ASSERT_NO_FATAL_FAILURE(expectWithinBoundsAndGrounded(grid, bounds, level));
            tally(grid, bounds, statistics);
        }
    }
    // The cast comes before the division; dividing the two integers would give 0.
    const double groundRate = static_cast<double>(statistics.groundFilled) / statistics.groundCells;
    const double stackRate = static_cast<double>(statistics.stackedFilled) / statistics.stackedChances;
    EXPECT_NEAR(groundRate, 0.7, 0.01);
    EXPECT_NEAR(stackRate, 0.5, 0.01);
}

TEST(BuildRandomHeap, level1FillsTheFrontRowOfTheFloorAtTheThresholdOf07)
{
    // Cells (1..4, 1, 1) in order; r just below 0.7 fills, 0.7 itself does not.
    ScriptedRandom random({ 0.6999999, 0.7, 0.0, 0.9999 });
    LevelParameters bounds;
    setLevelParameters(1, bounds);
    QuizGrid grid;
    std::int16_t quarter = 1;
    buildRandomHeap(grid, quarter, bounds, random);
    EXPECT_TRUE(random.exhausted());
    EXPECT_TRUE(grid.filled(1, 1, 1));
    EXPECT_FALSE(grid.filled(2, 1, 1));
    EXPECT_TRUE(grid.filled(3, 1, 1));
    EXPECT_FALSE(grid.filled(4, 1, 1));
    EXPECT_EQ(countCubes(grid), 2);
}

TEST(BuildRandomHeap, aCubeGoesOnTopBelowTheThresholdOf05AndOnlyAboveAFilledCell)
{
    // Level 8: 2 columns, 2 tiers, 3 rows; tier 1 in the order x then z.
    LevelParameters bounds;
    setLevelParameters(8, bounds);
    ScriptedRandom random({
        0.1, 0.1, 0.9, // x = 1: z = 1, 2 filled, z = 3 empty
        0.1, 0.1, 0.1, // x = 2: all filled
        0.4999999, 0.5, // tier 2, x = 1: z = 1 fills, z = 2 not; z = 3 has nothing below, no draw
        0.0, 0.99, 0.2, // tier 2, x = 2
    });
    QuizGrid grid;
    std::int16_t quarter = 1;
    buildRandomHeap(grid, quarter, bounds, random);
    // Six draws for the floor and five for tier 2 use up the script. A needless draw for (1, 2, 3)
    // would take the 0.0 meant for (2, 2, 1) and shift the rest.
    EXPECT_TRUE(random.exhausted()) << "used " << random.used();
    EXPECT_TRUE(grid.filled(1, 2, 1));
    EXPECT_FALSE(grid.filled(1, 2, 2));
    EXPECT_FALSE(grid.filled(1, 2, 3));
    EXPECT_TRUE(grid.filled(2, 2, 1));
    EXPECT_FALSE(grid.filled(2, 2, 2));
    EXPECT_TRUE(grid.filled(2, 2, 3));
    EXPECT_EQ(countCubes(grid), 8);
}

TEST(BuildRandomHeap, anEmptyHeapIsPosedWithTheAnswerZeroAndTheOneLinePrompt)
{
    LevelParameters bounds;
    setLevelParameters(1, bounds);
    // 0.9 is above the floor threshold of 0.7, so no cell fills and nothing can stand on top
    // either.
    ConstantRandom random(0.9);
    QuizGrid grid;
    std::int16_t quarter = 1;
    buildRandomHeap(grid, quarter, bounds, random);
    const bool hidden = applyHiddenRule(grid, HiddenCubes::AskedWithTurnPrompt, random);
    EXPECT_FALSE(hidden);
    EXPECT_EQ(countCubes(grid), 0);
    EXPECT_EQ(promptText(HiddenCubes::AskedWithTurnPrompt, hidden), QStringLiteral("ブロックは いくつ かな？"));
}

TEST(CopyListedHeap, copiesTheCubesWithStandardColoursAndStartsTheTurnsAgain)
{
    QuestionRecord question;
    question.filled(1, 1, 1) = 1;
    question.filled(4, 1, 4) = 1;
    question.filled(4, 2, 4) = 1;
    QuizGrid grid;
    // Two kinds of leftover: a coloured cube where the listed question has none, and a colour on
    // an empty cell that the question is about to fill.
    grid.at(2, 1, 2) = QuizCell { 1, rgb(200, 0, 0) };
    grid.at(1, 1, 1).Colour = rgb(0, 200, 0);
    std::int16_t quarter = 4;
    copyListedHeap(grid, quarter, question);
    EXPECT_EQ(quarter, 1);
    EXPECT_EQ(countCubes(grid), 3);
    EXPECT_TRUE(grid.filled(4, 2, 4));
    EXPECT_FALSE(grid.filled(2, 1, 2));
    EXPECT_EQ(grid.at(1, 1, 1).Colour, 0u);
}

TEST(PromptText, asksToTurnOnlyWhenCheckIs2AndACubeIsHidden)
{
    const QString oneLine = QStringLiteral("ブロックは いくつ かな？");
    const QString twoLines
        = oneLine + QStringLiteral("\r\nかくれて みえない ブロックが あるので、かいてん させて みてね！");
    EXPECT_EQ(promptText(HiddenCubes::AskedWithTurnPrompt, true), twoLines);
    EXPECT_EQ(promptText(HiddenCubes::AskedWithTurnPrompt, false), oneLine);
    EXPECT_EQ(promptText(HiddenCubes::Asked, true), oneLine);
    // The prompt goes by the setting as well as the flag, so a hidden cube alone does not bring
    // the second line.
    EXPECT_EQ(promptText(HiddenCubes::ThinnedAway, true), oneLine);
}

} // namespace
} // namespace hakoron
