#include "history/HistoryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <array>
#include <limits>
#include <map>

namespace hakoron {

namespace {

const QString HistoryFileName = QStringLiteral("hakoron-history.sqlite");

// Every SQLite database starts with these 16 bytes, the first of a
// header 100 bytes long.
const QByteArray SqliteHeader("SQLite format 3\0", 16);
constexpr qint64 SqliteHeaderLength = 100;

// SQLite's result codes for a file it cannot read as a database.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

// The columns an answer travels between stores with, in TransferRow's
// order: all but the store's own row number and the answer's id.
const QStringList TransferColumns {
    QStringLiteral("child"),
    QStringLiteral("answered_at"),
    QStringLiteral("answered_at_ms"),
    QStringLiteral("utc_offset"),
    QStringLiteral("mode"),
    QStringLiteral("level"),
    QStringLiteral("question_number"),
    QStringLiteral("set_name"),
    QStringLiteral("heap"),
    QStringLiteral("turn"),
    QStringLiteral("typed_answer"),
    QStringLiteral("right_count"),
    QStringLiteral("is_right"),
    QStringLiteral("kind"),
    QStringLiteral("turns"),
    QStringLiteral("hint_opened"),
    QStringLiteral("cubes_painted"),
    QStringLiteral("seconds"),
    QStringLiteral("class_name"),
    QStringLiteral("computer"),
};

QString insertStatement()
{
    const QString placeholders = QStringLiteral(", ?").repeated(TransferColumns.size());
    return QStringLiteral("INSERT INTO answers (answer_id, %1) VALUES (?%2)")
        .arg(TransferColumns.join(QStringLiteral(", ")), placeholders);
}

// An answer the server already holds is left as it is: sending twice
// after a lost reply stores it once.
QString receiveStatement() { return insertStatement() + QStringLiteral(" ON CONFLICT (answer_id) DO NOTHING"); }

// The columns answerFrom reads, in its order.
const QString SelectAnswers = QStringLiteral(
    "SELECT child, answered_at_ms, utc_offset, mode, level, question_number, set_name, heap, turn,"
    " typed_answer, right_count, is_right, kind, turns, hint_opened, cubes_painted, seconds FROM answers ");

enum class FileState { Usable, ReadOnly, NotADatabase, Damaged, Unreadable };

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
    if (start != SqliteHeader)
        return FileState::NotADatabase;
    if (info.size() < SqliteHeaderLength)
        return FileState::Damaged;
    // SQLite would make its log and the log's index beside a file it may
    // only read, and leave them behind empty.
    if (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable())
        return FileState::ReadOnly;
    return FileState::Usable;
}

// SQLite's primary result code in the error, 0 when there is none.
int sqliteCode(const QSqlError& error)
{
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    return number ? code : 0;
}

bool isDamageError(const QSqlError& error)
{
    const int code = sqliteCode(error);
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

// Read without locks, log or index: nothing is made beside the file.
// Answers a crashed run left in a log are read through that log.
QString readOnlyName(const QString& filePath)
{
    const bool logLeft = QFileInfo::exists(filePath + QStringLiteral("-wal"));
    return QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded)
        + (logLeft ? QStringLiteral("?mode=ro") : QStringLiteral("?immutable=1"));
}

// Named after the connection's own address, which no other live
// connection shares. A counter would not do: the parent's view module
// carries its own copy of this code, and its count would start again at
// 1 beside a connection of the program's.
QString uniqueConnectionName(const void* connection)
{
    return QStringLiteral("hakoron-history-%1").arg(reinterpret_cast<quintptr>(connection), 0, 16);
}

QVariantList followedBy(QVariantList values, std::initializer_list<QVariant> more)
{
    for (const QVariant& value : more)
        values.append(value);
    return values;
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
    const std::optional<QuizMode> mode = quizModeFromKey(query.value(3).toString());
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

// The answer's values in TransferColumns' order.
QVariantList transferValues(const AnswerRecord& answer, const ClassScope& identity)
{
    const QDateTime local = answer.answeredAt.toLocalTime();
    return {
        textValue(answer.child),
        localTimeText(local),
        local.toMSecsSinceEpoch(),
        local.offsetFromUtc(),
        quizModeKey(answer.mode),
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
        textValue(identity.className),
        textValue(identity.computer),
    };
}

} // namespace

// One named Qt SQL connection to the file or the server. Qt requires every
// query on a connection to be gone before the connection is removed, so the
// prepared insert goes first in the destructor and other queries never
// outlive a call.
struct HistoryStore::Connection {
    enum class Opening {
        Ready,
        Failed, // could not be opened or brought up to date now
        NotADatabase, // SQLite cannot read the file as a database
        Damaged, // SQLite reads it as a database and finds it broken
        NotOurs, // made by a newer version of this program, or by another program
    };
    enum class Access { ReadWrite, ReadOnly };

    Connection(SqlEngine engine, const QString& filePath, const std::optional<ClassServer>& server, Access access);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Opening start();
    bool run(const QString& statement);
    std::optional<QSqlQuery> run(const QString& statement, const QVariantList& values);
    bool insertAnswer(const AnswerRecord& answer, const std::optional<ClassScope>& identity);
    // Inserts the answer and takes it back: nothing is written.
    bool tryInsert(const AnswerRecord& answer);
    bool removeChild(const QString& child);
    bool markSent(const std::vector<TransferRow>& rows);
    bool receive(const std::vector<TransferRow>& rows);
    bool inTransaction(const std::function<bool()>& work);
    void noteError(const QSqlError& error);
    // The last failure's text, for telling what went wrong on a server.
    QString lastError;
    // A statement found the file broken.
    bool damaged = false;
    // Something was written through this connection, so its log is started.
    bool wrote = false;

    SqlEngine engine;
    Access access;
    QString name;
    QSqlDatabase database;
    std::optional<QSqlQuery> insert; // prepared once, used for every answer
};

HistoryStore::Connection::Connection(SqlEngine engine, const QString& filePath,
                                     const std::optional<ClassServer>& server, Access access)
    : engine(engine)
    , access(access)
    , name(uniqueConnectionName(this))
    , database(QSqlDatabase::addDatabase(driverName(engine), name))
{
    if (server) {
        database.setConnectOptions(server->connectOptions);
        return;
    }
    const QString busyTimeout = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(SqliteBusyTimeoutMilliseconds);
    if (access == Access::ReadOnly) {
        database.setDatabaseName(readOnlyName(filePath));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;") + busyTimeout);
        return;
    }
    database.setDatabaseName(filePath);
    database.setConnectOptions(busyTimeout);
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
    if (!database.open()) {
        lastError = database.lastError().text();
        return Opening::Failed;
    }
    // Reading the version is the first thing that touches the file, and it
    // only reads: a damaged file is found before anything writes to it.
    QSqlError error;
    const std::optional<int> version = readSchemaVersion(database, engine, &error);
    if (!version) {
        lastError = error.text();
        if (engine == SqlEngine::SQLite && sqliteCode(error) == SqliteNotADatabase)
            return Opening::NotADatabase;
        return engine == SqlEngine::SQLite && sqliteCode(error) == SqliteCorrupt ? Opening::Damaged : Opening::Failed;
    }
    if (*version > CurrentSchemaVersion)
        return Opening::NotOurs;
    // Only read: a store of any version this program made reads alike.
    if (access == Access::ReadOnly)
        return *version == 0 ? Opening::NotOurs : Opening::Ready;
    // A file is looked at before anything changes it. On a shared server
    // another computer may be creating the store right now: there only the
    // creation itself, under its lock, can tell.
    // Another store of this program may have made it between the two looks,
    // tables and version in one transaction: the version tells.
    if (*version == 0 && engine == SqlEngine::SQLite && !mayCreateStoreIn(database, engine)
        && readSchemaVersion(database, engine).value_or(0) == 0)
        return Opening::NotOurs;
    if (!setUpConnection(database, engine)) {
        lastError = database.lastError().text();
        return Opening::Failed;
    }
    if (*version < CurrentSchemaVersion && !bringSchemaUpToDate(database, engine, &error)) {
        lastError = error.text();
        const std::optional<int> now = readSchemaVersion(database, engine);
        return now == 0 && !mayCreateStoreIn(database, engine) ? Opening::NotOurs : Opening::Failed;
    }
    if (engine == SqlEngine::PostgreSQL)
        return Opening::Ready;
    insert.emplace(database);
    if (!insert->prepare(insertStatement()))
        return Opening::Failed;
    return Opening::Ready;
}

bool HistoryStore::Connection::run(const QString& statement)
{
    QSqlQuery query(database);
    if (query.exec(statement))
        return true;
    noteError(query.lastError());
    return false;
}

void HistoryStore::Connection::noteError(const QSqlError& error)
{
    lastError = error.text();
    damaged = damaged || (engine == SqlEngine::SQLite && isDamageError(error));
}

// The query executed and on its first row, if any; empty when it failed.
std::optional<QSqlQuery> HistoryStore::Connection::run(const QString& statement, const QVariantList& values)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    bool done = query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    done = done && query.exec();
    if (!done) {
        noteError(query.lastError());
        return std::nullopt;
    }
    query.next();
    return query;
}

bool HistoryStore::Connection::inTransaction(const std::function<bool()>& work)
{
    if (!database.transaction()) {
        lastError = database.lastError().text();
        return false;
    }
    if (work() && database.commit())
        return true;
    if (lastError.isEmpty())
        lastError = database.lastError().text();
    database.rollback();
    return false;
}

bool HistoryStore::Connection::insertAnswer(const AnswerRecord& answer, const std::optional<ClassScope>& identity)
{
    if (!answer.answeredAt.isValid())
        return false;
    const QString answerId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const auto write = [&] {
        QSqlQuery& query = *insert;
        query.bindValue(0, answerId);
        const QVariantList values = transferValues(answer, identity.value_or(ClassScope {}));
        for (int index = 0; index < values.size(); ++index)
            query.bindValue(index + 1, values[index]);
        const bool written = query.exec();
        if (!written)
            noteError(query.lastError());
        query.finish();
        return written;
    };
    if (!identity)
        return write();
    // The answer and its place in the queue for the server go in together.
    return inTransaction([&] {
        return write() && run(QStringLiteral("INSERT INTO unsent (answer_id) VALUES (?)"), { answerId }).has_value();
    });
}

bool HistoryStore::Connection::tryInsert(const AnswerRecord& answer)
{
    if (!database.transaction()) {
        noteError(database.lastError());
        return false;
    }
    const bool inserted = insertAnswer(answer, std::nullopt);
    database.rollback();
    return inserted;
}

bool HistoryStore::Connection::removeChild(const QString& child)
{
    return inTransaction([&] {
        return run(QStringLiteral(
                       "DELETE FROM unsent WHERE answer_id IN (SELECT answer_id FROM answers WHERE child = ?)"),
                   { textValue(child) })
                   .has_value()
            && run(QStringLiteral("DELETE FROM answers WHERE child = ?"), { textValue(child) }).has_value();
    });
}

bool HistoryStore::Connection::markSent(const std::vector<TransferRow>& rows)
{
    return inTransaction([&] {
        for (const TransferRow& row : rows)
            if (!run(QStringLiteral("DELETE FROM unsent WHERE answer_id = ?"), { row.answerId }))
                return false;
        return true;
    });
}

bool HistoryStore::Connection::receive(const std::vector<TransferRow>& rows)
{
    return inTransaction([&] {
        QSqlQuery query(database);
        if (!query.prepare(receiveStatement())) {
            lastError = query.lastError().text();
            return false;
        }
        for (const TransferRow& row : rows) {
            if (row.values.size() != TransferColumns.size())
                return false;
            query.bindValue(0, row.answerId);
            for (int index = 0; index < row.values.size(); ++index)
                query.bindValue(index + 1, row.values[index]);
            if (!query.exec()) {
                lastError = query.lastError().text();
                return false;
            }
        }
        return true;
    });
}

HistoryStore::HistoryStore(QString filePath)
    : filePath_(std::move(filePath))
{
}

HistoryStore::HistoryStore(ClassServer server, std::optional<ClassScope> scope)
    : server_(std::move(server))
    , scope_(std::move(scope))
{
}

HistoryStore::~HistoryStore() = default;

HistoryStore::Connection* HistoryStore::open() const
{
    if (connection_)
        return connection_.get();
    if (refused_)
        return nullptr;
    const FileState state = server_ ? FileState::Usable : classifyFile(filePath_);
    switch (state) {
    case FileState::Usable:
        break;
    case FileState::ReadOnly:
        condition_ = HistoryCondition::ReadOnly;
        break;
    case FileState::NotADatabase:
        refuse(HistoryCondition::NotADatabase);
        return nullptr;
    case FileState::Damaged:
        refuse(HistoryCondition::Damaged);
        return nullptr;
    case FileState::Unreadable:
        markIncomplete();
        return nullptr;
    }
    const auto access = state == FileState::ReadOnly ? Connection::Access::ReadOnly : Connection::Access::ReadWrite;
    auto connection = std::make_unique<Connection>(engine(), filePath_, server_, access);
    const Connection::Opening opening = connection->start();
    if (server_) {
        // A server may come back, or be fixed, while the program runs: it is
        // tried again the next time.
        if (opening == Connection::Opening::Ready) {
            serverProblem_ = ServerProblem::None;
            connection_ = std::move(connection);
            return connection_.get();
        }
        serverProblem_
            = opening == Connection::Opening::NotOurs ? ServerProblem::NotOurs : serverProblemOf(connection->lastError);
        markIncomplete();
        return nullptr;
    }
    switch (opening) {
    case Connection::Opening::Ready:
        connection_ = std::move(connection);
        return connection_.get();
    case Connection::Opening::NotADatabase:
        refuse(HistoryCondition::NotADatabase);
        return nullptr;
    case Connection::Opening::Damaged:
        refuse(HistoryCondition::Damaged);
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

void HistoryStore::refuse(HistoryCondition why) const
{
    refused_ = true;
    condition_ = why;
}

void HistoryStore::noteFileFailure() const
{
    if (connection_ && connection_->damaged) {
        // Nothing more is written to it, and it is not opened again this run.
        connection_.reset();
        refuse(HistoryCondition::Damaged);
        return;
    }
    markIncomplete();
}

bool HistoryStore::record(const AnswerRecord& answer)
{
    // Nothing here is meant to throw; should memory run out all the same,
    // the answer is lost and the quiz goes on.
    try {
        Connection* connection = open();
        if (connection && connection->access == Connection::Access::ReadWrite
            && connection->insertAnswer(answer, identity_)) {
            connection->wrote = true;
            if (identity_ && answerWaiting)
                answerWaiting();
            return true;
        }
        if (connection)
            noteFileFailure();
    } catch (...) {
    }
    ++lostAnswers_;
    markIncomplete();
    return false;
}

void HistoryStore::openForAnswers(const AnswerRecord& sample)
{
    Connection* connection = server_ ? nullptr : open();
    if (connection == nullptr || connection->access == Connection::Access::ReadOnly || connection->wrote)
        return;
    // The first write of a run starts a new log, and SQLite waits for the
    // disk to hold the log's header before it goes on; later writes append
    // without waiting. Writing the version the store already has is the
    // smallest write there is. SQLite may find a broken page only when an
    // answer goes in, so the sample goes in and is taken back first: a
    // damaged file is found before anything is written to it.
    connection->wrote = connection->tryInsert(sample)
        && connection->run(QStringLiteral("PRAGMA user_version = %1").arg(CurrentSchemaVersion));
    // Anything but damage (another store holding the lock a moment, say)
    // is left to the first answer to find.
    if (!connection->wrote && connection->damaged)
        noteFileFailure();
}

void HistoryStore::setClassIdentity(std::optional<ClassScope> identity) { identity_ = std::move(identity); }

int HistoryStore::waitingCount() const
{
    if (server_)
        return 0;
    const std::optional<QSqlQuery> query = select(QStringLiteral("SELECT count(*) FROM unsent"), {});
    return query && query->isValid() ? query->value(0).toInt() : 0;
}

std::vector<TransferRow> HistoryStore::waitingAnswers(int limit) const
{
    std::vector<TransferRow> rows;
    if (server_ || limit <= 0)
        return rows;
    std::optional<QSqlQuery> query = select(
        QStringLiteral("SELECT answers.answer_id, %1 FROM answers JOIN unsent ON unsent.answer_id = answers.answer_id"
                       " ORDER BY answers.id LIMIT ?")
            .arg(TransferColumns.join(QStringLiteral(", "))),
        { limit });
    if (!query)
        return rows;
    for (bool row = query->isValid(); row; row = query->next()) {
        TransferRow transfer { query->value(0).toString(), {} };
        for (int column = 1; column <= TransferColumns.size(); ++column)
            transfer.values.append(query->value(column));
        rows.push_back(std::move(transfer));
    }
    return rows;
}

bool HistoryStore::markSent(const std::vector<TransferRow>& rows)
{
    Connection* connection = server_ ? nullptr : open();
    return connection && connection->markSent(rows);
}

bool HistoryStore::receive(const std::vector<TransferRow>& rows)
{
    Connection* connection = server_ ? open() : nullptr;
    if (!connection)
        return false;
    if (connection->receive(rows))
        return true;
    // The line may have gone away under the connection: the next try
    // connects afresh.
    noteServerFailure(connection->lastError);
    connection_.reset();
    return false;
}

void HistoryStore::noteServerFailure(const QString& error) const
{
    serverProblem_ = serverProblemOf(error);
    markIncomplete();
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

std::optional<QSqlQuery> HistoryStore::select(const QString& statement, const QVariantList& values) const
{
    Connection* connection = open();
    if (!connection)
        return std::nullopt;
    std::optional<QSqlQuery> query = connection->run(statement, values);
    if (!query && server_)
        noteServerFailure(connection->lastError);
    else if (!query)
        noteFileFailure();
    return query;
}

QString HistoryStore::childIs() const
{
    return scope_ ? QStringLiteral("child = ? AND class_name = ? AND computer = ?") : QStringLiteral("child = ?");
}

QVariantList HistoryStore::childValues(const QString& child) const
{
    if (!scope_)
        return { textValue(child) };
    return { textValue(child), textValue(scope_->className), textValue(scope_->computer) };
}

std::vector<AnswerRecord> HistoryStore::selectAnswers(const QString& condition, const QVariantList& values) const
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
    return selectAnswers(QStringLiteral("WHERE %1 ORDER BY answered_at_ms, id").arg(childIs()), childValues(child));
}

std::vector<AnswerRecord> HistoryStore::allAnswers() const
{
    if (scope_)
        return selectAnswers(QStringLiteral("WHERE class_name = ? AND computer = ? ORDER BY answered_at_ms, id"),
                             { textValue(scope_->className), textValue(scope_->computer) });
    return selectAnswers(QStringLiteral("ORDER BY answered_at_ms, id"), {});
}

std::vector<AnswerRecord> HistoryStore::classAnswers(const QString& className) const
{
    return selectAnswers(QStringLiteral("WHERE class_name = ? ORDER BY answered_at_ms, id"), { textValue(className) });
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
                       " WHERE %1 AND answered_at_ms >= ? AND answered_at_ms < ? GROUP BY 1")
            .arg(childIs()),
        followedBy(childValues(child), { startOfDayMilliseconds(first), startOfDayMilliseconds(last.addDays(1)) }));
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
    std::optional<QSqlQuery> query
        = select(QStringLiteral("SELECT kind, count(*) FROM answers"
                                " WHERE %1 AND answered_at_ms >= ? AND is_right = 0 GROUP BY kind")
                     .arg(childIs()),
                 followedBy(childValues(child), { from }));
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
    std::optional<QSqlQuery> query = select(QStringLiteral("SELECT answered_at_ms, utc_offset, level FROM answers"
                                                           " WHERE %1 AND mode = ? ORDER BY answered_at_ms, id")
                                                .arg(childIs()),
                                            followedBy(childValues(child), { quizModeKey(QuizMode::MagicBlocks) }));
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
        = select(QStringLiteral("SELECT count(*), coalesce(sum(is_right), 0),"
                                " coalesce(sum(CASE WHEN turns > 0 OR hint_opened <> 0 THEN 1 ELSE 0 END), 0)"
                                " FROM answers WHERE %1")
                     .arg(childIs()),
                 childValues(child));
    if (!counts || !counts->isValid())
        return totals;
    totals.answers = counts->value(0).toInt();
    totals.right = counts->value(1).toInt();
    totals.turnedOrHint = counts->value(2).toInt();
    if (totals.answers == 0)
        return totals;
    // The middle answer, or the two middle ones of an even count.
    const int middleCount = totals.answers % 2 == 0 ? 2 : 1;
    std::optional<QSqlQuery> middle = select(
        QStringLiteral("SELECT seconds FROM answers WHERE %1 ORDER BY seconds LIMIT ? OFFSET ?").arg(childIs()),
        followedBy(childValues(child), { middleCount, (totals.answers - 1) / 2 }));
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
        QStringLiteral("WHERE %1 AND is_right = 0 ORDER BY answered_at_ms DESC, id DESC LIMIT ?").arg(childIs()),
        followedBy(childValues(child), { limit }));
}

std::vector<ClassMemberFigures> HistoryStore::classMembers(const QString& className, const QDateTime& since) const
{
    std::map<std::pair<QString, QString>, ClassMemberFigures> members;
    const auto memberAt = [&members](const QSqlQuery& query) -> ClassMemberFigures& {
        ClassMemberFigures& member = members[{ query.value(0).toString(), query.value(1).toString() }];
        member.child = query.value(0).toString();
        member.computer = query.value(1).toString();
        return member;
    };
    const qint64 from = since.toMSecsSinceEpoch();
    std::optional<QSqlQuery> counts = select(
        QStringLiteral("SELECT child, computer, coalesce(sum(CASE WHEN answered_at_ms >= ? THEN 1 ELSE 0 END), 0),"
                       " coalesce(sum(CASE WHEN answered_at_ms >= ? THEN is_right ELSE 0 END), 0)"
                       " FROM answers WHERE class_name = ? GROUP BY child, computer"),
        { from, from, textValue(className) });
    for (bool row = counts && counts->isValid(); row; row = counts->next()) {
        ClassMemberFigures& member = memberAt(*counts);
        member.answers = counts->value(2).toInt();
        member.right = counts->value(3).toInt();
    }
    // The level of each child's newest magic-block answer.
    std::optional<QSqlQuery> levels
        = select(QStringLiteral("SELECT child, computer, level FROM (SELECT child, computer, level, row_number() OVER"
                                " (PARTITION BY child, computer ORDER BY answered_at_ms DESC, id DESC) AS newest"
                                " FROM answers WHERE class_name = ? AND mode = ?) ranked WHERE newest = 1"),
                 { textValue(className), quizModeKey(QuizMode::MagicBlocks) });
    for (bool row = levels && levels->isValid(); row; row = levels->next())
        memberAt(*levels).level = levels->value(2).toInt();
    std::optional<QSqlQuery> kinds = select(
        QStringLiteral("SELECT child, computer, kind, count(*) FROM answers"
                       " WHERE class_name = ? AND is_right = 0 AND answered_at_ms >= ? GROUP BY child, computer, kind"),
        { textValue(className), from });
    for (bool row = kinds && kinds->isValid(); row; row = kinds->next())
        if (const std::optional<MistakeKind> kind = mistakeKindFromKey(kinds->value(2).toString()))
            memberAt(*kinds).mistakes[*kind] = kinds->value(3).toInt();
    std::vector<ClassMemberFigures> list;
    for (auto& [key, member] : members)
        list.push_back(std::move(member));
    return list;
}

QString historyFilePath(const QString& dataFolder) { return QDir(dataFolder).filePath(HistoryFileName); }

ServerProblem serverProblemOf(const QString& error)
{
    // libpq's messages are English whatever the locale the server runs in
    // for these early failures; these are its words for each case.
    const auto says = [&error](const char* words) { return error.contains(QLatin1String(words), Qt::CaseInsensitive); };
    if (says("driver not loaded"))
        return ServerProblem::NoDriver;
    if (says("password") || says("authentication") || (says("role \"") && says("does not exist")))
        return ServerProblem::LoginRefused;
    if (says("permission denied") || says("must be owner"))
        return ServerProblem::NoRights;
    if (says("could not connect") || says("connection to server") || says("timeout") || says("could not translate host")
        || says("server closed the connection") || says("no connection") || says("connection refused")
        || says("could not send data"))
        return ServerProblem::Unreachable;
    return error.isEmpty() ? ServerProblem::None : ServerProblem::Other;
}

} // namespace hakoron
