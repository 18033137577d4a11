#include "core/HeapVisibility.h"

#include "core/SpriteSheet.h"
#include "core/Surface.h"

#include <QRect>
#include <QSize>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <tuple>

namespace hakoron {

namespace {

// What a pixel of a cube's stamp is once the cube is drawn: an edge (or any
// other stamp pixel no fill reaches), the fill of one face, or not part of
// the stamp at all.
enum class StampPart { Outline, Front, Top, Right, Outside };
constexpr int PartCount = 4; // the parts that draw a pixel

// Fill colours no sprite pixel has, one per face, to tell the fills apart.
constexpr Rgb FrontMark = rgb(10, 0, 0);
constexpr Rgb TopMark = rgb(20, 0, 0);
constexpr Rgb RightMark = rgb(30, 0, 0);

const Surface& spriteSheet()
{
    static const Surface sheet = makeSpriteSheet();
    return sheet;
}

struct StampParts {
    QSize Size;
    std::vector<StampPart> Parts; // row by row
    StampPart at(int x, int y) const { return Parts[static_cast<std::size_t>(y * Size.width() + x)]; }
};

// Draws one cube with the renderer's own drawCube on a surface just the size
// of its stamp, each face filled in its own colour, and reads back what each
// pixel of the stamp became. Drawing it rather than reading the sprite keeps
// this in step with where the renderer seeds its fills.
StampParts stampPartsOf(const IsoGeometry& geometry, const Sprite& sprite)
{
    StampParts stamp { sprite.Mask.size(), {} };
    const CellPosition cell { 1, 1, 1 };
    IsoGeometry atTopLeft = geometry;
    const QPoint shift = cubeStampCorner(atTopLeft, cell);
    atTopLeft.OriginX -= shift.x();
    atTopLeft.OriginY -= shift.y();
    Surface scratch(stamp.Size.width(), stamp.Size.height());
    drawCube(scratch, cell, { FrontMark, TopMark, RightMark }, atTopLeft, spriteSheet(), sprite);

    stamp.Parts.reserve(static_cast<std::size_t>(stamp.Size.width() * stamp.Size.height()));
    for (int y = 0; y < stamp.Size.height(); ++y)
        for (int x = 0; x < stamp.Size.width(); ++x) {
            const bool opaque = spriteSheet().pixel(sprite.Mask.left() + x, sprite.Mask.top() + y) == White;
            const Rgb drawn = scratch.pixel(x, y);
            if (!opaque)
                stamp.Parts.push_back(StampPart::Outside);
            else if (drawn == FrontMark)
                stamp.Parts.push_back(StampPart::Front);
            else if (drawn == TopMark)
                stamp.Parts.push_back(StampPart::Top);
            else if (drawn == RightMark)
                stamp.Parts.push_back(StampPart::Right);
            else
                stamp.Parts.push_back(StampPart::Outline);
        }
    return stamp;
}

// The parts depend on the cube's size and sprite alone, not on where the
// heap stands, and working them out draws a cube: they are worked out once
// for each size asked (the quiz's, in practice).
const StampParts& knownStampPartsOf(const IsoGeometry& geometry, const Sprite& sprite)
{
    static std::mutex guard;
    static std::map<std::tuple<int, int, int, const Sprite*>, StampParts> known;
    const std::lock_guard lock(guard);
    const auto key = std::make_tuple(geometry.Edge, geometry.DepthX, geometry.DepthY, &sprite);
    auto found = known.find(key);
    if (found == known.end())
        found = known.emplace(key, stampPartsOf(geometry, sprite)).first;
    return found->second;
}

} // namespace

std::vector<ShowingCube> cubesThatShow(const QuizGrid& heap, const IsoGeometry& geometry)
{
    const Sprite& sprite = cubeSpriteOf(GridKind::Quiz);
    const std::vector<CellPosition> drawn = cubesInDrawingOrder(heap, geometry, spriteSheet(), sprite);
    if (drawn.empty())
        return {};
    const StampParts& stamp = knownStampPartsOf(geometry, sprite);
    QRect area;
    for (const CellPosition cell : drawn)
        area |= QRect(cubeStampCorner(geometry, cell), stamp.Size);

    // Each pixel keeps the last part drawn there, numbered by the cube's place
    // in the drawing order times PartCount plus the part.
    constexpr int Nothing = -1;
    std::vector<int> owners(static_cast<std::size_t>(area.width() * area.height()), Nothing);
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const QPoint offset = cubeStampCorner(geometry, drawn[index]) - area.topLeft();
        for (int y = 0; y < stamp.Size.height(); ++y)
            for (int x = 0; x < stamp.Size.width(); ++x) {
                const StampPart part = stamp.at(x, y);
                if (part == StampPart::Outside)
                    continue;
                const auto pixel = static_cast<std::size_t>((offset.y() + y) * area.width() + offset.x() + x);
                owners[pixel] = static_cast<int>(index) * PartCount + static_cast<int>(part);
            }
    }

    std::vector<std::array<bool, PartCount>> seen(drawn.size(), std::array<bool, PartCount> {});
    for (const int owner : owners)
        if (owner != Nothing)
            seen[static_cast<std::size_t>(owner / PartCount)][static_cast<std::size_t>(owner % PartCount)] = true;

    std::vector<ShowingCube> showing;
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const auto& parts = seen[index];
        const auto shows = [&parts](StampPart part) { return parts[static_cast<std::size_t>(part)]; };
        const bool anyPart = std::find(parts.begin(), parts.end(), true) != parts.end();
        if (anyPart)
            showing.push_back(
                { drawn[index], shows(StampPart::Front), shows(StampPart::Top), shows(StampPart::Right) });
    }
    return showing;
}

} // namespace hakoron
