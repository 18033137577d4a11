#include "app/StartUp.h"

#include "platform/SingleInstanceLock.h"

#include <fontconfig/fontconfig.h>

namespace hakoron {

EarlyStart beginEarlyStart(SingleInstanceLock& lock)
{
    EarlyStart work;
    work.lockTaken = std::async(std::launch::async, [&lock] { return lock.tryLock(); });
    // fontconfig is thread-safe; a machine without a usable configuration is
    // left for Qt to report when it first needs a font.
    work.fontConfigurationRead = std::async(std::launch::async, [] { FcInit(); });
    return work;
}

} // namespace hakoron
