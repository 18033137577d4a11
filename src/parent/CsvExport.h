#pragma once

#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace hakoron {

class Prompter;

// The adults' views write CSV the same way: the save chooser offers the
// file name in the user's Documents folder (their home folder when there is
// none), the writer is called with the chosen path, and the status line
// says where it went; a file that could not be written is said in a message.
// Nothing happens when the choice is cancelled.
void exportCsv(Prompter& prompter, QWidget* owner, QLabel& status, const QString& fileName,
               const std::function<bool(const QString& path)>& write);

// A label that wraps its text, found by its name.
QLabel* wrappedLabel(const QString& text, const char* name, QWidget* parent);

} // namespace hakoron
