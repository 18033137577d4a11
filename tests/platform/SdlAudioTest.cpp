/*
 * Plays short generated sounds through SDL to check when the audio output opens, how the control's
 * mode moves from open through play to stop, and which files are refused. One AudioOutput serves
 * both the music device and the voice player, and MediaControl drives the device. SDL's audio
 * state belongs to the whole process, so the tests build and drop their own output instead of
 * sharing one. The last tests measure the counting voice's files in the assets folder.
 */
#include "platform/SdlAudio.h"
#include "platform/AssetsFolder.h"
#include "platform/MediaControl.h"
#include "platform/VoicePlayer.h"

#include "core/CountingVoice.h"

#include "SoundFixtures.h"
#include "support/ScratchFolder.h"

#include <QDir>

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::ScratchFolder;

// Real SDL2_mixer on the silent driver the tests run with.
class SdlMusicTest : public ::testing::Test {
protected:
    // The files cover a playable wave, a playable MIDI tune and a file that begins like a wave but
    // holds no valid one. If the output does not open, the fatal assertion makes googletest skip
    // the test body.
    void SetUp() override
    {
        ASSERT_TRUE(output.open());
        scratch.write(QStringLiteral("tone.wav"), testing::sineWave(80));
        scratch.write(QStringLiteral("tune.mid"), testing::oneNoteMidi());
        scratch.write(QStringLiteral("noise.wav"), "RIFF, but not really a sound");
    }

    // Waits, within a generous bound, for a short sound to end.
    void waitWhilePlaying()
    {
        // The bound counts requested delays, 600 of 5 ms, so it is at least 3 seconds of real
        // time. Running into it is not reported here; the caller's next check of the mode shows
        // it.
        for (int waited = 0; control.mode() == MediaMode::Playing && waited < 3000; waited += 5)
            SDL_Delay(5);
    }

    // Declaration order matters: device is built from output and control from device. Destruction
    // runs the other way, so the control goes first and the folder with the music files last.
    ScratchFolder scratch;
    AudioOutput output;
    SdlMusicDevice device { output };
    MediaControl control { device };
};

// A machine without sound must run the program as if it had sound.
TEST(AudioOutputTest, withNoUsableDeviceMusicPlaysToNowhere)
{
    // Has to come before the output opens, because SDL picks its driver when audio is initialised.
    // The old value returns when the test ends.
    const testing::EnvironmentOverride driver("SDL_AUDIODRIVER", "no-such-device");
    ScratchFolder scratch;
    scratch.write(QStringLiteral("tone.wav"), testing::sineWave(80));
    AudioOutput output;
    ASSERT_TRUE(output.open());
    // "dummy" is SDL's own silent driver, so this shows that the output fell back to it after the
    // named driver failed.
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    SdlMusicDevice device(output);
    MediaControl control(device);
    ASSERT_TRUE(control.open(MediaDeviceKind::WaveAudio, scratch.path(QStringLiteral("tone.wav"))));
    control.play(0, control.length());
    EXPECT_EQ(control.mode(), MediaMode::Playing);
}

// Start-up must not wait for the sound server and the synthesizer: the
// output opens with the first sound wanted, by music or by voice.
TEST(AudioOutputTest, opensWithTheFirstSoundNotBefore)
{
    ScratchFolder scratch;
    scratch.write(QStringLiteral("tone.wav"), testing::sineWave(20));
    // Builds a complete set of objects per call and destroys it on return. The second call
    // therefore also checks that the first output shut SDL's audio down: otherwise SDL_WasInit
    // would not be 0 before its first sound.
    const auto firstSound = [&scratch](const char* by) {
        AudioOutput output;
        SdlMusicDevice device(output);
        MediaControl control(device);
        WaveVoicePlayer voice(VoiceLibrary(scratch.folder(), scratch.folder()), output);
        EXPECT_FALSE(output.isOpen()) << by;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U) << by;
        if (qstrcmp(by, "music") == 0)
            control.open(MediaDeviceKind::WaveAudio, scratch.path(QStringLiteral("tone.wav")));
        else
            voice.play(QStringLiteral("tone.wav"));
        EXPECT_TRUE(output.isOpen()) << by;
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0U) << by;
    };
    firstSound("music");
    firstSound("voice");
}

// A file and the kind of device it is opened as; name becomes the last part of the test's name, so
// it may hold only letters, digits and underscores.
struct UnopenableCase {
    const char* name;
    MediaDeviceKind kind;
    const char* file;
};

class UnopenableMusic : public SdlMusicTest, public ::testing::WithParamInterface<UnopenableCase> { };

TEST_P(UnopenableMusic, leavesTheControlNotReadyAndSilent)
{
    EXPECT_FALSE(control.open(GetParam().kind, scratch.path(QString::fromUtf8(GetParam().file))));
    // Playing after a failed open is part of the test: both length() and play() must cope with a
    // control that has nothing loaded.
    control.play(0, control.length());
    // Compares the number behind the mode, so renumbering the enum fails here even if its names
    // stay the same.
    EXPECT_EQ(static_cast<int>(control.mode()), 524);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnopenableMusic,
    ::testing::Values(UnopenableCase { "missingFile", MediaDeviceKind::WaveAudio, "gone.wav" },
                      UnopenableCase { "notASound", MediaDeviceKind::WaveAudio, "noise.wav" },
                      // The kind chosen in the menu must match the file, as it did with the old devices.
                      UnopenableCase { "wavAsMidi", MediaDeviceKind::Sequencer, "tone.wav" },
                      UnopenableCase { "midiAsWav", MediaDeviceKind::WaveAudio, "tune.mid" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlMusicTest, wavMusicIsStoppedOncePlayedToItsEndAndPlaysAgain)
{
    ASSERT_TRUE(control.open(MediaDeviceKind::WaveAudio, scratch.path(QStringLiteral("tone.wav"))));
    // The fixture's tone has 22050 * 80 / 1000 = 1764 frames, exactly 80 ms; the tolerance of 1
    // leaves room for rounding in the reported length.
    EXPECT_NEAR(control.length(), 80, 1);
    control.play(0, control.length());
    EXPECT_EQ(control.mode(), MediaMode::Playing);
    waitWhilePlaying();
    EXPECT_EQ(static_cast<int>(control.mode()), 525);
    // Plays again without a new open, so reaching the end must leave the file loaded.
    control.play(0, control.length());
    EXPECT_EQ(control.mode(), MediaMode::Playing);
}

TEST_F(SdlMusicTest, midiMusicOpensAndPlays)
{
    ASSERT_TRUE(control.open(MediaDeviceKind::Sequencer, scratch.path(QStringLiteral("tune.mid"))));
    EXPECT_EQ(control.mode(), MediaMode::Stopped);
    control.play(0, control.length());
    EXPECT_EQ(control.mode(), MediaMode::Playing);
    // The note lasts half a second, so the stop arrives while the tune is still sounding.
    control.stop();
    EXPECT_EQ(control.mode(), MediaMode::Stopped);
}

// The length of a voice file in seconds; 0 when SDL cannot read it.
double voiceSeconds(const QDir& voices, const QString& name)
{
    SDL_AudioSpec audioFormat;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(QFile::encodeName(voices.filePath(name)).constData(), &audioFormat, &samples, &bytes) == nullptr)
        return 0;
    // The samples can go at once, since the duration follows from the byte count and the format
    // alone.
    SDL_FreeWAV(samples);
    // Bytes divided by bytes per second: 44100 bytes of mono 16-bit sound at 22050 Hz give 44100 /
    // (22050 * 1 * 16 / 8) = 1.0.
    return bytes / double(audioFormat.freq * audioFormat.channels * SDL_AUDIO_BITSIZE(audioFormat.format) / 8);
}

class CountingVoiceFilesTest : public ::testing::Test {
protected:
    const QDir voices { QDir(assetsFolder()).filePath(QStringLiteral("voices")) };
};

TEST_F(CountingVoiceFilesTest, theBuildSpeaksEveryFileTheCountingVoiceAsksFor)
{
    const QStringList names = allCountingVoiceFiles();
    ASSERT_EQ(names.size(), 45);
    for (const QString& name : names) {
        const double seconds = voiceSeconds(voices, name);
        // A missing or unreadable file measures 0 and so fails this lower bound.
        EXPECT_GT(seconds, 0.2) << name.toStdString();
        EXPECT_LT(seconds, 1.5) << name.toStdString();
    }
    // Counting the folder as well catches a wave file that the counting voice never asks for.
    EXPECT_EQ(voices.entryList({ QStringLiteral("*.wav") }, QDir::Files).size(), 45);
}

// "Wav20a.wav" runs on into the next group, so it has no closing pause and is the shorter one.
TEST_F(CountingVoiceFilesTest, aGroupThatLeadsOnIsShorterThanOneThatEndsTheNumber)
{
    // These 18 values in two forms make up 36 of the 45 files.
    for (int value : { 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700, 800, 900 }) {
        const double ending = voiceSeconds(voices, QStringLiteral("Wav%1.wav").arg(value));
        const double leading = voiceSeconds(voices, QStringLiteral("Wav%1a.wav").arg(value));
        // Needed beside the comparison below, which a missing leading file would pass with its
        // length of 0.
        EXPECT_GT(leading, 0.0) << value;
        EXPECT_LT(leading, ending) << value;
    }
}

} // namespace
} // namespace hakoron
