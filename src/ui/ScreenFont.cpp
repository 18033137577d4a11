/*
 * Gives every caller the same typeface, sized in pixels rather than points.
 */
#include "ui/ScreenFont.h"

namespace hakoron {

QFont screenFont(int pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace hakoron
