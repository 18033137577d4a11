#pragma once

#include "history/AnswerRecord.h"
#include "history/SqlDialect.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QSqlQuery;

namespace hakoron {

// A school's PostgreSQL server holding the answers of a class, in libpq's
// own terms (see ClassServerSetting), and the class this computer's answers
// are given in.
struct ClassServer {
    QString connectOptions; // checked key=value terms, as Qt's PostgreSQL driver takes them
    QString className;
    bool operator==(const ClassServer&) const = default;
};

// Which answers of a shared store belong together: those given in one class
// on one computer. Two children of the same name in two classes, or on two
// computers, stay apart.
struct ClassScope {
    QString className;
    QString computer;
    bool operator==(const ClassScope&) const = default;
};

// Why a class's server could not be used, as far as its answer tells.
enum class ServerProblem {
    None,
    Unreachable, // no answer from the server, or it refused the connection
    LoginRefused, // wrong or missing password, or no such role
    NoRights, // the role may not create or write the table
    NotOurs, // a table of another program, or of a newer version
    NoDriver, // Qt's PostgreSQL driver is not installed
    Other,
};

// One answer as it travels from this computer to the class's server: its id
// and the values of TransferColumns.
struct TransferRow {
    QString answerId;
    QVariantList values;
};

// One child of a class on one computer, with the figures of a time range.
struct ClassMemberFigures {
    QString child;
    QString computer;
    int answers = 0; // in the range
    int right = 0; // in the range
    int level = 0; // the magic-block quiz's level at the child's last answer in it, ever; 0 if none
    std::map<MistakeKind, int> mistakes; // wrong answers in the range by kind
    bool operator==(const ClassMemberFigures&) const = default;
};

// How much the parent's view can trust what the store holds.
enum class HistoryCondition {
    Complete, // every answer of this run was recorded (or none was given yet)
    Incomplete, // the store could not be opened or written at least once this run
    NotADatabase, // a file that is not a database stands where the store should be; left untouched
    Damaged, // the store's file is cut short or broken inside; left untouched
    ReadOnly, // the file or its folder may not be written: what it holds is read, nothing is added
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
// written never stops a quiz, it only reports itself incomplete.
//
// In class mode the same store also stands for the class's server: answers
// are sent there from this computer's file (waitingAnswers, receive,
// markSent), and the teacher's view reads one child's answers there through
// a store scoped to a class and computer. A Qt SQL connection belongs to the
// thread that opened it: use each store on one thread.
class HistoryStore {
public:
    explicit HistoryStore(QString filePath);
    // The class's server; reads see only the scope's answers when one is given.
    HistoryStore(ClassServer server, std::optional<ClassScope> scope);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // False when the answer could not be written.
    bool record(const AnswerRecord& answer);
    // Opens the file now and makes the first write of the run, which waits
    // for the disk, so that the first answer costs no more than later ones.
    // The quiz screen calls it once it is shown, with an answer like those
    // to come, which is tried and taken back first.
    void openForAnswers(const AnswerRecord& sample);
    // The answers that could not be recorded since the store was made: in
    // the program, those of this run.
    int lostAnswers() const { return lostAnswers_; }
    // Answers recorded from now on carry the class and computer and wait to
    // be sent to the class's server; none is the store as it is at home.
    void setClassIdentity(std::optional<ClassScope> identity);
    // Called after an answer was recorded to wait for the server.
    std::function<void()> answerWaiting;

    // The answers recorded in class mode and not yet on the server.
    int waitingCount() const;
    // The oldest of them, at most limit.
    std::vector<TransferRow> waitingAnswers(int limit) const;
    // They reached the server. False when the note could not be written;
    // they are then sent again, which the server ignores.
    bool markSent(const std::vector<TransferRow>& rows);
    // On the server: adds the rows it does not hold yet, all in one
    // transaction. False, with nothing added, when that failed.
    bool receive(const std::vector<TransferRow>& rows);
    // Why the server could not be used the last time it was tried; None after
    // it was used, and for the file on this computer.
    ServerProblem serverProblem() const { return serverProblem_; }

    // Every child of the class on every computer, in name order, with the
    // figures of the answers from the given time on.
    std::vector<ClassMemberFigures> classMembers(const QString& className, const QDateTime& since) const;
    // Every answer of the class, oldest first.
    std::vector<AnswerRecord> classAnswers(const QString& className) const;
    // Every answer of the child goes, in one transaction. False on failure.
    bool removeChild(const QString& child);

    // Asked before any answer, it looks at the file first (creating the
    // store when there is none), so a damaged file shows at once.
    HistoryCondition condition() const;
    // The store's file; the data folder is the folder it is in. Empty for a server.
    const QString& filePath() const { return filePath_; }

    // Oldest first.
    std::vector<AnswerRecord> answersOf(const QString& child) const;
    std::vector<AnswerRecord> allAnswers() const;
    // Every day from first to last, days without answers included with zeros.
    std::vector<DayCount> answersPerDay(const QString& child, QDate first, QDate last) const;
    // Wrong answers by kind, from the given day on (every day when empty).
    // Only kinds the child's answers had are keys.
    std::map<MistakeKind, int> mistakeKinds(const QString& child, std::optional<QDate> since) const;
    // The magic-block quiz's level at each of its answers, oldest first.
    std::vector<LevelPoint> levelOverTime(const QString& child) const;
    HistoryTotals totals(const QString& child) const;
    // Newest first.
    std::vector<AnswerRecord> lastWrongAnswers(const QString& child, int limit) const;

private:
    struct Connection;
    SqlEngine engine() const { return server_ ? SqlEngine::PostgreSQL : SqlEngine::SQLite; }
    // The connection, opened and brought to the current schema on first use.
    // Null when the file cannot be used now; condition_ then says why.
    Connection* open() const;
    void markIncomplete() const;
    // The file is not opened again this run.
    void refuse(HistoryCondition why) const;
    // After a statement failed on the file: a damaged file is refused.
    void noteFileFailure() const;
    // The statement run with the values bound, standing on its first row;
    // empty when the store cannot be read, which makes it incomplete.
    std::optional<QSqlQuery> select(const QString& statement, const QVariantList& values) const;
    // The answers the condition (WHERE and ORDER BY) picks, in its order.
    std::vector<AnswerRecord> selectAnswers(const QString& condition, const QVariantList& values) const;
    // "child = ?", narrowed to the scope, and the values it binds.
    QString childIs() const;
    QVariantList childValues(const QString& child) const;
    void noteServerFailure(const QString& error) const;

    QString filePath_;
    std::optional<ClassServer> server_;
    std::optional<ClassScope> scope_;
    std::optional<ClassScope> identity_;
    mutable ServerProblem serverProblem_ = ServerProblem::None;
    mutable std::unique_ptr<Connection> connection_;
    mutable HistoryCondition condition_ = HistoryCondition::Complete;
    // Set once the file turned out to be something the store must not write
    // to: it is not opened again this run.
    mutable bool refused_ = false;
    int lostAnswers_ = 0;
};

// The answers as CSV for a spreadsheet: UTF-8 with a byte-order mark, a header
// row, one row per answer, the heap as heapCellsText gives it. Written
// atomically; false when the file could not be written.
bool writeHistoryCsv(const QString& filePath, const std::vector<AnswerRecord>& answers);

// Any table as CSV the same way: a header row, then the rows; every field is
// taken as text a person typed.
bool writeCsvTable(const QString& filePath, const QStringList& header, const std::vector<QStringList>& rows);

// Where the store lives in a data folder.
QString historyFilePath(const QString& dataFolder);

// What a server's error message says went wrong.
ServerProblem serverProblemOf(const QString& error);

} // namespace hakoron
