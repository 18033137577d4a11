/*
 * Lays twelve buttons out on the canvas and turns their clicks into signals: a digit key passes
 * its value, clear and OK pass none. What a press does is left to the receiver.
 */
#include "counting/Keypad.h"

#include "ui/ScreenButton.h"
#include "ui/ScreenFont.h"

#include <QPushButton>

namespace hakoron {

namespace {

const QRect KeypadArea(620, 334, 165, 154);
constexpr int KeyWidth = 51;
constexpr int KeyHeight = 34;

QPushButton* addKey(QWidget* keypad, const char* name, const QString& caption, int column, int row)
{
    // Three keys of 51 with gaps of 2 and margins of 4 fill the width of 165 exactly, so a new key
    // size needs a new KeypadArea.
    const QRect place(4 + column * (KeyWidth + 2), 4 + row * (KeyHeight + 3), KeyWidth, KeyHeight);
    QPushButton* key = addScreenButton(keypad, name, caption, place, 15);
    key->setFocusPolicy(Qt::NoFocus);
    return key;
}

} // namespace

Keypad::Keypad(QWidget* canvas)
    : QWidget(canvas)
{
    setObjectName(QStringLiteral("keypad"));
    setGeometry(KeypadArea);
    setAutoFillBackground(true);
    for (int digit = 0; digit <= 9; ++digit) {
        const int column = digit == 0 ? 1 : (digit - 1) % 3;
        // Digits count up from the bottom: 7 gives column 6 % 3 = 0 and row 2 - 6 / 3 = 0, the top
        // left.
        const int row = digit == 0 ? 3 : 2 - (digit - 1) / 3;
        QPushButton* key = addKey(this, "", QString::number(digit), column, row);
        key->setObjectName(QStringLiteral("keypadKey_%1").arg(digit));
        key->setFont(screenFont(20, QFont::Bold));
        connect(key, &QPushButton::clicked, this, [this, digit] { emit digitPressed(digit); });
    }
    connect(addKey(this, "keypadClear", tr("ｸﾘｱ"), 0, 3), &QPushButton::clicked, this, &Keypad::clearPressed);
    connect(addKey(this, "keypadOk", QStringLiteral("OK"), 2, 3), &QPushButton::clicked, this, &Keypad::okPressed);
}

} // namespace hakoron
