/*
 * Converts questions between the compact record and the quiz grid, cell by cell with 1-based
 * coordinates; only the filled values travel, so colours are lost on the way through a record.
 */
#include "core/QuestionList.h"

namespace hakoron {

QuestionRecord QuestionRecord::fromGrid(const QuizGrid& grid)
{
    QuestionRecord record;
    for (int x = 1; x <= Size; ++x)
        for (int y = 1; y <= Size; ++y)
            for (int z = 1; z <= Size; ++z)
                record.filled(x, y, z) = grid.at(x, y, z).Filled;
    return record;
}

QuizGrid QuestionRecord::toGrid() const
{
    QuizGrid grid;
    for (int x = 1; x <= Size; ++x)
        for (int y = 1; y <= Size; ++y)
            for (int z = 1; z <= Size; ++z)
                grid.at(x, y, z).Filled = filled(x, y, z);
    return grid;
}

int QuestionRecord::countCubes() const
{
    int count = 0;
    // The sum equals the number of cubes as long as a filled cell holds 1.
    for (std::int16_t cell : cells_)
        count += cell;
    return count;
}

} // namespace hakoron
