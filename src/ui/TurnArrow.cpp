/*
 * Draws the turning arrow in code on a transparent pixmap, and holds the caller in a nested event
 * loop while a label shows it.
 */
#include "ui/TurnArrow.h"

#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace hakoron {

QPixmap makeTurnArrow()
{
    QImage image(33, 33, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor orange(235, 120, 0);
    painter.setPen(QPen(orange, 3, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree: 160 plus 220 ends at 20 degrees, so the gap
    // is at the top.
    painter.drawArc(QRectF(3, 8, 25, 17), 160 * 16, 220 * 16);
    QPainterPath head;
    head.moveTo(32, 12);
    head.lineTo(22, 12);
    head.lineTo(29, 21);
    head.closeSubpath();
    painter.fillPath(head, orange);
    return QPixmap::fromImage(image);
}

void showTurnArrow(QLabel& arrow, int milliseconds)
{
    arrow.show();
    arrow.repaint();
    if (milliseconds <= 0)
        return;
    QEventLoop pause;
    QTimer::singleShot(milliseconds, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace hakoron
