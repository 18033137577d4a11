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

} // namespace hakoron::testing
