/*
 * Builds a screen's menu bar and turns what is chosen there into changes of the shared Settings,
 * the music and the stored language, or into signals for the screen. The add methods collect the
 * checkable items in items_ and languageItems_, and the check marks are then set from the stored
 * values. A choice runs through switchChosen or chooseLanguage, which store the value first and
 * set the marks again afterwards. The music takes a longer way, since a file has to be picked and
 * opened before the choice stands.
 */
#include "ui/ScreenMenus.h"

#include "core/CodePage932.h"
#include "core/SharedState.h"
#include "platform/HelpService.h"
#include "platform/ProgramTranslation.h"
#include "platform/Prompter.h"
#include "ui/AboutDialog.h"
#include "ui/BackgroundMusic.h"
#include "ui/Services.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace hakoron {

namespace {

// Stems of the object names, looked up by the number of a Switch, so their order must follow the
// enum's. A further Switch needs an entry here and a slot in items_ too.
const char* const SwitchNames[] = { "hiddenCubes", "hint", "countVoice", "keypad", "music" };

std::size_t indexOf(Switch which) { return static_cast<std::size_t>(which); }

QAction* addNamedAction(QMenu* menu, const QString& caption, const QString& name)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

} // namespace

// The window is the QObject parent and deletes this object; state and services are kept by
// reference and must outlive it. The order of the calls is the order of the menus on the bar.
ScreenMenus::ScreenMenus(QMainWindow& window, Screen screen, SharedState& state, Services& services)
    : QObject(&window)
    , window_(window)
    , screen_(screen)
    , state_(state)
    , services_(services)
{
    addSettingsMenu();
    const bool onTitle = screen == Screen::Title;
    QAction* makeQuestions = window.menuBar()->addAction(onTitle ? tr("問題をつくる(&M)") : tr("問題を作る(&M)"));
    makeQuestions->setObjectName(QStringLiteral("makeQuestions"));
    // On the other screens the entry stays on the bar but cannot be chosen.
    makeQuestions->setEnabled(onTitle);
    connect(makeQuestions, &QAction::triggered, this, &ScreenMenus::makeQuestionsRequested);
    if (onTitle)
        addParentViewMenu();
    if (onTitle && services.classSync != nullptr)
        addClassViewMenu();
    addHelpMenu();
    // Comes last, because it marks the items that the calls above have put into the lists.
    showSettings();
}

QMenu* ScreenMenus::addSettingsMenu()
{
    QMenu* settings = window_.menuBar()->addMenu(tr("設定(&S)"));
    settings->setObjectName(QStringLiteral("settingsMenu"));
    // In each list below the place of a caption is the code it stores: the third item here stores
    // 2. Moving a caption would change what a saved setting means, and a new one belongs at the
    // end.
    addSwitchMenu(settings, Switch::Check, tr("正面立体図だけでは判断出来ない問題(&M)"),
                  { tr("出題しない(&U)"), tr("普通に出題(&N)"), tr("回転を促すメッセージ付きで出題(&M)") });
    addSwitchMenu(settings, Switch::Hint, tr("ヒントボタン(&H)"), { tr("使用しない(&C)"), tr("使用する(&O)") });
    addSwitchMenu(settings, Switch::Count, tr("数える時の読み上げ音(&C)"),
                  { tr("出力しない(&C)"), screen_ == Screen::Play ? tr("出力する(&C)") : tr("出力する(&O)") });
    addSwitchMenu(settings, Switch::Tenkey, tr("入力用テンキー(&T)"), { tr("表示しない(&C)"), tr("表示する(&O)") });
    addSwitchMenu(settings, Switch::BGM, tr("ＢＧＭ(&B)"),
                  { tr("出力しない(&C)"), tr("MIDIﾌｧｲﾙ(&M)"), tr("WAVﾌｧｲﾙ(&W)") });
    addLanguageMenu(settings);
    return settings;
}

void ScreenMenus::addSwitchMenu(QMenu* settings, Switch which, const QString& title, const QStringList& items)
{
    QMenu* submenu = settings->addMenu(title);
    submenu->setObjectName(QLatin1String(SwitchNames[indexOf(which)]) + QStringLiteral("Menu"));
    for (int index = 0; index < items.size(); ++index) {
        QAction* item = addNamedAction(
            submenu, items[index], QStringLiteral("%1_%2").arg(QLatin1String(SwitchNames[indexOf(which)])).arg(index));
        // Qt flips the mark of a checkable item by itself on a click, and no action group keeps
        // one mark per submenu. The handlers therefore have to set the marks again after each
        // choice, even when the item chosen was the marked one.
        item->setCheckable(true);
        // Listens to triggered, not toggled: setChecked in checkItems does not emit triggered, so
        // setting the marks never counts as a choice.
        connect(item, &QAction::triggered, this, [this, which, index] { switchChosen(which, index); });
        items_[indexOf(which)].push_back(item);
    }
}

// Each language is named in itself, so that a family finds its own whatever
// the menu around it is written in.
void ScreenMenus::addLanguageMenu(QMenu* settings)
{
    QMenu* submenu = settings->addMenu(tr("言語(&L)"));
    submenu->setObjectName(QStringLiteral("languageMenu"));
    for (const auto& [language, name] : { std::pair { ProgramLanguage::Japanese, QStringLiteral("日本語(&J)") },
                                          std::pair { ProgramLanguage::English, QStringLiteral("English(&E)") } }) {
        QAction* item = addNamedAction(submenu, name, QStringLiteral("language_") + codeOf(language));
        item->setCheckable(true);
        // A structured binding is copied by name: not every compiler the
        // fuzzers build with may capture it.
        connect(item, &QAction::triggered, this, [this, chosen = language] { chooseLanguage(chosen); });
        languageItems_.emplace_back(language, item);
    }
}

// Marks the stored language, not the one on the screens: after English is chosen on Japanese
// screens the mark is on English. With nothing stored, the language of the screens is marked.
void ScreenMenus::checkLanguageItems()
{
    const ProgramLanguage chosen = loadLanguage(services_.store).value_or(screenLanguage());
    for (const auto& [language, item] : languageItems_)
        item->setChecked(language == chosen);
}

// The screens are built in their language once, so a new one waits for the
// next start, which the title offers at once; the words are in the language
// chosen, which the family reads.
void ScreenMenus::chooseLanguage(ProgramLanguage language)
{
    const bool saved = saveLanguage(services_.store, language);
    // The click has already flipped a mark, so the marks are put right before any of the returns
    // below.
    checkLanguageItems();
    // There is nothing to start again for when the screens already have the language, as after
    // going to English and back to Japanese in one run.
    if (!saved || language == screenLanguage())
        return;
    // An empty startAgain, or an answer other than Yes, leads on to the message about the next
    // start.
    if (startAgain) {
        const bool english = language == ProgramLanguage::English;
        // The texts do not go through tr(), which would give them in the language of the screens.
        const Answer answer = services_.prompter.confirm(
            &window_,
            english ? QStringLiteral("Start Hakoron? again now, in English?")
                    : QStringLiteral("ハコロン？を いま はじめなおして、にほんごに しますか？"),
            english ? QStringLiteral("Language") : QStringLiteral("ことば"));
        if (answer == Answer::Yes) {
            startAgain();
            return;
        }
    }
    if (language == ProgramLanguage::English)
        services_.prompter.showMessage(&window_, QStringLiteral("The next time Hakoron starts, it will be in English."),
                                       QStringLiteral("Language"));
    else
        services_.prompter.showMessage(&window_,
                                       QStringLiteral("つぎに ハコロン？を はじめたときから にほんごに なります。"),
                                       QStringLiteral("ことば"));
}

// Only the title offers it: the parent's view is about one child, chosen in
// the title's list, and never opens in the middle of a quiz.
// Only in class mode: at home the title stays as it always was.
void ScreenMenus::addClassViewMenu()
{
    QAction* classView = window_.menuBar()->addAction(tr("クラスのようす(&T)"));
    classView->setObjectName(QStringLiteral("classView"));
    connect(classView, &QAction::triggered, this, &ScreenMenus::classViewRequested);
}

void ScreenMenus::addParentViewMenu()
{
    QAction* parentView = window_.menuBar()->addAction(tr("おうちのかたへ(&P)"));
    parentView->setObjectName(QStringLiteral("parentView"));
    connect(parentView, &QAction::triggered, this, &ScreenMenus::parentViewRequested);
}

void ScreenMenus::addHelpMenu()
{
    QMenu* help = window_.menuBar()->addMenu(tr("ヘルプ(&H)"));
    help->setObjectName(QStringLiteral("helpMenu"));
    connect(addNamedAction(help, tr("目次(&H)"), QStringLiteral("helpContents")), &QAction::triggered, this,
            &ScreenMenus::showHelpContents);
    connect(addNamedAction(help, tr("この画面の説明(&G)"), QStringLiteral("screenHelp")), &QAction::triggered, this,
            &ScreenMenus::showScreenHelp);
    help->addSeparator();
    const QString about = screen_ == Screen::Quiz ? tr("ﾊﾞ-ｼﾟｮﾝ情報(&V)") : tr("ﾊﾞｰｼﾞｮﾝ情報(&V)");
    connect(addNamedAction(help, about, QStringLiteral("about")), &QAction::triggered, this, &ScreenMenus::showAbout);
}

// Compares each item's place with the stored code, which also clears the marks of the others; a
// code beyond the last item leaves the submenu without a mark.
void ScreenMenus::checkItems(Switch which)
{
    const std::vector<QAction*>& items = items_[indexOf(which)];
    for (std::size_t index = 0; index < items.size(); ++index)
        items[index]->setChecked(static_cast<int>(index) == switchCode(state_.Child.Settings, which));
}

// The marks do not follow Settings by themselves, so this has to be called again when something
// other than this menu changes them.
void ScreenMenus::showSettings()
{
    for (const Switch which : AllSwitches)
        checkItems(which);
    checkLanguageItems();
}

// Music goes its own way because its choice can still be cancelled or refused; the other switches
// are stored at once.
void ScreenMenus::switchChosen(Switch which, int value)
{
    if (which == Switch::BGM) {
        chooseMusic(static_cast<MusicKind>(value));
        return;
    }
    setSwitchCode(state_.Child.Settings, which, static_cast<std::int16_t>(value));
    checkItems(which);
    // The signals go out after the value is stored, so a slot that reads Settings finds the new
    // one.
    if (which == Switch::Hint)
        emit hintChanged();
    if (which == Switch::Tenkey)
        emit tenkeyChanged();
}

void ScreenMenus::chooseMusic(MusicKind kind)
{
    Settings& settings = state_.Child.Settings;
    BackgroundMusic& music = services_.music;
    if (kind == MusicKind::None) {
        settings.music = MusicKind::None;
        settings.musicFile.clear();
        music.stopMusic();
        music.startMusic(settings);
        checkItems(Switch::BGM);
        return;
    }
    const bool midi = kind == MusicKind::Midi;
    const OpenFileRequest request {
        midi ? tr("ＢＧＭ ＭＩＤＩファイル名設定") : tr("ＢＧＭ ＷＡＶファイル名設定"),
        midi ? tr("MIDIﾌｧｲﾙ(*.mid)|*.mid|全てのﾌｧｲﾙ(*.*)|*.*") : tr("WAVﾌｧｲﾙ(*.wav)|*.wav|全てのﾌｧｲﾙ(*.*)|*.*"),
        settings.musicFile,
    };
    // No value means that no file was picked: settings and music stay untouched, and only the
    // marks are set again.
    const std::optional<QString> chosen = services_.prompter.chooseFileToOpen(&window_, request);
    // Tested before the settings are touched, so a refused path leaves the old music playing.
    if (chosen && !keepsInCodePage932(*chosen)) {
        services_.prompter.showMessage(&window_, MusicPathUnstorableText, MusicPathUnstorableTitle);
    } else if (chosen) {
        // startMusic reads its file from the settings, so the new choice has to be written before
        // it can be tried; this copy is the way back if it does not open.
        const Settings before = settings;
        settings.music = kind;
        settings.musicFile = *chosen;
        music.stopMusic();
        music.startMusic(settings);
        if (music.mode() == MediaMode::NotReady) {
            // The new file would not open: the old music plays on.
            settings.music = before.music;
            settings.musicFile = before.musicFile;
            music.stopMusic();
            music.startMusic(settings);
        }
    }
    // Picking, cancelling, refusal and going back all end here. If WAV is clicked while MIDI is
    // stored and the file prompt is cancelled, the mark returns to MIDI.
    checkItems(Switch::BGM);
}

// The quiz screen leaves the first switch and is told apart by its mode in the second. The mode is
// read at each call, so the page follows a change of mode.
HelpPage ScreenMenus::screenHelpPage() const
{
    switch (screen_) {
    case Screen::Title:
        return HelpPage::Title;
    case Screen::Editor:
        return HelpPage::Editor;
    case Screen::Play:
        return HelpPage::BlockPlay;
    case Screen::Quiz:
        break;
    }
    switch (state_.Quiz.Mode) {
    case QuizMode::QuestionSet:
        return HelpPage::QuestionSetQuiz;
    case QuizMode::Review:
        return HelpPage::Review;
    case QuizMode::Practice:
        return HelpPage::Practice;
    case QuizMode::MagicBlocks:
        break;
    }
    return HelpPage::MagicBlockQuiz;
}

void ScreenMenus::showHelpContents() { services_.help.showHelp(&window_, HelpPage::Contents); }

void ScreenMenus::showScreenHelp() { services_.help.showHelp(&window_, screenHelpPage()); }

void ScreenMenus::showAbout()
{
    // open() returns at once, so the dialog must live on the heap; it deletes itself when closed.
    auto* about = new AboutDialog(services_.random, services_.spriteSheet, &window_);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

} // namespace hakoron
