/*
 * Keeps the rules of block play: it turns mouse points into cells, moves blocks between palette
 * and board, and runs the counting knock-down. The grid and the block list live in SharedState,
 * while the hand, tier and counters are in progress_, so each move has to update both sides
 * together. Cubes leave the board through takeOff(), which also puts their block in hand. Counting
 * goes from startCounting() through repeated countTick() calls to finishCounting(), or is broken
 * off by stopCounting().
 */
#include "play/BlockPlay.h"

#include "core/BlockGrid.h"
#include "core/IsoGeometry.h"

#include <algorithm>
#include <cmath>

namespace hakoron {

namespace {

constexpr BoardCell NoCell {};

// A point is first taken to the nearest whole pixel.
int cellOf(double pixels, int cellSize)
{
    // floor, unlike integer division, sends -1 to cell -1 and not to cell 0, so points left of or
    // above the area are refused.
    return static_cast<int>(std::floor(roundHalfEven(pixels) / static_cast<double>(cellSize)));
}

} // namespace

std::optional<int> paletteCellAt(QPointF point)
{
    const int column = std::min(cellOf(point.x(), PaletteCellSize), PaletteColumns - 1);
    const int row = cellOf(point.y(), PaletteCellSize);
    if (column < 0 || row < 0 || row >= PaletteRows)
        return std::nullopt;
    // The point (480, 20) is clamped to column 31 in row 1 and gives block 64.
    return row * PaletteColumns + column + 1;
}

std::optional<BoardCell> boardCellAt(QPointF point)
{
    const int x = std::min(cellOf(point.x(), BoardCellSize) + 1, BoardSize);
    // Rows count upwards while pixels count downwards: the point (45, 130) gives x 3 and z 2, and
    // y 160 gives z 0, which is refused.
    const int z = BoardSize - cellOf(point.y(), BoardCellSize);
    if (x < 1 || z < 1 || z > BoardSize)
        return std::nullopt;
    return BoardCell { x, z };
}

std::optional<QPoint> paletteCellCorner(int block)
{
    if (block < 1 || block > PaletteCellCount)
        return std::nullopt;
    // The inverse of paletteCellAt(): block 34 is column 1, row 1, so its corner is (15, 15).
    return QPoint(((block - 1) % PaletteColumns) * PaletteCellSize, ((block - 1) / PaletteColumns) * PaletteCellSize);
}

BlockPlay::BlockPlay(SharedState& state)
    : state_(state)
{
}

void BlockPlay::open()
{
    state_.Play.Grid.clear();
    state_.Child.MagicBlockList.freeAll();
    progress_ = PlayProgress {};
    PlayProgress& play = progress_;
    play.FreeBlockCount = static_cast<std::int16_t>(blockCount());
    play.CurrentBlock = blockCount() > 0 ? 1 : 0;
    phase_ = PlayPhase::Idle;
    countedBlocks_ = 0;
}

bool BlockPlay::blockFree(int block) const
{
    // The range test comes first and guards the list access, so an empty hand (0) simply counts as
    // not free.
    return isBlock(block) && state_.Child.MagicBlockList[block].BlockFree == 1;
}

bool BlockPlay::chooseBlock(int block)
{
    if (!blockFree(block))
        return false;
    progress_.CurrentBlock = static_cast<std::int16_t>(block);
    progress_.MarkedCell = NoCell;
    return true;
}

void BlockPlay::chooseTier(int tier)
{
    progress_.ChosenTier = static_cast<std::int16_t>(std::clamp(tier, 1, BoardSize));
}

// Looks upwards from the placed block, then wraps round to the lowest free one. With five blocks,
// 4 just placed, 5 used and 2 free, it gives 2; with none free it gives 0.
std::int16_t BlockPlay::nextBlockAfter(int placed) const
{
    for (int block = placed + 1; block <= blockCount(); ++block)
        if (blockFree(block))
            return static_cast<std::int16_t>(block);
    for (int block = 1; block <= blockCount(); ++block)
        if (blockFree(block))
            return static_cast<std::int16_t>(block);
    return 0;
}

PlaceOutcome BlockPlay::place(BoardCell cell)
{
    PlayProgress& play = progress_;
    if (!blockFree(play.CurrentBlock))
        return PlaceOutcome::NoBlockInHand;
    play.MarkedCell = cell;
    int tier = play.ChosenTier;
    // From tier 3 with tiers 3 and 4 filled the cube goes to tier 5. Empty cells below the chosen
    // tier are ignored, so a cube may hang in the air. The bound is tested first, so the grid is
    // not asked about a tier beyond the board.
    while (tier <= BoardSize && state_.Play.Grid.filled(cell.x, tier, cell.z))
        ++tier;
    if (tier > BoardSize)
        return PlaceOutcome::ColumnFull;
    const int block = play.CurrentBlock;
    MagicBlock& magic = state_.Child.MagicBlockList[block];
    state_.Play.Grid.at(cell.x, tier, cell.z) = PlayCell { 1, magic.Colour, static_cast<std::int16_t>(block) };
    // Must come before nextBlockAfter(), whose wrap-round could otherwise hand out the same block
    // again.
    magic.BlockFree = 0;
    play.CurrentBlock = nextBlockAfter(block);
    play.MarkedCell = NoCell;
    ++play.UsedBlockCount;
    --play.FreeBlockCount;
    return PlaceOutcome::Placed;
}

void BlockPlay::takeOff(int x, int y, int z)
{
    // The cell must be filled. Its block number is read before the cell is cleared, since it tells
    // which block becomes free.
    PlayCell& cell = state_.Play.Grid.at(x, y, z);
    putBlockInHand(cell.BlockNo);
    cell = PlayCell {};
    --progress_.UsedBlockCount;
    ++progress_.FreeBlockCount;
}

void BlockPlay::putBlockInHand(int block)
{
    state_.Child.MagicBlockList[block].BlockFree = 1;
    progress_.CurrentBlock = static_cast<std::int16_t>(block);
}

TakeBackOutcome BlockPlay::takeBack(BoardCell cell)
{
    PlayProgress& play = progress_;
    play.MarkedCell = cell;
    // Cubes above the lifted one stay where they are. The block held before needs no return, as a
    // block in hand is still marked free.
    for (int tier = play.ChosenTier; tier <= BoardSize; ++tier)
        if (state_.Play.Grid.filled(cell.x, tier, cell.z)) {
            takeOff(cell.x, tier, cell.z);
            return TakeBackOutcome::Lifted;
        }
    return TakeBackOutcome::NothingAbove;
}

bool BlockPlay::canRecolour(int block) const { return blockFree(block) && block >= progress_.CurrentBlock; }

Rgb BlockPlay::colourInHand() const
{
    const int block = progress_.CurrentBlock;
    return isBlock(block) ? state_.Child.MagicBlockList[block].Colour : Black;
}

RecolourOutcome BlockPlay::recolour(int block, Rgb colour)
{
    if (colour == Black)
        return RecolourOutcome::BlackRefused;
    // Placed blocks in the range are skipped: with 3 in hand, 4 on the board and 6 clicked, blocks
    // 3, 5 and 6 change. The lower limit of 1 covers an empty hand.
    for (int number = std::max<int>(progress_.CurrentBlock, 1); number <= block; ++number)
        if (blockFree(number))
            state_.Child.MagicBlockList[number].Colour = colour;
    return RecolourOutcome::Recoloured;
}

void BlockPlay::turn() { turnGridQuarter(state_.Play.Grid); }

void BlockPlay::setPlanViewsShown(Visibility visibility)
{
    progress_.PlanViewsShown = visibility == Visibility::Visible;
}

void BlockPlay::resetHand()
{
    progress_.CurrentBlock = blockCount() > 0 ? 1 : 0;
    progress_.MarkedCell = NoCell;
    progress_.ChosenTier = 1;
}

void BlockPlay::knockDownAll()
{
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            for (int z = 1; z <= BoardSize; ++z)
                if (state_.Play.Grid.filled(x, y, z))
                    takeOff(x, y, z);
    // Each takeOff() changes the hand, so the reset has to follow the loops.
    resetHand();
}

bool BlockPlay::startCounting()
{
    if (progress_.UsedBlockCount == 0)
        return false;
    countedBlocks_ = 0;
    phase_ = PlayPhase::Counting;
    return true;
}

void BlockPlay::stopCounting() { phase_ = PlayPhase::Idle; }

KnockDownStep BlockPlay::countTick()
{
    KnockDownStep step;
    // tookCube ends all three loops, so one call takes at most one cube.
    for (int z = 1; z <= BoardSize && !step.tookCube; ++z)
        for (int y = BoardSize; y >= 1 && !step.tookCube; --y)
            for (int x = BoardSize; x >= 1 && !step.tookCube; --x)
                if (state_.Play.Grid.filled(x, y, z)) {
                    step.block = state_.Play.Grid.at(x, y, z).BlockNo;
                    takeOff(x, y, z);
                    step.tookCube = true;
                }
    if (!step.tookCube)
        return step;
    step.counted = ++countedBlocks_;
    // The phase stays Counting even after the last cube, so clicks remain blocked until
    // finishCounting() or stopCounting().
    step.ended = progress_.UsedBlockCount == 0;
    return step;
}

void BlockPlay::finishCounting()
{
    phase_ = PlayPhase::Idle;
    countedBlocks_ = 0;
    resetHand();
}

void BlockPlay::buildFrom(const PatternData& pattern)
{
    buildPattern(pattern, state_.Play.Grid, state_.Child.MagicBlockList, progress_);
    state_.Play.LastPattern.WithBlocks = pattern.PatternWithBlocks != 0;
}

} // namespace hakoron
