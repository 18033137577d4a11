#include "ui/ScreenCanvas.h"

#include "core/IsoGeometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace hakoron {

ScreenCanvas::ScreenCanvas(Surface& image, QWidget* parent)
    : QWidget(parent)
    , image_(image)
{
    setFixedSize(image.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), image_.image(), event->rect());
}

void ScreenCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!onMouseRelease)
        return;
    // Scaled desktops report fractions of a pixel, but Qt hands a child widget
    // its position already rounded half up; the position in the window keeps
    // the fraction. It is rounded half to even like every other conversion in
    // the program, so a click on the edge between two cells picks the same one
    // at every scale.
    const QPointF position = mapFrom(window(), event->scenePosition());
    onMouseRelease(QPoint(roundHalfEven(position.x()), roundHalfEven(position.y())), event->button());
}

} // namespace hakoron
