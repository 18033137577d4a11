#include "support/TestDefaults.h"

#include <gtest/gtest.h>

// Logic tests run without an application object.
int main(int argc, char* argv[])
{
    testing::useTestDefaults();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
