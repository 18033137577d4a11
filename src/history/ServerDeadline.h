#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class QSqlDatabase;

namespace hakoron {

// How long the program waits for the class's server to do one piece of
// work (a read for the teacher's view, a batch of answers sent) before it
// gives up on it.
inline constexpr std::chrono::milliseconds ServerAnswerDeadline { 10000 };

// Holds a connection's work to a time. A line that accepts and never
// answers keeps libpq waiting for ever: the server's statement_timeout never
// arrives, and the far end's TCP acknowledges every byte and keepalive, so
// no TCP timeout fires either. When the time is up, a thread of the
// deadline's own shuts the connection's socket down, which ends libpq's
// wait with an error at once, wherever it waits.
class ServerDeadline {
public:
    ServerDeadline();
    ~ServerDeadline();
    ServerDeadline(const ServerDeadline&) = delete;
    ServerDeadline& operator=(const ServerDeadline&) = delete;

    // From now the work must end within the time; asked again, the time
    // starts again.
    void start(std::chrono::milliseconds within);
    // The socket the work waits on. The deadline keeps a descriptor of its
    // own for it until the work ends, so that it shuts this socket and never
    // one that later took its number.
    void watch(int socket);
    // The work ended.
    void finish();
    // The time of the work in progress, or of the last, ran out.
    bool expired() const;

private:
    void watchOver();
    void forgetSocket();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::chrono::steady_clock::time_point> due_;
    int socket_ = -1;
    bool expired_ = false;
    bool ending_ = false;
    std::thread watcher_;
};

// The socket under a connection of Qt's PostgreSQL driver; -1 when it has
// none, or is of another driver.
int postgresSocketOf(const QSqlDatabase& database);

} // namespace hakoron
