#include "history/ClassServerConnection.h"

namespace hakoron {

ClassServerConnection::ClassServerConnection(ClassServer server)
    : server_(std::move(server))
{
}

ClassServerConnection::~ClassServerConnection() = default;

std::unique_ptr<SqlSession> ClassServerConnection::open()
{
    if (working_ && (openFailedInWork_ || deadline_->expired()))
        return nullptr;
    auto session = std::make_unique<SqlSession>(SqlEngine::PostgreSQL);
    session->database().setConnectOptions(server_.connectOptions);
    const Opening opening = start(*session);
    if (opening == Opening::Ready) {
        problem_ = ServerProblem::None;
        return session;
    }
    problem_ = opening == Opening::NotOurs ? ServerProblem::NotOurs : problemOf(session->lastError());
    openFailedInWork_ = working_;
    markIncomplete();
    return nullptr;
}

// On a shared server another computer may be creating the schema right now:
// only the creation itself, under its lock, can tell whether the tables
// are this program's to make.
Opening ClassServerConnection::start(SqlSession& session)
{
    if (!session.open())
        return Opening::Failed;
    // Reading the version and setting the schema up already wait on the line.
    if (working_)
        deadline_->watch(postgresSocketOf(session.database()));
    QSqlError error;
    const std::optional<int> version = session.openAtVersion(&error);
    if (!version)
        return Opening::Failed;
    if (*version > CurrentServerSchemaVersion)
        return Opening::NotOurs;
    return session.bringUpToDate(*version);
}

void ClassServerConnection::noteFailure()
{
    if (current() == nullptr)
        return;
    problem_ = problemOf(current()->lastError());
    markIncomplete();
}

ServerProblem ClassServerConnection::problemOf(const QSqlError& error) const
{
    // The deadline's cut reads to libpq as the server closing the line.
    return deadline_ && deadline_->expired() ? ServerProblem::NoAnswer : serverProblemOf(error);
}

void ClassServerConnection::startWork(std::chrono::milliseconds within)
{
    if (!deadline_)
        deadline_ = std::make_unique<ServerDeadline>();
    deadline_->start(within);
    if (!working_)
        openFailedInWork_ = false;
    working_ = true;
    if (current() != nullptr)
        deadline_->watch(postgresSocketOf(current()->database()));
}

void ClassServerConnection::finishWork()
{
    if (!working_)
        return;
    working_ = false;
    deadline_->finish();
    // A connection cut off is of no further use.
    if (deadline_->expired())
        close();
}

ServerProblem serverProblemOf(const QSqlError& error)
{
    // PostgreSQL's codes for a right the role lacks (a row-level security
    // policy's refusal among them) and for a login refused.
    const QString state = error.nativeErrorCode();
    if (state == QLatin1String("42501"))
        return ServerProblem::NoRights;
    if (state == QLatin1String("28P01") || state == QLatin1String("28000"))
        return ServerProblem::LoginRefused;
    return serverProblemOf(error.text());
}

ServerProblem serverProblemOf(const QString& error)
{
    // libpq's messages are English whatever the locale the server runs in
    // for these early failures; these are its words for each case.
    const auto says = [&error](const char* words) { return error.contains(QLatin1String(words), Qt::CaseInsensitive); };
    if (says("driver not loaded"))
        return ServerProblem::NoDriver;
    // libpq names the certificate whether the authority's file is missing,
    // does not vouch for the server, or the server's name does not match;
    // its message also starts with "connection to server", so this comes
    // before the network's words.
    if (says("certificate"))
        return ServerProblem::Certificate;
    if (says("password") || says("authentication") || (says("role \"") && says("does not exist")))
        return ServerProblem::LoginRefused;
    // A role the owner has not listed for the class is refused by the
    // answers table's row-level security.
    if (says("permission denied") || says("must be owner") || says("row-level security"))
        return ServerProblem::NoRights;
    if (says("could not connect") || says("connection to server") || says("timeout") || says("could not translate host")
        || says("server closed the connection") || says("no connection") || says("connection refused")
        || says("could not send data"))
        return ServerProblem::Unreachable;
    return error.isEmpty() ? ServerProblem::None : ServerProblem::Other;
}

} // namespace hakoron
