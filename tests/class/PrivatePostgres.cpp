#include "PrivatePostgres.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <gtest/gtest.h>

namespace hakoron::testing {

namespace {

QString noteFile() { return QStringLiteral(HAKORON_POSTGRES_NOTE); }

// One connection per statement keeps the tests' own connections out of
// the way of a stopped server.
class AdminConnection {
public:
    explicit AdminConnection(const QString& database)
        : name_(QUuid::createUuid().toString())
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        connection.setConnectOptions(PrivatePostgres::termsFor(database).replace(QLatin1Char(' '), QLatin1Char(';')));
        EXPECT_TRUE(connection.open()) << connection.lastError().text().toStdString();
    }
    ~AdminConnection()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    AdminConnection(const AdminConnection&) = delete;
    AdminConnection& operator=(const AdminConnection&) = delete;

    QStringList column(const QString& statement) const
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString() << ": " << query.lastError().text().toStdString();
        QStringList values;
        while (query.next())
            values.append(query.value(0).toString());
        return values;
    }

private:
    QString name_;
};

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
    const QString name = QStringLiteral("quiz_%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    run(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(name));
    // Any role of the cluster may use it, as a class's role would.
    run(name, QStringLiteral("GRANT ALL ON SCHEMA public TO PUBLIC"));
    return name;
}

QString PrivatePostgres::termsFor(const QString& database, const QString& role)
{
    return QStringLiteral("host=%1 port=5432 dbname=%2 user=%3").arg(folder(), database, role);
}

QString PrivatePostgres::socketPath() { return folder() + QStringLiteral("/.s.PGSQL.5432"); }

QStringList PrivatePostgres::column(const QString& database, const QString& statement)
{
    return AdminConnection(database).column(statement);
}

void PrivatePostgres::run(const QString& database, const QString& statement) { column(database, statement); }

void PrivatePostgres::stop() { runScript(QStringLiteral("stop")); }
void PrivatePostgres::start() { runScript(QStringLiteral("start")); }

void PrivatePostgres::runScript(const QString& action)
{
    QProcess script;
    script.start(QStringLiteral(HAKORON_PRIVATE_POSTGRES), { action, folder() });
    ASSERT_TRUE(script.waitForFinished(60000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
}

} // namespace hakoron::testing
