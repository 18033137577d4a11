#pragma once

#include "core/BlockGrid.h"
#include "core/SpriteSheet.h"

#include <QPolygonF>
#include <QRectF>

#include <vector>

namespace hakoron {

// One face of one cube as a shape on paper.
struct FacePolygon {
    CubeFace Face = CubeFace::Front;
    QPolygonF Corners;
};

// The heap as the screen draws it into its 321 x 269 picture (same cube
// size, origin and drawing order), scaled into the frame and made of
// polygons instead of pixels, so it stays sharp at any printer resolution.
// Every cube gives its front, top and right face, in that order; painted one
// after the other they cover what the screen's later stamps cover.
std::vector<FacePolygon> heapFacePolygons(const QuizGrid& grid, const QRectF& frame);

// The length on paper of one pixel of the screen's picture: the width of
// the cubes' edges and of the picture's frame.
double picturePixelIn(const QRectF& frame);

} // namespace hakoron
