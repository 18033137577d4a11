/*
 * Shows a Surface at its own size in a widget and hands mouse releases to an optional callback.
 */
#include "title/FormCanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace hakoron {

FormCanvas::FormCanvas(Surface& image, QWidget* parent)
    : QWidget(parent)
    , image_(image)
{
    setFixedSize(image.size());
    // Qt need not erase the background, because paintEvent() covers the requested area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), image_.image(), event->rect());
}

void FormCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (onMouseRelease)
        onMouseRelease(event->position().toPoint(), event->button());
}

} // namespace hakoron
