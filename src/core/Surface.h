#pragma once

#include "core/Colour.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace hakoron {

enum class BlitOp { Copy, Or, And };
enum class LineStyle { Solid, Dotted, InsideSolid };
enum class FontWeight { Normal, Bold };

// The settings a drawing routine may change and must put back: line style,
// line width and the vertical scale (0 means plain pixels).
struct DrawingState {
    LineStyle Style = LineStyle::Solid;
    int Width = 1;
    double ScaleHeight = 0.0;
    bool operator==(const DrawingState&) const = default;
};

// The program keeps red in the lowest byte; Qt keeps blue there and wants an
// opaque alpha byte. These two are the only crossing points.
constexpr QRgb toQtColour(Rgb colour)
{
    return 0xFF000000u | (static_cast<QRgb>(redOf(colour)) << 16) | (static_cast<QRgb>(greenOf(colour)) << 8)
        | static_cast<QRgb>(blueOf(colour));
}

constexpr Rgb fromQtColour(QRgb colour)
{
    return rgb(static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
               static_cast<int>(colour & 0xFF));
}

class TextMask;

// A white picture in the surfaces' pixel format. Nearly all the cost of a
// large one is the first writes to fresh memory, so a picture needed at
// start can be made ahead, on another thread, and handed to a surface.
QImage makeWhitePicture(int width, int height);

// An off-screen image with the drawing operations the screens use: a form's
// persistent image or a hidden picture box.
//
// Coordinates are pixels. After setScaleHeight the y coordinates of line,
// box, filledBox and the text cursor are in user units instead, so that the
// whole height is that many units; x always stays in pixels. The raster
// operations (pixel, floodFill, blit, copyScaled) always work in pixels. A
// position in units becomes the nearest pixel, a half going down the surface.
//
// A line includes its first point and leaves out its last, so that lines
// joined end to start draw no pixel twice. A box includes both corners.
class Surface {
public:
    // A white surface with a white back and fill colour, black fore colour,
    // solid one-pixel lines and pixel coordinates.
    Surface(int width, int height);
    // A surface on the given picture (not null), in the surfaces' pixel
    // format, with the same colours and settings as a new white one.
    explicit Surface(QImage picture);
    // A surface holding a copy of a picture, for instance one loaded from a file.
    static Surface fromImage(const QImage& picture);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QSize size() const { return image_.size(); }
    QRect rect() const { return image_.rect(); }
    const QImage& image() const { return image_; }

    // A point inside the surface.
    Rgb pixel(int x, int y) const;
    // Points outside the surface are ignored.
    void setPixel(int x, int y, Rgb colour);

    Rgb backColour() const { return backColour_; }
    void setBackColour(Rgb colour) { backColour_ = colour; }
    Rgb fillColour() const { return fillColour_; }
    void setFillColour(Rgb colour) { fillColour_ = colour; }
    Rgb foreColour() const { return foreColour_; }
    void setForeColour(Rgb colour) { foreColour_ = colour; }

    DrawingState drawingState() const { return state_; }
    void setDrawingState(const DrawingState& state);
    void setLineStyle(LineStyle style) { state_.Style = style; }
    void setLineWidth(int width);
    // The surface's height becomes this many units; 0 returns to pixels.
    void setScaleHeight(double units);
    // The surface's height in the current vertical units.
    double heightInUnits() const;

    // The whole surface in the back colour; the text cursor goes home.
    void clear();
    void line(QPoint from, QPoint to, Rgb colour);
    // Outline in the given colour, inside in the fill colour.
    void box(QPoint corner, QPoint opposite, Rgb colour);
    // Outline only; the inside keeps what was there.
    void outline(QPoint corner, QPoint opposite, Rgb colour);
    // The whole rectangle, outline included, in the given colour.
    void filledBox(QPoint corner, QPoint opposite, Rgb colour);

    // Fills with the fill colour every pixel reachable from the seed through
    // its four horizontal and vertical neighbours without crossing a pixel of
    // exactly the border colour. A seed on the border colour fills nothing.
    void floodFill(QPoint seed, Rgb border);

    // Combines a rectangle of the source pixel by pixel into this surface
    // with its top-left corner at the destination; clipped on both sides.
    void blit(QPoint destination, const Surface& source, QRect sourceArea, BlitOp op);
    // Copies a rectangle of a stored picture into a destination rectangle,
    // stretched or shrunk by taking the nearest source pixel.
    void copyScaled(const Surface& picture, QRect sourceArea, QRect destinationArea);

    void setFont(int pixelSize, FontWeight weight);
    const QFont& font() const;
    // The advance of the text in pixels, as a label sized to it would be wide.
    int textWidth(const QString& text) const;
    // The height of a line of text in the current vertical units.
    double textHeight() const;
    double cursorX() const { return cursorX_; }
    double cursorY() const { return cursorY_; }
    void setCursor(double x, double y);
    // Draws the text in the fore colour with its top-left at the cursor and
    // moves the cursor right by the text's width. Letters are not smoothed,
    // so every letter pixel is exactly the fore colour.
    void print(const QString& text);
    // The cursor goes back to x 0, one line of text lower.
    void newLine();

private:
    static int toPixel(double units, double pixelsPerUnit);
    int toPixelY(double units) const;
    double unitsPerPixel() const;
    QRect pixelRectangle(QPoint corner, QPoint opposite) const;
    int penSpread() const;
    void fillPixels(QRect area, Rgb colour);
    void plotPen(int x, int y, Rgb colour);
    void drawBand(QRect outer, int thickness, Rgb colour);
    void drawDottedOutline(QRect area, Rgb colour);
    void rasterLine(QPoint from, QPoint to, Rgb colour);
    const TextMask& maskFor(const QString& text) const;

    QImage image_;
    Rgb backColour_ = White;
    Rgb fillColour_ = White;
    Rgb foreColour_ = Black;
    DrawingState state_;
    int fontPixelSize_ = 12;
    FontWeight fontWeight_ = FontWeight::Normal;
    // Made when text is first measured or drawn: a QFont asks the
    // application for the screen's resolution, and a surface without text
    // (the sprite sheet) is drawn before there is an application.
    mutable std::optional<QFont> font_;
    double cursorX_ = 0.0;
    double cursorY_ = 0.0;
    // A row the flood fill still has to look at, below or above a filled
    // span of the row it came from.
    struct FillSegment {
        int y = 0;
        int left = 0;
        int right = 0;
        int direction = 0;
    };
    std::vector<FillSegment> fillStack_;
    // Letters are rendered once per text and font, then stamped at each print.
    mutable std::vector<std::shared_ptr<const TextMask>> textMasks_;
};

// Remembers a surface's line style, width and scale and puts them back when
// it goes out of scope.
class KeepDrawingState {
public:
    explicit KeepDrawingState(Surface& surface)
        : surface_(surface)
        , saved_(surface.drawingState())
    {
    }
    ~KeepDrawingState() { surface_.setDrawingState(saved_); }
    KeepDrawingState(const KeepDrawingState&) = delete;
    KeepDrawingState& operator=(const KeepDrawingState&) = delete;

private:
    Surface& surface_;
    DrawingState saved_;
};

// A hidden picture box: its own image and the place on the form where it is
// shown.
struct PictureBox {
    Surface Image;
    QPoint Position;
    QRect area() const { return QRect(Position, Image.size()); }
};

// Copies the whole picture onto the form at the picture's place and returns
// the part of the form that changed.
QRect showPicture(Surface& form, const PictureBox& picture);

// Font sizes are given in points at 96 dots per inch (20 points -> 27 pixels).
int pixelsFromPoints(double points);

} // namespace hakoron
