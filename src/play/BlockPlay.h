#pragma once

#include "core/PatternFile.h"
#include "core/PlanViews.h"
#include "core/PlayProgress.h"
#include "core/SharedState.h"

#include <QPointF>

#include <cstdint>
#include <optional>

namespace hakoron {

// The palette: 32 columns and 16 rows of 15-pixel cells, block i in cell i.
inline constexpr int PaletteColumns = 32;
inline constexpr int PaletteRows = 16;
inline constexpr int PaletteCellSize = 15;
inline constexpr int PaletteCellCount = PaletteColumns * PaletteRows;

// The board: 8 x 8 cells of 20 pixels, row 1 at the bottom.
inline constexpr int BoardCellSize = 20;
inline constexpr int BoardSize = PlayGrid::Size;

// The palette cell under a point of the palette (block number 1..512); none
// below the last row. The right edge line belongs to the last column, as on
// the board, rather than to the first cell of the next row.
std::optional<int> paletteCellAt(QPointF point);

// The board cell under a point of the board. The right edge line belongs to
// column 8; the bottom edge line would be row 0, which is never drawn, counted
// or saved, so it gives no cell.
std::optional<BoardCell> boardCellAt(QPointF point);

// The corner of a block's palette cell; blocks above 512 have none.
std::optional<QPoint> paletteCellCorner(int block);

enum class PlaceOutcome { Placed, NoBlockInHand, ColumnFull };
enum class TakeBackOutcome { Lifted, NothingAbove };
enum class RecolourOutcome { Recoloured, BlackRefused };
enum class PlayPhase { Idle, Counting };

// One step of the counting knock-down.
struct KnockDownStep {
    bool tookCube = false; // false on an empty board: the step does nothing
    int block = 0; // the block that went back into the palette
    int counted = 0; // cubes taken since the counting started, shown and spoken
    bool ended = false; // the last cube went: the counting is over
};

// The rules of block play on the shared PlayGrid and MagicBlockList, with the
// hand, tier and counters of this visit. Every operation keeps UsedBlockCount + FreeBlockCount = n, one
// filled cell per block standing on the board, and CurrentBlock 0 or a free
// block. The screen draws and asks; this class decides.
class BlockPlay {
public:
    explicit BlockPlay(SharedState& state);

    // An empty board, every block in the palette, block 1 in hand, tier 1.
    void open();

    int blockCount() const { return state_.Child.MagicBlockList.count(); }
    const PlayProgress& progress() const { return progress_; }
    PlayPhase phase() const { return phase_; }
    int countedBlocks() const { return countedBlocks_; }
    bool blockFree(int block) const;
    bool isBlock(int block) const { return block >= 1 && block <= blockCount(); }
    // The board and palette ignore the mouse while the plan views cover the
    // palette and while the heap is counted away.
    bool takesClicks() const { return !progress_.PlanViewsShown && phase_ == PlayPhase::Idle; }

    // Takes a free block into the hand; false when the cell holds none.
    bool chooseBlock(int block);
    void chooseTier(int tier);
    // Puts the block in hand on the lowest empty cell at or above the chosen tier.
    PlaceOutcome place(BoardCell cell);
    // Lifts the lowest cube at or above the chosen tier back into the hand.
    TakeBackOutcome takeBack(BoardCell cell);
    // Only free blocks from the one in hand up to the clicked one are recoloured.
    bool canRecolour(int block) const;
    RecolourOutcome recolour(int block, Rgb colour);
    Rgb colourInHand() const;
    void turn();
    void setPlanViewsShown(Visibility visibility);

    // Every cube back into the palette at once.
    void knockDownAll();
    // The counting knock-down: started only with cubes on the board.
    bool startCounting();
    void stopCounting();
    // Takes the front row first, the top tier first, the right column first.
    // The block of the cube taken is in hand, also after the last one, so the
    // palette frames it while its number is spoken.
    KnockDownStep countTick();
    // After the last number: block 1 back in hand on tier 1.
    void finishCounting();

    // Builds a pattern on an emptied board with the child's blocks.
    void buildFrom(const PatternData& pattern);

private:
    void takeOff(int x, int y, int z);
    void putBlockInHand(int block);
    void resetHand();
    std::int16_t nextBlockAfter(int placed) const;

    SharedState& state_;
    PlayProgress progress_;
    PlayPhase phase_ = PlayPhase::Idle;
    int countedBlocks_ = 0;
};

} // namespace hakoron
