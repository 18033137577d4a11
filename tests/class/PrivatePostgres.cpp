/*
 * Gives tests databases, connection terms and SQL access on a private PostgreSQL cluster. The
 * cluster's folder is read afresh from a note file, and the port, socket and certificate paths are
 * worked out from it, so no state is kept between calls. SQL goes through a short-lived Qt
 * connection, or as a script through psql, both using the same terms. Stopping and starting hand
 * the folder to an outside script. Without the note, connecting records a test failure, so a test
 * asks for availability first.
 */
#include "PrivatePostgres.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>

#include <gtest/gtest.h>

namespace hakoron::testing {

namespace {

QString noteFile() { return QStringLiteral(HAKORON_POSTGRES_NOTE); }

// One connection per statement keeps the tests' own connections out of
// the way of a stopped server.
class RoleConnection {
public:
    explicit RoleConnection(const QString& database, const QString& role = QStringLiteral("hakoron_admin"))
        : name_(QUuid::createUuid().toString())
    {
        // The handle stays local and later calls look the connection up by name, because
        // removeDatabase wants no live handle left. The fresh UUID keeps one connection from
        // replacing another in Qt's shared registry.
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        // Qt separates options with semicolons, libpq terms with spaces: "host=/a port=5" becomes
        // "host=/a;port=5". No value in the terms may hold a space itself.
        connection.setConnectOptions(
            PrivatePostgres::termsFor(database, role).replace(QLatin1Char(' '), QLatin1Char(';')));
        EXPECT_TRUE(connection.open()) << connection.lastError().text().toStdString();
    }
    ~RoleConnection()
    {
        // False fetches the handle without trying again to open a connection that failed. This
        // temporary is gone before the name is removed.
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    RoleConnection(const RoleConnection&) = delete;
    RoleConnection& operator=(const RoleConnection&) = delete;

    // A refusal is returned, not reported, so that a test can expect one.
    PrivatePostgres::Outcome run(const QString& statement) const
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        PrivatePostgres::Outcome outcome;
        outcome.done = query.exec(statement);
        outcome.error = query.lastError().text();
        outcome.code = query.lastError().nativeErrorCode();
        while (query.next())
            outcome.values.append(query.value(0).toString());
        return outcome;
    }

    QStringList column(const QString& statement) const
    {
        const PrivatePostgres::Outcome outcome = run(statement);
        EXPECT_TRUE(outcome.done) << statement.toStdString() << ": " << outcome.error.toStdString();
        return outcome.values;
    }

private:
    QString name_;
};

// psql as the cluster's version installs it, where the tests' PATH may not
// lead.
QString psqlProgram()
{
    QStringList folders;
    // Each folder goes in front of the last, so versions 14, 15 and 16 are searched from 16 down.
    for (const QFileInfo& version :
         QDir(QStringLiteral("/usr/lib/postgresql")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        folders.prepend(version.filePath() + QStringLiteral("/bin"));
    const QString installed = QStandardPaths::findExecutable(QStringLiteral("psql"), folders);
    return installed.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("psql")) : installed;
}

} // namespace

bool PrivatePostgres::available() { return !noteFile().isEmpty() && QFile::exists(noteFile()); }

QString PrivatePostgres::folder()
{
    QFile note(noteFile());
    EXPECT_TRUE(note.open(QIODevice::ReadOnly)) << "no private PostgreSQL cluster";
    return QString::fromLocal8Bit(note.readAll()).trimmed();
}

QString PrivatePostgres::createDatabase()
{
    // Id128 writes 32 hex digits without braces or hyphens, so the name can stand unquoted in SQL.
    const QString name = QStringLiteral("quiz_%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    // Creating a database takes a connection to another one, while the grant on its schema has to
    // run inside it.
    run(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(name));
    // Any role of the cluster may use it, as a class's role would.
    run(name, QStringLiteral("GRANT ALL ON SCHEMA public TO PUBLIC"));
    return name;
}

int PrivatePostgres::port()
{
    QFile file(folder() + QStringLiteral("/port"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the private cluster wrote no port";
    return file.readAll().trimmed().toInt();
}

QString PrivatePostgres::termsFor(const QString& database, const QString& role)
{
    // libpq takes a host that begins with a slash as a socket folder. The last two values go in
    // together, so a percent sign in the database name is not filled in again.
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4").arg(folder()).arg(port()).arg(database, role);
}

QString PrivatePostgres::tlsTermsFor(const QString& database, const QString& authorityFile)
{
    return QStringLiteral("host=localhost port=%1 dbname=%2 user=hakoron_admin sslmode=verify-full sslrootcert=%3")
        .arg(port())
        .arg(database, authorityFile);
}

QString PrivatePostgres::authority(const QString& name) { return folder() + QStringLiteral("/tls/%1.crt").arg(name); }

QString PrivatePostgres::socketPath() { return folder() + QStringLiteral("/.s.PGSQL.%1").arg(port()); }

QStringList PrivatePostgres::column(const QString& database, const QString& statement)
{
    return RoleConnection(database).column(statement);
}

PrivatePostgres::Outcome PrivatePostgres::runAs(const QString& database, const QString& role, const QString& statement)
{
    return RoleConnection(database, role).run(statement);
}

QString PrivatePostgres::psql(const QString& database, const QString& role, const QString& script)
{
    QProcess psql;
    psql.setProcessChannelMode(QProcess::MergedChannels);
    // Without ON_ERROR_STOP psql goes on after a failed statement and can still exit with 0; a
    // user's psqlrc could change the outcome too.
    psql.start(psqlProgram(),
               { QStringLiteral("--no-psqlrc"), QStringLiteral("--quiet"), QStringLiteral("--set=ON_ERROR_STOP=1"),
                 termsFor(database, role) });
    psql.write(script.toUtf8());
    // psql reads until its input ends, so an open channel would hold it until the timeout.
    psql.closeWriteChannel();
    if (!psql.waitForFinished(60000))
        return QStringLiteral("psql did not end");
    const QString output = QString::fromUtf8(psql.readAll());
    if (psql.exitStatus() == QProcess::NormalExit && psql.exitCode() == 0)
        return {};
    return output.isEmpty() ? QStringLiteral("psql could not be run: ") + psql.errorString() : output;
}

void PrivatePostgres::run(const QString& database, const QString& statement) { column(database, statement); }

void PrivatePostgres::stop() { runScript(QStringLiteral("stop")); }
void PrivatePostgres::start() { runScript(QStringLiteral("start")); }

void PrivatePostgres::runScript(const QString& action)
{
    QProcess script;
    script.start(QStringLiteral(HAKORON_PRIVATE_POSTGRES), { action, folder() });
    // ASSERT leaves just this function: the caller runs on with the test marked as failed.
    ASSERT_TRUE(script.waitForFinished(60000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
}

} // namespace hakoron::testing
