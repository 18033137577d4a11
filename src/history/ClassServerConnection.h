#pragma once

#include "history/HistoryConnection.h"
#include "history/ServerDeadline.h"

namespace hakoron {

// The class's PostgreSQL server. It makes the schema on first use when the
// role may, and otherwise leaves a table that is not this program's alone.
// A server may come back, or be fixed, while the program runs: a connection
// that failed is tried again the next time. Everything it holds is made on
// first use, so it can be made on one thread and used on another, but then
// only there: a Qt SQL connection belongs to the thread that opened it.
class ClassServerConnection final : public HistoryConnection {
public:
    explicit ClassServerConnection(ClassServer server);
    ~ClassServerConnection() override;

    SqlEngine engine() const override { return SqlEngine::PostgreSQL; }
    QString filePath() const override { return {}; }
    ServerProblem serverProblem() const override { return problem_; }
    void noteFailure() override;

    // Within a piece of work a server that could not be reached is not
    // tried again: the work ends after one connect timeout, not one per
    // statement.
    void startWork(std::chrono::milliseconds within) override;
    void finishWork() override;

    const ClassServer& server() const { return server_; }

private:
    std::unique_ptr<SqlSession> open() override;
    Opening start(SqlSession& session);
    // Why the server failed, the deadline's running out first.
    ServerProblem problemOf(const QSqlError& error) const;

    ClassServer server_;
    ServerProblem problem_ = ServerProblem::None;
    // Made on the first piece of work, on the connection's thread.
    std::unique_ptr<ServerDeadline> deadline_;
    bool working_ = false;
    bool openFailedInWork_ = false;
};

// What a server's error message says went wrong.
ServerProblem serverProblemOf(const QString& error);
// The same, first from the statement's SQLSTATE where the server gave one,
// which reads the same whatever language the server speaks.
ServerProblem serverProblemOf(const QSqlError& error);

} // namespace hakoron
