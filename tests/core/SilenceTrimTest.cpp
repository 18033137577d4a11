#include "core/SilenceTrim.h"
#include "support/MadeRecording.h"

#include <gtest/gtest.h>

#include <cmath>

#include <cstdlib>

namespace hakoron {
namespace {

using testing::madeRecording;
using testing::Stretch;

constexpr int Rate = 8000;
constexpr int Loud = 8000;

// Samples at a time in milliseconds, at 8000 Hz.
constexpr std::size_t at(int milliseconds) { return static_cast<std::size_t>(milliseconds) * Rate / 1000; }

// Where the voice starts and ends in each recording, in milliseconds; the
// range keeps RoomBeforeVoice and RoomAfterVoice around it.
struct TrimCase {
    const char* name;
    std::vector<std::int16_t> samples;
    int voiceStart;
    int voiceEnd;
};

class VoicedRange : public ::testing::TestWithParam<TrimCase> { };

TEST_P(VoicedRange, holdsTheVoiceAndLittleElse)
{
    const TrimCase& c = GetParam();
    const SampleRange range = voicedRange(c.samples, Rate);
    const std::size_t begin = c.voiceStart > RoomBeforeVoice ? at(c.voiceStart - RoomBeforeVoice) : 0;
    EXPECT_EQ(range.begin, begin);
    EXPECT_EQ(range.end, std::min(c.samples.size(), at(c.voiceEnd + RoomAfterVoice)));
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, VoicedRange,
    ::testing::Values(
        TrimCase { "silenceAtBothEnds", madeRecording({ { 300 }, { 500, Loud }, { 300 } }), 300, 800 },
        TrimCase { "voiceFromEndToEnd", madeRecording({ { 500, Loud } }), 0, 500 },
        TrimCase { "littleRoomBeforeTheVoice", madeRecording({ { 20 }, { 300, Loud }, { 300 } }), 20, 320 },
        TrimCase { "aPauseInsideTheWordIsKept",
                   madeRecording({ { 200 }, { 200, Loud }, { 150 }, { 200, Loud }, { 300 } }), 200, 750 },
        // The first consonant is soft, 20 dB under the vowel.
        TrimCase { "aSoftStartIsKept", madeRecording({ { 300 }, { 100, Loud / 10 }, { 400, Loud }, { 300 } }), 300,
                   800 },
        // A knock on the desk is louder than the voice, but over in a moment.
        TrimCase { "aClickBeforeTheVoiceIsNotTheStart",
                   madeRecording({ { 200 }, { 10, 30000, 0, 30000 }, { 190 }, { 400, Loud }, { 200 } }), 400, 800 },
        TrimCase { "aHummingRoomIsNotVoice",
                   madeRecording({ { 300, 0, 400, 1500 }, { 500, Loud, 400, 1500 }, { 300, 0, 400, 1500 } }), 300,
                   800 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VoicedRange, findsNothingWhereNothingIsLoud)
{
    const struct {
        const char* name;
        std::vector<std::int16_t> samples;
    } cases[] = {
        { "nothing", {} },
        { "shorterThanAWindow", madeRecording({ { 5, Loud } }) },
        { "silence", madeRecording({ { 1000 } }) },
        { "faintHiss", madeRecording({ { 1000, 0, 400, 300 } }) },
        { "aClickAlone", madeRecording({ { 300 }, { 10, 30000, 0, 30000 }, { 300 } }) },
    };
    for (const auto& c : cases)
        EXPECT_TRUE(voicedRange(c.samples, Rate).empty()) << c.name;
}

TEST(TrimSilence, keepsTheVoicedPartAndFadesItsEnds)
{
    const std::vector<std::int16_t> voice = madeRecording({ { 500, Loud } });
    const std::vector<std::int16_t> recording = madeRecording({ { 300 }, { 500, Loud }, { 300 } });
    const std::vector<std::int16_t> clip = trimSilence(recording, Rate);
    ASSERT_EQ(clip.size(), at(RoomBeforeVoice + 500 + RoomAfterVoice));
    // The voice itself is untouched: the fades fall in the room around it.
    for (std::size_t index = 0; index < voice.size(); ++index)
        ASSERT_EQ(clip[at(RoomBeforeVoice) + index], voice[index]) << index;

    const std::vector<std::int16_t> whole = trimSilence(voice, Rate);
    ASSERT_EQ(whole.size(), voice.size());
    EXPECT_EQ(whole.front(), 0);
    const std::size_t fade = at(5);
    for (std::size_t index = 0; index < fade; ++index) {
        EXPECT_LE(std::abs(whole[index]), std::abs(voice[index])) << index;
        EXPECT_LE(std::abs(whole[whole.size() - 1 - index]), std::abs(voice[voice.size() - 1 - index])) << index;
    }
    EXPECT_EQ(whole.back(), 0);
    EXPECT_EQ(whole[fade + 1], voice[fade + 1]);
    EXPECT_TRUE(trimSilence(madeRecording({ { 1000 } }), Rate).empty());
}

// Every clip comes out as loud as the bundled voices, the way it was shaped;
// a whisper is raised only so far.
TEST(LevelVoice, bringsTheLoudestSampleTo3DecibelsBelowFullScale)
{
    const int levelled = static_cast<int>(std::lround(VoicePeak * 32767.0));
    const struct {
        const char* name;
        std::int16_t peak;
        int expectedPeak;
    } cases[] = {
        { "quiet", 6000, levelled },
        { "loud", 32000, levelled },
        { "atTheLevel", static_cast<std::int16_t>(levelled), levelled },
        { "aWhisperRaisedByAtMostTheMostGain", 1000, static_cast<int>(1000 * MostVoiceGain) },
        { "silence", 0, 0 },
    };
    for (const auto& c : cases) {
        std::vector<std::int16_t> clip { 0, static_cast<std::int16_t>(c.peak / 2), c.peak,
                                         static_cast<std::int16_t>(-c.peak / 4), 0 };
        const std::vector<std::int16_t> before = clip;
        levelVoice(clip);
        EXPECT_EQ(clip[2], c.expectedPeak) << c.name;
        // The shape stays: every sample moved by the same gain.
        for (std::size_t index = 0; index < clip.size(); ++index)
            if (c.peak != 0)
                EXPECT_NEAR(clip[index], before[index] * (double(c.expectedPeak) / c.peak), 1.0) << c.name << index;
            else
                EXPECT_EQ(clip[index], 0) << c.name;
    }
}

} // namespace
} // namespace hakoron
