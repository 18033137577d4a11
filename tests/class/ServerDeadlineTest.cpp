#include "history/ServerDeadline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

namespace hakoron {
namespace {

using namespace std::chrono_literals;

// Two ends of a local line; the far end never writes, as a server that
// does not answer.
struct Line {
    Line() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0); }
    ~Line()
    {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    int ends[2] = { -1, -1 };
};

// Waits for a byte as libpq waits for an answer; the count read, 0 when the
// line was shut.
std::future<ssize_t> waitForAnswer(int socket)
{
    return std::async(std::launch::async, [socket] {
        char byte = 0;
        return ::recv(socket, &byte, 1, 0);
    });
}

// The near end still waits after a while, and takes what the far end sends.
bool stillOpen(const Line& line)
{
    std::future<ssize_t> answer = waitForAnswer(line.ends[0]);
    if (answer.wait_for(200ms) != std::future_status::timeout)
        return false;
    const char byte = 'x';
    return ::send(line.ends[1], &byte, 1, 0) == 1 && answer.get() == 1;
}

// True once the deadline has run out, within a time far beyond its own.
bool runsOut(const ServerDeadline& deadline)
{
    for (int tries = 0; tries < 1000 && !deadline.expired(); ++tries)
        std::this_thread::sleep_for(5ms);
    return deadline.expired();
}

TEST(ServerDeadline, aWaitPastTheTimeEndsWithTheLineShut)
{
    Line line;
    ServerDeadline deadline;
    deadline.start(50ms);
    deadline.watch(line.ends[0]);
    std::future<ssize_t> answer = waitForAnswer(line.ends[0]);
    ASSERT_EQ(answer.wait_for(10s), std::future_status::ready) << "the wait was not cut off";
    EXPECT_EQ(answer.get(), 0);
    EXPECT_TRUE(deadline.expired());
    deadline.finish();
    EXPECT_TRUE(deadline.expired()) << "still told after the work";
}

TEST(ServerDeadline, workDoneInTimeLeavesTheLineAlone)
{
    Line line;
    ServerDeadline deadline;
    deadline.start(50ms);
    deadline.watch(line.ends[0]);
    deadline.finish();
    EXPECT_FALSE(deadline.expired());
    EXPECT_TRUE(stillOpen(line));
}

TEST(ServerDeadline, startingAgainGivesTheFullTimeAgainAndClearsAnExpiry)
{
    Line line;
    ServerDeadline deadline;
    deadline.start(20ms);
    ASSERT_TRUE(runsOut(deadline));
    deadline.start(10s);
    deadline.watch(line.ends[0]);
    EXPECT_FALSE(deadline.expired());
    EXPECT_TRUE(stillOpen(line)) << "shut by the first work's time";
    deadline.finish();
}

// A connection made after the time ran out, as a reconnection within the
// same work, gets no time of its own.
TEST(ServerDeadline, aSocketWatchedAfterTheTimeRanOutIsShutAtOnce)
{
    Line line;
    ServerDeadline deadline;
    deadline.start(10ms);
    ASSERT_TRUE(runsOut(deadline));
    deadline.watch(line.ends[0]);
    std::future<ssize_t> answer = waitForAnswer(line.ends[0]);
    ASSERT_EQ(answer.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(answer.get(), 0);
}

} // namespace
} // namespace hakoron
