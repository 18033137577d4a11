#include "counting/QuizAnswerBox.h"

#include "core/Surface.h"
#include "ui/ScreenFont.h"

#include <algorithm>

namespace hakoron {

namespace {

// The right/wrong ring is 80 x 80 with its corner 18 left of and 15 above
// the box; a 44 x 50 box sits in its middle, so the ring goes round the
// number, and the box stays inside the square that is erased for the next
// question.
const QRect TwoDigitPlace(520, 370, 44, 50);
// Three digits need a wider box. It keeps the same middle, and is lower so
// that its corners stay under the ring (outer radius 37) instead of
// showing outside it.
const QRect ThreeDigitPlace(TwoDigitPlace.left() - 8, TwoDigitPlace.top() + 3, TwoDigitPlace.width() + 16,
                            TwoDigitPlace.height() - 6);
constexpr int TypedLength = 2;
constexpr int KeypadLength = 3;

} // namespace

QuizAnswerBox::QuizAnswerBox(QWidget* canvas)
    : DigitBox(canvas)
{
    setObjectName(QStringLiteral("answerBox"));
    setGeometry(TwoDigitPlace);
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { setGeometry(text.size() > TypedLength ? ThreeDigitPlace : TwoDigitPlace); });
    setFont(screenFont(pixelsFromPoints(20.25), QFont::Bold));
    setAlignment(Qt::AlignCenter);
    setMaxLength(TypedLength);
}

void QuizAnswerBox::clearAnswer()
{
    clear();
    setMaxLength(TypedLength);
}

void QuizAnswerBox::appendDigit(int digit)
{
    if (text().size() >= KeypadLength)
        return;
    const QString entered = text() + QString::number(digit);
    setMaxLength(std::max(TypedLength, static_cast<int>(entered.size())));
    setText(entered);
    setCursorPosition(static_cast<int>(text().size()));
}

QRect QuizAnswerBox::markSquare() { return QRect(TwoDigitPlace.x() - 18, TwoDigitPlace.y() - 15, 80, 80); }

} // namespace hakoron
