/*
 * Drives the parent's and the class view's menu items on the title through the gate dialog, with
 * plain functions standing in for the view module. Triggering an item brings up the gate, the
 * answerDialog hook types the reply the test has set, and only then does findParentView supply the
 * function that opens the view. That function notes the request in a file-level variable or
 * counter, which the tests read back. These outlive a single test, so they have to be reset before
 * they are counted on.
 */
#include "core/UserRecordFile.h"
#include "history/ClassSync.h"
#include "title/TitleFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::clickButton;
using testing::findControl;
using testing::ScreenHarness;
using testing::TitleScreen;
using testing::triggerMenu;

// What the stand-in for the view module was asked to open.
struct OpenedView {
    int calls = 0;
    QString child;
    // Starts at -1 so that the 0 expected for an unreadable record can be told from no request at
    // all.
    int level = -1;
    QWidget* owner = nullptr;
    Services* services = nullptr;
    std::function<void(MistakeKind)> startPractice;
};
OpenedView opened;

QWidget* openStandInView(const ParentViewRequest* request)
{
    opened = { opened.calls + 1, *request->child,   request->level,
               request->owner,   request->services, request->startPractice };
    auto* window = new QDialog(request->owner);
    // The window deletes itself once closed, so a test ends it with close() and must not delete it
    // as well.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
    return window;
}

// A module that is found but gives no window; the title is expected to explain this in the same
// way as a missing module.
QWidget* refuseRequest(const ParentViewRequest*) { return nullptr; }

// The class view's request: no child, the class's scope.
int classViewsOpened = 0;
QWidget* openClassStandIn(const ParentViewRequest* request)
{
    // A request that names a child or lacks the class's scope is turned down without being
    // counted, so a test that counts openings checks the shape of the request too.
    if (request->child != nullptr || !request->classScope)
        return nullptr;
    ++classViewsOpened;
    auto* window = new QDialog(request->owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
    return window;
}

enum class GateReply { Right, Wrong, Empty, Cancel };

// The title with its parent's view replaced by a stand-in; the gate is
// answered as the test says.
class ParentViewMenu : public TitleScreen {
protected:
    void SetUp() override { opened = {}; }

    // Sets the hooks after load(), since findParentView is a member of the title window. The
    // lambda copies open because the title calls it after this function has returned.
    void loadWithStandIn(OpenParentView open = openStandInView)
    {
        load();
        title->findParentView = [this, open] {
            ++lookups;
            return open;
        };
        // Every dialog that arrives here is cast to the gate unchecked, so a test that brings up
        // another kind of dialog must set a hook of its own.
        answerDialog = [this](QDialog& dialog) {
            ++gatesShown;
            answerGate(static_cast<ParentGateDialog&>(dialog), reply);
        };
    }

    // Works the product out from the gate's own two numbers. With 6 and 7, Right types 42 and
    // Wrong types 43. Empty and Cancel both leave the field blank; Empty still presses OK, while
    // Cancel does not.
    static void answerGate(ParentGateDialog& gate, GateReply reply)
    {
        const int product = gate.gate().first() * gate.gate().second();
        const QString typed = reply == GateReply::Right ? QString::number(product)
            : reply == GateReply::Wrong                 ? QString::number(product + 1)
                                                        : QString();
        gate.findChild<QLineEdit*>(QStringLiteral("gateAnswer"))->setText(typed);
        if (reply == GateReply::Cancel)
            cancel(gate);
        else
            gate.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    }

    void openParentView() { triggerMenu(*title, QStringLiteral("parentView")); }

    // Read at the moment a gate appears, so a test can change it between two openings.
    GateReply reply = GateReply::Right;
    // Goes up each time the title asks for the module, even if no view opens afterwards.
    int lookups = 0;
    int gatesShown = 0;
};

// The only place the menus are listed one by one: the parent's view sits
// between the editor and help.
TEST_F(ParentViewMenu, theTitleMenuBarHasTheParentViewBeforeHelp)
{
    load();
    // The whole list is compared in order, so a menu that is added, renamed or moved fails here.
    QStringList captions;
    for (const QAction* action : title->menuBar()->actions())
        captions.append(action->text());
    EXPECT_EQ(captions,
              (QStringList { QStringLiteral("設定(&S)"), QStringLiteral("問題をつくる(&M)"),
                             QStringLiteral("おうちのかたへ(&P)"), QStringLiteral("ヘルプ(&H)") }));
    EXPECT_EQ(findControl<QAction>(*title, QStringLiteral("parentView"))->text(), QStringLiteral("おうちのかたへ(&P)"));
}

// Class mode adds the teacher's view to the title, behind the same gate;
// at home the menu bar stays as the test above lists it.
TEST_F(ParentViewMenu, inClassModeTheTitleAlsoOffersTheClassViewBehindTheGate)
{
    const ClassServerSetting setting {
        true, QStringLiteral("1組"), ClassServer { QStringLiteral("host='/nowhere'"), QStringLiteral("1組") }, {}
    };
    ClassSync sync(setting, h.history.file.filePath());
    // The sync is in place before the title loads. It is a local while the harness belongs to the
    // fixture, so the pointer is cleared at the end of the test, before the sync is destroyed.
    h.services.classSync = &sync;
    // SetUp resets only the other record, so this counter is cleared here.
    classViewsOpened = 0;
    loadWithStandIn(openClassStandIn);
    QStringList captions;
    for (const QAction* action : title->menuBar()->actions())
        captions.append(action->text());
    EXPECT_EQ(captions,
              (QStringList { QStringLiteral("設定(&S)"), QStringLiteral("問題をつくる(&M)"),
                             QStringLiteral("おうちのかたへ(&P)"), QStringLiteral("クラスのようす(&T)"),
                             QStringLiteral("ヘルプ(&H)") }));
    // The wrong reply must stop at the gate. Both tries show one, so gatesShown ends at 2 while a
    // single view opens.
    reply = GateReply::Wrong;
    triggerMenu(*title, QStringLiteral("classView"));
    EXPECT_EQ(classViewsOpened, 0);
    reply = GateReply::Right;
    triggerMenu(*title, QStringLiteral("classView"));
    EXPECT_EQ(gatesShown, 2);
    EXPECT_EQ(classViewsOpened, 1);
    ASSERT_NE(title->parentView(), nullptr);
    title->parentView()->close();
    h.services.classSync = nullptr;
}

TEST_F(ParentViewMenu, aClassSettingThatCannotBeUsedIsExplainedWithoutAGate)
{
    ClassServerSetting setting { true, QStringLiteral("1組"), std::nullopt, {} };
    // The text is expected word for word in the message, and the gate must not come up first.
    setting.problem = QStringLiteral("クラスのサーバーの設定にパスワードが書かれています。");
    ClassSync sync(setting, h.history.file.filePath());
    h.services.classSync = &sync;
    loadWithStandIn(openClassStandIn);
    triggerMenu(*title, QStringLiteral("classView"));
    EXPECT_EQ(gatesShown, 0);
    ASSERT_EQ(h.prompter.prompts().size(), 1u);
    EXPECT_EQ(h.prompter.prompts()[0].title, QStringLiteral("クラスのようす"));
    EXPECT_EQ(h.prompter.prompts()[0].text, setting.problem);
    h.services.classSync = nullptr;
}

TEST_F(ParentViewMenu, theQuizScreenHasNoParentView)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    load();
    clickButton(*title, QStringLiteral("magicBlockQuizButton"));
    ASSERT_NE(title->quizScreen(), nullptr);
    // Uses findChild because findControl would fail the test for the very absence that is wanted
    // here.
    EXPECT_EQ(title->quizScreen()->findChild<QAction*>(QStringLiteral("parentView")), nullptr);
    closeQuizScreen();
}

// Adults read these, so they are in kanji and say what to do.
TEST_F(ParentViewMenu, withoutAChosenChildItSaysWhatToDoAndAsksNoGate)
{
    const struct {
        const char* name;
        bool withChild;
        const char16_t* message;
    } cases[] = {
        { "no child", false, u"お子さまがまだ登録されていません。" },
        { "none chosen", true, u"記録を見たいお子さまの名前を、タイトル画面の一覧で選んでから開いてください。" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own harness, so exactly one prompt can be expected and no child is
        // carried over from another case.
        ScreenHarness harness;
        if (c.withChild)
            harness.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
        // Declared after the harness, so the window is destroyed before the state and services it
        // was given.
        TitleWindow window(harness.state, harness.services);
        int gates = 0;
        window.runGate = [&gates](ParentGateDialog&) { ++gates; };
        window.load();
        // Adding a child makes it current in the state; clearing the list's selection gives the
        // case of a registered child with none chosen.
        window.findChild<QListWidget*>(QStringLiteral("childList"))->clearSelection();
        triggerMenu(window, QStringLiteral("parentView"));
        ASSERT_EQ(harness.prompter.prompts().size(), 1u);
        EXPECT_EQ(harness.prompter.prompts()[0].title, QStringLiteral("おうちのかたへ"));
        // Only the beginning is compared, so the message may go on after it.
        EXPECT_TRUE(harness.prompter.prompts()[0].text.startsWith(QString::fromUtf16(c.message)));
        EXPECT_EQ(gates, 0);
        EXPECT_EQ(window.parentView(), nullptr);
    }
}

TEST_F(ParentViewMenu, onlyTheRightProductOpensTheView)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    loadWithStandIn();
    const struct {
        GateReply reply;
        int opened;
    } cases[] = { { GateReply::Wrong, 0 }, { GateReply::Empty, 0 }, { GateReply::Cancel, 0 }, { GateReply::Right, 1 } };
    // The counts add up over the loop. With Right in last place they must stay 0 through three
    // refusals and then reach 1.
    for (const auto& c : cases) {
        reply = c.reply;
        openParentView();
        EXPECT_EQ(opened.calls, c.opened) << static_cast<int>(c.reply);
        EXPECT_EQ(lookups, c.opened) << "the module is looked for only after the gate";
    }
    EXPECT_EQ(gatesShown, 4);
    // A wrong, empty or cancelled answer is expected to end quietly, with no message.
    EXPECT_TRUE(h.prompter.prompts().empty());
}

// The level comes from the child's record, read without making the child
// current; an unreadable record leaves it unknown.
TEST_F(ParentViewMenu, theViewIsForTheChosenChildWithTheLevelOfTheirRecord)
{
    h.addChild(QStringLiteral("Hanako"), UserRecord { 2, 0, 0, 0 });
    h.addChild(QStringLiteral("Taro"), UserRecord { 7, 0, 0, 0 });
    // Jiro has a file, so he can be picked from the list, but it serves as the unreadable record.
    h.folder.write(QStringLiteral("Jiro.dat"), QByteArray(3, '\0'));
    // Each addChild made its child current, so the name is emptied here to let the last check
    // notice if opening a view chooses one.
    h.state.Child.Name.clear();
    loadWithStandIn();
    auto* list = control<QListWidget>("childList");
    const struct {
        const char* child;
        int level;
    } cases[] = { { "Taro", 7 }, { "Jiro", 0 } };
    for (const auto& c : cases) {
        // With no match, value(0) gives a null pointer where an index would run past the end of
        // the list.
        list->setCurrentItem(list->findItems(QLatin1String(c.child), Qt::MatchExactly).value(0));
        openParentView();
        EXPECT_EQ(opened.child, QLatin1String(c.child));
        EXPECT_EQ(opened.level, c.level) << c.child;
        EXPECT_EQ(opened.owner, title.get());
        EXPECT_EQ(opened.services, &h.services);
        ASSERT_NE(title->parentView(), nullptr);
        title->parentView()->close();
    }
    EXPECT_TRUE(h.state.Child.Name.isEmpty()) << "looking at a record chooses no child";
}

// The view's practice button: once the view has closed, the quiz screen
// opens in practice for the child the view was about, aimed at the kind,
// even when another child was chosen in the list meanwhile.
TEST_F(ParentViewMenu, practiceStartedFromTheViewOpensTheQuizForThatChild)
{
    h.addChild(QStringLiteral("Hanako"), UserRecord { 2, 0, 0, 0 });
    h.addChild(QStringLiteral("Taro"), UserRecord { 7, 0, 0, 0 });
    loadWithStandIn();
    auto* list = control<QListWidget>("childList");
    list->setCurrentItem(list->findItems(QStringLiteral("Taro"), Qt::MatchExactly).value(0));
    openParentView();
    ASSERT_TRUE(opened.startPractice);
    // The view was opened for Taro and the list now points to Hanako, so the checks below must
    // find Taro and level 7, not level 2.
    list->setCurrentItem(list->findItems(QStringLiteral("Hanako"), Qt::MatchExactly).value(0));
    opened.startPractice(MistakeKind::OnlySeenFromAbove);
    title->parentView()->close();
    EXPECT_EQ(title->quizScreen(), nullptr) << "not from within the view's button";
    // The quiz is expected to open from the event loop, so it is looked for both before and after
    // this call.
    QCoreApplication::processEvents();
    ASSERT_NE(title->quizScreen(), nullptr);
    EXPECT_EQ(h.state.Quiz.Mode, QuizMode::Practice);
    EXPECT_EQ(h.state.Quiz.PracticeKind, MistakeKind::OnlySeenFromAbove);
    EXPECT_EQ(h.state.Child.Name, QStringLiteral("Taro"));
    EXPECT_EQ(h.state.Child.UserRecord.LevelN, 7);
    EXPECT_EQ(title->quizScreen()->windowTitle(), QStringLiteral("ハコロン？--【れんしゅう】"));
    closeQuizScreen();
}

TEST_F(ParentViewMenu, aViewThatCannotBeOpenedIsExplainedAndTheTitleGoesOn)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    // The prompter keeps the prompts of both passes, so the expected size is 1 after the first and
    // 2 after the second.
    std::size_t messages = 0;
    // Not installed, and a module that refuses the request.
    for (const OpenParentView open : { OpenParentView(nullptr), OpenParentView(refuseRequest) }) {
        loadWithStandIn(open);
        openParentView();
        ASSERT_EQ(h.prompter.prompts().size(), ++messages);
        EXPECT_TRUE(h.prompter.prompts().back().text.startsWith(
            QStringLiteral("おとな向けの画面の部品（hakoron-parent-view.so）がインストールされていないため")));
        EXPECT_EQ(title->parentView(), nullptr);
        EXPECT_TRUE(title->isVisible());
    }
}

} // namespace
} // namespace hakoron
