#include "core/IsoRenderer.h"

#include "core/SharedState.h"

namespace hakoron {

namespace {

template <typename Grid>
void DrawCubesOf(Surface& picture, const Grid& grid, const IsoGeometry& geometry, const SharedState& state,
                 const Surface& spriteSheet, const Sprite& cubeSprite)
{
    constexpr int n = Grid::Size;
    for (int z = n; z >= 1; --z)
        for (int y = 1; y <= n; ++y)
            for (int x = 1; x <= n; ++x) {
                const auto& cell = grid.at(x, y, z);
                if (cell.Filled != 1)
                    continue;
                const FaceColours faces = CubeFaceColours(cell.Colour, state.RotationQuarter, state.FrontColour,
                                                          state.TopColour, state.SideColour);
                DrawCube(picture, { x, y, z }, faces, geometry, spriteSheet, cubeSprite);
            }
}

} // namespace

int GridSizeOf(GridKind kind) { return kind == GridKind::Test ? TestGrid::Size : PlayGrid::Size; }

const Sprite& CubeSpriteOf(GridKind kind) { return kind == GridKind::Test ? LargeCubeSprite : SmallCubeSprite; }

const IsoGeometry& GeometryOf(GridKind kind, const SharedState& state)
{
    return kind == GridKind::Test ? state.TestGeometry : state.PlayGeometry;
}

QPoint FrontFaceCorner(const IsoGeometry& geometry, CellPosition cell)
{
    return { geometry.OriginX + (cell.x - 1) * geometry.Edge + (cell.z - 1) * geometry.DepthX,
             geometry.OriginY - (cell.y - 1) * geometry.Edge - (cell.z - 1) * geometry.DepthY };
}

void DrawCube(Surface& picture, CellPosition cell, const FaceColours& faces, const IsoGeometry& geometry,
              const Surface& spriteSheet, const Sprite& cubeSprite)
{
    const QPoint corner = FrontFaceCorner(geometry, cell);
    StampSprite(picture, corner - QPoint(0, geometry.DepthY), spriteSheet, cubeSprite);
    const struct {
        CubeFace Face;
        Rgb Colour;
    } fills[] = { { CubeFace::Front, faces.Front }, { CubeFace::Top, faces.Top }, { CubeFace::Right, faces.Right } };
    for (const auto& fill : fills) {
        picture.setFillColour(fill.Colour);
        picture.floodFill(corner + CubeFaceSeed(geometry, fill.Face), Black);
    }
}

void DrawHeap(Surface& picture, GridKind kind, const SharedState& state, const Surface& spriteSheet)
{
    const int n = GridSizeOf(kind);
    const IsoGeometry& geometry = GeometryOf(kind, state);
    picture.setFillColour(White);
    picture.clear();
    picture.box({ 0, 0 }, { 20 + n * (geometry.Edge + geometry.DepthX), 20 + n * (geometry.Edge + geometry.DepthY) },
                Black);
    picture.setFillColour(White);
    if (kind == GridKind::Test)
        DrawCubesOf(picture, state.TestGrid, geometry, state, spriteSheet, CubeSpriteOf(kind));
    else
        DrawCubesOf(picture, state.PlayGrid, geometry, state, spriteSheet, CubeSpriteOf(kind));
}

QRect DrawGrid(Surface& form, PictureBox& picture, GridKind kind, const SharedState& state,
               const Surface& spriteSheet)
{
    DrawHeap(picture.Image, kind, state, spriteSheet);
    return ShowPicture(form, picture);
}

} // namespace hakoron
