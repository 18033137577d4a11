#pragma once

#include "core/PlayProgress.h"
#include "core/SharedState.h"

#include <gtest/gtest.h>

#include <vector>

namespace hakoron::testing {

// A state whose child owns the given number of blocks, block i coloured
// RGB(i mod 256, 7 + i / 256, 90): every block looks different.
inline SharedState stateWithBlocks(int count)
{
    SharedState state;
    for (int number = 1; number <= count; ++number)
        state.Child.MagicBlockList.append(rgb(number % 256, 7 + number / 256, 90));
    state.Child.UserRecord.MyBlockN = static_cast<std::int16_t>(count);
    return state;
}

// The rules that every operation of block play keeps: UsedBlockCount +
// FreeBlockCount = n, UsedBlockCount filled cells, a block standing in
// exactly one cell when it is not free and in none when it is, every cube in
// its block's colour, and CurrentBlock 0 or a free block.
inline ::testing::AssertionResult playInvariantsHold(const SharedState& state, const PlayProgress& play)
{
    const MagicBlockList& blocks = state.Child.MagicBlockList;
    const int n = blocks.count();
    if (play.UsedBlockCount + play.FreeBlockCount != n)
        return ::testing::AssertionFailure()
            << "used " << play.UsedBlockCount << " + free " << play.FreeBlockCount << " is not " << n;
    if (play.UsedBlockCount != state.Play.Grid.countFilled())
        return ::testing::AssertionFailure()
            << "used " << play.UsedBlockCount << " but " << state.Play.Grid.countFilled() << " cubes";
    std::vector<int> cellsOf(static_cast<std::size_t>(n) + 1, 0);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            for (int z = 1; z <= 8; ++z) {
                const PlayCell& cell = state.Play.Grid.at(x, y, z);
                if (cell.Filled == 0)
                    continue;
                if (cell.BlockNo < 1 || cell.BlockNo > n || cell.Colour != blocks[cell.BlockNo].Colour)
                    return ::testing::AssertionFailure() << "cube " << x << "," << y << "," << z << " holds block "
                                                         << cell.BlockNo << " in the wrong colour or none";
                ++cellsOf[static_cast<std::size_t>(cell.BlockNo)];
            }
    for (int number = 1; number <= n; ++number)
        if (cellsOf[static_cast<std::size_t>(number)] != (blocks[number].BlockFree == 0 ? 1 : 0))
            return ::testing::AssertionFailure()
                << "block " << number << " stands in " << cellsOf[static_cast<std::size_t>(number)] << " cells";
    if (play.CurrentBlock != 0 && (play.CurrentBlock > n || blocks[play.CurrentBlock].BlockFree != 1))
        return ::testing::AssertionFailure() << "block " << play.CurrentBlock << " in hand is not free";
    return ::testing::AssertionSuccess();
}

} // namespace hakoron::testing
