#include "support/TestDefaults.h"

#include <QThread>

#include <gtest/gtest.h>

// Logic tests run without an application object.
int main(int argc, char* argv[])
{
    // Without an application object the first thread to touch Qt becomes its
    // main thread; a test that starts a thread of its own would race for that,
    // and the loser's thread data is reported as leaked at exit.
    QThread::currentThread();
    testing::useTestDefaults();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
