/*
 * Decodes arbitrary bytes as a pattern, builds it on a new grid from a stock of blocks sized by
 * the first byte, and aborts if the counters, the grid and the block list disagree afterwards.
 * Bytes the decoder refuses end the run early, so buildPattern sees decoded patterns only.
 */
#include "core/PatternFile.h"
#include "core/SharedState.h"

#include <cstdlib>
#include <vector>

namespace {

// The play counters must stay true whatever the file held.
bool invariantsHold(const hakoron::PlayGrid& grid, const hakoron::MagicBlockList& blocks,
                    const hakoron::PlayProgress& play)
{
    const int n = blocks.count();
    if (play.UsedBlockCount + play.FreeBlockCount != n || play.UsedBlockCount != grid.countFilled())
        return false;
    std::vector<int> cells(static_cast<std::size_t>(n) + 1, 0);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            for (int z = 1; z <= 8; ++z) {
                const hakoron::PlayCell& cell = grid.at(x, y, z);
                if (!cell.Filled)
                    continue;
                // The range check must come before the count below, which uses the block number as
                // an index. The vector has n + 1 entries, so numbers 1 to n fit directly.
                if (cell.BlockNo < 1 || cell.BlockNo > n)
                    return false;
                ++cells[static_cast<std::size_t>(cell.BlockNo)];
            }
    // A block whose BlockFree is 0 must fill exactly one cell and any other none, which catches a
    // block placed twice even when the totals agree.
    for (int number = 1; number <= n; ++number)
        if (cells[static_cast<std::size_t>(number)] != (blocks[number].BlockFree == 0 ? 1 : 0))
            return false;
    return play.CurrentBlock == 0 || blocks[play.CurrentBlock].BlockFree == 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte is read below, so empty input has to stop here.
    if (size < 1)
        return 0;
    // The first byte chooses how many blocks the child owns.
    hakoron::MagicBlockList blocks;
    for (int number = 1; number <= data[0]; ++number)
        blocks.append(hakoron::rgb(number, 1, 1));
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const auto pattern = hakoron::decodePattern(bytes);
    if (!pattern.ok())
        return 0;
    hakoron::PlayGrid grid;
    hakoron::PlayProgress play;
    hakoron::buildPattern(pattern.value(), grid, blocks, play);
    if (!invariantsHold(grid, blocks, play))
        std::abort();
    return 0;
}
