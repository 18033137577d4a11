#pragma once

#include <QString>
#include <QStringList>

namespace hakoron::testing {

// The private PostgreSQL cluster CTest starts for these tests (see
// tests/support/private-postgres). Each test takes a database of its own.
class PrivatePostgres {
public:
    // False when the tests were started without the cluster.
    static bool available();

    // A new, empty database; its name is unique in the run.
    static QString createDatabase();
    // libpq terms for the database and role, through the cluster's socket.
    static QString termsFor(const QString& database, const QString& role = QStringLiteral("hakoron_admin"));
    // The cluster's Unix socket.
    static QString socketPath();
    // Terms for the database over TLS on 127.0.0.1, checking the server's
    // certificate for the name "localhost" against the authority's file.
    static QString tlsTermsFor(const QString& database, const QString& authorityFile);
    // The file of a test authority: "school-ca" signed the server's
    // certificate, "other-ca" did not.
    static QString authority(const QString& name);
    // The values of the first column of the statement's rows, run as the
    // superuser in the database.
    static QStringList column(const QString& database, const QString& statement);
    static void run(const QString& database, const QString& statement);

    // What a statement run as a role came to: the first column's values,
    // or the server's refusal.
    struct Outcome {
        bool done = false;
        QStringList values;
        QString error;
        QString code; // the refusal's SQLSTATE
    };
    static Outcome runAs(const QString& database, const QString& role, const QString& statement);
    // Runs a script through psql as an administrator would, stopping at the
    // first error. Empty when it went well, psql's output when not.
    static QString psql(const QString& database, const QString& role, const QString& script);

    // The network goes away and comes back.
    static void stop();
    static void start();

private:
    static QString folder();
    static int port();
    static void runScript(const QString& action);
};

} // namespace hakoron::testing
