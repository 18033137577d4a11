/*
 * Paints a vertical run of 256 colour bands and, if asked, staggered rows of repeated text over
 * them. drawBackdrop sets a vertical scale of 512 units, fills the bands from the top down, then
 * hands over to drawTitleLettering while that scale still holds. The lettering measures its text
 * once and passes the sizes to printRows, which runs once for the shadow and once for the letters.
 */
#include "core/Backdrop.h"

#include "core/IsoGeometry.h"
#include "core/Random.h"

#include <cmath>

#include <QCoreApplication>

namespace hakoron {

namespace {

// The backdrop is drawn in a height of 512 units, two units per band.
constexpr double BackdropScaleHeight = 2.0 * BackdropBands;

struct LetteringPass {
    Rgb Colour = White;
    int StartX = 0;
    double StartY = 0.0;
};

// One pass of rows. The row count runs over the width in steps of a line
// height, which gives more rows than the height needs; rows that start more
// than a line below the bottom would be clipped away entirely and are skipped.
void printRows(Surface& target, const QString& text, int textWidth, double lineHeight, const LetteringPass& pass)
{
    // A row needs enough copies to cross the right edge from wherever it starts. With a width of
    // 640 and a text width of 200, a start at 0 gives 3 + 1 = 4 copies, reaching 800; the next row
    // starts at -100 and gets 3 + 1 = 4, reaching 700.
    const int clientWidth = target.width();
    const int rows = static_cast<int>(std::floor(clientWidth / lineHeight)) + 1;
    const double lastVisibleStart = target.heightInUnits() + lineHeight;
    target.setForeColour(pass.Colour);
    target.setCursor(0.0, pass.StartY);
    int startX = pass.StartX;
    for (int row = 0; row < rows && target.cursorY() < lastVisibleStart; ++row) {
        target.setCursor(startX, target.cursorY());
        const int copies = static_cast<int>(std::floor(static_cast<double>(clientWidth - startX) / textWidth)) + 1;
        for (int copy = 0; copy < copies; ++copy)
            target.print(text);
        target.newLine();
        target.newLine();
        startX = roundHalfEven(startX - textWidth / 2.0);
    }
}

} // namespace

Rgb bandColour(BackdropPalette palette, int band)
{
    switch (palette) {
    case BackdropPalette::Red:
        return rgb(band, 0, 0);
    case BackdropPalette::Green:
        return rgb(0, band, 0);
    case BackdropPalette::Blue:
        return rgb(0, 0, band);
    case BackdropPalette::Yellow:
        return rgb(band, band, 0);
    case BackdropPalette::Magenta:
        return rgb(band, 0, band);
    case BackdropPalette::Cyan:
        return rgb(0, band, band);
    }
    // Reached only by a value outside the enumeration, which the cast in randomBackdropPalette
    // could produce if its range and the enumerators no longer matched.
    return Black;
}

BackdropPalette randomBackdropPalette(RandomSource& random)
{
    return static_cast<BackdropPalette>(random.between1And(6));
}

LetteringStyle titleLetteringStyle()
{
    // The spaces at the end of the text keep the copies apart, since printRows adds no gap of its
    // own.
    return { pixelsFromPoints(20),
             FontWeight::Bold,
             QCoreApplication::translate("hakoron::Backdrop", "ハコロン？  "),
             White,
             Shadow::On,
             4 };
}

void drawBackdrop(Surface& target, BackdropPalette palette, Lettering lettering)
{
    // Must come before the state is changed, as it holds what is put back on leaving.
    const KeepDrawingState keep(target);
    target.setDrawingState({ LineStyle::InsideSolid, 2, BackdropScaleHeight });
    for (int band = 0; band < BackdropBands; ++band)
        target.filledBox({ 0, 2 * band }, { target.width(), 2 * band + 2 }, bandColour(palette, band));
    if (lettering == Lettering::WithTitle)
        drawTitleLettering(target, titleLetteringStyle());
}

void drawTitleLettering(Surface& target, const LetteringStyle& style)
{
    target.setFont(style.PixelSize, style.Weight);
    const int textWidth = target.textWidth(style.Text);
    const double lineHeight = target.textHeight();
    // Both sizes are divisors in printRows, so text that measures nothing is not drawn.
    if (textWidth <= 0 || lineHeight <= 0.0)
        return;
    // The shadow goes first so that the letters cover it where they overlap. With a line height of
    // 30 and an offset of 4 it starts at (4, 19), the letters at (0, 15).
    if (style.Shadow == Shadow::On)
        printRows(target, style.Text, textWidth, lineHeight, { Black, style.Offset, lineHeight / 2 + style.Offset });
    printRows(target, style.Text, textWidth, lineHeight, { style.Colour, 0, lineHeight / 2 });
}

} // namespace hakoron
