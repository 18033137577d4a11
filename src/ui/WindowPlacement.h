#pragma once

#include <QRect>

class QWidget;

namespace hakoron {

// Moves a window so that its outside, frame included, sits in the middle of the area.
void centreIn(QWidget& window, QRect area);

// The middle of the primary screen's free area (without panels and docks).
void centreOnPrimaryScreen(QWidget& window);

// The middle of the whole screen the window is on; dialogs use it so they
// open where a child looks, not over the window that asked.
void centreOnItsScreen(QWidget& window);

} // namespace hakoron
