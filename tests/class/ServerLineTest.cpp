#include "ServerLine.h"
#include "HistoryFixtures.h"
#include "PrivatePostgres.h"
#include "ServerHistory.h"
#include "history/ClassServerSetting.h"
#include "history/ClassSync.h"
#include "history/LocalHistory.h"
#include "history/ServerRead.h"
#include "support/ScratchFolder.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace hakoron {
namespace {

using namespace std::chrono_literals;
using testing::answerOf;
using testing::at;
using testing::PrivatePostgres;
using testing::runEventsUntil;
using testing::ScratchFolder;
using testing::ServerHistory;
using testing::ServerLine;
using testing::Taro;

const ClassScope ClassOne { QStringLiteral("1組"), QStringLiteral("pc-01") };

// A school's server that stops answering, or restarts, while a classroom
// is connected to it.
class ServerLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PrivatePostgres::available())
            GTEST_SKIP() << "run through CTest, which starts the private PostgreSQL cluster";
        database_ = PrivatePostgres::createDatabase();
        line_ = std::make_unique<ServerLine>(PrivatePostgres::socketPath());
        local_ = std::make_unique<LocalHistory>(historyFilePath(folder_.folder()));
        local_->recorder.setClassIdentity(ClassOne);
    }

    ClassServer serverFor(const QString& terms) const
    {
        QString problem;
        const std::optional<QString> options = connectOptionsFrom(terms, problem);
        EXPECT_TRUE(options) << problem.toStdString();
        return { options.value_or(QString()), ClassOne.className };
    }
    ClassServer throughLine() const { return serverFor(line_->termsFor(database_)); }
    ClassServer direct() const { return serverFor(PrivatePostgres::termsFor(database_)); }

    void answer(int minute)
    {
        ASSERT_TRUE(local_->recorder.record(answerOf(Taro, at(3, 9, minute), MistakeKind::Right)));
    }
    QStringList onServer(const QString& statement) const { return PrivatePostgres::column(database_, statement); }

    QString database_;
    ScratchFolder folder_;
    std::unique_ptr<ServerLine> line_;
    std::unique_ptr<LocalHistory> local_;
};

// What a read of the class list saw, before and after the line went quiet.
struct ListRead {
    ServerProblem beforeQuiet = ServerProblem::Other;
    ServerProblem afterQuiet = ServerProblem::None;
    qint64 waitedMilliseconds = -1;
};

// The read the teacher's view makes, on its own thread: the server answers
// the first statement, then the line goes quiet in the middle of the read.
// libpq alone would wait for ever; the read gives up at its deadline and
// says why.
TEST_F(ServerLineTest, aReadOfTheClassListGivesUpAtItsDeadlineAndSaysTheServerDidNotAnswer)
{
    auto seen = std::make_shared<ListRead>();
    ServerLine* line = line_.get();
    auto* read = new ServerRead(
        throughLine(),
        [seen, line](ClassServerConnection& connection) {
            ClassServerHistory history(connection);
            history.classMembers(ClassOne.className, QDateTime());
            seen->beforeQuiet = history.problem();
            line->goQuiet();
            QElapsedTimer waited;
            waited.start();
            history.classMembers(ClassOne.className, QDateTime());
            seen->afterQuiet = history.problem();
            seen->waitedMilliseconds = waited.elapsed();
        },
        1s);
    read->start();
    ASSERT_TRUE(runEventsUntil([] { return ServerRead::running() == 0; }, 15000)) << "the read hangs";
    EXPECT_EQ(seen->beforeQuiet, ServerProblem::None);
    EXPECT_EQ(seen->afterQuiet, ServerProblem::NoAnswer);
    EXPECT_GE(seen->waitedMilliseconds, 900);
    EXPECT_LT(seen->waitedMilliseconds, 5000) << "three statements, one deadline";
    EXPECT_FALSE(serverProblemText(ServerProblem::NoAnswer).isEmpty());
}

// Every send the class's thread reports, in order.
struct Sends {
    explicit Sends(ClassSync& sync)
    {
        QObject::connect(&sync, &ClassSync::sent, &context, [this](SendOutcome outcome) { seen.push_back(outcome); });
    }
    bool reach(std::size_t count) const
    {
        return runEventsUntil([this, count] { return seen.size() >= count; }, 30000);
    }
    QObject context;
    std::vector<SendOutcome> seen;
};

TEST_F(ServerLineTest, aSendOnALineThatWentQuietEndsWithAnErrorAndTheAnswerWaitsForTheNext)
{
    ClassSync sync(ClassServerSetting { true, ClassOne.className, throughLine(), {} }, local_->file.filePath());
    Sends sends(sync);
    answer(0);
    sync.start();
    ASSERT_TRUE(sends.reach(1));
    ASSERT_EQ(sends.seen[0].sent, 1);

    line_->goQuiet();
    answer(1);
    QElapsedTimer sending;
    sending.start();
    sync.sendSoon();
    ASSERT_TRUE(sends.reach(2)) << "the send hangs";
    EXPECT_LT(sending.elapsed(), 20000);
    EXPECT_EQ(sends.seen[1].sent, 0);
    EXPECT_EQ(sends.seen[1].problem, ServerProblem::NoAnswer);
    EXPECT_EQ(sync.lastProblem(), ServerProblem::NoAnswer);
    EXPECT_EQ(local_->queue.waitingCount(), 1);

    // The next send, once the line is back, takes a fresh connection; the
    // answer arrives once.
    line_->comeBack();
    sync.sendSoon();
    ASSERT_TRUE(sends.reach(3));
    EXPECT_EQ(sends.seen[2].sent, 1);
    EXPECT_EQ(sends.seen[2].problem, ServerProblem::None);
    EXPECT_EQ(local_->queue.waitingCount(), 0);
    EXPECT_EQ(onServer(QStringLiteral("SELECT count(*) || ' ' || count(DISTINCT answer_id) FROM answers")),
              QStringList { QStringLiteral("2 2") });
}

// The server drops the connection a computer keeps open between sends;
// the next send gets through at once on a fresh one rather than failing
// and waiting for the next answer or the timer.
TEST_F(ServerLineTest, aServerThatDroppedTheOpenConnectionIsSentToOnTheFirstTry)
{
    struct Case {
        const char* how;
        std::function<void(const QString& database)> drop;
    };
    const std::vector<Case> cases {
        { "its backend ended",
          [](const QString& database) {
              PrivatePostgres::run(
                  database,
                  QStringLiteral("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity"
                                 " WHERE application_name = 'hakoron' AND datname = current_database()"));
          } },
        { "it restarted",
          [](const QString&) {
              PrivatePostgres::stop();
              PrivatePostgres::start();
          } },
    };
    int minute = 0;
    for (const Case& dropped : cases) {
        SCOPED_TRACE(dropped.how);
        ServerHistory server(direct());
        answer(++minute);
        ASSERT_EQ(sendWaitingAnswers(local_->queue, server.history).sent, 1);
        ASSERT_TRUE(server.connection.isOpen());
        dropped.drop(database_);
        answer(++minute);
        const SendOutcome outcome = sendWaitingAnswers(local_->queue, server.history);
        EXPECT_EQ(outcome.sent, 1);
        EXPECT_EQ(outcome.problem, ServerProblem::None);
        EXPECT_EQ(local_->queue.waitingCount(), 0);
    }
    EXPECT_EQ(onServer(QStringLiteral("SELECT count(*) || ' ' || count(DISTINCT answer_id) FROM answers")),
              QStringList { QStringLiteral("4 4") });
}

} // namespace
} // namespace hakoron
