#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QSqlDatabase;
class QSqlError;

namespace hakoron {

// The two engines the learning record is kept in: the SQLite file on this
// computer, and a school's PostgreSQL server in class mode. Every difference
// between them the store meets is here; the queries elsewhere are written in
// SQL both understand.
enum class SqlEngine { SQLite, PostgreSQL };

// The versions each engine's store is brought to. The server's has one step
// more than this computer's file: which roles write and read which classes,
// which only a shared server needs.
inline constexpr int CurrentFileSchemaVersion = 2;
inline constexpr int CurrentServerSchemaVersion = 4;
constexpr int currentSchemaVersion(SqlEngine engine)
{
    return engine == SqlEngine::SQLite ? CurrentFileSchemaVersion : CurrentServerSchemaVersion;
}

// Qt's driver for the engine.
QString driverName(SqlEngine engine);

// The statements that take a store from one schema version to the next:
// schemaStep(engine, 1) makes version 1 from an empty database, and so on.
// The statements of a version never change once released; a new version
// adds a step. The version itself is written by writeSchemaVersion.
QStringList schemaStep(SqlEngine engine, int version);

// The store's schema version, 0 for a database without the store. Empty
// when it could not be read; the error then says why.
std::optional<int> readSchemaVersion(QSqlDatabase& database, SqlEngine engine, QSqlError* error = nullptr);
bool writeSchemaVersion(QSqlDatabase& database, SqlEngine engine, int version);

// What an error says about the database itself: SQLite reads a file that is
// not a database, or one cut short or broken inside. A server's errors
// never say so.
enum class Breakage { None, NotADatabase, Damaged };
Breakage breakageIn(SqlEngine engine, const QSqlError& error);

// Another store on the same SQLite file may hold the write lock for a
// moment; a child's answer does not wait longer than this for it.
inline constexpr int SqliteBusyTimeoutMilliseconds = 200;

// What each new connection sets before its first statement. False when a
// setting could not be made.
bool setUpConnection(QSqlDatabase& database, SqlEngine engine);

// Whether a database at version 0 holds nothing of anyone else's, so the
// store may be created in it. A PostgreSQL server is shared: there the
// store only needs its own table names to be free.
bool mayCreateStoreIn(QSqlDatabase& database, SqlEngine engine);

// Runs the steps from the database's version up to the current one in one
// transaction that keeps every other store of the same database waiting, so
// two computers starting at once create the table once. False when the
// version is newer than this program's or a statement failed; nothing is
// changed then, and the error says what failed.
bool bringSchemaUpToDate(QSqlDatabase& database, SqlEngine engine, QSqlError* error = nullptr);
// The same, up to the given version; tests make older stores with it.
bool bringSchemaUpTo(QSqlDatabase& database, SqlEngine engine, int version, QSqlError* error = nullptr);

} // namespace hakoron
