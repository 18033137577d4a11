#include "core/SpriteSheet.h"
#include "ui/ProgramIcon.h"

#include <QImage>
#include <QPainter>

#include <cstdio>

// Writes the program's icon as a square PNG for desktops and menus.
int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <icon.png>\n", argv[0]);
        return 2;
    }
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
    return icon.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
