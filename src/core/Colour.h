#pragma once

#include <cstdint>

namespace hakoron {

// Colours are 32-bit RGB values with red in the lowest byte. The value 0 is
// reserved: on a cube it means "draw with the standard face colours", so black
// is never a cube colour and a random black becomes rgb(1, 1, 1).
using Rgb = std::uint32_t;

constexpr Rgb rgb(int red, int green, int blue)
{
    return static_cast<Rgb>(red & 0xFF) | (static_cast<Rgb>(green & 0xFF) << 8) | (static_cast<Rgb>(blue & 0xFF) << 16);
}

constexpr int redOf(Rgb colour) { return static_cast<int>(colour & 0xFF); }
constexpr int greenOf(Rgb colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int blueOf(Rgb colour) { return static_cast<int>((colour >> 16) & 0xFF); }

inline constexpr Rgb Black = rgb(0, 0, 0);
inline constexpr Rgb White = rgb(255, 255, 255);
inline constexpr Rgb NearBlack = rgb(1, 1, 1);

} // namespace hakoron
