/*
 * Builds the controls that choose one tier of the heap and paints the plan of that tier onto the
 * form. The list and the show methods both set the same tier number, which the next drawing reads,
 * so a new tier becomes visible only once drawOn runs again. A move in the list announces itself
 * by signal, while a tier set through the show methods stays silent.
 */
#include "counting/TierPanel.h"

#include "core/ScreenNumber.h"
#include "counting/QuizWidgets.h"
#include "ui/ScreenButton.h"
#include "ui/ScreenFont.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace hakoron {

namespace {

// The panel's place on the form; its controls are placed within it.
const QRect PanelArea(510, 156, 274, 172);
const QPoint PictureCorner(510, 182);

// Turns a place on the form into one inside the panel: (630, 182) becomes (120, 26). PictureCorner
// is not converted, because the plan is drawn on the form itself.
QRect within(QRect formPlace) { return formPlace.translated(-PanelArea.topLeft()); }

} // namespace

TierPanel::TierPanel(QWidget* canvas)
    : QWidget(canvas)
    , picture_ { Surface(TierViewSize, TierViewSize), PictureCorner }
{
    setObjectName(QStringLiteral("tierPanel"));
    setGeometry(PanelArea);
    viewHeading_ = addQuizLabel(this, "tierViewHeading", tr("だんのじょうたい"), within(QRect(510, 156, 130, 24)), 14);
    listHeading_ = addQuizLabel(this, "tierListHeading", tr("していだん"), within(QRect(630, 156, 100, 24)), 14);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("tierList"));
    list_->setGeometry(within(QRect(630, 182, 90, 52)));
    list_->setFont(screenFont(11, QFont::Bold));
    for (int tier = 1; tier <= 4; ++tier)
        list_->addItem(tr("%1だんめ").arg(screenNumber(tier)));
    // Arrow keys, dragging and clicks all move the current row; only a click
    // hands the focus back to the answer box, so the arrows keep working.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means no current item; the shown tier then stays as it was.
        if (row < 0)
            return;
        shownTier_ = row + 1;
        emit tierChanged();
    });
    // Clicking the row that is already current emits only tierClicked, since the current row does
    // not change.
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit tierClicked(list_->row(item)); });
    standardColoursButton_ = addScreenButton(this, "standardColoursButton", tr("ひょうじゅんのブロック(&C)"),
                                             within(QRect(618, 242, 166, 30)), 15);
    standardColoursButton_->setFont(screenFont(12, QFont::Bold));
    connect(standardColoursButton_, &QPushButton::clicked, this, &TierPanel::standardColoursClicked);
    recolourHint_
        = addQuizLabel(this, "recolourHint", tr("ブロックのいろをかえるときは、うえのブロックをクリックしてね！"),
                       within(QRect(510, 288, 274, 40)), 12);
    recolourHint_->setWordWrap(true);
    setControls(ControlState::Hidden, ControlState::Hidden);
}

void TierPanel::setControls(ControlState tierList, ControlState recolouring)
{
    // The headings are only shown or hidden, never disabled, so they are not greyed along with the
    // list.
    for (QWidget* widget : std::initializer_list<QWidget*> { viewHeading_, listHeading_ })
        widget->setVisible(isShown(tierList));
    setControl(list_, tierList);
    setControl(standardColoursButton_, recolouring);
    setControl(recolourHint_, recolouring);
}

void TierPanel::showFirstTier()
{
    {
        const QSignalBlocker quiet(list_);
        list_->setCurrentRow(0);
    }
    shownTier_ = 1;
}

void TierPanel::showTier(int tier)
{
    {
        // With the list's signals blocked, the row handler does not run, so shownTier_ is set by
        // hand below. Tiers count from 1 and rows from 0: tier 3 selects row 2.
        const QSignalBlocker quiet(list_);
        list_->setCurrentRow(tier - 1);
    }
    shownTier_ = tier;
}

void TierPanel::showHighestTierOf(const QuizGrid& grid)
{
    // Searches from the top down and stops at the first cube: with cubes in tiers 1 and 3, tier 3
    // is shown.
    for (int tier = QuizGrid::Size; tier >= 1; --tier)
        for (int x = 1; x <= QuizGrid::Size; ++x)
            for (int z = 1; z <= QuizGrid::Size; ++z)
                if (grid.filled(x, tier, z)) {
                    showTier(tier);
                    return;
                }
}

QRect TierPanel::drawOn(Surface& form, const QuizGrid& grid, Rgb topColour)
{
    drawTierPicture(picture_.Image, grid, shownTier_, topColour);
    return showPicture(form, picture_);
}

} // namespace hakoron
