/*
 * Shows the quiz on a fixed-size form and passes what the child does on to CountingQuiz. Heap,
 * views, ring and won block are painted into form_, and backdrop_ keeps the bare background from
 * which an area is wiped again; boxes and buttons are widgets on top. Handlers change quiz_ or the
 * shared grid first, then redraw, then call setQuizControls(), which works out the controls from
 * the phase and situation(). open() has to paint the backdrop and place the pictures before
 * poseScreen() can draw. A timer drives the counting, and closing the window saves the record.
 */
#include "counting/CountingQuizWindow.h"

#include "core/Backdrop.h"
#include "core/IsoRenderer.h"
#include "core/SpriteSheet.h"
#include "counting/AnswerMarks.h"
#include "counting/Keypad.h"
#include "counting/PracticeHelpText.h"
#include "counting/ProgressLabels.h"
#include "counting/QuizAnswerBox.h"
#include "counting/QuizWidgets.h"
#include "counting/TierPanel.h"
#include "counting/TierView.h"
#include "history/LocalHistory.h"
#include "platform/Prompter.h"
#include "platform/VoicePlayer.h"
#include "ui/BackgroundMusic.h"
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
#include <QPushButton>
#include <QTimer>

namespace hakoron {

namespace {

// The client area; the computed places of the heap and the plan views
// follow from its width. An odd width minus the panel's 441 halves evenly,
// so the panel and its labels (width minus 440, halved) start together.
constexpr int FormWidth = 789;
// The lowest row of buttons starts at 590 and is 38 high, so it ends at 628, inside the form.
constexpr int FormHeight = 640;
// Used for placing the labels and also returned by planViewLabelHeight(), so both sides work with
// one height.
constexpr int PlanLabelHeight = 20;

// The answer's heading ends above the ring, below the recolouring hint.
const QRect AnswerHeading(497, 330, 90, 24);
// Its left edge and width also give the won block's square and heading, so changing them moves and
// resizes those as well.
const QRect BlockPlayButtonPlace(20, 462, 150, 34);

} // namespace

// Builds the controls but asks nothing yet. The two pictures are 1 by 1 until layOutPictures()
// knows their real sizes.
CountingQuizWindow::CountingQuizWindow(SharedState& state, Services& services, QWidget* parent)
    : QMainWindow(parent)
    , state_(state)
    , services_(services)
    , quiz_(state, services.random)
    , form_(FormWidth, FormHeight)
    , backdrop_(FormWidth, FormHeight)
    , heapPicture_ { Surface(1, 1), QPoint() }
    , planViewPicture_ { Surface(1, 1), QPoint() }
{
    setObjectName(QStringLiteral("CountingQuizWindow"));
    setWindowIcon(programWindowIcon(services.spriteSheet));
    // Connected before any question is posed, so the first answer is recorded too.
    quiz_.recordAnswersIn(services.history.recorder);
    canvas_ = new ScreenCanvas(form_, this);
    canvas_->onMouseRelease = [this](QPoint place, Qt::MouseButton button) { mouseReleased(place, button); };
    setCentralWidget(canvas_);
    menus_ = new ScreenMenus(*this, Screen::Quiz, state, services);
    // Both settings feed situation(), so a change in the menu has to work out the controls again,
    // even in the middle of a question.
    connect(menus_, &ScreenMenus::hintChanged, this, &CountingQuizWindow::showQuizControls);
    connect(menus_, &ScreenMenus::tenkeyChanged, this, &CountingQuizWindow::showQuizControls);
    countingTimer_ = new QTimer(this);
    // One cube is taken each second while counting runs.
    countingTimer_->setInterval(1000);
    connect(countingTimer_, &QTimer::timeout, this, &CountingQuizWindow::countTick);
    // Needs canvas_, the parent of the controls, and so comes after it.
    createControls();
    form_.setFont(pixelsFromPoints(20.25), FontWeight::Bold);
    // CustomizeWindowHint drops Qt's default title bar buttons; only the title and the close
    // button are asked for, so there is none to maximise a layout with fixed places.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// Defined where ProgressLabels is a complete type, as the std::unique_ptr that owns it needs for
// deleting it.
CountingQuizWindow::~CountingQuizWindow() = default;

QLabel* CountingQuizWindow::addLabel(const char* name, const QString& text, QRect place, int pixelSize)
{
    return addQuizLabel(canvas_, name, text, place, pixelSize);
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
    // Lies exactly on the prompt, so the two should not be visible together: the prompt goes with
    // the answer box in setQuizControls(), and the help appears only after an answer.
    practiceHelpLabel_ = addLabel("practiceHelpLabel", QString(), promptLabel_->geometry(), 19);
    practiceHelpLabel_->setAlignment(Qt::AlignCenter);
    practiceHelpLabel_->setWordWrap(true);
    practiceHelpLabel_->hide();
    progress_ = std::make_unique<ProgressLabels>(canvas_);

    blockPlayButton_ = addButton("blockPlayButton", tr("ブロックあそび(&B)"), BlockPlayButtonPlace);
    connect(blockPlayButton_, &QPushButton::clicked, this, &CountingQuizWindow::openBlockPlay);
    // Has no place yet, like the plan labels below; layOutPictures() gives them one when the
    // pictures are laid out.
    wonBlockHeading_ = addLabel("wonBlockHeading", tr("かくとくブロック"), QRect(), 15);
    countHeading_ = addLabel("countHeading", tr("カウント"), QRect(20, 506, 110, 24), 16);
    countBox_ = addNumberBox(canvas_, "countBox", QRect(20, 532, 110, 44));

    for (std::size_t index = 0; index < planLabels_.size(); ++index) {
        planLabels_[index] = addLabel("", planViewCaption(PlanViewsInOrder[index]), QRect(), 14);
        planLabels_[index]->setObjectName(planViewLabelName(PlanViewsInOrder[index]));
        planLabels_[index]->setAlignment(Qt::AlignCenter);
        planLabels_[index]->hide();
    }

    turnArrow_ = new QLabel(canvas_);
    turnArrow_->setObjectName(QStringLiteral("turnArrow"));
    turnArrow_->setPixmap(makeTurnArrow());

    tierPanel_ = new TierPanel(canvas_);
    // tierChanged only redraws the view, while tierClicked also sets the tier and returns the
    // focus to the answer box.
    connect(tierPanel_, &TierPanel::tierChanged, this, &CountingQuizWindow::drawTierView);
    connect(tierPanel_, &TierPanel::tierClicked, this, &CountingQuizWindow::tierChosen);
    connect(tierPanel_, &TierPanel::standardColoursClicked, this, &CountingQuizWindow::restoreStandardColours);
    // By default Qt's Tab key follows the order in which widgets are created, so moving these
    // calls changes where the focus goes next.
    createAnswerArea();
    keypad_ = new Keypad(canvas_);
    connect(keypad_, &Keypad::digitPressed, this, &CountingQuizWindow::enterDigit);
    connect(keypad_, &Keypad::clearPressed, this, &CountingQuizWindow::clearAnswer);
    connect(keypad_, &Keypad::okPressed, this, &CountingQuizWindow::checkAnswer);
    createButtons();
    // Nothing is asked before the quiz opens.
    progress_->hideAll();
    // Child widgets would otherwise appear together with the window; setQuizControls() brings them
    // back as the phase calls for them.
    for (QWidget* control :
         std::initializer_list<QWidget*> { promptLabel_, wonBlockHeading_, countHeading_, countBox_, turnArrow_,
                                           answerHeading_, answerBox_, rightAnswerHeading_, rightAnswerBox_, keypad_,
                                           hintButton_, turnButton_, checkAnswerButton_, countButton_ })
        control->hide();
}

void CountingQuizWindow::createAnswerArea()
{
    answerHeading_ = addLabel("answerHeading", tr("こたえ"), AnswerHeading, 16);
    answerHeading_->setAlignment(Qt::AlignCenter);
    answerBox_ = new QuizAnswerBox(canvas_);
    connect(answerBox_, &QLineEdit::returnPressed, this, &CountingQuizWindow::checkAnswer);
    rightAnswerHeading_ = addLabel("rightAnswerHeading", tr("せいかい"), QRect(650, 330, 90, 24), 16);
    rightAnswerBox_ = addNumberBox(canvas_, "rightAnswerBox", QRect(650, 370, 90, 50));
}

void CountingQuizWindow::createButtons()
{
    nextQuestionButton_ = addButton("nextQuestionButton", tr("もんだい(&Q)"), QRect(20, 590, 145, 38));
    connect(nextQuestionButton_, &QPushButton::clicked, this, &CountingQuizWindow::nextQuestion);
    hintButton_ = addButton("hintButton", tr("ヒント(&H)"), QRect(175, 590, 145, 38));
    connect(hintButton_, &QPushButton::clicked, this, &CountingQuizWindow::toggleHint);
    turnButton_ = addButton("turnButton", tr("かいてん(&R)"), QRect(330, 590, 145, 38));
    connect(turnButton_, &QPushButton::clicked, this, &CountingQuizWindow::turnHeap);
    checkAnswerButton_ = addButton("checkAnswerButton", tr("こたえあわせ(&A)"), QRect(485, 590, 145, 38));
    connect(checkAnswerButton_, &QPushButton::clicked, this, &CountingQuizWindow::checkAnswer);
    // Shares its place with the check button, so at most one of the two may be visible at a time.
    countButton_ = addButton("countButton", tr("かぞえる(&C)"), QRect(485, 590, 145, 38));
    connect(countButton_, &QPushButton::clicked, this, &CountingQuizWindow::startOrStopCounting);
    endButton_ = addButton("endButton", tr("おわり(&X)"), QRect(645, 590, 130, 38));
    // Goes through close(), so this button saves in closeEvent() just as the title bar's close
    // button does.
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
    setWindowTitle(quizCaption(state_.Quiz.Mode));
    // Sized before centring, because the centred position depends on the final size.
    adjustSize();
    centreOnPrimaryScreen(*this);
    paintBackdrop();
    layOutPictures();
    menus_->showSettings();
    services_.music.restartIfChanged(state_.Child.Settings);
    // Shown ahead of the mode branches, so the number of blocks is there even when every level is
    // passed.
    progress_->showBlockCount(state_.Child.UserRecord.MyBlockN);
    if (state_.Quiz.Mode == QuizMode::MagicBlocks) {
        quiz_.open();
        // No heap was posed, so poseScreen() is skipped and just the controls for this phase are
        // set.
        if (quiz_.phase() == QuizPhase::AllPassed) {
            setQuizControls(QuizPhase::AllPassed);
            return;
        }
        progress_->arrangeFor(state_.Quiz.Mode);
        poseScreen();
        return;
    }
    progress_->arrangeFor(state_.Quiz.Mode);
    // Fills the grid, the prompt and the question number that poseScreen() reads, so it has to run
    // first.
    quiz_.open();
    poseScreen();
}

void CountingQuizWindow::paintBackdrop()
{
    drawBackdrop(backdrop_, quizPalette(state_.Quiz.Mode), Lettering::Without);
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
    // The origin depends on the size of the heap picture just made. CountingQuiz::describeAnswer()
    // uses the same geometry to work out which cubes the picture shows.
    computeOrigin(state_.Drawing.QuizGeometry, QuizGrid::Size, heapPicture_.Image.width(), heapPicture_.Image.height());
    // wonBlockSquare() reads the heap picture's place, so it gives a usable answer only from this
    // point on.
    const QRect square = wonBlockSquare();
    wonBlockHeading_->setGeometry(blockPlayButton_->x(), square.top() - 24, blockPlayButton_->width(), 24);
    // The arrow is 33 wide and starts 42 left of the picture's last column, which leaves ten
    // columns free at the right edge.
    turnArrow_->setGeometry(heapPicture_.area().right() - 42, heapPicture_.area().top() + 8, 33, 33);
}

QRect CountingQuizWindow::wonBlockSquare() const
{
    const int side = blockPlayButton_->width();
    // The lower edge lies level with that of the heap picture. For example, with a side of 150, a
    // picture 300 high starting at 80 puts the top at 230, and both end at 380.
    return QRect(blockPlayButton_->x(), heapPicture_.area().top() + heapPicture_.Image.height() - side, side, side);
}

QRect CountingQuizWindow::answerBoxRect() const { return answerBox_->geometry(); }

QRect CountingQuizWindow::tierViewRect() const { return tierPanel_->pictureArea(); }

// Brings every part of the screen to the question just posed. quiz_ must have posed it already,
// since the heap, prompt, phase and label are all read from there.
void CountingQuizWindow::poseScreen()
{
    refresh(drawGrid(form_, heapPicture_, state_.Quiz.Grid, state_.Drawing.QuizGeometry, heapColoursOf(state_),
                     services_.spriteSheet));
    answerBox_->clearAnswer();
    // The ring or cross and the typed answer were painted on the form, so clearing the answer box
    // alone would leave them standing.
    eraseFromBackdrop(markSquare());
    practiceHelpLabel_->hide();
    // Forgets the tier-by-tier order of the last heap's help, so the count button starts with the
    // front row again.
    countingTierByTier_ = false;
    // replace() changes the string it is called on, so a copy is made and the prompt in the shared
    // state keeps its own line ends.
    promptLabel_->setText(QString(state_.Quiz.Progress.Prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setQuizControls(quiz_.phase());
    // finishPosing() has already closed the hint in quiz_; only its picture is left to take away.
    refresh(hidePlanViews(form_, backdrop_, planViewPicture_, *this));
    showFirstTier();
    wonBlockHeading_->hide();
    // One pixel larger each way, because the frame round the block is drawn at its side plus one:
    // a side of 150 covers 151.
    eraseFromBackdrop(wonBlockSquare().adjusted(0, 0, 1, 1));
    showQuestionLabels();
    giveFocus(focusOf(quiz_.phase()));
}

void CountingQuizWindow::showQuestionLabels()
{
    // Read at posing time only. After an answer the counters and perhaps the level have moved on,
    // but the screen keeps naming the answered question until the next one is posed.
    progress_->showQuestion(quiz_.questionLabel());
    if (state_.Quiz.Mode == QuizMode::MagicBlocks)
        progress_->showLevel(state_.Child.UserRecord.LevelN);
}

void CountingQuizWindow::eraseFromBackdrop(QRect area)
{
    // Form and backdrop have the same size and coordinates, so the same rectangle serves as source
    // and target.
    form_.blit(area.topLeft(), backdrop_, area, BlitOp::Copy);
    refresh(area);
}

void CountingQuizWindow::refresh(QRect area)
{
    // An empty area means nothing was drawn. update() merely schedules the repaint, so several
    // calls in a row can end up in one.
    if (!area.isEmpty())
        canvas_->update(area);
}

void CountingQuizWindow::nextQuestion()
{
    quiz_.nextQuestion();
    poseScreen();
}

void CountingQuizWindow::toggleHint()
{
    // quiz_ is switched first because drawing the tier view and choosing the controls both ask it
    // whether the hint is open.
    if (quiz_.hintOpen()) {
        quiz_.closeHint();
        refresh(hidePlanViews(form_, backdrop_, planViewPicture_, *this));
    } else {
        quiz_.openHint();
        refresh(drawPlanViews(form_, backdrop_, planViewPicture_, state_.Quiz.Grid, heapColoursOf(state_), *this));
        answerBox_->setFocus();
    }
    setQuizControls(quiz_.phase());
    showFirstTier();
}

void CountingQuizWindow::turnHeap()
{
    showTurnArrow(*turnArrow_, services_.turnPauseMilliseconds);
    hakoron::turnQuarter(state_.Quiz.Grid, state_.Quiz.RotationQuarter);
    // Turning is possible after the answer too, but only turns made before it say how the child
    // found the count.
    if (quiz_.phase() == QuizPhase::Asking)
        quiz_.noteTurn();
    redrawHeapViews();
    turnArrow_->hide();
    focusAnswerBoxWhileAsking();
}

void CountingQuizWindow::enterDigit(int digit)
{
    answerBox_->appendDigit(digit);
    answerBox_->setFocus();
}

void CountingQuizWindow::clearAnswer()
{
    answerBox_->clearAnswer();
    answerBox_->setFocus();
}

void CountingQuizWindow::checkAnswer()
{
    // The button, the keypad's OK and the Enter key all lead here; this test keeps a question from
    // being judged twice.
    if (quiz_.phase() != QuizPhase::Asking)
        return;
    // Read before the controls change, since the text is painted on the form once the answer is
    // judged.
    const QString typed = answerBox_->text();
    rightAnswerBox_->setText(QString::number(state_.Quiz.Progress.AnswerCount));
    const AnswerOutcome outcome = quiz_.checkAnswer(typed);
    // After the last question the end message is read over the answered
    // screen; the end's controls come once it is closed.
    setQuizControls(QuizPhase::Answered);
    // Named outright instead of taken from focusOf(), because after the last question quiz_ is
    // already Finished while the screen still shows Answered.
    giveFocus(QuizFocus::NextQuestion);

    drawJudgedAnswer(form_, answerBoxRect(), markSquare(), services_.spriteSheet,
                     outcome.right ? AnswerMark::Right : AnswerMark::Wrong, typed);
    refresh(markSquare());
    // Holds a colour only after a right answer in the magic-block quiz; the block is already
    // counted by then.
    if (outcome.wonBlock) {
        progress_->showBlockCount(state_.Child.UserRecord.MyBlockN);
        drawWonBlock(form_, wonBlockSquare(), services_.spriteSheet, *outcome.wonBlock);
        wonBlockHeading_->show();
        refresh(wonBlockSquare().adjusted(0, 0, 1, 1));
    }
    // Comes after the drawing, so the child sees the verdict behind the message.
    if (outcome.wrongFileError)
        services_.prompter.showMessage(this,
                                       tr("まちがえた もんだいを ふくしゅうようの ファイルに "
                                          "きろくできませんでした。おうちの ひとに みてもらってね。"),
                                       tr("きろく できません"));
    // This may start counting before the end message appears. startCounting() remembers Finished,
    // so the last question still leads to the end.
    if (outcome.practiceHelp)
        showPracticeHelp(*outcome.practiceHelp);
    showEndOfQuiz(outcome);
}

// After a wrong practice answer: the help that fits the mistake. Only the
// cubes that show: the hint's tier view, counted away aloud tier by tier;
// only from above: the views from the sides; faces: the cubes counted away
// one by one after a word on a cube's three faces.
void CountingQuizWindow::showPracticeHelp(PracticeHelp help)
{
    practiceHelpLabel_->setText(practiceHelpText(help));
    practiceHelpLabel_->show();
    // The child may have opened the hint before answering, and toggling it then would close it.
    // The faces help does without the hint.
    if (help != PracticeHelp::FacesThenCubes && !quiz_.hintOpen())
        toggleHint();
    // The remaining kind of help starts no counting; it leaves the views open to be looked at.
    if (help == PracticeHelp::TierByTier)
        startCountingAway(CountOrder::TopTierFirst);
    else if (help == PracticeHelp::FacesThenCubes)
        startCountingAway(CountOrder::FrontRowFirst);
    // Opening the hint gave the focus to the answer box, which is no use once the answer is
    // judged, so it is placed again by phase.
    giveFocus(focusOf(quiz_.phase()));
}

void CountingQuizWindow::startCountingAway(CountOrder order)
{
    countingTierByTier_ = order == CountOrder::TopTierFirst;
    if (countingTierByTier_) {
        // Shown at once, ahead of the first tick, so the tier about to be counted is in view while
        // the child waits.
        tierPanel_->showHighestTierOf(state_.Quiz.Grid);
        drawTierView();
    }
    quiz_.startCounting(order);
    // A QTimer waits a full interval before it first fires, so the first cube goes a second from
    // now.
    countingTimer_->start();
    setQuizControls(quiz_.phase());
}

QRect CountingQuizWindow::markSquare() const { return QuizAnswerBox::markSquare(); }

void CountingQuizWindow::showEndOfQuiz(const AnswerOutcome& outcome)
{
    if (outcome.endMessage.isEmpty())
        return;
    // Holds a value only after a question set; a review, practice or the magic-block quiz ends
    // without a score.
    if (outcome.score)
        progress_->showScore(*outcome.score);
    services_.prompter.showMessage(this, outcome.endMessage, EndTitle);
    // Now the real phase is used in place of the Answered that checkAnswer() had set.
    setQuizControls(quiz_.phase());
    giveFocus(focusOf(quiz_.phase()));
}

bool CountingQuizWindow::countingRunning() const { return countingTimer_->isActive(); }

void CountingQuizWindow::startOrStopCounting()
{
    // Cubes already taken stay away and the number is kept, so starting again goes on from there,
    // in the order countingTierByTier_ remembers.
    if (quiz_.phase() == QuizPhase::Counting) {
        countingTimer_->stop();
        quiz_.stopCounting();
        setQuizControls(quiz_.phase());
    } else {
        startCountingAway(countingTierByTier_ ? CountOrder::TopTierFirst : CountOrder::FrontRowFirst);
    }
}

void CountingQuizWindow::countTick()
{
    const CountStep step = quiz_.countTick();
    // The heap is already empty: the number, the views and the voice are left alone.
    if (!step.tookCube)
        return;
    // Moves the panel down a tier as soon as the last cube of the one above is gone.
    if (countingTierByTier_)
        tierPanel_->showHighestTierOf(state_.Quiz.Grid);
    redrawHeapViews();
    countBox_->setText(QString::number(step.counted));
    // The first cube makes cubesCounted() true and the last makes heapCountedAway() true, so the
    // controls can change on any tick.
    setQuizControls(quiz_.phase());
    // The voice waits for its end, so the child sees the number first.
    countBox_->repaint();
    // Looked up on every tick, so switching the voice in the menu takes effect with the next
    // number.
    if (state_.Child.Settings.countingVoice)
        services_.voice.sayNumber(step.counted);
    // Last of all, so the final number is shown and spoken before the phase leaves Counting.
    if (step.ended)
        endCounting();
}

// Draws all views from the same grid; call it after any change to a cube. drawTierView() deals
// with a closed hint itself, while the plan views need the test here.
void CountingQuizWindow::redrawHeapViews()
{
    refresh(drawGrid(form_, heapPicture_, state_.Quiz.Grid, state_.Drawing.QuizGeometry, heapColoursOf(state_),
                     services_.spriteSheet));
    drawTierView();
    if (quiz_.hintOpen())
        refresh(drawPlanViews(form_, backdrop_, planViewPicture_, state_.Quiz.Grid, heapColoursOf(state_), *this));
}

void CountingQuizWindow::endCounting()
{
    // Stopped before the phase changes, so no further tick arrives for a heap that is counted out.
    countingTimer_->stop();
    quiz_.finishCounting();
    setQuizControls(quiz_.phase());
    giveFocus(focusOf(quiz_.phase()));
}

QuizSituation CountingQuizWindow::situation() const
{
    // Put together afresh on each call from the quiz and the settings, so nothing has to be kept
    // in step. The hint goes through hintOffered() because practice overrides the setting.
    return { .hintButtonChosen = quiz_.hintOffered(state_.Child.Settings.hintButton),
             .keypadChosen = state_.Child.Settings.keypad,
             .magicBlocks = state_.Quiz.Mode == QuizMode::MagicBlocks,
             .hintOpen = quiz_.hintOpen(),
             .cubesCounted = quiz_.cubesCounted(),
             .heapCountedAway = quiz_.heapCountedAway(),
             .quizOver = quiz_.quizOver() };
}

// Enabling follows the tab order, so a focus that leaves a button switched
// off for counting moves on as it always did.
void CountingQuizWindow::setQuizControls(QuizPhase phase)
{
    // The phase is a parameter because checkAnswer() shows Answered while quiz_ may be Finished;
    // the rest still comes from quiz_ as it is now.
    const QuizControls controls = quizControls(phase, situation());
    setControl(blockPlayButton_, controls.blockPlay);
    tierPanel_->setControls(controls.tierList, controls.recolouring);
    setControl(endButton_, controls.end);
    setControl(nextQuestionButton_, controls.nextQuestion);
    setControl(turnButton_, controls.turn);
    setControl(hintButton_, controls.hint);
    setControl(checkAnswerButton_, controls.check);
    setControl(countButton_, controls.count);
    // Back from "とめる" the caption keeps its "(&C)", so Alt+C counts again as it did the first time.
    countButton_->setText(controls.countCaption == CountCaption::Stop ? tr("とめる") : tr("かぞえる(&C)"));
    setControl(keypad_, controls.keypad);
    for (QWidget* control : std::initializer_list<QWidget*> { answerBox_, promptLabel_ })
        setControl(control, controls.answerBox);
    setControl(answerHeading_, controls.answerHeading);
    for (QWidget* control : std::initializer_list<QWidget*> { rightAnswerHeading_, rightAnswerBox_ })
        setControl(control, controls.rightAnswer);
    for (QWidget* control : std::initializer_list<QWidget*> { countBox_, countHeading_ })
        setControl(control, controls.countBox);
}

void CountingQuizWindow::showQuizControls() { setQuizControls(quiz_.phase()); }

void CountingQuizWindow::giveFocus(QuizFocus focus)
{
    // Whatever asks for neither the answer box nor the next question goes to the end button.
    if (focus == QuizFocus::AnswerBox)
        answerBox_->setFocus();
    else if (focus == QuizFocus::NextQuestion)
        nextQuestionButton_->setFocus();
    else
        endButton_->setFocus();
}

void CountingQuizWindow::focusAnswerBoxWhileAsking()
{
    if (quiz_.phase() == QuizPhase::Asking)
        answerBox_->setFocus();
}

void CountingQuizWindow::drawTierView()
{
    // With the hint closed the same call wipes the view, so callers need not ask whether it is
    // open.
    if (!quiz_.hintOpen()) {
        eraseFromBackdrop(tierPanel_->pictureArea());
        return;
    }
    refresh(tierPanel_->drawOn(form_, state_.Quiz.Grid, state_.Drawing.TopColour));
}

void CountingQuizWindow::tierChosen(int row)
{
    // A list reports a negative row when nothing is chosen. Rows start at 0 and tiers at 1, so row
    // 2 shows tier 3.
    if (row >= 0) {
        tierPanel_->setShownTier(row + 1);
        drawTierView();
    }
    focusAnswerBoxWhileAsking();
}

// Tier 1 is shown again whenever the views are redrawn afresh; the list says so too.
void CountingQuizWindow::showFirstTier()
{
    tierPanel_->showFirstTier();
    drawTierView();
}

void CountingQuizWindow::mouseReleased(QPoint place, Qt::MouseButton button)
{
    // Asks the same table that sets the controls, so a click paints exactly when the panel offers
    // recolouring.
    const bool recolouring = isShown(quizControls(quiz_.phase(), situation()).recolouring);
    if (!recolouring || button != Qt::LeftButton)
        return;
    const std::optional<TierCellPick> pick = tierPanel_->cellAt(place);
    const int tier = tierPanel_->shownTier();
    // The pick gives column and row, the panel the tier. A click beside the cells, or on one
    // without a cube, does nothing.
    if (!pick || !state_.Quiz.Grid.filled(pick->x, tier, pick->z))
        return;
    QuizCell& cell = state_.Quiz.Grid.at(pick->x, tier, pick->z);
    const std::optional<Rgb> chosen = services_.prompter.chooseColour(this, cell.Colour);
    if (!chosen)
        return;
    // Refused before the cell is touched, so the cube keeps the colour it had.
    if (*chosen == Black) {
        services_.prompter.showMessage(this, tr("くろ の いろは していできません！"), tr("いろへんこう エラー"));
        return;
    }
    cell.Colour = *chosen;
    // Noted after a colour is really set; a cancelled or refused choice does not count as
    // painting.
    quiz_.noteCubesPainted();
    redrawHeapViews();
}

void CountingQuizWindow::restoreStandardColours()
{
    // Takes the colours off the grid only. The learning record still says that cubes were painted
    // for this question.
    clearQuizColours(state_.Quiz.Grid);
    redrawHeapViews();
    answerBox_->setFocus();
}

void CountingQuizWindow::openBlockPlay()
{
    // Needs at least one block to play with and an opener set from outside.
    if (state_.Child.UserRecord.MyBlockN > 0 && blockPlayOpener) {
        blockPlayOpener();
        // The settings may have changed in the meantime, so the menus and controls are brought up
        // to date on return.
        menus_->showSettings();
        setQuizControls(quiz_.phase());
    }
    // Outside the test, so the focus leaves this button even when nothing was opened.
    giveFocus(focusOf(quiz_.phase()));
}

void CountingQuizWindow::setPlanViewLabels(Visibility visibility)
{
    for (QLabel* label : planLabels_)
        label->setVisible(visibility == Visibility::Visible);
}

int CountingQuizWindow::planViewLabelHeight() const { return PlanLabelHeight; }

void CountingQuizWindow::planViewsHidden() { focusAnswerBoxWhileAsking(); }

// Returns once the record is saved or someone agrees to close without it. Any answer but Yes runs
// the whole of closeQuiz() again.
bool CountingQuizWindow::saveBeforeClosing()
{
    while (true) {
        const FileStatus saved = closeQuiz(state_);
        if (saved.ok())
            return true;
        const Answer answer
            = services_.prompter.confirm(this,
                                         tr("きろくを ほぞんできませんでした。おうちの ひとに みてもらってね。"
                                            "ほぞんしないで おわりますか？（「いいえ」で もういちど ためします）"),
                                         tr("きろく できません"));
        if (answer == Answer::Yes)
            return true;
    }
}

void CountingQuizWindow::closeEvent(QCloseEvent* event)
{
    // A later close event is accepted straight away, without saving or announcing a second time.
    if (closing_) {
        event->accept();
        return;
    }
    // Stopped before saving, because a question about a failed save lets timers run on, and ticks
    // would go on taking cubes behind it.
    countingTimer_->stop();
    saveBeforeClosing();
    closing_ = true;
    event->accept();
    // Sent last, when closeQuiz() has put the file's counters back for the modes that borrowed
    // them, so listeners find the state settled.
    emit closed();
}

} // namespace hakoron
