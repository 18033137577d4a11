#include "platform/SingleInstanceLock.h"

#include <QDir>
#include <QStandardPaths>

namespace hakoron {

namespace {

    QString defaultLockFolder()
    {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        return runtime.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation) : runtime;
    }

} // namespace

SingleInstanceLock::SingleInstanceLock()
    : SingleInstanceLock(defaultLockFolder())
{
}

SingleInstanceLock::SingleInstanceLock(const QString& folder)
    : lock_(QDir(folder).filePath(QStringLiteral("hakoron.lock")))
{
    // A lock is stale only when its process is gone, never because of its age:
    // a program that has run for hours still holds it.
    lock_.setStaleLockTime(0);
}

bool SingleInstanceLock::tryLock() { return lock_.isLocked() || lock_.tryLock(0); }

} // namespace hakoron
