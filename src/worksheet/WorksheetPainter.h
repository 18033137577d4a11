#pragma once

#include "core/BlockGrid.h"
#include "core/IsoGeometry.h"
#include "core/PlanViews.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetLayout.h"

#include <QRectF>

class QPainter;

namespace hakoron {

// The faces on paper: the screen's standard colours, or three greys that a
// photocopy still tells apart.
FaceColours paperFaces(Shading shading);

// The heap in its frame: the screen's one-pixel black frame, then every cube
// filled and outlined in the screen's drawing order.
void paintHeap(QPainter& painter, const QuizGrid& grid, const QRectF& frame, const FaceColours& faces);

// One view of the heap as the hint panel draws it: dotted lines between the
// cells, and every cell that shows a cube outlined and filled with the face
// seen from that side.
void paintPlanView(QPainter& painter, const QuizGrid& grid, PlanView view, const QRectF& grid4x4,
                   const FaceColours& faces);

// Paints one page in points from the printable area's top-left corner.
void paintWorksheetPage(QPainter& painter, const Worksheet& worksheet, const WorksheetPage& page);

} // namespace hakoron
