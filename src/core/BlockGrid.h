#pragma once

#include "core/Colour.h"

#include <array>
#include <cassert>
#include <cstdint>

namespace hakoron {

struct QuizCell {
    std::int16_t Filled = 0;
    Rgb Colour = 0;
    bool operator==(const QuizCell&) const = default;
};

struct PlayCell {
    std::int16_t Filled = 0;
    Rgb Colour = 0;
    std::int16_t BlockNo = 0;
    bool operator==(const PlayCell&) const = default;
};

// An N x N x N heap addressed (x, y, z): x the column from the left, y the
// tier from the bottom, z the row from the front. Each axis also has index 0,
// which stays empty so that stored files and loops can count from 1.
template <int N, typename Cell>
class BlockGrid {
public:
    static constexpr int Size = N;

    static constexpr bool contains(int x, int y, int z)
    {
        return x >= 1 && x <= N && y >= 1 && y <= N && z >= 1 && z <= N;
    }

    Cell& at(int x, int y, int z) { return cells_[index(x, y, z)]; }
    const Cell& at(int x, int y, int z) const { return cells_[index(x, y, z)]; }

    bool filled(int x, int y, int z) const { return at(x, y, z).Filled != 0; }

    void clear() { cells_.fill(Cell {}); }

    int countFilled() const
    {
        int count = 0;
        for (int x = 1; x <= N; ++x)
            for (int y = 1; y <= N; ++y)
                for (int z = 1; z <= N; ++z)
                    count += filled(x, y, z) ? 1 : 0;
        return count;
    }

    bool operator==(const BlockGrid&) const = default;

private:
    static constexpr std::size_t index(int x, int y, int z)
    {
        assert(x >= 0 && x <= N && y >= 0 && y <= N && z >= 0 && z <= N);
        return (static_cast<std::size_t>(x) * (N + 1) + static_cast<std::size_t>(y)) * (N + 1)
            + static_cast<std::size_t>(z);
    }

    std::array<Cell, (N + 1) * (N + 1) * (N + 1)> cells_ {};
};

using QuizGrid = BlockGrid<4, QuizCell>;
using PlayGrid = BlockGrid<8, PlayCell>;

// A quarter turn about the vertical axis, counter-clockwise seen from above
// with the front at the bottom: (x, y, z) -> (N + 1 - z, y, x). Every field of
// a cell moves with it; tiers never change.
template <int N, typename Cell>
void turnGridQuarter(BlockGrid<N, Cell>& grid)
{
    const BlockGrid<N, Cell> before = grid;
    for (int x = 1; x <= N; ++x)
        for (int y = 1; y <= N; ++y)
            for (int z = 1; z <= N; ++z)
                grid.at(N + 1 - z, y, x) = before.at(x, y, z);
}

} // namespace hakoron
