#include "platform/SdlAudio.h"

#include "SoundFixtures.h"
#include "support/ScratchFolder.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::ScratchFolder;

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The counting voice blocks its caller, but the windows must not freeze.
TEST(PlayWaveAndWaitTest, windowsRepaintAndTimersRunUntilTheSoundHasEnded)
{
    ScratchFolder scratch;
    scratch.write(QStringLiteral("Wav1.wav"), testing::sineWave(250));
    AudioOutput output;
    ASSERT_TRUE(output.open());
    PaintCounter window;
    window.show();
    QCoreApplication::processEvents();
    const int paintsBefore = window.paints;
    bool timerRan = false;
    // Due well before the sound ends, so it fires only if the wait lasts.
    QTimer::singleShot(50, [&timerRan] { timerRan = true; });
    window.update();

    playWaveAndWait(output, scratch.path(QStringLiteral("Wav1.wav")));

    EXPECT_TRUE(timerRan);
    EXPECT_GT(window.paints, paintsBefore);
}

} // namespace
} // namespace hakoron
