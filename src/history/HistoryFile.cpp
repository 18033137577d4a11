#include "history/HistoryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace hakoron {

namespace {

const QString HistoryFileName = QStringLiteral("hakoron-history.sqlite");

// Every SQLite database starts with these 16 bytes, the first of a
// header 100 bytes long.
const QByteArray SqliteHeader("SQLite format 3\0", 16);
constexpr qint64 SqliteHeaderLength = 100;

enum class FileState { Usable, ReadOnly, NotADatabase, Damaged, Unreadable };

// Looks at the file before SQLite does: SQLite opens any file, and the
// first statement that writes would start turning it into a database.
// A missing or empty file becomes the record.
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

// Read without locks, log or index: nothing is made beside the file.
// Answers a crashed run left in a log are read through that log.
QString readOnlyName(const QString& filePath)
{
    const bool logLeft = QFileInfo::exists(filePath + QStringLiteral("-wal"));
    return QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded)
        + (logLeft ? QStringLiteral("?mode=ro") : QStringLiteral("?immutable=1"));
}

} // namespace

HistoryFile::HistoryFile(QString filePath)
    : filePath_(std::move(filePath))
{
}

HistoryFile::~HistoryFile() = default;

std::unique_ptr<SqlSession> HistoryFile::open()
{
    if (refused_)
        return nullptr;
    const FileState state = classifyFile(filePath_);
    switch (state) {
    case FileState::Usable:
        break;
    case FileState::ReadOnly:
        setCondition(HistoryCondition::ReadOnly);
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
    access_ = state == FileState::ReadOnly ? Access::ReadOnly : Access::ReadWrite;
    auto session = std::make_unique<SqlSession>(SqlEngine::SQLite);
    const QString busyTimeout = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(SqliteBusyTimeoutMilliseconds);
    if (access_ == Access::ReadOnly) {
        session->database().setDatabaseName(readOnlyName(filePath_));
        session->database().setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;") + busyTimeout);
    } else {
        session->database().setDatabaseName(filePath_);
        session->database().setConnectOptions(busyTimeout);
    }
    switch (start(*session)) {
    case Opening::Ready:
        return session;
    case Opening::NotADatabase:
        refuse(HistoryCondition::NotADatabase);
        return nullptr;
    case Opening::Damaged:
        refuse(HistoryCondition::Damaged);
        return nullptr;
    case Opening::NotOurs:
        refused_ = true;
        markIncomplete();
        return nullptr;
    case Opening::Failed:
        markIncomplete();
        return nullptr;
    }
    return nullptr;
}

Opening HistoryFile::start(SqlSession& session) const
{
    QSqlError error;
    const std::optional<int> version = session.openAtVersion(&error);
    if (!version) {
        switch (breakageIn(SqlEngine::SQLite, error)) {
        case Breakage::NotADatabase:
            return Opening::NotADatabase;
        case Breakage::Damaged:
            return Opening::Damaged;
        case Breakage::None:
            return Opening::Failed;
        }
    }
    if (*version > CurrentFileSchemaVersion)
        return Opening::NotOurs;
    // Only read: a record of any version this program made reads alike.
    if (access_ == Access::ReadOnly)
        return *version == 0 ? Opening::NotOurs : Opening::Ready;
    // The file is looked at before anything changes it. Another record of
    // this program may have made it between the two looks, tables and
    // version in one transaction: the version tells.
    if (*version == 0 && !mayCreateStoreIn(session.database(), SqlEngine::SQLite)
        && readSchemaVersion(session.database(), SqlEngine::SQLite).value_or(0) == 0)
        return Opening::NotOurs;
    return session.bringUpToDate(*version);
}

void HistoryFile::refuse(HistoryCondition why)
{
    refused_ = true;
    setCondition(why);
}

bool HistoryFile::noteDamage()
{
    if (current() == nullptr || !current()->damaged())
        return false;
    // Nothing more is written to it, and it is not opened again this run.
    close();
    refuse(HistoryCondition::Damaged);
    return true;
}

void HistoryFile::noteFailure()
{
    if (!noteDamage())
        markIncomplete();
}

bool HistoryFile::openForWriting() { return session() != nullptr && access_ == Access::ReadWrite; }

QString historyFilePath(const QString& dataFolder) { return QDir(dataFolder).filePath(HistoryFileName); }

} // namespace hakoron
