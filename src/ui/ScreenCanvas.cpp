#include "ui/ScreenCanvas.h"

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
    if (onMouseRelease)
        onMouseRelease(event->position().toPoint(), event->button());
}

} // namespace hakoron
