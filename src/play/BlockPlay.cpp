#include "play/BlockPlay.h"

#include "core/BlockGrid.h"
#include "core/IsoGeometry.h"

#include <algorithm>
#include <cmath>

namespace hakoron {

namespace {

    constexpr BoardCell NoCell {};

    // A point is first taken to the nearest whole pixel.
    int CellOf(double pixels, int cellSize)
    {
        return static_cast<int>(std::floor(RoundHalfEven(pixels) / static_cast<double>(cellSize)));
    }

} // namespace

std::optional<int> PaletteCellAt(QPointF point)
{
    const int column = std::min(CellOf(point.x(), PaletteCellSize), PaletteColumns - 1);
    const int row = CellOf(point.y(), PaletteCellSize);
    if (column < 0 || row < 0 || row >= PaletteRows)
        return std::nullopt;
    return row * PaletteColumns + column + 1;
}

std::optional<BoardCell> BoardCellAt(QPointF point)
{
    const int x = std::min(CellOf(point.x(), BoardCellSize) + 1, BoardSize);
    const int z = BoardSize - CellOf(point.y(), BoardCellSize);
    if (x < 1 || z < 1 || z > BoardSize)
        return std::nullopt;
    return BoardCell { x, z };
}

std::optional<QPoint> PaletteCellCorner(int block)
{
    if (block < 1 || block > PaletteCellCount)
        return std::nullopt;
    return QPoint(((block - 1) % PaletteColumns) * PaletteCellSize, ((block - 1) / PaletteColumns) * PaletteCellSize);
}

BlockPlay::BlockPlay(SharedState& state)
    : state_(state)
{
}

void BlockPlay::Open()
{
    state_.PlayGrid.clear();
    state_.MagicBlockList.freeAll();
    PlayProgress& play = state_.Play;
    play = PlayProgress {};
    play.FreeBlockCount = static_cast<std::int16_t>(blockCount());
    play.CurrentBlock = blockCount() > 0 ? 1 : 0;
    phase_ = PlayPhase::Idle;
    countedBlocks_ = 0;
}

bool BlockPlay::blockFree(int block) const { return isBlock(block) && state_.MagicBlockList[block].BlockFree == 1; }

bool BlockPlay::ChooseBlock(int block)
{
    if (!blockFree(block))
        return false;
    state_.Play.CurrentBlock = static_cast<std::int16_t>(block);
    state_.Play.MarkedCell = NoCell;
    return true;
}

void BlockPlay::ChooseTier(int tier) { state_.Play.ChosenTier = static_cast<std::int16_t>(std::clamp(tier, 1, BoardSize)); }

std::int16_t BlockPlay::NextBlockAfter(int placed) const
{
    for (int block = placed + 1; block <= blockCount(); ++block)
        if (blockFree(block))
            return static_cast<std::int16_t>(block);
    for (int block = 1; block <= blockCount(); ++block)
        if (blockFree(block))
            return static_cast<std::int16_t>(block);
    return 0;
}

PlaceOutcome BlockPlay::Place(BoardCell cell)
{
    PlayProgress& play = state_.Play;
    if (!blockFree(play.CurrentBlock))
        return PlaceOutcome::NoBlockInHand;
    play.MarkedCell = cell;
    int tier = play.ChosenTier;
    while (tier <= BoardSize && state_.PlayGrid.filled(cell.x, tier, cell.z))
        ++tier;
    if (tier > BoardSize)
        return PlaceOutcome::ColumnFull;
    const int block = play.CurrentBlock;
    MagicBlock& magic = state_.MagicBlockList[block];
    state_.PlayGrid.at(cell.x, tier, cell.z) = PlayCell { 1, magic.Colour, static_cast<std::int16_t>(block) };
    magic.BlockFree = 0;
    play.CurrentBlock = NextBlockAfter(block);
    play.MarkedCell = NoCell;
    ++play.UsedBlockCount;
    --play.FreeBlockCount;
    return PlaceOutcome::Placed;
}

void BlockPlay::takeOff(int x, int y, int z)
{
    PlayCell& cell = state_.PlayGrid.at(x, y, z);
    putBlockInHand(cell.BlockNo);
    cell = PlayCell {};
    --state_.Play.UsedBlockCount;
    ++state_.Play.FreeBlockCount;
}

void BlockPlay::putBlockInHand(int block)
{
    state_.MagicBlockList[block].BlockFree = 1;
    state_.Play.CurrentBlock = static_cast<std::int16_t>(block);
}

TakeBackOutcome BlockPlay::TakeBack(BoardCell cell)
{
    PlayProgress& play = state_.Play;
    play.MarkedCell = cell;
    for (int tier = play.ChosenTier; tier <= BoardSize; ++tier)
        if (state_.PlayGrid.filled(cell.x, tier, cell.z)) {
            takeOff(cell.x, tier, cell.z);
            return TakeBackOutcome::Lifted;
        }
    return TakeBackOutcome::NothingAbove;
}

bool BlockPlay::CanRecolour(int block) const { return blockFree(block) && block >= state_.Play.CurrentBlock; }

Rgb BlockPlay::colourInHand() const
{
    const int block = state_.Play.CurrentBlock;
    return isBlock(block) ? state_.MagicBlockList[block].Colour : Black;
}

RecolourOutcome BlockPlay::Recolour(int block, Rgb colour)
{
    if (colour == Black)
        return RecolourOutcome::BlackRefused;
    for (int number = std::max<int>(state_.Play.CurrentBlock, 1); number <= block; ++number)
        if (blockFree(number))
            state_.MagicBlockList[number].Colour = colour;
    return RecolourOutcome::Recoloured;
}

void BlockPlay::Turn() { TurnGridQuarter(state_.PlayGrid); }

void BlockPlay::SetPlanViewsShown(Visibility visibility)
{
    state_.Play.PlanViewsShown = visibility == Visibility::Visible;
}

void BlockPlay::resetHand()
{
    state_.Play.CurrentBlock = blockCount() > 0 ? 1 : 0;
    state_.Play.MarkedCell = NoCell;
    state_.Play.ChosenTier = 1;
}

void BlockPlay::KnockDownAll()
{
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            for (int z = 1; z <= BoardSize; ++z)
                if (state_.PlayGrid.filled(x, y, z))
                    takeOff(x, y, z);
    resetHand();
}

bool BlockPlay::StartCounting()
{
    if (state_.Play.UsedBlockCount == 0)
        return false;
    countedBlocks_ = 0;
    phase_ = PlayPhase::Counting;
    return true;
}

void BlockPlay::StopCounting() { phase_ = PlayPhase::Idle; }

KnockDownStep BlockPlay::CountTick()
{
    KnockDownStep step;
    for (int z = 1; z <= BoardSize && !step.tookCube; ++z)
        for (int y = BoardSize; y >= 1 && !step.tookCube; --y)
            for (int x = BoardSize; x >= 1 && !step.tookCube; --x)
                if (state_.PlayGrid.filled(x, y, z)) {
                    step.block = state_.PlayGrid.at(x, y, z).BlockNo;
                    takeOff(x, y, z);
                    step.tookCube = true;
                }
    if (!step.tookCube)
        return step;
    step.counted = ++countedBlocks_;
    if (state_.Play.UsedBlockCount == 0) {
        step.ended = true;
        phase_ = PlayPhase::Idle;
        countedBlocks_ = 0;
        resetHand();
    }
    return step;
}

void BlockPlay::BuildFrom(const PatternData& pattern)
{
    BuildPattern(pattern, state_.PlayGrid, state_.MagicBlockList, state_.Play);
    state_.Dialog.PatternWithBlocks = pattern.PatternWithBlocks != 0 ? 1 : 0;
}

} // namespace hakoron
