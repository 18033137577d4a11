/*
 * Holds the pixel arithmetic of the 3-D view: the origin that centres a full grid, the picture
 * sizes, and the choice of face colours.
 */
#include "core/IsoGeometry.h"

#include <cmath>

namespace hakoron {

int roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction < 0.5)
        return static_cast<int>(lower);
    if (fraction > 0.5)
        return static_cast<int>(lower) + 1;
    // On an exact half the parity of the lower neighbour decides. This holds below zero too: -2.5
    // has lower -3, which is odd, so it becomes -2.
    const auto whole = static_cast<long long>(lower);
    return static_cast<int>(whole % 2 == 0 ? whole : whole + 1);
}

void computeOrigin(IsoGeometry& geometry, int gridSize, int pictureWidth, int pictureHeight)
{
    const int n = gridSize;
    geometry.OriginX = roundHalfEven((pictureWidth - n * (geometry.Edge + geometry.DepthX)) / 2.0);
    // Cell (1, 1, 1) is at the bottom front, so its corner lies n - 1 edges and n depths below the
    // drawing's top. Quiz constants, gridSize 4, height 269: 10.5 + 150 + 48 = 208.5, giving 208.
    geometry.OriginY = roundHalfEven((pictureHeight - n * (geometry.Edge + geometry.DepthY)) / 2.0
                                     + (n - 1) * geometry.Edge + n * geometry.DepthY);
}

int quizPictureWidth(const IsoGeometry& geometry) { return 4 * geometry.Edge + 4 * geometry.DepthX + 21; }
int quizPictureHeight(const IsoGeometry& geometry) { return 4 * geometry.Edge + 4 * geometry.DepthY + 21; }
int playPictureHeight(const IsoGeometry& geometry) { return 8 * geometry.Edge + 8 * geometry.DepthY + 21; }

FaceColours cubeFaceColours(Rgb cubeColour, int rotationQuarter, Rgb frontColour, Rgb topColour, Rgb sideColour)
{
    if (cubeColour != 0)
        return { cubeColour, cubeColour, cubeColour };
    const bool exchanged = rotationQuarter == 2 || rotationQuarter == 4;
    return exchanged ? FaceColours { sideColour, topColour, frontColour }
                     : FaceColours { frontColour, topColour, sideColour };
}

} // namespace hakoron
