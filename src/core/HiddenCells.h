#pragma once

#include <array>

namespace hakoron {

// A neighbour of a cube at (x, y, z) that can hide it: the cell at column
// x + dx, tier y + 1, row z + dz.
struct CellOffset {
    int dx;
    int dz;
};

// Numbered 1..8 in use; element 0 is a placeholder so the numbers read as they are.
inline constexpr std::array<CellOffset, 9> HiddenCellOffsets { {
    { 0, 0 },
    { 1, -2 },
    { 0, -1 },
    { 0, -2 },
    { 1, 0 },
    { 1, -1 },
    { 1, -3 },
    { 2, -2 },
    { 2, -3 },
} };

struct OffsetPair {
    int first; // entry number in HiddenCellOffsets
    int second;
};

// Two neighbours that together hide a cube, checked in this order.
inline constexpr std::array<OffsetPair, 10> HiddenCellPairs { {
    { 3, 5 },
    { 3, 8 },
    { 4, 2 },
    { 4, 6 },
    { 7, 2 },
    { 7, 6 },
    { 2, 5 },
    { 2, 8 },
    { 6, 5 },
    { 6, 8 },
} };

} // namespace hakoron
