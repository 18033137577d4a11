#include "history/SqlDialect.h"

#include "history/AnswerTable.h"

#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <array>
#include <span>

namespace hakoron {

namespace {

// What each schema step does besides the answers table's own columns,
// which AnswerTable lists: the statements before them and after them. The
// statements of a released step never change.
struct StepAround {
    std::span<const char* const> before;
    std::span<const char* const> after;
};

// Version 1 is the store as this computer first kept it. Every query names
// one child, most of them a time range too; the index serves lookups by
// child alone as well.
constexpr std::array AfterVersion1 {
    "CREATE INDEX answers_by_child_and_time ON answers (child, answered_at_ms)",
};
// Version 2 gives every answer an id of its own, the same on this
// computer and on the class's server, and the class and computer it was
// given on. Answers given before have no class; they get fresh ids.
// Answers waiting for the server are listed in unsent.
constexpr std::array SqliteAfterVersion2 {
    "UPDATE answers SET answer_id = lower(hex(randomblob(16)))",
    "CREATE UNIQUE INDEX answers_by_answer_id ON answers (answer_id)",
    "CREATE INDEX answers_by_class ON answers (class_name, computer, child, answered_at_ms)",
    "CREATE TABLE unsent (answer_id TEXT PRIMARY KEY)",
};

// PostgreSQL: the same table in the server's types, and a table for the
// version, which PostgreSQL has no pragma for.
constexpr std::array PostgresBeforeVersion1 {
    "CREATE TABLE schema_version (version INTEGER NOT NULL)",
    "INSERT INTO schema_version (version) VALUES (0)",
};
constexpr std::array PostgresAfterVersion2 {
    "UPDATE answers SET answer_id = md5(id::text || ':' || random()::text)",
    "ALTER TABLE answers ALTER COLUMN answer_id SET NOT NULL",
    "CREATE UNIQUE INDEX answers_by_answer_id ON answers (answer_id)",
    "CREATE INDEX answers_by_class ON answers (class_name, computer, child, answered_at_ms)",
};

// Version 3 keeps the classes apart on the server itself rather than by
// trusting each computer: a class's role adds and looks up only its own
// class's answers, a teacher's role reads only its own classes. Which is
// which is in class_roles, which only the owner writes; every role reads
// its own lines of it, which the policies look up as that role. The
// policies compare current_user, the role a statement's rights are checked
// for (session_user stays the login role after SET ROLE). A policy holds
// the table and operators it names as they were when it was made, so
// nothing a class role makes under the same names is ever looked at. The
// owner is not held to the policies: it sees every class, and the steps it
// runs reach every row.
constexpr std::array PostgresAfterVersion3 {
    "CREATE TABLE class_roles (role_name TEXT NOT NULL, class_name TEXT NOT NULL,"
    " may TEXT NOT NULL CHECK (may IN ('send', 'view')), PRIMARY KEY (role_name, class_name))",
    "ALTER TABLE class_roles ENABLE ROW LEVEL SECURITY",
    "CREATE POLICY class_roles_own ON class_roles FOR SELECT USING (role_name = current_user)",
    "GRANT SELECT ON class_roles TO PUBLIC",
    "ALTER TABLE answers ENABLE ROW LEVEL SECURITY",
    "CREATE POLICY answers_sent ON answers FOR INSERT WITH CHECK (EXISTS (SELECT 1 FROM class_roles AS r"
    " WHERE r.role_name = current_user AND r.class_name = answers.class_name AND r.may = 'send'))",
    "CREATE POLICY answers_seen ON answers FOR SELECT USING (EXISTS (SELECT 1 FROM class_roles AS r"
    " WHERE r.role_name = current_user AND r.class_name = answers.class_name))",
};

// Version 4 lets the teacher's class list read a class from one index
// alone: a district's server holds millions of answers, and one class's
// lie spread over the whole table, a page each, which the server would
// otherwise read from the disk after a restart (bench/district).
constexpr std::array PostgresAfterVersion4 {
    "CREATE INDEX answers_for_class_lists ON answers (class_name, child, computer, answered_at_ms)"
    " INCLUDE (is_right, mode, level, kind, id)",
};

constexpr std::array<StepAround, CurrentFileSchemaVersion> SqliteSteps { {
    { {}, AfterVersion1 },
    { {}, SqliteAfterVersion2 },
} };
constexpr std::array<StepAround, CurrentServerSchemaVersion> PostgresSteps { {
    { PostgresBeforeVersion1, AfterVersion1 },
    { {}, PostgresAfterVersion2 },
    { {}, PostgresAfterVersion3 },
    { {}, PostgresAfterVersion4 },
} };

QStringList latin(std::span<const char* const> statements)
{
    QStringList texts;
    for (const char* statement : statements)
        texts.append(QString::fromLatin1(statement));
    return texts;
}

// SQLite's result codes for a lock another connection holds and for a file
// it cannot read as a database.
constexpr int SqliteBusy = 5;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

// Any number of the program's own: two computers creating the class's
// table at once take turns on it.
constexpr qint64 SchemaLockKey = 0x4861'6b6f'726f'6e32; // "Hakoron2"

bool run(QSqlDatabase& database, const QString& statement, QSqlError* error = nullptr)
{
    QSqlQuery query(database);
    if (query.exec(statement))
        return true;
    if (error != nullptr)
        *error = query.lastError();
    return false;
}

std::optional<QVariant> firstValue(QSqlDatabase& database, const QString& statement, QSqlError* error = nullptr)
{
    QSqlQuery query(database);
    if (!query.exec(statement) || !query.next()) {
        if (error != nullptr)
            *error = query.lastError();
        return std::nullopt;
    }
    return query.value(0);
}

// Asked of the catalog table itself, which each statement reads afresh:
// a store that waited for another one's lock sees the table it made.
QString postgresTableExists(const QString& table)
{
    return QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_tables"
                          " WHERE schemaname = current_schema() AND tablename = '%1')")
        .arg(table);
}

// Switching a file to the write-ahead log takes its write lock. While
// another store holds that lock to make the tables, SQLite answers
// "busy" at once instead of waiting, since both would otherwise wait for
// each other; so the switch is tried again for as long as a busy lock is
// waited for elsewhere.
bool switchToWriteAheadLog(QSqlDatabase& database)
{
    const QDeadlineTimer deadline(SqliteBusyTimeoutMilliseconds);
    QSqlError error;
    while (!run(database, QStringLiteral("PRAGMA journal_mode = WAL"), &error)) {
        if (error.nativeErrorCode() != QString::number(SqliteBusy) || deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

// Takes the lock that keeps other stores of the database out until the
// transaction ends.
bool beginExclusive(QSqlDatabase& database, SqlEngine engine, QSqlError* error)
{
    if (engine == SqlEngine::SQLite)
        return run(database, QStringLiteral("BEGIN IMMEDIATE"), error);
    return run(database, QStringLiteral("BEGIN"), error)
        && run(database, QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(SchemaLockKey), error);
}

} // namespace

QString driverName(SqlEngine engine)
{
    return engine == SqlEngine::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
}

QStringList schemaStep(SqlEngine engine, int version)
{
    if (version < 1 || version > currentSchemaVersion(engine))
        return {};
    const StepAround& step = engine == SqlEngine::SQLite ? SqliteSteps[static_cast<std::size_t>(version - 1)]
                                                         : PostgresSteps[static_cast<std::size_t>(version - 1)];
    return latin(step.before) + answerTableStatements(engine, version) + latin(step.after);
}

Breakage breakageIn(SqlEngine engine, const QSqlError& error)
{
    if (engine != SqlEngine::SQLite)
        return Breakage::None;
    // The primary result code is the low byte of the extended one.
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    if (number && code == SqliteNotADatabase)
        return Breakage::NotADatabase;
    return number && code == SqliteCorrupt ? Breakage::Damaged : Breakage::None;
}

bool setUpConnection(QSqlDatabase& database, SqlEngine engine)
{
    if (engine == SqlEngine::PostgreSQL)
        return run(database, QStringLiteral("SET client_encoding = 'UTF8'"));
    // The write-ahead log makes an answer one append to the log, and NORMAL
    // syncs only at checkpoints: an answer is at most lost with the power,
    // never damaging the file, and recording stays far below a millisecond.
    // A checkpoint syncs the disk twice, which can take tens of milliseconds,
    // so none runs while a child waits: SQLite makes one when the store is
    // closed. An answer adds two pages to the log; only a run of thousands of
    // answers reaches the limit that keeps the log from growing for ever.
    return run(database, QStringLiteral("PRAGMA synchronous = NORMAL")) && switchToWriteAheadLog(database)
        && run(database, QStringLiteral("PRAGMA wal_autocheckpoint = 10000"));
}

std::optional<int> readSchemaVersion(QSqlDatabase& database, SqlEngine engine, QSqlError* error)
{
    if (engine == SqlEngine::SQLite) {
        const std::optional<QVariant> version = firstValue(database, QStringLiteral("PRAGMA user_version"), error);
        return version ? std::optional<int>(version->toInt()) : std::nullopt;
    }
    const std::optional<QVariant> table
        = firstValue(database, postgresTableExists(QStringLiteral("schema_version")), error);
    if (!table)
        return std::nullopt;
    if (!table->toBool())
        return 0;
    const std::optional<QVariant> version
        = firstValue(database, QStringLiteral("SELECT max(version) FROM schema_version"), error);
    return version ? std::optional<int>(version->toInt()) : std::nullopt;
}

bool writeSchemaVersion(QSqlDatabase& database, SqlEngine engine, int version)
{
    // A pragma takes no bound values; the number is the program's own.
    if (engine == SqlEngine::SQLite)
        return run(database, QStringLiteral("PRAGMA user_version = %1").arg(version));
    return run(database, QStringLiteral("UPDATE schema_version SET version = %1").arg(version));
}

bool mayCreateStoreIn(QSqlDatabase& database, SqlEngine engine)
{
    const std::optional<QVariant> taken = engine == SqlEngine::SQLite
        ? firstValue(database, QStringLiteral("SELECT count(*) > 0 FROM sqlite_master"))
        : firstValue(database, postgresTableExists(QStringLiteral("answers")));
    return taken && !taken->toBool();
}

bool bringSchemaUpToDate(QSqlDatabase& database, SqlEngine engine, QSqlError* error)
{
    return bringSchemaUpTo(database, engine, currentSchemaVersion(engine), error);
}

bool bringSchemaUpTo(QSqlDatabase& database, SqlEngine engine, int target, QSqlError* error)
{
    if (target < 0 || target > currentSchemaVersion(engine) || !beginExclusive(database, engine, error))
        return false;
    // Read again under the lock: another store may have just done the work.
    std::optional<int> version = readSchemaVersion(database, engine, error);
    bool upgraded = version && *version <= target && (*version > 0 || mayCreateStoreIn(database, engine));
    for (; upgraded && *version < target; ++*version) {
        for (const QString& statement : schemaStep(engine, *version + 1))
            upgraded = upgraded && run(database, statement, error);
        upgraded = upgraded && writeSchemaVersion(database, engine, *version + 1);
    }
    if (upgraded && run(database, QStringLiteral("COMMIT")))
        return true;
    run(database, QStringLiteral("ROLLBACK"));
    return false;
}

} // namespace hakoron
