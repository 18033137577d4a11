#include "title/TitleWindow.h"

#include "core/Backdrop.h"
#include "core/DataFolder.h"
#include "core/QuestionFile.h"
#include "core/SettingsStore.h"
#include "core/UserRecordFile.h"
#include "dialogs/NameAndFileDialog.h"
#include "platform/Prompter.h"
#include "counting/CountingTestWindow.h"
#include "ui/BackgroundMusic.h"
#include "ui/ScreenCanvas.h"
#include "ui/ProgramIcon.h"
#include "ui/ScreenFont.h"
#include "ui/ScreenMenus.h"
#include "ui/Services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace hakoron {

namespace {

    constexpr int FormWidth = 640;
    constexpr int FormHeight = 450;

    const QString NoChildText = QStringLiteral(
        "りようしゃの なまえが とうろくされていません！りようしゃを とうろくしてから じっこうしてください！");
    const QString NoChildTitle = QStringLiteral("りようしゃ とうろく なし");

} // namespace

TitleWindow::TitleWindow(SharedState& state, Services& services, QWidget* parent)
    : QMainWindow(parent)
    , state_(state)
    , services_(services)
    , form_(FormWidth, FormHeight)
{
    setObjectName(QStringLiteral("TitleWindow"));
    setWindowIcon(programWindowIcon(services.spriteSheet));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    canvas_ = new ScreenCanvas(form_, this);
    setCentralWidget(canvas_);
    menus_ = new ScreenMenus(*this, Screen::Title, state, services);
    connect(menus_, &ScreenMenus::makeQuestionsRequested, this, &TitleWindow::makeQuestions);
    Timer1_ = new QTimer(this);
    Timer1_->setInterval(1000);
    connect(Timer1_, &QTimer::timeout, this, &TitleWindow::timerStep);
    runModal = [](QDialog& dialog) { dialog.exec(); };
    createControls();
}

TitleWindow::~TitleWindow() = default;

void TitleWindow::createControls()
{
    Text1_ = new QLineEdit(QStringLiteral("あなたの なまえ を えらんでね！"), canvas_);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setReadOnly(true);
    Text1_->setFocusPolicy(Qt::NoFocus);
    Text1_->setAlignment(Qt::AlignCenter);
    Text1_->setFont(screenFont(18, QFont::Bold));
    Text1_->setGeometry(150, 24, 340, 34);

    lstTitle_ = new QListWidget(canvas_);
    lstTitle_->setObjectName(QStringLiteral("lstTitle"));
    lstTitle_->setFont(screenFont(18, QFont::Bold));
    lstTitle_->setGeometry(150, 62, 340, 130);
    lstTitle_->installEventFilter(this);
    connect(lstTitle_, &QListWidget::itemDoubleClicked, this, [this] { cmdtitle(0); });

    const QString captions[] = {
        QStringLiteral("マジックブロックかくとくテストモード(&C)"), QStringLiteral("つくったもんだいによるテストモード(&M)"),
        QStringLiteral("まちがったもんだいふくしゅうモード(&F)"), QStringLiteral("りようしゃとうろく(&S)"),
        QStringLiteral("おわり(&X)"),
    };
    const QRect places[] = { QRect(120, 210, 400, 40), QRect(120, 258, 400, 40), QRect(120, 306, 400, 40),
                             QRect(120, 370, 195, 40), QRect(325, 370, 195, 40) };
    for (int index = 0; index < 5; ++index) {
        auto* button = new QPushButton(captions[index], canvas_);
        button->setObjectName(QStringLiteral("cmdtitle_%1").arg(index));
        button->setFont(screenFont(17, QFont::Bold));
        button->setGeometry(places[index]);
        connect(button, &QPushButton::clicked, this, [this, index] { cmdtitle(index); });
        cmdtitle_[static_cast<std::size_t>(index)] = button;
    }
}

void TitleWindow::load()
{
    state_.ProgramFolder = programFolderFrom(QDir::currentPath());
    centre();
    setWindowTitle(QStringLiteral("ハコロン？--【タイトル】"));
    fillChildren();
    state_.Settings = loadSettings(services_.store);
    menus_->showSettings();
    state_.TestGeometry = TestGeometryConstants;
    state_.FrontColour = StandardFrontColour;
    state_.TopColour = StandardTopColour;
    state_.SideColour = StandardSideColour;
    timerStep();
    Timer1_->start();
    services_.music.startMusic(state_.Settings);
}

void TitleWindow::centre()
{
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.left() + (available.width() - frameGeometry().width()) / 2,
             available.top() + (available.height() - frameGeometry().height()) / 2);
    }
}

void TitleWindow::fillChildren()
{
    lstTitle_->clear();
    lstTitle_->addItems(listChildren(state_.ProgramFolder));
    if (lstTitle_->count() > 0)
        lstTitle_->setCurrentRow(0);
}

void TitleWindow::timerStep()
{
    drawBackdrop(form_, randomBackdropPalette(services_.random), Lettering::WithTitle);
    canvas_->update();
    services_.music.keepMusicLooping();
}

bool TitleWindow::checkChildSelected()
{
    if (lstTitle_->currentItem() != nullptr && lstTitle_->currentItem()->isSelected())
        return true;
    services_.prompter.showMessage(this, NoChildText, NoChildTitle);
    cmdtitle_[3]->setFocus();
    return false;
}

// Saves the title's settings, makes the selected child current and loads the
// child's record; false when the record cannot be read.
bool TitleWindow::chooseChild()
{
    saveSettings(services_.store, state_.Settings);
    const QString name = lstTitle_->currentItem()->text();
    state_.CurrentChild = name;
    state_.ChildFile = state_.ProgramFolder + name + QStringLiteral(".dat");
    if (readUserRecord(state_).ok())
        return true;
    showFileProblem(QStringLiteral("「%1」さんの きろくが よみこめませんでした！ファイルが こわれているかもしれません。").arg(name));
    return false;
}

void TitleWindow::showFileProblem(const QString& text)
{
    services_.prompter.showMessage(this, text, QStringLiteral("よみこめません"));
}

// A test that does not start gives the title its own settings back, since
// its menus show those.
void TitleWindow::restoreTitleSettings()
{
    state_.Settings = loadSettings(services_.store);
    menus_->showSettings();
}

void TitleWindow::cmdtitle(int index)
{
    if (index == 3) {
        addChild();
        return;
    }
    if (index == 4) {
        close();
        return;
    }
    if (!checkChildSelected() || !chooseChild())
        return;
    if (index == 0) {
        openTestScreen(TestMode::MagicBlocks);
        return;
    }
    if (index == 1) {
        state_.Dialog.DialogResult = 9;
        state_.Dialog.DialogMode = QStringLiteral("QD2");
        NameAndFileDialog dialog(state_, services_.prompter, this);
        runModal(dialog);
        if (state_.Dialog.DialogResult != 0) {
            restoreTitleSettings();
            return;
        }
        if (state_.QuestionList.count() == 0) {
            services_.prompter.showMessage(this, QStringLiteral("この もんだいには まだ もんだいが ありません！"),
                                           QStringLiteral("もんだい なし"));
            restoreTitleSettings();
            return;
        }
        openTestScreen(TestMode::QuestionSet);
        return;
    }
    const FileStatus read = readWrongQuestions(state_);
    if (!read.ok()) {
        showFileProblem(QStringLiteral("まちがったもんだいの ファイルが よみこめませんでした！"));
        restoreTitleSettings();
        return;
    }
    if (state_.QuestionList.count() == 0) {
        services_.prompter.showMessage(this,
                                       QStringLiteral("まちがったもんだいで ふくしゅうしていない もんだいは ありません！"),
                                       QStringLiteral("ふくしゅう もんだい なし"));
        restoreTitleSettings();
        return;
    }
    openTestScreen(TestMode::Review);
}

void TitleWindow::addChild()
{
    state_.Dialog.DialogMode = QStringLiteral("TD");
    NameAndFileDialog dialog(state_, services_.prompter, this);
    runModal(dialog);
    if (!dialog.addedNewChild())
        return;
    lstTitle_->addItem(dialog.typedName());
    lstTitle_->setCurrentRow(lstTitle_->count() - 1);
}

void TitleWindow::makeQuestions()
{
    state_.Dialog.DialogResult = 9;
    state_.Dialog.DialogMode = QStringLiteral("QD");
    NameAndFileDialog dialog(state_, services_.prompter, this);
    runModal(dialog);
    if (state_.Dialog.DialogResult != 0 || !openEditor)
        return;
    hide();
    openEditor();
}

void TitleWindow::openTestScreen(TestMode mode)
{
    state_.TestMode = mode;
    hide();
    testScreen_ = new CountingTestWindow(state_, services_);
    testScreen_->setAttribute(Qt::WA_DeleteOnClose);
    connect(testScreen_, &CountingTestWindow::closed, this, &TitleWindow::testScreenClosed);
    if (prepareTestScreen)
        prepareTestScreen(*testScreen_);
    testScreen_->opening();
    testScreen_->show();
}

void TitleWindow::testScreenClosed()
{
    testScreen_ = nullptr;
    state_.Settings = loadSettings(services_.store);
    menus_->showSettings();
    services_.music.restartIfChanged(state_.Settings);
    show();
}

bool TitleWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstTitle_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            cmdtitle(0);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TitleWindow::closeEvent(QCloseEvent* event)
{
    Timer1_->stop();
    saveSettings(services_.store, state_.Settings);
    services_.music.stopMusic();
    event->accept();
    emit unloaded();
}

} // namespace hakoron
