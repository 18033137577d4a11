#include "history/ServerDeadline.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace hakoron {

ServerDeadline::ServerDeadline()
    : watcher_([this] { watchOver(); })
{
}

ServerDeadline::~ServerDeadline()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        forgetSocket();
    }
    changed_.notify_all();
    watcher_.join();
}

void ServerDeadline::start(std::chrono::milliseconds within)
{
    {
        const std::lock_guard lock(mutex_);
        due_ = std::chrono::steady_clock::now() + within;
        expired_ = false;
    }
    changed_.notify_all();
}

void ServerDeadline::watch(int socket)
{
    const std::lock_guard lock(mutex_);
    forgetSocket();
    if (socket < 0)
        return;
    socket_ = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
    // A connection made after the time ran out gets no longer.
    if (expired_ && socket_ >= 0)
        ::shutdown(socket_, SHUT_RDWR);
}

void ServerDeadline::finish()
{
    {
        const std::lock_guard lock(mutex_);
        due_.reset();
        forgetSocket();
    }
    changed_.notify_all();
}

bool ServerDeadline::expired() const
{
    const std::lock_guard lock(mutex_);
    return expired_;
}

void ServerDeadline::watchOver()
{
    std::unique_lock lock(mutex_);
    while (!ending_) {
        if (!due_) {
            changed_.wait(lock);
            continue;
        }
        changed_.wait_until(lock, *due_);
        if (!due_ || std::chrono::steady_clock::now() < *due_)
            continue;
        expired_ = true;
        due_.reset();
        if (socket_ >= 0)
            ::shutdown(socket_, SHUT_RDWR);
    }
}

// Called with the lock held.
void ServerDeadline::forgetSocket()
{
    if (socket_ >= 0)
        ::close(socket_);
    socket_ = -1;
}

int postgresSocketOf(const QSqlDatabase& database)
{
    const QSqlDriver* driver = database.driver();
    const QVariant handle = driver != nullptr ? driver->handle() : QVariant();
    // Qt names the type by libpq's struct tag.
    const char* type = handle.typeName();
    if (!handle.isValid() || (qstrcmp(type, "pg_conn*") != 0 && qstrcmp(type, "PGconn*") != 0))
        return -1;
    void* const connection = *static_cast<void* const*>(handle.constData());
    // libpq is there whenever a connection of the driver is: the driver
    // brought it. Looked up rather than linked, so that the program does not
    // need it at home.
    using SocketOf = int (*)(const void*);
    static const SocketOf socketOf = []() -> SocketOf {
        void* library = ::dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD);
        return library != nullptr ? reinterpret_cast<SocketOf>(::dlsym(library, "PQsocket")) : nullptr;
    }();
    return connection != nullptr && socketOf != nullptr ? socketOf(connection) : -1;
}

} // namespace hakoron
