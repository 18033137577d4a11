#pragma once

#include "history/AnswerRecord.h"

#include <QDate>
#include <QString>

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QSqlQuery;
class QVariant;

namespace hakoron {

// How much the parent's view can trust what the store holds.
enum class HistoryCondition {
    Complete,     // every answer of this run was recorded (or none was given yet)
    Incomplete,   // the store could not be opened or written at least once this run
    NotADatabase, // a file that is not a database stands where the store should be; left untouched
};

struct DayCount {
    QDate day;
    int right = 0;
    int wrong = 0;
    bool operator==(const DayCount&) const = default;
};

struct LevelPoint {
    QDateTime answeredAt;
    int level = 0;
    bool operator==(const LevelPoint&) const = default;
};

struct HistoryTotals {
    int answers = 0;
    int right = 0;
    double medianSeconds = 0;
    int turnedOrHint = 0; // answers given after turning the heap or opening the hint
    bool operator==(const HistoryTotals&) const = default;
};

// The learning record: every judged answer of every child, in one SQLite file
// in the data folder. Opened on first use; a store that cannot be opened or
// written never stops a test, it only reports itself incomplete.
class HistoryStore {
public:
    explicit HistoryStore(QString filePath);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // False when the answer could not be written.
    bool record(const AnswerRecord& answer);
    // Every answer of the child goes, in one transaction. False on failure.
    bool removeChild(const QString& child);

    // Asked before any answer, it looks at the file first (creating the
    // store when there is none), so a damaged file shows at once.
    HistoryCondition condition() const;
    // The store's file; the data folder is the folder it is in.
    const QString& filePath() const { return filePath_; }

    // Oldest first.
    std::vector<AnswerRecord> answersOf(const QString& child) const;
    std::vector<AnswerRecord> allAnswers() const;
    // Every day from first to last, days without answers included with zeros.
    std::vector<DayCount> answersPerDay(const QString& child, QDate first, QDate last) const;
    // Wrong answers by kind, from the given day on (every day when empty).
    // Only kinds the child's answers had are keys.
    std::map<MistakeKind, int> mistakeKinds(const QString& child, std::optional<QDate> since) const;
    // The magic-block test's level at each of its answers, oldest first.
    std::vector<LevelPoint> levelOverTime(const QString& child) const;
    HistoryTotals totals(const QString& child) const;
    // Newest first.
    std::vector<AnswerRecord> lastWrongAnswers(const QString& child, int limit) const;

private:
    struct Connection;
    // The connection, opened and brought to the current schema on first use.
    // Null when the file cannot be used now; condition_ then says why.
    Connection* open() const;
    void markIncomplete() const;
    // The statement run with the values bound, standing on its first row;
    // empty when the store cannot be read, which makes it incomplete.
    std::optional<QSqlQuery> select(const QString& statement, std::initializer_list<QVariant> values) const;
    // The answers the condition (WHERE and ORDER BY) picks, in its order.
    std::vector<AnswerRecord> selectAnswers(const QString& condition, std::initializer_list<QVariant> values) const;

    QString filePath_;
    mutable std::unique_ptr<Connection> connection_;
    mutable HistoryCondition condition_ = HistoryCondition::Complete;
    // Set once the file turned out to be something the store must not write
    // to: it is not opened again this run.
    mutable bool refused_ = false;
};

// The answers as CSV for a spreadsheet: UTF-8 with a byte-order mark, a header
// row, one row per answer, the heap as heapCellsText gives it. Written
// atomically; false when the file could not be written.
bool writeHistoryCsv(const QString& filePath, const std::vector<AnswerRecord>& answers);

// Where the store lives in a data folder.
QString historyFilePath(const QString& dataFolder);

} // namespace hakoron
