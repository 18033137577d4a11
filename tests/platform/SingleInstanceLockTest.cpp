/*
 * Checks that a lock over two folders, one for the session and one for the data, lets a second
 * copy start only if it shares neither with a running one. The running or crashed copy is a forked
 * child, since locks left behind by a dead process need a real process that dies holding them. The
 * child tries the lock and reports through one pipe; the test then tries its own lock. Closing a
 * second pipe tells a waiting child to end.
 */
#include "platform/SingleInstanceLock.h"

#include "support/ScratchFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace hakoron {
namespace {

using testing::ScratchFolder;

// A desktop session of its own: the runtime folder the lock of one
// session lives in.
struct Session {
    ScratchFolder runtime;
    QString folder() const { return runtime.folder(); }
};

// Another copy of the program, as a child process that takes the locks and
// then either ends without letting them go (a crash) or keeps running until
// the test lets it end.
class OtherInstance {
public:
    enum class Ending { Crash, WhenReleased };

    // Returns only after the child has tried its lock, so a test can go straight on to its own
    // attempt without a race. For Crash the child has also ended by then.
    OtherInstance(const QString& sessionFolder, const QString& dataFolder, Ending ending)
    {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(release_), 0);
        pid_ = fork();
        // runChild never returns, so everything after this line runs in the parent alone.
        if (pid_ == 0)
            runChild(sessionFolder, dataFolder, ending, ready[1]);
        // With the parent's copy of the write end closed, a child that dies before reporting makes
        // the read below return 0 instead of blocking forever.
        close(ready[1]);
        close(release_[0]);
        char locked = 0;
        EXPECT_EQ(read(ready[0], &locked, 1), 1);
        EXPECT_EQ(locked, 'y');
        close(ready[0]);
        // Waits here so that the process is really gone before the test tries to take over its
        // locks.
        if (ending == Ending::Crash)
            waitForEnd();
    }

    ~OtherInstance()
    {
        // Closing the last write end gives the child's read an end of file, which lets it exit.
        // This must come before the wait, or parent and child would wait for each other.
        close(release_[1]);
        waitForEnd();
    }

private:
    [[noreturn]] void runChild(const QString& sessionFolder, const QString& dataFolder, Ending ending, int ready)
    {
        SingleInstanceLock lock(sessionFolder, dataFolder);
        const char locked = lock.tryLock() ? 'y' : 'n';
        (void)!write(ready, &locked, 1);
        if (ending == Ending::WhenReleased) {
            // The fork gave the child a copy of the write end too. While that copy stayed open,
            // its own read below could never see the end of file.
            close(release_[1]);
            char ignored;
            (void)!read(release_[0], &ignored, 1);
        }
        // Ends without destructors, as a crash would.
        _exit(0);
    }

    void waitForEnd()
    {
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
        // Makes a second call do nothing: after a Crash the constructor has already waited, and
        // the destructor comes here again.
        pid_ = 0;
    }

    pid_t pid_ = 0;
    int release_[2] = { -1, -1 };
};

// Which second copy may start beside a running first one: refused when it
// shares the first one's session or data folder, whichever it is.
TEST(SingleInstanceLockTest, aSecondCopyIsRefusedWhenItSharesTheSessionOrTheDataFolder)
{
    const struct {
        const char* what;
        bool sameSession;
        bool sameDataFolder;
        bool starts;
    } cases[] = {
        { "same session, same data folder", true, true, false },
        { "same session, other data folder", true, false, false },
        { "other session, same data folder", false, true, false },
        { "other session, other data folder", false, false, true },
    };
    for (const auto& c : cases) {
        // Fresh folders for every case keep locks of one case out of the next. They are declared
        // before the child, so they are removed after it has ended.
        Session firstSession, otherSession;
        ScratchFolder firstData, otherData;
        OtherInstance first(firstSession.folder(), firstData.folder(), OtherInstance::Ending::WhenReleased);
        SingleInstanceLock second((c.sameSession ? firstSession : otherSession).folder(),
                                  (c.sameDataFolder ? firstData : otherData).folder());
        EXPECT_EQ(second.tryLock(), c.starts) << c.what;
    }
}

TEST(SingleInstanceLockTest, aCopyRefusedByTheDataFolderLeavesItsSessionFree)
{
    Session firstSession, secondSession;
    ScratchFolder data, otherData;
    OtherInstance first(firstSession.folder(), data.folder(), OtherInstance::Ending::WhenReleased);
    SingleInstanceLock refused(secondSession.folder(), data.folder());
    ASSERT_FALSE(refused.tryLock());
    // The refused lock object is still alive here, so the session must have been given back by the
    // failed tryLock itself, not by a destructor.
    SingleInstanceLock sameSession(secondSession.folder(), otherData.folder());
    EXPECT_TRUE(sameSession.tryLock());
}

TEST(SingleInstanceLockTest, theLockIsFreeAgainOnceTheFirstCopyHasEnded)
{
    Session session;
    ScratchFolder data;
    {
        // The inner block ends the first lock's life before the later one tries. It also shows
        // that two lock objects exclude each other within a single process.
        SingleInstanceLock first(session.folder(), data.folder());
        ASSERT_TRUE(first.tryLock());
        SingleInstanceLock second(session.folder(), data.folder());
        EXPECT_FALSE(second.tryLock());
    }
    SingleInstanceLock later(session.folder(), data.folder());
    EXPECT_TRUE(later.tryLock());
}

TEST(SingleInstanceLockTest, locksLeftByACrashedRunAreTakenOverFromAnySession)
{
    for (const bool sameSession : { true, false }) {
        Session crashedSession, laterSession;
        ScratchFolder data;
        OtherInstance crashed(crashedSession.folder(), data.folder(), OtherInstance::Ending::Crash);
        // Proves that the crash left both lock files behind; without them the takeover below would
        // succeed with nothing to take over.
        ASSERT_TRUE(crashedSession.runtime.exists(QStringLiteral("hakoron.lock")));
        ASSERT_TRUE(data.exists(QStringLiteral(".hakoron.lock")));
        SingleInstanceLock later((sameSession ? crashedSession : laterSession).folder(), data.folder());
        EXPECT_TRUE(later.tryLock()) << (sameSession ? "same session" : "other session");
    }
}

TEST(SingleInstanceLockTest, aDataFolderThatIsGoneStillStarts)
{
    Session session;
    ScratchFolder parent;
    // The subfolder is never created, so no lock file can be placed in it, and the session lock
    // alone has to do.
    SingleInstanceLock lock(session.folder(), parent.path(QStringLiteral("gone")));
    EXPECT_TRUE(lock.tryLock());
}

TEST(SingleInstanceLockTest, aReadOnlyDataFolderStillStarts)
{
    Session session;
    ScratchFolder data;
    ASSERT_TRUE(QFile::setPermissions(data.folder(), QFile::ReadOwner | QFile::ExeOwner));
    // Permissions do not hold back every user, root for example. Trying to create a file shows
    // whether the folder really refuses writes; if not, the test would prove nothing and is
    // skipped.
    const bool writable = QFile(data.path(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
    if (writable) {
        QFile::setPermissions(data.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user writes through read-only permissions";
    }
    SingleInstanceLock lock(session.folder(), data.folder());
    EXPECT_TRUE(lock.tryLock());
    // Gives write permission back before the scratch folder is destroyed, as the skipping branch
    // does above.
    QFile::setPermissions(data.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
} // namespace hakoron
