#include "app/StartUp.h"

#include "platform/SingleInstanceLock.h"

#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace hakoron {

namespace {

    // The work runs beside the construction of the application object, which
    // needs a core of its own while the X server takes the other; at the
    // usual priority these threads slowed it down by nearly as much as they
    // saved. Raising the calling thread's nice value does not touch the rest
    // of the process on Linux.
    void yieldToTheStart() { setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10); }

} // namespace

EarlyStart beginEarlyStart(SingleInstanceLock& lock)
{
    EarlyStart work;
    work.lockTaken = std::async(std::launch::async, [&lock] {
        yieldToTheStart();
        return lock.tryLock();
    });
    work.fontConfigurationRead = std::async(std::launch::async, [] {
        yieldToTheStart();
        // fontconfig is thread-safe; a machine without a usable configuration
        // is left for Qt to report when it first needs a font.
        FcInit();
    });
    return work;
}

} // namespace hakoron
