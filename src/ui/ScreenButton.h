#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace hakoron {

// A button at a fixed place on a screen's canvas, its caption in the screen
// font, bold, at the given size; its object name is how tests find it. Enter
// presses it when it has the focus.
QPushButton* addScreenButton(QWidget* canvas, const char* name, const QString& caption, QRect place, int pixelSize);

} // namespace hakoron
