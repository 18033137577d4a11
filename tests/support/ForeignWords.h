#pragma once

#include <QString>
#include <QStringList>

#include <string>

class QWidget;

namespace hakoron::testing {

// Every text a window shows a person: its title and those of the dialogs it
// holds, labels, buttons, check boxes, menus and their items, tab names,
// list and table headings and cells, tool tips, combo box items.
QStringList textsShownBy(const QWidget& window);

// The Latin words of the texts that a Japanese reader would not expect
// there, each with the text it stood in ("word: text"). Not counted: the
// words of AllowedLatinWords, file names, paths, keyboard accelerators and
// 「quotes」 without Japanese in them (what the user typed, a name).
// Full-width letters count as Latin.
QStringList foreignWordsIn(const QStringList& texts);

// The same, one line each, empty when there are none: for EXPECT_EQ.
std::string foreignWordsReport(const QStringList& texts);

// The words a Japanese text of this program may keep in Latin letters.
extern const QStringList AllowedLatinWords;

} // namespace hakoron::testing
