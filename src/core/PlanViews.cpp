/*
 * Draws five flat views of a block heap side by side in one panel: front, right, back, left and
 * above. For each panel cell it follows the line of sight into the grid, takes the first cube met
 * and paints the cell in the shade of the face seen. The panel image is built in layers, backdrop,
 * then empty grids, then cubes, and only then shown on the form. Hiding the views copies the
 * backdrop back over the same area. The placement functions work out where panel, labels and heap
 * picture go on each screen.
 */
#include "core/PlanViews.h"

#include "core/IsoGeometry.h"

#include <QCoreApplication>

namespace hakoron {

namespace {

// The views count from 1 and the arrays from 0; the caption, name and label arrays all depend on
// this order.
std::size_t indexOf(PlanView view) { return static_cast<std::size_t>(view) - 1; }

// The grid cell at the given depth along a panel cell's line of sight; depth 1
// is the cell nearest the viewer.
CellPosition sightCell(PlanView view, int n, int column, int row, int depth)
{
    switch (view) {
    case PlanView::Front:
        // Row 1 is the top of the panel but tier 1 is the bottom of the heap, so rows are flipped:
        // with n = 4, row 1 is tier 4. The other side views do the same.
        return { column, n + 1 - row, depth };
    case PlanView::Right:
        // Seen from the right, the nearest cells have the highest x, and the front row z = 1 is in
        // the left column.
        return { n + 1 - depth, n + 1 - row, column };
    case PlanView::Back:
        // From behind, left and right swap: with n = 4, column 1 is x = 4, and depth 1 is the back
        // row z = 4.
        return { n + 1 - column, n + 1 - row, n + 1 - depth };
    case PlanView::Left:
        // The mirror of the right view: x grows with depth, and the back row is in the left
        // column.
        return { depth, n + 1 - row, n + 1 - column };
    case PlanView::Above:
        // Looking down, depth 1 is the top tier, and panel row 1 is the back row, so the heap's
        // front lies at the bottom of the view.
        return { column, n + 1 - depth, n + 1 - row };
    }
    return {};
}

template <typename Grid>
std::optional<CellPosition> nearestIn(const Grid& grid, PlanView view, int column, int row)
{
    // Depth grows away from the viewer, so the first filled cell hides those behind it and the
    // search can stop.
    for (int depth = 1; depth <= Grid::Size; ++depth) {
        const CellPosition cell = sightCell(view, Grid::Size, column, row, depth);
        if (grid.at(cell.x, cell.y, cell.z).Filled == 1)
            return cell;
    }
    return std::nullopt;
}

void drawEmptyViews(Surface& image, const PlanPanelLayout& layout)
{
    const int top = layout.Margin;
    const int width = layout.viewWidth();
    for (const PlanView view : PlanViewsInOrder) {
        const int left = layout.viewLeft(view);
        image.filledBox({ left, top }, { left + width, top + width }, White);
    }
    image.setLineStyle(LineStyle::Dotted);
    for (const PlanView view : PlanViewsInOrder) {
        const int left = layout.viewLeft(view);
        // One line more than there are cells, to close the last one: 5 lines for 4 cells.
        for (int i = 0; i <= layout.Size; ++i)
            image.line({ left, top + i * layout.CellSize }, { left + width, top + i * layout.CellSize }, Black);
    }
    for (const PlanView view : PlanViewsInOrder) {
        const int left = layout.viewLeft(view);
        for (int i = 0; i <= layout.Size; ++i)
            image.line({ left + i * layout.CellSize, top }, { left + i * layout.CellSize, top + width }, Black);
    }
    // The cube outlines drawn next on this image must be solid, or their fill could leak through
    // the gaps.
    image.setLineStyle(LineStyle::Solid);
}

template <typename Grid>
void drawSeenCells(Surface& image, const PlanPanelLayout& layout, const Grid& grid, const HeapColours& colours)
{
    const int size = layout.CellSize;
    for (const PlanView view : PlanViewsInOrder)
        for (int row = 1; row <= layout.Size; ++row)
            for (int column = 1; column <= layout.Size; ++column) {
                const std::optional<CellPosition> cube = nearestIn(grid, view, column, row);
                if (!cube)
                    continue;
                // Columns and rows count from 1: with cells of 20 pixels, column 3 starts 40
                // pixels right of the view's left edge.
                const QPoint corner(layout.viewLeft(view) + (column - 1) * size, layout.Margin + (row - 1) * size);
                // The solid black box closes off the cell, so the flood fill below stops at its
                // edges instead of running through the dotted grid. Neighbouring boxes share an
                // edge.
                image.box(corner, corner + QPoint(size, size), Black);
                const Rgb cubeColour = grid.at(cube->x, cube->y, cube->z).Colour;
                image.setFillColour(seenFaceColour(view, cubeFaceColours(cubeColour, colours)));
                // The start point must lie inside the box, clear of its black edge; 3 pixels in
                // fits both the 20-pixel and the 11-pixel cells.
                image.floodFill(corner + QPoint(3, 3), Black);
            }
}

// Block play frames its panel together with the label row above it.
QRect framePanelAndLabels(Surface& form, const PictureBox& panel, int labelHeight)
{
    const QRect frame(panel.Position.x(), panel.Position.y() - labelHeight, panel.Image.width(),
                      panel.Image.height() + labelHeight);
    // Made before the drawing state is reset, so that it sees the form's state as it was.
    const KeepDrawingState keep(form);
    form.setDrawingState({});
    form.outline(frame.topLeft(), frame.bottomRight(), Black);
    return frame;
}

template <typename Grid>
QRect drawPlanViewsOf(Surface& form, const Surface& backdrop, PictureBox& panel, const Grid& grid,
                      const HeapColours& colours, PlanViewScreen& screen)
{
    constexpr GridKind kind = gridKindOf<Grid>();
    const PlanPanelLayout layout = planPanelLayoutOf(kind);
    Surface& image = panel.Image;
    // The panel shows the backdrop between its views, as if it were transparent.
    image.copyScaled(backdrop, panel.area(), image.rect());
    // The backdrop copy has just covered the whole image, old views included, so the grids have to
    // be drawn afresh, and the cubes after them because the white boxes would cover them.
    drawEmptyViews(image, layout);
    drawSeenCells(image, layout, grid, colours);
    screen.setPlanViewLabels(Visibility::Visible);

    QRect changed = showPicture(form, panel);
    // The frame runs along the panel's own outer pixels on the form, so it is drawn after
    // showPicture, which would otherwise paint over it. The returned area grows to take in the
    // label row.
    if (kind == GridKind::Play)
        changed |= framePanelAndLabels(form, panel, screen.planViewLabelHeight());
    return changed.intersected(form.rect());
}

} // namespace

QString planViewCaption(PlanView view)
{
    // Built on each call so that the captions follow the current language; the label names below
    // are fixed identifiers and can be static.
    const std::array<QString, 5> captions { QCoreApplication::translate("hakoron::PlanViews", "［まえ］"),
                                            QCoreApplication::translate("hakoron::PlanViews", "［みぎ］"),
                                            QCoreApplication::translate("hakoron::PlanViews", "［うしろ］"),
                                            QCoreApplication::translate("hakoron::PlanViews", "［ひだり］"),
                                            QCoreApplication::translate("hakoron::PlanViews", "［うえ］") };
    return captions[indexOf(view)];
}

QString planViewLabelName(PlanView view)
{
    static const std::array<QString, 5> names { QStringLiteral("frontViewLabel"), QStringLiteral("rightViewLabel"),
                                                QStringLiteral("backViewLabel"), QStringLiteral("leftViewLabel"),
                                                QStringLiteral("topViewLabel") };
    return names[indexOf(view)];
}

PlanPanelLayout planPanelLayoutOf(GridKind kind)
{
    // Four cells of 20 pixels and the closing line make the height of 81.
    if (kind == GridKind::Quiz)
        return { QuizGrid::Size, 20, 0, QSize(441, 81) };
    // Eight cells of 11 pixels, a margin of 10 above and below and the closing line make 88 + 20 +
    // 1 = 109.
    return { PlayGrid::Size, 11, 10, QSize(501, 109) };
}

std::optional<CellPosition> nearestCube(const QuizGrid& grid, PlanView view, int column, int row)
{
    return nearestIn(grid, view, column, row);
}

std::optional<CellPosition> nearestCube(const PlayGrid& grid, PlanView view, int column, int row)
{
    return nearestIn(grid, view, column, row);
}

Rgb seenFaceColour(PlanView view, const FaceColours& faces)
{
    switch (view) {
    case PlanView::Front:
    case PlanView::Back:
        // The colours cover only front, top and right faces, so the back view borrows the front
        // shade and the left view the right one.
        return faces.Front;
    case PlanView::Right:
    case PlanView::Left:
        return faces.Right;
    case PlanView::Above:
        return faces.Top;
    }
    return faces.Front;
}

QRect drawPlanViews(Surface& form, const Surface& backdrop, PictureBox& panel, const QuizGrid& grid,
                    const HeapColours& colours, PlanViewScreen& screen)
{
    return drawPlanViewsOf(form, backdrop, panel, grid, colours, screen);
}

QRect drawPlanViews(Surface& form, const Surface& backdrop, PictureBox& panel, const PlayGrid& grid,
                    const HeapColours& colours, PlanViewScreen& screen)
{
    return drawPlanViewsOf(form, backdrop, panel, grid, colours, screen);
}

QRect hidePlanViews(Surface& form, const Surface& backdrop, const PictureBox& panel, PlanViewScreen& screen)
{
    const int labelHeight = screen.planViewLabelHeight();
    // Takes in the label row above the panel, where block play's frame also runs, so no part of
    // the frame is left behind.
    const QRect area(panel.Position.x(), panel.Position.y() - labelHeight, panel.Image.width(),
                     panel.Image.height() + labelHeight);
    // Source and target are the same rectangle, so the backdrop must use the form's coordinates.
    form.copyScaled(backdrop, area, area);
    screen.setPlanViewLabels(Visibility::Hidden);
    screen.planViewsHidden();
    return area.intersected(form.rect());
}

PlanViewPlacement quizScreenPlacement(int formWidth, int labelHeight)
{
    const PlanPanelLayout layout = planPanelLayoutOf(GridKind::Quiz);
    const QSize panelSize = layout.Surface;
    // Even form widths end in a half here and round to the even neighbour: 640 gives 99.5 and so
    // 100, 642 gives 100.5 and also 100.
    const int panelLeft = roundHalfEven((formWidth - panelSize.width()) / 2.0);
    // The panel's height on the form follows its width: the form has a fixed size.
    const int panelTop = roundHalfEven(formWidth * 3 / 5.0) + labelHeight;
    // Centred on 440, one less than the panel's width, so labels and panel can differ by a pixel:
    // both start at 100 for a form 640 wide, but at 101 and 100 for 642.
    const int labelsLeft = roundHalfEven((formWidth - 440) / 2.0);

    PlanViewPlacement placement;
    placement.Panel = QRect(QPoint(panelLeft, panelTop), panelSize);
    for (const PlanView view : PlanViewsInOrder)
        placement.Labels[indexOf(view)]
            = QRect(labelsLeft + layout.viewLeft(view), panelTop - labelHeight, layout.viewWidth(), labelHeight);
    const QSize pictureSize(quizPictureWidth(QuizGeometryConstants), quizPictureHeight(QuizGeometryConstants));
    // The heap picture ends 40 pixels above the panel, and the label row has to fit into that gap.
    placement.Picture3D = QRect(QPoint(panelLeft, panelTop - 40 - pictureSize.height()), pictureSize);
    return placement;
}

PlanViewPlacement playScreenPlacement(QPoint blockPaletteTopLeft, int labelHeight)
{
    const PlanPanelLayout layout = planPanelLayoutOf(GridKind::Play);
    // The panel moves down by one label height to leave room for the labels. With the palette at y
    // = 100 and labels 20 high, the panel starts at 120 and the labels cover 110 to 130, reaching
    // through the panel's 10-pixel margin to the top of the views.
    const QPoint panelTopLeft = blockPaletteTopLeft + QPoint(0, labelHeight);

    PlanViewPlacement placement;
    placement.Panel = QRect(panelTopLeft, layout.Surface);
    for (const PlanView view : PlanViewsInOrder)
        placement.Labels[indexOf(view)] = QRect(panelTopLeft.x() + layout.viewLeft(view), blockPaletteTopLeft.y() + 10,
                                                layout.viewWidth(), labelHeight);
    // Fixed near the form's corner, whatever the palette's position.
    placement.Picture3D = QRect(10, 10, PlayPictureWidth, playPictureHeight(PlayGeometryConstants));
    return placement;
}

} // namespace hakoron
