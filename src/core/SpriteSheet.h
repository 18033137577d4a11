#pragma once

#include "core/IsoGeometry.h"
#include "core/Surface.h"

#include <QPoint>
#include <QRect>

#include <array>

namespace hakoron {

// A picture on the sprite sheet and its mask: the mask is white wherever the
// picture is opaque (its outline included) and black elsewhere.
struct Sprite {
    QRect Image;
    QRect Mask;
};

inline constexpr int SpriteSheetWidth = 160;
inline constexpr int SpriteSheetHeight = 253;

inline constexpr Sprite LargeCubeSprite { QRect(0, 0, 75, 62), QRect(75, 0, 75, 62) };
inline constexpr Sprite RightMarkSprite { QRect(0, 62, 80, 80), QRect(80, 62, 80, 80) };
inline constexpr Sprite WrongMarkSprite { QRect(0, 142, 80, 80), QRect(80, 142, 80, 80) };
inline constexpr Sprite SmallCubeSprite { QRect(0, 222, 37, 31), QRect(37, 222, 37, 31) };

// The colour of the sprites' faces and marks; the cube faces are always
// flood-filled over after stamping, so it is never seen on a cube.
inline constexpr Rgb SpriteRed = rgb(255, 0, 0);

enum class CubeFace { Front, Top, Right };

// Where each face of a cube is filled from, relative to the top-left corner
// of its front face: just inside the face, clear of every edge.
QPoint cubeFaceSeed(const IsoGeometry& geometry, CubeFace face);

// Draws the whole sheet: both cubes with black one-pixel edges that close
// every face under the four-neighbour fill rule, the right ring, the wrong
// cross, and each one's mask. It draws no text, so it can be drawn on any
// thread, also before the application object exists.
Surface makeSpriteSheet();

// Puts a sprite opaquely over whatever the destination holds: the mask is
// ORed in (the silhouette turns white), then the picture is ANDed in.
void stampSprite(Surface& destination, QPoint topLeft, const Surface& sheet, const Sprite& sprite);

} // namespace hakoron
