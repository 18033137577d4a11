#pragma once

#include "core/Colour.h"
#include "core/Surface.h"

#include <QString>

namespace hakoron {

class RandomSource;

// The colour the backdrop runs into from black at the top.
enum class BackdropPalette { Red = 1, Green, Blue, Yellow, Magenta, Cyan };

inline constexpr int BackdropBands = 256;

// Band 0 is black and band 255 the full colour of the palette.
Rgb bandColour(BackdropPalette palette, int band);

// The title and the about box pick one of the six at random.
BackdropPalette randomBackdropPalette(RandomSource& random);

enum class Lettering { Without, WithTitle };
enum class Shadow { Off, On };

struct LetteringStyle {
    int PixelSize = 0;
    FontWeight Weight = FontWeight::Normal;
    QString Text;
    Rgb Colour = White;
    hakoron::Shadow Shadow = Shadow::Off;
    int Offset = 0;
};

// The program's name, written over and over on the title: bold white letters
// over a black shadow 4 to the right and 4 down.
LetteringStyle titleLetteringStyle();

// Fills the target with 256 bands from black at the top to the palette's full
// colour at the bottom, then with the title lettering if asked. The target's
// line style, width and scale are as before afterwards.
void drawBackdrop(Surface& target, BackdropPalette palette, Lettering lettering);

// Writes the text in rows across the whole target, each row two lines of text
// below the last and starting half a text width further left, first the
// shadow and then the letters. Meant for a target whose height is 512 units.
void drawTitleLettering(Surface& target, const LetteringStyle& style);

} // namespace hakoron
