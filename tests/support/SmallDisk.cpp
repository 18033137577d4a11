#include "support/SmallDisk.h"

#include "support/ChildProcess.h"

#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace hakoron::testing {

namespace {

bool writeWhole(const char* path, const QByteArray& text)
{
    const int file = ::open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool written = ::write(file, text.constData(), size_t(text.size())) == text.size();
    return ::close(file) == 0 && written;
}

// Root may mount in a namespace of its own; anyone else first becomes
// root of a user namespace, where the kernel allows that.
bool enterNamespaceThatMayMount()
{
    if (::unshare(CLONE_NEWNS) == 0)
        return true;
    const QByteArray user = QByteArray::number(::getuid());
    const QByteArray group = QByteArray::number(::getgid());
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && writeWhole("/proc/self/setgroups", "deny")
        && writeWhole("/proc/self/uid_map", "0 " + user + " 1")
        && writeWhole("/proc/self/gid_map", "0 " + group + " 1");
}

int inChild(const QString& folder, const std::function<int()>& check)
{
    if (!enterNamespaceThatMayMount())
        return SmallDiskUnavailable;
    // Private, so the small disk is never seen outside the child.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return SmallDiskUnavailable;
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
        return SmallDiskUnavailable;
    return check();
}

} // namespace

int runOnSmallDisk(const QString& folder, const std::function<int()>& check)
{
    return runInChildProcess([&] { return inChild(folder, check); });
}

} // namespace hakoron::testing
