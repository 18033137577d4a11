#include "history/SqlSession.h"

namespace hakoron {

namespace {

// Named after the session's own address, which no other live session
// shares. A counter would not do: the parent's view module carries its own
// copy of this code, and its count would start again at 1 beside a
// session of the program's.
QString uniqueConnectionName(const void* session)
{
    return QStringLiteral("hakoron-history-%1").arg(reinterpret_cast<quintptr>(session), 0, 16);
}

} // namespace

SqlSession::SqlSession(SqlEngine engine)
    : engine_(engine)
    , name_(uniqueConnectionName(this))
    , database_(QSqlDatabase::addDatabase(driverName(engine), name_))
{
}

SqlSession::~SqlSession()
{
    prepared_.clear();
    database_.close();
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

bool SqlSession::open()
{
    if (database_.open())
        return true;
    lastError_ = database_.lastError();
    return false;
}

std::optional<int> SqlSession::openAtVersion(QSqlError* error)
{
    if (!database_.isOpen() && !open())
        return std::nullopt;
    // Reading the version is the first thing that touches the database, and
    // it only reads: a damaged file is found before anything writes to it.
    const std::optional<int> version = readSchemaVersion(database_, engine_, error);
    if (!version)
        lastError_ = *error;
    return version;
}

Opening SqlSession::bringUpToDate(int version)
{
    if (!setUpConnection(database_, engine_)) {
        lastError_ = database_.lastError();
        return Opening::Failed;
    }
    QSqlError error;
    if (version < currentSchemaVersion(engine_) && !bringSchemaUpToDate(database_, engine_, &error)) {
        lastError_ = error;
        const std::optional<int> now = readSchemaVersion(database_, engine_);
        return now == 0 && !mayCreateStoreIn(database_, engine_) ? Opening::NotOurs : Opening::Failed;
    }
    return Opening::Ready;
}

void SqlSession::noteError(const QSqlError& error)
{
    lastError_ = error;
    damaged_ = damaged_ || breakageIn(engine_, error) != Breakage::None;
}

std::optional<QSqlQuery> SqlSession::run(const QString& statement, const QVariantList& values)
{
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    bool done = query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    done = done && query.exec();
    if (!done) {
        noteError(query.lastError());
        return std::nullopt;
    }
    query.next();
    return query;
}

QSqlQuery* SqlSession::prepared(const QString& statement)
{
    const auto found = prepared_.find(statement);
    if (found != prepared_.end())
        return &found->second;
    QSqlQuery query(database_);
    if (!query.prepare(statement)) {
        noteError(query.lastError());
        return nullptr;
    }
    return &prepared_.emplace(statement, std::move(query)).first->second;
}

bool SqlSession::exec(QSqlQuery& query)
{
    const bool done = query.exec();
    if (!done)
        noteError(query.lastError());
    query.finish();
    return done;
}

bool SqlSession::inTransaction(const std::function<bool()>& work, TransactionEnd end)
{
    if (!database_.transaction()) {
        noteError(database_.lastError());
        return false;
    }
    const bool done = work();
    if (done && end == TransactionEnd::Commit && database_.commit())
        return true;
    if (done && end == TransactionEnd::Commit)
        lastError_ = database_.lastError();
    database_.rollback();
    return done && end == TransactionEnd::TakeBack;
}

} // namespace hakoron
