#include "editor/QuestionEditorWindow.h"

#include "core/Backdrop.h"
#include "core/FullWidth.h"
#include "core/IsoRenderer.h"
#include "core/SharedState.h"
#include "platform/Prompter.h"
#include "counting/TierView.h"
#include "ui/TurnArrow.h"
#include "ui/ScreenCanvas.h"
#include "ui/ProgramIcon.h"
#include "ui/ScreenFont.h"
#include "ui/ScreenMenus.h"
#include "ui/Services.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace hakoron {

namespace {

    constexpr int TwipsPerPixel = 15;

    constexpr QRect fromTwips(int left, int top, int width, int height)
    {
        return QRect(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
    }

    // The old window's outside size; as a client area it holds every control
    // at its place with a margin on the right and at the bottom.
    constexpr QSize ClientSize(8370 / TwipsPerPixel, 6600 / TwipsPerPixel);
    constexpr QRect BoardPlace = fromTwips(6240, 900, 1515, 1515);

    const int HeadingPixels = pixelsFromPoints(12);
    const int BoardHeadingPixels = pixelsFromPoints(9.75);
    constexpr int ButtonPixels = 13;
    constexpr int PositionLabelWidth = 1410 / TwipsPerPixel;

    const QString FullColumnText = QStringLiteral("ここにはブロックは積めません！");
    const QString FullColumnTitle = QStringLiteral("ブロックフル！");
    const QString ListFullText = QStringLiteral("これ以上、新しい問題は作れません！１つの問題ファイルに入る問題は３２７６７問までです。");
    const QString ListFullTitle = QStringLiteral("問題数オーバー");
    const QString SaveFailedText
        = QStringLiteral("問題ファイルを保存できませんでした！フォルダに書き込めるか確かめてください。"
                         "作った問題はそのまま残っています。");
    const QString SaveFailedTitle = QStringLiteral("問題ファイル保存エラー");

    QString questionItem(int number) { return fullWidthNumber(number) + QStringLiteral("問目"); }
} // namespace

QuestionEditorWindow::QuestionEditorWindow(SharedState& state, Services& services, QWidget* parent)
    : QMainWindow(parent)
    , state_(state)
    , services_(services)
    , editor_(state)
    , form_(ClientSize.width(), ClientSize.height())
    , backdrop_(ClientSize.width(), ClientSize.height())
    , pic3D_ { Surface(testPictureWidth(state.TestGeometry), testPictureHeight(state.TestGeometry)), QPoint() }
    , pic2D_ { Surface(PlacingBoardSize, PlacingBoardSize), BoardPlace.topLeft() }
{
    setObjectName(QStringLiteral("QuestionEditorWindow"));
    setWindowIcon(programWindowIcon(services.spriteSheet));
    canvas_ = new ScreenCanvas(form_, this);
    canvas_->onMouseRelease = [this](QPoint place, Qt::MouseButton button) { formMouseReleased(place, button); };
    setCentralWidget(canvas_);
    menus_ = new ScreenMenus(*this, Screen::Editor, state, services);
    createControls();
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
    label->setGeometry(place.adjusted(0, std::min(0, place.height() - lineHeight), 0, 0));
    label->setStyleSheet(QStringLiteral("background: white; color: black; padding: 0 2px;"));
    return label;
}

QPushButton* QuestionEditorWindow::addButton(const char* name, const QString& caption, QRect place)
{
    auto* button = new QPushButton(caption, canvas_);
    button->setObjectName(QLatin1String(name));
    button->setFont(screenFont(ButtonPixels, QFont::Bold));
    button->setGeometry(place);
    return button;
}

void QuestionEditorWindow::createControls()
{
    addLabel("lblQues_Su", QStringLiteral("問題数"), fromTwips(150, 150, 900, 300), HeadingPixels);
    lblQues_SuN_ = addLabel("lblQues_SuN", QString(), fromTwips(1050, 150, 1410, 300), HeadingPixels);
    addLabel("Label1", QStringLiteral("ブロックを置く所"), fromTwips(6210, 645, 1515, 255), BoardHeadingPixels);
    addLabel("lblUseBlock", QStringLiteral("使用ブロック数"), fromTwips(6240, 4350, 1695, 300), HeadingPixels);
    txtUseBlock_ = new QLineEdit(canvas_);
    txtUseBlock_->setObjectName(QStringLiteral("txtUseBlock"));
    txtUseBlock_->setGeometry(fromTwips(7080, 4650, 855, 540));
    txtUseBlock_->setFont(screenFont(pixelsFromPoints(15.75), QFont::Bold));
    txtUseBlock_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtUseBlock_->setReadOnly(true);
    txtUseBlock_->setFocusPolicy(Qt::NoFocus);

    addLabel("lblcmd", QStringLiteral("指定問題へ"), fromTwips(120, 5160, 1815, 240), HeadingPixels);
    cmbMakeques_ = new QComboBox(canvas_);
    cmbMakeques_->setObjectName(QStringLiteral("cmbMakeques"));
    cmbMakeques_->setGeometry(fromTwips(120, 5400, 1815, 300));
    cmbMakeques_->setFont(screenFont(ButtonPixels, QFont::Bold));
    connect(cmbMakeques_, &QComboBox::activated, this, &QuestionEditorWindow::cmbMakequesChosen);

    imgarrow1_ = new QLabel(canvas_);
    imgarrow1_->setObjectName(QStringLiteral("imgarrow1"));
    imgarrow1_->setPixmap(makeTurnArrow());
    imgarrow1_->setScaledContents(true);
    imgarrow1_->setGeometry(fromTwips(2760, 4440, 495, 495));
    imgarrow1_->hide();

    auto* turn = addButton("cmdKaiten", QStringLiteral("回転(&R)"), fromTwips(6000, 3240, 1935, 495));
    connect(turn, &QPushButton::clicked, this, &QuestionEditorWindow::cmdKaiten);
    const struct {
        const char* caption;
        QRect place;
    } buttons[] = {
        { "新しい問題(&A)", fromTwips(120, 6000, 1950, 495) },
        { "次の問題(&N)", fromTwips(2160, 5400, 1800, 495) },
        { "前の問題(&P)", fromTwips(2160, 6000, 1800, 495) },
        { "現問題クリア(&C)", fromTwips(4080, 5400, 1800, 495) },
        { "現問題削除(&D)", fromTwips(4080, 6000, 1800, 495) },
        { "問題ファイルセーブ(&X)", fromTwips(6000, 5400, 1935, 495) },
        { "キャンセル(&C)", fromTwips(6000, 6000, 1935, 495) },
    };
    for (std::size_t index = 0; index < cmdMakeques_.size(); ++index) {
        const QString name = QStringLiteral("cmdMakeques_%1").arg(index);
        cmdMakeques_[index] = addButton(name.toLatin1().constData(), QString::fromUtf8(buttons[index].caption),
                                        buttons[index].place);
        connect(cmdMakeques_[index], &QPushButton::clicked, this,
                [this, index] { cmdMakeques(static_cast<int>(index)); });
    }
}

void QuestionEditorWindow::opening()
{
    setWindowTitle(QStringLiteral("ハコロン？--【問題作成】"));
    adjustSize();
    setFixedSize(size());
    centreOnScreen();
    editor_.open();
    drawBackdrop(backdrop_, BackdropPalette::Red, Lettering::Without);
    const int left = roundHalfEven((ClientSize.width() * 2.0 / 3.0 - pic3D_.Image.width()) / 2.0);
    pic3D_.Position = QPoint(left, pic2D_.Position.y());
    computeOrigin(state_.TestGeometry, TestGrid::Size, pic3D_.Image.width(), pic3D_.Image.height());
    form_.blit({ 0, 0 }, backdrop_, backdrop_.rect(), BlitOp::Copy);
    refresh(form_.rect());
    menus_->showSettings();
    refillQuestionCombo();
    showQuestion();
}

void QuestionEditorWindow::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    move(available.left() + (available.width() - frameGeometry().width()) / 2,
         available.top() + (available.height() - frameGeometry().height()) / 2);
}

void QuestionEditorWindow::refresh(QRect area)
{
    if (!area.isEmpty())
        canvas_->update(area);
}

void QuestionEditorWindow::refillQuestionCombo()
{
    cmbMakeques_->clear();
    for (int number = 1; number <= editor_.count(); ++number)
        cmbMakeques_->addItem(questionItem(number));
}

void QuestionEditorWindow::showQuestion()
{
    lblQues_SuN_->setText(fullWidthNumber(editor_.current()) + QStringLiteral("/") + fullWidthNumber(editor_.count()));
    // The given width holds short sets; a long set's position widens it to the right, where nothing stands.
    lblQues_SuN_->resize(std::max(PositionLabelWidth, lblQues_SuN_->sizeHint().width()), lblQues_SuN_->height());
    // Not a choice of the user: activated() only follows the user's own picks.
    cmbMakeques_->setCurrentIndex(editor_.current() - 1);
    redrawPlacingBoard();
    redrawHeap();
    showUsedBlockCount();
    questionButton(4)->setEnabled(editor_.canDelete());
    questionButton(1)->setEnabled(editor_.canGoNext());
    questionButton(2)->setEnabled(editor_.canGoPrevious());
}

void QuestionEditorWindow::showUsedBlockCount() { txtUseBlock_->setText(QString::number(editor_.usedBlockCount())); }

// The board shows each column's top cube, as the tier view shows one tier.
void QuestionEditorWindow::redrawPlacingBoard()
{
    drawTierPicture(pic2D_.Image, editor_.topView(), 1, state_.TopColour);
    refresh(showPicture(form_, pic2D_));
}

void QuestionEditorWindow::redrawHeap() { refresh(drawGrid(form_, pic3D_, GridKind::Test, state_, services_.spriteSheet)); }

void QuestionEditorWindow::formMouseReleased(QPoint place, Qt::MouseButton button)
{
    const std::optional<BoardSquare> square = boardSquareAt(place, pic2D_.area());
    if (!square)
        return;
    if (button == Qt::RightButton) {
        if (editor_.removeBlock(*square) == RemoveOutcome::ColumnEmpty)
            return;
    } else if (editor_.stackCube(*square) == StackOutcome::ColumnFull) {
        services_.prompter.showMessage(this, FullColumnText, FullColumnTitle);
        return;
    }
    showUsedBlockCount();
    redrawPlacingBoard();
    redrawHeap();
}
void QuestionEditorWindow::cmdKaiten()
{
    showTurnArrow(*imgarrow1_, services_.turnPauseMilliseconds);
    editor_.turnQuarter();
    redrawHeap();
    redrawPlacingBoard();
    imgarrow1_->hide();
}

void QuestionEditorWindow::cmdMakeques(int index)
{
    switch (index) {
    case 0:
        addQuestion();
        break;
    case 1:
        editor_.nextQuestion();
        showQuestion();
        break;
    case 2:
        editor_.previousQuestion();
        showQuestion();
        break;
    case 3:
        confirmClearQuestion();
        break;
    case 4:
        confirmDeleteQuestion();
        break;
    case 5:
        saveAndClose();
        break;
    case 6:
        close();
        break;
    default:
        break;
    }
}

void QuestionEditorWindow::cmbMakequesChosen(int item)
{
    editor_.chooseQuestion(item + 1);
    showQuestion();
}

void QuestionEditorWindow::addQuestion()
{
    if (editor_.addQuestion() == AddOutcome::ListFull) {
        services_.prompter.showMessage(this, ListFullText, ListFullTitle);
        return;
    }
    refillQuestionCombo();
    showQuestion();
}

// Clearing and deleting ask the same way, naming the question on screen.
bool QuestionEditorWindow::confirmOnCurrent(const QString& action, const QString& title)
{
    const QString text = QStringLiteral("この") + fullWidthNumber(editor_.current()) + QStringLiteral("問目の問題を")
        + action + QStringLiteral("します！よろしいですか？");
    return services_.prompter.confirm(this, text, title) == Answer::Yes;
}

void QuestionEditorWindow::confirmClearQuestion()
{
    if (!confirmOnCurrent(QStringLiteral("クリア"), QStringLiteral("現問題クリア確認")))
        return;
    editor_.clearQuestion();
    redrawPlacingBoard();
    redrawHeap();
    showUsedBlockCount();
}

void QuestionEditorWindow::confirmDeleteQuestion()
{
    if (!confirmOnCurrent(QStringLiteral("削除"), QStringLiteral("現問題削除確認")))
        return;
    editor_.deleteQuestion();
    refillQuestionCombo();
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
    closing_ = true;
    emit closed();
}

} // namespace hakoron
