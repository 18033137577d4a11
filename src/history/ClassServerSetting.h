#pragma once

#include "history/HistoryTypes.h"

#include <QString>

#include <optional>

class QProcessEnvironment;
class QSettings;

namespace hakoron {

// Class mode's setting: the school's PostgreSQL server in libpq's key=value
// terms ("service=hakoron" for an entry of the user's pg_service.conf, or
// "host=... port=... dbname=... user=... sslmode=..."), and the class's name.
// Kept in the settings group "Class" (keys "Database" and "Name"), apart from
// the program's other settings; the environment variables HAKORON_DATABASE
// and HAKORON_CLASS take their place when set.
struct ClassServerSetting {
    bool given = false; // a server is named: answers carry the class, when it has a name, and wait for it
    QString className;
    std::optional<ClassServer> server; // the server, when its terms could be used
    QString problem; // why they could not, in Japanese for the adults
};

ClassServerSetting readClassServerSetting(QSettings& store, const QProcessEnvironment& environment);

// The terms checked and written as Qt's PostgreSQL driver takes them. A
// password is refused: it belongs in ~/.pgpass, not in the settings. A
// connect timeout of a few seconds is added unless one is given, so that a
// server that does not answer is given up soon. Empty, with the problem
// said, when the terms cannot be used.
std::optional<QString> connectOptionsFrom(const QString& terms, QString& problem);

// This computer's name as the answers carry it.
QString computerName();

} // namespace hakoron
