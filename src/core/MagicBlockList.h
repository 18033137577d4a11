#pragma once

#include "core/Colour.h"

#include <cassert>
#include <cstdint>
#include <vector>

namespace hakoron {

struct MagicBlock {
    Rgb Colour = 0;
    std::int16_t BlockFree = 1; // 1 = in the palette, 0 = standing on the board
    bool operator==(const MagicBlock&) const = default;
};

// The child's earned blocks, numbered 1..count(); number 0 is never used.
class MagicBlockList {
public:
    int count() const { return static_cast<int>(blocks_.size()); }
    bool empty() const { return blocks_.empty(); }

    MagicBlock& operator[](int number)
    {
        assert(number >= 1 && number <= count());
        return blocks_[static_cast<std::size_t>(number - 1)];
    }
    const MagicBlock& operator[](int number) const
    {
        assert(number >= 1 && number <= count());
        return blocks_[static_cast<std::size_t>(number - 1)];
    }

    // Grows or shrinks to count blocks, keeping those that remain.
    void resize(int newCount) { blocks_.resize(static_cast<std::size_t>(newCount)); }
    void append(Rgb colour) { blocks_.push_back(MagicBlock { colour, 1 }); }
    void clear() { blocks_.clear(); }

    void freeAll()
    {
        for (MagicBlock& block : blocks_)
            block.BlockFree = 1;
    }

    bool operator==(const MagicBlockList&) const = default;

private:
    std::vector<MagicBlock> blocks_;
};

} // namespace hakoron
