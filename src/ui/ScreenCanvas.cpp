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
    // Scaled desktops report fractions of a pixel; they are rounded half to
    // even like every other conversion in the program, not half up.
    const QPointF position = event->position();
    onMouseRelease(QPoint(roundHalfEven(position.x()), roundHalfEven(position.y())), event->button());
}

} // namespace hakoron
