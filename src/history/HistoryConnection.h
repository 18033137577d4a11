#pragma once

#include "history/HistoryTypes.h"
#include "history/SqlSession.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace hakoron {

// A connection to a database the learning record is kept in: the file on
// this computer or the class's server. Opened, and brought to the current
// schema, on first use. The record's jobs (recording, the send queue, the
// class's figures, the parent's view) run their statements through it;
// what a failure means is the connection's own business. A connection
// belongs to the thread that first uses it.
class HistoryConnection {
public:
    HistoryConnection() = default;
    virtual ~HistoryConnection();
    HistoryConnection(const HistoryConnection&) = delete;
    HistoryConnection& operator=(const HistoryConnection&) = delete;

    virtual SqlEngine engine() const = 0;
    // The file it keeps; empty for a server.
    virtual QString filePath() const = 0;

    // The statement prepared, the values bound and run, standing on its
    // first row. Empty when the database cannot be used now (the connection
    // has noted why) or the statement failed (noteFailure tells what that
    // means). Inside inTransaction it notes nothing.
    std::optional<QSqlQuery> select(const QString& statement, const QVariantList& values);
    // A statement prepared once and kept while the connection stays open;
    // null when the database cannot be used now or the statement fails to
    // prepare. Run it with exec.
    QSqlQuery* prepared(const QString& statement);
    bool exec(QSqlQuery& query);
    // The work's statements, all or nothing. False when the database cannot
    // be used now, or the work or the transaction failed.
    bool inTransaction(const std::function<bool()>& work, TransactionEnd end = TransactionEnd::Commit);
    // After a statement failed, outside a transaction: the connection takes
    // what the failure says about the database into its condition.
    virtual void noteFailure() = 0;
    // Closes the connection; the next use opens it afresh. No query of it
    // may still be alive.
    void close();
    // A session is open, from an earlier use.
    bool isOpen() const { return session_ != nullptr; }

    // The uses until finishWork are one piece of work that must end within
    // the time. A server's connection cuts off a wait past it (the statement
    // fails, and serverProblem says NoAnswer); a file's takes no notice.
    virtual void startWork(std::chrono::milliseconds within) { (void)within; }
    virtual void finishWork() { }

    // How much what was read through it can be trusted. Asked before any
    // use, it opens the database first, so a damaged file shows at once.
    HistoryCondition condition();
    // The answers that could not be written through it since it was made:
    // in the program, those of this run.
    int lostAnswers() const { return lostAnswers_; }
    void noteLostAnswer();
    // Why a server could not be used the last time it was tried; None after
    // it was used, and always for a file.
    virtual ServerProblem serverProblem() const = 0;

protected:
    // A session opened and brought to the current schema; null when the
    // database cannot be used now, its condition then says why.
    virtual std::unique_ptr<SqlSession> open() = 0;
    // The open session, opened now if need be; null when it cannot be.
    SqlSession* session();
    // The session if it is open; null otherwise.
    SqlSession* current() const { return session_.get(); }
    void setCondition(HistoryCondition condition) { condition_ = condition; }
    void markIncomplete();

private:
    std::unique_ptr<SqlSession> session_;
    HistoryCondition condition_ = HistoryCondition::Complete;
    int lostAnswers_ = 0;
};

} // namespace hakoron
