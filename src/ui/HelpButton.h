#pragma once

#include "platform/HelpService.h"

class QPushButton;
class QWidget;

namespace hakoron {

// The adults' windows have no menu bar: a ヘルプ button, and the F1 key
// anywhere in the window, open the window's own help page over it.
QPushButton* addHelpButton(QWidget& window, QWidget* buttonParent, HelpService& help, HelpPage page);

// F1 alone, for a window whose buttons are not its own (the print preview).
void addHelpKey(QWidget& window, HelpService& help, HelpPage page);

} // namespace hakoron
