#include "core/Surface.h"

#include "core/IsoGeometry.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace hakoron {

namespace {

constexpr QRgb OpaqueBits = 0xFF000000u;
constexpr std::size_t TextMaskCacheLimit = 16;

// Source and destination rows never overlap (a copy within one surface goes
// through a temporary), which lets the compiler combine many pixels at once.
void orRow(QRgb* __restrict out, const QRgb* __restrict in, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        out[i] |= in[i];
}

void andRow(QRgb* __restrict out, const QRgb* __restrict in, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        out[i] &= in[i];
}

QRgb* rowOf(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }
const QRgb* rowOf(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }

} // namespace

// The pixels of one text in one font, kept as horizontal runs relative to the
// top-left of the text, so printing it again is a few row fills.
class TextMask {
public:
    TextMask(const QFont& font, const QString& text);

    struct Run {
        int y = 0;
        int left = 0;
        int right = 0;
    };

    QFont Font;
    QString Text;
    int Advance = 0;
    std::vector<Run> Runs;
};

TextMask::TextMask(const QFont& font, const QString& text)
    : Font(font)
    , Text(text)
{
    const QFontMetrics metrics(font);
    Advance = metrics.horizontalAdvance(text);
    // Room around the advance box for letters that reach past it.
    const int margin = metrics.height();
    QImage canvas(Advance + 2 * margin, metrics.height() + 2 * margin, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(margin, margin + metrics.ascent(), text);
    }
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb* row = rowOf(std::as_const(canvas), y);
        int x = 0;
        while (x < canvas.width()) {
            if (qGray(row[x]) < 128) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < canvas.width() && qGray(row[x]) >= 128)
                ++x;
            Runs.push_back({ y - margin, left - margin, x - 1 - margin });
        }
    }
}

QImage makeWhitePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(toQtColour(White));
    return picture;
}

Surface::Surface(int width, int height)
    : Surface(makeWhitePicture(width, height))
{
}

Surface::Surface(QImage picture)
    : image_(std::move(picture).convertToFormat(QImage::Format_RGB32))
{
    assert(!image_.isNull());
}

Surface Surface::fromImage(const QImage& picture)
{
    return Surface(picture.isNull() ? makeWhitePicture(1, 1) : picture);
}

Rgb Surface::pixel(int x, int y) const
{
    assert(image_.rect().contains(x, y));
    return fromQtColour(rowOf(image_, y)[x]);
}

void Surface::setPixel(int x, int y, Rgb colour)
{
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
        rowOf(image_, y)[x] = toQtColour(colour);
}

void Surface::setDrawingState(const DrawingState& state)
{
    setLineStyle(state.Style);
    setLineWidth(state.Width);
    setScaleHeight(state.ScaleHeight);
}

void Surface::setLineWidth(int width) { state_.Width = std::max(1, width); }

void Surface::setScaleHeight(double units) { state_.ScaleHeight = units > 0.0 ? units : 0.0; }

void Surface::clear()
{
    image_.fill(toQtColour(backColour_));
    cursorX_ = 0.0;
    cursorY_ = 0.0;
}

double Surface::unitsPerPixel() const { return state_.ScaleHeight > 0.0 ? state_.ScaleHeight / height() : 1.0; }

double Surface::heightInUnits() const { return height() * unitsPerPixel(); }

// Halves round up here, not to even: a shape moved by whole pixels must keep
// its pixel distances, such as a shadow offset. The value is snapped to a fine
// grid first, so that a round trip through the scale cannot turn an exact half
// into 0.4999... and round the other way.
int Surface::toPixel(double units, double pixelsPerUnit)
{
    const double pixels = std::round(units * pixelsPerUnit * 4096.0) / 4096.0;
    return static_cast<int>(std::floor(pixels + 0.5));
}

int Surface::toPixelY(double units) const { return toPixel(units, 1.0 / unitsPerPixel()); }

QRect Surface::pixelRectangle(QPoint corner, QPoint opposite) const
{
    const int top = toPixelY(corner.y());
    const int bottom = toPixelY(opposite.y());
    return QRect(QPoint(std::min(corner.x(), opposite.x()), std::min(top, bottom)),
                 QPoint(std::max(corner.x(), opposite.x()), std::max(top, bottom)));
}

// How far a wide pen reaches outside the line it draws; an inside-solid pen
// keeps a box's outline within the box.
int Surface::penSpread() const { return state_.Style == LineStyle::InsideSolid ? 0 : (state_.Width - 1) / 2; }

void Surface::fillPixels(QRect area, Rgb colour)
{
    const QRect clipped = area.intersected(image_.rect());
    if (clipped.isEmpty())
        return;
    const QRgb value = toQtColour(colour);
    // One call that may detach a shared image, then plain row steps.
    QRgb* row = rowOf(image_, clipped.top()) + clipped.left();
    const qsizetype stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    for (int y = clipped.top(); y <= clipped.bottom(); ++y, row += stride)
        std::fill(row, row + clipped.width(), value);
}

void Surface::plotPen(int x, int y, Rgb colour)
{
    if (state_.Width == 1) {
        setPixel(x, y, colour);
        return;
    }
    const int spread = (state_.Width - 1) / 2;
    fillPixels(QRect(x - spread, y - spread, state_.Width, state_.Width), colour);
}

void Surface::rasterLine(QPoint from, QPoint to, Rgb colour)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    const int steps = std::max(dx, dy);
    int error = dx - dy;
    int x = from.x();
    int y = from.y();
    for (int i = 0; i < steps; ++i) {
        // Dots are every other pixel, counted from the first point.
        if (state_.Style != LineStyle::Dotted || i % 2 == 0)
            plotPen(x, y, colour);
        const int doubled = 2 * error;
        if (doubled > -dy) {
            error -= dy;
            x += stepX;
        }
        if (doubled < dx) {
            error += dx;
            y += stepY;
        }
    }
}

void Surface::line(QPoint from, QPoint to, Rgb colour)
{
    rasterLine(QPoint(from.x(), toPixelY(from.y())), QPoint(to.x(), toPixelY(to.y())), colour);
}

void Surface::drawBand(QRect outer, int thickness, Rgb colour)
{
    fillPixels(QRect(outer.left(), outer.top(), outer.width(), thickness), colour);
    fillPixels(QRect(outer.left(), outer.bottom() - thickness + 1, outer.width(), thickness), colour);
    fillPixels(QRect(outer.left(), outer.top(), thickness, outer.height()), colour);
    fillPixels(QRect(outer.right() - thickness + 1, outer.top(), thickness, outer.height()), colour);
}

void Surface::drawDottedOutline(QRect area, Rgb colour)
{
    rasterLine(area.topLeft(), area.topRight(), colour);
    rasterLine(area.topRight(), area.bottomRight(), colour);
    rasterLine(area.bottomRight(), area.bottomLeft(), colour);
    rasterLine(area.bottomLeft(), area.topLeft(), colour);
}

void Surface::outline(QPoint corner, QPoint opposite, Rgb colour)
{
    const QRect area = pixelRectangle(corner, opposite);
    if (state_.Style == LineStyle::Dotted) {
        drawDottedOutline(area, colour);
        return;
    }
    const int spread = penSpread();
    drawBand(area.adjusted(-spread, -spread, spread, spread), state_.Width, colour);
}

void Surface::box(QPoint corner, QPoint opposite, Rgb colour)
{
    const QRect area = pixelRectangle(corner, opposite);
    const int inset = state_.Style == LineStyle::Dotted ? 1 : state_.Width - penSpread();
    fillPixels(area.adjusted(inset, inset, -inset, -inset), fillColour_);
    outline(corner, opposite, colour);
}

void Surface::filledBox(QPoint corner, QPoint opposite, Rgb colour)
{
    const int spread = penSpread();
    fillPixels(pixelRectangle(corner, opposite).adjusted(-spread, -spread, spread, spread), colour);
}

// Scan-line fill over an explicit stack of row segments: each segment is
// the part of a row under (or over) a span filled in the row before; every
// open run found there is filled whole, its next row pushed, and where it
// reaches past the span it came from, the row before is looked at again
// there. A filled pixel is marked by a cleared alpha byte until the fill
// ends, so the fill colour may equal the colour already there without the
// fill running in circles.
void Surface::floodFill(QPoint seed, Rgb border)
{
    if (!image_.rect().contains(seed))
        return;
    const QRgb borderValue = toQtColour(border);
    const QRgb filledValue = toQtColour(fillColour_) & ~OpaqueBits;
    // Open means neither the border nor marked: XOR with the border turns the
    // border into 0 and sets the alpha byte of a marked pixel, so only open
    // pixels land in 1..0x00FFFFFF.
    const auto open = [borderValue](QRgb value) { return (value ^ borderValue) - 1u < 0x00FFFFFFu; };
    QRgb* const pixels = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const auto rowAt = [pixels, stride](int y) { return pixels + y * stride; };
    const int lastX = width() - 1;
    const int lastY = height() - 1;
    if (!open(rowAt(seed.y())[seed.x()]))
        return;

    int top = seed.y();
    int bottom = seed.y();
    int leftmost = seed.x();
    int rightmost = seed.x();
    const auto push = [&](int y, int left, int right, int direction) {
        if (y >= 0 && y <= lastY && left <= right)
            fillStack_.push_back({ y, left, right, direction });
    };
    fillStack_.clear();
    // The seed's row as if seen from the row below it, and the row below.
    push(seed.y(), seed.x(), seed.x(), -1);
    push(seed.y() + 1, seed.x(), seed.x(), 1);
    while (!fillStack_.empty()) {
        const FillSegment segment = fillStack_.back();
        fillStack_.pop_back();
        QRgb* row = rowAt(segment.y);
        int x = segment.left;
        while (x <= segment.right) {
            if (!open(row[x])) {
                ++x;
                continue;
            }
            // The run is filled while it is found, so each pixel is read once.
            QRgb* first = row + x;
            *first = filledValue;
            if (x == segment.left) {
                while (first > row && open(first[-1]))
                    *--first = filledValue;
            }
            QRgb* last = row + x;
            const QRgb* const rowEnd = row + lastX;
            while (last < rowEnd && open(last[1]))
                *++last = filledValue;
            const int start = static_cast<int>(first - row);
            const int end = static_cast<int>(last - row);
            top = std::min(top, segment.y);
            bottom = std::max(bottom, segment.y);
            leftmost = std::min(leftmost, start);
            rightmost = std::max(rightmost, end);

            push(segment.y + segment.direction, start, end, segment.direction);
            push(segment.y - segment.direction, start, segment.left - 1, -segment.direction);
            push(segment.y - segment.direction, segment.right + 1, end, -segment.direction);
            x = end + 2;
        }
    }
    for (int y = top; y <= bottom; ++y) {
        QRgb* row = rowAt(y);
        for (int x = leftmost; x <= rightmost; ++x)
            row[x] |= OpaqueBits;
    }
}

void Surface::blit(QPoint destination, const Surface& source, QRect sourceArea, BlitOp op)
{
    if (&source == this) {
        const Surface copy = source;
        blit(destination, copy, sourceArea, op);
        return;
    }
    QRect from = sourceArea.intersected(source.rect());
    const QPoint shiftedDestination = destination + (from.topLeft() - sourceArea.topLeft());
    const QRect to = QRect(shiftedDestination, from.size()).intersected(rect());
    if (to.isEmpty())
        return;
    from = QRect(from.topLeft() + (to.topLeft() - shiftedDestination), to.size());

    const auto count = static_cast<std::size_t>(to.width());
    const QRgb* in = rowOf(source.image_, from.top()) + from.left();
    const qsizetype inStride = source.image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    QRgb* out = rowOf(image_, to.top()) + to.left();
    const qsizetype outStride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    for (int row = 0; row < to.height(); ++row, in += inStride, out += outStride) {
        switch (op) {
        case BlitOp::Copy:
            std::memcpy(out, in, count * sizeof(QRgb));
            break;
        case BlitOp::Or:
            orRow(out, in, count);
            break;
        case BlitOp::And:
            andRow(out, in, count);
            break;
        }
    }
}

void Surface::copyScaled(const Surface& picture, QRect sourceArea, QRect destinationArea)
{
    if (sourceArea.isEmpty() || destinationArea.isEmpty())
        return;
    if (sourceArea.size() == destinationArea.size()) {
        blit(destinationArea.topLeft(), picture, sourceArea, BlitOp::Copy);
        return;
    }
    if (&picture == this) {
        const Surface copy = picture;
        copyScaled(copy, sourceArea, destinationArea);
        return;
    }
    const QRect to = destinationArea.intersected(rect());
    // Each destination pixel takes the source pixel under its centre.
    const auto sourceOf = [](int offset, int sourceLength, int destinationLength) {
        return static_cast<int>((2LL * offset + 1) * sourceLength / (2LL * destinationLength));
    };
    std::vector<int> sourceColumns;
    for (int x = to.left(); x <= to.right(); ++x)
        sourceColumns.push_back(sourceArea.left()
                                + sourceOf(x - destinationArea.left(), sourceArea.width(), destinationArea.width()));
    for (int y = to.top(); y <= to.bottom(); ++y) {
        const int sourceY
            = sourceArea.top() + sourceOf(y - destinationArea.top(), sourceArea.height(), destinationArea.height());
        if (sourceY < 0 || sourceY >= picture.height())
            continue;
        const QRgb* in = rowOf(picture.image_, sourceY);
        QRgb* out = rowOf(image_, y) + to.left();
        for (const int sourceX : sourceColumns) {
            if (sourceX >= 0 && sourceX < picture.width())
                *out = in[sourceX];
            ++out;
        }
    }
}

void Surface::setFont(int pixelSize, FontWeight weight)
{
    fontPixelSize_ = std::max(1, pixelSize);
    fontWeight_ = weight;
    font_.reset();
}

const QFont& Surface::font() const
{
    if (!font_) {
        font_.emplace(QStringLiteral("IPAPGothic"));
        font_->setPixelSize(fontPixelSize_);
        font_->setWeight(fontWeight_ == FontWeight::Bold ? QFont::Bold : QFont::Normal);
        font_->setStyleStrategy(QFont::NoAntialias);
    }
    return *font_;
}

const TextMask& Surface::maskFor(const QString& text) const
{
    for (const auto& mask : textMasks_)
        if (mask->Text == text && mask->Font == font())
            return *mask;
    if (textMasks_.size() >= TextMaskCacheLimit)
        textMasks_.erase(textMasks_.begin());
    textMasks_.push_back(std::make_shared<const TextMask>(font(), text));
    return *textMasks_.back();
}

int Surface::textWidth(const QString& text) const { return maskFor(text).Advance; }

double Surface::textHeight() const { return QFontMetrics(font()).height() * unitsPerPixel(); }

void Surface::setCursor(double x, double y)
{
    cursorX_ = x;
    cursorY_ = y;
}

void Surface::print(const QString& text)
{
    const TextMask& mask = maskFor(text);
    const int left = toPixel(cursorX_, 1.0);
    const int top = toPixelY(cursorY_);
    const QRgb value = toQtColour(foreColour_);
    for (const TextMask::Run& run : mask.Runs) {
        const int y = top + run.y;
        if (y < 0 || y >= height())
            continue;
        const int from = std::max(0, left + run.left);
        const int to = std::min(width() - 1, left + run.right);
        if (from <= to) {
            QRgb* row = rowOf(image_, y);
            std::fill(row + from, row + to + 1, value);
        }
    }
    cursorX_ += mask.Advance;
}

void Surface::newLine()
{
    cursorX_ = 0.0;
    cursorY_ += textHeight();
}

QRect showPicture(Surface& form, const PictureBox& picture)
{
    form.blit(picture.Position, picture.Image, picture.Image.rect(), BlitOp::Copy);
    return picture.area().intersected(form.rect());
}

int pixelsFromPoints(double points) { return roundHalfEven(points * 96.0 / 72.0); }

} // namespace hakoron
