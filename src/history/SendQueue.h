#pragma once

#include "history/HistoryTypes.h"

#include <vector>

namespace hakoron {

class HistoryFile;

// The answers recorded in class mode that the class's server does not hold
// yet, kept in the record's file on this computer beside the answers.
class SendQueue {
public:
    explicit SendQueue(HistoryFile& file);

    int waitingCount() const;
    // The oldest waiting answers, at most limit.
    std::vector<TransferRow> waitingAnswers(int limit) const;
    // They reached the server. False when the note could not be written;
    // they are then sent again, which the server ignores.
    bool markSent(const std::vector<TransferRow>& rows);

private:
    HistoryFile& file_;
};

} // namespace hakoron
