/*
 * Puts the counting test on the screen and turns clicks, keys and timer ticks into calls on the
 * test object. Everything painted goes to form_, with backdrop_ kept as an untouched copy for
 * erasing, and the canvas is then asked to repaint the changed area. opening() must run before
 * anything is drawn, since it sizes the pictures. From there poseScreen, checkAnswer and the
 * counting timer carry a question from asked to counted. Which buttons are hidden or enabled is
 * itself state: the tier view and the colour change read it to learn whether a question is open.
 */
#include "counting/CountingTestWindow.h"

#include "core/Backdrop.h"
#include "core/FullWidth.h"
#include "core/IsoRenderer.h"
#include "core/SpriteSheet.h"
#include "platform/Prompter.h"
#include "platform/VoicePlayer.h"
#include "counting/TierView.h"
#include "ui/TurnArrow.h"
#include "ui/BackgroundMusic.h"
#include "ui/ScreenCanvas.h"
#include "ui/ProgramIcon.h"
#include "ui/ScreenFont.h"
#include "ui/ScreenMenus.h"
#include "ui/Services.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace hakoron {

namespace {

    // The client area; the computed places of the heap and the plan views
    // follow from its width.
    constexpr int FormWidth = 790;
    constexpr int FormHeight = 640;
    // Used both for laying out the plan views and as the answer of planViewLabelHeight, so the two
    // agree.
    constexpr int PlanLabelHeight = 20;

    const QRect AnswerBox(520, 362, 90, 48);
    // Covers the place of the right answer's box at (650, 362), so checkAnswer hides the keypad
    // when that box appears.
    const QRect KeypadArea(620, 334, 165, 154);
    // The button's width of 150 is also the side of the won block's square; see wonBlockSquare.
    const QRect AsobiButton(20, 462, 150, 34);

    // Paired by index with PlanViewsInOrder, so the order here must follow that array.
    const QString PlanLabelNames[] = { QStringLiteral("lblMae"), QStringLiteral("lblright"), QStringLiteral("lblback"),
                                       QStringLiteral("lblleft"), QStringLiteral("lblUp") };

    BackdropPalette paletteOf(const SharedState& state)
    {
        if (state.TestMode == TestMode::QuestionSet)
            return BackdropPalette::Green;
        if (state.TestMode == TestMode::Review)
            return BackdropPalette::Blue;
        return BackdropPalette::Yellow;
    }

    QString captionOf(const SharedState& state)
    {
        if (state.TestMode == TestMode::QuestionSet)
            return QStringLiteral("ハコロン？--【つくったもんだいによるテスト】");
        if (state.TestMode == TestMode::Review)
            return QStringLiteral("ハコロン？--【まちがったもんだいのふくしゅう】");
        return QStringLiteral("ハコロン？--【マジックブロックかくとくテスト】");
    }

} // namespace

// The heap and plan view pictures start as 1 by 1 surfaces, because layOutPictures replaces them
// with ones of the computed size. The tier picture has a fixed size and place and is ready from
// the start.
CountingTestWindow::CountingTestWindow(SharedState& state, Services& services, QWidget* parent)
    : QMainWindow(parent)
    , state_(state)
    , services_(services)
    , test_(state, services.random)
    , form_(FormWidth, FormHeight)
    , backdrop_(FormWidth, FormHeight)
    , pic3D_ { Surface(1, 1), QPoint() }
    , picHeimen_ { Surface(1, 1), QPoint() }
    , pic2D_ { Surface(TierViewSize, TierViewSize), QPoint(510, 182) }
{
    setObjectName(QStringLiteral("CountingTestWindow"));
    setWindowIcon(programWindowIcon(services.spriteSheet));
    // Comes before createControls, whose widgets become children of the canvas.
    canvas_ = new ScreenCanvas(form_, this);
    canvas_->onMouseRelease = [this](QPoint place, Qt::MouseButton button) { formMouseReleased(place, button); };
    setCentralWidget(canvas_);
    menus_ = new ScreenMenus(*this, Screen::Test, state, services);
    connect(menus_, &ScreenMenus::hintChanged, this, &CountingTestWindow::applyHintSetting);
    connect(menus_, &ScreenMenus::tenkeyChanged, this, &CountingTestWindow::applyTenkeySetting);
    timMain_ = new QTimer(this);
    // Sets the pace of one cube a second; the timer does not run until startOrStopCounting starts
    // it.
    timMain_->setInterval(1000);
    connect(timMain_, &QTimer::timeout, this, &CountingTestWindow::countTick);
    createControls();
    // The same size as the answer box's font, so the number painted by printTypedAnswer looks like
    // the one that was typed.
    form_.setFont(pixelsFromPoints(20.25), FontWeight::Bold);
    // With the customize hint the title bar has just the buttons named here, so there is no
    // minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

CountingTestWindow::~CountingTestWindow() = default;

// The canvas is the parent and therefore deletes the label. Callers that number their widgets pass
// an empty name and set the object name afterwards.
QLabel* CountingTestWindow::addLabel(const char* name, const QString& text, QRect place, int pixelSize)
{
    auto* label = new QLabel(text, canvas_);
    label->setObjectName(QLatin1String(name));
    label->setFont(screenFont(pixelSize, QFont::Bold));
    label->setGeometry(place);
    label->setStyleSheet(QStringLiteral("background: white; color: black; padding: 0 4px;"));
    return label;
}

QPushButton* CountingTestWindow::addButton(const char* name, const QString& caption, QRect place)
{
    auto* button = new QPushButton(caption, canvas_);
    button->setObjectName(QLatin1String(name));
    button->setFont(screenFont(15, QFont::Bold));
    button->setGeometry(place);
    return button;
}

void CountingTestWindow::createControls()
{
    lblMsg2_ = addLabel("lblMsg2", QString(), QRect(16, 8, 758, 60), 19);
    lblMsg2_->setAlignment(Qt::AlignCenter);
    lblMsg2_->setWordWrap(true);
    lblMsg2_->hide();
    lblLevel_ = addLabel("lblLevel", QStringLiteral("レベル"), QRect(20, 82, 110, 26), 16);
    lblLevelN_ = addLabel("lblLevelN", QStringLiteral("99"), QRect(134, 82, 60, 26), 16);
    lblQues_Su_ = addLabel("lblQues_Su", QStringLiteral("もんだいすう"), QRect(20, 114, 110, 26), 16);
    lblQues_SuN_ = addLabel("lblQues_SuN", QStringLiteral("999"), QRect(134, 114, 94, 26), 16);
    lblMyBlock_ = addLabel("lblMyBlock", QStringLiteral("マジックブロックすう"), QRect(20, 146, 190, 26), 16);
    lblMyBlockN_ = addLabel("lblMyBlockN", QStringLiteral("999"), QRect(214, 146, 70, 26), 16);
    // Hidden until opening() knows the mode. The block count stays visible here and is hidden
    // there when the mode has no use for it.
    for (QLabel* label : { lblLevel_, lblLevelN_, lblQues_Su_, lblQues_SuN_ })
        label->hide();
    lblTen_ = addLabel("lblTen", QStringLiteral("とくてん"), QRect(520, 82, 100, 30), 18);
    lblTenN_ = addLabel("lblTenN", QStringLiteral("１００てん"), QRect(624, 78, 150, 38), 27);
    lblTenN_->setStyleSheet(QStringLiteral("background: white; color: red; padding: 0 4px;"));
    lblTen_->hide();
    lblTenN_->hide();

    cmdasobi_ = addButton("cmdasobi", QStringLiteral("ブロックあそび(&B)"), AsobiButton);
    connect(cmdasobi_, &QPushButton::clicked, this, &CountingTestWindow::openBlockPlay);
    // The empty rectangle is filled in by layOutPictures, because the place depends on the heap
    // picture.
    lblGet_Block_ = addLabel("lblGet_Block", QStringLiteral("かくとくブロック"), QRect(), 15);
    lblGet_Block_->hide();

    lblCount_ = addLabel("lblCount", QStringLiteral("カウント"), QRect(20, 506, 110, 24), 16);
    txtCount_ = new QLineEdit(canvas_);
    txtCount_->setObjectName(QStringLiteral("txtCount"));
    txtCount_->setGeometry(20, 532, 110, 44);
    txtCount_->setFont(screenFont(pixelsFromPoints(20.25), QFont::Bold));
    txtCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtCount_->setReadOnly(true);
    // Keeps the keyboard on the answer box when this display is clicked.
    txtCount_->setFocusPolicy(Qt::NoFocus);
    lblCount_->hide();
    txtCount_->hide();

    for (std::size_t index = 0; index < planLabels_.size(); ++index) {
        planLabels_[index] = addLabel("", planViewCaption(PlanViewsInOrder[index]), QRect(), 14);
        planLabels_[index]->setObjectName(PlanLabelNames[index]);
        planLabels_[index]->setAlignment(Qt::AlignCenter);
        planLabels_[index]->hide();
    }

    imgarrow1_ = new QLabel(canvas_);
    imgarrow1_->setObjectName(QStringLiteral("imgarrow1"));
    imgarrow1_->setPixmap(makeTurnArrow());
    imgarrow1_->hide();

    // The parts made from here on start hidden, apart from the first main button and the end
    // button.
    createTierViewCompanions();
    createAnswerArea();
    createKeypad();
    createButtons();
}

// Builds what surrounds the tier picture. drawTierView shows and hides these widgets, so other
// code should go through it when the plan views change.
void CountingTestWindow::createTierViewCompanions()
{
    lblpic2D_ = addLabel("lblpic2D", QStringLiteral("だんのじょうたい"), QRect(510, 156, 130, 24), 14);
    lbllstMain_ = addLabel("lbllstMain", QStringLiteral("していだん"), QRect(630, 156, 100, 24), 14);
    lstMain_ = new QListWidget(canvas_);
    lstMain_->setObjectName(QStringLiteral("lstMain"));
    lstMain_->setGeometry(630, 182, 90, 52);
    lstMain_->setFont(screenFont(11, QFont::Bold));
    // Listens to clicks and not to changes of the current row, so that setCurrentRow in poseScreen
    // does not count as a choice.
    connect(lstMain_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { lstMainChosen(lstMain_->row(item)); });
    cmdChange_ = addButton("cmdChange", QStringLiteral("ひょうじゅんのブロック(&C)"), QRect(618, 242, 166, 30));
    cmdChange_->setFont(screenFont(12, QFont::Bold));
    connect(cmdChange_, &QPushButton::clicked, this, &CountingTestWindow::cmdChange);
    lblMSG_ = addLabel("lblMSG", QStringLiteral("ブロックのいろをかえるときは、うえのブロックをクリックしてね！"),
                       QRect(510, 288, 274, 40), 12);
    lblMSG_->setWordWrap(true);
    for (QWidget* widget : std::initializer_list<QWidget*> { lblpic2D_, lbllstMain_, lstMain_, cmdChange_, lblMSG_ })
        widget->hide();
}

void CountingTestWindow::createAnswerArea()
{
    lblSu_ = addLabel("lblSu", QStringLiteral("こたえ"), QRect(520, 336, 90, 24), 16);
    txtSu_ = new QLineEdit(canvas_);
    txtSu_->setObjectName(QStringLiteral("txtSu"));
    txtSu_->setGeometry(AnswerBox);
    txtSu_->setFont(screenFont(pixelsFromPoints(20.25), QFont::Bold));
    txtSu_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Two digits are enough for a heap of 4 by 4 by 4, at most 64 cubes. The limit also cuts text
    // set by the keypad.
    txtSu_->setMaxLength(2);
    connect(txtSu_, &QLineEdit::returnPressed, this, [this] { cmdMain(3); });
    lblAns_ = addLabel("lblAns", QStringLiteral("せいかい"), QRect(650, 336, 90, 24), 16);
    txtAns_ = new QLineEdit(canvas_);
    txtAns_->setObjectName(QStringLiteral("txtAns"));
    txtAns_->setGeometry(650, 362, 90, 48);
    txtAns_->setFont(screenFont(pixelsFromPoints(20.25), QFont::Bold));
    txtAns_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtAns_->setReadOnly(true);
    txtAns_->setFocusPolicy(Qt::NoFocus);
    for (QWidget* widget : std::initializer_list<QWidget*> { lblSu_, txtSu_, lblAns_, txtAns_ })
        widget->hide();
}

// Builds a keypad laid out like a numeric pad, with 7 8 9 on top and clear, 0 and OK in the bottom
// row. Its keys are children of picIN_, so showing or hiding that one widget handles them
// together.
void CountingTestWindow::createKeypad()
{
    picIN_ = new QWidget(canvas_);
    picIN_->setObjectName(QStringLiteral("picIN"));
    picIN_->setGeometry(KeypadArea);
    picIN_->setAutoFillBackground(true);
    const int keyWidth = 51;
    const int keyHeight = 34;
    auto place = [&](QPushButton* key, int column, int row) {
        // addButton gave the key to the canvas; moving it here makes the coordinates relative to
        // the keypad.
        key->setParent(picIN_);
        key->setGeometry(4 + column * (keyWidth + 2), 4 + row * (keyHeight + 3), keyWidth, keyHeight);
        // Pressing a key must not take the focus from the answer box.
        key->setFocusPolicy(Qt::NoFocus);
    };
    for (int digit = 0; digit <= 9; ++digit) {
        auto* key = addButton("", QString::number(digit), QRect());
        key->setObjectName(QStringLiteral("cmdpicIN_%1").arg(digit));
        key->setFont(screenFont(20, QFont::Bold));
        // Digit 7 gets column 0 and row 0, digit 1 column 0 and row 2, and 0 the middle of row 3.
        // The last column starts at 4 + 2 * 53 = 110 and ends inside the width of 165.
        const int column = digit == 0 ? 1 : (digit - 1) % 3;
        const int row = digit == 0 ? 3 : 2 - (digit - 1) / 3;
        place(key, column, row);
        connect(key, &QPushButton::clicked, this, [this, digit] { cmdpicIN(digit); });
    }
    auto* clear = addButton("cmdpicINCL", QStringLiteral("ｸﾘｱ"), QRect());
    place(clear, 0, 3);
    connect(clear, &QPushButton::clicked, this, &CountingTestWindow::cmdpicINCL);
    auto* ok = addButton("cmdpicINOK", QStringLiteral("OK"), QRect());
    place(ok, 2, 3);
    connect(ok, &QPushButton::clicked, this, &CountingTestWindow::cmdpicINOK);
    picIN_->hide();
}

void CountingTestWindow::createButtons()
{
    const QString captions[] = { QStringLiteral("もんだい(&Q)"), QStringLiteral("ヒント(&H)"), QStringLiteral("かいてん(&R)"),
                                 QStringLiteral("こたえあわせ(&A)"), QStringLiteral("かぞえる(&C)") };
    // The check and count buttons share the place at 485, so they must not be visible together:
    // poseScreen shows the first and checkAnswer swaps them.
    const int lefts[] = { 20, 175, 330, 485, 485 };
    for (int index = 0; index < 5; ++index) {
        auto* button = addButton("", captions[index], QRect(lefts[index], 590, 145, 38));
        button->setObjectName(QStringLiteral("cmdMain_%1").arg(index));
        // The index is the command number that cmdMain switches on, so the captions, the places
        // and the cases there must keep one order.
        connect(button, &QPushButton::clicked, this, [this, index] { cmdMain(index); });
        cmdMain_[static_cast<std::size_t>(index)] = button;
        if (index > 0)
            button->hide();
    }
    cmdend_ = addButton("cmdend", QStringLiteral("おわり(&X)"), QRect(645, 590, 130, 38));
    // Goes through closeEvent like the title bar's button, so both ways out save the record.
    connect(cmdend_, &QPushButton::clicked, this, &QWidget::close);
}

// Prepares the window for the current mode and poses the first question. The backdrop and the
// pictures have to be ready before poseScreen, which draws on them, and the test must have been
// opened by then too.
void CountingTestWindow::opening()
{
    setWindowTitle(captionOf(state_));
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Centres the window on the free part of the screen: 1920 free pixels and a frame 800 wide
        // leave 560 on the left.
        move(available.left() + (available.width() - frameGeometry().width()) / 2,
             available.top() + (available.height() - frameGeometry().height()) / 2);
    }
    paintBackdrop();
    layOutPictures();
    menus_->showSettings();
    services_.music.restartIfChanged(state_.Settings);
    // Cleared first so that opening the screen again does not add the four tiers twice.
    lstMain_->clear();
    for (int tier = 1; tier <= 4; ++tier)
        lstMain_->addItem(fullWidthNumber(tier) + QStringLiteral("だんめ"));
    lblMyBlockN_->setText(QString::number(state_.UserRecord.MyBlockN));
    if (state_.TestMode == TestMode::MagicBlocks) {
        test_.open();
        // No heap was posed, so poseScreen is skipped and the question button is switched off.
        if (test_.phase() == TestPhase::AllPassed) {
            mainButton(0)->setEnabled(false);
            return;
        }
        for (QLabel* label : { lblLevel_, lblLevelN_, lblQues_Su_, lblQues_SuN_ })
            label->show();
        poseScreen();
        return;
    }
    lblQues_Su_->move(lblLevel_->x(), lblQues_Su_->y());
    // Closes the gap left of the value and keeps it 94 wide, enough room for a "current/total"
    // label.
    lblQues_SuN_->setGeometry(lblQues_Su_->x() + lblQues_Su_->width(), lblQues_Su_->y(), 94, lblQues_Su_->height());
    lblQues_Su_->show();
    lblQues_SuN_->show();
    for (QLabel* label : { lblLevel_, lblLevelN_, lblMyBlock_, lblMyBlockN_ })
        label->hide();
    cmdasobi_->hide();
    cmdasobi_->setEnabled(false);
    test_.open();
    poseScreen();
}

// Draws the backdrop once and copies it to the form. From then on backdrop_ must stay as it is,
// because eraseFromBackdrop restores areas from it.
void CountingTestWindow::paintBackdrop()
{
    drawBackdrop(backdrop_, paletteOf(state_), Lettering::Without);
    form_.blit({ 0, 0 }, backdrop_, backdrop_.rect(), BlitOp::Copy);
    refresh(form_.rect());
}

// Gives the pictures and the widgets that hang on them their final places. The heap picture has to
// be replaced before the origin, the won block's square and the arrow are worked out, as they use
// its size.
void CountingTestWindow::layOutPictures()
{
    const PlanViewPlacement placement = testScreenPlacement(FormWidth, PlanLabelHeight);
    picHeimen_ = PictureBox { Surface(placement.Panel.width(), placement.Panel.height()), placement.Panel.topLeft() };
    for (std::size_t index = 0; index < planLabels_.size(); ++index)
        planLabels_[index]->setGeometry(placement.Labels[index]);
    pic3D_ = PictureBox { Surface(placement.Picture3D.width(), placement.Picture3D.height()),
                          placement.Picture3D.topLeft() };
    computeOrigin(state_.TestGeometry, TestGrid::Size, pic3D_.Image.width(), pic3D_.Image.height());
    const QRect square = wonBlockSquare();
    lblGet_Block_->setGeometry(cmdasobi_->x(), square.top() - 24, cmdasobi_->width(), 24);
    imgarrow1_->setGeometry(pic3D_.area().right() - 42, pic3D_.area().top() + 8, 33, 33);
}

// As wide as the block play button and standing on the bottom edge of the heap picture: a picture
// from y = 100 with height 300 and a side of 150 gives a top of 250.
QRect CountingTestWindow::wonBlockSquare() const
{
    const int side = cmdasobi_->width();
    return QRect(cmdasobi_->x(), pic3D_.area().top() + pic3D_.Image.height() - side, side, side);
}

QRect CountingTestWindow::answerBoxRect() const { return txtSu_->geometry(); }

// Brings the screen into its asking state for the heap now in the grid, whatever the last question
// left behind. The first question button becomes hidden while staying enabled, which is how
// drawTierView recognises an open question.
void CountingTestWindow::poseScreen()
{
    refresh(drawGrid(form_, pic3D_, GridKind::Test, state_, services_.spriteSheet));
    ShownTier_ = 1;
    lstMain_->setCurrentRow(0);
    drawTierView();
    mainButton(0)->hide();
    mainButton(1)->setVisible(state_.Settings.Hint == 1);
    mainButton(2)->show();
    mainButton(3)->show();
    mainButton(4)->hide();
    txtSu_->clear();
    picIN_->setVisible(state_.Settings.Tenkey == 1);
    // The same 80 by 80 square that markAnswer stamps. With the answer box at (520, 362) it starts
    // at (502, 347).
    const QRect mark(txtSu_->x() - 18, txtSu_->y() - 15, 80, 80);
    eraseFromBackdrop(mark);
    lblSu_->show();
    txtSu_->show();
    txtSu_->setEnabled(true);
    txtSu_->setReadOnly(false);
    lblAns_->hide();
    txtAns_->hide();
    // Works on a copy, so the prompt in the shared state keeps its line ends.
    lblMsg2_->setText(QString(state_.Test.Prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblMsg2_->show();
    // The tier view follows the plan views, so it is drawn again after they have been hidden.
    refresh(hidePlanViews(form_, backdrop_, picHeimen_, *this));
    ShownTier_ = 1;
    drawTierView();
    txtCount_->hide();
    lblCount_->hide();
    lblGet_Block_->hide();
    // One pixel larger each way, because drawWonBlock puts the frame's far corner a full side away
    // from the near one.
    eraseFromBackdrop(wonBlockSquare().adjusted(0, 0, 1, 1));
    showQuestionLabels();
    // Comes last, after the box has been shown and enabled; a disabled widget cannot take the
    // focus.
    txtSu_->setFocus();
}

void CountingTestWindow::showQuestionLabels()
{
    lblQues_SuN_->setText(test_.questionLabel());
    if (state_.TestMode == TestMode::MagicBlocks)
        lblLevelN_->setText(QString::number(state_.UserRecord.LevelN));
}

void CountingTestWindow::eraseFromBackdrop(QRect area)
{
    form_.blit(area.topLeft(), backdrop_, area, BlitOp::Copy);
    refresh(area);
}

// Painting on form_ does not reach the screen by itself; this queues the repaint of the canvas.
void CountingTestWindow::refresh(QRect area)
{
    if (!area.isEmpty())
        canvas_->update(area);
}

// The common entry for the five main buttons. Enter in the answer box and the keypad's OK also
// come here, with 3.
void CountingTestWindow::cmdMain(int index)
{
    switch (index) {
    case 0:
        test_.nextQuestion();
        poseScreen();
        break;
    case 1:
        toggleHint();
        break;
    case 2:
        turnQuarter();
        break;
    case 3:
        checkAnswer();
        break;
    case 4:
        startOrStopCounting();
        break;
    default:
        break;
    }
}

// The labels are switched together in setPlanViewLabels, so the first speaks for them. isHidden is
// used because it tells the label's own state even while the window is not on the screen yet, when
// isVisible would be false.
bool CountingTestWindow::planViewsShown() const { return !planLabels_[0]->isHidden(); }

// Switches the plan views and with them the tier view, which starts again from the lowest tier.
// drawTierView comes after the switch because it reads the labels' state.
void CountingTestWindow::toggleHint()
{
    if (planViewsShown()) {
        refresh(hidePlanViews(form_, backdrop_, picHeimen_, *this));
    } else {
        refresh(drawPlanViews(form_, backdrop_, picHeimen_, GridKind::Test, state_, *this));
        txtSu_->setFocus();
    }
    ShownTier_ = 1;
    drawTierView();
}
// Turns the heap in the shared grid itself, so each view of it has to be drawn again. The arrow
// stays up until the views show the turned heap.
void CountingTestWindow::turnQuarter()
{
    showTurnArrow(*imgarrow1_, services_.turnPauseMilliseconds);
    // The qualifier is needed: inside the class the member of the same name would hide the free
    // function.
    hakoron::turnQuarter(state_.TestGrid, state_.RotationQuarter);
    refresh(drawGrid(form_, pic3D_, GridKind::Test, state_, services_.spriteSheet));
    drawTierView();
    if (planViewsShown())
        refresh(drawPlanViews(form_, backdrop_, picHeimen_, GridKind::Test, state_, *this));
    imgarrow1_->hide();
    if (!txtSu_->isHidden())
        txtSu_->setFocus();
}

void CountingTestWindow::cmdpicIN(int digit)
{
    // Adds at the end wherever the cursor stands. The box holds two characters, so 3 pressed after
    // "12" leaves "12".
    txtSu_->setText(txtSu_->text() + QString::number(digit));
    txtSu_->setCursorPosition(static_cast<int>(txtSu_->text().size()));
    txtSu_->setFocus();
}

void CountingTestWindow::cmdpicINOK() { cmdMain(3); }

void CountingTestWindow::cmdpicINCL()
{
    txtSu_->clear();
    txtSu_->setFocus();
}

// Marks the answer once and changes the screen from asking to answered. The typed text is read
// first, since it is painted on the form after the box has been hidden.
void CountingTestWindow::checkAnswer()
{
    // The button, Enter and the keypad all lead here; without this test a second press would count
    // the answer twice.
    if (test_.phase() != TestPhase::Asking)
        return;
    const QString typed = txtSu_->text();
    lblMsg2_->hide();
    lblMSG_->hide();
    // Hiding this button also ends the recolouring of cubes, because formMouseReleased takes it as
    // its sign.
    cmdChange_->hide();
    txtAns_->setText(QString::number(state_.Test.AnswerCount));
    lblAns_->show();
    txtAns_->show();
    txtSu_->hide();
    mainButton(0)->show();
    mainButton(1)->hide();
    mainButton(2)->show();
    mainButton(3)->hide();
    mainButton(4)->show();
    mainButton(0)->setFocus();
    picIN_->hide();

    // A hidden widget keeps its geometry, so the frame lands exactly where the box was.
    const QRect box = answerBoxRect();
    form_.setFillColour(White);
    form_.box(box.topLeft(), box.topLeft() + QPoint(box.width(), box.height()), Black);
    const AnswerOutcome outcome = test_.checkAnswer(typed);
    // Stamped before the number is printed, so that the digits stay on top of the mark.
    markAnswer(outcome.right);
    if (outcome.wonBlock) {
        lblMyBlockN_->setText(QString::number(state_.UserRecord.MyBlockN));
        drawWonBlock(*outcome.wonBlock);
    }
    printTypedAnswer(typed);
    // For the box at (520, 362) this reaches from (500, 342), which takes in the mark's square as
    // well.
    refresh(box.adjusted(-20, -20, 80, 80));
    // The answer is already recorded and shown, so a failed save only brings a message and the
    // test goes on.
    if (outcome.wrongFileError)
        services_.prompter.showMessage(this,
                                       QStringLiteral("まちがえた もんだいを ふくしゅうようの ファイルに "
                                                      "きろくできませんでした。"),
                                       QStringLiteral("きろく できません"));
    // Has to follow the button changes above, as it takes the question button away again when the
    // test is over.
    showEndOfTest(outcome);
}

void CountingTestWindow::markAnswer(bool right)
{
    const QPoint corner(txtSu_->x() - 18, txtSu_->y() - 15);
    stampSprite(form_, corner, services_.spriteSheet, right ? RightMarkSprite : WrongMarkSprite);
    refresh(QRect(corner, QSize(80, 80)));
}

void CountingTestWindow::printTypedAnswer(const QString& typed)
{
    const QRect box = answerBoxRect();
    form_.setForeColour(Black);
    // Aligns the number to the right like the box did: with the box from 520 to 610, a text 30
    // wide starts at 580.
    form_.setCursor(box.left() + box.width() - form_.textWidth(typed), box.top());
    form_.print(typed);
}

// Frames a white square, centres the large cube in it and fills the cube with the won colour. The
// cube comes from the sprite sheet, and its black lines keep the fills apart.
void CountingTestWindow::drawWonBlock(Rgb colour)
{
    const QRect square = wonBlockSquare();
    const int side = square.width();
    form_.setFillColour(White);
    form_.box(square.topLeft(), square.topLeft() + QPoint(side, side), Black);
    lblGet_Block_->show();
    const double x = square.left() + (side - LargeCubeSprite.Image.width()) / 2.0;
    const int y = roundHalfEven(square.top() + (side - LargeCubeSprite.Image.height()) / 2.0);
    const int left = roundHalfEven(x);
    form_.blit({ left, y }, services_.spriteSheet, LargeCubeSprite.Image, BlitOp::Copy);
    form_.setFillColour(colour);
    // Three seeds, left, top and right, each fill the area around them up to the black lines. The
    // offsets are added to the unrounded x, so rounding happens once for each seed.
    for (const QPointF seed : { QPointF(x + 3, y + 31), QPointF(x + 37.5, y + 3), QPointF(x + 72, y + 31) })
        form_.floodFill({ roundHalfEven(seed.x()), roundHalfEven(seed.y()) }, Black);
    form_.setFillColour(White);
    refresh(square.adjusted(0, 0, 1, 1));
}

// An empty message means that the test goes on. The score is set only by a scored list, so the
// other modes get the message alone.
void CountingTestWindow::showEndOfTest(const AnswerOutcome& outcome)
{
    if (outcome.endMessage.isEmpty())
        return;
    if (outcome.score) {
        lblTenN_->setText(fullWidthNumber(*outcome.score) + QStringLiteral("てん"));
        lblTen_->show();
        lblTenN_->show();
    }
    services_.prompter.showMessage(this, outcome.endMessage, EndTitle);
    // Hidden and disabled together mean finished. Hidden but still enabled would read as an open
    // question in drawTierView.
    mainButton(0)->setEnabled(false);
    mainButton(0)->hide();
    cmdend_->setFocus();
}

bool CountingTestWindow::countingRunning() const { return timMain_->isActive(); }

// Starts the count or pauses it. A pause keeps the grid and the number counted so far, so the next
// start goes on from there.
void CountingTestWindow::startOrStopCounting()
{
    // The state after this click, not the one before it.
    const bool running = !timMain_->isActive();
    if (running)
        timMain_->start();
    else
        timMain_->stop();
    // These would change the heap or leave the screen in the middle of a count. The count button
    // is left out so that it can still stop the timer.
    for (QWidget* control : std::initializer_list<QWidget*> { cmdasobi_, lstMain_, cmdend_, mainButton(0), mainButton(2) })
        control->setEnabled(!running);
    mainButton(4)->setText(running ? QStringLiteral("とめる") : QStringLiteral("かぞえる(&C)"));
    // The loop above has just enabled the question button, which must stay off once the test is
    // finished.
    if (!running && test_.phase() == TestPhase::Finished)
        mainButton(0)->setEnabled(false);
}

void CountingTestWindow::countTick()
{
    const CountStep step = test_.countTick();
    if (!step.tookCube)
        return;
    redrawHeapViews();
    txtCount_->setText(QString::number(step.counted));
    txtCount_->show();
    lblCount_->show();
    // Paints the number at once, without waiting for the event loop, so that it is on the screen
    // before the voice says it.
    txtCount_->repaint();
    if (state_.Settings.Count == 1)
        services_.voice.sayNumber(step.counted);
    // Comes after the voice, so the last number is spoken before the controls change.
    if (step.ended)
        endCounting();
}

void CountingTestWindow::redrawHeapViews()
{
    refresh(drawGrid(form_, pic3D_, GridKind::Test, state_, services_.spriteSheet));
    drawTierView();
    if (planViewsShown())
        refresh(drawPlanViews(form_, backdrop_, picHeimen_, GridKind::Test, state_, *this));
}

// Leaves the counting state once the last cube is gone. The grid is empty then, so turning and
// counting are taken away and the next question or the end is all that remains.
void CountingTestWindow::endCounting()
{
    timMain_->stop();
    cmdasobi_->setEnabled(state_.TestMode == TestMode::MagicBlocks);
    lstMain_->setEnabled(true);
    cmdend_->setEnabled(true);
    const bool finished = test_.phase() == TestPhase::Finished;
    // Enabled only while it is on the screen and the test goes on; a finished test has hidden it.
    mainButton(0)->setEnabled(!mainButton(0)->isHidden() && !finished);
    mainButton(4)->setText(QStringLiteral("かぞえる(&C)"));
    // Enabled again although it is about to be hidden, because poseScreen shows it without
    // enabling it.
    mainButton(2)->setEnabled(true);
    mainButton(2)->hide();
    mainButton(4)->hide();
    // Finished must not be replaced by Counted, or the end of the test would be lost.
    if (!finished)
        test_.setPhase(TestPhase::Counted);
    if (mainButton(0)->isEnabled())
        mainButton(0)->setFocus();
    else
        cmdend_->setFocus();
}

// Shows the chosen tier while the plan views are up; otherwise it hides the widgets and wipes the
// picture from the form. Code that changes the heap, the tier or the plan views calls it
// afterwards.
void CountingTestWindow::drawTierView()
{
    if (!planViewsShown()) {
        for (QWidget* widget : std::initializer_list<QWidget*> { cmdChange_, lstMain_, lbllstMain_, lblpic2D_, lblMSG_ })
            widget->hide();
        eraseFromBackdrop(pic2D_.area());
        return;
    }
    for (QWidget* widget : std::initializer_list<QWidget*> { lstMain_, lbllstMain_, lblpic2D_ })
        widget->show();
    // The question button tells the state: hidden but enabled while a question is open, visible
    // after an answer, hidden and disabled at the end. Colours can be changed only in the first
    // case.
    const bool asking = mainButton(0)->isEnabled() && mainButton(0)->isHidden();
    cmdChange_->setVisible(asking);
    lblMSG_->setVisible(asking);
    drawTierPicture(pic2D_.Image, state_.TestGrid, ShownTier_, state_.TopColour);
    refresh(showPicture(form_, pic2D_));
}

void CountingTestWindow::lstMainChosen(int row)
{
    // Rows count from 0 and tiers from 1, so the first row is tier 1.
    ShownTier_ = row + 1;
    drawTierView();
    if (txtSu_->isEnabled() && !txtSu_->isHidden())
        txtSu_->setFocus();
}

// Recolours the cube clicked in the tier picture. A visible colour reset button is the condition,
// which means that the plan views are shown and the question is still open.
void CountingTestWindow::formMouseReleased(QPoint place, Qt::MouseButton button)
{
    if (cmdChange_->isHidden() || button != Qt::LeftButton)
        return;
    const std::optional<TierCellPick> pick = tierCellAt(place, pic2D_.area());
    // The picture gives x and z, and the shown tier supplies y. A click beside the grid or on an
    // empty cell does nothing.
    if (!pick || !state_.TestGrid.filled(pick->x, ShownTier_, pick->z))
        return;
    TestCell& cell = state_.TestGrid.at(pick->x, ShownTier_, pick->z);
    const std::optional<Rgb> chosen = services_.prompter.chooseColour(this, cell.Colour);
    if (!chosen)
        return;
    // Black is the colour of the outlines that bound the fills, so it is refused and the cube
    // keeps its colour.
    if (*chosen == Black) {
        services_.prompter.showMessage(this, QStringLiteral("くろ の いろは していできません！"),
                                       QStringLiteral("いろへんこう エラー"));
        return;
    }
    cell.Colour = *chosen;
    redrawHeapViews();
}

void CountingTestWindow::cmdChange()
{
    clearTestColours(state_.TestGrid);
    redrawHeapViews();
    txtSu_->setFocus();
}

void CountingTestWindow::openBlockPlay()
{
    // Needs at least one won block. The opener is tested too, because calling an empty
    // std::function throws.
    if (state_.UserRecord.MyBlockN > 0 && blockPlayOpener) {
        blockPlayOpener();
        // Block play works on the same shared settings, so the menus, the hint button and the
        // keypad are matched to them again.
        menus_->showSettings();
        applyHintSetting();
        applyTenkeySetting();
    }
    focusAfterBlockPlay();
}

// Picks the first control that can take the focus: the answer box while asking, then the next
// question, then the end button.
void CountingTestWindow::focusAfterBlockPlay()
{
    if (!txtSu_->isHidden())
        txtSu_->setFocus();
    else if (mainButton(0)->isEnabled() && !mainButton(0)->isHidden())
        mainButton(0)->setFocus();
    else
        cmdend_->setFocus();
}

// Turning hints off hides the button at once. Turning them on shows it only while a question is
// open, since after an answer checkAnswer has taken it away.
void CountingTestWindow::applyHintSetting()
{
    if (state_.Settings.Hint == 0)
        mainButton(1)->hide();
    else if (mainButton(0)->isHidden() && test_.phase() == TestPhase::Asking)
        mainButton(1)->show();
}

// Follows the same rule as the hint button; shown after an answer, the keypad would cover the
// right answer.
void CountingTestWindow::applyTenkeySetting()
{
    if (state_.Settings.Tenkey == 0)
        picIN_->hide();
    else if (mainButton(0)->isHidden() && test_.phase() == TestPhase::Asking)
        picIN_->show();
}

void CountingTestWindow::setPlanViewLabels(Visibility visibility)
{
    for (QLabel* label : planLabels_)
        label->setVisible(visibility == Visibility::Visible);
}

int CountingTestWindow::planViewLabelHeight() const { return PlanLabelHeight; }

// Gives the keyboard back to the answer box, which is why toggleHint sets the focus itself only
// when it shows the views.
void CountingTestWindow::planViewsHidden()
{
    if (!txtSu_->isHidden())
        txtSu_->setFocus();
}

// Repeats the whole of the closing save until it works or the user agrees to leave without it.
// "No" tries again; both ways out return true.
bool CountingTestWindow::saveBeforeClosing()
{
    while (true) {
        const FileStatus saved = closeTest(state_);
        if (saved.ok())
            return true;
        const Answer answer = services_.prompter.confirm(
            this,
            QStringLiteral("きろくを ほぞんできませんでした。ほぞんしないで おわりますか？"
                           "（「いいえ」で もういちど ためします）"),
            QStringLiteral("きろく できません"));
        if (answer == Answer::Yes)
            return true;
    }
}

void CountingTestWindow::closeEvent(QCloseEvent* event)
{
    // The record has been dealt with already, so a repeated close is accepted without saving
    // again.
    if (closing_) {
        event->accept();
        return;
    }
    // Stopped before saving, because the question about a failed save keeps events running and a
    // tick could go on taking cubes.
    timMain_->stop();
    saveBeforeClosing();
    // Set before the signal, so that a receiver which closes the window again does not start a
    // second save.
    closing_ = true;
    event->accept();
    emit closed();
}

} // namespace hakoron
