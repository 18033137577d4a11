#include "core/SpriteSheet.h"

#include <QImage>

#include <cstdio>

// Writes the sprite sheet as a C++ array of its pixels, so that the program
// starts with the sheet drawn at build time by the same renderer instead of
// drawing it at every start.
int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <pixels.cpp>\n", argv[0]);
        return 2;
    }
    const QImage sheet = hakoron::makeSpriteSheet().image();
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    // Sized by the constants the program wraps the pixels with, so that a
    // sheet drawn larger than they say does not compile.
    std::fprintf(out,
                 "// Drawn by hakoron_make_sprite_sheet; not edited by hand.\n"
                 "#include \"app/PrebuiltSpriteSheet.h\"\n"
                 "#include \"core/SpriteSheet.h\"\n\n"
                 "namespace hakoron {\n\n"
                 "alignas(16) const std::uint32_t PrebuiltSpriteSheetPixels[SpriteSheetWidth * SpriteSheetHeight] = {");
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x)
            std::fprintf(out, "%s0x%08x,", x % 8 == 0 ? "\n    " : " ", static_cast<unsigned>(sheet.pixel(x, y)));
    }
    std::fprintf(out, "\n};\n\n} // namespace hakoron\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
