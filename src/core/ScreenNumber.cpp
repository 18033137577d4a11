#include "core/ScreenNumber.h"

#include <QCoreApplication>

namespace hakoron {

namespace {

constexpr int DigitCount = 10;

} // namespace

QString screenNumber(int number)
{
    //: The ten digits, zero first, that numbers inside the screens' texts are
    //: written with (the question counter, the score, the tiers).
    QString digits = QCoreApplication::translate("hakoron::ScreenNumber", "０１２３４５６７８９");
    if (digits.size() != DigitCount)
        digits = QStringLiteral("0123456789");
    QString text = QString::number(number);
    for (QChar& character : text)
        if (character >= u'0' && character <= u'9')
            character = digits.at(character.unicode() - u'0');
    return text;
}

} // namespace hakoron
