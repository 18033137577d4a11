/*
 * Runs the program's first screen, from which the tests, the question editor and the adults' views
 * are started. load() prepares the shared state and starts the backdrop timer. Each test passes
 * through prepareChild(), which saves the title's settings and reads the child's record, and then
 * through openQuizScreen(), which hides the title until the quiz window's closed signal brings it
 * back. The settings in state_ are shared with the tests, so the title reloads its own from the
 * store whenever a test ends or is called off. The adults' views take another path, through a gate
 * and a separately loaded module, and leave the title showing.
 */
#include "title/TitleWindow.h"

#include "core/Backdrop.h"
#include "core/DataFolder.h"
#include "core/QuestionFile.h"
#include "core/SettingsStore.h"
#include "core/TranslatableText.h"
#include "core/UserRecordFile.h"
#include "counting/CountingQuizWindow.h"
#include "dialogs/NameAndFileDialog.h"
#include "history/ClassSync.h"
#include "history/LocalHistory.h"
#include "parent/ParentGateDialog.h"
#include "parent/ParentViewLoader.h"
#include "platform/Prompter.h"
#include "ui/BackgroundMusic.h"
#include "ui/ProgramIcon.h"
#include "ui/ScreenButton.h"
#include "ui/ScreenCanvas.h"
#include "ui/ScreenFont.h"
#include "ui/ScreenMenus.h"
#include "ui/Services.h"
#include "ui/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <cassert>
#include <utility>

namespace hakoron {

namespace {

// QT_TRANSLATE_NOOP only marks the literal for extraction and leaves it unchanged; the lookup
// happens when the text is shown. The context is written twice in each constant, and both must be
// the same or the translation will not be found.
constexpr TranslatableText NoChildText {
    "hakoron::TitleWindow",
    QT_TRANSLATE_NOOP(
        "hakoron::TitleWindow",
        "りようしゃの なまえが とうろくされていません！りようしゃを とうろくしてから じっこうしてください！")
};
constexpr TranslatableText NoChildTitle { "hakoron::TitleWindow",
                                          QT_TRANSLATE_NOOP("hakoron::TitleWindow", "りようしゃ とうろく なし") };

// The parent's and the teacher's views speak to adults, in kanji.
constexpr TranslatableText ParentViewTitle { "hakoron::TitleWindow",
                                             QT_TRANSLATE_NOOP("hakoron::TitleWindow", "おうちのかたへ") };
constexpr TranslatableText ClassViewTitle { "hakoron::TitleWindow",
                                            QT_TRANSLATE_NOOP("hakoron::TitleWindow", "クラスのようす") };
constexpr TranslatableText NoChildForParentText {
    "hakoron::TitleWindow",
    QT_TRANSLATE_NOOP(
        "hakoron::TitleWindow",
        "お子さまがまだ登録されていません。「りようしゃとうろく」で登録して、テストで答えると記録が残ります。")
};
constexpr TranslatableText ChooseChildForParentText {
    "hakoron::TitleWindow",
    QT_TRANSLATE_NOOP("hakoron::TitleWindow",
                      "記録を見たいお子さまの名前を、タイトル画面の一覧で選んでから開いてください。")
};
// The module holds both views; reinstalling the package brings it back.
constexpr TranslatableText ParentViewMissingText {
    "hakoron::TitleWindow",
    QT_TRANSLATE_NOOP("hakoron::TitleWindow",
                      "おとな向けの画面の部品（hakoron-parent-view.so）がインストールされていないため、開けません。"
                      "パッケージ hakoron を入れ直してください（sudo apt install --reinstall hakoron）。"
                      "ゲームはこのまま続けられます。")
};

} // namespace

// Builds the window but starts nothing: the timer is only configured here, and the list, settings
// and music wait for load(). The canvas has to exist before createControls(), which makes the
// controls its children.
TitleWindow::TitleWindow(SharedState& state, Services& services, QImage whiteForm, QWidget* parent)
    : QMainWindow(parent)
    , state_(state)
    , services_(services)
    , form_(whiteForm.isNull() ? makeWhitePicture(FormWidth, FormHeight) : std::move(whiteForm))
{
    // A picture handed in must be exactly 640 x 450; the assertion checks this only in builds that
    // keep assertions.
    assert(form_.size() == QSize(FormWidth, FormHeight));
    setObjectName(QStringLiteral("TitleWindow"));
    setWindowIcon(programWindowIcon(services.spriteSheet));
    // CustomizeWindowHint drops the default decorations, so the wanted ones are listed: title,
    // close and minimise, but no maximise, as the picture has one fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    canvas_ = new ScreenCanvas(form_, this);
    setCentralWidget(canvas_);
    menus_ = new ScreenMenus(*this, Screen::Title, state, services);
    connect(menus_, &ScreenMenus::makeQuestionsRequested, this, &TitleWindow::makeQuestions);
    connect(menus_, &ScreenMenus::parentViewRequested, this, &TitleWindow::openParentView);
    connect(menus_, &ScreenMenus::classViewRequested, this, &TitleWindow::openClassView);
    // The flag goes up before close(), because closeEvent() emits unloaded() during that call and
    // a directly connected listener may already ask startAgainAsked().
    menus_->startAgain = [this] {
        startAgainAsked_ = true;
        close();
    };
    backdropTimer_ = new QTimer(this);
    backdropTimer_->setInterval(1000);
    connect(backdropTimer_, &QTimer::timeout, this, &TitleWindow::timerStep);
    // These defaults can be replaced after construction. Both dialogs run with exec(), so the
    // callers can read the dialog's result as soon as the function returns.
    runDialog = [](NameAndFileDialog& dialog) { dialog.exec(); };
    runGate = [](ParentGateDialog& dialog) { dialog.exec(); };
    findParentView = [] { return loadParentView(QCoreApplication::applicationDirPath()); };
    createControls();
}

TitleWindow::~TitleWindow() = default;

void TitleWindow::createControls()
{
    childListHeading_ = new QLineEdit(canvas_);
    childListHeading_->setObjectName(QStringLiteral("childListHeading"));
    childListHeading_->setReadOnly(true);
    childListHeading_->setFocusPolicy(Qt::NoFocus);
    childListHeading_->setAlignment(Qt::AlignCenter);
    // The font before the text, so the text is laid out once, in its own font.
    childListHeading_->setFont(screenFont(18, QFont::Bold));
    childListHeading_->setText(tr("あなたの なまえ を えらんでね！"));
    childListHeading_->setGeometry(150, 24, 340, 34);

    childList_ = new QListWidget(canvas_);
    childList_->setObjectName(QStringLiteral("childList"));
    childList_->setFont(screenFont(18, QFont::Bold));
    childList_->setGeometry(150, 62, 340, 130);
    // Lets eventFilter() see the list's keys before the list does, so that Return starts the same
    // test as the double click connected below.
    childList_->installEventFilter(this);
    connect(childList_, &QListWidget::itemDoubleClicked, this, &TitleWindow::startMagicBlockQuiz);

    magicBlockQuizButton_
        = addButton("magicBlockQuizButton", tr("マジックブロックかくとくテストモード(&C)"), QRect(120, 210, 400, 40));
    connect(magicBlockQuizButton_, &QPushButton::clicked, this, &TitleWindow::startMagicBlockQuiz);
    questionSetQuizButton_
        = addButton("questionSetQuizButton", tr("つくったもんだいによるテストモード(&M)"), QRect(120, 258, 400, 40));
    connect(questionSetQuizButton_, &QPushButton::clicked, this, &TitleWindow::startQuestionSetQuiz);
    reviewButton_ = addButton("reviewButton", tr("まちがったもんだいふくしゅうモード(&F)"), QRect(120, 306, 400, 40));
    connect(reviewButton_, &QPushButton::clicked, this, &TitleWindow::startReview);
    addChildButton_ = addButton("addChildButton", tr("りようしゃとうろく(&S)"), QRect(120, 370, 195, 40));
    connect(addChildButton_, &QPushButton::clicked, this, &TitleWindow::addChild);
    endButton_ = addButton("endButton", tr("おわり(&X)"), QRect(325, 370, 195, 40));
    connect(endButton_, &QPushButton::clicked, this, &QWidget::close);
}

QPushButton* TitleWindow::addButton(const char* name, const QString& caption, QRect place)
{
    return addScreenButton(canvas_, name, caption, place, 17);
}

// The order matters: the folder must be known before the children are listed, and the settings
// must be loaded before the menus show them and the music starts from them.
void TitleWindow::load()
{
    state_.ProgramFolder = programFolderFrom(QDir::currentPath());
    centre();
    setWindowTitle(tr("ハコロン？--【タイトル】"));
    fillChildren();
    state_.Child.Settings = loadSettings(services_.store);
    menus_->showSettings();
    state_.Drawing.QuizGeometry = QuizGeometryConstants;
    state_.Drawing.FrontColour = StandardFrontColour;
    state_.Drawing.TopColour = StandardTopColour;
    state_.Drawing.SideColour = StandardSideColour;
    // Draws the first backdrop at once; the timer's own first step comes only a second after
    // start().
    timerStep();
    backdropTimer_->start();
    services_.music.startMusic(state_.Child.Settings);
}

void TitleWindow::centre()
{
    // The size is settled first, since centring depends on it.
    adjustSize();
    centreOnPrimaryScreen(*this);
}

void TitleWindow::fillChildren()
{
    // Clearing first keeps names from appearing twice if the list is filled again. The first child
    // is selected so that a test can start without a click; an empty list leaves no current item,
    // which checkChildSelected() catches.
    childList_->clear();
    childList_->addItems(listChildren(state_.ProgramFolder));
    if (childList_->count() > 0)
        childList_->setCurrentRow(0);
}

void TitleWindow::timerStep()
{
    // The canvas was built on form_, so drawing into it in place and asking for a repaint is
    // enough.
    drawBackdrop(form_, randomBackdropPalette(services_.random), Lettering::WithTitle);
    canvas_->update();
    services_.music.keepMusicLooping();
}

bool TitleWindow::checkChildSelected()
{
    // An item can be current without being selected, for instance after a Ctrl+click on it, so
    // both are checked. When nothing is chosen, the focus moves to the button that adds a child.
    if (childList_->currentItem() != nullptr && childList_->currentItem()->isSelected())
        return true;
    services_.prompter.showMessage(this, NoChildText, NoChildTitle);
    addChildButton_->setFocus();
    return false;
}

// Saves the title's settings, makes the selected child current and loads the
// child's record; false when the record cannot be read.
bool TitleWindow::chooseChild()
{
    // restoreTitleSettings() and quizScreenClosed() read the store again, so a menu change not
    // saved here would be lost after the test.
    saveSettings(services_.store, state_.Child.Settings);
    const QString name = childList_->currentItem()->text();
    state_.Child.Name = name;
    // The parts are joined without a separator, so ProgramFolder must end in one. Name and path
    // are set before the read because readUserRecord() is given nothing but the shared state.
    state_.Child.RecordFile = state_.ProgramFolder + name + QStringLiteral(".dat");
    if (readUserRecord(state_).ok())
        return true;
    showFileProblem(tr("「%1」さんの きろくが よみこめませんでした！ファイルが こわれているかもしれません。"
                       "おうちの ひとに みてもらってね。")
                        .arg(name));
    return false;
}

void TitleWindow::showFileProblem(const QString& text)
{
    services_.prompter.showMessage(this, text, tr("よみこめません"));
}

// A test that does not start gives the title its own settings back, since
// its menus show those.
void TitleWindow::restoreTitleSettings()
{
    state_.Child.Settings = loadSettings(services_.store);
    menus_->showSettings();
}

// Saves the title's settings and reads the selected child's record, or says
// why no test can start.
bool TitleWindow::prepareChild() { return checkChildSelected() && chooseChild(); }

void TitleWindow::startMagicBlockQuiz()
{
    if (prepareChild())
        openQuizScreen(QuizMode::MagicBlocks);
}

void TitleWindow::startQuestionSetQuiz()
{
    if (!prepareChild())
        return;
    NameAndFileDialog dialog(NameDialogMode::ChooseQuestions, state_, services_.prompter, this);
    runDialog(dialog);
    // From here on the child's record has been read, so each way out without a test must call
    // restoreTitleSettings(). No choice means the dialog was left without picking a file.
    if (!dialog.choice()) {
        restoreTitleSettings();
        return;
    }
    state_.Quiz.Questions = dialog.choice()->questions;
    if (state_.Quiz.Questions.count() == 0) {
        services_.prompter.showMessage(this, tr("この もんだいには まだ もんだいが ありません！"), tr("もんだい なし"));
        restoreTitleSettings();
        return;
    }
    openQuizScreen(QuizMode::QuestionSet);
}

void TitleWindow::startReview()
{
    if (!prepareChild())
        return;
    // Fills state_.Quiz.Questions, which is why the count is checked only after the read
    // succeeded. An unreadable file and a file with nothing left to review get different messages.
    const FileStatus read = readWrongQuestions(state_);
    if (!read.ok()) {
        showFileProblem(tr("まちがったもんだいの ファイルが よみこめませんでした！おうちの ひとに みてもらってね。"));
        restoreTitleSettings();
        return;
    }
    if (state_.Quiz.Questions.count() == 0) {
        services_.prompter.showMessage(this, tr("まちがったもんだいで ふくしゅうしていない もんだいは ありません！"),
                                       tr("ふくしゅう もんだい なし"));
        restoreTitleSettings();
        return;
    }
    openQuizScreen(QuizMode::Review);
}

// A name that already had a record was confirmed and made new; it is in the
// list already.
void TitleWindow::addChild()
{
    NameAndFileDialog dialog(NameDialogMode::AddChild, state_, services_.prompter, this);
    // Has to come before runDialog(), since the dialog does its work while that call runs.
    dialog.forgetHistoryIn(services_.history.recorder);
    runDialog(dialog);
    if (!dialog.choice() || !dialog.choice()->newChild)
        return;
    childList_->addItem(dialog.choice()->name);
    // The new name is appended, so it sits in the last row: with three children before, the count
    // is now 4 and row 3 is selected.
    childList_->setCurrentRow(childList_->count() - 1);
}

void TitleWindow::makeQuestions()
{
    NameAndFileDialog dialog(NameDialogMode::EditQuestions, state_, services_.prompter, this);
    runDialog(dialog);
    // Without an openEditor the title stays visible and the questions in the shared state are
    // untouched.
    if (!dialog.choice() || !openEditor)
        return;
    state_.Quiz.Questions = dialog.choice()->questions;
    // Unlike openQuizScreen(), nothing here connects a way back, so whoever sets openEditor must
    // also see to showing the title again.
    hide();
    openEditor();
}

// The view opens modal to the title for the child chosen in its list, once
// the gate is passed; the title goes on with its backdrop behind it.
void TitleWindow::openParentView()
{
    const std::optional<QString> child = childForParentView();
    if (!child)
        return;
    ParentViewRequest request;
    request.owner = this;
    request.services = &services_;
    // Points into the local optional above, so it is valid only until this function returns; the
    // module must copy the name if it needs it longer.
    request.child = &*child;
    request.level = levelOf(*child);
    // The callback can run long after this function has returned, so it keeps its own copy of the
    // name. Passing this as the timer's context drops the call if the title is destroyed first.
    request.startPractice = [this, name = *child](MistakeKind kind) {
        // Once the view has closed, so that the quiz screen is not opened
        // from within the view's button.
        QTimer::singleShot(0, this, [this, name, kind] { startPractice(name, kind); });
    };
    openThroughGate(request, ParentViewTitle, HelpPage::ParentView);
}

// Practice a parent started from the parent's view, for the child the view
// was about, chosen in the list as if by hand.
void TitleWindow::startPractice(const QString& child, MistakeKind kind)
{
    // The view may have been open for a while, so the child is looked up again by exact name; if
    // it is not in the list, nothing happens. Selecting the item is what lets prepareChild() pick
    // up the right child.
    const QList<QListWidgetItem*> found = childList_->findItems(child, Qt::MatchExactly);
    if (found.isEmpty())
        return;
    childList_->setCurrentItem(found.first());
    if (!prepareChild())
        return;
    state_.Quiz.PracticeKind = kind;
    state_.Quiz.PracticeQuestions = PracticeRun::DefaultQuestions;
    openQuizScreen(QuizMode::Practice);
}

// The teacher's view of the class on the school's server, behind the same
// gate as the parent's view.
void TitleWindow::openClassView()
{
    if (services_.classSync == nullptr)
        return;
    const ClassServerSetting& setting = services_.classSync->setting();
    // A missing server is reported before the gate, so nobody has to pass it only to learn that
    // the view cannot open.
    if (!setting.server) {
        services_.prompter.showMessage(this, setting.problem, ClassViewTitle);
        return;
    }
    ParentViewRequest request;
    request.owner = this;
    request.services = &services_;
    // No child is set in this request; classScope tells the module that the whole class is meant.
    request.classScope = true;
    openThroughGate(request, ClassViewTitle, HelpPage::ClassView);
}

// The adults' views open from the module once the gate is passed; without
// the module the title says so, and the game goes on.
void TitleWindow::openThroughGate(const ParentViewRequest& request, const QString& title, HelpPage help)
{
    ParentGateDialog gate(services_.random, services_.help, title, help, this);
    runGate(gate);
    if (!gate.passed())
        return;
    // Calling an empty std::function would throw, hence the test. A missing module and a module
    // that returns no window end in the same message.
    const OpenParentView open = findParentView ? findParentView() : nullptr;
    // The request is handed over by pointer and lives only for this call. parentView_ is a
    // QPointer, so it becomes null by itself once the view is destroyed.
    parentView_ = open != nullptr ? open(&request) : nullptr;
    if (parentView_ == nullptr)
        services_.prompter.showMessage(this, ParentViewMissingText, title);
}

std::optional<QString> TitleWindow::childForParentView()
{
    if (childList_->count() == 0) {
        services_.prompter.showMessage(this, NoChildForParentText, ParentViewTitle);
        return std::nullopt;
    }
    if (childList_->currentItem() == nullptr || !childList_->currentItem()->isSelected()) {
        services_.prompter.showMessage(this, ChooseChildForParentText, ParentViewTitle);
        return std::nullopt;
    }
    return childList_->currentItem()->text();
}

// Read without making the child current: looking at the record starts no test.
int TitleWindow::levelOf(const QString& child) const
{
    const ReadResult<ChildRecord> record = readUserRecordFile(state_.ProgramFolder + child + QStringLiteral(".dat"));
    // An unreadable record counts as level 0, so the parent's view can still open.
    return record.ok() ? record.value().UserRecord.LevelN : 0;
}

// Callers must have prepared the child and the questions already. The mode is set before the
// window is built, because the window receives the shared state in its constructor.
void TitleWindow::openQuizScreen(QuizMode mode)
{
    state_.Quiz.Mode = mode;
    hide();
    // The window has no parent and deletes itself on closing, so quizScreen_ must not be used
    // after the closed signal.
    quizScreen_ = new CountingQuizWindow(state_, services_);
    quizScreen_->setAttribute(Qt::WA_DeleteOnClose);
    connect(quizScreen_, &CountingQuizWindow::closed, this, &TitleWindow::quizScreenClosed);
    // Runs before open(), so that whatever is wired in is in place when the quiz begins.
    if (prepareQuizScreen)
        prepareQuizScreen(*quizScreen_);
    quizScreen_->open();
    quizScreen_->show();
}

void TitleWindow::quizScreenClosed()
{
    // Cleared first, since the window is about to delete itself. The test may have left a child's
    // settings in the shared state, so the title's are loaded again before the menus and the music
    // use them.
    quizScreen_ = nullptr;
    state_.Child.Settings = loadSettings(services_.store);
    menus_->showSettings();
    services_.music.restartIfChanged(state_.Child.Settings);
    show();
}

bool TitleWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == childList_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true keeps the
        // key from the list; other keys go on as usual.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            startMagicBlockQuiz();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TitleWindow::closeEvent(QCloseEvent* event)
{
    // The timer stops before the music, so that no later step of it calls keepMusicLooping()
    // again. unloaded() comes last, when the settings are already saved.
    backdropTimer_->stop();
    saveSettings(services_.store, state_.Child.Settings);
    services_.music.stopMusic();
    event->accept();
    emit unloaded();
}

} // namespace hakoron
