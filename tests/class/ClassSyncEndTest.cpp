#include "HistoryFixtures.h"
#include "history/ClassSync.h"
#include "support/ScratchFolder.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace hakoron {
namespace {

using testing::answerOf;
using testing::at;
using testing::ScratchFolder;

// A server that takes the connection and never says a word.
class SilentServer {
public:
    SilentServer()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(::listen(listener_, 4), 0);
        EXPECT_EQ(::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length), 0);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer()
    {
        if (connection_ >= 0)
            ::close(connection_);
        ::close(listener_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    int port() const { return port_; }
    // True once a client has connected, within the time given.
    bool awaitClient(int milliseconds)
    {
        pollfd waiting { listener_, POLLIN, 0 };
        if (::poll(&waiting, 1, milliseconds) != 1)
            return false;
        connection_ = ::accept(listener_, nullptr, nullptr);
        return connection_ >= 0;
    }

private:
    int listener_ = -1;
    int connection_ = -1;
    int port_ = 0;
};

// A school's server that stops answering in the middle of a send must not
// keep the program from ending: the child could not start it again while
// it hangs on.
TEST(ClassSyncEnd, theProgramEndsWithoutWaitingForASendThatHangs)
{
    SilentServer server;
    ScratchFolder folder;
    LocalHistory local(historyFilePath(folder.folder()));
    local.recorder.setClassIdentity(ClassScope { QStringLiteral("1組"), QStringLiteral("pc") });
    ASSERT_TRUE(local.recorder.record(answerOf(QStringLiteral("たろう"), at(3, 9, 0), MistakeKind::Right)));

    QString problem;
    const std::optional<QString> options = connectOptionsFrom(
        QStringLiteral("host=127.0.0.1 port=%1 dbname=x user=y connect_timeout=60").arg(server.port()), problem);
    ASSERT_TRUE(options) << problem.toStdString();
    QElapsedTimer ending;
    {
        ClassSync sync(
            ClassServerSetting { true, QStringLiteral("1組"), ClassServer { *options, QStringLiteral("1組") }, {} },
            local.file.filePath());
        sync.start();
        ASSERT_TRUE(server.awaitClient(10000)) << "the send began";
        ending.start();
    }
    // Waiting for the send would take the whole minute of its timeout.
    EXPECT_LT(ending.elapsed(), 30000);
    EXPECT_EQ(local.queue.waitingCount(), 1) << "the answer waits for the next start";
}

} // namespace
} // namespace hakoron
