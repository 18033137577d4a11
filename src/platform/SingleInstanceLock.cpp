#include "platform/SingleInstanceLock.h"

#include <QDir>
#include <QStandardPaths>

namespace hakoron {

namespace {

QString defaultSessionFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation) : runtime;
}

// A dot-file, so that no listing of children, question sets or patterns
// takes it for one of the family's files.
const QString DataFolderLockName = QStringLiteral(".hakoron.lock");

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString& dataFolder)
    : SingleInstanceLock(defaultSessionFolder(), dataFolder)
{
}

SingleInstanceLock::SingleInstanceLock(const QString& sessionFolder, const QString& dataFolder)
    : session_(QDir(sessionFolder).filePath(QStringLiteral("hakoron.lock")))
    , dataFolder_(QDir(dataFolder).filePath(DataFolderLockName))
{
    // A lock is stale only when its process is gone, never because of its age:
    // a program that has run for hours still holds it.
    session_.setStaleLockTime(0);
    dataFolder_.setStaleLockTime(0);
}

bool SingleInstanceLock::tryLock()
{
    if (!session_.isLocked() && !session_.tryLock(0))
        return false;
    if (dataFolder_.isLocked() || dataFolder_.tryLock(0))
        return true;
    // Only a lock held by another copy refuses the start; a folder that
    // cannot hold a lock file is played in as before.
    if (dataFolder_.error() != QLockFile::LockFailedError)
        return true;
    session_.unlock();
    return false;
}

} // namespace hakoron
