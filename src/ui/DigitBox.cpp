#include "ui/DigitBox.h"

#include <QInputMethodEvent>

#include <algorithm>

namespace hakoron {

namespace {

constexpr Qt::InputMethodHints DigitHints = Qt::ImhDigitsOnly | Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText;

bool plainDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar character) {
        return character >= u'0' && character <= u'9';
    });
}

} // namespace

DigitBox::DigitBox(QWidget* parent)
    : QLineEdit(parent)
{
    // QLineEdit turns the attribute back on whenever it becomes editable again,
    // so the query below answers for it as well.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(DigitHints);
}

QVariant DigitBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

// Nothing is composed in the box: no preedit text is shown, and a finished
// string goes in only when it is what the digit keys would have typed.
void DigitBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (!plainDigits(event->commitString())) {
        event->ignore();
        return;
    }
    QInputMethodEvent digits;
    digits.setCommitString(event->commitString());
    QLineEdit::inputMethodEvent(&digits);
}

} // namespace hakoron
