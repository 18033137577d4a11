/*
 * Runs the block play screen: mouse releases, button clicks and timer ticks become calls on play_,
 * which holds the rules, and the result is then drawn. The pictures are painted into form_, which
 * canvas_ shows, and changed areas are handed to refresh. The constructor builds the controls
 * once, open() starts a visit with an empty board and draws everything, and showModal() blocks
 * until closeEvent emits closed. The palette and the plan views replace each other, and
 * PlanViewsShown in the play progress tells which of them is drawn. The counting knock-down is
 * driven by countingTimer_, one cube a tick, while most other controls are disabled.
 */
#include "play/BlockPlayWindow.h"

#include "core/Backdrop.h"
#include "core/IsoRenderer.h"
#include "core/PatternFile.h"
#include "core/ScreenNumber.h"
#include "core/TranslatableText.h"
#include "dialogs/NameAndFileDialog.h"
#include "platform/Prompter.h"
#include "platform/VoicePlayer.h"
#include "play/PlayPictures.h"
#include "ui/ProgramIcon.h"
#include "ui/ScreenButton.h"
#include "ui/ScreenCanvas.h"
#include "ui/ScreenFont.h"
#include "ui/ScreenMenus.h"
#include "ui/Services.h"
#include "ui/TurnArrow.h"
#include "ui/WindowPlacement.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace hakoron {

namespace {

// The client area holds every control at its given place with a few
// pixels to spare at the right and the bottom.
constexpr int FormWidth = 650;
constexpr int FormHeight = 545;
constexpr int LabelPixels = 12; // 9 point bold
constexpr int CounterPixels = 27; // 20.25 point bold
constexpr int LabelHeight = 16; // a label ends just above the control it names
// Eight rows of 13 pixels make 104, so the tier list, which starts at y 39, ends near 143 plus its
// frame and stays clear of the button at y 152.
constexpr int TierRowHeight = LabelPixels + 1;

const QPoint HeapTopLeft(10, 10);
const QPoint BoardTopLeft(344, 40);
const QPoint PaletteTopLeft(10, 296);

// These captions are only marked for translation here; the translated text is looked up when a
// caption is used, since a constant is built before a language can be chosen.
constexpr TranslatableText Caption {
    "hakoron::BlockPlayWindow", QT_TRANSLATE_NOOP("hakoron::BlockPlayWindow", "ハコロン？--【マジックブロックあそび】")
};
constexpr TranslatableText PaletteCaption { "hakoron::BlockPlayWindow",
                                            QT_TRANSLATE_NOOP("hakoron::BlockPlayWindow", "つかえるブロック") };
constexpr TranslatableText PlanViewsCaption { "hakoron::BlockPlayWindow",
                                              QT_TRANSLATE_NOOP("hakoron::BlockPlayWindow", "へいめんず") };
constexpr TranslatableText CountCaption { "hakoron::BlockPlayWindow",
                                          QT_TRANSLATE_NOOP("hakoron::BlockPlayWindow", "かぞえながらくずす(&C)") };
constexpr TranslatableText StopCaption { "hakoron::BlockPlayWindow",
                                         QT_TRANSLATE_NOOP("hakoron::BlockPlayWindow", "やめる") };

// A strict inside test: a release on a picture's outer edge belongs to none.
bool inside(QRect area, QPoint point)
{
    // With left 10 and width 100, x from 11 to 109 is inside, while 10 and 110 are not. A point
    // made relative to the picture afterwards is therefore at least 1 in both directions.
    return area.left() < point.x() && point.x() < area.left() + area.width() && area.top() < point.y()
        && point.y() < area.top() + area.height();
}
} // namespace

// The order of the body matters: the controls are children of canvas_, so it has to exist before
// createControls, and layOutPictures places the plan labels that createControls makes. The plan
// view picture starts as a single pixel and gets its real size in layOutPictures.
BlockPlayWindow::BlockPlayWindow(SharedState& state, Services& services, QWidget* parent)
    : QMainWindow(parent)
    , state_(state)
    , services_(services)
    , play_(state)
    , form_(FormWidth, FormHeight)
    , backdrop_(FormWidth, FormHeight)
    , heapPicture_ { Surface(PlayPictureWidth, playPictureHeight(PlayGeometryConstants)), HeapTopLeft }
    , boardPicture_ { Surface(BoardPictureSize.width(), BoardPictureSize.height()), BoardTopLeft }
    , palettePicture_ { Surface(PalettePictureSize.width(), PalettePictureSize.height()), PaletteTopLeft }
    , planViewPicture_ { Surface(1, 1), QPoint() }
{
    setObjectName(QStringLiteral("BlockPlayWindow"));
    setWindowIcon(programWindowIcon(services.spriteSheet));
    // askPattern runs its dialog through this callable and reads the choice directly afterwards,
    // so a replacement must return only when the dialog has its answer.
    runDialog = [](NameAndFileDialog& dialog) { dialog.exec(); };
    canvas_ = new ScreenCanvas(form_, this);
    canvas_->onMouseRelease = [this](QPoint place, Qt::MouseButton button) { mouseReleased(place, button); };
    setCentralWidget(canvas_);
    menus_ = new ScreenMenus(*this, Screen::Play, state, services);
    connect(menus_, &ScreenMenus::hintChanged, this, &BlockPlayWindow::applyHintSetting);
    countingTimer_ = new QTimer(this);
    countingTimer_->setObjectName(QStringLiteral("countingTimer"));
    // One cube is taken each second; the first goes a second after the button is pressed, not at
    // once.
    countingTimer_->setInterval(1000);
    connect(countingTimer_, &QTimer::timeout, this, &BlockPlayWindow::countingTick);
    createControls();
    layOutPictures();
    // With CustomizeWindowHint only the hints named here apply, so the title bar offers closing
    // but neither minimising nor maximising.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

BlockPlayWindow::~BlockPlayWindow() = default;

QLabel* BlockPlayWindow::addLabel(const char* name, const QString& text, QRect place)
{
    auto* label = new QLabel(text, canvas_);
    label->setObjectName(QLatin1String(name));
    label->setFont(screenFont(LabelPixels, QFont::Bold));
    label->setStyleSheet(QStringLiteral("background: white; color: black; padding: 0 3px;"));
    // A place without a size asks for a label as wide as its text and LabelHeight tall. The
    // heading at y 23 thus ends at 39, where the tier list begins, and the one at y 280 ends at
    // 296, where the palette begins.
    if (place.isEmpty()) {
        label->adjustSize();
        place.setSize(QSize(label->width(), LabelHeight));
    }
    label->setGeometry(place);
    return label;
}

QLineEdit* BlockPlayWindow::addCounter(const char* name, QRect place)
{
    auto* counter = new QLineEdit(canvas_);
    counter->setObjectName(QLatin1String(name));
    counter->setGeometry(place);
    counter->setFont(screenFont(CounterPixels, QFont::Bold));
    counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counter->setTextMargins(0, 0, 0, 0);
    counter->setStyleSheet(QStringLiteral("padding: 0 2px;"));
    // The box only displays a number: it takes no typing, and without focus it never stands in the
    // way of the keyboard.
    counter->setReadOnly(true);
    counter->setFocusPolicy(Qt::NoFocus);
    return counter;
}

QPushButton* BlockPlayWindow::addButton(const char* name, const QString& caption, QRect place)
{
    return addScreenButton(canvas_, name, caption, place, LabelPixels);
}

void BlockPlayWindow::createControls()
{
    addLabel("boardHeading", tr("ブロックをおくところ"), QRect(344, 23, 0, 0));
    addLabel("tierListHeading", tr("していだん"), QRect(544, 23, 0, 0));
    paletteHeading_ = addLabel("paletteHeading", PaletteCaption, QRect(10, 280, 0, 0));
    tierList_ = new QListWidget(canvas_);
    tierList_->setObjectName(QStringLiteral("tierList"));
    tierList_->setGeometry(544, 39, 73, 104);
    tierList_->setFont(screenFont(LabelPixels, QFont::Bold));
    // The row signal also comes with -1 when no row is current; tierChosen ignores that value.
    connect(tierList_, &QListWidget::currentRowChanged, this, &BlockPlayWindow::tierChosen);

    turnArrow_ = new QLabel(canvas_);
    turnArrow_->setObjectName(QStringLiteral("turnArrow"));
    turnArrow_->setPixmap(makeTurnArrow());
    turnArrow_->setGeometry(140, 250, 33, 33);
    turnArrow_->hide();

    createCounters();
    createButtons();
    createPlanLabels();
}

void BlockPlayWindow::createCounters()
{
    addLabel("usedBlocksHeading", tr("つかったブロックすう"), QRect(375, 215, 0, 0));
    usedBlocksBox_ = addCounter("usedBlocksBox", QRect(443, 232, 57, 36));
    countedBlocksHeading_ = addLabel("countedBlocksHeading", tr("カウントブロックすう"), QRect(521, 215, 0, 0));
    countedBlocksBox_ = addCounter("countedBlocksBox", QRect(580, 232, 60, 36));
    // The counted number and its heading show only during a counting knock-down;
    // setCountingControls switches them.
    countedBlocksHeading_->hide();
    countedBlocksBox_->hide();
    addLabel("freeBlocksHeading", tr("つかえるブロックすう"), QRect(514, 280, 0, 0));
    freeBlocksBox_ = addCounter("freeBlocksBox", QRect(580, 296, 60, 36));
}

void BlockPlayWindow::createButtons()
{
    readPatternButton_ = addButton("readPatternButton", tr("パターンよみこみ(&R)"), QRect(515, 152, 125, 25));
    connect(readPatternButton_, &QPushButton::clicked, this, &BlockPlayWindow::chooseAndReadPattern);
    savePatternButton_ = addButton("savePatternButton", tr("パターンきろく(&S)"), QRect(515, 184, 125, 25));
    connect(savePatternButton_, &QPushButton::clicked, this, &BlockPlayWindow::nameAndSavePattern);
    knockDownButton_ = addButton("knockDownButton", tr("くずす(&A)"), QRect(515, 345, 125, 25));
    connect(knockDownButton_, &QPushButton::clicked, this, &BlockPlayWindow::knockDownAll);
    planViewsButton_ = addButton("planViewsButton", tr("へいめんず(&H)"), QRect(515, 376, 125, 25));
    connect(planViewsButton_, &QPushButton::clicked, this, &BlockPlayWindow::togglePlanViews);
    turnButton_ = addButton("turnButton", tr("かいてん(&R)"), QRect(515, 407, 125, 25));
    connect(turnButton_, &QPushButton::clicked, this, &BlockPlayWindow::turnPlayHeap);
    countButton_ = addButton("countButton", CountCaption, QRect(515, 438, 125, 25));
    connect(countButton_, &QPushButton::clicked, this, &BlockPlayWindow::startOrStopCounting);
    backButton_ = addButton("backButton", tr("もどる(&X)"), QRect(515, 500, 125, 25));
    // Closing through the button takes the same way as the title bar, so closeEvent does the
    // tidying for both.
    connect(backButton_, &QPushButton::clicked, this, &QWidget::close);
}

void BlockPlayWindow::createPlanLabels()
{
    for (std::size_t index = 0; index < planLabels_.size(); ++index) {
        const PlanView view = PlanViewsInOrder[index];
        // The 1 x 1 place is not empty, so addLabel skips the sizing by text; layOutPictures sets
        // the real geometry. The label at an index belongs to the view at that index in
        // PlanViewsInOrder, and this order must match that of the placement's labels.
        auto* label = addLabel("", planViewCaption(view), QRect(0, 0, 1, 1));
        label->setObjectName(planViewLabelName(view));
        label->setAlignment(Qt::AlignCenter);
        label->hide();
        planLabels_[index] = label;
    }
}

void BlockPlayWindow::layOutPictures()
{
    const PlanViewPlacement placement = playScreenPlacement(PaletteTopLeft, LabelHeight);
    planViewPicture_
        = PictureBox { Surface(placement.Panel.width(), placement.Panel.height()), placement.Panel.topLeft() };
    for (std::size_t index = 0; index < planLabels_.size(); ++index)
        planLabels_[index]->setGeometry(placement.Labels[index]);
}

void BlockPlayWindow::open()
{
    paintBackdrop();
    setWindowTitle(Caption);
    centreOnScreen();
    play_.open();
    showCounters();
    // The shared geometry is set afresh from the constants and its origin computed for this
    // picture's size. This has to come before drawHeap, which draws with it.
    state_.Drawing.PlayGeometry = PlayGeometryConstants;
    computeOrigin(state_.Drawing.PlayGeometry, PlayGrid::Size, heapPicture_.Image.width(), heapPicture_.Image.height());
    {
        // Keeps row changes during the refill away from tierChosen; selectFirstTier reports the
        // first tier once the list is complete.
        const QSignalBlocker quiet(tierList_);
        tierList_->clear();
        // Tier 1 lands in row 0, tier 8 in row 7, which is why tierChosen adds 1 to the row.
        for (int tier = 1; tier <= BoardSize; ++tier) {
            auto* item = new QListWidgetItem(tr("%1だんめ").arg(screenNumber(tier)), tierList_);
            // A row as tall as a line of the Japanese face: a Latin face with
            // a taller line gap would push the list over the buttons below.
            item->setSizeHint(QSize(0, TierRowHeight));
        }
    }
    // Tall enough for every tier's row: a scroll bar would take the width the
    // captions need and hide the top tiers.
    tierList_->resize(tierList_->width(), BoardSize * TierRowHeight + 2 * tierList_->frameWidth());
    selectFirstTier();
    // The backdrop covers the whole form, including the board that selectFirstTier has just drawn,
    // so the board, the heap and the palette are all drawn after it.
    form_.blit({ 0, 0 }, backdrop_, backdrop_.rect(), BlitOp::Copy);
    refresh(form_.rect());
    menus_->showSettings();
    redrawPlayBoard();
    drawHeap();
    redrawPalette();
}

void BlockPlayWindow::showModal()
{
    setWindowModality(Qt::ApplicationModal);
    // The local event loop keeps the caller waiting while the window stays usable. The connection
    // is made before show() so that no close can be missed, and it ends with the loop object.
    QEventLoop untilClosed;
    connect(this, &BlockPlayWindow::closed, &untilClosed, &QEventLoop::quit);
    show();
    untilClosed.exec();
}

void BlockPlayWindow::paintBackdrop() { drawBackdrop(backdrop_, BackdropPalette::Magenta, Lettering::Without); }

void BlockPlayWindow::centreOnScreen()
{
    // The size is settled and fixed before centring, because the centred position depends on it.
    adjustSize();
    setFixedSize(size());
    centreOnPrimaryScreen(*this);
}

void BlockPlayWindow::refresh(QRect area)
{
    // update() only queues the painting, so several calls in a row cost one repaint. countingTick
    // cannot wait for that and repaints the canvas itself.
    if (!area.isEmpty())
        canvas_->update(area);
}

void BlockPlayWindow::say(const QString& text, const QString& title)
{
    services_.prompter.showMessage(this, text, title);
}

// ---- drawing

void BlockPlayWindow::showCounters()
{
    usedBlocksBox_->setText(QString::number(play_.progress().UsedBlockCount));
    freeBlocksBox_->setText(QString::number(play_.progress().FreeBlockCount));
}

void BlockPlayWindow::drawHeap()
{
    refresh(drawGrid(form_, heapPicture_, state_.Play.Grid, state_.Drawing.PlayGeometry, heapColoursOf(state_),
                     services_.spriteSheet));
}

void BlockPlayWindow::redrawPlayBoard()
{
    drawPlayBoard(boardPicture_.Image, state_, play_.progress());
    refresh(showPicture(form_, boardPicture_));
}

void BlockPlayWindow::redrawPalette()
{
    // The plan views lie over the palette, so drawing it now would paint across them; the heading
    // is left alone for the same reason.
    if (play_.progress().PlanViewsShown)
        return;
    paletteHeading_->setText(PaletteCaption);
    drawBlockPalette(palettePicture_.Image, state_, play_.progress());
    refresh(showPicture(form_, palettePicture_));
}

void BlockPlayWindow::drawPlanViewsOrPalette()
{
    if (play_.progress().PlanViewsShown)
        refresh(drawPlanViews(form_, backdrop_, planViewPicture_, state_.Play.Grid, heapColoursOf(state_), *this));
    else
        redrawPalette();
}

// Redraws all that can depend on the heap after a change of several cubes or of one. The counted
// number is not included; the counting methods set it themselves.
void BlockPlayWindow::refreshPlayScreen()
{
    showCounters();
    redrawPlayBoard();
    drawHeap();
    drawPlanViewsOrPalette();
}

void BlockPlayWindow::selectFirstTier()
{
    {
        // The list signals only when the row really changes, so its signal is blocked and
        // tierChosen called directly. That way tier 1 is chosen exactly once, even if the first
        // row was current already.
        const QSignalBlocker quiet(tierList_);
        tierList_->setCurrentRow(0);
    }
    tierChosen(0);
}

// ---- the mouse on the palette and the board

void BlockPlayWindow::mouseReleased(QPoint place, Qt::MouseButton button)
{
    // Clicks do nothing while the plan views are shown or the heap is being counted away.
    if (!play_.takesClicks())
        return;
    const bool rightButton = button == Qt::RightButton;
    if (inside(palettePicture_.area(), place)) {
        // The point is made relative to the picture: a release at (32, 318) becomes (22, 22),
        // which lies in the second column of the second row, block 34. Any button other than the
        // right one picks a block.
        const QPointF point = place - palettePicture_.Position;
        rightButton ? recolourBlocks(point) : pickBlockAt(point);
    } else if (inside(boardPicture_.area(), place)) {
        const QPointF point = place - boardPicture_.Position;
        if (rightButton)
            takeBackCube(point);
        else if (play_.progress().CurrentBlock != 0)
            placeBlockAt(point);
    }
}

void BlockPlayWindow::pickBlockAt(QPointF point)
{
    const std::optional<int> block = paletteCellAt(point);
    // A cell without a free block changes nothing, so nothing is redrawn.
    if (!block || !play_.chooseBlock(*block))
        return;
    redrawPlayBoard();
    redrawPalette();
}

void BlockPlayWindow::placeBlockAt(QPointF point)
{
    const std::optional<BoardCell> cell = boardCellAt(point);
    if (!cell)
        return;
    // An empty hand is passed over in silence, a full column is explained to the child, and only a
    // placed block redraws the screen.
    switch (play_.place(*cell)) {
    case PlaceOutcome::NoBlockInHand:
        return;
    case PlaceOutcome::ColumnFull:
        say(tr("ここにはブロックはつめません！"), tr("おけません！"));
        return;
    case PlaceOutcome::Placed:
        break;
    }
    refreshPlayScreen();
}

void BlockPlayWindow::takeBackCube(QPointF point)
{
    const std::optional<BoardCell> cell = boardCellAt(point);
    if (!cell)
        return;
    if (play_.takeBack(*cell) == TakeBackOutcome::NothingAbove) {
        say(tr("このうえには もう ブロックはありません！"), tr("もどせません！"));
        return;
    }
    refreshPlayScreen();
}

void BlockPlayWindow::recolourBlocks(QPointF point)
{
    const std::optional<int> block = paletteCellAt(point);
    // Asked before the colour chooser opens, so the child never picks a colour for blocks that
    // cannot take it. Cancelling the chooser leaves every colour as it was.
    if (!block || !play_.canRecolour(*block))
        return;
    const std::optional<Rgb> chosen = services_.prompter.chooseColour(this, play_.colourInHand());
    if (!chosen)
        return;
    if (play_.recolour(*block, *chosen) == RecolourOutcome::BlackRefused) {
        say(tr("くろ の いろは していできません！"), tr("いろへんこう エラー"));
        return;
    }
    // Only palette blocks changed colour: the board and the heap stay as they are.
    drawPlanViewsOrPalette();
}

void BlockPlayWindow::tierChosen(int row)
{
    if (row < 0)
        return;
    play_.chooseTier(row + 1);
    redrawPlayBoard();
}

// ---- the buttons

bool BlockPlayWindow::confirmKnockDown()
{
    return services_.prompter.confirm(this, tr("いま つくっている ブロックを くずします！よろしいですか？"),
                                      tr("ブロック くずし かくにん"))
        == Answer::Yes;
}

// True only when there were cubes and the child agreed to knock them down. An empty board gives
// false without a question, so a caller that needs an empty board has to check the count first, as
// readPattern does.
bool BlockPlayWindow::knockDownAll()
{
    if (play_.progress().UsedBlockCount == 0)
        return false;
    const bool confirmed = confirmKnockDown();
    if (confirmed) {
        play_.knockDownAll();
        // The rules and the list must name the same tier, so the selection goes back to the first
        // row after the knock-down.
        selectFirstTier();
    }
    refreshPlayScreen();
    return confirmed;
}

void BlockPlayWindow::togglePlanViews()
{
    if (play_.progress().PlanViewsShown) {
        paletteHeading_->setText(PaletteCaption);
        refresh(hidePlanViews(form_, backdrop_, planViewPicture_, *this));
    } else {
        paletteHeading_->setText(PlanViewsCaption);
        const QRect palette = palettePicture_.area();
        // The backdrop is put back over the palette's area first, so that no part of the palette
        // remains beside the plan view panel.
        form_.blit(palette.topLeft(), backdrop_, palette, BlitOp::Copy);
        refresh(palette);
        refresh(drawPlanViews(form_, backdrop_, planViewPicture_, state_.Play.Grid, heapColoursOf(state_), *this));
    }
    refreshPlayScreen();
}
void BlockPlayWindow::turnPlayHeap()
{
    showTurnArrow(*turnArrow_, services_.turnPauseMilliseconds);
    play_.turn();
    drawHeap();
    // The arrow stays up until the turned heap has been drawn; the remaining pictures follow.
    turnArrow_->hide();
    refreshPlayScreen();
}

bool BlockPlayWindow::countingRunning() const { return countingTimer_->isActive(); }

void BlockPlayWindow::setCountingControls(PlayPhase phase)
{
    const bool idle = phase == PlayPhase::Idle;
    // The count button is left out of this list because it serves as the stop button during the
    // counting. The title bar can still close the window then, which closeEvent allows for.
    for (QWidget* control :
         std::initializer_list<QWidget*> { backButton_, readPatternButton_, savePatternButton_, tierList_,
                                           knockDownButton_, planViewsButton_, turnButton_ })
        control->setEnabled(idle);
    countButton_->setText(idle ? CountCaption : StopCaption);
    countedBlocksHeading_->setVisible(!idle);
    countedBlocksBox_->setVisible(!idle);
}

void BlockPlayWindow::startOrStopCounting()
{
    if (countingRunning()) {
        countingTimer_->stop();
        play_.stopCounting();
        setCountingControls(PlayPhase::Idle);
    } else {
        // An empty board refuses the start, so the timer never runs without a cube to take.
        if (!play_.startCounting())
            return;
        countingTimer_->start();
        setCountingControls(PlayPhase::Counting);
        countedBlocksBox_->setText(QStringLiteral("0"));
    }
    refreshPlayScreen();
}

void BlockPlayWindow::countingTick()
{
    // With three cubes, the ticks show and speak 1, 2 and 3, and the third also reports the end.
    const KnockDownStep step = play_.countTick();
    if (!step.tookCube)
        return;
    showCounters();
    countedBlocksBox_->setText(QString::number(step.counted));
    drawHeap();
    redrawPlayBoard();
    drawPlanViewsOrPalette();
    // The voice waits for its end, so the child sees the cube go first.
    canvas_->repaint();
    if (state_.Child.Settings.countingVoice)
        services_.voice.sayNumber(step.counted);
    // The end comes after the voice, so the last cube's block stays framed in the palette while
    // its number is spoken.
    if (step.ended)
        endCounting();
}

void BlockPlayWindow::endCounting()
{
    countingTimer_->stop();
    // finishCounting changes the block in hand and the tier, so the palette and the tier selection
    // are brought up to date after it.
    play_.finishCounting();
    setCountingControls(PlayPhase::Idle);
    drawPlanViewsOrPalette();
    selectFirstTier();
}

void BlockPlayWindow::applyHintSetting() { planViewsButton_->setVisible(state_.Child.Settings.hintButton); }

// ---- patterns

std::optional<NameDialogChoice> BlockPlayWindow::askPattern(NameDialogMode mode)
{
    NameAndFileDialog dialog(mode, state_, services_.prompter, this);
    if (mode == NameDialogMode::SavePattern)
        dialog.offerPattern(state_.Play.LastPattern.Name, state_.Play.LastPattern.WithBlocks);
    runDialog(dialog);
    if (dialog.choice())
        state_.Play.LastPattern.Name = dialog.choice()->name;
    return dialog.choice();
}

void BlockPlayWindow::nameAndSavePattern()
{
    const std::optional<NameDialogChoice> named = askPattern(NameDialogMode::SavePattern);
    if (!named)
        return;
    // Remembered before the file is written, so the next save offers the same setting even when
    // this write fails.
    state_.Play.LastPattern.WithBlocks = named->withBlocks;
    if (!writePatternFile(named->filePath, state_.Play.Grid, named->withBlocks ? 1 : 0).ok())
        say(PatternUnwritableText, UnwritableTitle);
}

void BlockPlayWindow::chooseAndReadPattern()
{
    if (const std::optional<NameDialogChoice> chosen = askPattern(NameDialogMode::ReadPattern))
        readPattern(chosen->filePath);
}

// The file is read before the knock-down question, so a file that cannot be
// read leaves the heap standing.
void BlockPlayWindow::readPattern(const QString& path)
{
    const ReadResult<PatternData> pattern = readPatternFile(path);
    if (!pattern.ok()) {
        say(PatternUnreadableText, UnreadableTitle);
        return;
    }
    // The count is checked first because knockDownAll also returns false on an empty board, which
    // would stop the reading. If the child says no, the heap stays and the pattern is dropped.
    if (play_.progress().UsedBlockCount > 0 && !knockDownAll())
        return;
    play_.buildFrom(pattern.value());
    refreshPlayScreen();
    // A damaged pattern is still built as far as it was read, and the message comes after the
    // redraw, with the result already drawn.
    if (!pattern.value().complete)
        say(PatternDamagedText, PatternDamagedTitle);
}

// ---- plan views

void BlockPlayWindow::setPlanViewLabels(Visibility visibility)
{
    // Labels and flag change together, because the drawing and takesClicks go by the flag alone.
    for (QLabel* label : planLabels_)
        label->setVisible(visibility == Visibility::Visible);
    play_.setPlanViewsShown(visibility);
}

int BlockPlayWindow::planViewLabelHeight() const { return LabelHeight; }

// Works only once the flag has been cleared, since redrawPalette returns at once while the plan
// views count as shown.
void BlockPlayWindow::planViewsHidden() { redrawPalette(); }

void BlockPlayWindow::closeEvent(QCloseEvent* event)
{
    // The window can be closed in the middle of a count, so the timer and the counting phase are
    // ended here. The closed signal comes last and releases the loop in showModal.
    countingTimer_->stop();
    play_.stopCounting();
    event->accept();
    emit closed();
}

} // namespace hakoron
