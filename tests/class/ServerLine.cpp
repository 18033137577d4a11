/*
 * Relays bytes between TCP clients on a loopback port and a server's Unix socket, on a background
 * thread that alone handles the list of connections. That thread sleeps in poll and wakes for a
 * new client, for bytes or a close on either side, or for the byte the destructor writes to a
 * pipe. While the line is quiet it still accepts and reads, but drops what it reads. A separate
 * helper runs Qt events on the calling thread until a condition holds or the time is up.
 */
#include "ServerLine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace hakoron::testing {

namespace {

// One connection of a classroom computer and, unless it came while the
// line was quiet, its connection to the server.
struct Passage {
    int client = -1;
    // Stays -1 also when the connection to the server fails; the client is then kept open and its
    // bytes are dropped.
    int server = -1;
};

int connectToServer(const QString& path)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    // At most one byte less than the array holds is copied into the zeroed address, so the path
    // keeps its closing zero.
    std::memcpy(address.sun_path, name.constData(), std::min<std::size_t>(name.size(), sizeof address.sun_path - 1));
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// Moves what one side sent to the other, or drops it when the line is
// quiet; false when the side has closed.
bool pass(int from, int to, bool quiet)
{
    char bytes[16384];
    const ssize_t count = ::read(from, bytes, sizeof bytes);
    // Zero is the end of the stream and a negative count an error; both end the passage.
    if (count <= 0)
        return false;
    // A write may take only part: of 16384 bytes the first may take 10000 and the next the other
    // 6384. When quiet, the loop is not entered and the bytes read are lost.
    for (ssize_t written = 0; !quiet && to >= 0 && written < count;) {
        const ssize_t now = ::write(to, bytes + written, static_cast<std::size_t>(count - written));
        if (now <= 0)
            return false;
        written += now;
    }
    return true;
}

void closePassage(Passage& passage)
{
    ::close(passage.client);
    if (passage.server >= 0)
        ::close(passage.server);
}

} // namespace

ServerLine::ServerLine(QString serverSocket)
    : serverSocket_(std::move(serverSocket))
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is left at zero, so the system picks a free one at bind, and getsockname below
    // reads it back.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(::listen(listener_, 16), 0);
    EXPECT_EQ(::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length), 0);
    port_ = ntohs(address.sin_port);
    EXPECT_EQ(::pipe2(stopPipe_, O_CLOEXEC), 0);
    // Started last, since the thread uses the listener and the pipe from its first round.
    relay_ = std::thread([this] { relay(); });
}

ServerLine::~ServerLine()
{
    const char stop = 's';
    EXPECT_EQ(::write(stopPipe_[1], &stop, 1), 1);
    // The descriptors may be closed only after the thread has ended, as it polls them until then.
    relay_.join();
    ::close(stopPipe_[0]);
    ::close(stopPipe_[1]);
    ::close(listener_);
}

QString ServerLine::termsFor(const QString& database) const
{
    return QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=hakoron_admin sslmode=disable gssencmode=disable")
        .arg(port_)
        .arg(database);
}

void ServerLine::relay()
{
    std::vector<Passage> passages;
    for (;;) {
        // The list is rebuilt each round in a fixed order: pipe, listener, then two entries a
        // passage. Passage 0 has entries 2 and 3, passage 1 has 4 and 5.
        std::vector<pollfd> watched { { stopPipe_[0], POLLIN, 0 }, { listener_, POLLIN, 0 } };
        for (const Passage& passage : passages) {
            watched.push_back({ passage.client, POLLIN, 0 });
            watched.push_back({ passage.server, POLLIN, 0 }); // -1 is left alone by poll
        }
        // A signal can interrupt poll; the entries then hold no result, so the round starts
        // afresh.
        if (::poll(watched.data(), watched.size(), -1) < 0)
            continue;
        if (watched[0].revents != 0)
            break;
        // Survivors go to a second list, because removing from passages here would shift the
        // indexes that pair it with watched.
        std::vector<Passage> open;
        for (std::size_t index = 0; index < passages.size(); ++index) {
            Passage& passage = passages[index];
            const pollfd& client = watched[2 + 2 * index];
            const pollfd& server = watched[3 + 2 * index];
            // A passage without a server stays quiet after comeBack().
            const bool quiet = quiet_ || passage.server < 0;
            bool alive = client.revents == 0 || pass(passage.client, passage.server, quiet);
            alive = alive && (server.revents == 0 || pass(passage.server, passage.client, quiet));
            if (alive)
                open.push_back(passage);
            else
                closePassage(passage);
        }
        // New clients are taken after the loop, as they have no entry in watched yet.
        if (watched[1].revents != 0) {
            Passage passage { ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC), -1 };
            if (!quiet_ && passage.client >= 0)
                passage.server = connectToServer(serverSocket_);
            if (passage.client >= 0)
                open.push_back(passage);
        }
        passages = std::move(open);
    }
    for (Passage& passage : passages)
        closePassage(passage);
}

bool runEventsUntil(const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents leaves deferred deletions waiting, so objects given to deleteLater are
        // destroyed here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(5);
    }
    return true;
}

} // namespace hakoron::testing
