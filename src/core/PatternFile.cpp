/*
 * Converts the play board to and from the bytes of a pattern file, and rebuilds a board from such
 * a pattern. Encoding, decoding and the two index functions share one cell order, with x
 * outermost, then y, then z, and must change together. Decoding fills a PatternData without
 * checking its block numbers; buildPattern checks them against the child's blocks when it places
 * the cubes.
 */
#include "core/PatternFile.h"

#include "core/AtomicSave.h"
#include "core/BinaryFile.h"

#include <QCoreApplication>

namespace hakoron {

namespace {

// Coordinates run from 1 to 8, so (1, 1) gives 0 and (8, 8) gives 63.
constexpr std::size_t shapeIndex(int x, int y) { return static_cast<std::size_t>(8 * (x - 1) + (y - 1)); }
constexpr std::size_t cellIndex(int x, int y, int z)
{
    // Cell (2, 1, 3) gives 64 + 0 + 2 = 66, and (8, 8, 8) gives 511, the last entry.
    return static_cast<std::size_t>(64 * (x - 1) + 8 * (y - 1) + (z - 1));
}

std::int16_t lowestFreeBlock(const MagicBlockList& blocks)
{
    for (int number = 1; number <= blocks.count(); ++number)
        if (blocks[number].BlockFree == 1)
            return static_cast<std::int16_t>(number);
    // Block numbers start at 1, so 0 can stand for no free block.
    return 0;
}

} // namespace

bool PatternData::cube(int x, int y, int z) const { return ((shape[shapeIndex(x, y)] >> (z - 1)) & 1) != 0; }

std::int16_t PatternData::blockNumber(int x, int y, int z) const { return blockNumbers[cellIndex(x, y, z)]; }

QByteArray encodePattern(const PlayGrid& grid, std::int16_t patternWithBlocks)
{
    // The leading number and 64 shape bytes make 66 bytes; 512 block numbers of two bytes each
    // bring that to 1090.
    LittleEndianWriter writer;
    writer.writeInt16(patternWithBlocks);
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            std::uint8_t bits = 0;
            // Cubes in rows 1 and 3 set bits 0 and 2, giving the byte 5.
            for (int z = 1; z <= 8; ++z)
                if (grid.filled(x, y, z))
                    bits = static_cast<std::uint8_t>(bits | (1u << (z - 1)));
            writer.writeByte(bits);
        }
    }
    if (patternWithBlocks == 1)
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                for (int z = 1; z <= 8; ++z)
                    writer.writeInt16(grid.at(x, y, z).BlockNo);
    return writer.bytes();
}

ReadResult<PatternData> decodePattern(const QByteArray& bytes, const QString& path)
{
    LittleEndianReader reader(bytes);
    PatternData pattern;
    if (!reader.readInt16(pattern.PatternWithBlocks))
        return FileError { FileProblem::TooShort, path,
                           QCoreApplication::translate("hakoron::PatternFile", "最初の欄がありません") };
    // A failed read does not end decoding, so the cubes already read are kept and only complete
    // records the loss.
    for (std::uint8_t& bits : pattern.shape)
        if (!reader.readByte(bits))
            pattern.complete = false;
    if (pattern.PatternWithBlocks != 0)
        for (std::int16_t& number : pattern.blockNumbers)
            if (!reader.readInt16(number))
                pattern.complete = false;
    return pattern;
}

ReadResult<PatternData> readPatternFile(const QString& path)
{
    ReadResult<QByteArray> bytes = readFileBytes(path, PatternWithBlocksSize);
    if (!bytes.ok())
        return bytes.error();
    return decodePattern(bytes.value(), path);
}

FileStatus writePatternFile(const QString& path, const PlayGrid& grid, std::int16_t patternWithBlocks)
{
    return replaceFileAtomically(path, encodePattern(grid, patternWithBlocks));
}

void buildPattern(const PatternData& pattern, PlayGrid& grid, MagicBlockList& blocks, PlayProgress& play)
{
    grid.clear();
    // Must come before the loop, where a block that is not free means one already placed by this
    // pattern.
    blocks.freeAll();
    const int blockCount = blocks.count();
    int used = 0;
    int nextBlock = 1;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            for (int z = 1; z <= 8; ++z) {
                if (!pattern.cube(x, y, z))
                    continue;
                int number = 0;
                if (pattern.PatternWithBlocks != 0)
                    number = pattern.blockNumber(x, y, z);
                else
                    number = nextBlock++;
                // The range is tested first because blocks[number] accepts only 1 to count(). With
                // 5 blocks and 7 cubes numbered in order, cubes 6 and 7 are left out, so used ends
                // at 5.
                if (number < 1 || number > blockCount || blocks[number].BlockFree == 0)
                    continue;
                grid.at(x, y, z) = PlayCell { 1, blocks[number].Colour, static_cast<std::int16_t>(number) };
                blocks[number].BlockFree = 0;
                ++used;
            }
        }
    }
    play.UsedBlockCount = static_cast<std::int16_t>(used);
    play.FreeBlockCount = static_cast<std::int16_t>(blockCount - used);
    // Chosen after the loop, once the flags show which blocks the pattern took.
    play.CurrentBlock = lowestFreeBlock(blocks);
}

} // namespace hakoron
