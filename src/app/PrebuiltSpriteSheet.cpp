/*
 * Builds a Surface over the constant pixel array; QImage's const-pointer constructor shares the
 * data and detaches on writing.
 */
#include "app/PrebuiltSpriteSheet.h"

#include "core/SpriteSheet.h"

#include <QImage>

namespace hakoron {

Surface prebuiltSpriteSheet()
{
    return Surface(QImage(reinterpret_cast<const uchar*>(PrebuiltSpriteSheetPixels), SpriteSheetWidth,
                          SpriteSheetHeight, SpriteSheetWidth * 4, QImage::Format_RGB32));
}

} // namespace hakoron
