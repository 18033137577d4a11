#include "history/AnswerRecorder.h"

#include "history/AnswerTable.h"
#include "history/HistoryFile.h"

#include <QUuid>

namespace hakoron {

AnswerRecorder::AnswerRecorder(HistoryFile& file)
    : file_(file)
{
}

bool AnswerRecorder::insert(const AnswerRecord& answer, const std::optional<ClassScope>& identity)
{
    if (!answer.answeredAt.isValid())
        return false;
    const QString answerId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const auto write = [&] {
        QSqlQuery* query = file_.prepared(insertAnswerStatement());
        if (query == nullptr)
            return false;
        query->bindValue(0, answerId);
        const QVariantList values = transferValues(answer, identity.value_or(ClassScope {}));
        for (int index = 0; index < values.size(); ++index)
            query->bindValue(index + 1, values[index]);
        return file_.exec(*query);
    };
    if (!identity)
        return write();
    // The answer and its place in the queue for the server go in together.
    return file_.inTransaction([&] {
        return write()
            && file_.select(QStringLiteral("INSERT INTO unsent (answer_id) VALUES (?)"), { answerId }).has_value();
    });
}

bool AnswerRecorder::record(const AnswerRecord& answer)
{
    // Nothing here is meant to throw; should memory run out all the same,
    // the answer is lost and the quiz goes on.
    try {
        const bool open = file_.openForWriting();
        if (open && insert(answer, identity_)) {
            wrote_ = true;
            if (identity_ && answerWaiting)
                answerWaiting();
            return true;
        }
        if (open)
            file_.noteFailure();
    } catch (...) {
    }
    file_.noteLostAnswer();
    return false;
}

void AnswerRecorder::openForAnswers(const AnswerRecord& sample)
{
    if (wrote_ || !file_.openForWriting())
        return;
    // The first write of a run starts a new log, and SQLite waits for the
    // disk to hold the log's header before it goes on; later writes append
    // without waiting. Writing the version the record already has is the
    // smallest write there is. SQLite may find a broken page only when an
    // answer goes in, so the sample goes in and is taken back first: a
    // damaged file is found before anything is written to it.
    wrote_ = file_.inTransaction([&] { return insert(sample, std::nullopt); }, TransactionEnd::TakeBack)
        && file_.select(QStringLiteral("PRAGMA user_version = %1").arg(CurrentFileSchemaVersion), {}).has_value();
    // Anything but damage (another record holding the lock a moment, say)
    // is left to the first answer to find.
    if (!wrote_)
        file_.noteDamage();
}

bool AnswerRecorder::removeChild(const QString& child)
{
    // The queue's entries go with the answers, or they would wait for ever.
    return file_.inTransaction([&] {
        return file_
                   .select(QStringLiteral(
                               "DELETE FROM unsent WHERE answer_id IN (SELECT answer_id FROM answers WHERE child = ?)"),
                           { textValue(child) })
                   .has_value()
            && file_.select(QStringLiteral("DELETE FROM answers WHERE child = ?"), { textValue(child) }).has_value();
    });
}

void AnswerRecorder::setClassIdentity(std::optional<ClassScope> identity) { identity_ = std::move(identity); }

} // namespace hakoron
