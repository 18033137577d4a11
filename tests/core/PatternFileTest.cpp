/*
 * Checks how a play board travels through the pattern format: encodePattern turns a PlayGrid into
 * bytes, decodePattern turns bytes into a pattern, and buildPattern lays that pattern on a board
 * while settling which blocks are used. The layout tests compare against offsets worked out by
 * hand, so the same mistake in encoder and decoder cannot cancel out. The tests that build boards
 * from whole, short, damaged or random bytes finish with expectPlayInvariants, which holds the
 * board, the block list and the play counters against each other. The last two tests go through
 * files in a ScratchFolder.
 */
#include "core/PatternFile.h"
#include "core/SharedState.h"
#include "support/ScratchFolder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <random>

namespace hakoron {
namespace {

using testing::bytesOf;
using testing::ScratchFolder;

// Each block gets a colour of its own, block 4 for instance rgb(4, 8, 12), so a cell that carries
// another block's colour is noticed. Numbers start at 1, and a count of 0 gives an empty list.
MagicBlockList blocksOfColours(int count)
{
    MagicBlockList blocks;
    for (int number = 1; number <= count; ++number)
        blocks.append(rgb(number, 2 * number, 3 * number));
    return blocks;
}

// UsedBlockCount + FreeBlockCount = n, one cell per block on the board, each
// filled cell carrying a block standing on it, CurrentBlock 0 or free.
void expectPlayInvariants(const PlayGrid& grid, const MagicBlockList& blocks, const PlayProgress& play)
{
    // A failing ASSERT leaves only this function, so a caller that loops needs
    // ASSERT_NO_FATAL_FAILURE around the call to stop at the first broken run.
    const int n = blocks.count();
    ASSERT_EQ(play.UsedBlockCount + play.FreeBlockCount, n);
    ASSERT_EQ(play.UsedBlockCount, grid.countFilled());
    // Indexed by the block number itself, which is why there is one element more than blocks;
    // element 0 stays unused.
    std::vector<int> cellsOfBlock(static_cast<std::size_t>(n) + 1, 0);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            for (int z = 1; z <= 8; ++z) {
                const PlayCell& cell = grid.at(x, y, z);
                if (!cell.Filled) {
                    ASSERT_EQ(cell.BlockNo, 0);
                    continue;
                }
                // Both bounds must hold before the number serves as an index into blocks and
                // cellsOfBlock.
                ASSERT_GE(cell.BlockNo, 1);
                ASSERT_LE(cell.BlockNo, n);
                ASSERT_EQ(cell.Colour, blocks[cell.BlockNo].Colour);
                ++cellsOfBlock[static_cast<std::size_t>(cell.BlockNo)];
            }
    // A tally of 2 is a block standing in two cells; a tally of 0 with BlockFree 0 is a block that
    // is neither on the board nor free.
    for (int number = 1; number <= n; ++number)
        ASSERT_EQ(cellsOfBlock[static_cast<std::size_t>(number)], blocks[number].BlockFree == 0 ? 1 : 0)
            << "block " << number;
    ASSERT_TRUE(play.CurrentBlock == 0 || blocks[play.CurrentBlock].BlockFree == 1);
}

// Changes the cell and the block's BlockFree together, as the invariants demand, but keeps no
// counters. The cell should be empty beforehand: a block already there would stay marked as used.
void place(PlayGrid& grid, MagicBlockList& blocks, int x, int y, int z, int number)
{
    grid.at(x, y, z) = PlayCell { 1, blocks[number].Colour, static_cast<std::int16_t>(number) };
    blocks[number].BlockFree = 0;
}

// A two-byte flag and 64 bytes of shape make 66; 512 block numbers of two bytes add 1024, giving
// 1090.
TEST(PatternFile, anEmptyBoardIs66BytesShapeOnlyAnd1090WithBlockNumbers)
{
    const PlayGrid empty;
    EXPECT_EQ(encodePattern(empty, 0), QByteArray(66, '\0'));
    QByteArray withBlocks(1090, '\0');
    withBlocks[0] = 1;
    EXPECT_EQ(encodePattern(empty, 1), withBlocks);
}

// The byte lies at 2 + 8 (x - 1) + (y - 1): for (2, 3, 8) that is 2 + 8 + 2 = 12, with bit 7 set,
// 0x80.
TEST(PatternFile, eachCubeIsBitZMinus1OfTheByteOfItsColumnAndTier)
{
    const struct {
        int x, y, z;
        int offset;
        int bits;
    } cases[] = {
        { 1, 1, 1, 2, 0x01 },
        { 2, 3, 8, 12, 0x80 },
        { 8, 8, 4, 65, 0x08 },
    };
    for (const auto& c : cases) {
        PlayGrid grid;
        grid.at(c.x, c.y, c.z) = PlayCell { 1, rgb(1, 2, 3), 1 };
        QByteArray expected(66, '\0');
        expected[c.offset] = static_cast<char>(c.bits);
        EXPECT_EQ(encodePattern(grid, 0), expected) << c.x << "," << c.y << "," << c.z;
    }
}

// The number of a cell lies at 66 + 2 (64 (x - 1) + 8 (y - 1) + (z - 1)), so (1, 1, 2) is at 68
// and (8, 8, 8) at 1088, the last word. 300 is 0x012C; a number above 255 is needed to show that
// the low byte comes first.
TEST(PatternFile, blockNumbersFollowTheShapeAsLittleEndianWordsXOuterZInner)
{
    PlayGrid grid;
    grid.at(1, 1, 2) = PlayCell { 1, rgb(1, 2, 3), 300 };
    grid.at(8, 8, 8) = PlayCell { 1, rgb(1, 2, 3), 7 };
    const QByteArray bytes = encodePattern(grid, 1);
    ASSERT_EQ(bytes.size(), 1090);
    EXPECT_EQ(bytes.mid(68, 2), bytesOf({ 0x2C, 0x01 }));
    EXPECT_EQ(bytes.mid(1088, 2), bytesOf({ 7, 0 }));
}

TEST(PatternFile, savedWithBlockNumbersAndReadBackRebuildsTheSameBlocks)
{
    MagicBlockList blocks = blocksOfColours(6);
    PlayGrid grid;
    place(grid, blocks, 1, 1, 1, 4);
    place(grid, blocks, 1, 2, 1, 2);
    place(grid, blocks, 5, 8, 3, 6); // floating cubes are allowed in play
    const PlayGrid saved = grid;
    const auto pattern = decodePattern(encodePattern(grid, 1));
    ASSERT_TRUE(pattern.ok());
    EXPECT_TRUE(pattern.value().complete);

    // A second list, because place has already marked blocks 2, 4 and 6 as used in the first.
    MagicBlockList reading = blocksOfColours(6);
    PlayGrid board;
    PlayProgress play;
    buildPattern(pattern.value(), board, reading, play);
    EXPECT_EQ(board, saved);
    EXPECT_EQ(play.UsedBlockCount, 3);
    EXPECT_EQ(play.FreeBlockCount, 3);
    // Blocks 2, 4 and 6 are on the board, so 1 is free to be the current block.
    EXPECT_EQ(play.CurrentBlock, 1);
    expectPlayInvariants(board, reading, play);
}

// Blocks are dealt with x outermost and y next: column 1 takes 1 and 2, column 2 takes 3 and 4,
// column 3 takes 5 and 6. Columns 4 and 5 get nothing, and with no block left CurrentBlock is 0.
TEST(PatternFile, aShapeOnlyPatternGivesBlocksInFileOrderAndDropsWhatTheChildLacks)
{
    PlayGrid grid; // ten cubes: columns x = 1..5, two tiers each
    // Filled from right to left and all with block 1, so neither the order of filling nor the
    // numbers in the grid can explain the result.
    for (int x = 5; x >= 1; --x)
        for (int y = 1; y <= 2; ++y)
            grid.at(x, y, 1) = PlayCell { 1, rgb(9, 9, 9), 1 };
    const auto pattern = decodePattern(encodePattern(grid, 0));
    ASSERT_TRUE(pattern.ok());

    MagicBlockList blocks = blocksOfColours(6);
    PlayGrid board;
    PlayProgress play;
    buildPattern(pattern.value(), board, blocks, play);
    EXPECT_EQ(play.UsedBlockCount, 6);
    EXPECT_EQ(play.FreeBlockCount, 0);
    EXPECT_EQ(play.CurrentBlock, 0);
    EXPECT_EQ(board.at(1, 1, 1).BlockNo, 1);
    EXPECT_EQ(board.at(1, 2, 1).BlockNo, 2);
    EXPECT_EQ(board.at(3, 2, 1).BlockNo, 6);
    EXPECT_FALSE(board.filled(4, 1, 1)) << "the right-hand columns are lost first";
    EXPECT_EQ(board.at(2, 1, 1).Colour, blocks[3].Colour) << "cubes take their block's colour of today";
    expectPlayInvariants(board, blocks, play);
}

TEST(PatternFile, damagedBlockNumbersAreDroppedAndTheCountersStayTrue)
{
    QByteArray bytes = encodePattern(PlayGrid(), 1);
    bytes[2] = 0x1F; // cells (1, 1, 1..5)
    // Writes the word of cell (1, 1, z), low byte first; -3 becomes 0xFD 0xFF, which reads back as
    // negative only if the word is taken as signed.
    const auto setNumber = [&bytes](int z, int number) {
        const int offset = 66 + 2 * (z - 1);
        bytes[offset] = static_cast<char>(number & 0xFF);
        bytes[offset + 1] = static_cast<char>((number >> 8) & 0xFF);
    };
    setNumber(1, 0); // no block
    setNumber(2, -3); // negative
    setNumber(3, 9); // above n
    setNumber(4, 2); // fine
    setNumber(5, 2); // the same block twice
    const auto pattern = decodePattern(bytes);
    ASSERT_TRUE(pattern.ok());
    MagicBlockList blocks = blocksOfColours(3);
    PlayGrid board;
    PlayProgress play;
    buildPattern(pattern.value(), board, blocks, play);
    // Of the two cells claiming block 2, the one met first, z = 4, keeps it.
    EXPECT_EQ(board.countFilled(), 1);
    EXPECT_EQ(board.at(1, 1, 4).BlockNo, 2);
    EXPECT_EQ(play.CurrentBlock, 1);
    expectPlayInvariants(board, blocks, play);
}

// The flag alone needs two bytes, so lengths 0 and 1 fail. With 10 bytes the shape of both cubes
// is there but no numbers, and with 67 only half of the first number, so no cube is built. At 68
// the number of (1, 1, 1) is whole and one cube stands.
TEST(PatternFile, aShortFileBuildsWhatItHoldsAndSaysItIsIncomplete)
{
    QByteArray full = encodePattern(PlayGrid(), 1);
    full[2] = 0x03; // (1, 1, 1) and (1, 1, 2)
    full[66] = 1; // block 1 for (1, 1, 1); (1, 1, 2) has its number cut off below
    const struct {
        int length;
        bool ok;
        int cubes;
    } cases[] = { { 0, false, 0 }, { 1, false, 0 }, { 2, true, 0 }, { 10, true, 0 }, { 67, true, 0 }, { 68, true, 1 } };
    for (const auto& c : cases) {
        const auto pattern = decodePattern(full.left(c.length));
        ASSERT_EQ(pattern.ok(), c.ok) << c.length;
        if (!pattern.ok())
            continue;
        EXPECT_FALSE(pattern.value().complete) << c.length;
        MagicBlockList blocks = blocksOfColours(2);
        PlayGrid board;
        PlayProgress play;
        buildPattern(pattern.value(), board, blocks, play);
        EXPECT_EQ(board.countFilled(), c.cubes) << c.length;
        expectPlayInvariants(board, blocks, play);
    }
}

TEST(PatternFile, anyBytesAtAllKeepThePlayInvariants)
{
    std::mt19937 engine(42);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 1200);
    for (int run = 0; run < 400; ++run) {
        QByteArray bytes;
        const int size = length(engine);
        // Every third run uses only the bytes 0 to 2, so block numbers such as 1 and 2 come up
        // often and repeat; with the full range most numbers lie far above the block count.
        for (int i = 0; i < size; ++i)
            bytes.append(static_cast<char>(byte(engine) % (run % 3 == 0 ? 3 : 256)));
        const auto pattern = decodePattern(bytes);
        if (!pattern.ok())
            continue;
        // The counts run from 0 to 19, so a child without blocks is covered too.
        MagicBlockList blocks = blocksOfColours(run % 20);
        PlayGrid board;
        // If buildPattern left this cell standing, the filled cells would no longer match the
        // counters.
        board.at(4, 4, 4) = PlayCell { 1, 5, 1 }; // whatever stood there before
        PlayProgress play;
        buildPattern(pattern.value(), board, blocks, play);
        ASSERT_NO_FATAL_FAILURE(expectPlayInvariants(board, blocks, play)) << "run " << run;
    }
}

TEST(PatternFile, writtenAndReadThroughTheFolder)
{
    ScratchFolder folder;
    MagicBlockList blocks = blocksOfColours(2);
    PlayGrid grid;
    place(grid, blocks, 3, 1, 3, 2);
    const QString path = folder.path(QStringLiteral("TaroTower.ptn"));
    ASSERT_TRUE(writePatternFile(path, grid, 1).ok());
    EXPECT_EQ(folder.read(QStringLiteral("TaroTower.ptn")).size(), 1090);
    // Written over the longer file on purpose: the size is 66 only if the old content is cut off.
    ASSERT_TRUE(writePatternFile(path, grid, 0).ok());
    EXPECT_EQ(folder.read(QStringLiteral("TaroTower.ptn")).size(), 66) << "no stale tail of the longer pattern";
    const auto read = readPatternFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().PatternWithBlocks, 0);
    EXPECT_TRUE(read.value().cube(3, 1, 3));
    EXPECT_FALSE(readPatternFile(folder.path(QStringLiteral("none.ptn"))).ok());
}

TEST(PatternFile, bytesAfterTheLastFieldAreIgnoredAndAFolderIsNoPattern)
{
    PlayGrid grid;
    grid.at(2, 3, 8) = PlayCell { 1, rgb(1, 2, 3), 1 };
    ScratchFolder folder;
    // The tail reaches past offset 1090, so it covers the whole place where block numbers would
    // lie; only the flag of 0 tells the reader to leave them alone.
    folder.write(QStringLiteral("long.ptn"), encodePattern(grid, 0) + QByteArray(2000, '\x7F'));
    const auto read = readPatternFile(folder.path(QStringLiteral("long.ptn")));
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read.value().complete);
    EXPECT_EQ(read.value().blockNumbers, (std::array<std::int16_t, 512> {})) << "a shape-only file has no numbers";
    EXPECT_TRUE(read.value().cube(2, 3, 8));

    QDir(folder.path(QString())).mkdir(QStringLiteral("folder.ptn"));
    const auto folderRead = readPatternFile(folder.path(QStringLiteral("folder.ptn")));
    ASSERT_FALSE(folderRead.ok());
    EXPECT_EQ(folderRead.error().problem, FileProblem::CannotOpen);
}

} // namespace
} // namespace hakoron
