/*
 * Holds at most one session and opens it late: select, prepared and inTransaction go through
 * session(), which calls the subclass's open() when none is held. The condition and the count of
 * lost answers live beside the session, so close() leaves them as they are.
 */
#include "history/HistoryConnection.h"

namespace hakoron {

HistoryConnection::~HistoryConnection() = default;

SqlSession* HistoryConnection::session()
{
    // A failed open leaves this null, so the next use tries again.
    if (!session_)
        session_ = open();
    return session_.get();
}

std::optional<QSqlQuery> HistoryConnection::select(const QString& statement, const QVariantList& values)
{
    SqlSession* open = session();
    return open ? open->run(statement, values) : std::nullopt;
}

QSqlQuery* HistoryConnection::prepared(const QString& statement)
{
    SqlSession* open = session();
    return open ? open->prepared(statement) : nullptr;
}

// Never opens a session, since a fresh one would not have prepared this query.
bool HistoryConnection::exec(QSqlQuery& query) { return session_ && session_->exec(query); }

bool HistoryConnection::inTransaction(const std::function<bool()>& work, TransactionEnd end)
{
    SqlSession* open = session();
    return open && open->inTransaction(work, end);
}

void HistoryConnection::close() { session_.reset(); }

HistoryCondition HistoryConnection::condition()
{
    // Before the first use nothing has looked at the database yet.
    if (!session_ && condition_ == HistoryCondition::Complete)
        session();
    return condition_;
}

void HistoryConnection::noteLostAnswer()
{
    ++lostAnswers_;
    markIncomplete();
}

void HistoryConnection::markIncomplete()
{
    // A condition other than Complete is kept, not overwritten.
    if (condition_ == HistoryCondition::Complete)
        condition_ = HistoryCondition::Incomplete;
}

} // namespace hakoron
