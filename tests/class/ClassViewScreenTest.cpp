/*
 * Drives the class window against databases in a private PostgreSQL cluster, from filling the
 * server to reading the labels, lists and exported files. Answers are first recorded in a
 * throwaway local history and sent on, so the server holds what a real computer would have sent.
 * Some tests hand the window a finished report; others let it read by itself in the background and
 * run the event loop until a condition holds or a time limit passes. A line placed before the
 * server can go quiet to imitate one that hangs. The last test leaves the window out and follows
 * an answer from the recorder through the sending thread.
 */
#include "HistoryFixtures.h"
#include "PrivatePostgres.h"
#include "ServerHistory.h"
#include "ServerLine.h"
#include "history/ClassServerSetting.h"
#include "history/ClassSync.h"
#include "parent/ClassViewWindow.h"
#include "parent/ParentViewWindow.h"
#include "support/ScreenHarness.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace hakoron {
namespace {

using testing::answerOf;
using testing::PrivatePostgres;
using testing::runEventsUntil;
using testing::ScratchFolder;
using testing::ScreenHarness;
using testing::ServerHistory;

using testing::Hanako;
using testing::Taro;

// A week from Monday 10 March 2025; "today" is its Thursday.
const QDate Today(2025, 3, 13);
// Minutes past nine o'clock in March 2025, so the minute has to stay within 0 to 59 for the time
// to be valid.
QDateTime onDay(int day, int minute) { return QDateTime(QDate(2025, 3, day), QTime(9, minute)); }

// The row must exist, as the item is used without a check; callers assert the row count first.
QStringList rowTexts(const QTreeWidget& list, int row)
{
    QStringList texts;
    for (int column = 0; column < list.columnCount(); ++column)
        texts.append(list.topLevelItem(row)->text(column));
    return texts;
}

// Every test gets a fresh database and a fresh harness, so rows sent by one test don't show up in
// the counts of another.
class ClassView : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test's body from running, so no test goes on without a
        // database.
        if (!PrivatePostgres::available())
            GTEST_SKIP() << "run through CTest, which starts the private PostgreSQL cluster";
        database_ = PrivatePostgres::createDatabase();
        QString problem;
        server_ = ClassServer { connectOptionsFrom(PrivatePostgres::termsFor(database_), problem).value_or(QString()),
                                QStringLiteral("3年1組") };
    }

    // Answers given in the class on one computer, sent to the server.
    void answerOn(const QString& computer, const std::vector<AnswerRecord>& answers)
    {
        // Each call has a local history of its own, apart from the harness's, so several calls
        // stand for several computers. The folder goes when the call ends; what was sent stays on
        // the server.
        ScratchFolder folder;
        LocalHistory local(historyFilePath(folder.folder()));
        local.recorder.setClassIdentity(ClassScope { server_.className, computer });
        for (const AnswerRecord& answer : answers)
            ASSERT_TRUE(local.recorder.record(answer));
        ServerHistory server(server_);
        // Comparing the number sent with the number given catches a partial send here, before it
        // could show as a wrong figure in the window. A failed ASSERT leaves only this helper; the
        // test that called it goes on.
        ASSERT_EQ(sendWaitingAnswers(local.queue, server.history).sent, static_cast<int>(answers.size()));
    }

    // Builds on answerOf, then sets the right flag from the kind so the two can't disagree: only
    // MistakeKind::Right counts as right.
    static AnswerRecord answer(const QString& child, const QDateTime& time, MistakeKind kind, int level)
    {
        AnswerRecord record = answerOf(child, time, kind);
        record.right = kind == MistakeKind::Right;
        record.level = level;
        return record;
    }

    // The class's server through a line of the test's.
    ClassServer through(const testing::ServerLine& line) const
    {
        // Same database and class name as server_, with only the connection going through the
        // line. Answers sent with answerOn use server_ itself and so arrive even while the line is
        // quiet.
        QString problem;
        return { connectOptionsFrom(line.termsFor(database_), problem).value_or(QString()), server_.className };
    }

    ScreenHarness h;
    QString database_;
    ClassServer server_;
};

TEST_F(ClassView, listsEveryChildOfTheClassWithThisWeeksFiguresAndOpensOneChildsOwnView)
{
    // The answer of the 7th falls on the Friday before the week, so four count: one right of four
    // gives 25%, and OnlyCubesThatShow leads LittleOver by two to one.
    answerOn(QStringLiteral("pc-01"),
             { answer(Taro, onDay(7, 0), MistakeKind::Right, 4), answer(Taro, onDay(10, 0), MistakeKind::Right, 5),
               answer(Taro, onDay(11, 0), MistakeKind::OnlyCubesThatShow, 5),
               answer(Taro, onDay(12, 0), MistakeKind::OnlyCubesThatShow, 5),
               answer(Taro, onDay(13, 0), MistakeKind::LittleOver, 5) });
    // The same name on another computer makes a row of its own. One right answer of one gives
    // 100%, and with no mistake made the last column has a dash.
    answerOn(QStringLiteral("pc-02"), { answer(Taro, onDay(11, 0), MistakeKind::Right, 2) });
    // Played last week only: listed with nothing this week.
    answerOn(QStringLiteral("pc-03"), { answer(Hanako, onDay(6, 0), MistakeKind::FarOff, 3) });

    ClassViewWindow view(server_, h.prompter, h.help, h.spriteSheet);
    // The report is built here with the fixed Today, so the week's figures don't depend on the day
    // the test is run.
    view.showReport(ClassReport(ServerHistory(server_).history, server_.className, Today));
    const auto* list = view.findChild<QTreeWidget*>(QStringLiteral("classList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // In the order of the kana, then of the computer.
    EXPECT_EQ(rowTexts(*list, 0),
              (QStringList { Taro, QStringLiteral("pc-01"), QStringLiteral("4"), QStringLiteral("25%"), levelText(5),
                             mistakeKindName(MistakeKind::OnlyCubesThatShow) }));
    EXPECT_EQ(rowTexts(*list, 1),
              (QStringList { Taro, QStringLiteral("pc-02"), QStringLiteral("1"), QStringLiteral("100%"), levelText(2),
                             QStringLiteral("—") }));
    // The level still shows although she has no answers this week, so it isn't limited to the week
    // as the other figures are.
    EXPECT_EQ(rowTexts(*list, 2),
              (QStringList { Hanako, QStringLiteral("pc-03"), QStringLiteral("0"), QStringLiteral("—"), levelText(3),
                             QStringLiteral("—") }));
    EXPECT_TRUE(view.findChild<QLabel*>(QStringLiteral("heading"))->text().contains(QStringLiteral("3/10")));

    int viewsShown = 0;
    // Stands in for showing the dialog, so the checks run inside the call with no one there to
    // close it. The count goes up first: a failed ASSERT leaves only the lambda, and the wait
    // below still ends.
    view.runChildView = [&](QDialog& dialog) {
        ++viewsShown;
        auto& child = static_cast<ParentViewWindow&>(dialog);
        EXPECT_EQ(child.report().child(), Taro);
        // The totals cover his whole record on pc-01, including the 7th, hence 5 here against 4 in
        // the class's row. The wrong ones are those of the 11th, 12th and 13th.
        EXPECT_EQ(child.report().totals().answers, QStringLiteral("5問"));
        // The other たろう's answer is not his.
        EXPECT_EQ(child.report().wrongAnswers().size(), 3U);
        // isVisibleTo asks whether the button would show if the dialog did; isVisible would be
        // false for any button of a dialog not on the screen.
        EXPECT_FALSE(child.findChild<QPushButton*>(QStringLiteral("printWrongQuestionsButton"))->isVisibleTo(&child));
        EXPECT_FALSE(child.findChild<QPushButton*>(QStringLiteral("exportEveryoneCsvButton"))->isVisibleTo(&child));
        // The answers the export writes were read with the view, off the
        // screen's thread.
        const QString childCsv = h.folder.path(QStringLiteral("taro.csv"));
        // The file name has to be ready before the click, since the export asks for it and has
        // written the file by the time click returns.
        h.prompter.saveAs(childCsv);
        child.findChild<QPushButton*>(QStringLiteral("exportChildCsvButton"))->click();
        QFile written(childCsv);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(written.readAll()).count(QStringLiteral("\r\n")), 1 + 5) << "a heading and his 5";
    };
    // Only starts the read. The note is checked before the event loop runs, because it is hidden
    // again once the child's view has opened.
    view.openChild(0);
    const auto* reading = view.findChild<QLabel*>(QStringLiteral("readingNote"));
    EXPECT_TRUE(reading->text().contains(Taro)) << "says whose record it reads";
    ASSERT_TRUE(runEventsUntil([&viewsShown] { return viewsShown > 0; }, 15000));
    EXPECT_EQ(viewsShown, 1);
    EXPECT_TRUE(reading->isHidden());

    const QString csv = h.folder.path(QStringLiteral("class.csv"));
    h.prompter.saveAs(csv);
    view.findChild<QPushButton*>(QStringLiteral("exportClassCsvButton"))->click();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first three bytes are left out so that the heading compares from its first letter. The
    // last line ends in a line break too, and the empty part after it is skipped: a heading and
    // three children make 4 lines.
    const QStringList lines
        = QString::fromUtf8(file.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("名前,コンピューター,今週の答え,今週の正答率,レベル,今週多い間違い"));
    EXPECT_EQ(
        lines[1],
        QStringLiteral("たろう,pc-01,4,25%,%1,%2").arg(levelText(5), mistakeKindName(MistakeKind::OnlyCubesThatShow)));
}

TEST_F(ClassView, aWrongPasswordIsSaidInTheView)
{
    ScratchFolder secrets;
    secrets.write(QStringLiteral("pgpass"), "*:*:*:hakoron_locked:wrong-password\n");
    // libpq ignores a password file that group or others may read, and the login would then fail
    // for want of a password, not for a wrong one.
    QFile::setPermissions(secrets.path(QStringLiteral("pgpass")), QFile::ReadOwner | QFile::WriteOwner);
    ::setenv("PGPASSFILE", secrets.path(QStringLiteral("pgpass")).toLocal8Bit().constData(), 1);
    QString problem;
    const ClassServer locked { connectOptionsFrom(
                                   PrivatePostgres::termsFor(database_, QStringLiteral("hakoron_locked")), problem)
                                   .value_or(QString()),
                               server_.className };
    ClassViewWindow view(locked, h.prompter, h.help, h.spriteSheet);
    view.readClass();
    // The variable has to stay set until the background read is over. The result is kept and
    // asserted only after unsetting it, so a failed wait doesn't leave it set for later tests. A
    // refused login also brings a report, one that carries the problem.
    const bool read = runEventsUntil([&view] { return view.report().has_value(); }, 15000);
    ::unsetenv("PGPASSFILE");
    ASSERT_TRUE(read);
    const auto* said = view.findChild<QLabel*>(QStringLiteral("serverProblem"));
    ASSERT_NE(said, nullptr);
    EXPECT_FALSE(said->isHidden());
    EXPECT_FALSE(view.findChild<QPushButton*>(QStringLiteral("readAgainButton"))->isHidden());
    EXPECT_EQ(said->text(), serverProblemText(ServerProblem::LoginRefused));
    EXPECT_TRUE(said->text().contains(QStringLiteral("ログインできません")));
    EXPECT_FALSE(view.findChild<QPushButton*>(QStringLiteral("openChildButton"))->isEnabled());
}

// A child's view read while the server is away is not opened empty: the
// class's window says the server cannot be reached, and reading again once
// it is back opens the view and takes the red line away.
TEST_F(ClassView, aChildsViewReadWhileTheServerIsAwaySaysSoAndOpensOnceItIsBack)
{
    answerOn(QStringLiteral("pc-01"),
             { answer(Taro, onDay(11, 0), MistakeKind::Right, 2), answer(Taro, onDay(12, 0), MistakeKind::FarOff, 2) });
    ClassViewWindow view(server_, h.prompter, h.help, h.spriteSheet);
    view.showReport(ClassReport(ServerHistory(server_).history, server_.className, Today));
    std::vector<int> answersShown;
    // Notes 1 for a view with both answers and 0 for any other, so the comparison with { 1 } below
    // checks the figure and that just one view opened.
    view.runChildView = [&answersShown](QDialog& dialog) {
        answersShown.push_back(static_cast<ParentViewWindow&>(dialog).report().totals().answers
                               == QStringLiteral("2問"));
    };
    const auto* reading = view.findChild<QLabel*>(QStringLiteral("readingNote"));
    auto* again = view.findChild<QPushButton*>(QStringLiteral("readAgainButton"));

    // The class was read before the stop, so row 0 is still there to open while the server is
    // down.
    PrivatePostgres::stop();
    view.openChild(0);
    const bool said = runEventsUntil([again] { return !again->isHidden(); }, 15000);
    // Started again before anything is asserted, as a failed ASSERT would otherwise leave the
    // cluster stopped for the tests that follow.
    PrivatePostgres::start();
    ASSERT_TRUE(said);
    EXPECT_TRUE(answersShown.empty()) << "no empty record shown for a child who has answers";
    EXPECT_TRUE(reading->text().contains(Taro)) << reading->text().toStdString();
    EXPECT_TRUE(reading->text().contains(serverProblemText(ServerProblem::Unreachable)))
        << reading->text().toStdString();
    EXPECT_FALSE(reading->styleSheet().isEmpty()) << "said in red";

    // The button repeats the read that failed, here the child's and not the class's, so the view
    // opens without another openChild.
    again->click();
    ASSERT_TRUE(runEventsUntil([&answersShown] { return !answersShown.empty(); }, 15000));
    EXPECT_EQ(answersShown, std::vector<int> { 1 }) << "his two answers";
    EXPECT_TRUE(reading->isHidden());
    EXPECT_TRUE(again->isHidden());
}

// The server's line accepts and never answers: the view says it reads, and
// closes at once while the read hangs; the read, left behind, ends by
// itself without touching the window.
TEST_F(ClassView, theViewSaysItReadsAndClosesAtOnceWhileTheServerDoesNotAnswer)
{
    // Held by pointer so the line can be dropped in the middle of the test, which is what ends the
    // hanging read.
    auto line = std::make_unique<testing::ServerLine>(PrivatePostgres::socketPath());
    line->goQuiet();
    const ClassServer quiet = through(*line);
    // Made with new because WA_DeleteOnClose has the window delete itself; on the stack it would
    // be destroyed twice.
    auto* view = new ClassViewWindow(quiet, h.prompter, h.help, h.spriteSheet);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->show();
    view->readClass();
    const auto* reading = view->findChild<QLabel*>(QStringLiteral("readingNote"));
    EXPECT_EQ(reading->text(), QStringLiteral("サーバーから読み込んでいます…"));
    EXPECT_TRUE(reading->isVisible());
    EXPECT_FALSE(view->findChild<QPushButton*>(QStringLiteral("openChildButton"))->isEnabled());
    const QPointer<ClassViewWindow> closing(view);
    view->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
    // Closing only posts the deletion. This delivers it without running the event loop, and the
    // QPointer turns null once the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(ServerRead::running(), 1) << "the window closed without waiting for the read";

    // Waiting for the count to reach 0 also keeps this read from being counted in a later test,
    // since running() is shared by the whole program.
    line.reset();
    EXPECT_TRUE(runEventsUntil([] { return ServerRead::running() == 0; }, 15000));
}

// A read that outlasts the deadline is given up on, with the reason and a
// button to read again; what it brings later is left unseen.
TEST_F(ClassView, aReadPastTheDeadlineIsGivenUpOnAndCanBeMadeAgain)
{
    auto line = std::make_unique<testing::ServerLine>(PrivatePostgres::socketPath());
    line->goQuiet();
    const ClassServer quiet = through(*line);
    answerOn(QStringLiteral("pc-01"), { answer(Taro, QDateTime::currentDateTime(), MistakeKind::Right, 2) });
    ClassViewWindow view(quiet, h.prompter, h.help, h.spriteSheet);
    // Must be set before readClass. With 300 ms the window gives up well within the 5 seconds the
    // test waits.
    view.readDeadline = std::chrono::milliseconds(300);
    view.readClass();
    auto* again = view.findChild<QPushButton*>(QStringLiteral("readAgainButton"));
    ASSERT_TRUE(runEventsUntil([again] { return !again->isHidden(); }, 5000));
    const auto* reading = view.findChild<QLabel*>(QStringLiteral("readingNote"));
    EXPECT_TRUE(reading->text().contains(QStringLiteral("答えない"))) << reading->text().toStdString();
    // Giving up leaves no report at all, unlike a refused login, which brings one with a problem.
    EXPECT_FALSE(view.report().has_value());

    line->comeBack();
    again->click();
    ASSERT_TRUE(runEventsUntil([&view] { return view.report().has_value(); }, 5000));
    EXPECT_EQ(view.report()->problem(), ServerProblem::None);
    EXPECT_EQ(view.findChild<QTreeWidget*>(QStringLiteral("classList"))->topLevelItemCount(), 1);
    EXPECT_TRUE(reading->isHidden());
    EXPECT_TRUE(again->isHidden());

    // The first read ends when the line goes; the class stays as read.
    line.reset();
    // Checked again after the late read has ended: its outcome must not replace the report and the
    // single row that the second read brought.
    ASSERT_TRUE(runEventsUntil([] { return ServerRead::running() == 0; }, 15000));
    EXPECT_EQ(view.report()->problem(), ServerProblem::None);
    EXPECT_EQ(view.findChild<QTreeWidget*>(QStringLiteral("classList"))->topLevelItemCount(), 1);
}

// The program's own path: an answer recorded on the screen's thread is on
// the server soon after, sent by the class's thread.
TEST_F(ClassView, anAnswerRecordedInClassModeReachesTheServerFromItsOwnThread)
{
    const ClassServerSetting setting { true, server_.className, server_, {} };
    // Works on the same history file as the harness's recorder, so the thread finds the answers
    // recorded here.
    ClassSync sync(setting, h.history.file.filePath());
    h.history.recorder.setClassIdentity(sync.identity());
    h.history.recorder.answerWaiting = [&sync] { sync.sendSoon(); };
    // Each send the thread reports ends a turn of the loop; a timer ends it
    // should the answer never go.
    QEventLoop loop;
    QObject::connect(&sync, &ClassSync::sent, &loop, &QEventLoop::quit);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // Leaves the loop with 1 where a reported send leaves it with 0, which is how the while below
    // tells the two apart.
    QObject::connect(&giveUp, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    giveUp.start(20000);
    sync.start();
    ASSERT_TRUE(h.history.recorder.record(answer(Taro, onDay(11, 0), MistakeKind::Right, 1)));
    EXPECT_EQ(h.history.queue.waitingCount(), 1) << "recorded here first";
    // A reported send need not have carried this answer, so the queue is looked at again after
    // each one, until it is empty or the 20 seconds are up.
    while (h.history.queue.waitingCount() > 0 && loop.exec() == 0) { }
    EXPECT_EQ(h.history.queue.waitingCount(), 0);
    EXPECT_EQ(sync.lastProblem(), ServerProblem::None);
    EXPECT_EQ(PrivatePostgres::column(database_, QStringLiteral("SELECT child || ' ' || computer FROM answers")),
              QStringList { Taro + QLatin1Char(' ') + computerName() });
    // The callback refers to sync, which ends with this test's body while the recorder lives on in
    // the fixture.
    h.history.recorder.answerWaiting = nullptr;
}

} // namespace
} // namespace hakoron
