/*
 * Builds the editor's controls, draws the heap and the placing board, and turns clicks into calls
 * on editor_, which changes the shared grid and question list. A handler first asks editor_ to
 * act, then redraws what that act can have changed; showQuestion() is the full redraw for a change
 * of question. Pictures are drawn into form_, and refresh() then has the canvas repaint the
 * touched area. The constructor makes the widgets but shows no question, so open() has to run
 * before the window is shown. Every way of closing ends in closeEvent(), which tells the outside
 * through closed().
 */
#include "editor/QuestionEditorWindow.h"

#include "core/Backdrop.h"
#include "core/IsoRenderer.h"
#include "core/ScreenNumber.h"
#include "core/SharedState.h"
#include "core/TranslatableText.h"
#include "counting/TierView.h"
#include "platform/Prompter.h"
#include "ui/ProgramIcon.h"
#include "ui/ScreenButton.h"
#include "ui/ScreenCanvas.h"
#include "ui/ScreenFont.h"
#include "ui/ScreenMenus.h"
#include "ui/Services.h"
#include "ui/TurnArrow.h"
#include "ui/WindowPlacement.h"
#include "worksheet/PrintPreview.h"
#include "worksheet/WorksheetMenu.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace hakoron {

namespace {

constexpr int TwipsPerPixel = 15;

// Integer division drops any remainder, so places should stay multiples of 15 to keep their exact
// pixel. For example, the board's 6240, 900, 1515, 1515 become 416, 60, 101, 101.
constexpr QRect fromTwips(int left, int top, int width, int height)
{
    return QRect(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
}

// 8370 x 6600 twips as a client area holds every control at its place
// with a margin on the right and at the bottom.
constexpr QSize ClientSize(8370 / TwipsPerPixel, 6600 / TwipsPerPixel);
// The side of 101 pixels equals PlacingBoardSize, the size of the surface drawn here. The
// constructor takes just the top left corner from this rectangle, so the two sizes have to be
// changed together.
constexpr QRect BoardPlace = fromTwips(6240, 900, 1515, 1515);

const int HeadingPixels = pixelsFromPoints(12);
const int BoardHeadingPixels = pixelsFromPoints(9.75);
constexpr int ButtonPixels = 13;
// The same 94 pixels createControls() gives the position label; showQuestion() uses them as the
// least width.
constexpr int PositionLabelWidth = 1410 / TwipsPerPixel;

// QT_TRANSLATE_NOOP marks the text for the translation tools and hands it back untranslated. The
// context stands twice in each of these constants, and both must match, or the text is filed under
// one context and looked up under another.
constexpr TranslatableText FullColumnText { "hakoron::QuestionEditorWindow",
                                            QT_TRANSLATE_NOOP("hakoron::QuestionEditorWindow",
                                                              "ここにはブロックは積めません！") };
constexpr TranslatableText FullColumnTitle { "hakoron::QuestionEditorWindow",
                                             QT_TRANSLATE_NOOP("hakoron::QuestionEditorWindow", "ブロックフル！") };
// 32767 is the largest value of a signed 16-bit number, the limit at which addQuestion() answers
// ListFull.
constexpr TranslatableText ListFullText {
    "hakoron::QuestionEditorWindow",
    QT_TRANSLATE_NOOP("hakoron::QuestionEditorWindow",
                      "これ以上、新しい問題は作れません！１つの問題ファイルに入る問題は３２７６７問までです。")
};
constexpr TranslatableText ListFullTitle { "hakoron::QuestionEditorWindow",
                                           QT_TRANSLATE_NOOP("hakoron::QuestionEditorWindow", "問題数オーバー") };
constexpr TranslatableText SaveFailedText {
    "hakoron::QuestionEditorWindow",
    QT_TRANSLATE_NOOP("hakoron::QuestionEditorWindow",
                      "問題ファイルを保存できませんでした！フォルダーに書き込めるか確かめてください。"
                      "作った問題はそのまま残っています。")
};
constexpr TranslatableText SaveFailedTitle {
    "hakoron::QuestionEditorWindow", QT_TRANSLATE_NOOP("hakoron::QuestionEditorWindow", "問題ファイル保存エラー")
};

QString questionItem(int number) { return QuestionEditorWindow::tr("%1問目").arg(screenNumber(number)); }
} // namespace

// The heap's surface takes its size from the shared QuizGeometry, so that has to be filled in
// before the window is built. The heap's position stays at 0, 0 until open() works it out.
QuestionEditorWindow::QuestionEditorWindow(SharedState& state, Services& services, QWidget* parent)
    : QMainWindow(parent)
    , state_(state)
    , services_(services)
    , editor_(state)
    , form_(ClientSize.width(), ClientSize.height())
    , backdrop_(ClientSize.width(), ClientSize.height())
    , heapPicture_ { Surface(quizPictureWidth(state.Drawing.QuizGeometry),
                             quizPictureHeight(state.Drawing.QuizGeometry)),
                     QPoint() }
    , boardPicture_ { Surface(PlacingBoardSize, PlacingBoardSize), BoardPlace.topLeft() }
{
    setObjectName(QStringLiteral("QuestionEditorWindow"));
    setWindowIcon(programWindowIcon(services.spriteSheet));
    canvas_ = new ScreenCanvas(form_, this);
    canvas_->onMouseRelease = [this](QPoint place, Qt::MouseButton button) { mouseReleased(place, button); };
    setCentralWidget(canvas_);
    menus_ = new ScreenMenus(*this, Screen::Editor, state, services);
    worksheetMenu_ = new WorksheetMenu(*this);
    connect(worksheetMenu_, &WorksheetMenu::previewRequested, this, &QuestionEditorWindow::previewWorksheet);
    openPrintPreview
        = [this](const Worksheet& worksheet) { showPrintPreview(this, services_.prompter, services_.help, worksheet); };
    // Comes after canvas_ is made, because the controls are created as its children and placed in
    // its coordinates.
    createControls();
    // CustomizeWindowHint switches off the default title bar set, leaving the title and the close
    // button and no minimise or maximise. Changing the flags hides a visible window, so this
    // belongs before the first show.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QuestionEditorWindow::~QuestionEditorWindow() = default;

QLabel* QuestionEditorWindow::addLabel(const char* name, const QString& caption, QRect place, int pixelSize)
{
    auto* label = new QLabel(caption, canvas_);
    label->setObjectName(QLatin1String(name));
    label->setFont(screenFont(pixelSize, QFont::Bold));
    // A box lower than a line of its font would cut the letters' tops; it
    // grows upwards, keeping its foot on the control it heads.
    const int lineHeight = QFontMetrics(label->font()).height() + 1;
    // The board heading is 17 pixels high with its top at 43. With a line height of 20 the top
    // moves up by 3 to 40, while the foot stays at 60, where the board begins. A box that is high
    // enough gets an adjustment of 0.
    label->setGeometry(place.adjusted(0, std::min(0, place.height() - lineHeight), 0, 0));
    label->setStyleSheet(QStringLiteral("background: white; color: black; padding: 0 2px;"));
    return label;
}

QPushButton* QuestionEditorWindow::addButton(const char* name, const QString& caption, QRect place)
{
    return addScreenButton(canvas_, name, caption, place, ButtonPixels);
}

// Runs once, from the constructor. Controls that change later are kept in members; the others live
// on as children of the canvas, which owns them. Texts that depend on the question stay empty
// until showQuestion() fills them.
void QuestionEditorWindow::createControls()
{
    addLabel("questionHeading", tr("問題数"), fromTwips(150, 150, 900, 300), HeadingPixels);
    questionNumber_ = addLabel("questionNumber", QString(), fromTwips(1050, 150, 1410, 300), HeadingPixels);
    addLabel("boardHeading", tr("ブロックを置く所"), fromTwips(6210, 645, 1515, 255), BoardHeadingPixels);
    addLabel("usedBlocksHeading", tr("使用ブロック数"), fromTwips(6240, 4350, 1695, 300), HeadingPixels);
    usedBlocksBox_ = new QLineEdit(canvas_);
    usedBlocksBox_->setObjectName(QStringLiteral("usedBlocksBox"));
    usedBlocksBox_->setGeometry(fromTwips(7080, 4650, 855, 540));
    usedBlocksBox_->setFont(screenFont(pixelsFromPoints(15.75), QFont::Bold));
    usedBlocksBox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    usedBlocksBox_->setReadOnly(true);
    usedBlocksBox_->setFocusPolicy(Qt::NoFocus);

    addLabel("questionChooserHeading", tr("指定問題へ"), fromTwips(120, 5160, 1815, 240), HeadingPixels);
    questionChooser_ = new QComboBox(canvas_);
    questionChooser_->setObjectName(QStringLiteral("questionChooser"));
    questionChooser_->setGeometry(fromTwips(120, 5400, 1815, 300));
    questionChooser_->setFont(screenFont(ButtonPixels, QFont::Bold));
    // activated() and not currentIndexChanged(): refilling the list changes the index too, and
    // would otherwise call questionChosen() in the middle of a refill.
    connect(questionChooser_, &QComboBox::activated, this, &QuestionEditorWindow::questionChosen);

    turnArrow_ = new QLabel(canvas_);
    turnArrow_->setObjectName(QStringLiteral("turnArrow"));
    turnArrow_->setPixmap(makeTurnArrow());
    turnArrow_->setScaledContents(true);
    turnArrow_->setGeometry(fromTwips(2760, 4440, 495, 495));
    turnArrow_->hide();

    auto* turn = addButton("turnButton", tr("回転(&R)"), fromTwips(6000, 3240, 1935, 495));
    connect(turn, &QPushButton::clicked, this, &QuestionEditorWindow::turnHeap);
    auto* add = addButton("addQuestionButton", tr("新しい問題(&A)"), fromTwips(120, 6000, 1950, 495));
    connect(add, &QPushButton::clicked, this, &QuestionEditorWindow::addQuestion);
    nextQuestionButton_ = addButton("nextQuestionButton", tr("次の問題(&N)"), fromTwips(2160, 5400, 1800, 495));
    connect(nextQuestionButton_, &QPushButton::clicked, this, &QuestionEditorWindow::nextQuestion);
    previousQuestionButton_ = addButton("previousQuestionButton", tr("前の問題(&P)"), fromTwips(2160, 6000, 1800, 495));
    connect(previousQuestionButton_, &QPushButton::clicked, this, &QuestionEditorWindow::previousQuestion);
    auto* clear = addButton("clearQuestionButton", tr("現問題クリア(&C)"), fromTwips(4080, 5400, 1800, 495));
    connect(clear, &QPushButton::clicked, this, &QuestionEditorWindow::clearQuestion);
    deleteQuestionButton_ = addButton("deleteQuestionButton", tr("現問題削除(&D)"), fromTwips(4080, 6000, 1800, 495));
    connect(deleteQuestionButton_, &QPushButton::clicked, this, &QuestionEditorWindow::deleteQuestion);
    auto* save = addButton("saveButton", tr("問題ファイルセーブ(&X)"), fromTwips(6000, 5400, 1935, 495));
    connect(save, &QPushButton::clicked, this, &QuestionEditorWindow::saveAndClose);
    auto* cancel = addButton("cancelButton", tr("キャンセル(&C)"), fromTwips(6000, 6000, 1935, 495));
    // Cancel closes without saving, so the heap on screen is not stored and the file is not
    // written. Questions left earlier have already reached the shared list.
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

void QuestionEditorWindow::open()
{
    setWindowTitle(tr("ハコロン？--【問題作成】"));
    adjustSize();
    // Pins the size adjustSize() has just worked out, so the user cannot resize the window and the
    // fixed places stay right.
    setFixedSize(size());
    centreOnPrimaryScreen(*this);
    // Has to come before the chooser and the pictures, which read the question count and the grid
    // set up here.
    editor_.open();
    drawBackdrop(backdrop_, BackdropPalette::Red, Lettering::Without);
    // Centres the heap in the left two thirds of the window, beside the board. Two thirds of 558
    // are 372, so a picture 300 wide starts at 36. Halves go to the even pixel: a width of 303
    // gives 34.5 and so 34.
    const int left = roundHalfEven((ClientSize.width() * 2.0 / 3.0 - heapPicture_.Image.width()) / 2.0);
    heapPicture_.Position = QPoint(left, boardPicture_.Position.y());
    // Has to run before showQuestion(), since redrawHeap() draws with this geometry.
    computeOrigin(state_.Drawing.QuizGeometry, QuizGrid::Size, heapPicture_.Image.width(), heapPicture_.Image.height());
    form_.blit({ 0, 0 }, backdrop_, backdrop_.rect(), BlitOp::Copy);
    refresh(form_.rect());
    menus_->showSettings();
    // Filled before showQuestion() selects an entry; an index without an entry would leave the
    // chooser with nothing selected.
    refillQuestionChooser();
    showQuestion();
}

// The pixels are already in form_ by now. update() merely schedules a repaint, so several calls
// from one handler are merged into one.
void QuestionEditorWindow::refresh(QRect area)
{
    if (!area.isEmpty())
        canvas_->update(area);
}

// Entry i stands for question i + 1. Needed whenever the number of questions changes, and to be
// followed by showQuestion(), as clear() loses the selection.
void QuestionEditorWindow::refillQuestionChooser()
{
    questionChooser_->clear();
    for (int number = 1; number <= editor_.count(); ++number)
        questionChooser_->addItem(questionItem(number));
}

// Brings every control and picture in line with editor_. It does not refill the chooser, so a
// caller that changed the number of questions does that first.
void QuestionEditorWindow::showQuestion()
{
    questionNumber_->setText(screenNumber(editor_.current()) + QStringLiteral("/") + screenNumber(editor_.count()));
    // The given width holds short sets; a long set's position widens it to the right, where nothing stands.
    questionNumber_->resize(std::max(PositionLabelWidth, questionNumber_->sizeHint().width()),
                            questionNumber_->height());
    // Not a choice of the user: activated() only follows the user's own picks.
    questionChooser_->setCurrentIndex(editor_.current() - 1);
    redrawPlacingBoard();
    redrawHeap();
    showUsedBlockCount();
    deleteQuestionButton_->setEnabled(editor_.canDelete());
    nextQuestionButton_->setEnabled(editor_.canGoNext());
    previousQuestionButton_->setEnabled(editor_.canGoPrevious());
}

void QuestionEditorWindow::showUsedBlockCount() { usedBlocksBox_->setText(QString::number(editor_.usedBlockCount())); }

// The board shows each column's top cube, as the tier view shows one tier.
void QuestionEditorWindow::redrawPlacingBoard()
{
    // topView() puts each column's top cube into tier 1 and leaves the tiers above empty, hence
    // the fixed tier 1.
    drawTierPicture(boardPicture_.Image, editor_.topView(), 1, state_.Drawing.TopColour);
    refresh(showPicture(form_, boardPicture_));
}

void QuestionEditorWindow::redrawHeap()
{
    // Draws straight from the shared grid that editor_ changes, so no copy has to be kept in step.
    refresh(drawGrid(form_, heapPicture_, state_.Quiz.Grid, state_.Drawing.QuizGeometry, heapColoursOf(state_),
                     services_.spriteSheet));
}

// The right button takes a cube away; any other button stacks one. A release off the board or a
// removal from an empty column does nothing, while a full column brings a message.
void QuestionEditorWindow::mouseReleased(QPoint place, Qt::MouseButton button)
{
    const std::optional<BoardSquare> square = boardSquareAt(place, boardPicture_.area());
    if (!square)
        return;
    if (button == Qt::RightButton) {
        if (editor_.removeBlock(*square) == RemoveOutcome::ColumnEmpty)
            return;
    } else if (editor_.stackCube(*square) == StackOutcome::ColumnFull) {
        services_.prompter.showMessage(this, FullColumnText, FullColumnTitle);
        return;
    }
    // Reached only when a cube was added or removed. The question's number and the chooser stay as
    // they are, so showQuestion() is not needed.
    showUsedBlockCount();
    redrawPlacingBoard();
    redrawHeap();
}

void QuestionEditorWindow::previewWorksheet(const WorksheetOptions& options)
{
    const QString title = worksheetTitleOf(state_.Quiz.Questions.QuestionFilePath);
    // Takes questionsAsShown() because the stored record of the question on screen lags behind
    // until it is left or saved.
    openPrintPreview(Worksheet { title, editor_.questionsAsShown(), options });
}

void QuestionEditorWindow::turnHeap()
{
    // The arrow appears before the heap turns and is hidden once both pictures show the result. A
    // turn neither adds nor removes cubes, so the count box is left alone.
    showTurnArrow(*turnArrow_, services_.turnPauseMilliseconds);
    editor_.turnQuarter();
    redrawHeap();
    redrawPlacingBoard();
    turnArrow_->hide();
}

void QuestionEditorWindow::nextQuestion()
{
    // The editor stores the heap on screen before it moves on, so paging through the set keeps the
    // edits.
    editor_.nextQuestion();
    showQuestion();
}

void QuestionEditorWindow::previousQuestion()
{
    editor_.previousQuestion();
    showQuestion();
}

void QuestionEditorWindow::questionChosen(int item)
{
    // Chooser entries count from 0 and questions from 1: entry 0 is question 1.
    editor_.chooseQuestion(item + 1);
    showQuestion();
}

void QuestionEditorWindow::addQuestion()
{
    if (editor_.addQuestion() == AddOutcome::ListFull) {
        services_.prompter.showMessage(this, ListFullText, ListFullTitle);
        return;
    }
    refillQuestionChooser();
    showQuestion();
}

// Clearing and deleting ask the same way, naming the question on screen.
bool QuestionEditorWindow::confirmOnCurrent(const QString& action, const QString& title)
{
    // Passing both values to one arg() call fills %1 and %2 in a single pass, so a percent sign
    // inside a value is not taken for a placeholder.
    const QString text
        = tr("この%1問目の問題を%2します！よろしいですか？").arg(screenNumber(editor_.current()), action);
    return services_.prompter.confirm(this, text, title) == Answer::Yes;
}

void QuestionEditorWindow::clearQuestion()
{
    if (!confirmOnCurrent(tr("クリア"), tr("現問題クリア確認")))
        return;
    // Just the grid is emptied. The stored record keeps its cubes until the question is left or
    // saved.
    editor_.clearQuestion();
    redrawPlacingBoard();
    redrawHeap();
    showUsedBlockCount();
}

void QuestionEditorWindow::deleteQuestion()
{
    if (!confirmOnCurrent(tr("削除"), tr("現問題削除確認")))
        return;
    editor_.deleteQuestion();
    // The questions after the deleted one move down by one number, so the list is rebuilt:
    // deleting question 2 of 5 leaves entries 1 to 4.
    refillQuestionChooser();
    showQuestion();
}

// A set that cannot be written keeps the window open with every question as
// it was typed, and the file on disk as it was before.
void QuestionEditorWindow::saveAndClose()
{
    if (!editor_.saveQuestions().ok()) {
        services_.prompter.showMessage(this, SaveFailedText, SaveFailedTitle);
        return;
    }
    close();
}

void QuestionEditorWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (closing_)
        return;
    // Set before the signal goes out, so a slot that closes the window again does not cause a
    // second closed(). It is never reset, so one window object reports its closing once.
    closing_ = true;
    emit closed();
}

} // namespace hakoron
