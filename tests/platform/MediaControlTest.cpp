/*
 * Drives a MediaControl over a device that records the calls it gets. The tests set what the
 * device reports, such as an unreadable file, a length or a position, then check the control's
 * mode and the exact order of calls. Asking for the mode is not passive: it is also where the
 * control notices that a range has ended and halts the device.
 */
#include "platform/MediaControl.h"

#include "support/RecordingMediaDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hakoron {
namespace {

using ::testing::ElementsAre;
using testing::RecordingMediaDevice;

class MediaControlTest : public ::testing::Test {
protected:
    // Declared before the control, which works on this device and must be destroyed first.
    RecordingMediaDevice device;
    MediaControl control { device };
};

TEST_F(MediaControlTest, aFileThatCannotBeOpenedLeavesTheControlNotReadyAndPlaysNothing)
{
    device.unreadable << QStringLiteral("broken.wav");
    EXPECT_FALSE(control.open(MediaDeviceKind::WaveAudio, QStringLiteral("broken.wav")));
    control.play(0, control.length());
    EXPECT_EQ(static_cast<int>(control.mode()), 524);
    // Neither length nor play reached the device after the failed load, and nothing was unloaded
    // because nothing was loaded.
    EXPECT_THAT(device.calls, ElementsAre("load WaveAudio broken.wav"));
    // The name is kept, so the music is not restarted for the same file.
    EXPECT_EQ(control.fileName(), QStringLiteral("broken.wav"));
}

TEST_F(MediaControlTest, anEmptyFileNameIsNotReadyWithoutAskingTheDevice)
{
    EXPECT_FALSE(control.open(MediaDeviceKind::WaveAudio, QString()));
    EXPECT_EQ(control.mode(), MediaMode::NotReady);
    EXPECT_TRUE(device.calls.isEmpty());
}

TEST_F(MediaControlTest, musicIsStoppedWhenOpenAndAgainOncePlayedToItsEnd)
{
    ASSERT_TRUE(control.open(MediaDeviceKind::Sequencer, QStringLiteral("song.mid")));
    EXPECT_EQ(control.mode(), MediaMode::Stopped);
    control.play(0, control.length());
    EXPECT_EQ(control.mode(), MediaMode::Playing);
    device.finish();
    // A file that ends by itself needs no halt: the list below has none between the two starts.
    EXPECT_EQ(static_cast<int>(control.mode()), 525);
    // Looping is playing the range again.
    control.play(0, control.length());
    EXPECT_EQ(control.mode(), MediaMode::Playing);
    EXPECT_THAT(device.calls, ElementsAre("load Sequencer song.mid", "start 0", "start 0"));
}

TEST_F(MediaControlTest, aRangeThatEndsBeforeTheFileIsCutOffAtItsEnd)
{
    ASSERT_TRUE(control.open(MediaDeviceKind::WaveAudio, QStringLiteral("song.wav")));
    // The end of the range is exclusive: position 999 still plays, 1000 is stopped. The halt comes
    // when the mode is asked for, so a caller has to keep asking for the cut to happen.
    control.play(200, 1000);
    device.currentPosition = 999;
    EXPECT_EQ(control.mode(), MediaMode::Playing);
    device.currentPosition = 1000;
    EXPECT_EQ(control.mode(), MediaMode::Stopped);
    EXPECT_THAT(device.calls, ElementsAre("load WaveAudio song.wav", "start 200", "halt"));
}

TEST_F(MediaControlTest, aDeviceThatCannotTellTheLengthPlaysTheWholeFile)
{
    device.fileLength = 0;
    ASSERT_TRUE(control.open(MediaDeviceKind::Sequencer, QStringLiteral("song.mid")));
    // A length of 0 makes this the range 0 to 0. That end must count as no end at all, or position
    // 5000 would already be past it.
    control.play(0, control.length());
    device.currentPosition = 5000;
    EXPECT_EQ(control.mode(), MediaMode::Playing);
}

TEST_F(MediaControlTest, stopKeepsTheFileOpenAndCloseLetsItGo)
{
    ASSERT_TRUE(control.open(MediaDeviceKind::WaveAudio, QStringLiteral("song.wav")));
    control.play(0, control.length());
    control.stop();
    EXPECT_EQ(control.mode(), MediaMode::Stopped);
    control.close();
    EXPECT_EQ(control.mode(), MediaMode::NotReady);
    EXPECT_EQ(control.length(), 0);
    control.close();
    // The first halt is from stop, the second from close, which halts before unloading even when
    // playing has already stopped. The second close adds no call.
    EXPECT_THAT(device.calls, ElementsAre("load WaveAudio song.wav", "start 0", "halt", "halt", "unload"));
}

TEST_F(MediaControlTest, openingAnotherFileClosesThePreviousOne)
{
    ASSERT_TRUE(control.open(MediaDeviceKind::WaveAudio, QStringLiteral("a.wav")));
    control.play(0, control.length());
    // No close is needed in between: open itself halts and unloads a.wav before it loads b.mid.
    ASSERT_TRUE(control.open(MediaDeviceKind::Sequencer, QStringLiteral("b.mid")));
    EXPECT_EQ(control.mode(), MediaMode::Stopped);
    EXPECT_EQ(device.loaded, QStringLiteral("b.mid"));
    EXPECT_THAT(device.calls, ElementsAre("load WaveAudio a.wav", "start 0", "halt", "unload", "load Sequencer b.mid"));
}

} // namespace
} // namespace hakoron
