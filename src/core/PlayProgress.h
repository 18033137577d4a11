#pragma once

#include <cstdint>

namespace hakoron {

// A column of the play board: x from the left, z from the front.
struct BoardCell {
    int x = 0;
    int z = 0;
    bool operator==(const BoardCell&) const = default;
};

// Block play's hand, tier and counters during one visit.
struct PlayProgress {
    std::int16_t CurrentBlock = 0;
    std::int16_t ChosenTier = 1;
    BoardCell MarkedCell;
    std::int16_t UsedBlockCount = 0;
    std::int16_t FreeBlockCount = 0;
    bool PlanViewsShown = false;
};

} // namespace hakoron
