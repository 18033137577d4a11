/*
 * Plays small generated sounds through MediaControl, SdlMusicDevice and AudioOutput, then measures
 * the bundled voice files by loading them with SDL. In the music tests the control drives the
 * device and the device uses the output, so they are built in the order output, device, control.
 * SDL's audio state belongs to the whole process, which is why some tests ask SDL or the mixer
 * directly as well as the program's own objects. The voice file tests open no output: they take
 * the names from allCountingVoiceFiles and check each file's length, format and loudness.
 */
#include "platform/SdlAudio.h"
#include "platform/AssetsFolder.h"
#include "platform/MediaControl.h"
#include "platform/VoicePlayer.h"

#include "core/CountingVoice.h"
#include "core/VoiceLanguage.h"

#include "SoundFixtures.h"
#include "support/ScratchFolder.h"

#include <QDir>

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace hakoron {
namespace {

using testing::ScratchFolder;

// Real SDL2_mixer on the silent driver the tests run with.
class SdlMusicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // output that did not open.
        ASSERT_TRUE(output.open());
        scratch.write(QStringLiteral("tone.wav"), testing::sineWave(80));
        scratch.write(QStringLiteral("tune.mid"), testing::oneNoteMidi());
        // It begins with the letters of a WAV header, so looking at those alone would not turn it
        // away.
        scratch.write(QStringLiteral("noise.wav"), "RIFF, but not really a sound");
    }

    // Waits, within a generous bound, for a short sound to end.
    void waitWhilePlaying()
    {
        // Sleeps in steps of 5 ms, about 16 of them for the 80 ms tone. Running into the 3000 ms
        // bound is not reported as a failure, so the caller must check the mode afterwards.
        for (int waited = 0; control.mode() == MediaMode::Playing && waited < 3000; waited += 5)
            SDL_Delay(5);
    }

    // The order of these members matters: each of the last two is built from the one before it,
    // and destruction runs the other way.
    ScratchFolder scratch;
    AudioOutput output;
    SdlMusicDevice device { output };
    MediaControl control { device };
};

// A machine without sound must run the program as if it had sound.
TEST(AudioOutputTest, withNoUsableDeviceMusicPlaysToNowhere)
{
    // Set before the output opens, because SDL picks its driver when its audio part starts. No
    // driver has this name, so open() succeeds only by falling back.
    const testing::EnvironmentOverride driver("SDL_AUDIODRIVER", "no-such-device");
    ScratchFolder scratch;
    scratch.write(QStringLiteral("tone.wav"), testing::sineWave(80));
    AudioOutput output;
    ASSERT_TRUE(output.open());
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
    // Builds a fresh set of objects on each call. The second call finds SDL's audio shut down only
    // if the first call's output closed it on leaving scope, so the closing is tested too.
    const auto firstSound = [&scratch](const char* by) {
        AudioOutput output;
        SdlMusicDevice device(output);
        MediaControl control(device);
        WaveVoicePlayer voice(VoiceLibrary(scratch.folder(), scratch.folder()), output);
        EXPECT_FALSE(output.isOpen()) << by;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U) << by;
        // qstrcmp compares the text; == would compare two addresses.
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

struct UnopenableCase {
    const char* name;
    MediaDeviceKind kind;
    const char* file;
};

// The parameter comes in through WithParamInterface because SdlMusicTest already derives from
// ::testing::Test, and TestWithParam would add a second such base.
class UnopenableMusic : public SdlMusicTest, public ::testing::WithParamInterface<UnopenableCase> { };

TEST_P(UnopenableMusic, leavesTheControlNotReadyAndSilent)
{
    EXPECT_FALSE(control.open(GetParam().kind, scratch.path(QString::fromUtf8(GetParam().file))));
    // Both length() and play() are called with nothing open, and must leave the control as it was.
    control.play(0, control.length());
    // The number is compared rather than an enumerator, so giving the MediaMode values other
    // numbers fails here.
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
    // Lengths are in milliseconds: 80 ms at 22050 samples a second is 1764 samples. The tolerance
    // of 1 leaves room for rounding.
    EXPECT_NEAR(control.length(), 80, 1);
    control.play(0, control.length());
    EXPECT_EQ(control.mode(), MediaMode::Playing);
    waitWhilePlaying();
    // No stop() was called: the mode has to change by itself when the tone runs out, and the next
    // play() must work without opening the file again.
    EXPECT_EQ(static_cast<int>(control.mode()), 525);
    control.play(0, control.length());
    EXPECT_EQ(control.mode(), MediaMode::Playing);
}

TEST_F(SdlMusicTest, midiMusicOpensAndPlays)
{
    ASSERT_TRUE(control.open(MediaDeviceKind::Sequencer, scratch.path(QStringLiteral("tune.mid"))));
    EXPECT_EQ(control.mode(), MediaMode::Stopped);
    control.play(0, control.length());
    EXPECT_EQ(control.mode(), MediaMode::Playing);
    // The note lasts one beat, 500 ms, so it is normally still sounding here and stop() is what
    // ends it.
    control.stop();
    EXPECT_EQ(control.mode(), MediaMode::Stopped);
}

// What SDL reads of a voice file; all zero when it cannot read it.
struct VoiceFileFacts {
    double seconds = 0;
    int rate = 0;
    int channels = 0;
    SDL_AudioFormat format = 0;
    double peak = 0; // of full scale
};

// A file that cannot be read returns the zero defaults before there are samples to free, so
// callers see a length of 0 rather than an error.
VoiceFileFacts voiceFileFacts(const QDir& voices, const QString& name)
{
    SDL_AudioSpec audioFormat;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(QFile::encodeName(voices.filePath(name)).constData(), &audioFormat, &samples, &bytes) == nullptr)
        return {};
    VoiceFileFacts facts;
    // The divisor is bytes per second: 22050 * 1 * 16 / 8 = 44100, so 22050 bytes last 0.5
    // seconds. Making it a double keeps the fraction.
    facts.seconds = bytes / double(audioFormat.freq * audioFormat.channels * SDL_AUDIO_BITSIZE(audioFormat.format) / 8);
    facts.rate = audioFormat.freq;
    facts.channels = audioFormat.channels;
    facts.format = audioFormat.format;
    // In other formats the peak stays 0, which then fails the peak check.
    if (audioFormat.format == AUDIO_S16LSB) {
        const auto* sample = reinterpret_cast<const Sint16*>(samples);
        int loudest = 0;
        for (Uint32 index = 0; index < bytes / 2; ++index)
            loudest = std::max(loudest, std::abs(int(sample[index])));
        // Samples were widened to int, so -32768 counts as 32768 and gives exactly 1.0. A peak of
        // 0.71 is a sample near 23265.
        facts.peak = loudest / 32768.0;
    }
    SDL_FreeWAV(samples);
    return facts;
}

double voiceSeconds(const QDir& voices, const QString& name) { return voiceFileFacts(voices, name).seconds; }

struct BundledVoice {
    const char* name;
    VoiceLanguage language;
    int files;
    int leadingForms; // "Wav20a.wav", said as the start of a longer number
};

class CountingVoiceFilesTest : public ::testing::TestWithParam<BundledVoice> {
protected:
    // The parameter can be used this early because GoogleTest sets it before it constructs the
    // fixture.
    const QDir voices { bundledVoiceFolderIn(assetsFolder(), GetParam().language) };
};

// Every file is there, in the one format the player is tested with, and
// holds a voice levelled as the build levels it (-3 dB is a peak of 0.71).
TEST_P(CountingVoiceFilesTest, theBuildSpeaksEveryFileTheCountingVoiceAsksFor)
{
    const QStringList names = allCountingVoiceFiles(GetParam().language);
    // Checked first, since the loop would pass without testing anything if the list were empty.
    ASSERT_EQ(names.size(), GetParam().files);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const VoiceFileFacts facts = voiceFileFacts(voices, name);
        EXPECT_GT(facts.seconds, 0.2);
        EXPECT_LT(facts.seconds, 1.5);
        EXPECT_EQ(facts.rate, 22050);
        EXPECT_EQ(facts.channels, 1);
        EXPECT_EQ(facts.format, AUDIO_S16LSB);
        EXPECT_NEAR(facts.peak, 0.71, 0.02);
    }
    // The loop shows that the listed files exist; this count shows that the folder holds no
    // others.
    EXPECT_EQ(voices.entryList({ QStringLiteral("*.wav") }, QDir::Files).size(), GetParam().files);
}

// "Wav20a.wav" runs on into the next group, so it has no closing pause and is the shorter one.
TEST_P(CountingVoiceFilesTest, aGroupThatLeadsOnIsShorterThanOneThatEndsTheNumber)
{
    const QStringList names = allCountingVoiceFiles(GetParam().language);
    int leadingForms = 0;
    for (const QString& leadingName : names) {
        if (!leadingName.endsWith(QStringLiteral("a.wav")))
            continue;
        ++leadingForms;
        // Drops the five characters "a.wav": "Wav20a.wav" becomes "Wav20", then "Wav20.wav".
        const QString endingName = leadingName.chopped(5) + QStringLiteral(".wav");
        SCOPED_TRACE(leadingName.toStdString());
        ASSERT_TRUE(names.contains(endingName));
        const double leading = voiceSeconds(voices, leadingName);
        // An unreadable file has length 0 and would pass as the shorter one below.
        EXPECT_GT(leading, 0.0);
        EXPECT_LT(leading, voiceSeconds(voices, endingName));
    }
    // Keeps the test from passing when no name ends in "a.wav".
    EXPECT_EQ(leadingForms, GetParam().leadingForms);
}

INSTANTIATE_TEST_SUITE_P(Languages, CountingVoiceFilesTest,
                         ::testing::Values(BundledVoice { "Japanese", VoiceLanguage::Japanese, 45, 18 },
                                           BundledVoice { "English", VoiceLanguage::English, 117, 9 }),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hakoron
