#include <QApplication>

#include <gtest/gtest.h>

// Drawing and screen tests need one application object for fonts and the
// offscreen platform; logic tests link plain gtest_main instead.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
