/*
 * Covers recording one's own counting voice: the list of prompts to read aloud, the wave encoding
 * of the samples, and the session that turns heard samples into clips. A session is driven in a
 * fixed order: choose a number, startRecording, hear with samples, then finishRecording, which
 * says whether a voice was kept. Clips stay unsaved until markSaved names their files. The audio
 * is synthetic, so the expected times follow from the lengths of its stretches.
 */
#include "core/VoiceRecording.h"
#include "core/CountingVoice.h"
#include "core/SilenceTrim.h"
#include "core/VoiceLanguage.h"
#include "core/WaveFile.h"
#include "support/MadeRecording.h"
#include "support/ScratchFolder.h"

#include <QSet>

#include <gtest/gtest.h>

#include <span>

namespace hakoron {
namespace {

using testing::madeRecording;
using testing::Stretch;

// Samples per second: one millisecond is 8 samples, and the 100 ms pieces fed to a session are
// 800.
constexpr int Rate = 8000;
constexpr int Loud = 8000;

// One language's expectations for the prompt list; count includes the leading forms, which are
// prompts of their own.
struct PromptsCase {
    const char* name;
    VoiceLanguage language;
    std::size_t count;
    const char* first;
    const char* leading; // the first leading form's reading and example
    const char* example;
};

class VoicePrompts : public ::testing::TestWithParam<PromptsCase> { };

// Ties the prompts to the playback code: each prompt must name the file that countingVoiceFiles
// puts first for its number, or for its example when the prompt is a leading form. A change to the
// file names on one side alone fails here.
TEST_P(VoicePrompts, askForEveryCountingVoiceFileOnceAsTheCountSaysIt)
{
    const VoiceLanguage language = GetParam().language;
    const std::vector<VoicePrompt> prompts = voicePromptsOf(language);
    QSet<QString> asked;
    const VoicePrompt* firstLeading = nullptr;
    for (const VoicePrompt& prompt : prompts) {
        asked.insert(prompt.fileName);
        // The file the count plays for the number, or for the example the
        // prompt's leading form starts.
        const QStringList said = countingVoiceFiles(prompt.leadsOn ? prompt.example : prompt.number, language);
        // Stops before first() is called on an empty list.
        ASSERT_FALSE(said.isEmpty()) << prompt.fileName.toStdString();
        EXPECT_EQ(said.first(), prompt.fileName) << prompt.number;
        EXPECT_FALSE(prompt.reading.isEmpty()) << prompt.number;
        if (prompt.leadsOn) {
            // The added space makes the reading end at a word boundary: "じゅう さん" has to start with
            // "じゅう ", not merely with the same letters.
            EXPECT_TRUE(prompt.exampleReading.startsWith(prompt.reading + QLatin1Char(' '))) << prompt.number;
            EXPECT_GT(said.size(), 1) << "the example goes on after " << prompt.number;
            if (firstLeading == nullptr)
                firstLeading = &prompt;
        }
    }
    EXPECT_EQ(prompts.size(), GetParam().count);
    const QStringList all = allCountingVoiceFiles(language);
    // Compared as sets, so order does not matter, but a file without a prompt or a prompt for an
    // unknown file fails.
    EXPECT_EQ(asked, QSet<QString>(all.begin(), all.end()));
    EXPECT_EQ(prompts.front().reading, QString::fromUtf8(GetParam().first));
    ASSERT_NE(firstLeading, nullptr);
    EXPECT_EQ(firstLeading->reading, QString::fromUtf8(GetParam().leading));
    EXPECT_EQ(firstLeading->exampleReading, QString::fromUtf8(GetParam().example));
}

INSTANTIATE_TEST_SUITE_P(Languages, VoicePrompts,
                         ::testing::Values(PromptsCase { "Japanese", VoiceLanguage::Japanese, 45, "いち", "じゅう",
                                                         "じゅう さん" },
                                           PromptsCase { "English", VoiceLanguage::English, 117, "one", "one hundred",
                                                         "one hundred twenty-three" }),
                         [](const auto& info) { return std::string(info.param.name); });

// The order a parent says them in: endings first, leading forms last.
TEST(VoicePromptOrder, unitsTensAndHundredsThenTheLeadingForms)
{
    // With 45 Japanese prompts, index 26 is the last plain form and 27 to 44 are the 18 leading
    // forms.
    const std::vector<VoicePrompt> japanese = voicePromptsOf(VoiceLanguage::Japanese);
    EXPECT_EQ(japanese[26].fileName, QStringLiteral("Wav900.wav"));
    EXPECT_EQ(japanese[27].fileName, QStringLiteral("Wav10a.wav"));
    const std::vector<VoicePrompt> english = voicePromptsOf(VoiceLanguage::English);
    // Up to 99 the index is the number less one, so 12 gives Wav13. The hundreds take 99 to 107,
    // and the leading forms start at 108, which leaves nine of them in the list of 117.
    const struct {
        std::size_t index;
        const char* fileName;
        const char* reading;
    } englishCases[] = {
        { 12, "Wav13.wav", "thirteen" },       { 19, "Wav20.wav", "twenty" },
        { 22, "Wav23.wav", "twenty-three" },   { 39, "Wav40.wav", "forty" },
        { 98, "Wav99.wav", "ninety-nine" },    { 99, "Wav100.wav", "one hundred" },
        { 107, "Wav900.wav", "nine hundred" }, { 108, "Wav100a.wav", "one hundred" },
    };
    for (const auto& c : englishCases) {
        EXPECT_EQ(english[c.index].fileName, QLatin1String(c.fileName)) << c.index;
        EXPECT_EQ(english[c.index].reading, QLatin1String(c.reading)) << c.index;
    }
}

TEST(WaveFile, isAMono16BitRiffFileOfTheSamples)
{
    // Two samples of two bytes make a data length of 4. A negative sample is included to fix the
    // byte order and sign: -2 is written low byte first, as fe ff.
    const std::int16_t samples[] = { 1, -2 };
    const QByteArray expected = QByteArray("RIFF", 4) + QByteArray::fromHex("28000000") + "WAVEfmt "
        + QByteArray::fromHex("10000000"
                              "0100"
                              "0100"
                              "22560000"
                              "44ac0000"
                              "0200"
                              "1000")
        + "data"
        + QByteArray::fromHex("04000000"
                              "0100"
                              "feff");
    EXPECT_EQ(encodeWave(samples, 22050).toHex(), expected.toHex());
}

// Feeds the recording in 100 ms pieces, as the recorder's timer does, and
// says after how many milliseconds the session asked to stop; 0 for never.
int stoppedAfter(VoiceRecording& session, const std::vector<std::int16_t>& recording)
{
    const std::size_t piece = Rate / 10;
    for (std::size_t start = 0; start < recording.size(); start += piece) {
        // The last piece may be shorter than 100 ms; the minimum keeps the span inside the
        // recording.
        const std::span<const std::int16_t> heard(recording.data() + start, std::min(piece, recording.size() - start));
        // The time returned is the end of the piece that triggered the stop, so it is only as fine
        // as 100 ms. A piece starting at sample 11200 ends at 12000, which is 1500 ms.
        if (session.hear(heard))
            return static_cast<int>((start + heard.size()) * 1000 / Rate);
    }
    return 0;
}

VoiceRecording japaneseSession() { return VoiceRecording(voicePromptsOf(VoiceLanguage::Japanese), Rate); }

TEST(VoiceRecording, endsByItselfAfterAPauseOrAtTheLongestTime)
{
    const struct {
        const char* name;
        std::vector<std::int16_t> recording;
        int stopsAt;
    } cases[] = {
        // The voice ends at 800 ms; the pause after it is full at 1500 ms.
        { "pauseAfterTheVoice", madeRecording({ { 300 }, { 500, Loud }, { 2000 } }, Rate),
          800 + VoiceRecording::PauseAfterVoice },
        { "onlySilence", madeRecording({ { 6000 } }, Rate), VoiceRecording::LongestRecording },
        { "aVoiceThatGoesOn", madeRecording({ { 300 }, { 6000, Loud } }, Rate), VoiceRecording::LongestRecording },
    };
    // The endless cases must last at least LongestRecording, or the samples would run out first
    // and stoppedAfter would return 0.
    for (const auto& c : cases) {
        VoiceRecording session = japaneseSession();
        session.startRecording();
        EXPECT_EQ(stoppedAfter(session, c.recording), c.stopsAt) << c.name;
    }
}

TEST(VoiceRecording, keepsTheTrimmedVoiceAsTheShownNumbersClip)
{
    VoiceRecording session = japaneseSession();
    // Moves off the first number, so that a clip stored under a fixed index instead of the chosen
    // one would be noticed: index 1 is Wav2.wav.
    session.chooseNext();
    const std::vector<std::int16_t> recording = madeRecording({ { 300 }, { 500, Loud }, { 800 } }, Rate);
    session.startRecording();
    session.hear(recording);
    EXPECT_EQ(session.finishRecording(), TakeOutcome::Kept);
    EXPECT_EQ(session.phase(), RecorderPhase::Waiting);
    EXPECT_FALSE(session.hasClip(0));
    ASSERT_TRUE(session.hasClip(1));
    // The session has to give the same result as recordedClip on the whole recording, so the
    // trimming rule itself is not repeated here.
    const std::vector<std::int16_t> trimmed = recordedClip(recording, Rate);
    EXPECT_EQ(session.waveOf(1), encodeWave(trimmed, Rate));
    // Of the 300 ms and 800 ms of silence around the voice, only the fixed room on either side is
    // left.
    EXPECT_EQ(session.clipMilliseconds(1), RoomBeforeVoice + 500 + RoomAfterVoice);
    const std::vector<VoiceClip> unsaved = session.unsavedClips();
    ASSERT_EQ(unsaved.size(), 1u);
    EXPECT_EQ(unsaved[0].fileName, QStringLiteral("Wav2.wav"));
}

// Redoing one: a take in which nothing was heard keeps the good one; a new
// voice replaces it and has to be saved again.
TEST(VoiceRecording, aRedoReplacesTheClipOnlyWhenAVoiceWasHeard)
{
    VoiceRecording session = japaneseSession();
    const std::vector<std::int16_t> first = madeRecording({ { 300 }, { 500, Loud }, { 800 } }, Rate);
    // Differs from the first take in length and loudness, so the two encoded clips cannot be
    // mistaken for each other.
    const std::vector<std::int16_t> second = madeRecording({ { 100 }, { 300, Loud / 2, 600 }, { 800 } }, Rate);
    session.startRecording();
    session.hear(first);
    session.finishRecording();
    session.markSaved({ QStringLiteral("Wav1.wav") });
    EXPECT_FALSE(session.hasUnsavedClips());

    session.startRecording();
    session.hear(madeRecording({ { 1000 } }, Rate));
    EXPECT_EQ(session.finishRecording(), TakeOutcome::NothingHeard);
    // The silent take leaves the earlier clip byte for byte as it was, and still counted as saved.
    EXPECT_EQ(session.waveOf(0), encodeWave(recordedClip(first, Rate), Rate));
    EXPECT_FALSE(session.hasUnsavedClips());

    session.startRecording();
    session.hear(second);
    EXPECT_EQ(session.finishRecording(), TakeOutcome::Kept);
    EXPECT_EQ(session.waveOf(0), encodeWave(recordedClip(second, Rate), Rate));
    // The same file name is unsaved again, while the clip count stays at 1 because the redo
    // replaces the clip and does not add one.
    ASSERT_EQ(session.unsavedClips().size(), 1u);
    EXPECT_EQ(session.clipCount(), 1);
}

TEST(VoiceRecording, movesBetweenNumbersOnlyBetweenRecordingsAndWithinTheList)
{
    VoiceRecording session = japaneseSession();
    session.choosePrevious();
    EXPECT_EQ(session.current(), 0);
    // The last of the 45 prompts, where chooseNext has nowhere to go.
    session.choose(44);
    EXPECT_EQ(session.currentPrompt().fileName, QStringLiteral("Wav900a.wav"));
    session.chooseNext();
    EXPECT_EQ(session.current(), 44);
    session.startRecording();
    session.choose(3);
    EXPECT_EQ(session.current(), 44) << "the clip being recorded belongs to the number shown";
    EXPECT_FALSE(session.hear(madeRecording({ { 100 } }, Rate)));
    session.finishRecording();
    // The same 6000 ms of silence reaches the longest time while recording, so false here comes
    // from the session being idle.
    EXPECT_FALSE(session.hear(madeRecording({ { 6000 } }, Rate))) << "nothing is heard between recordings";
}

} // namespace
} // namespace hakoron
