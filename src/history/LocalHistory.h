#pragma once

#include "history/AnswerQueries.h"
#include "history/AnswerRecorder.h"
#include "history/HistoryFile.h"
#include "history/SendQueue.h"

namespace hakoron {

// The learning record on this computer as the screens reach it: its file,
// and each job done on that file through the one connection. Making it
// touches nothing on disk. Use it on one thread.
struct LocalHistory {
    explicit LocalHistory(QString filePath)
        : file(std::move(filePath))
        , recorder(file)
        , queue(file)
        , answers(file)
    {
    }
    LocalHistory(const LocalHistory&) = delete;
    LocalHistory& operator=(const LocalHistory&) = delete;

    HistoryFile file;
    AnswerRecorder recorder;
    SendQueue queue;
    AnswerQueries answers;
};

} // namespace hakoron
