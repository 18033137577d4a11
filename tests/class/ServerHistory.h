#pragma once

#include "history/AnswerQueries.h"
#include "history/ClassServerConnection.h"
#include "history/ClassServerHistory.h"

#include <optional>

namespace hakoron::testing {

// The class's server as a test reaches it: one connection, the class's
// figures and, when scoped, one child's answers on it.
struct ServerHistory {
    explicit ServerHistory(ClassServer server, std::optional<ClassScope> scope = std::nullopt)
        : connection(std::move(server))
        , history(connection)
        , answers(connection, std::move(scope))
    {
    }
    ClassServerConnection connection;
    ClassServerHistory history;
    AnswerQueries answers;
};

// An answer as a role adds it by hand, at a fixed time.
inline QString answerAddedByHand(const QString& answerId, const QString& className, const QString& computer,
                                 const QString& child)
{
    return QStringLiteral(
               "INSERT INTO answers (answer_id, class_name, computer, child, answered_at, answered_at_ms, utc_offset,"
               " mode, level, question_number, set_name, heap, turn, typed_answer, right_count, is_right, kind, turns,"
               " hint_opened, cubes_painted, seconds) VALUES ('%1', '%2', '%3', '%4', '2025-03-03T09:00:00.000+09:00',"
               " 1740960000000, 32400, 'magic-blocks', 1, 0, '', '', 0, '7', 8, 0, 'far-off', 0, 0, 0, 4.5)")
        .arg(answerId, className, computer, child);
}

} // namespace hakoron::testing
