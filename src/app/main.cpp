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

#include <utility>

using namespace hakoron;

int main(int argc, char* argv[])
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
        return printAndExit(*exit);
    // A worksheet asked for on the command line is written before any window,
    // lock or sound, so that it also runs where there is no display. Its file
    // names are the current folder's.
    if (const std::optional<int> exitCode = runWorksheetCommand(commandLine.parser(), commandLine.programName()))
        return *exitCode;
    if (const auto exit = enterDataFolder(commandLine))
        return printAndExit(*exit);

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
        return 0;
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
    return QApplication::exec();
}
