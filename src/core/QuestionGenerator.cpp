/*
 * Makes the heap of a quiz question in a grid the caller owns, at random or from a listed
 * question, and then deals with cubes hidden behind others. The heap is built first.
 * applyHiddenRule then scans it and may remove cubes, so countCubes gives the right answer only
 * after that step. The flag it returns goes on to promptText, and turnQuarter later keeps the grid
 * and its turn count in step.
 */
#include "core/QuestionGenerator.h"

#include "core/HiddenCells.h"

#include <QCoreApplication>

namespace hakoron {

// The order inside a row is columns, tiers, rows, pass count: level 3 is 4 wide, 1 high and 2
// deep, with 8 to pass. buildRandomHeap uses the first three as grid indices without checking
// them, so they must stay within 1 to 4.
const std::array<LevelParameters, 20> LevelTable { {
    { 4, 1, 1, 4 },  { 1, 1, 4, 4 },  { 4, 1, 2, 8 },  { 2, 1, 4, 8 },  { 4, 1, 3, 12 },
    { 3, 1, 4, 12 }, { 4, 1, 4, 16 }, { 2, 2, 3, 10 }, { 3, 2, 2, 10 }, { 3, 2, 3, 20 },
    { 4, 2, 3, 24 }, { 3, 2, 4, 24 }, { 4, 2, 4, 28 }, { 3, 3, 3, 32 }, { 4, 3, 3, 36 },
    { 3, 3, 4, 36 }, { 4, 3, 4, 40 }, { 3, 4, 4, 50 }, { 4, 4, 3, 50 }, { 4, 4, 4, 88 },
} };

void setLevelParameters(int level, LevelParameters& parameters)
{
    if (level < 1 || level > LastLevelWithQuestions)
        return;
    // Level 21 becomes row 20, index 19.
    const int row = level <= 20 ? level : 20;
    parameters = LevelTable[static_cast<std::size_t>(row - 1)];
}

namespace {

void emptyForNewQuestion(QuizGrid& grid, std::int16_t& rotationQuarter)
{
    grid.clear();
    rotationQuarter = 1;
}

constexpr double GroundFillRate = 0.7;
constexpr double StackFillRate = 0.5;

// A neighbour counts when it lies on the grid; it covers when its cell one
// tier up is filled. Columns have no gaps, so that one cell is enough.
bool neighbourCovers(const QuizGrid& grid, int x, int y, int z, const CellOffset& offset)
{
    const int column = x + offset.dx;
    const int row = z + offset.dz;
    const int tier = y + 1;
    if (!QuizGrid::contains(column, tier, row))
        return false;
    return grid.filled(column, tier, row);
}

void emptyColumnFrom(QuizGrid& grid, int x, int fromTier, int z)
{
    // Clearing everything upwards, not just one cell, keeps the column free of gaps.
    for (int tier = fromTier; tier <= QuizGrid::Size; ++tier)
        grid.at(x, tier, z).Filled = 0;
}

void emptyNeighbourColumn(QuizGrid& grid, int x, int y, int z, const CellOffset& offset)
{
    emptyColumnFrom(grid, x + offset.dx, y + 1, z + offset.dz);
}

} // namespace

void buildRandomHeap(QuizGrid& grid, std::int16_t& rotationQuarter, const LevelParameters& parameters,
                     RandomSource& random)
{
    emptyForNewQuestion(grid, rotationQuarter);
    // Tiers run outermost because a cell looks at the one below, which must be settled first. A
    // cell over an empty one takes no draw. A column reaches tier 3 with chance 0.7 * 0.5 * 0.5 =
    // 0.175.
    for (int y = 1; y <= parameters.Tiers; ++y) {
        for (int x = 1; x <= parameters.Columns; ++x) {
            for (int z = 1; z <= parameters.Rows; ++z) {
                if (y == 1) {
                    grid.at(x, y, z).Filled = random.next() < GroundFillRate ? 1 : 0;
                } else if (grid.filled(x, y - 1, z)) {
                    grid.at(x, y, z).Filled = random.next() < StackFillRate ? 1 : 0;
                }
            }
        }
    }
}

void copyListedHeap(QuizGrid& grid, std::int16_t& rotationQuarter, const QuestionRecord& question)
{
    emptyForNewQuestion(grid, rotationQuarter);
    for (int x = 1; x <= QuizGrid::Size; ++x)
        for (int y = 1; y <= QuizGrid::Size; ++y)
            for (int z = 1; z <= QuizGrid::Size; ++z)
                grid.at(x, y, z).Filled = question.filled(x, y, z);
}

bool checkHiddenCube(QuizGrid& grid, int x, int y, int z, HiddenCubes rule, RandomSource& random)
{
    const CellOffset& single = HiddenCellOffsets[1];
    if (neighbourCovers(grid, x, y, z, single)) {
        if (rule == HiddenCubes::AskedWithTurnPrompt)
            return true;
        emptyNeighbourColumn(grid, x, y, z, single);
    }
    for (const OffsetPair& pair : HiddenCellPairs) {
        const CellOffset& first = HiddenCellOffsets[static_cast<std::size_t>(pair.first)];
        const CellOffset& second = HiddenCellOffsets[static_cast<std::size_t>(pair.second)];
        // A pair hides the cube only together, so emptying one of the two is enough. The test
        // reads the grid as thinned so far.
        if (!neighbourCovers(grid, x, y, z, first) || !neighbourCovers(grid, x, y, z, second))
            continue;
        if (rule == HiddenCubes::AskedWithTurnPrompt)
            return true;
        emptyNeighbourColumn(grid, x, y, z, random.next() < 0.5 ? first : second);
    }
    // Thinning ends here too, so it reports false even after removing cubes.
    return false;
}

bool applyHiddenRule(QuizGrid& grid, HiddenCubes rule, RandomSource& random)
{
    if (rule == HiddenCubes::Asked)
        return false;
    bool hiddenFound = false;
    // Cubes at x = 4 or z = 1 are not tested. Filled is read at each visit, so cubes already
    // thinned away are skipped.
    for (int x = 1; x <= 3; ++x)
        for (int z = 4; z >= 2; --z)
            for (int y = 4; y >= 1; --y)
                if (grid.filled(x, y, z) && checkHiddenCube(grid, x, y, z, rule, random))
                    hiddenFound = true;
    return hiddenFound;
}

int countCubes(const QuizGrid& grid) { return grid.countFilled(); }

QString promptText(HiddenCubes rule, bool hiddenFound)
{
    QString text = QCoreApplication::translate("hakoron::QuestionGenerator", "ブロックは いくつ かな？");
    if (rule == HiddenCubes::AskedWithTurnPrompt && hiddenFound)
        text += QStringLiteral("\r\n")
            + QCoreApplication::translate("hakoron::QuestionGenerator",
                                          "かくれて みえない ブロックが あるので、かいてん させて みてね！");
    return text;
}

void turnQuarter(QuizGrid& grid, std::int16_t& rotationQuarter)
{
    turnGridQuarter(grid);
    // From 3 the count goes to 4, and from 4 back to 1.
    rotationQuarter = static_cast<std::int16_t>(rotationQuarter >= 4 ? 1 : rotationQuarter + 1);
}

} // namespace hakoron
