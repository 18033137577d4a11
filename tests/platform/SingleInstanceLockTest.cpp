#include "platform/SingleInstanceLock.h"

#include "support/ScratchFolder.h"

#include <QFileInfo>
#include <QLockFile>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace hakoron {
namespace {

    using testing::ScratchFolder;

    // Another copy of the program, as a child process that takes the lock and
    // then either ends without letting it go (a crash) or keeps running until
    // the test lets it end.
    class OtherInstance {
    public:
        enum class Ending { Crash, WhenReleased };

        OtherInstance(const QString& folder, Ending ending)
        {
            int ready[2];
            EXPECT_EQ(pipe(ready), 0);
            EXPECT_EQ(pipe(release_), 0);
            pid_ = fork();
            if (pid_ == 0)
                runChild(folder, ending, ready[1]);
            close(ready[1]);
            close(release_[0]);
            char locked = 0;
            EXPECT_EQ(read(ready[0], &locked, 1), 1);
            EXPECT_EQ(locked, 'y');
            close(ready[0]);
            if (ending == Ending::Crash)
                waitForEnd();
        }

        ~OtherInstance()
        {
            close(release_[1]);
            waitForEnd();
        }

    private:
        [[noreturn]] void runChild(const QString& folder, Ending ending, int ready)
        {
            SingleInstanceLock lock(folder);
            const char locked = lock.tryLock() ? 'y' : 'n';
            (void)!write(ready, &locked, 1);
            if (ending == Ending::WhenReleased) {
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
            pid_ = 0;
        }

        pid_t pid_ = 0;
        int release_[2] = { -1, -1 };
    };

    TEST(SingleInstanceLockTest, aSecondCopyIsRefusedWhileTheFirstRuns)
    {
        ScratchFolder scratch;
        OtherInstance first(scratch.folder(), OtherInstance::Ending::WhenReleased);
        SingleInstanceLock second(scratch.folder());
        EXPECT_FALSE(second.tryLock());
    }

    TEST(SingleInstanceLockTest, theLockIsFreeAgainOnceTheFirstCopyHasEnded)
    {
        ScratchFolder scratch;
        {
            SingleInstanceLock first(scratch.folder());
            ASSERT_TRUE(first.tryLock());
            SingleInstanceLock second(scratch.folder());
            EXPECT_FALSE(second.tryLock());
        }
        SingleInstanceLock later(scratch.folder());
        EXPECT_TRUE(later.tryLock());
    }

    TEST(SingleInstanceLockTest, aLockLeftByACrashedRunIsTakenOver)
    {
        ScratchFolder scratch;
        OtherInstance crashed(scratch.folder(), OtherInstance::Ending::Crash);
        ASSERT_TRUE(scratch.exists(QStringLiteral("hakoron.lock")));
        SingleInstanceLock lock(scratch.folder());
        EXPECT_TRUE(lock.tryLock());
    }

} // namespace
} // namespace hakoron
