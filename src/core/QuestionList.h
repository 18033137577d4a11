#pragma once

#include "core/BlockGrid.h"

#include <QString>

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

namespace hakoron {

// One question: which cells of the 4 x 4 x 4 heap hold a cube.
class QuestionRecord {
public:
    static constexpr int Size = 4;

    std::int16_t& filled(int x, int y, int z) { return cells_[index(x, y, z)]; }
    std::int16_t filled(int x, int y, int z) const { return cells_[index(x, y, z)]; }

    static QuestionRecord fromGrid(const QuizGrid& grid);
    // The heap as a grid of standard-coloured cubes.
    QuizGrid toGrid() const;
    int countCubes() const;

    bool operator==(const QuestionRecord&) const = default;

private:
    static constexpr std::size_t index(int x, int y, int z)
    {
        assert(x >= 1 && x <= Size && y >= 1 && y <= Size && z >= 1 && z <= Size);
        return static_cast<std::size_t>(16 * (x - 1) + 4 * (y - 1) + (z - 1));
    }

    std::array<std::int16_t, 64> cells_ {};
};

// The questions of a quiz or of the editor, numbered 1..count().
struct QuestionList {
    std::vector<QuestionRecord> records;
    std::int16_t current = 0;
    QString QuestionFilePath;

    int count() const { return static_cast<int>(records.size()); }

    QuestionRecord& record(int number)
    {
        assert(number >= 1 && number <= count());
        return records[static_cast<std::size_t>(number - 1)];
    }
    const QuestionRecord& record(int number) const
    {
        assert(number >= 1 && number <= count());
        return records[static_cast<std::size_t>(number - 1)];
    }
};

// A count is a signed 16-bit number in every file that holds questions.
inline constexpr int MaxQuestionCount = 32767;

} // namespace hakoron
