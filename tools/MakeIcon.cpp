#include "core/SpriteSheet.h"
#include "ui/ProgramIcon.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The cubes on a transparent square, at the size the renderer draws them.
QImage drawnIcon()
{
    const QImage cubes = hakoron::makeProgramIcon(hakoron::makeSpriteSheet()).image();
    const int side = std::max(cubes.width(), cubes.height());
    QImage icon(side, side, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    // The cube picture has a white ground; only the cubes go on the icon.
    QImage clear = cubes.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < clear.height(); ++y)
        for (int x = 0; x < clear.width(); ++x)
            if (clear.pixel(x, y) == qRgb(255, 255, 255))
                clear.setPixel(x, y, qRgba(0, 0, 0, 0));
    QPainter painter(&icon);
    painter.drawImage((side - clear.width()) / 2, (side - clear.height()) / 2, clear);
    painter.end();
    return icon;
}

// The renderer draws one size of cube. Larger icons first grow by whole
// pixels, which keeps the cube edges sharp, and every size is then reached by
// smooth scaling from above, with premultiplied alpha so that the transparent
// ground leaves no dark fringe.
QImage iconOfSide(const QImage& drawn, int side)
{
    const int growth = (side + drawn.width() - 1) / drawn.width();
    const QImage grown
        = growth > 1 ? drawn.scaled(drawn.size() * growth, Qt::IgnoreAspectRatio, Qt::FastTransformation) : drawn;
    return grown.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Writes the program's icon as a square PNG for desktops and menus: at the
// size the cubes are drawn, or at the side given in pixels.
int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <icon.png> [side in pixels]\n", argv[0]);
        return 2;
    }
    QImage icon = drawnIcon();
    if (argc == 3) {
        const int side = std::atoi(argv[2]);
        if (side < 1 || side > 1024) {
            std::fprintf(stderr, "%s: the side must be 1 to 1024 pixels, not %s\n", argv[0], argv[2]);
            return 2;
        }
        icon = iconOfSide(icon, side);
    }
    return icon.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
