#pragma once

#include "history/SqlDialect.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>

namespace hakoron {

// How a transaction ends when its work went well.
enum class TransactionEnd { Commit, TakeBack };

// What opening a database for the learning record came to.
enum class Opening {
    Ready,
    Failed, // could not be opened or brought up to date now
    NotADatabase, // SQLite cannot read the file as a database
    Damaged, // SQLite reads it as a database and finds it broken
    NotOurs, // made by a newer version of this program, or by another program
};

// One named Qt SQL connection and the statements run on it. Qt requires
// every query on a connection to be gone before the connection is removed,
// so the prepared statements go first in the destructor and other queries
// never outlive a call of their user. A connection belongs to the thread
// that made it.
class SqlSession {
public:
    explicit SqlSession(SqlEngine engine);
    ~SqlSession();
    SqlSession(const SqlSession&) = delete;
    SqlSession& operator=(const SqlSession&) = delete;

    SqlEngine engine() const { return engine_; }
    QSqlDatabase& database() { return database_; }

    // Opens the database; false when it could not be, and lastError says why.
    bool open();
    // Opens the database unless it is open, and reads the schema version it
    // is at; empty when either failed, and the error says why when it was
    // the reading.
    std::optional<int> openAtVersion(QSqlError* error);
    // Sets the connection up and brings a database this program may write
    // from the version up to the current one.
    Opening bringUpToDate(int version);

    // The statement run with the values bound, standing on its first row;
    // empty when it failed.
    std::optional<QSqlQuery> run(const QString& statement, const QVariantList& values);
    // The statement prepared on first use and kept while the session lasts;
    // null when it cannot be prepared.
    QSqlQuery* prepared(const QString& statement);
    // Runs a prepared statement with the values bound now, and lets its
    // result go. False when it failed.
    bool exec(QSqlQuery& query);
    // The work and its statements, all or nothing. False when the work or
    // the transaction failed; nothing is kept then.
    bool inTransaction(const std::function<bool()>& work, TransactionEnd end = TransactionEnd::Commit);

    void noteError(const QSqlError& error);
    // The last failure, for telling what went wrong on a server.
    const QSqlError& lastError() const { return lastError_; }
    // A statement found the database itself broken.
    bool damaged() const { return damaged_; }

private:
    SqlEngine engine_;
    QString name_;
    QSqlDatabase database_;
    std::map<QString, QSqlQuery> prepared_;
    QSqlError lastError_;
    bool damaged_ = false;
};

} // namespace hakoron
