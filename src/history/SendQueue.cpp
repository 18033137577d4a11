/*
 * Waiting answers are ids in the table unsent, joined to answers for their values. A batch read by
 * waitingAnswers stays queued until the same rows are given to markSent, so an interrupted sending
 * repeats answers rather than losing them.
 */
#include "history/SendQueue.h"

#include "history/AnswerTable.h"
#include "history/HistoryFile.h"

#include <QSqlRecord>

namespace hakoron {

SendQueue::SendQueue(HistoryFile& file)
    : file_(file)
{
}

int SendQueue::waitingCount() const
{
    const std::optional<QSqlQuery> query = file_.select(QStringLiteral("SELECT count(*) FROM unsent"), {});
    if (!query)
        file_.noteFailure();
    // A failed read also gives 0, so 0 alone does not prove that nothing waits.
    return query && query->isValid() ? query->value(0).toInt() : 0;
}

std::vector<TransferRow> SendQueue::waitingAnswers(int limit) const
{
    std::vector<TransferRow> rows;
    // SQLite takes a negative LIMIT as no limit, which would return the whole queue.
    if (limit <= 0)
        return rows;
    const QStringList columns = transferColumns();
    std::optional<QSqlQuery> query = file_.select(
        QStringLiteral(
            "SELECT answers.answer_id AS answer_id, %1 FROM answers JOIN unsent ON unsent.answer_id = answers.answer_id"
            " ORDER BY answers.id LIMIT ?")
            .arg(columns.join(QStringLiteral(", "))),
        { limit });
    if (!query) {
        file_.noteFailure();
        return rows;
    }
    const QSqlRecord found = query->record();
    std::vector<int> indexes;
    for (const QString& column : columns)
        indexes.push_back(found.indexOf(column));
    const int answerId = found.indexOf(QStringLiteral("answer_id"));
    // The query already stands on its first row; calling next() first would skip the oldest
    // answer.
    for (bool row = query->isValid(); row; row = query->next()) {
        TransferRow transfer { query->value(answerId).toString(), {} };
        for (const int index : indexes)
            transfer.values.append(query->value(index));
        rows.push_back(std::move(transfer));
    }
    return rows;
}

bool SendQueue::markSent(const std::vector<TransferRow>& rows)
{
    // Only the ids leave unsent; the answers themselves stay in the record.
    return file_.inTransaction([&] {
        for (const TransferRow& row : rows)
            if (!file_.select(QStringLiteral("DELETE FROM unsent WHERE answer_id = ?"), { row.answerId }))
                return false;
        return true;
    });
}

} // namespace hakoron
