/*
 * Stores batches of answers in a database that holds whole classes, and reads them back as plain
 * answers or as figures for each child. Everything goes through one borrowed HistoryConnection,
 * which must outlive the object and also keeps the reason for the last failure. Writing is all or
 * nothing and closes the connection when it fails, while the reads leave it open.
 */
#include "history/ClassServerHistory.h"

#include "history/AnswerQueries.h"
#include "history/AnswerTable.h"
#include "history/HistoryConnection.h"

#include <map>
#include <utility>

namespace hakoron {

namespace {

// An answer the server already holds is left as it is: sending twice
// after a lost reply stores it once.
QString receiveStatement() { return insertAnswerStatement() + QStringLiteral(" ON CONFLICT (answer_id) DO NOTHING"); }

} // namespace

ClassServerHistory::ClassServerHistory(HistoryConnection& connection)
    : connection_(connection)
{
}

ServerProblem ClassServerHistory::problem() const { return connection_.serverProblem(); }

bool ClassServerHistory::receive(const std::vector<TransferRow>& rows)
{
    // The statement is prepared once and bound afresh for each row: the id at position 0, the
    // values from 1 on in transferColumns' order. A row with another number of values fails the
    // whole batch before it is bound. A row already held is skipped without an error, so a batch
    // sent again also returns true.
    const qsizetype columns = transferColumns().size();
    const bool received = connection_.inTransaction([&] {
        QSqlQuery* query = connection_.prepared(receiveStatement());
        if (query == nullptr)
            return false;
        for (const TransferRow& row : rows) {
            if (row.values.size() != columns)
                return false;
            query->bindValue(0, row.answerId);
            for (int index = 0; index < row.values.size(); ++index)
                query->bindValue(index + 1, row.values[index]);
            if (!connection_.exec(*query))
                return false;
        }
        return true;
    });
    if (received)
        return true;
    // The failure is noted before the close, because ClassServerConnection reads the error from
    // its current session and notes nothing without one.
    connection_.noteFailure();
    connection_.close();
    return false;
}

std::optional<bool> ClassServerHistory::mayReadClass(const QString& className) const
{
    // Row-level security leaves rows out of a SELECT without raising an error, so a forbidden
    // class would look like an empty one. That is why the right is asked for separately here.
    if (connection_.engine() != SqlEngine::PostgreSQL)
        return true;
    std::optional<QSqlQuery> query = connection_.select(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM class_roles WHERE role_name = current_user AND class_name = ?)"
                       " OR EXISTS (SELECT 1 FROM pg_catalog.pg_tables WHERE schemaname = current_schema()"
                       " AND tablename = 'answers' AND tableowner = current_user)"
                       " OR EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = current_user"
                       " AND (rolsuper OR rolbypassrls))"),
        { textValue(className) });
    // SELECT EXISTS gives one row whatever the answer, so having no row means that the question
    // failed, not that the answer is no.
    if (!query || !query->isValid()) {
        connection_.noteFailure();
        return std::nullopt;
    }
    return query->value(0).toBool();
}

std::vector<AnswerRecord> ClassServerHistory::classAnswers(const QString& className) const
{
    // The id settles the order of answers given in the same millisecond.
    return answersWhere(connection_, QStringLiteral("WHERE class_name = ? ORDER BY answered_at_ms, id"),
                        { textValue(className) });
}

std::vector<ClassMemberFigures> ClassServerHistory::classMembers(const QString& className, const QDateTime& since) const
{
    // Three queries fill this map, keyed by child and computer, so the same name on two computers
    // stays two members. A query that fails is noted and leaves its figures at their defaults.
    std::map<std::pair<QString, QString>, ClassMemberFigures> members;
    const auto memberAt = [&members](const QSqlQuery& query) -> ClassMemberFigures& {
        ClassMemberFigures& member = members[{ query.value(0).toString(), query.value(1).toString() }];
        member.child = query.value(0).toString();
        member.computer = query.value(1).toString();
        return member;
    };
    const auto select = [this](const QString& statement, const QVariantList& values) {
        std::optional<QSqlQuery> query = connection_.select(statement, values);
        if (!query)
            connection_.noteFailure();
        return query;
    };
    const qint64 from = since.toMSecsSinceEpoch();
    // The time limit stands in the sums and not in the WHERE, so a child without recent answers is
    // still listed, with zeros. For 5 answers before the limit and 3 after it, 2 of those right,
    // the row says 3 and 2.
    std::optional<QSqlQuery> counts = select(
        QStringLiteral("SELECT child, computer, coalesce(sum(CASE WHEN answered_at_ms >= ? THEN 1 ELSE 0 END), 0),"
                       " coalesce(sum(CASE WHEN answered_at_ms >= ? THEN is_right ELSE 0 END), 0)"
                       " FROM answers WHERE class_name = ? GROUP BY child, computer"),
        { from, from, textValue(className) });
    // The query already stands on its first row here; calling next() before the first pass would
    // skip that row.
    for (bool row = counts && counts->isValid(); row; row = counts->next()) {
        ClassMemberFigures& member = memberAt(*counts);
        member.answers = counts->value(2).toInt();
        member.right = counts->value(3).toInt();
    }
    // The level of each child's newest magic-block answer.
    std::optional<QSqlQuery> levels
        = select(QStringLiteral("SELECT child, computer, level FROM (SELECT child, computer, level, row_number() OVER"
                                " (PARTITION BY child, computer ORDER BY answered_at_ms DESC, id DESC) AS newest"
                                " FROM answers WHERE class_name = ? AND mode = ?) ranked WHERE newest = 1"),
                 { textValue(className), quizModeKey(QuizMode::MagicBlocks) });
    // The level comes from the whole record, whatever the since time.
    for (bool row = levels && levels->isValid(); row; row = levels->next())
        memberAt(*levels).level = levels->value(2).toInt();
    std::optional<QSqlQuery> kinds = select(
        QStringLiteral("SELECT child, computer, kind, count(*) FROM answers"
                       " WHERE class_name = ? AND is_right = 0 AND answered_at_ms >= ? GROUP BY child, computer, kind"),
        { textValue(className), from });
    // A kind whose key is not known is passed over, so the mistakes can add up to less than the
    // wrong answers.
    for (bool row = kinds && kinds->isValid(); row; row = kinds->next())
        if (const std::optional<MistakeKind> kind = mistakeKindFromKey(kinds->value(2).toString()))
            memberAt(*kinds).mistakes[*kind] = kinds->value(3).toInt();
    std::vector<ClassMemberFigures> list;
    // The map's order, by child and then by computer, becomes the list's order.
    for (auto& [key, member] : members)
        list.push_back(std::move(member));
    return list;
}

} // namespace hakoron
