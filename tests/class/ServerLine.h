#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <thread>

namespace hakoron::testing {

// The line between a classroom and the private cluster: a TCP port on
// 127.0.0.1 whose connections are forwarded to the cluster's socket. It can
// go quiet, as a line whose far end stops answering: from then on every
// connection, old or new, is accepted and its bytes taken, and nothing
// comes back. Gone, it closes every connection, which ends any wait on it.
class ServerLine {
public:
    explicit ServerLine(QString serverSocket);
    ~ServerLine();
    ServerLine(const ServerLine&) = delete;
    ServerLine& operator=(const ServerLine&) = delete;

    int port() const { return port_; }
    // libpq terms for a database through the line.
    QString termsFor(const QString& database) const;

    void goQuiet() { quiet_ = true; }
    // New connections are forwarded again; those made while quiet stay so.
    void comeBack() { quiet_ = false; }

private:
    void relay();

    QString serverSocket_;
    int listener_ = -1;
    int port_ = 0;
    int stopPipe_[2] = { -1, -1 };
    std::atomic<bool> quiet_ = false;
    std::thread relay_;
};

// Runs the screen thread's events until done says so or the time is up;
// false when it is up.
bool runEventsUntil(const std::function<bool()>& done, int milliseconds);

} // namespace hakoron::testing
