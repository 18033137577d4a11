#pragma once

#include "history/AnswerRecord.h"
#include "history/HistoryTypes.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace hakoron {

class HistoryConnection;

// The answers of whole classes as the class's server keeps them: taking in
// what the computers send, and the figures of the teacher's view. Any
// connection whose answers carry their class will do; the file on this
// computer holds those of its own class.
class ClassServerHistory {
public:
    explicit ClassServerHistory(HistoryConnection& connection);

    // Adds the rows the server does not hold yet, all in one transaction.
    // False, with nothing added, when that failed; the connection is then
    // made afresh on the next use, since the line may have gone away.
    bool receive(const std::vector<TransferRow>& rows);
    // Every child of the class on every computer, in name order, with the
    // figures of the answers from the given time on.
    std::vector<ClassMemberFigures> classMembers(const QString& className, const QDateTime& since) const;
    // Every answer of the class, oldest first.
    std::vector<AnswerRecord> classAnswers(const QString& className) const;

    // Whether this role may read the class's answers: listed for the class
    // in class_roles, or above the policies that keep the classes apart
    // (the tables' owner, a superuser, a role that bypasses row-level
    // security). A file on this computer holds no one else's answers.
    // Empty when the server could not say.
    std::optional<bool> mayReadClass(const QString& className) const;

    // Why the server could not be used the last time it was tried.
    ServerProblem problem() const;
    HistoryConnection& connection() const { return connection_; }

private:
    HistoryConnection& connection_;
};

} // namespace hakoron
