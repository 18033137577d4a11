#include "history/HistoryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <array>
#include <limits>
#include <span>

namespace hakoron {

namespace {

    const QString HistoryFileName = QStringLiteral("hakoron-history.sqlite");

    // Every SQLite database starts with these 16 bytes.
    const QByteArray SqliteHeader("SQLite format 3\0", 16);

    // SQLite's result codes for a file it cannot read as a database.
    constexpr int SqliteCorrupt = 11;
    constexpr int SqliteNotADatabase = 26;

    // Another store on the same file may hold the write lock for a moment;
    // a child's answer does not wait longer than this for it.
    constexpr int BusyTimeoutMilliseconds = 200;

    // Each step takes the file from the version before it to the next one and
    // sets user_version in the same transaction, so a file is never left half
    // way. A new version appends a step; the steps before it never change.
    constexpr std::array SchemaToVersion1 {
        "CREATE TABLE answers ("
        " id INTEGER PRIMARY KEY,"
        " child TEXT NOT NULL,"
        " answered_at TEXT NOT NULL," // ISO 8601 local time, for people reading the file
        " answered_at_ms INTEGER NOT NULL," // milliseconds since 1970 UTC, for order and ranges
        " utc_offset INTEGER NOT NULL," // seconds ahead of UTC on the clock the child saw
        " mode TEXT NOT NULL,"
        " level INTEGER NOT NULL,"
        " question_number INTEGER NOT NULL,"
        " set_name TEXT NOT NULL,"
        " heap TEXT NOT NULL,"
        " turn INTEGER NOT NULL,"
        " typed_answer TEXT NOT NULL,"
        " right_count INTEGER NOT NULL,"
        " is_right INTEGER NOT NULL,"
        " kind TEXT NOT NULL,"
        " turns INTEGER NOT NULL,"
        " hint_opened INTEGER NOT NULL,"
        " cubes_painted INTEGER NOT NULL,"
        " seconds REAL NOT NULL)",
        // Every query names one child, most of them a time range too; the
        // index serves lookups by child alone as well.
        "CREATE INDEX answers_by_child_and_time ON answers (child, answered_at_ms)",
        "PRAGMA user_version = 1",
    };
    constexpr std::array<std::span<const char* const>, 1> SchemaSteps { SchemaToVersion1 };
    constexpr int CurrentSchemaVersion = static_cast<int>(SchemaSteps.size());

    const QString InsertAnswer = QStringLiteral(
        "INSERT INTO answers (child, answered_at, answered_at_ms, utc_offset, mode, level, question_number,"
        " set_name, heap, turn, typed_answer, right_count, is_right, kind, turns, hint_opened, cubes_painted,"
        " seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

    // The columns answerFrom reads, in its order.
    const QString SelectAnswers = QStringLiteral(
        "SELECT child, answered_at_ms, utc_offset, mode, level, question_number, set_name, heap, turn,"
        " typed_answer, right_count, is_right, kind, turns, hint_opened, cubes_painted, seconds FROM answers ");

    enum class FileState { Usable, NotADatabase, Unreadable };

    // Looks at the file before SQLite does: SQLite opens any file, and the
    // first statement that writes would start turning it into a database.
    // A missing or empty file becomes the store.
    FileState classifyFile(const QString& path)
    {
        const QFileInfo info(path);
        if (!info.exists())
            return FileState::Usable;
        if (!info.isFile())
            return FileState::Unreadable;
        if (info.size() == 0)
            return FileState::Usable;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return FileState::Unreadable;
        const QByteArray start = file.read(SqliteHeader.size());
        if (file.error() != QFileDevice::NoError)
            return FileState::Unreadable;
        return start == SqliteHeader ? FileState::Usable : FileState::NotADatabase;
    }

    bool isDamageError(const QSqlError& error)
    {
        bool number = false;
        const int code = error.nativeErrorCode().toInt(&number) & 0xff; // the primary code
        return number && (code == SqliteCorrupt || code == SqliteNotADatabase);
    }

    // Named after the connection's own address, which no other live
    // connection shares. A counter would not do: the parent's view module
    // carries its own copy of this code, and its count would start again at
    // 1 beside a connection of the program's.
    QString uniqueConnectionName(const void* connection)
    {
        return QStringLiteral("hakoron-history-%1").arg(reinterpret_cast<quintptr>(connection), 0, 16);
    }

    // A null QString would be bound as NULL, which the NOT NULL columns refuse.
    QVariant textValue(const QString& text) { return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text); }

    qint64 startOfDayMilliseconds(QDate day) { return day.startOfDay().toMSecsSinceEpoch(); }

    // The time as the child's clock showed it. A fixed offset costs nothing
    // to apply, where local time looks up the time zone for every answer,
    // which alone would take most of the time a long history takes to read.
    QDateTime clockTime(const QVariant& milliseconds, const QVariant& offset)
    {
        return QDateTime::fromMSecsSinceEpoch(milliseconds.toLongLong(), Qt::OffsetFromUTC, offset.toInt());
    }

    // The answer in the row answerFrom is at; empty when a key is not one
    // this program knows.
    std::optional<AnswerRecord> answerFrom(const QSqlQuery& query)
    {
        const std::optional<TestMode> mode = testModeFromKey(query.value(3).toString());
        const std::optional<MistakeKind> kind = mistakeKindFromKey(query.value(12).toString());
        if (!mode || !kind)
            return std::nullopt;
        AnswerRecord answer;
        answer.child = query.value(0).toString();
        answer.answeredAt = clockTime(query.value(1), query.value(2));
        answer.mode = *mode;
        answer.level = query.value(4).toInt();
        answer.questionNumber = query.value(5).toInt();
        answer.setName = query.value(6).toString();
        answer.heap = query.value(7).toString();
        answer.turn = query.value(8).toInt();
        answer.typedAnswer = query.value(9).toString();
        answer.rightCount = query.value(10).toInt();
        answer.right = query.value(11).toBool();
        answer.kind = *kind;
        answer.turns = query.value(13).toInt();
        answer.hintOpened = query.value(14).toBool();
        answer.cubesPainted = query.value(15).toBool();
        answer.seconds = query.value(16).toDouble();
        return answer;
    }

} // namespace

// One named Qt SQL connection to the file. Qt requires every query on a
// connection to be gone before the connection is removed, so the prepared
// insert goes first in the destructor and other queries never outlive a call.
struct HistoryStore::Connection {
    enum class Opening {
        Ready,
        Failed,       // could not be opened or brought up to date now
        NotADatabase, // SQLite cannot read the file as a database
        NotOurs,      // made by a newer version of this program, or by another program
    };

    explicit Connection(const QString& filePath);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Opening start();
    std::optional<int> schemaVersion(QSqlError& error);
    bool holdsNoTables();
    bool upgradeSchema();
    bool run(const QString& statement);
    std::optional<QSqlQuery> run(const QString& statement, std::initializer_list<QVariant> values);
    bool insertAnswer(const AnswerRecord& answer);
    bool removeChild(const QString& child);

    QString name;
    QSqlDatabase database;
    std::optional<QSqlQuery> insert; // prepared once, used for every answer
};

HistoryStore::Connection::Connection(const QString& filePath)
    : name(uniqueConnectionName(this))
    , database(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name))
{
    database.setDatabaseName(filePath);
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMilliseconds));
}

HistoryStore::Connection::~Connection()
{
    insert.reset();
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

HistoryStore::Connection::Opening HistoryStore::Connection::start()
{
    if (!database.open())
        return Opening::Failed;
    // Reading the version is the first thing that touches the file, and it
    // only reads: a damaged file is found before anything writes to it.
    QSqlError error;
    const std::optional<int> version = schemaVersion(error);
    if (!version)
        return isDamageError(error) ? Opening::NotADatabase : Opening::Failed;
    if (*version > CurrentSchemaVersion)
        return Opening::NotOurs;
    if (*version == 0 && !holdsNoTables())
        return Opening::NotOurs;
    // The write-ahead log makes an answer one append to the log, and NORMAL
    // syncs only at checkpoints: an answer is at most lost with the power,
    // never damaging the file, and recording stays far below a millisecond.
    // A checkpoint syncs the disk twice, which can take tens of milliseconds,
    // so none runs while a child waits: SQLite makes one when the store is
    // closed. An answer adds two pages to the log; only a run of thousands of
    // answers reaches the limit that keeps the log from growing for ever.
    for (const char* setting :
         { "PRAGMA synchronous = NORMAL", "PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 10000" })
        if (!run(QString::fromLatin1(setting)))
            return Opening::Failed;
    if (*version < CurrentSchemaVersion && !upgradeSchema())
        return Opening::Failed;
    insert.emplace(database);
    if (!insert->prepare(InsertAnswer))
        return Opening::Failed;
    return Opening::Ready;
}

std::optional<int> HistoryStore::Connection::schemaVersion(QSqlError& error)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        error = query.lastError();
        return std::nullopt;
    }
    return query.value(0).toInt();
}

bool HistoryStore::Connection::holdsNoTables()
{
    const std::optional<QSqlQuery> query = run(QStringLiteral("SELECT count(*) FROM sqlite_master"), {});
    return query && query->value(0).toInt() == 0;
}

bool HistoryStore::Connection::upgradeSchema()
{
    // IMMEDIATE takes the write lock before the version is read again, so of
    // two stores opening a new file at once only one creates the table.
    if (!run(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    QSqlError error;
    std::optional<int> version = schemaVersion(error);
    bool upgraded = version && *version <= CurrentSchemaVersion;
    for (; upgraded && *version < CurrentSchemaVersion; ++*version)
        for (const char* statement : SchemaSteps[*version])
            upgraded = upgraded && run(QString::fromLatin1(statement));
    if (upgraded && run(QStringLiteral("COMMIT")))
        return true;
    run(QStringLiteral("ROLLBACK"));
    return false;
}

bool HistoryStore::Connection::run(const QString& statement)
{
    QSqlQuery query(database);
    return query.exec(statement);
}

// The query executed and on its first row, if any; empty when it failed.
std::optional<QSqlQuery> HistoryStore::Connection::run(const QString& statement,
                                                       std::initializer_list<QVariant> values)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        return std::nullopt;
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return std::nullopt;
    query.next();
    return query;
}

bool HistoryStore::Connection::insertAnswer(const AnswerRecord& answer)
{
    if (!answer.answeredAt.isValid())
        return false;
    QSqlQuery& query = *insert;
    const QDateTime local = answer.answeredAt.toLocalTime();
    const std::array<QVariant, 18> values {
        textValue(answer.child),
        localTimeText(local),
        local.toMSecsSinceEpoch(),
        local.offsetFromUtc(),
        testModeKey(answer.mode),
        answer.level,
        answer.questionNumber,
        textValue(answer.setName),
        textValue(answer.heap),
        answer.turn,
        textValue(answer.typedAnswer),
        answer.rightCount,
        answer.right ? 1 : 0,
        mistakeKindKey(answer.kind),
        answer.turns,
        answer.hintOpened ? 1 : 0,
        answer.cubesPainted ? 1 : 0,
        answer.seconds,
    };
    for (int index = 0; index < static_cast<int>(values.size()); ++index)
        query.bindValue(index, values[index]);
    const bool written = query.exec();
    query.finish();
    return written;
}

bool HistoryStore::Connection::removeChild(const QString& child)
{
    if (!database.transaction())
        return false;
    bool removed = false;
    {
        QSqlQuery query(database);
        removed = query.prepare(QStringLiteral("DELETE FROM answers WHERE child = ?"));
        query.addBindValue(textValue(child));
        removed = removed && query.exec();
    }
    if (removed && database.commit())
        return true;
    database.rollback();
    return false;
}

HistoryStore::HistoryStore(QString filePath)
    : filePath_(std::move(filePath))
{
}

HistoryStore::~HistoryStore() = default;

HistoryStore::Connection* HistoryStore::open() const
{
    if (connection_)
        return connection_.get();
    if (refused_)
        return nullptr;
    switch (classifyFile(filePath_)) {
    case FileState::Usable:
        break;
    case FileState::NotADatabase:
        refused_ = true;
        condition_ = HistoryCondition::NotADatabase;
        return nullptr;
    case FileState::Unreadable:
        markIncomplete();
        return nullptr;
    }
    auto connection = std::make_unique<Connection>(filePath_);
    switch (connection->start()) {
    case Connection::Opening::Ready:
        connection_ = std::move(connection);
        return connection_.get();
    case Connection::Opening::NotADatabase:
        refused_ = true;
        condition_ = HistoryCondition::NotADatabase;
        return nullptr;
    case Connection::Opening::NotOurs:
        refused_ = true;
        markIncomplete();
        return nullptr;
    case Connection::Opening::Failed:
        markIncomplete();
        return nullptr;
    }
    return nullptr;
}

void HistoryStore::markIncomplete() const
{
    if (condition_ == HistoryCondition::Complete)
        condition_ = HistoryCondition::Incomplete;
}

bool HistoryStore::record(const AnswerRecord& answer)
{
    // Nothing here is meant to throw; should memory run out all the same,
    // the answer is lost and the test goes on.
    try {
        Connection* connection = open();
        if (connection && connection->insertAnswer(answer))
            return true;
    } catch (...) {
    }
    markIncomplete();
    return false;
}

bool HistoryStore::removeChild(const QString& child)
{
    Connection* connection = open();
    return connection && connection->removeChild(child);
}

HistoryCondition HistoryStore::condition() const
{
    // Before the first answer nothing has looked at the file yet.
    if (!connection_ && condition_ == HistoryCondition::Complete)
        open();
    return condition_;
}

std::optional<QSqlQuery> HistoryStore::select(const QString& statement, std::initializer_list<QVariant> values) const
{
    Connection* connection = open();
    if (!connection)
        return std::nullopt;
    std::optional<QSqlQuery> query = connection->run(statement, values);
    if (!query)
        markIncomplete();
    return query;
}

std::vector<AnswerRecord> HistoryStore::selectAnswers(const QString& condition,
                                                      std::initializer_list<QVariant> values) const
{
    std::vector<AnswerRecord> answers;
    std::optional<QSqlQuery> query = select(SelectAnswers + condition, values);
    if (!query)
        return answers;
    for (bool row = query->isValid(); row; row = query->next())
        if (std::optional<AnswerRecord> answer = answerFrom(*query))
            answers.push_back(std::move(*answer));
    return answers;
}

std::vector<AnswerRecord> HistoryStore::answersOf(const QString& child) const
{
    return selectAnswers(QStringLiteral("WHERE child = ? ORDER BY answered_at_ms, id"), { textValue(child) });
}

std::vector<AnswerRecord> HistoryStore::allAnswers() const
{
    return selectAnswers(QStringLiteral("ORDER BY answered_at_ms, id"), {});
}

std::vector<DayCount> HistoryStore::answersPerDay(const QString& child, QDate first, QDate last) const
{
    std::vector<DayCount> days;
    if (!first.isValid() || !last.isValid() || first > last)
        return days;
    for (QDate day = first; day <= last; day = day.addDays(1))
        days.push_back(DayCount { day });
    // The range finds the rows through the index; the day is the local day
    // the answer was given on, as its text says.
    std::optional<QSqlQuery> query = select(
        QStringLiteral("SELECT substr(answered_at, 1, 10), sum(is_right), sum(1 - is_right) FROM answers"
                       " WHERE child = ? AND answered_at_ms >= ? AND answered_at_ms < ? GROUP BY 1"),
        { textValue(child), startOfDayMilliseconds(first), startOfDayMilliseconds(last.addDays(1)) });
    if (!query)
        return days;
    for (bool row = query->isValid(); row; row = query->next()) {
        const qint64 index = first.daysTo(QDate::fromString(query->value(0).toString(), Qt::ISODate));
        if (index < 0 || index >= static_cast<qint64>(days.size()))
            continue;
        days[index].right = query->value(1).toInt();
        days[index].wrong = query->value(2).toInt();
    }
    return days;
}

std::map<MistakeKind, int> HistoryStore::mistakeKinds(const QString& child, std::optional<QDate> since) const
{
    std::map<MistakeKind, int> counts;
    const qint64 from = since ? startOfDayMilliseconds(*since) : std::numeric_limits<qint64>::min();
    std::optional<QSqlQuery> query = select(
        QStringLiteral("SELECT kind, count(*) FROM answers"
                       " WHERE child = ? AND answered_at_ms >= ? AND is_right = 0 GROUP BY kind"),
        { textValue(child), from });
    if (!query)
        return counts;
    for (bool row = query->isValid(); row; row = query->next())
        if (const std::optional<MistakeKind> kind = mistakeKindFromKey(query->value(0).toString()))
            counts[*kind] = query->value(1).toInt();
    return counts;
}

std::vector<LevelPoint> HistoryStore::levelOverTime(const QString& child) const
{
    std::vector<LevelPoint> points;
    std::optional<QSqlQuery> query
        = select(QStringLiteral("SELECT answered_at_ms, utc_offset, level FROM answers"
                                " WHERE child = ? AND mode = ? ORDER BY answered_at_ms, id"),
                 { textValue(child), testModeKey(TestMode::MagicBlocks) });
    if (!query)
        return points;
    for (bool row = query->isValid(); row; row = query->next())
        points.push_back(LevelPoint { clockTime(query->value(0), query->value(1)), query->value(2).toInt() });
    return points;
}

HistoryTotals HistoryStore::totals(const QString& child) const
{
    HistoryTotals totals;
    std::optional<QSqlQuery> counts
        = select(QStringLiteral("SELECT count(*), total(is_right), total(turns > 0 OR hint_opened)"
                                " FROM answers WHERE child = ?"),
                 { textValue(child) });
    if (!counts || !counts->isValid())
        return totals;
    totals.answers = counts->value(0).toInt();
    totals.right = counts->value(1).toInt();
    totals.turnedOrHint = counts->value(2).toInt();
    if (totals.answers == 0)
        return totals;
    // The middle answer, or the two middle ones of an even count.
    const int middleCount = totals.answers % 2 == 0 ? 2 : 1;
    std::optional<QSqlQuery> middle
        = select(QStringLiteral("SELECT seconds FROM answers WHERE child = ? ORDER BY seconds LIMIT ? OFFSET ?"),
                 { textValue(child), middleCount, (totals.answers - 1) / 2 });
    if (!middle)
        return totals;
    double sum = 0;
    int found = 0;
    for (bool row = middle->isValid(); row; row = middle->next(), ++found)
        sum += middle->value(0).toDouble();
    totals.medianSeconds = found == middleCount ? sum / middleCount : 0;
    return totals;
}

std::vector<AnswerRecord> HistoryStore::lastWrongAnswers(const QString& child, int limit) const
{
    if (limit <= 0)
        return {};
    return selectAnswers(
        QStringLiteral("WHERE child = ? AND is_right = 0 ORDER BY answered_at_ms DESC, id DESC LIMIT ?"),
        { textValue(child), limit });
}

QString historyFilePath(const QString& dataFolder) { return QDir(dataFolder).filePath(HistoryFileName); }

} // namespace hakoron
