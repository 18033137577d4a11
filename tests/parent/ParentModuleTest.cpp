#include "HistoryFixtures.h"
#include "parent/ParentGateDialog.h"
#include "parent/ParentViewLoader.h"
#include "support/ScreenHarness.h"
#include "title/TitleWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::answerOf;
using testing::at;
using testing::clickButton;
using testing::findControl;
using testing::ScratchFolder;
using testing::ScreenHarness;
using testing::triggerMenu;

// Where the build put the module: beside the program, as the program looks for it.
const QString BuildFolder = QStringLiteral(HAKORON_PARENT_VIEW_FOLDER);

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
    ASSERT_TRUE(
        h.history.recorder.record(answerOf(QStringLiteral("たろう"), at(1, 9, 0), MistakeKind::OnlyCubesThatShow)));
    TitleWindow title(h.state, h.services);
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
    EXPECT_TRUE(h.prompter.prompts().empty());

    clickButton(*view, QStringLiteral("closeButton"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(title.parentView(), nullptr) << "the view is gone once closed";
}

TEST(ParentViewModule, isFoundWhereItIsInstalledBesideTheProgramsFolder)
{
    ScratchFolder prefix;
    ASSERT_TRUE(QDir().mkpath(prefix.path(QStringLiteral("bin"))));
    ASSERT_TRUE(QDir().mkpath(prefix.path(QStringLiteral("lib/hakoron"))));
    ASSERT_TRUE(
        QFile::link(QDir(BuildFolder).filePath(QString::fromLatin1(ParentViewModuleFileName)),
                    prefix.path(QStringLiteral("lib/hakoron/") + QString::fromLatin1(ParentViewModuleFileName))));
    const OpenParentView installed = loadParentView(prefix.path(QStringLiteral("bin")));
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed, loadParentView(BuildFolder)) << "one module, loaded once";
}

TEST(ParentViewModule, nothingIsFoundWhereNoModuleLoads)
{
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
    request.version = ParentViewInterfaceVersion + 1;
    request.services = &h.services;
    request.child = &child;
    request.level = 1;
    EXPECT_EQ(open(&request), nullptr);
}

} // namespace
} // namespace hakoron
