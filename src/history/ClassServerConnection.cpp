#include "history/ClassServerConnection.h"

namespace hakoron {

ClassServerConnection::ClassServerConnection(ClassServer server)
    : server_(std::move(server))
{
}

ClassServerConnection::~ClassServerConnection() = default;

std::unique_ptr<SqlSession> ClassServerConnection::open()
{
    auto session = std::make_unique<SqlSession>(SqlEngine::PostgreSQL);
    session->database().setConnectOptions(server_.connectOptions);
    const Opening opening = start(*session);
    if (opening == Opening::Ready) {
        problem_ = ServerProblem::None;
        return session;
    }
    problem_ = opening == Opening::NotOurs ? ServerProblem::NotOurs : serverProblemOf(session->lastError());
    markIncomplete();
    return nullptr;
}

// On a shared server another computer may be creating the schema right now:
// only the creation itself, under its lock, can tell whether the tables
// are this program's to make.
Opening ClassServerConnection::start(SqlSession& session) const
{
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
    problem_ = serverProblemOf(current()->lastError());
    markIncomplete();
}

ServerProblem serverProblemOf(const QString& error)
{
    // libpq's messages are English whatever the locale the server runs in
    // for these early failures; these are its words for each case.
    const auto says = [&error](const char* words) { return error.contains(QLatin1String(words), Qt::CaseInsensitive); };
    if (says("driver not loaded"))
        return ServerProblem::NoDriver;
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
