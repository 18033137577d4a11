#include "app/CommandLine.h"
#include "app/PrebuiltSpriteSheet.h"
#include "app/ProgramVersion.h"
#include "app/StartUp.h"
#include "core/DataFolder.h"
#include "core/ProgramLanguage.h"
#include "core/Random.h"
#include "core/SharedState.h"
#include "core/VoiceLanguage.h"
#include "counting/CountingQuizWindow.h"
#include "editor/QuestionEditorWindow.h"
#include "history/ClassSync.h"
#include "history/LocalHistory.h"
#include "platform/AssetsFolder.h"
#include "platform/HelpService.h"
#include "platform/MediaControl.h"
#include "platform/ProgramTranslation.h"
#include "platform/QtPrompter.h"
#include "platform/SdlAudio.h"
#include "platform/SdlMicrophone.h"
#include "platform/SingleInstanceLock.h"
#include "platform/VoicePlayer.h"
#include "play/BlockPlayWindow.h"
#include "title/TitleWindow.h"
#include "ui/BackgroundMusic.h"
#include "ui/ScreenFont.h"
#include "ui/ScreenMenus.h"
#include "ui/Services.h"
#include "worksheet/WorksheetCommand.h"

#include <QApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

using namespace hakoron;

namespace {

// How the game ended: its exit status, and whether the family asked for it
// to start again (a language chosen on the title).
struct GameEnd {
    int exitCode = 0;
    bool startAgain = false;
};

GameEnd runGame(int argc, char* argv[])
{
    // The language first, so that the command line's messages speak it too.
    // The store is the one the application object's names open below.
    QSettings languageStore(QStringLiteral("Hakoron"), QStringLiteral("Hakoron"));
    ProgramTranslation translation(chosenLanguage(languageStore, QProcessEnvironment::systemEnvironment()));

    // Read before the application object, which needs a display, so that
    // --help and --version answer without one.
    CommandLine commandLine;
    commandLine.addOption(dataFolderOption());
    for (const QCommandLineOption& option : worksheetOptions())
        commandLine.addOption(option);
    if (const auto exit = commandLine.parse(argumentsOf(argc, argv)))
        return { printAndExit(*exit) };
    // A worksheet asked for on the command line is written before any window,
    // lock or sound, so that it also runs where there is no display. Its file
    // names are the current folder's.
    if (const std::optional<int> exitCode = runWorksheetCommand(commandLine.parser(), commandLine.programName()))
        return { *exitCode };
    if (const auto exit = enterDataFolder(commandLine))
        return { printAndExit(*exit) };

    // A second copy would fight the first over the same files and music.
    SingleInstanceLock instance(QDir::currentPath());
    EarlyStart early = beginEarlyStart(instance);

    // Every screen is laid out with its menu bar inside its window. Offering
    // the menus to a desktop-wide menu would move them out of it, and asking
    // the session bus whether there is one delays every window.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Hakoron"));
    QApplication::setApplicationName(QStringLiteral("Hakoron"));
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    // Lets a Wayland desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.hakoron.hakoron"));
    translation.install(application);
    QApplication::setFont(screenFont(13));
    QtPrompter prompter;

    if (!early.lockTaken.get()) {
        prompter.showMessage(nullptr, QCoreApplication::translate("main", "「ハコロン」 は すでに うごいています！"),
                             QCoreApplication::translate("main", "ダブルきどう"));
        return {};
    }
    const std::future<void> warmUp = beginApplicationWarmUp();
    AudioOutput audio;
    SdlMusicDevice musicDevice(audio);
    MediaControl mediaControl(musicDevice);
    BackgroundMusic music(mediaControl);
    // The voice and the help speak the program's language; a page not yet
    // translated is shown in Japanese.
    const QString languageCode = codeOf(translation.language());
    const VoiceLanguage voiceLanguage = voiceLanguageFor(languageCode);
    WaveVoicePlayer voice(VoiceLibrary::of(voiceLanguage, QDir::currentPath(), assetsFolder()), audio, voiceLanguage);
    SdlMicrophone microphone(audio);
    SdlClipPlayer clipPlayer(audio);
    HelpWindowService help(helpFolderFor(languageCode), helpFolder());
    ClockSeededRandom random;
    QSettings store;
    const Surface spriteSheet = prebuiltSpriteSheet();
    // Opened once a quiz screen is shown, or with the parent's view, not at start.
    LocalHistory history(historyFilePath(QDir::currentPath()));
    Services services { prompter, random, help, music, voice, store, spriteSheet, history };
    services.voiceLanguage = voiceLanguage;
    services.microphone = &microphone;
    services.clipPlayer = &clipPlayer;

    // Class mode: answers also go to the school's server, on a thread of
    // their own. Off unless the setting names a server.
    std::unique_ptr<ClassSync> classSync;
    const ClassServerSetting classSetting = readClassServerSetting(store, QProcessEnvironment::systemEnvironment());
    if (classSetting.given) {
        classSync = std::make_unique<ClassSync>(classSetting, history.file.filePath());
        history.recorder.setClassIdentity(classSync->identity());
        history.recorder.answerWaiting = [&classSync] { classSync->sendSoon(); };
        classSync->start();
        services.classSync = classSync.get();
    }

    SharedState state;
    early.fontConfigurationRead.wait();
    TitleWindow title(state, services, early.titleForm.get());
    // The editor opens over the hidden title; what was changed in its menus
    // becomes the title's.
    title.openEditor = [&state, &services, &title] {
        auto* editor = new QuestionEditorWindow(state, services);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(editor, &QuestionEditorWindow::closed, &title, [&title] {
            title.menus().showSettings();
            title.show();
        });
        editor->open();
        editor->show();
    };
    // Block play opens modally over the quiz screen, a fresh one each time.
    title.prepareQuizScreen = [&state, &services](CountingQuizWindow& quiz) {
        quiz.blockPlayOpener = [&state, &services, &quiz] {
            BlockPlayWindow play(state, services, &quiz);
            play.open();
            play.showModal();
        };
    };
    QObject::connect(&title, &TitleWindow::unloaded, &application, &QApplication::quit, Qt::QueuedConnection);
    title.load();
    title.show();
    // Housekeeping the title does not need waits until its window is up.
    QTimer::singleShot(0, &application, [] {
        // A copy killed while saving can leave its unfinished file beside
        // the intact record or recorded voice; nobody will finish it.
        removeLeftoverSavesOfDataFolder(QDir::currentPath(), QDateTime::currentDateTimeUtc());
    });
    const int exitCode = QApplication::exec();
    return { exitCode, title.startAgainAsked() };
}

// The program again in place of this one, with the words it was started
// with, in the folder it was started in (so that a relative --data-folder
// names the same folder). Everything of the first run is closed by now:
// files, sound, the data folder's lock. Returns only when that failed.
void startAgain(const std::vector<std::string>& arguments, const std::string& startFolder)
{
    std::vector<char*> words;
    for (const std::string& argument : arguments)
        words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);
    if (::chdir(startFolder.c_str()) == 0)
        ::execv("/proc/self/exe", words.data());
    std::fprintf(stderr, "%s: %s\n", arguments.empty() ? "hakoron-game" : arguments.front().c_str(),
                 std::strerror(errno));
}

std::string currentFolder()
{
    std::vector<char> folder(4096);
    while (::getcwd(folder.data(), folder.size()) == nullptr && errno == ERANGE)
        folder.resize(folder.size() * 2);
    return folder.data();
}

} // namespace

int main(int argc, char* argv[])
{
    // Kept before Qt takes its own options out of argv.
    const std::vector<std::string> arguments(argv, argv + argc);
    const std::string startFolder = currentFolder();
    const GameEnd end = runGame(argc, argv);
    if (end.startAgain)
        startAgain(arguments, startFolder);
    return end.exitCode;
}
