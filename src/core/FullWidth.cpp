/*
 * Swaps each digit for its full-width form by offset, leaving a minus sign unchanged.
 */
#include "core/FullWidth.h"

namespace hakoron {

QString fullWidthNumber(int number)
{
    QString text = QString::number(number);
    for (QChar& character : text)
        if (character.isDigit())
            character = QChar(u'０' + (character.unicode() - u'0'));
    return text;
}

} // namespace hakoron
