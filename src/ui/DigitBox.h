#pragma once

#include <QLineEdit>

class QInputMethodEvent;

namespace hakoron {

// The box a child types a number into. An input method would compose kana or
// full-width digits in it where the keys and the on-screen keypad give plain
// digits, so the box tells the input method it takes nothing from it, and of
// what one sends anyway it keeps only a finished string of plain digits.
class DigitBox : public QLineEdit {
public:
    explicit DigitBox(QWidget* parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
};

} // namespace hakoron
