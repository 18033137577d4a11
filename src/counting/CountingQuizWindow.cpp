#include "counting/CountingQuizWindow.h"

#include "core/Backdrop.h"
#include "core/FullWidth.h"
#include "core/IsoRenderer.h"
#include "core/SpriteSheet.h"
#include "counting/TierView.h"
#include "history/LocalHistory.h"
#include "platform/Prompter.h"
#include "platform/VoicePlayer.h"
#include "ui/BackgroundMusic.h"
#include "ui/DigitBox.h"
#include "ui/ProgramIcon.h"
#include "ui/ScreenButton.h"
#include "ui/ScreenCanvas.h"
#include "ui/ScreenFont.h"
#include "ui/ScreenMenus.h"
#include "ui/Services.h"
#include "ui/TurnArrow.h"
#include "ui/WindowPlacement.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace hakoron {

namespace {

// The client area; the computed places of the heap and the plan views
// follow from its width. An odd width minus the panel's 441 halves evenly,
// so the panel and its labels (width minus 440, halved) start together.
constexpr int FormWidth = 789;
constexpr int FormHeight = 640;
constexpr int PlanLabelHeight = 20;

// The right/wrong ring is 80 x 80 with its corner 18 left of and 15 above
// the answer box; a 44 x 50 box sits in its middle, so the ring goes round
// the number, and the box stays inside the square that is erased for the
// next question. Its heading ends above the ring, below the recolouring hint.
const QRect AnswerBox(520, 370, 44, 50);
const QRect AnswerHeading(497, 330, 90, 24);
// Typing stops at two digits; the keypad goes on to a third, so a third
// press shows in the box and is judged rather than silently dropped.
constexpr int TypedAnswerLength = 2;
constexpr int KeypadAnswerLength = 3;
// Three digits need a wider box. It keeps the same middle, and is lower so
// that its corners stay under the ring (outer radius 37) instead of
// showing outside it.
const QRect ThreeDigitAnswerBox(AnswerBox.left() - 8, AnswerBox.top() + 3, AnswerBox.width() + 16,
                                AnswerBox.height() - 6);
const QRect KeypadArea(620, 334, 165, 154);
const QRect BlockPlayButtonPlace(20, 462, 150, 34);

BackdropPalette paletteOf(const SharedState& state)
{
    if (state.Quiz.Mode == QuizMode::QuestionSet)
        return BackdropPalette::Green;
    if (state.Quiz.Mode == QuizMode::Review)
        return BackdropPalette::Blue;
    return BackdropPalette::Yellow;
}

QString captionOf(const SharedState& state)
{
    if (state.Quiz.Mode == QuizMode::QuestionSet)
        return QStringLiteral("ハコロン？--【つくったもんだいによるテスト】");
    if (state.Quiz.Mode == QuizMode::Review)
        return QStringLiteral("ハコロン？--【まちがったもんだいのふくしゅう】");
    return QStringLiteral("ハコロン？--【マジックブロックかくとくテスト】");
}

} // namespace

CountingQuizWindow::CountingQuizWindow(SharedState& state, Services& services, QWidget* parent)
    : QMainWindow(parent)
    , state_(state)
    , services_(services)
    , quiz_(state, services.random)
    , form_(FormWidth, FormHeight)
    , backdrop_(FormWidth, FormHeight)
    , heapPicture_ { Surface(1, 1), QPoint() }
    , planViewPicture_ { Surface(1, 1), QPoint() }
    , tierPicture_ { Surface(TierViewSize, TierViewSize), QPoint(510, 182) }
{
    setObjectName(QStringLiteral("CountingQuizWindow"));
    setWindowIcon(programWindowIcon(services.spriteSheet));
    quiz_.recordAnswersIn(services.history.recorder);
    canvas_ = new ScreenCanvas(form_, this);
    canvas_->onMouseRelease = [this](QPoint place, Qt::MouseButton button) { mouseReleased(place, button); };
    setCentralWidget(canvas_);
    menus_ = new ScreenMenus(*this, Screen::Quiz, state, services);
    connect(menus_, &ScreenMenus::hintChanged, this, &CountingQuizWindow::applyHintSetting);
    connect(menus_, &ScreenMenus::tenkeyChanged, this, &CountingQuizWindow::applyTenkeySetting);
    countingTimer_ = new QTimer(this);
    countingTimer_->setInterval(1000);
    connect(countingTimer_, &QTimer::timeout, this, &CountingQuizWindow::countTick);
    createControls();
    form_.setFont(pixelsFromPoints(20.25), FontWeight::Bold);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

CountingQuizWindow::~CountingQuizWindow() = default;

QLabel* CountingQuizWindow::addLabel(const char* name, const QString& text, QRect place, int pixelSize)
{
    auto* label = new QLabel(text, canvas_);
    label->setObjectName(QLatin1String(name));
    label->setFont(screenFont(pixelSize, QFont::Bold));
    label->setGeometry(place);
    label->setStyleSheet(QStringLiteral("background: white; color: black; padding: 0 4px;"));
    return label;
}

QPushButton* CountingQuizWindow::addButton(const char* name, const QString& caption, QRect place)
{
    return addScreenButton(canvas_, name, caption, place, 15);
}

void CountingQuizWindow::createControls()
{
    promptLabel_ = addLabel("promptLabel", QString(), QRect(16, 8, 758, 60), 19);
    promptLabel_->setAlignment(Qt::AlignCenter);
    promptLabel_->setWordWrap(true);
    promptLabel_->hide();
    levelHeading_ = addLabel("levelHeading", QStringLiteral("レベル"), QRect(20, 82, 110, 26), 16);
    levelNumber_ = addLabel("levelNumber", QStringLiteral("99"), QRect(134, 82, 60, 26), 16);
    questionHeading_ = addLabel("questionHeading", QStringLiteral("もんだいすう"), QRect(20, 114, 110, 26), 16);
    questionNumber_ = addLabel("questionNumber", QStringLiteral("999"), QRect(134, 114, 94, 26), 16);
    blockCountHeading_
        = addLabel("blockCountHeading", QStringLiteral("マジックブロックすう"), QRect(20, 146, 190, 26), 16);
    blockCountNumber_ = addLabel("blockCountNumber", QStringLiteral("999"), QRect(214, 146, 70, 26), 16);
    for (QLabel* label : { levelHeading_, levelNumber_, questionHeading_, questionNumber_ })
        label->hide();
    scoreHeading_ = addLabel("scoreHeading", QStringLiteral("とくてん"), QRect(520, 82, 100, 30), 18);
    scoreText_ = addLabel("scoreText", QStringLiteral("１００てん"), QRect(624, 78, 150, 38), 27);
    scoreText_->setStyleSheet(QStringLiteral("background: white; color: red; padding: 0 4px;"));
    scoreHeading_->hide();
    scoreText_->hide();

    blockPlayButton_ = addButton("blockPlayButton", QStringLiteral("ブロックあそび(&B)"), BlockPlayButtonPlace);
    connect(blockPlayButton_, &QPushButton::clicked, this, &CountingQuizWindow::openBlockPlay);
    wonBlockHeading_ = addLabel("wonBlockHeading", QStringLiteral("かくとくブロック"), QRect(), 15);
    wonBlockHeading_->hide();

    countHeading_ = addLabel("countHeading", QStringLiteral("カウント"), QRect(20, 506, 110, 24), 16);
    countBox_ = new QLineEdit(canvas_);
    countBox_->setObjectName(QStringLiteral("countBox"));
    countBox_->setGeometry(20, 532, 110, 44);
    countBox_->setFont(screenFont(pixelsFromPoints(20.25), QFont::Bold));
    countBox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    countBox_->setReadOnly(true);
    countBox_->setFocusPolicy(Qt::NoFocus);
    countHeading_->hide();
    countBox_->hide();

    for (std::size_t index = 0; index < planLabels_.size(); ++index) {
        planLabels_[index] = addLabel("", planViewCaption(PlanViewsInOrder[index]), QRect(), 14);
        planLabels_[index]->setObjectName(planViewLabelName(PlanViewsInOrder[index]));
        planLabels_[index]->setAlignment(Qt::AlignCenter);
        planLabels_[index]->hide();
    }

    turnArrow_ = new QLabel(canvas_);
    turnArrow_->setObjectName(QStringLiteral("turnArrow"));
    turnArrow_->setPixmap(makeTurnArrow());
    turnArrow_->hide();

    createTierViewCompanions();
    createAnswerArea();
    createKeypad();
    createButtons();
}

void CountingQuizWindow::createTierViewCompanions()
{
    tierViewHeading_ = addLabel("tierViewHeading", QStringLiteral("だんのじょうたい"), QRect(510, 156, 130, 24), 14);
    tierListHeading_ = addLabel("tierListHeading", QStringLiteral("していだん"), QRect(630, 156, 100, 24), 14);
    tierList_ = new QListWidget(canvas_);
    tierList_->setObjectName(QStringLiteral("tierList"));
    tierList_->setGeometry(630, 182, 90, 52);
    tierList_->setFont(screenFont(11, QFont::Bold));
    // Arrow keys, dragging and clicks all move the current row; only a click
    // hands the focus back to the answer box, so the arrows keep working.
    connect(tierList_, &QListWidget::currentRowChanged, this, &CountingQuizWindow::showTier);
    connect(tierList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { tierChosen(tierList_->row(item)); });
    standardColoursButton_
        = addButton("standardColoursButton", QStringLiteral("ひょうじゅんのブロック(&C)"), QRect(618, 242, 166, 30));
    standardColoursButton_->setFont(screenFont(12, QFont::Bold));
    connect(standardColoursButton_, &QPushButton::clicked, this, &CountingQuizWindow::restoreStandardColours);
    recolourHint_
        = addLabel("recolourHint", QStringLiteral("ブロックのいろをかえるときは、うえのブロックをクリックしてね！"),
                   QRect(510, 288, 274, 40), 12);
    recolourHint_->setWordWrap(true);
    for (QWidget* widget : std::initializer_list<QWidget*> { tierViewHeading_, tierListHeading_, tierList_,
                                                             standardColoursButton_, recolourHint_ })
        widget->hide();
}

void CountingQuizWindow::createAnswerArea()
{
    answerHeading_ = addLabel("answerHeading", QStringLiteral("こたえ"), AnswerHeading, 16);
    answerHeading_->setAlignment(Qt::AlignCenter);
    answerBox_ = new DigitBox(canvas_);
    answerBox_->setObjectName(QStringLiteral("answerBox"));
    answerBox_->setGeometry(AnswerBox);
    connect(answerBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        answerBox_->setGeometry(text.size() > TypedAnswerLength ? ThreeDigitAnswerBox : AnswerBox);
    });
    answerBox_->setFont(screenFont(pixelsFromPoints(20.25), QFont::Bold));
    answerBox_->setAlignment(Qt::AlignCenter);
    answerBox_->setMaxLength(TypedAnswerLength);
    connect(answerBox_, &QLineEdit::returnPressed, this, &CountingQuizWindow::checkAnswer);
    rightAnswerHeading_ = addLabel("rightAnswerHeading", QStringLiteral("せいかい"), QRect(650, 330, 90, 24), 16);
    rightAnswerBox_ = new QLineEdit(canvas_);
    rightAnswerBox_->setObjectName(QStringLiteral("rightAnswerBox"));
    rightAnswerBox_->setGeometry(650, 370, 90, 50);
    rightAnswerBox_->setFont(screenFont(pixelsFromPoints(20.25), QFont::Bold));
    rightAnswerBox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rightAnswerBox_->setReadOnly(true);
    rightAnswerBox_->setFocusPolicy(Qt::NoFocus);
    for (QWidget* widget :
         std::initializer_list<QWidget*> { answerHeading_, answerBox_, rightAnswerHeading_, rightAnswerBox_ })
        widget->hide();
}

void CountingQuizWindow::createKeypad()
{
    keypad_ = new QWidget(canvas_);
    keypad_->setObjectName(QStringLiteral("keypad"));
    keypad_->setGeometry(KeypadArea);
    keypad_->setAutoFillBackground(true);
    const int keyWidth = 51;
    const int keyHeight = 34;
    auto place = [&](QPushButton* key, int column, int row) {
        key->setParent(keypad_);
        key->setGeometry(4 + column * (keyWidth + 2), 4 + row * (keyHeight + 3), keyWidth, keyHeight);
        key->setFocusPolicy(Qt::NoFocus);
    };
    for (int digit = 0; digit <= 9; ++digit) {
        auto* key = addButton("", QString::number(digit), QRect());
        key->setObjectName(QStringLiteral("keypadKey_%1").arg(digit));
        key->setFont(screenFont(20, QFont::Bold));
        const int column = digit == 0 ? 1 : (digit - 1) % 3;
        const int row = digit == 0 ? 3 : 2 - (digit - 1) / 3;
        place(key, column, row);
        connect(key, &QPushButton::clicked, this, [this, digit] { enterDigit(digit); });
    }
    auto* clear = addButton("keypadClear", QStringLiteral("ｸﾘｱ"), QRect());
    place(clear, 0, 3);
    connect(clear, &QPushButton::clicked, this, &CountingQuizWindow::clearAnswer);
    auto* ok = addButton("keypadOk", QStringLiteral("OK"), QRect());
    place(ok, 2, 3);
    connect(ok, &QPushButton::clicked, this, &CountingQuizWindow::checkAnswer);
    keypad_->hide();
}

void CountingQuizWindow::createButtons()
{
    nextQuestionButton_ = addButton("nextQuestionButton", QStringLiteral("もんだい(&Q)"), QRect(20, 590, 145, 38));
    connect(nextQuestionButton_, &QPushButton::clicked, this, &CountingQuizWindow::nextQuestion);
    hintButton_ = addButton("hintButton", QStringLiteral("ヒント(&H)"), QRect(175, 590, 145, 38));
    connect(hintButton_, &QPushButton::clicked, this, &CountingQuizWindow::toggleHint);
    turnButton_ = addButton("turnButton", QStringLiteral("かいてん(&R)"), QRect(330, 590, 145, 38));
    connect(turnButton_, &QPushButton::clicked, this, &CountingQuizWindow::turnHeap);
    checkAnswerButton_ = addButton("checkAnswerButton", QStringLiteral("こたえあわせ(&A)"), QRect(485, 590, 145, 38));
    connect(checkAnswerButton_, &QPushButton::clicked, this, &CountingQuizWindow::checkAnswer);
    countButton_ = addButton("countButton", QStringLiteral("かぞえる(&C)"), QRect(485, 590, 145, 38));
    connect(countButton_, &QPushButton::clicked, this, &CountingQuizWindow::startOrStopCounting);
    for (QPushButton* button : { hintButton_, turnButton_, checkAnswerButton_, countButton_ })
        button->hide();
    endButton_ = addButton("endButton", QStringLiteral("おわり(&X)"), QRect(645, 590, 130, 38));
    connect(endButton_, &QPushButton::clicked, this, &QWidget::close);
}

void CountingQuizWindow::open()
{
    // The title shows the screen right after this; the record opens once
    // the event loop is back, while the child looks at the first heap. A
    // screen closed before then answers nothing and needs no record.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            quiz_.openRecord();
    });
    setWindowTitle(captionOf(state_));
    adjustSize();
    centreOnPrimaryScreen(*this);
    paintBackdrop();
    layOutPictures();
    menus_->showSettings();
    services_.music.restartIfChanged(state_.Child.Settings);
    tierList_->clear();
    for (int tier = 1; tier <= 4; ++tier)
        tierList_->addItem(fullWidthNumber(tier) + QStringLiteral("だんめ"));
    blockCountNumber_->setText(QString::number(state_.Child.UserRecord.MyBlockN));
    if (state_.Quiz.Mode == QuizMode::MagicBlocks) {
        quiz_.open();
        if (quiz_.phase() == QuizPhase::AllPassed) {
            nextQuestionButton_->setEnabled(false);
            return;
        }
        for (QLabel* label : { levelHeading_, levelNumber_, questionHeading_, questionNumber_ })
            label->show();
        poseScreen();
        return;
    }
    questionHeading_->move(levelHeading_->x(), questionHeading_->y());
    questionNumber_->setGeometry(questionHeading_->x() + questionHeading_->width(), questionHeading_->y(), 94,
                                 questionHeading_->height());
    questionHeading_->show();
    questionNumber_->show();
    for (QLabel* label : { levelHeading_, levelNumber_, blockCountHeading_, blockCountNumber_ })
        label->hide();
    blockPlayButton_->hide();
    blockPlayButton_->setEnabled(false);
    quiz_.open();
    poseScreen();
}

void CountingQuizWindow::paintBackdrop()
{
    drawBackdrop(backdrop_, paletteOf(state_), Lettering::Without);
    form_.blit({ 0, 0 }, backdrop_, backdrop_.rect(), BlitOp::Copy);
    refresh(form_.rect());
}

void CountingQuizWindow::layOutPictures()
{
    const PlanViewPlacement placement = quizScreenPlacement(FormWidth, PlanLabelHeight);
    planViewPicture_
        = PictureBox { Surface(placement.Panel.width(), placement.Panel.height()), placement.Panel.topLeft() };
    for (std::size_t index = 0; index < planLabels_.size(); ++index)
        planLabels_[index]->setGeometry(placement.Labels[index]);
    heapPicture_ = PictureBox { Surface(placement.Picture3D.width(), placement.Picture3D.height()),
                                placement.Picture3D.topLeft() };
    computeOrigin(state_.Drawing.QuizGeometry, QuizGrid::Size, heapPicture_.Image.width(), heapPicture_.Image.height());
    const QRect square = wonBlockSquare();
    wonBlockHeading_->setGeometry(blockPlayButton_->x(), square.top() - 24, blockPlayButton_->width(), 24);
    turnArrow_->setGeometry(heapPicture_.area().right() - 42, heapPicture_.area().top() + 8, 33, 33);
}

QRect CountingQuizWindow::wonBlockSquare() const
{
    const int side = blockPlayButton_->width();
    return QRect(blockPlayButton_->x(), heapPicture_.area().top() + heapPicture_.Image.height() - side, side, side);
}

QRect CountingQuizWindow::answerBoxRect() const { return answerBox_->geometry(); }

void CountingQuizWindow::poseScreen()
{
    refresh(drawGrid(form_, heapPicture_, state_.Quiz.Grid, state_.Drawing.QuizGeometry, heapColoursOf(state_),
                     services_.spriteSheet));
    showFirstTier();
    nextQuestionButton_->hide();
    hintButton_->setVisible(state_.Child.Settings.hintButton);
    turnButton_->show();
    checkAnswerButton_->show();
    countButton_->hide();
    answerBox_->clear();
    answerBox_->setMaxLength(TypedAnswerLength);
    keypad_->setVisible(state_.Child.Settings.keypad);
    eraseFromBackdrop(markSquare());
    answerHeading_->show();
    answerBox_->show();
    answerBox_->setEnabled(true);
    answerBox_->setReadOnly(false);
    rightAnswerHeading_->hide();
    rightAnswerBox_->hide();
    promptLabel_->setText(QString(state_.Quiz.Progress.Prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    promptLabel_->show();
    refresh(hidePlanViews(form_, backdrop_, planViewPicture_, *this));
    showFirstTier();
    countBox_->hide();
    countHeading_->hide();
    wonBlockHeading_->hide();
    eraseFromBackdrop(wonBlockSquare().adjusted(0, 0, 1, 1));
    showQuestionLabels();
    answerBox_->setFocus();
}

void CountingQuizWindow::showQuestionLabels()
{
    questionNumber_->setText(quiz_.questionLabel());
    if (state_.Quiz.Mode == QuizMode::MagicBlocks)
        levelNumber_->setText(QString::number(state_.Child.UserRecord.LevelN));
}

void CountingQuizWindow::eraseFromBackdrop(QRect area)
{
    form_.blit(area.topLeft(), backdrop_, area, BlitOp::Copy);
    refresh(area);
}

void CountingQuizWindow::refresh(QRect area)
{
    if (!area.isEmpty())
        canvas_->update(area);
}

void CountingQuizWindow::nextQuestion()
{
    quiz_.nextQuestion();
    poseScreen();
}

bool CountingQuizWindow::planViewsShown() const { return !planLabels_[0]->isHidden(); }

void CountingQuizWindow::toggleHint()
{
    if (planViewsShown()) {
        refresh(hidePlanViews(form_, backdrop_, planViewPicture_, *this));
    } else {
        refresh(drawPlanViews(form_, backdrop_, planViewPicture_, state_.Quiz.Grid, heapColoursOf(state_), *this));
        answerBox_->setFocus();
        quiz_.noteHintOpened();
    }
    showFirstTier();
}
void CountingQuizWindow::turnHeap()
{
    showTurnArrow(*turnArrow_, services_.turnPauseMilliseconds);
    hakoron::turnQuarter(state_.Quiz.Grid, state_.Quiz.RotationQuarter);
    if (quiz_.phase() == QuizPhase::Asking)
        quiz_.noteTurn();
    refresh(drawGrid(form_, heapPicture_, state_.Quiz.Grid, state_.Drawing.QuizGeometry, heapColoursOf(state_),
                     services_.spriteSheet));
    drawTierView();
    if (planViewsShown())
        refresh(drawPlanViews(form_, backdrop_, planViewPicture_, state_.Quiz.Grid, heapColoursOf(state_), *this));
    turnArrow_->hide();
    if (!answerBox_->isHidden())
        answerBox_->setFocus();
}

void CountingQuizWindow::enterDigit(int digit)
{
    if (answerBox_->text().size() >= KeypadAnswerLength) {
        answerBox_->setFocus();
        return;
    }
    const QString entered = answerBox_->text() + QString::number(digit);
    answerBox_->setMaxLength(std::max(TypedAnswerLength, static_cast<int>(entered.size())));
    answerBox_->setText(entered);
    answerBox_->setCursorPosition(static_cast<int>(answerBox_->text().size()));
    answerBox_->setFocus();
}

void CountingQuizWindow::clearAnswer()
{
    answerBox_->clear();
    answerBox_->setMaxLength(TypedAnswerLength);
    answerBox_->setFocus();
}

void CountingQuizWindow::checkAnswer()
{
    if (quiz_.phase() != QuizPhase::Asking)
        return;
    const QString typed = answerBox_->text();
    promptLabel_->hide();
    recolourHint_->hide();
    standardColoursButton_->hide();
    rightAnswerBox_->setText(QString::number(state_.Quiz.Progress.AnswerCount));
    rightAnswerHeading_->show();
    rightAnswerBox_->show();
    answerBox_->hide();
    nextQuestionButton_->show();
    hintButton_->hide();
    turnButton_->show();
    checkAnswerButton_->hide();
    countButton_->show();
    nextQuestionButton_->setFocus();
    keypad_->hide();

    const QRect box = answerBoxRect();
    form_.setFillColour(White);
    form_.box(box.topLeft(), box.bottomRight(), Black);
    const AnswerOutcome outcome = quiz_.checkAnswer(typed);
    markAnswer(outcome.right);
    if (outcome.wonBlock) {
        blockCountNumber_->setText(QString::number(state_.Child.UserRecord.MyBlockN));
        drawWonBlock(*outcome.wonBlock);
    }
    printTypedAnswer(typed);
    refresh(markSquare());
    if (outcome.wrongFileError)
        services_.prompter.showMessage(this,
                                       QStringLiteral("まちがえた もんだいを ふくしゅうようの ファイルに "
                                                      "きろくできませんでした。"),
                                       QStringLiteral("きろく できません"));
    showEndOfQuiz(outcome);
}

QRect CountingQuizWindow::markSquare() const { return QRect(AnswerBox.x() - 18, AnswerBox.y() - 15, 80, 80); }

void CountingQuizWindow::markAnswer(bool right)
{
    stampSprite(form_, markSquare().topLeft(), services_.spriteSheet, right ? RightMarkSprite : WrongMarkSprite);
    refresh(markSquare());
}

// In the middle of the box, so the ring goes round the number however many digits it has.
void CountingQuizWindow::printTypedAnswer(const QString& typed)
{
    const QRect box = answerBoxRect();
    form_.setForeColour(Black);
    form_.setCursor(roundHalfEven(box.left() + (box.width() - form_.textWidth(typed)) / 2.0),
                    roundHalfEven(box.top() + (box.height() - form_.textHeight()) / 2.0));
    form_.print(typed);
}

void CountingQuizWindow::drawWonBlock(Rgb colour)
{
    const QRect square = wonBlockSquare();
    const int side = square.width();
    form_.setFillColour(White);
    form_.box(square.topLeft(), square.topLeft() + QPoint(side, side), Black);
    wonBlockHeading_->show();
    const double x = square.left() + (side - LargeCubeSprite.Image.width()) / 2.0;
    const int y = roundHalfEven(square.top() + (side - LargeCubeSprite.Image.height()) / 2.0);
    const int left = roundHalfEven(x);
    form_.blit({ left, y }, services_.spriteSheet, LargeCubeSprite.Image, BlitOp::Copy);
    form_.setFillColour(colour);
    for (const QPointF seed : { QPointF(x + 3, y + 31), QPointF(x + 37.5, y + 3), QPointF(x + 72, y + 31) })
        form_.floodFill({ roundHalfEven(seed.x()), roundHalfEven(seed.y()) }, Black);
    form_.setFillColour(White);
    refresh(square.adjusted(0, 0, 1, 1));
}

void CountingQuizWindow::showEndOfQuiz(const AnswerOutcome& outcome)
{
    if (outcome.endMessage.isEmpty())
        return;
    if (outcome.score) {
        scoreText_->setText(fullWidthNumber(*outcome.score) + QStringLiteral("てん"));
        scoreHeading_->show();
        scoreText_->show();
    }
    services_.prompter.showMessage(this, outcome.endMessage, EndTitle);
    nextQuestionButton_->setEnabled(false);
    nextQuestionButton_->hide();
    endButton_->setFocus();
}

bool CountingQuizWindow::countingRunning() const { return countingTimer_->isActive(); }

void CountingQuizWindow::startOrStopCounting()
{
    const bool running = !countingTimer_->isActive();
    if (running)
        countingTimer_->start();
    else
        countingTimer_->stop();
    for (QWidget* control :
         std::initializer_list<QWidget*> { blockPlayButton_, tierList_, endButton_, nextQuestionButton_, turnButton_ })
        control->setEnabled(!running);
    // Back from "とめる" the caption keeps its "(&C)", so Alt+C counts again as it did the first time.
    countButton_->setText(running ? QStringLiteral("とめる") : QStringLiteral("かぞえる(&C)"));
    if (!running && quiz_.phase() == QuizPhase::Finished)
        nextQuestionButton_->setEnabled(false);
}

void CountingQuizWindow::countTick()
{
    const CountStep step = quiz_.countTick();
    if (!step.tookCube)
        return;
    redrawHeapViews();
    countBox_->setText(QString::number(step.counted));
    countBox_->show();
    countHeading_->show();
    countBox_->repaint();
    if (state_.Child.Settings.countingVoice)
        services_.voice.sayNumber(step.counted);
    if (step.ended)
        endCounting();
}

void CountingQuizWindow::redrawHeapViews()
{
    refresh(drawGrid(form_, heapPicture_, state_.Quiz.Grid, state_.Drawing.QuizGeometry, heapColoursOf(state_),
                     services_.spriteSheet));
    drawTierView();
    if (planViewsShown())
        refresh(drawPlanViews(form_, backdrop_, planViewPicture_, state_.Quiz.Grid, heapColoursOf(state_), *this));
}

void CountingQuizWindow::endCounting()
{
    countingTimer_->stop();
    blockPlayButton_->setEnabled(state_.Quiz.Mode == QuizMode::MagicBlocks);
    tierList_->setEnabled(true);
    endButton_->setEnabled(true);
    const bool finished = quiz_.phase() == QuizPhase::Finished;
    nextQuestionButton_->setEnabled(!nextQuestionButton_->isHidden() && !finished);
    countButton_->setText(QStringLiteral("かぞえる(&C)"));
    turnButton_->setEnabled(true);
    turnButton_->hide();
    countButton_->hide();
    if (!finished)
        quiz_.setPhase(QuizPhase::Counted);
    if (nextQuestionButton_->isEnabled())
        nextQuestionButton_->setFocus();
    else
        endButton_->setFocus();
}

void CountingQuizWindow::drawTierView()
{
    if (!planViewsShown()) {
        for (QWidget* widget : std::initializer_list<QWidget*> { standardColoursButton_, tierList_, tierListHeading_,
                                                                 tierViewHeading_, recolourHint_ })
            widget->hide();
        eraseFromBackdrop(tierPicture_.area());
        return;
    }
    for (QWidget* widget : std::initializer_list<QWidget*> { tierList_, tierListHeading_, tierViewHeading_ })
        widget->show();
    const bool asking = nextQuestionButton_->isEnabled() && nextQuestionButton_->isHidden();
    standardColoursButton_->setVisible(asking);
    recolourHint_->setVisible(asking);
    drawTierPicture(tierPicture_.Image, state_.Quiz.Grid, shownTier_, state_.Drawing.TopColour);
    refresh(showPicture(form_, tierPicture_));
}

void CountingQuizWindow::showTier(int row)
{
    if (row < 0)
        return;
    shownTier_ = row + 1;
    drawTierView();
}

void CountingQuizWindow::tierChosen(int row)
{
    showTier(row);
    if (answerBox_->isEnabled() && !answerBox_->isHidden())
        answerBox_->setFocus();
}

// Tier 1 is shown again whenever the views are redrawn afresh; the list says so too.
void CountingQuizWindow::showFirstTier()
{
    {
        const QSignalBlocker quiet(tierList_);
        tierList_->setCurrentRow(0);
    }
    shownTier_ = 1;
    drawTierView();
}

void CountingQuizWindow::mouseReleased(QPoint place, Qt::MouseButton button)
{
    if (standardColoursButton_->isHidden() || button != Qt::LeftButton)
        return;
    const std::optional<TierCellPick> pick = tierCellAt(place, tierPicture_.area());
    if (!pick || !state_.Quiz.Grid.filled(pick->x, shownTier_, pick->z))
        return;
    QuizCell& cell = state_.Quiz.Grid.at(pick->x, shownTier_, pick->z);
    const std::optional<Rgb> chosen = services_.prompter.chooseColour(this, cell.Colour);
    if (!chosen)
        return;
    if (*chosen == Black) {
        services_.prompter.showMessage(this, QStringLiteral("くろ の いろは していできません！"),
                                       QStringLiteral("いろへんこう エラー"));
        return;
    }
    cell.Colour = *chosen;
    quiz_.noteCubesPainted();
    redrawHeapViews();
}

void CountingQuizWindow::restoreStandardColours()
{
    clearQuizColours(state_.Quiz.Grid);
    redrawHeapViews();
    answerBox_->setFocus();
}

void CountingQuizWindow::openBlockPlay()
{
    if (state_.Child.UserRecord.MyBlockN > 0 && blockPlayOpener) {
        blockPlayOpener();
        menus_->showSettings();
        applyHintSetting();
        applyTenkeySetting();
    }
    focusAfterBlockPlay();
}

void CountingQuizWindow::focusAfterBlockPlay()
{
    if (!answerBox_->isHidden())
        answerBox_->setFocus();
    else if (nextQuestionButton_->isEnabled() && !nextQuestionButton_->isHidden())
        nextQuestionButton_->setFocus();
    else
        endButton_->setFocus();
}

void CountingQuizWindow::applyHintSetting()
{
    if (!state_.Child.Settings.hintButton)
        hintButton_->hide();
    // Only while a question waits for its answer: after the last one there is nothing to hint at.
    else if (nextQuestionButton_->isHidden() && quiz_.phase() == QuizPhase::Asking)
        hintButton_->show();
}

void CountingQuizWindow::applyTenkeySetting()
{
    if (!state_.Child.Settings.keypad)
        keypad_->hide();
    // Only while a question waits for its answer: after the last one there is nothing to type.
    else if (nextQuestionButton_->isHidden() && quiz_.phase() == QuizPhase::Asking)
        keypad_->show();
}

void CountingQuizWindow::setPlanViewLabels(Visibility visibility)
{
    for (QLabel* label : planLabels_)
        label->setVisible(visibility == Visibility::Visible);
}

int CountingQuizWindow::planViewLabelHeight() const { return PlanLabelHeight; }

void CountingQuizWindow::planViewsHidden()
{
    if (!answerBox_->isHidden())
        answerBox_->setFocus();
}

bool CountingQuizWindow::saveBeforeClosing()
{
    while (true) {
        const FileStatus saved = closeQuiz(state_);
        if (saved.ok())
            return true;
        const Answer answer
            = services_.prompter.confirm(this,
                                         QStringLiteral("きろくを ほぞんできませんでした。ほぞんしないで おわりますか？"
                                                        "（「いいえ」で もういちど ためします）"),
                                         QStringLiteral("きろく できません"));
        if (answer == Answer::Yes)
            return true;
    }
}

void CountingQuizWindow::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        event->accept();
        return;
    }
    countingTimer_->stop();
    saveBeforeClosing();
    closing_ = true;
    event->accept();
    emit closed();
}

} // namespace hakoron
