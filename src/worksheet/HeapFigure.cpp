/*
 * Turns a heap into polygons by running the screen's own steps: its geometry, its drawing order
 * and its sprite decide which cubes appear and where. The corners are worked out in picture pixels
 * first and only then scaled and shifted into the frame.
 */
#include "worksheet/HeapFigure.h"

#include "core/IsoRenderer.h"
#include "worksheet/WorksheetLayout.h"

namespace hakoron {

namespace {

// The geometry the quiz screen draws with, centred in its picture.
IsoGeometry pictureGeometry()
{
    // A copy, since computeOrigin writes the origin into it.
    IsoGeometry geometry = QuizGeometryConstants;
    computeOrigin(geometry, QuizGrid::Size, static_cast<int>(HeapPictureWidth), static_cast<int>(HeapPictureHeight));
    return geometry;
}

// Which cubes a heap needs depends on how the screen's cube sprite covers
// its neighbours; the sheet is drawn once.
const Surface& spriteSheet()
{
    static const Surface sheet = makeSpriteSheet();
    return sheet;
}

// The corners run round the outline, so the polygon never crosses itself. With edge 20, DepthX 10
// and DepthY 8, a top face from (0, 0) goes on to (10, -8), (30, -8) and (20, 0).
QPolygonF faceCorners(const IsoGeometry& geometry, QPointF front, CubeFace face)
{
    const double edge = geometry.Edge;
    const QPointF back(geometry.DepthX, -geometry.DepthY);
    const QPointF across(edge, 0.0);
    const QPointF down(0.0, edge);
    switch (face) {
    case CubeFace::Front:
        return QPolygonF({ front, front + across, front + across + down, front + down });
    case CubeFace::Top:
        return QPolygonF({ front, front + back, front + back + across, front + across });
    case CubeFace::Right:
        return QPolygonF(
            { front + across, front + across + back, front + across + back + down, front + across + down });
    }
    return {};
}

} // namespace

double picturePixelIn(const QRectF& frame) { return frame.width() / HeapPictureWidth; }

std::vector<FacePolygon> heapFacePolygons(const QuizGrid& grid, const QRectF& frame)
{
    const IsoGeometry geometry = pictureGeometry();
    // Taken from the width alone, so the frame needs the picture's proportions for the heap to fit
    // its height too.
    const double scale = picturePixelIn(frame);
    std::vector<FacePolygon> faces;
    for (const CellPosition cell : cubesInDrawingOrder(grid, geometry, spriteSheet(), LargeCubeSprite)) {
        const QPointF front = frontFaceCorner(geometry, cell);
        for (const CubeFace face : { CubeFace::Front, CubeFace::Top, CubeFace::Right }) {
            QPolygonF corners = faceCorners(geometry, front, face);
            for (QPointF& corner : corners)
                corner = frame.topLeft() + corner * scale;
            faces.push_back({ face, corners });
        }
    }
    return faces;
}

} // namespace hakoron
