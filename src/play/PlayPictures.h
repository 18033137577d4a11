#pragma once

#include "core/PlayProgress.h"
#include "core/SharedState.h"
#include "core/Surface.h"

namespace hakoron {

inline constexpr QSize BoardPictureSize(161, 161);
inline constexpr QSize PalettePictureSize(481, 241);

// The board at the chosen tier: a dotted 8 x 8 grid, the cubes of that tier
// in their colours, and, unless the plan views are shown, the last clicked
// cell framed in white when a cube stands there.
void drawPlayBoard(Surface& board, const SharedState& state, const PlayProgress& play);

// The palette: a dotted 32 x 16 grid, every free block in its colour (the
// first 512 of them), and the block in hand framed in white.
void drawBlockPalette(Surface& palette, const SharedState& state, const PlayProgress& play);

} // namespace hakoron
