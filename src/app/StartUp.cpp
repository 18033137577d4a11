#include "app/StartUp.h"

#include "core/Surface.h"
#include "platform/SingleInstanceLock.h"
#include "title/TitleWindow.h"

#include <QBuffer>
#include <QByteArray>
#include <QDBusConnection>
#include <QImageReader>
#include <QThread>

#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace hakoron {

namespace {

// The work runs beside the main thread's own start (the application
// object, then the title), which needs a core of its own while the X
// server takes the other; at the usual priority these threads slowed it
// down by nearly as much as they saved. Raising the calling thread's nice
// value does not touch the rest of the process on Linux.
void yieldToTheStart() { setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10); }

// A reader that has to find out what an image is asks every format
// plugin, and so loads them all; the header of a PNG is enough.
void loadImageFormatPlugins()
{
    QByteArray header("\x89PNG\r\n\x1a\n", 8);
    QBuffer device(&header);
    device.open(QIODevice::ReadOnly);
    QImageReader(&device).format();
}

} // namespace

EarlyStart beginEarlyStart(SingleInstanceLock& lock)
{
    // Qt takes the first thread that asks for its thread data as its main
    // thread. The work below makes Qt objects, and when it asked first, the
    // application object found itself on a foreign thread and input could
    // wait unseen (a message box that never took its Return key).
    QThread::currentThread();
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
    work.titleForm = std::async(std::launch::async, [] {
        yieldToTheStart();
        return makeWhitePicture(TitleWindow::FormWidth, TitleWindow::FormHeight);
    });
    return work;
}

std::future<void> beginApplicationWarmUp()
{
    return std::async(std::launch::async, [] {
        yieldToTheStart();
        // The plugins first: the menu bar, built first, needs them sooner
        // than the accessibility bridge needs the bus.
        loadImageFormatPlugins();
        // Without a bus there is nothing to wait for; Qt reports it itself.
        QDBusConnection::sessionBus();
    });
}

} // namespace hakoron
