#pragma once

#include "history/HistoryConnection.h"

#include <QString>

namespace hakoron {

// The learning record's SQLite file in the data folder. A file that cannot
// be opened or written never stops a quiz; it only makes the record
// incomplete. A file the record must not write to (not a database, damaged,
// another program's, or a newer version's) is left byte for byte and not
// opened again this run; one that may only be read is read.
class HistoryFile final : public HistoryConnection {
public:
    // Nothing touches the disk before the first use.
    explicit HistoryFile(QString filePath);
    ~HistoryFile() override;

    SqlEngine engine() const override { return SqlEngine::SQLite; }
    QString filePath() const override { return filePath_; }
    ServerProblem serverProblem() const override { return ServerProblem::None; }
    void noteFailure() override;

    // Opens the file if need be; false when it cannot be written now, or
    // may only be read.
    bool openForWriting();
    // After a statement failed: a damaged file is refused; anything else is
    // left to the next statement to find. True when the file was refused.
    bool noteDamage();

private:
    enum class Access { ReadWrite, ReadOnly };

    std::unique_ptr<SqlSession> open() override;
    Opening start(SqlSession& session) const;
    // The file is not opened again this run.
    void refuse(HistoryCondition why);

    QString filePath_;
    Access access_ = Access::ReadWrite;
    // Set once the file turned out to be something the record must not
    // write to.
    bool refused_ = false;
};

// Where the record lives in a data folder.
QString historyFilePath(const QString& dataFolder);

} // namespace hakoron
