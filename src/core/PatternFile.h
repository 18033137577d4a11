#pragma once

#include "core/BlockGrid.h"
#include "core/FileResult.h"
#include "core/MagicBlockList.h"
#include "core/PlayProgress.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace hakoron {

// A kept heap of the play board: whether block numbers follow, one byte per
// column and tier whose bit z - 1 is the cube in row z, and optionally the
// block number of every cell.
struct PatternData {
    std::int16_t PatternWithBlocks = 0;
    std::array<std::uint8_t, 64> shape {}; // byte of (x, y) at 8 (x - 1) + (y - 1)
    std::array<std::int16_t, 512> blockNumbers {}; // cell (x, y, z) at 64 (x - 1) + 8 (y - 1) + (z - 1)
    bool complete = true; // false when the file ended before its last field

    bool cube(int x, int y, int z) const;
    std::int16_t blockNumber(int x, int y, int z) const;
};

inline constexpr int ShapeOnlyPatternSize = 66;
inline constexpr int PatternWithBlocksSize = 1090;

QByteArray encodePattern(const PlayGrid& grid, std::int16_t patternWithBlocks);

// Reads what the bytes hold; a file cut short still yields the cubes it does
// hold (missing bytes read as empty) and is marked incomplete. Only a file
// without even its first field is refused.
ReadResult<PatternData> decodePattern(const QByteArray& bytes, const QString& path = QString());

ReadResult<PatternData> readPatternFile(const QString& path);
FileStatus writePatternFile(const QString& path, const PlayGrid& grid, std::int16_t patternWithBlocks);

// Builds a pattern on an emptied board with the child's blocks. With block
// numbers each cube takes its stored block; otherwise the cubes take blocks
// 1, 2, 3 ... in file order. A cube whose block the child lacks (or that is
// already used) is left out, so every block stands in at most one cell and
// the counters stay true: UsedBlockCount + FreeBlockCount = the block count.
void buildPattern(const PatternData& pattern, PlayGrid& grid, MagicBlockList& blocks, PlayProgress& play);

} // namespace hakoron
