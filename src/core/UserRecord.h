#pragma once

#include <cstdint>

namespace hakoron {

// Counters of the child who is playing.
struct UserRecord {
    std::int16_t LevelN = 0; // 1 for a new child, 22 once every level is passed
    std::int16_t MyBlockN = 0; // magic blocks earned
    std::int16_t WrongN = 0; // wrong answers at the current level
    std::int16_t RightN = 0; // right answers at the current level (or of this quiz in M and W)
    bool operator==(const UserRecord&) const = default;
};

inline constexpr std::int16_t FirstLevel = 1;
inline constexpr std::int16_t AllLevelsPassed = 22;

} // namespace hakoron
