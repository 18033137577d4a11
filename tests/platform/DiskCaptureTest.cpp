#include "core/RecordedVoices.h"
#include "core/SilenceTrim.h"
#include "core/VoiceLanguage.h"
#include "core/VoiceRecording.h"
#include "core/WaveFile.h"
#include "platform/SdlAudio.h"
#include "platform/SdlMicrophone.h"
#include "platform/VoicePlayer.h"

#include "DiskOutput.h"
#include "SoundFixtures.h"
#include "support/MadeRecording.h"
#include "support/ScratchFolder.h"

#include <QtEndian>

#include <SDL.h>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::DiskOutput;
using testing::EnvironmentOverride;
using testing::madeRecording;
using testing::ScratchFolder;

// The disk driver records from a file of raw samples in the format the
// microphone was opened with, then hears silence once the file has ended.
QByteArray rawSamples(const std::vector<std::int16_t>& samples)
{
    QByteArray bytes(static_cast<qsizetype>(samples.size() * 2), '\0');
    for (std::size_t index = 0; index < samples.size(); ++index)
        qToLittleEndian(samples[index], bytes.data() + 2 * index);
    return bytes;
}

// Listens until the session asks to stop, as the recorder's timer does.
TakeOutcome recordOneTake(Microphone& microphone, VoiceRecording& session)
{
    session.startRecording();
    for (int tick = 0; tick < 2000 && !session.hear(microphone.takeSamples()); ++tick)
        SDL_Delay(5);
    microphone.stop();
    return session.finishRecording();
}

// A parent says the number once into the prepared microphone; the take is
// the prepared voice, trimmed, and once saved it is what the count plays,
// not the bundled voice.
TEST(DiskCapture, aRecordedNumberIsTrimmedSavedAndPlayedInTheCount)
{
    ScratchFolder scratch;
    ScratchFolder data;
    ScratchFolder bundled;
    const std::vector<std::int16_t> voice
        = madeRecording({ { 300 }, { 500, 12000, 440 }, { 300 } }, RecordingSampleRate);
    scratch.write(QStringLiteral("microphone.raw"), rawSamples(voice));
    const EnvironmentOverride input("SDL_DISKAUDIOFILEIN", QFile::encodeName(scratch.path("microphone.raw")));
    // Twice as long as the recording: hearing it would count twice the samples.
    bundled.write(QStringLiteral("Wav1.wav"), testing::sineWave(1000));
    DiskOutput output(scratch);
    ASSERT_TRUE(output.usesDiskDriver());

    SdlMicrophone microphone(output.output());
    ASSERT_EQ(microphone.start(), std::nullopt);
    VoiceRecording session(voicePromptsOf(VoiceLanguage::Japanese), RecordingSampleRate);
    ASSERT_EQ(recordOneTake(microphone, session), TakeOutcome::Kept);
    const std::vector<std::int16_t> trimmed = recordedClip(voice, RecordingSampleRate);
    EXPECT_EQ(session.waveOf(0), encodeWave(trimmed, RecordingSampleRate))
        << "the driver gives the prepared samples as they are";
    EXPECT_LT(trimmed.size(), voice.size() / 2 + voice.size() / 4);

    const QString folder = voiceFolderIn(data.folder(), VoiceLanguage::Japanese);
    ASSERT_EQ(RecordedVoices(folder).save(session.unsavedClips()).saved, QStringList { QStringLiteral("Wav1.wav") });
    WaveVoicePlayer voicePlayer(VoiceLibrary(folder, bundledVoiceFolderIn(bundled.folder(), VoiceLanguage::Japanese)),
                                output.output());
    voicePlayer.sayNumber(1);
    // The 500 ms tone at 44.1 kHz in two channels, where it is above 1000
    // of its 12000: all but about 5 % of each period.
    const int expected = static_cast<int>(0.5 * 44100 * 2 * 0.947);
    const int loud = output.loudSamples();
    EXPECT_GT(loud, expected * 9 / 10);
    EXPECT_LT(loud, expected * 11 / 10);
}

// The silent stand-in for a missing sound device has no microphone, and a
// microphone that will not open is refused; the recorder says which.
TEST(DiskCapture, aMissingOrRefusedMicrophoneIsNamed)
{
    ScratchFolder scratch;
    {
        const EnvironmentOverride driver("SDL_AUDIODRIVER", "dummy");
        AudioOutput output;
        SdlMicrophone microphone(output);
        EXPECT_EQ(microphone.start(), MicrophoneProblem::Missing) << "the silent driver";
        EXPECT_TRUE(microphone.takeSamples().empty());
    }
    const EnvironmentOverride input("SDL_DISKAUDIOFILEIN", QFile::encodeName(scratch.path("no such file.raw")));
    DiskOutput output(scratch);
    ASSERT_TRUE(output.usesDiskDriver());
    SdlMicrophone microphone(output.output());
    EXPECT_EQ(microphone.start(), MicrophoneProblem::Refused) << "a microphone that cannot be opened";
}

} // namespace
} // namespace hakoron
