#pragma once

#include "core/Colour.h"

#include <cstdint>

namespace hakoron {

// Where the cubes of a grid are drawn, in pixels: the front face is Edge wide,
// each row further back moves DepthX right and DepthY up, and (OriginX,
// OriginY) is the top-left corner of the front face of cell (1, 1, 1).
struct IsoGeometry {
    int Edge = 0;
    int DepthX = 0;
    int DepthY = 0;
    int OriginX = 0;
    int OriginY = 0;
    bool operator==(const IsoGeometry&) const = default;
};

inline constexpr IsoGeometry QuizGeometryConstants { 50, 25, 12, 0, 0 };
inline constexpr IsoGeometry PlayGeometryConstants { 25, 12, 6, 0, 0 };

// Nearest whole number, a half going to the even neighbour (10.5 -> 10, 233.5 -> 234).
int roundHalfEven(double value);

// Centres the drawing of a full grid of size gridSize in a picture of the
// given size by setting OriginX and OriginY.
void computeOrigin(IsoGeometry& geometry, int gridSize, int pictureWidth, int pictureHeight);

// The picture sizes of the 3-D view: 321 x 269 for the quiz grid, 317 x 269
// for the play grid.
int quizPictureWidth(const IsoGeometry& geometry);
int quizPictureHeight(const IsoGeometry& geometry);
inline constexpr int PlayPictureWidth = 317;
int playPictureHeight(const IsoGeometry& geometry);

inline constexpr Rgb StandardFrontColour = rgb(0, 255, 255);
inline constexpr Rgb StandardTopColour = rgb(255, 255, 0);
inline constexpr Rgb StandardSideColour = rgb(0, 0, 255);

struct FaceColours {
    Rgb Front = 0;
    Rgb Top = 0;
    Rgb Right = 0;
    bool operator==(const FaceColours&) const = default;
};

// The faces of a cube: its own colour on all three, or for colour 0 the
// standard colours, front and right exchanged on every other quarter turn so
// that a face keeps its colour while the heap turns.
FaceColours cubeFaceColours(Rgb cubeColour, int rotationQuarter, Rgb frontColour = StandardFrontColour,
                            Rgb topColour = StandardTopColour, Rgb sideColour = StandardSideColour);

// What a plain cube's faces (colour 0) show before the heap is turned, and
// the turn the heap stands at: together they colour every face of a heap.
struct HeapColours {
    Rgb Front = StandardFrontColour;
    Rgb Top = StandardTopColour;
    Rgb Side = StandardSideColour;
    int RotationQuarter = 1;
};

inline FaceColours cubeFaceColours(Rgb cubeColour, const HeapColours& colours)
{
    return cubeFaceColours(cubeColour, colours.RotationQuarter, colours.Front, colours.Top, colours.Side);
}

} // namespace hakoron
