#pragma once

#include "core/Surface.h"

#include <cstdint>

namespace hakoron {

// The sprite sheet's pixels as the build drew them (0xffRRGGBB, row by row).
extern const std::uint32_t PrebuiltSpriteSheetPixels[];

// The sheet the build drew, without drawing it again: a surface reading the
// pixels where they lie in the program (drawing it took about 6 ms of each
// start). Writing to it would copy them first.
Surface prebuiltSpriteSheet();

} // namespace hakoron
