/*
 * Draws a heap of cubes back to front: each cube is stamped from the sprite sheet over what is
 * already there, then its three faces are filled. One template works out the order for both grid
 * sizes and leaves out cubes that later stamps cover entirely, and drawHeap and
 * cubesInDrawingOrder both go through it, so they agree on which cubes are drawn. Whether cubes
 * may be left out is tested on the sprite's pixels and remembered for the whole program behind a
 * mutex.
 */
#include "core/IsoRenderer.h"

#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace hakoron {

namespace {

// The cubes drawn after a cube that lie in front of it, above it, right of it
// and above it to the right, as (x, y, z) steps.
constexpr CellPosition CoveringNeighbours[] = { { 0, 0, -1 }, { 0, 1, 0 }, { 1, 0, 0 }, { 1, 1, 0 } };

// How far a step in the grid moves a stamp on the screen, where y grows downwards. With the quiz
// sizes 50, 25 and 12, one row to the front (0, 0, -1) moves it by (-25, 12) and one tier up by
// (0, -50).
QPoint screenStep(const IsoGeometry& geometry, CellPosition step)
{
    return { step.x * geometry.Edge + step.z * geometry.DepthX, -step.y * geometry.Edge - step.z * geometry.DepthY };
}

// Whether the stamps of the four covering neighbours together cover every
// pixel of a cube's stamp, worked out on the sprite's mask. A later stamp
// replaces what lies under it and its fills stay inside it, so a cube with
// all four neighbours present leaves no trace in the picture.
bool neighboursCoverCube(const Surface& spriteSheet, const Sprite& cubeSprite, const IsoGeometry& geometry)
{
    const QRect mask = cubeSprite.Mask;
    std::vector<bool> opaque(static_cast<std::size_t>(mask.width() * mask.height()));
    for (int y = 0; y < mask.height(); ++y) {
        // Reads the row directly as 32-bit pixels, so the sheet's image must be in such a format
        // and the mask must lie wholly inside it.
        const auto* row = reinterpret_cast<const QRgb*>(spriteSheet.image().constScanLine(mask.top() + y));
        for (int x = 0; x < mask.width(); ++x)
            opaque[static_cast<std::size_t>(y * mask.width() + x)] = fromQtColour(row[mask.left() + x]) == White;
    }
    // Shifted points often fall outside the mask, so the bounds are tested before the index is
    // formed.
    const auto inMask = [&](QPoint point) {
        return point.x() >= 0 && point.y() >= 0 && point.x() < mask.width() && point.y() < mask.height()
            && opaque[static_cast<std::size_t>(point.y() * mask.width() + point.x())];
    };
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            // The stamp draws nothing at this pixel, so nothing there needs covering.
            if (!inMask({ x, y }))
                continue;
            bool covered = false;
            // A neighbour's stamp is the same mask moved by the step, so it covers a pixel when
            // the pixel moved back lies in the mask. For the right neighbour with Edge 50, pixel
            // (60, 30) is looked up at (10, 30).
            for (const CellPosition step : CoveringNeighbours)
                covered = covered || inMask(QPoint(x, y) - screenStep(geometry, step));
            // A single uncovered pixel could show, so no cube may then be left out.
            if (!covered)
                return false;
        }
    return true;
}

// The answer depends on the sheet's pixels, the sprite and the cube's size
// only, and working it out reads every pixel of the mask four times: it is
// worked out once for each. A sheet whose pixels change gets a new cache key.
bool knownNeighboursCoverCube(const Surface& spriteSheet, const Sprite& cubeSprite, const IsoGeometry& geometry)
{
    using Key = std::tuple<qint64, int, int, int, int, int, int, int>;
    static std::mutex guard;
    static std::map<Key, bool> known;
    const QRect mask = cubeSprite.Mask;
    // The origin is not part of the key, because only the distances between stamps matter.
    const Key key { spriteSheet.image().cacheKey(),
                    mask.x(),
                    mask.y(),
                    mask.width(),
                    mask.height(),
                    geometry.Edge,
                    geometry.DepthX,
                    geometry.DepthY };
    // The lock is held while the answer is worked out too, so a second thread waits for it instead
    // of changing the map at the same time.
    const std::lock_guard lock(guard);
    auto found = known.find(key);
    if (found == known.end())
        found = known.emplace(key, neighboursCoverCube(spriteSheet, cubeSprite, geometry)).first;
    return found->second;
}

// True only when all four neighbours are filled. A cube in the front row, the top tier or the
// right-hand column has a neighbour outside the grid and is therefore always drawn. The contains
// test must come before the cell is read.
template <typename Grid>
bool hiddenByNeighbours(const Grid& grid, CellPosition cell)
{
    for (const CellPosition step : CoveringNeighbours) {
        const CellPosition next { cell.x + step.x, cell.y + step.y, cell.z + step.z };
        if (!Grid::contains(next.x, next.y, next.z) || grid.at(next.x, next.y, next.z).Filled != 1)
            return false;
    }
    return true;
}

template <typename Grid>
std::vector<CellPosition> drawingOrderOf(const Grid& grid, const IsoGeometry& geometry, const Surface& spriteSheet,
                                         const Sprite& cubeSprite)
{
    constexpr int n = Grid::Size;
    const bool skipHidden = knownNeighboursCoverCube(spriteSheet, cubeSprite, geometry);
    std::vector<CellPosition> cubes;
    // From the back row to the front, from the bottom tier up and from left to right. Each
    // covering neighbour comes later in this order than the cube it covers; with another order,
    // leaving out hidden cubes could change the picture.
    for (int z = n; z >= 1; --z)
        for (int y = 1; y <= n; ++y)
            for (int x = 1; x <= n; ++x) {
                // A covering neighbour may be left out itself. Its own neighbours then cover its
                // pixels, and as each step leads later in the order, the chain ends at a cube that
                // is drawn.
                if (grid.at(x, y, z).Filled != 1 || (skipHidden && hiddenByNeighbours(grid, { x, y, z })))
                    continue;
                cubes.push_back({ x, y, z });
            }
    return cubes;
}

template <typename Grid>
void drawHeapOf(Surface& picture, const Grid& grid, const IsoGeometry& geometry, const HeapColours& colours,
                const Surface& spriteSheet)
{
    constexpr int n = Grid::Size;
    const Sprite& cubeSprite = cubeSpriteOf(gridKindOf<Grid>());
    picture.setFillColour(White);
    picture.clear();
    // For the quiz grid of 4 the far corner is 20 + 4 x 75 = 320 and 20 + 4 x 62 = 268, the last
    // pixel of its 321 x 269 picture; for the play grid of 8 it is 316 and 268.
    picture.box({ 0, 0 }, { 20 + n * (geometry.Edge + geometry.DepthX), 20 + n * (geometry.Edge + geometry.DepthY) },
                Black);
    for (const CellPosition cell : drawingOrderOf(grid, geometry, spriteSheet, cubeSprite)) {
        const FaceColours faces = cubeFaceColours(grid.at(cell.x, cell.y, cell.z).Colour, colours);
        drawCube(picture, cell, faces, geometry, spriteSheet, cubeSprite);
    }
}

} // namespace

int gridSizeOf(GridKind kind) { return kind == GridKind::Quiz ? QuizGrid::Size : PlayGrid::Size; }

const Sprite& cubeSpriteOf(GridKind kind) { return kind == GridKind::Quiz ? LargeCubeSprite : SmallCubeSprite; }

// Cell (1, 1, 1) lies at the origin itself. With the quiz sizes and origin (0, 0), cell (2, 3, 2)
// lies at (50 + 25, -100 - 12) = (75, -112).
QPoint frontFaceCorner(const IsoGeometry& geometry, CellPosition cell)
{
    return { geometry.OriginX + (cell.x - 1) * geometry.Edge + (cell.z - 1) * geometry.DepthX,
             geometry.OriginY - (cell.y - 1) * geometry.Edge - (cell.z - 1) * geometry.DepthY };
}

// The top face rises DepthY above the front face, so the stamp starts that much higher, at the
// same x.
QPoint cubeStampCorner(const IsoGeometry& geometry, CellPosition cell)
{
    return frontFaceCorner(geometry, cell) - QPoint(0, geometry.DepthY);
}

// Gives the order without drawing, so that cubesThatShow can number the cubes as the picture draws
// them. Cubes left out here would leave no pixel in it.
std::vector<CellPosition> cubesInDrawingOrder(const QuizGrid& grid, const IsoGeometry& geometry,
                                              const Surface& spriteSheet, const Sprite& cubeSprite)
{
    return drawingOrderOf(grid, geometry, spriteSheet, cubeSprite);
}

std::vector<CellPosition> cubesInDrawingOrder(const PlayGrid& grid, const IsoGeometry& geometry,
                                              const Surface& spriteSheet, const Sprite& cubeSprite)
{
    return drawingOrderOf(grid, geometry, spriteSheet, cubeSprite);
}

void drawCube(Surface& picture, CellPosition cell, const FaceColours& faces, const IsoGeometry& geometry,
              const Surface& spriteSheet, const Sprite& cubeSprite)
{
    const QPoint corner = frontFaceCorner(geometry, cell);
    stampSprite(picture, cubeStampCorner(geometry, cell), spriteSheet, cubeSprite);
    const struct {
        CubeFace Face;
        Rgb Colour;
    } fills[] = { { CubeFace::Front, faces.Front }, { CubeFace::Top, faces.Top }, { CubeFace::Right, faces.Right } };
    // The faces are filled before the next cube is stamped: a later stamp may cover a seed point,
    // and a fill started there would colour another cube's face.
    for (const auto& fill : fills) {
        picture.setFillColour(fill.Colour);
        picture.floodFill(corner + cubeFaceSeed(geometry, fill.Face), Black);
    }
}

void drawHeap(Surface& picture, const QuizGrid& grid, const IsoGeometry& geometry, const HeapColours& colours,
              const Surface& spriteSheet)
{
    drawHeapOf(picture, grid, geometry, colours, spriteSheet);
}

void drawHeap(Surface& picture, const PlayGrid& grid, const IsoGeometry& geometry, const HeapColours& colours,
              const Surface& spriteSheet)
{
    drawHeapOf(picture, grid, geometry, colours, spriteSheet);
}

QRect drawGrid(Surface& form, PictureBox& picture, const QuizGrid& grid, const IsoGeometry& geometry,
               const HeapColours& colours, const Surface& spriteSheet)
{
    // The heap is drawn into the box's own image first and only then shown on the form; the other
    // way round the form would show the previous heap. The returned rectangle is the one
    // showPicture reports.
    drawHeap(picture.Image, grid, geometry, colours, spriteSheet);
    return showPicture(form, picture);
}

QRect drawGrid(Surface& form, PictureBox& picture, const PlayGrid& grid, const IsoGeometry& geometry,
               const HeapColours& colours, const Surface& spriteSheet)
{
    drawHeap(picture.Image, grid, geometry, colours, spriteSheet);
    return showPicture(form, picture);
}

} // namespace hakoron
