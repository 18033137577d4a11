#pragma once

#include <QPixmap>

class QLabel;

namespace hakoron {

// The arrow every screen shows while its heap turns: a flat ring seen from
// the front with its head at the right, the way the front of the heap moves.
QPixmap makeTurnArrow();

// Shows the arrow and waits a moment: the window keeps painting, but clicks
// and keys wait until the turn is done.
void showTurnArrow(QLabel& arrow, int milliseconds);

} // namespace hakoron
