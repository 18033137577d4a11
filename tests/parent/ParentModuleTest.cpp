/*
 * Loads the parents' view as a separate module and runs it the way the program does. The title
 * window asks the gate first, then gets the module's entry function and opens the view it returns;
 * the tests put a scripted gate and the build folder in place of the two steps. Further tests save
 * a voice recording from the view, look for the module in an installed layout, and check that a
 * missing or broken module and a request of another version all give null.
 */
#include "HistoryFixtures.h"
#include "parent/ParentGateDialog.h"
#include "parent/ParentViewLoader.h"
#include "support/MadeRecording.h"
#include "support/ScreenHarness.h"
#include "support/ScriptedMicrophone.h"
#include "title/TitleWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::answerOf;
using testing::at;
using testing::clickButton;
using testing::findControl;
using testing::madeRecording;
using testing::RecordingClipPlayer;
using testing::ScratchFolder;
using testing::ScreenHarness;
using testing::ScriptedMicrophone;
using testing::triggerMenu;

// Where the build put the module: beside the program, as the program looks for it.
const QString BuildFolder = QStringLiteral(HAKORON_PARENT_VIEW_FOLDER);

// Takes the place of the gate's modal run. show() returns at once, so the answer can be typed and
// confirmed here, and the product is read from the gate itself because its numbers are drawn at
// random.
void answerRight(ParentGateDialog& gate)
{
    gate.show();
    findControl<QLineEdit>(gate, QStringLiteral("gateAnswer"))
        ->setText(QString::number(gate.gate().first() * gate.gate().second()));
    clickButton(gate, QStringLiteral("okButton"));
}

// The whole way a parent goes: the menu, the gate, the module loaded from
// the build tree and its view of the child chosen in the title's list.
TEST(ParentViewModule, theTitleOpensTheBuiltModulesViewOfTheChosenChild)
{
    ScreenHarness h;
    h.addChild(QStringLiteral("たろう"), UserRecord { 3, 0, 0, 0 });
    // This one mistake is the single row expected in the view's list, and the 3 in the child's
    // record is the level its label shows.
    ASSERT_TRUE(
        h.history.recorder.record(answerOf(QStringLiteral("たろう"), at(1, 9, 0), MistakeKind::OnlyCubesThatShow)));
    TitleWindow title(h.state, h.services);
    // Both hooks have to be in place before the menu is triggered, since that is when the gate and
    // the module are needed.
    title.runGate = answerRight;
    title.findParentView = [] { return loadParentView(BuildFolder); };
    title.load();
    title.show();

    triggerMenu(title, QStringLiteral("parentView"));
    QWidget* view = title.parentView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->parentWidget(), &title);
    EXPECT_EQ(view->windowModality(), Qt::WindowModal);
    EXPECT_EQ(findControl<QLabel>(*view, QStringLiteral("heading"))->text(), QStringLiteral("たろうさんの学習記録"));
    EXPECT_EQ(findControl<QLabel>(*view, QStringLiteral("currentLevel"))->text(), QStringLiteral("レベル 3"));
    EXPECT_EQ(findControl<QTreeWidget>(*view, QStringLiteral("wrongAnswerList"))->topLevelItemCount(), 1);
    // An empty list of prompts shows that the view opened without any message to the user.
    EXPECT_TRUE(h.prompter.prompts().empty());

    clickButton(*view, QStringLiteral("closeButton"));
    // Deferred deletes are normally carried out by a running event loop. The test has none at this
    // point, so it delivers them itself before asking whether the view is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(title.parentView(), nullptr) << "the view is gone once closed";
}

// The module's view offers the recorder when the program has a microphone,
// and the recorder saves into the data folder, the program's current one.
TEST(ParentViewModule, theViewsRecorderSavesTheVoiceInTheDataFolder)
{
    for (const bool withMicrophone : { false, true }) {
        SCOPED_TRACE(withMicrophone ? "with a microphone" : "without one");
        ScreenHarness h;
        ScriptedMicrophone microphone;
        RecordingClipPlayer player;
        if (withMicrophone) {
            // The microphone and the player are set before the title is built, so they are in the
            // services it receives.
            h.services.microphone = &microphone;
            h.services.clipPlayer = &player;
        }
        h.addChild(QStringLiteral("たろう"), UserRecord { 1, 0, 0, 0 });
        TitleWindow title(h.state, h.services);
        title.runGate = answerRight;
        title.findParentView = [] { return loadParentView(BuildFolder); };
        title.load();
        triggerMenu(title, QStringLiteral("parentView"));
        ASSERT_NE(title.parentView(), nullptr);
        auto* button = findControl<QPushButton>(*title.parentView(), QStringLiteral("recordVoiceButton"));
        // The button exists in both cases and is only hidden without a microphone. isVisibleTo()
        // asks whether it would show whenever the view does, so it does not depend on the view
        // being on screen.
        EXPECT_EQ(button->isVisibleTo(title.parentView()), withMicrophone);
        if (!withMicrophone)
            continue;
        button->click();
        auto* recorder = title.parentView()->findChild<QDialog*>(QStringLiteral("VoiceRecorderDialog"));
        ASSERT_NE(recorder, nullptr);
        EXPECT_TRUE(recorder->isVisible());
        // The take has to be queued before recording starts, because the scripted microphone has
        // nothing else to deliver.
        microphone.takes.push_back(madeRecording({ { 300 }, { 500, 9000 }, { 900 } }, RecordingSampleRate));
        clickButton(*recorder, QStringLiteral("recordButton"));
        clickButton(*recorder, QStringLiteral("stopButton"));
        // Stopping plays the take once. The saved file must then match those bytes exactly, so
        // what was heard is what is kept.
        ASSERT_EQ(player.played.size(), 1u);
        clickButton(*recorder, QStringLiteral("saveButton"));
        EXPECT_EQ(h.folder.read(QStringLiteral("Wav1.wav")), player.played[0]);
    }
}

TEST(ParentViewModule, isFoundWhereItIsInstalledBesideTheProgramsFolder)
{
    ScratchFolder prefix;
    ASSERT_TRUE(QDir().mkpath(prefix.path(QStringLiteral("bin"))));
    ASSERT_TRUE(QDir().mkpath(prefix.path(QStringLiteral("lib/hakoron"))));
    // A link rather than a copy makes both paths lead to one file. The system's loader then
    // recognises the library as already loaded, which is why the two functions compared below are
    // equal.
    ASSERT_TRUE(
        QFile::link(QDir(BuildFolder).filePath(QString::fromLatin1(ParentViewModuleFileName)),
                    prefix.path(QStringLiteral("lib/hakoron/") + QString::fromLatin1(ParentViewModuleFileName))));
    const OpenParentView installed = loadParentView(prefix.path(QStringLiteral("bin")));
    // Checked first because two failed loads would also compare equal.
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed, loadParentView(BuildFolder)) << "one module, loaded once";
}

TEST(ParentViewModule, nothingIsFoundWhereNoModuleLoads)
{
    // Junk under the module's right name has to end like a missing file: with null, not with a
    // crash.
    for (const bool junk : { false, true }) {
        ScratchFolder folder;
        if (junk)
            folder.write(QString::fromLatin1(ParentViewModuleFileName), "not a shared library");
        EXPECT_EQ(loadParentView(folder.path(QString())), nullptr) << (junk ? "junk" : "no file");
    }
}

// A module left over from another build would read the request wrongly.
TEST(ParentViewModule, refusesARequestOfAnotherVersion)
{
    ScreenHarness h;
    const OpenParentView open = loadParentView(BuildFolder);
    ASSERT_NE(open, nullptr);
    const QString child = QStringLiteral("たろう");
    ParentViewRequest request;
    // The other fields are filled in properly, so the version alone can be the reason for the
    // refusal.
    request.version = ParentViewInterfaceVersion + 1;
    request.services = &h.services;
    request.child = &child;
    request.level = 1;
    EXPECT_EQ(open(&request), nullptr);
}

} // namespace
} // namespace hakoron
