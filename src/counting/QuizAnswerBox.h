#pragma once

#include "ui/DigitBox.h"

#include <QRect>

namespace hakoron {

// The box the child types the answer into. Typing stops at two digits; the
// keypad goes on to a third, so a third press shows in the box and is judged
// rather than silently dropped. Three digits widen the box about its middle.
class QuizAnswerBox : public DigitBox {
public:
    explicit QuizAnswerBox(QWidget* canvas);

    // Empty, and taking two typed digits again.
    void clearAnswer();
    // A keypad digit after what is there, up to three.
    void appendDigit(int digit);

    // Where the right/wrong mark goes round the box, whatever its width.
    static QRect markSquare();
};

} // namespace hakoron
