// The words of the adults' windows: Japanese beyond a short list of names,
// and a help page of their own behind a button and F1.

#include "HistoryFixtures.h"
#include "history/ClassServerConnection.h"
#include "history/ClassServerHistory.h"
#include "history/ClassServerSetting.h"
#include "history/ClassSync.h"
#include "parent/ClassViewWindow.h"
#include "parent/ParentGateDialog.h"
#include "parent/ParentViewWindow.h"
#include "support/ForeignWords.h"
#include "support/ScreenHarness.h"

#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::answerOf;
using testing::at;
using testing::clickButton;
using testing::foreignWordsReport;
using testing::ScreenHarness;
using testing::Taro;
using testing::textsShownBy;

// Every report in these tests is given this day rather than the clock's, so what they show does
// not change with the day the tests run.
const QDate Today(2025, 3, 20);

// Titles, series, bar sets and axes of the view's charts.
QStringList chartTexts(const QWidget& window)
{
    QStringList texts;
    for (const QChartView* view : window.findChildren<QChartView*>()) {
        const QChart* chart = view->chart();
        texts << chart->title();
        for (const QAbstractSeries* series : chart->series()) {
            texts << series->name();
            // Bar sets hang on a bar series only; the cast gives null for other kinds of series,
            // whose name is already taken above.
            if (const auto* bars = qobject_cast<const QBarSeries*>(series))
                for (const QBarSet* set : bars->barSets())
                    texts << set->label();
        }
        for (QAbstractAxis* axis : chart->axes()) {
            texts << axis->titleText();
            if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
                texts << categories->categories();
        }
    }
    // An unset title or name comes back empty and says nothing about the language, so empty texts
    // are dropped before the check.
    texts.removeAll(QString());
    return texts;
}

// Puts the text, title and file filter of every recorded prompt in one list, so that messages and
// file dialogs get the same check as the words in the window.
QStringList promptTexts(const testing::ScriptedPrompter& prompter)
{
    QStringList texts;
    for (const testing::RecordedPrompt& prompt : prompter.prompts())
        texts << prompt.text << prompt.title << prompt.filter;
    texts.removeAll(QString());
    return texts;
}

// Every kind of answer in every test, so that every name and suggestion
// is on screen somewhere.
void answerEveryKind(LocalHistory& history)
{
    // Counts the answers and also varies them. The first kind gets minute 0, day 19, level 3 and
    // turn 0 in MagicBlocks, then minute 1, day 20 and turn 1 in QuestionSet, then minute 2, day
    // 19 and turn 2 in Review. The next kind starts at minute 3 with day 20, level 4 and turn 3.
    int minute = 0;
    for (const MistakeKind kind : AllMistakeKinds) {
        for (const QuizMode mode : { QuizMode::MagicBlocks, QuizMode::QuestionSet, QuizMode::Review }) {
            AnswerRecord answer = answerOf(Taro, at(19 + minute % 2, 9, minute), kind);
            answer.right = kind == MistakeKind::Right;
            answer.mode = mode;
            // A level goes only with MagicBlocks; the other two modes get level 0 and question
            // number 2, and only QuestionSet names a set.
            answer.level = mode == QuizMode::MagicBlocks ? 3 + minute % 2 : 0;
            answer.questionNumber = mode == QuizMode::MagicBlocks ? 0 : 2;
            answer.setName = mode == QuizMode::QuestionSet ? QStringLiteral("ふゆ") : QString();
            answer.turn = minute % 4;
            // A failed ASSERT leaves only this function; the calling test carries on with fewer
            // answers, already marked as failed.
            ASSERT_TRUE(history.recorder.record(answer));
            ++minute;
        }
    }
}

TEST(AdultsWords, theParentsViewSpeaksJapaneseOnEveryPageAndInEveryMessage)
{
    ScreenHarness h;
    answerEveryKind(h.history);
    h.folder.write(Taro + QStringLiteral(".wrg"), testing::bytesOf({ 3, 0, 1 }));
    // The two exports are given one path that can be written and one in a folder that was never
    // made, so what is said about a failed export is collected too.
    h.prompter.saveAs(h.folder.path(QStringLiteral("kiroku.csv")))
        .saveAs(h.folder.path(QStringLiteral("no-such-folder/kiroku.csv")));
    ParentViewWindow view(ParentReport(h.history.answers, Taro, Today, 4), h.prompter, h.help, h.history.answers,
                          h.spriteSheet);
    view.showClassNote(classModeNote(ClassServerSetting {}, ServerProblem::Unreachable, 3));
    view.show();
    QStringList shown;
    auto* wrongAnswers = testing::findControl<QTreeWidget>(view, QStringLiteral("wrongAnswerList"));
    ASSERT_GT(wrongAnswers->topLevelItemCount(), 8);
    for (int row = 0; row < wrongAnswers->topLevelItemCount(); ++row) {
        view.showWrongAnswer(row);
        shown << textsShownBy(view);
    }
    // Charts draw their words in a graphics scene, not in child widgets, so they are read from the
    // chart objects.
    shown << chartTexts(view);
    clickButton(view, QStringLiteral("exportChildCsvButton"));
    shown << textsShownBy(view);
    clickButton(view, QStringLiteral("exportEveryoneCsvButton"));
    clickButton(view, QStringLiteral("printWrongQuestionsButton"));
    // Printing runs once with the earlier contents of the child's .wrg file and once with these,
    // so that the prompts of both runs are collected.
    h.folder.write(Taro + QStringLiteral(".wrg"), testing::bytesOf({ 0, 0 }));
    clickButton(view, QStringLiteral("printWrongQuestionsButton"));
    shown << promptTexts(h.prompter);
    // The check for foreign words would also pass if nothing had been shown. Finding the name of
    // each kind proves that the recorded answers reached the collected texts.
    for (const MistakeKind kind : AllMistakeKinds)
        EXPECT_TRUE(shown.join(QLatin1Char('\n')).contains(mistakeKindName(kind)))
            << mistakeKindKey(kind).toStdString();
    EXPECT_EQ(foreignWordsReport(shown), "");
}

TEST(AdultsWords, aDamagedRecordIsNamedInJapanese)
{
    ScreenHarness h;
    h.folder.write(QStringLiteral("hakoron-history.sqlite"), "not a learning record");
    // The refused record confirms that the damage is really met; otherwise the view below might
    // show an ordinary record without answers.
    EXPECT_FALSE(h.history.recorder.record(answerOf(Taro, at(20, 9, 0), MistakeKind::Right)));
    ParentViewWindow view(ParentReport(h.history.answers, Taro, Today, 1), h.prompter, h.help, h.history.answers,
                          h.spriteSheet);
    EXPECT_EQ(foreignWordsReport(textsShownBy(view)), "");
}

// The gate guards both views: it says it is for adults of either kind and
// carries the view's own title.
TEST(AdultsWords, theGateSpeaksToParentsAndTeachersInJapanese)
{
    ScreenHarness h;
    ParentGateDialog gate(h.random, h.help, QStringLiteral("クラスのようす"), HelpPage::ClassView);
    EXPECT_EQ(gate.windowTitle(), QStringLiteral("クラスのようす"));
    const QStringList shown = textsShownBy(gate);
    EXPECT_TRUE(shown.join(QLatin1Char('\n')).contains(QStringLiteral("おとな（保護者・先生）向け")));
    EXPECT_FALSE(shown.join(QLatin1Char('\n')).contains(QStringLiteral("おうちのかた向け")));
    EXPECT_EQ(foreignWordsReport(shown), "");
}

// A server that cannot be reached, read the way the window reads it, and
// every reason a server can give.
TEST(AdultsWords, theClassViewAndWhatItSaysAboutTheServerAreJapanese)
{
    ScreenHarness h;
    // Nothing is expected to listen on port 1 of the test machine, and the timeout limits the wait
    // to about two seconds where no refusal comes at once.
    const ClassServer server { QStringLiteral("host=127.0.0.1 port=1 dbname=hakoron connect_timeout=2"),
                               QStringLiteral("3年1組") };
    ClassViewWindow view(server, h.prompter, h.help, h.spriteSheet);
    ClassServerConnection connection(server);
    view.showReport(ClassReport(ClassServerHistory(connection), server.className, Today));
    QStringList shown = textsShownBy(view);
    // Which problem comes up depends on the machine, for example on whether the database driver is
    // installed, so anything but None will do.
    EXPECT_TRUE(view.report()->problem() != ServerProblem::None);
    // The list is written out by hand: a new ServerProblem is checked only once it is added here.
    for (const ServerProblem problem : { ServerProblem::None, ServerProblem::Unreachable, ServerProblem::NoAnswer,
                                         ServerProblem::LoginRefused, ServerProblem::NoRights, ServerProblem::NotOurs,
                                         ServerProblem::NoDriver, ServerProblem::Certificate, ServerProblem::Other })
        shown << serverProblemText(problem) << classModeNote(ClassServerSetting {}, problem, 2);
    shown.removeAll(QString());
    EXPECT_EQ(foreignWordsReport(shown), "");
}

// Each adults' window opens its own page over itself, from its button and
// from F1.
TEST(AdultsWords, eachAdultsWindowOpensItsOwnHelpPage)
{
    ScreenHarness h;
    ParentViewWindow parentView(ParentReport(h.history.answers, Taro, Today, 1), h.prompter, h.help, h.history.answers,
                                h.spriteSheet);
    ClassViewWindow classView(ClassServer { QStringLiteral("host=127.0.0.1 port=1"), QStringLiteral("3年1組") },
                              h.prompter, h.help, h.spriteSheet);
    ParentGateDialog gate(h.random, h.help, QStringLiteral("おうちのかたへ"), HelpPage::ParentView);
    // The two views know their own pages, while the gate is told its page when it is built, here
    // the parents' one.
    const struct {
        QWidget* window;
        HelpPage page;
    } cases[] = {
        { &parentView, HelpPage::ParentView },
        { &classView, HelpPage::ClassView },
        { &gate, HelpPage::ParentView },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        h.help.requests.clear();
        c.window->show();
        // Qt gives keyboard shortcuts to the active window, so F1 is pressed only after the window
        // is both on screen and active.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
        c.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.window));
        clickButton(*c.window, QStringLiteral("helpButton"));
        QTest::keyClick(c.window, Qt::Key_F1);
        // One request comes from the button and one from F1. The check is fatal because the loop
        // below would pass on an empty list.
        ASSERT_EQ(h.help.requests.size(), 2u);
        for (const testing::HelpRequest& request : h.help.requests) {
            EXPECT_EQ(request.owner, c.window);
            EXPECT_EQ(request.page, c.page);
        }
        EXPECT_FALSE(c.window->isHidden()) << "help leaves the window open";
        c.window->hide();
    }
}

} // namespace
} // namespace hakoron
