/*
 * Centres a window by its outer size, frame included, in a screen's free area or in the whole
 * screen.
 */
#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace hakoron {

void centreIn(QWidget& window, QRect area)
{
    const QSize outside = window.frameGeometry().size();
    // move() places the frame's corner: 400 wide in an area 1000 wide from 0 gives x 300.
    window.move(area.left() + (area.width() - outside.width()) / 2,
                area.top() + (area.height() - outside.height()) / 2);
}

void centreOnPrimaryScreen(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        centreIn(window, screen->availableGeometry());
}

void centreOnItsScreen(QWidget& window)
{
    if (const QScreen* screen = window.screen())
        centreIn(window, screen->geometry());
}

} // namespace hakoron
