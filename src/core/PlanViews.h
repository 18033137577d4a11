#pragma once

#include "core/Colour.h"
#include "core/IsoRenderer.h"
#include "core/Surface.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

namespace hakoron {

// The five panels from left to right.
enum class PlanView { Front = 1, Right, Back, Left, Above };
inline constexpr std::array<PlanView, 5> PlanViewsInOrder { PlanView::Front, PlanView::Right, PlanView::Back,
                                                            PlanView::Left, PlanView::Above };

// The captions of the labels over the panels and the labels' control names.
QString planViewCaption(PlanView view);
QString planViewLabelName(PlanView view);

enum class Visibility { Hidden, Visible };

// What a screen that shows the plan views provides: its five labels (front,
// right, back, left and top, all of one height) and what it does once the
// panel is gone again.
class PlanViewScreen {
public:
    virtual ~PlanViewScreen() = default;
    virtual void setPlanViewLabels(Visibility visibility) = 0;
    // H, the height of every label.
    virtual int planViewLabelHeight() const = 0;
    // The quiz screen gives the answer box the focus when it is shown; block
    // play redraws its block palette, which takes the panel's place.
    virtual void planViewsHidden() = 0;
};

// The panel of one grid kind: N x N cells of CellSize pixels per view, the
// first view Margin pixels in from the top-left, one view every Pitch pixels.
struct PlanPanelLayout {
    int Size = 0;
    int CellSize = 0;
    int Margin = 0;
    QSize Surface;
    int viewWidth() const { return Size * CellSize; }
    int pitch() const { return viewWidth() + 10; }
    int viewLeft(PlanView view) const { return Margin + (static_cast<int>(view) - 1) * pitch(); }
};

PlanPanelLayout planPanelLayoutOf(GridKind kind);

// The cell of the grid seen first along the line of sight of a panel cell
// (column and row counted from 1 at the top left); none when the line is empty.
std::optional<CellPosition> nearestCube(const QuizGrid& grid, PlanView view, int column, int row);
std::optional<CellPosition> nearestCube(const PlayGrid& grid, PlanView view, int column, int row);

// The face a view shows of a cube: front and back show front faces, right
// and left show side faces, the view from above shows tops.
Rgb seenFaceColour(PlanView view, const FaceColours& faces);

// Draws the five views into the hidden panel over the piece of backdrop it
// covers, shows the labels and copies the panel onto the form; block play's
// panel is framed together with its label row. Returns the part of the form
// that changed.
QRect drawPlanViews(Surface& form, const Surface& backdrop, PictureBox& panel, const QuizGrid& grid,
                    const HeapColours& colours, PlanViewScreen& screen);
QRect drawPlanViews(Surface& form, const Surface& backdrop, PictureBox& panel, const PlayGrid& grid,
                    const HeapColours& colours, PlanViewScreen& screen);

// Paints the backdrop back over the panel and its label row, hides the labels
// and lets the screen take over. Returns the part of the form that changed.
QRect hidePlanViews(Surface& form, const Surface& backdrop, const PictureBox& panel, PlanViewScreen& screen);

// Where a screen puts its plan view panel, the five labels and its 3-D picture.
struct PlanViewPlacement {
    QRect Panel;
    std::array<QRect, 5> Labels;
    QRect Picture3D;
};

// The quiz screen's places follow from the width of its client area.
PlanViewPlacement quizScreenPlacement(int formWidth, int labelHeight);
// Block play shows the panel in the place of its block palette.
PlanViewPlacement playScreenPlacement(QPoint blockPaletteTopLeft, int labelHeight);

} // namespace hakoron
