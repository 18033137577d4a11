#pragma once

#include "counting/QuizControls.h"

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace hakoron {

// A heading or number of the quiz screen: bold black on white at a fixed place.
QLabel* addQuizLabel(QWidget* parent, const char* name, const QString& text, QRect place, int pixelSize);

// A number the screen shows and the child cannot change: the right answer, the count.
QLineEdit* addNumberBox(QWidget* parent, const char* name, QRect place);

// Shows or hides a control and switches it on or off as the phase says.
void setControl(QWidget* control, ControlState state);

} // namespace hakoron
