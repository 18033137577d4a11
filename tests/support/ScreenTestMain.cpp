#include <QApplication>

#include <gtest/gtest.h>

// Drawing and screen tests need one application object for fonts and the
// offscreen platform; logic tests link plain gtest_main instead. CTest lists
// the tests by starting the program without the test environment, so the
// offscreen platform and the silent audio driver are the defaults here.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
