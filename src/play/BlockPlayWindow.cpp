#include "play/BlockPlayWindow.h"

#include "core/Backdrop.h"
#include "core/FullWidth.h"
#include "core/IsoRenderer.h"
#include "core/PatternFile.h"
#include "dialogs/NameAndFileDialog.h"
#include "platform/Prompter.h"
#include "platform/VoicePlayer.h"
#include "play/PlayPictures.h"
#include "ui/TurnArrow.h"
#include "ui/ScreenCanvas.h"
#include "ui/ProgramIcon.h"
#include "ui/ScreenFont.h"
#include "ui/ScreenMenus.h"
#include "ui/Services.h"

#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

namespace hakoron {

namespace {

    // The client area holds every control at its given place with a few
    // pixels to spare at the right and the bottom.
    constexpr int FormWidth = 650;
    constexpr int FormHeight = 545;
    constexpr int LabelPixels = 12;   // 9 point bold
    constexpr int CounterPixels = 27; // 20.25 point bold
    constexpr int LabelHeight = 16; // a label ends just above the control it names

    const QPoint HeapTopLeft(10, 10);
    const QPoint BoardTopLeft(344, 40);
    const QPoint PaletteTopLeft(10, 296);

    const QString Caption = QStringLiteral("ハコロン？--【マジックブロックあそび】");
    const QString PaletteCaption = QStringLiteral("つかえるブロック");
    const QString PlanViewsCaption = QStringLiteral("へいめんず");
    const QString CountCaption = QStringLiteral("かぞえながらくずす(&C)");
    const QString StopCaption = QStringLiteral("やめる");

    constexpr std::int16_t DialogWaiting = 9;
    constexpr std::int16_t DialogConfirmed = 0;

    // A strict inside test: a release on a picture's outer edge belongs to none.
    bool inside(QRect area, QPoint point)
    {
        return area.left() < point.x() && point.x() < area.left() + area.width() && area.top() < point.y()
            && point.y() < area.top() + area.height();
    }
} // namespace

BlockPlayWindow::BlockPlayWindow(SharedState& state, Services& services, QWidget* parent)
    : QMainWindow(parent)
    , state_(state)
    , services_(services)
    , play_(state)
    , form_(FormWidth, FormHeight)
    , backdrop_(FormWidth, FormHeight)
    , pic3D_ { Surface(PlayPictureWidth, playPictureHeight(PlayGeometryConstants)), HeapTopLeft }
    , pic2D_ { Surface(BoardPictureSize.width(), BoardPictureSize.height()), BoardTopLeft }
    , picBlock_ { Surface(PalettePictureSize.width(), PalettePictureSize.height()), PaletteTopLeft }
    , picHeimen_ { Surface(1, 1), QPoint() }
{
    setObjectName(QStringLiteral("BlockPlayWindow"));
    setWindowIcon(programWindowIcon(services.spriteSheet));
    runModal = [](QDialog& dialog) { dialog.exec(); };
    canvas_ = new ScreenCanvas(form_, this);
    canvas_->onMouseRelease = [this](QPoint place, Qt::MouseButton button) { formMouseReleased(place, button); };
    setCentralWidget(canvas_);
    menus_ = new ScreenMenus(*this, Screen::Play, state, services);
    connect(menus_, &ScreenMenus::hintChanged, this, &BlockPlayWindow::applyHintSetting);
    timAsobi_ = new QTimer(this);
    timAsobi_->setObjectName(QStringLiteral("timAsobi"));
    timAsobi_->setInterval(1000);
    connect(timAsobi_, &QTimer::timeout, this, &BlockPlayWindow::timAsobiTick);
    createControls();
    layOutPictures();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

BlockPlayWindow::~BlockPlayWindow() = default;

QLabel* BlockPlayWindow::addLabel(const char* name, const QString& text, QRect place)
{
    auto* label = new QLabel(text, canvas_);
    label->setObjectName(QLatin1String(name));
    label->setFont(screenFont(LabelPixels, QFont::Bold));
    label->setStyleSheet(QStringLiteral("background: white; color: black; padding: 0 3px;"));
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
    counter->setReadOnly(true);
    counter->setFocusPolicy(Qt::NoFocus);
    return counter;
}

QPushButton* BlockPlayWindow::addButton(const char* name, const QString& caption, QRect place)
{
    auto* button = new QPushButton(caption, canvas_);
    button->setObjectName(QLatin1String(name));
    button->setFont(screenFont(LabelPixels, QFont::Bold));
    button->setGeometry(place);
    return button;
}

void BlockPlayWindow::createControls()
{
    addLabel("Label1", QStringLiteral("ブロックをおくところ"), QRect(344, 23, 0, 0));
    addLabel("lbllstMain", QStringLiteral("していだん"), QRect(544, 23, 0, 0));
    lblWork_ = addLabel("lblWork", PaletteCaption, QRect(10, 280, 0, 0));
    lstAsobi_ = new QListWidget(canvas_);
    lstAsobi_->setObjectName(QStringLiteral("lstAsobi"));
    lstAsobi_->setGeometry(544, 39, 73, 104);
    lstAsobi_->setFont(screenFont(LabelPixels, QFont::Bold));
    connect(lstAsobi_, &QListWidget::currentRowChanged, this, &BlockPlayWindow::lstAsobiChosen);

    imgarrow1_ = new QLabel(canvas_);
    imgarrow1_->setObjectName(QStringLiteral("imgarrow1"));
    imgarrow1_->setPixmap(makeTurnArrow());
    imgarrow1_->setGeometry(140, 250, 33, 33);
    imgarrow1_->hide();

    createCounters();
    createButtons();
    createPlanLabels();
}

void BlockPlayWindow::createCounters()
{
    addLabel("lblUseBlock", QStringLiteral("つかったブロックすう"), QRect(375, 215, 0, 0));
    txtUseBlock_ = addCounter("txtUseBlock", QRect(443, 232, 57, 36));
    lblCntBlock_ = addLabel("lblCntBlock", QStringLiteral("カウントブロックすう"), QRect(521, 215, 0, 0));
    txtCntBlock_ = addCounter("txtCntBlock", QRect(580, 232, 60, 36));
    lblCntBlock_->hide();
    txtCntBlock_->hide();
    addLabel("lblZanBlock", QStringLiteral("つかえるブロックすう"), QRect(514, 280, 0, 0));
    txtZanBlock_ = addCounter("txtZanBlock", QRect(580, 296, 60, 36));
}

void BlockPlayWindow::createButtons()
{
    cmdIN_ = addButton("cmdIN", QStringLiteral("パターンよみこみ(&R)"), QRect(515, 152, 125, 25));
    connect(cmdIN_, &QPushButton::clicked, this, &BlockPlayWindow::cmdIN);
    cmdOut_ = addButton("cmdOut", QStringLiteral("パターンきろく(&S)"), QRect(515, 184, 125, 25));
    connect(cmdOut_, &QPushButton::clicked, this, &BlockPlayWindow::cmdOut);
    const QString captions[] = { QStringLiteral("くずす(&A)"), QStringLiteral("へいめんず(&H)"),
                                 QStringLiteral("かいてん(&R)"), CountCaption };
    const int tops[] = { 345, 376, 407, 438 };
    for (int index = 0; index < 4; ++index) {
        auto* button = addButton("", captions[index], QRect(515, tops[index], 125, 25));
        button->setObjectName(QStringLiteral("cmdAsobi_%1").arg(index));
        connect(button, &QPushButton::clicked, this, [this, index] { cmdAsobi(index); });
        cmdAsobi_[static_cast<std::size_t>(index)] = button;
    }
    cmdEnd_ = addButton("cmdEnd", QStringLiteral("もどる(&X)"), QRect(515, 500, 125, 25));
    connect(cmdEnd_, &QPushButton::clicked, this, &QWidget::close);
}

void BlockPlayWindow::createPlanLabels()
{
    for (std::size_t index = 0; index < planLabels_.size(); ++index) {
        const PlanView view = PlanViewsInOrder[index];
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
    picHeimen_ = PictureBox { Surface(placement.Panel.width(), placement.Panel.height()), placement.Panel.topLeft() };
    for (std::size_t index = 0; index < planLabels_.size(); ++index)
        planLabels_[index]->setGeometry(placement.Labels[index]);
}

void BlockPlayWindow::opening()
{
    paintBackdrop();
    setWindowTitle(Caption);
    centreOnScreen();
    play_.open();
    showCounters();
    state_.PlayGeometry = PlayGeometryConstants;
    computeOrigin(state_.PlayGeometry, PlayGrid::Size, pic3D_.Image.width(), pic3D_.Image.height());
    {
        const QSignalBlocker quiet(lstAsobi_);
        lstAsobi_->clear();
        for (int tier = 1; tier <= BoardSize; ++tier)
            lstAsobi_->addItem(fullWidthNumber(tier) + QStringLiteral("だんめ"));
    }
    selectFirstTier();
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
    QEventLoop untilClosed;
    connect(this, &BlockPlayWindow::closed, &untilClosed, &QEventLoop::quit);
    show();
    untilClosed.exec();
}

void BlockPlayWindow::paintBackdrop() { drawBackdrop(backdrop_, BackdropPalette::Magenta, Lettering::Without); }

void BlockPlayWindow::centreOnScreen()
{
    adjustSize();
    setFixedSize(size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.left() + (available.width() - frameGeometry().width()) / 2,
             available.top() + (available.height() - frameGeometry().height()) / 2);
    }
}

void BlockPlayWindow::refresh(QRect area)
{
    if (!area.isEmpty())
        canvas_->update(area);
}

void BlockPlayWindow::say(const QString& text, const QString& title) { services_.prompter.showMessage(this, text, title); }

// ---- drawing

void BlockPlayWindow::showCounters()
{
    txtUseBlock_->setText(QString::number(state_.Play.UsedBlockCount));
    txtZanBlock_->setText(QString::number(state_.Play.FreeBlockCount));
}

void BlockPlayWindow::drawHeap() { refresh(drawGrid(form_, pic3D_, GridKind::Play, state_, services_.spriteSheet)); }

void BlockPlayWindow::redrawPlayBoard()
{
    drawPlayBoard(pic2D_.Image, state_);
    refresh(showPicture(form_, pic2D_));
}

void BlockPlayWindow::redrawPalette()
{
    if (state_.Play.PlanViewsShown)
        return;
    lblWork_->setText(PaletteCaption);
    drawBlockPalette(picBlock_.Image, state_);
    refresh(showPicture(form_, picBlock_));
}

void BlockPlayWindow::drawPlanViewsOrPalette()
{
    if (state_.Play.PlanViewsShown)
        refresh(drawPlanViews(form_, backdrop_, picHeimen_, GridKind::Play, state_, *this));
    else
        redrawPalette();
}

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
        const QSignalBlocker quiet(lstAsobi_);
        lstAsobi_->setCurrentRow(0);
    }
    lstAsobiChosen(0);
}

// ---- the mouse on the palette and the board

void BlockPlayWindow::formMouseReleased(QPoint place, Qt::MouseButton button)
{
    if (!play_.takesClicks())
        return;
    const bool rightButton = button == Qt::RightButton;
    if (inside(picBlock_.area(), place)) {
        const QPointF point = place - picBlock_.Position;
        rightButton ? recolourBlocks(point) : pickBlockAt(point);
    } else if (inside(pic2D_.area(), place)) {
        const QPointF point = place - pic2D_.Position;
        if (rightButton)
            takeBackCube(point);
        else if (state_.Play.CurrentBlock != 0)
            placeBlockAt(point);
    }
}

void BlockPlayWindow::pickBlockAt(QPointF point)
{
    const std::optional<int> block = paletteCellAt(point);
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
    switch (play_.place(*cell)) {
    case PlaceOutcome::NoBlockInHand:
        return;
    case PlaceOutcome::ColumnFull:
        say(QStringLiteral("ここにはブロックはつめません！"), QStringLiteral("おけません！"));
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
        say(QStringLiteral("このうえには もう ブロックはありません！"), QStringLiteral("もどせません！"));
        return;
    }
    refreshPlayScreen();
}

void BlockPlayWindow::recolourBlocks(QPointF point)
{
    const std::optional<int> block = paletteCellAt(point);
    if (!block || !play_.canRecolour(*block))
        return;
    const std::optional<Rgb> chosen = services_.prompter.chooseColour(this, play_.colourInHand());
    if (!chosen)
        return;
    if (play_.recolour(*block, *chosen) == RecolourOutcome::BlackRefused) {
        say(QStringLiteral("くろ の いろは していできません！"), QStringLiteral("いろへんこう エラー"));
        return;
    }
    // Only palette blocks changed colour: the board and the heap stay as they are.
    drawPlanViewsOrPalette();
}

void BlockPlayWindow::lstAsobiChosen(int row)
{
    if (row < 0)
        return;
    play_.chooseTier(row + 1);
    redrawPlayBoard();
}

// ---- the buttons

void BlockPlayWindow::cmdAsobi(int index)
{
    switch (index) {
    case 0:
        knockDownAll();
        break;
    case 1:
        togglePlanViews();
        break;
    case 2:
        turnPlayHeap();
        break;
    case 3:
        startOrStopCounting();
        break;
    default:
        break;
    }
}

bool BlockPlayWindow::confirmKnockDown()
{
    return services_.prompter.confirm(this, QStringLiteral("いま つくっている ブロックを くずします！よろしいですか？"),
                                      QStringLiteral("ブロック くずし かくにん"))
        == Answer::Yes;
}

void BlockPlayWindow::knockDownAll()
{
    if (state_.Play.UsedBlockCount == 0)
        return;
    if (confirmKnockDown()) {
        state_.Dialog.DialogResult = DialogConfirmed;
        play_.knockDownAll();
        selectFirstTier();
    }
    refreshPlayScreen();
}

void BlockPlayWindow::togglePlanViews()
{
    if (state_.Play.PlanViewsShown) {
        lblWork_->setText(PaletteCaption);
        refresh(hidePlanViews(form_, backdrop_, picHeimen_, *this));
    } else {
        lblWork_->setText(PlanViewsCaption);
        const QRect palette = picBlock_.area();
        form_.blit(palette.topLeft(), backdrop_, palette, BlitOp::Copy);
        refresh(palette);
        refresh(drawPlanViews(form_, backdrop_, picHeimen_, GridKind::Play, state_, *this));
    }
    refreshPlayScreen();
}
void BlockPlayWindow::turnPlayHeap()
{
    showTurnArrow(*imgarrow1_, services_.turnPauseMilliseconds);
    play_.turn();
    drawHeap();
    imgarrow1_->hide();
    refreshPlayScreen();
}

bool BlockPlayWindow::countingRunning() const { return timAsobi_->isActive(); }

void BlockPlayWindow::setCountingControls(PlayPhase phase)
{
    const bool idle = phase == PlayPhase::Idle;
    for (QWidget* control : std::initializer_list<QWidget*> { cmdEnd_, cmdIN_, cmdOut_, lstAsobi_, asobiButton(0),
                                                              asobiButton(1), asobiButton(2) })
        control->setEnabled(idle);
    asobiButton(3)->setText(idle ? CountCaption : StopCaption);
    lblCntBlock_->setVisible(!idle);
    txtCntBlock_->setVisible(!idle);
}

void BlockPlayWindow::startOrStopCounting()
{
    if (countingRunning()) {
        timAsobi_->stop();
        play_.stopCounting();
        setCountingControls(PlayPhase::Idle);
    } else {
        if (!play_.startCounting())
            return;
        timAsobi_->start();
        setCountingControls(PlayPhase::Counting);
        txtCntBlock_->setText(QStringLiteral("0"));
    }
    refreshPlayScreen();
}

void BlockPlayWindow::timAsobiTick()
{
    const KnockDownStep step = play_.countTick();
    if (!step.tookCube)
        return;
    showCounters();
    txtCntBlock_->setText(QString::number(step.counted));
    drawHeap();
    redrawPlayBoard();
    drawPlanViewsOrPalette();
    // The voice waits for its end, so the child sees the cube go first.
    canvas_->repaint();
    if (state_.Settings.Count == 1)
        services_.voice.sayNumber(step.counted);
    if (step.ended)
        endCounting();
}

void BlockPlayWindow::endCounting()
{
    timAsobi_->stop();
    setCountingControls(PlayPhase::Idle);
    drawPlanViewsOrPalette();
    selectFirstTier();
}

void BlockPlayWindow::applyHintSetting() { asobiButton(1)->setVisible(state_.Settings.Hint == 1); }

// ---- patterns

bool BlockPlayWindow::askDialog(const char* mode)
{
    state_.Dialog.DialogMode = QLatin1String(mode);
    state_.Dialog.DialogResult = DialogWaiting;
    NameAndFileDialog dialog(state_, services_.prompter, this);
    runModal(dialog);
    return state_.Dialog.DialogResult == DialogConfirmed;
}

void BlockPlayWindow::cmdOut()
{
    if (askDialog("S"))
        writePattern();
}

void BlockPlayWindow::cmdIN()
{
    if (askDialog("R"))
        readPattern();
}

void BlockPlayWindow::writePattern()
{
    const FileStatus written
        = writePatternFile(state_.Dialog.PatternFilePath, state_.PlayGrid, state_.Dialog.PatternWithBlocks);
    if (!written.ok())
        say(PatternUnwritableText, UnwritableTitle);
}

// The file is read before the knock-down question, so a file that cannot be
// read leaves the heap standing.
void BlockPlayWindow::readPattern()
{
    const ReadResult<PatternData> pattern = readPatternFile(state_.Dialog.PatternFilePath);
    if (!pattern.ok()) {
        say(PatternUnreadableText, UnreadableTitle);
        return;
    }
    if (state_.Play.UsedBlockCount > 0) {
        state_.Dialog.DialogResult = DialogWaiting;
        knockDownAll();
        if (state_.Dialog.DialogResult != DialogConfirmed)
            return;
    }
    play_.buildFrom(pattern.value());
    refreshPlayScreen();
    if (!pattern.value().complete)
        say(PatternDamagedText, PatternDamagedTitle);
}

// ---- plan views

void BlockPlayWindow::setPlanViewLabels(Visibility visibility)
{
    for (QLabel* label : planLabels_)
        label->setVisible(visibility == Visibility::Visible);
    play_.setPlanViewsShown(visibility);
}

int BlockPlayWindow::planViewLabelHeight() const { return LabelHeight; }

void BlockPlayWindow::planViewsHidden() { redrawPalette(); }

void BlockPlayWindow::closeEvent(QCloseEvent* event)
{
    timAsobi_->stop();
    play_.stopCounting();
    event->accept();
    emit closed();
}

} // namespace hakoron
