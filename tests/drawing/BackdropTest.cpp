/*
 * Checks a backdrop drawn on in-memory surfaces by reading the pixels back. The colour tests fix
 * the two ends and the middle of each palette's ramp and the mapping from a random draw to a
 * palette. The band tests compare whole surfaces with a second calculation of which band owns a
 * row, at several heights. The lettering tests share a fixture that draws a blue backdrop with its
 * title once per test and measures the text separately, then use exact white and black pixels to
 * tell letters and shadows from the bands.
 */
#include "DrawingFixtures.h"

#include "core/Backdrop.h"
#include "core/IsoGeometry.h"

#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace hakoron {
namespace {

using testing::pixelsMatch;

constexpr BackdropPalette AllPalettes[] = { BackdropPalette::Red,    BackdropPalette::Green,   BackdropPalette::Blue,
                                            BackdropPalette::Yellow, BackdropPalette::Magenta, BackdropPalette::Cyan };

struct PaletteEnds {
    BackdropPalette Palette;
    // Each channel must be 0 or 255, because the test derives the middle of the ramp by masking
    // this value.
    Rgb Full;
};

class BackdropPaletteEnds : public ::testing::TestWithParam<PaletteEnds> { };

TEST_P(BackdropPaletteEnds, runFromBlackToTheFullColour)
{
    EXPECT_EQ(ShownColour { bandColour(GetParam().Palette, 0) }, ShownColour { Black });
    EXPECT_EQ(ShownColour { bandColour(GetParam().Palette, 255) }, ShownColour { GetParam().Full });
    // Masking with 128 keeps 128 where the full channel is 255 and 0 where it is 0, so yellow
    // gives (128, 128, 0).
    EXPECT_EQ(ShownColour { bandColour(GetParam().Palette, 128) },
              ShownColour { GetParam().Full & rgb(128, 128, 128) });
}

INSTANTIATE_TEST_SUITE_P(Backdrop, BackdropPaletteEnds,
                         ::testing::Values(PaletteEnds { BackdropPalette::Red, rgb(255, 0, 0) },
                                           PaletteEnds { BackdropPalette::Green, rgb(0, 255, 0) },
                                           PaletteEnds { BackdropPalette::Blue, rgb(0, 0, 255) },
                                           PaletteEnds { BackdropPalette::Yellow, rgb(255, 255, 0) },
                                           PaletteEnds { BackdropPalette::Magenta, rgb(255, 0, 255) },
                                           PaletteEnds { BackdropPalette::Cyan, rgb(0, 255, 255) }));

TEST(BackdropRandomPalette, takesTheWholePartOfSixTimesTheDrawPlusOne)
{
    // The draws sit on and just below the steps: 1/6 - 1e-9 gives 1.999999994, whole part 1, still
    // red, while 1/6 gives 2, green. 0.5 gives 4, yellow, and 0.999999 gives 6.999994, whole part
    // 6, cyan.
    hakoron::testing::ScriptedRandom random({ 0.0, 1.0 / 6 - 1e-9, 1.0 / 6, 0.5, 5.0 / 6 - 1e-9, 0.999999 });
    const BackdropPalette expected[] = { BackdropPalette::Red,    BackdropPalette::Red,     BackdropPalette::Green,
                                         BackdropPalette::Yellow, BackdropPalette::Magenta, BackdropPalette::Cyan };
    for (const BackdropPalette palette : expected)
        EXPECT_EQ(randomBackdropPalette(random), palette);
    // Six calls must use up the six scripted draws, so choosing a palette costs one draw.
    EXPECT_TRUE(random.exhausted());
}

// The last band that starts at or above a row: each band is drawn from its
// top row to the top row of the next, which paints over the shared row.
int bandOfRow(int row, int height)
{
    int band = 0;
    // A band is 2 of 512 units high, and its top is rounded to the nearest row. At height 300
    // bands 1, 2 and 3 start at rows 1, 2 and 4 (1.17, 2.34 and 3.52 before rounding), so row 3
    // still belongs to band 2.
    while (band + 1 < BackdropBands && std::floor(2.0 * (band + 1) * height / 512.0 + 0.5) <= row)
        ++band;
    return band;
}

class BackdropBandsFill : public ::testing::TestWithParam<std::tuple<BackdropPalette, int>> { };

TEST_P(BackdropBandsFill, theWholeClientAreaFromBlackAtTheTopToTheFullColourAtTheBottom)
{
    const auto [palette, height] = GetParam();
    Surface target(37, height);
    // This colour has three different non-zero channels, while every palette leaves at least one
    // channel at 0, so a row the backdrop fails to paint shows up as a mismatch.
    target.setBackColour(rgb(1, 2, 3));
    target.clear();
    drawBackdrop(target, palette, Lettering::Without);
    EXPECT_TRUE(
        pixelsMatch(target, target.rect(), [&](int, int y) { return bandColour(palette, bandOfRow(y, height)); }));
    EXPECT_EQ(ShownColour { target.pixel(0, 0) }, ShownColour { Black });
    // The last band has to reach the bottom row at each tested height: at 300 it starts at
    // floor(510 * 300 / 512 + 0.5) = 299, which is exactly the last row.
    EXPECT_EQ(ShownColour { target.pixel(36, height - 1) }, ShownColour { bandColour(palette, 255) });
}

INSTANTIATE_TEST_SUITE_P(Backdrop, BackdropBandsFill,
                         ::testing::Combine(::testing::ValuesIn(AllPalettes), ::testing::Values(512, 300, 461, 700)));

// At 512 pixels of height each band is exactly two rows.
TEST(BackdropBands, areTwoRowsEachWhenTheHeightIs512)
{
    Surface target(5, 512);
    drawBackdrop(target, BackdropPalette::Yellow, Lettering::Without);
    // The expected colour is written out without the helpers above, so an error shared by them and
    // the drawing would still show. Row 101 must be (50, 50, 0).
    EXPECT_TRUE(pixelsMatch(target, target.rect(), [](int, int y) { return rgb(y / 2, y / 2, 0); }));
}

TEST(BackdropState, lineStyleWidthAndScaleAreAsBeforeAfterwards)
{
    // The title is drawn too, so both the bands and the lettering must leave the caller's state as
    // they found it, whether it was the default or not.
    for (const DrawingState before :
         { DrawingState {}, DrawingState { LineStyle::Dotted, 3, 0.0 }, DrawingState { LineStyle::Solid, 1, 100.0 } }) {
        Surface target(200, 150);
        target.setDrawingState(before);
        drawBackdrop(target, BackdropPalette::Cyan, Lettering::WithTitle);
        EXPECT_EQ(target.drawingState(), before);
    }
}

// Lettering ------------------------------------------------------------------

class TitleLettering : public ::testing::Test {
protected:
    // With 512 pixels of height the backdrop's units are pixels, so the
    // shadow's offset is 4 pixels down as well as across.
    void SetUp() override
    {
        drawBackdrop(target, BackdropPalette::Blue, Lettering::WithTitle);
        // Measuring on a separate surface leaves the drawn target untouched. The font must be set
        // before the width and height are read, or they would describe another font.
        Surface measure(10, 10);
        const LetteringStyle style = titleLetteringStyle();
        measure.setFont(style.PixelSize, style.Weight);
        textWidth = measure.textWidth(style.Text);
        lineHeight = static_cast<int>(measure.textHeight());
    }

    // The comparison is exact, so a blended edge pixel would not count as part of a letter.
    bool isWhite(int x, int y) const { return target.pixel(x, y) == White; }

    Surface target { 640, 512 };
    int textWidth = 0;
    int lineHeight = 0;
};

TEST_F(TitleLettering, usesTheNameInBoldAt20Points)
{
    const LetteringStyle style = titleLetteringStyle();
    EXPECT_EQ(style.Text, QStringLiteral("ハコロン？  "));
    // 20 points at 96 dots per inch are 26.67 pixels, rounded to 27.
    EXPECT_EQ(style.PixelSize, 27);
    EXPECT_EQ(style.Weight, FontWeight::Bold);
    EXPECT_EQ(style.Colour, White);
    EXPECT_EQ(style.Shadow, Shadow::On);
    EXPECT_EQ(style.Offset, 4);
    EXPECT_GT(textWidth, 5 * 20);
}

TEST_F(TitleLettering, isWhiteOverABlackShadowFourPixelsDownAndRight)
{
    int white = 0;
    for (int y = 0; y + 4 < target.height(); ++y)
        for (int x = 0; x + 4 < target.width(); ++x) {
            if (!isWhite(x, y))
                continue;
            ++white;
            // White is allowed here because another part of a letter may cover the shadow.
            const Rgb below = target.pixel(x + 4, y + 4);
            ASSERT_TRUE(below == White || below == Black) << "no shadow under " << x << ", " << y;
        }
    // Without a minimum count the loop above would pass on a backdrop with no letters at all.
    EXPECT_GT(white, 5000);
    // Every shadow pixel lies 4 down and right of a letter pixel; rows 0 and
    // 1 are the black band of the backdrop itself.
    for (int y = 4; y < target.height(); ++y)
        for (int x = 4; x < target.width(); ++x)
            if (target.pixel(x, y) == Black) {
                ASSERT_TRUE(isWhite(x - 4, y - 4)) << "shadow without a letter at " << x << ", " << y;
            }
}

TEST_F(TitleLettering, leavesOnlyBandColoursWhiteAndBlack)
{
    EXPECT_TRUE(pixelsMatch(target, target.rect(), [&](int x, int y) {
        const Rgb pixel = target.pixel(x, y);
        // White and black pixels are compared with themselves and so always match; any other pixel
        // must be the untouched band, which is y / 2 at this height.
        return pixel == White || pixel == Black ? pixel : bandColour(BackdropPalette::Blue, y / 2);
    }));
}

// Each row is the row above it two lines lower and half a text width further
// left; rows reach the bottom of the client area.
TEST_F(TitleLettering, rowsAreStaggeredByHalfATextWidthAndFillTheArea)
{
    const int firstRowTop = (lineHeight + 1) / 2;
    // An odd width ends in a half, which goes to the even neighbour: 165 gives a shift of 82, and
    // 167 gives 84.
    const int shift = -roundHalfEven(-textWidth / 2.0);
    // Three passes compare four rows of text. The lowest pixel row read is firstRowTop + 7 *
    // lineHeight - 1, which must stay inside the surface; a line height of 40 gives 299.
    for (int row = 0; row + 1 < 4; ++row) {
        const int top = firstRowTop + 2 * row * lineHeight;
        for (int y = top; y < top + lineHeight; ++y)
            for (int x = 8 + shift; x < target.width(); ++x)
                ASSERT_EQ(isWhite(x, y), isWhite(x - shift, y + 2 * lineHeight))
                    << "row " << row << " at " << x << ", " << y;
    }
    for (int top = 0; top + 2 * lineHeight <= target.height(); top += 2 * lineHeight) {
        const QRect band(0, top, target.width(), 2 * lineHeight);
        EXPECT_GT(testing::countPixels(target, band, White), 500) << "band from " << top;
        // The window is a full text width because the stagger moves the letters sideways from row
        // to row, so a narrower strip could fall on a gap.
        EXPECT_GT(testing::countPixels(target, QRect(0, top, textWidth, 2 * lineHeight), White), 50)
            << "left edge at " << top;
        EXPECT_GT(
            testing::countPixels(target, QRect(target.width() - textWidth, top, textWidth, 2 * lineHeight), White), 50)
            << "right edge at " << top;
    }
}

// At another height the vertical offset of the shadow is 4 of the 512 units.
TEST(TitleLetteringScale, shadowOffsetIsFourUnitsOfTheScaledHeight)
{
    Surface target(400, 384);
    drawBackdrop(target, BackdropPalette::Red, Lettering::WithTitle);
    int letters = 0;
    for (int y = 0; y + 3 < target.height(); ++y)
        for (int x = 0; x + 4 < target.width(); ++x)
            if (target.pixel(x, y) == White) {
                ++letters;
                // At height 384 the drop is 4 * 384 / 512 = 3 rows, while the offset across stays
                // at 4 pixels.
                const Rgb below = target.pixel(x + 4, y + 3);
                ASSERT_TRUE(below == White || below == Black) << "at " << x << ", " << y;
            }
    EXPECT_GT(letters, 1000);
}

} // namespace
} // namespace hakoron
