#pragma once

#include <QStringList>

class QWidget;

namespace hakoron::testing {

// What a person would find wrong with the words of a window as it is shown
// now, one line each: a text wider than its label, button, check box, radio
// button, list, chooser, tab or menu bar (measured with the control's own
// font), a wrapped text taller than its label, and two visible controls that
// overlap. Empty when every text fits.
QStringList textProblemsIn(const QWidget& window);

} // namespace hakoron::testing
