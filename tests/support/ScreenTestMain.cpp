#include "support/TestDefaults.h"

#include <QApplication>

#include <gtest/gtest.h>

// Drawing and screen tests need one application object for fonts and the
// offscreen platform.
int main(int argc, char* argv[])
{
    testing::useTestDefaults();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
