#pragma once

#include "history/AnswerRecord.h"
#include "history/HistoryTypes.h"

#include <functional>
#include <optional>

namespace hakoron {

class HistoryFile;

// Writes the children's answers into the record on this computer. An
// answer that cannot be written never stops a quiz; the file counts it as
// lost and reports itself incomplete.
class AnswerRecorder {
public:
    explicit AnswerRecorder(HistoryFile& file);

    // False when the answer could not be written.
    bool record(const AnswerRecord& answer);
    // Opens the file now and makes the first write of the run, which waits
    // for the disk, so that the first answer costs no more than later ones.
    // The quiz screen calls it once it is shown, with an answer like those
    // to come, which is tried and taken back first.
    void openForAnswers(const AnswerRecord& sample);
    // Every answer of the child goes, in one transaction. False on failure.
    bool removeChild(const QString& child);

    // Answers recorded from now on carry the class and computer and wait to
    // be sent to the class's server; none is the record as it is at home.
    void setClassIdentity(std::optional<ClassScope> identity);
    // Called after an answer was recorded to wait for the server.
    std::function<void()> answerWaiting;

    HistoryFile& file() const { return file_; }

private:
    bool insert(const AnswerRecord& answer, const std::optional<ClassScope>& identity);

    HistoryFile& file_;
    std::optional<ClassScope> identity_;
    // Something was written through the file's connection, so its log is
    // started.
    bool wrote_ = false;
};

} // namespace hakoron
