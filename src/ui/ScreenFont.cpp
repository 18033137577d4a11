/*
 * Builds the font from the language screenLanguage() gives at the call; a font handed out earlier
 * keeps the families it has.
 */
#include "ui/ScreenFont.h"

#include "platform/ProgramTranslation.h"

#include <QStringList>

namespace hakoron {

QFont screenFont(int pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("IPAPGothic"));
    if (screenLanguage() != ProgramLanguage::Japanese)
        font.setFamilies({ QStringLiteral("Andika"), QStringLiteral("IPAPGothic") });
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace hakoron
