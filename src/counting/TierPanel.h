#pragma once

#include "core/BlockGrid.h"
#include "core/Surface.h"
#include "counting/QuizControls.h"
#include "counting/TierView.h"

#include <QWidget>

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace hakoron {

// The tier view beside the heap: the plan of one tier, the list that
// chooses the tier, and, while a question waits for its answer, the way back
// to the standard colours with a line on recolouring. The plan itself is
// drawn on the screen's form under the panel, where the screen's clicks
// reach it; the panel itself takes no clicks.
class TierPanel : public QWidget {
    Q_OBJECT
public:
    explicit TierPanel(QWidget* canvas);

    void setControls(ControlState tierList, ControlState recolouring);

    // Tier 1 again, in the list as in the view, without a signal.
    void showFirstTier();
    // A tier chosen from outside the list; the list stays where it is.
    void setShownTier(int tier) { shownTier_ = tier; }
    // A tier the screen shows of itself, in the list as in the view, without a signal.
    void showTier(int tier);
    // The highest tier holding a cube: the one a count taking the top tier
    // first takes its next cube from. Nothing changes for an empty heap.
    void showHighestTierOf(const QuizGrid& grid);
    int shownTier() const { return shownTier_; }

    QRect pictureArea() const { return picture_.area(); }
    // Draws the shown tier of the heap onto the form; returns the part of the form that changed.
    QRect drawOn(Surface& form, const QuizGrid& grid, Rgb topColour);
    // The cell under a point of the form; nothing off the plan.
    std::optional<TierCellPick> cellAt(QPoint formPoint) const { return tierCellAt(formPoint, pictureArea()); }

signals:
    // The list moved to another tier, by arrow key, drag or click.
    void tierChanged();
    // A click in the list, after it moved; the row counts from 0.
    void tierClicked(int row);
    void standardColoursClicked();

private:
    PictureBox picture_;
    QLabel* viewHeading_ = nullptr;
    QLabel* listHeading_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* standardColoursButton_ = nullptr;
    QLabel* recolourHint_ = nullptr;
    int shownTier_ = 1;
};

} // namespace hakoron
