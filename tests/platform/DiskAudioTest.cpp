/*
 * Plays music, counting voices and recorded clips through SDL's disk driver and judges each by how
 * many loud samples were written. Each PlayCase carries a function that puts its voice files in
 * place and plays them, and the outcome expected. The one test body opens the output, runs that
 * function and counts afterwards, because counting closes the output. A parent's files go in the
 * data folder and the program's own in the bundled folder, which is how the cases check which of
 * the two is chosen.
 */
#include "platform/MediaControl.h"
#include "platform/SdlAudio.h"
#include "platform/SdlMicrophone.h"
#include "platform/VoicePlayer.h"

#include "DiskOutput.h"
#include "SoundFixtures.h"
#include "support/ScratchFolder.h"

#include <QDir>

#include <SDL.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace hakoron {
namespace {

using testing::DiskOutput;
using testing::ScratchFolder;

// Silence means not one loud sample, so even a short piece of a wrong sound fails the case.
enum class Heard { Sound, Silence };

// The device and its control live only in this function, so it has to wait here for the music to
// end.
void playMusicToItsEnd(AudioOutput& output, MediaDeviceKind kind, const QString& file)
{
    SdlMusicDevice device(output);
    MediaControl control(device);
    // A failed ASSERT leaves only this helper; the test body still goes on to count the samples.
    ASSERT_TRUE(control.open(kind, file));
    control.play(0, control.length());
    // Looks every 5 ms and gives up after about ten seconds, so music that never stops fails the
    // check below instead of hanging the test.
    for (int waited = 0; control.mode() == MediaMode::Playing && waited < 10000; waited += 5)
        SDL_Delay(5);
    EXPECT_EQ(control.mode(), MediaMode::Stopped);
}

void sayOne(AudioOutput& output, const ScratchFolder& data, const ScratchFolder& bundled)
{
    // Given the two voice folders directly, the parent's first; VoiceLibrary::of below takes the
    // root of the bundled files and finds the language's folder under it.
    WaveVoicePlayer voice(VoiceLibrary(data.folder(), bundled.folder()), output);
    voice.play(QStringLiteral("Wav1.wav"));
}

// A parent's Japanese recordings for 23 are in the data folder, English
// files only where the case puts them; the count switches to English.
void sayTwentyThreeInEnglish(AudioOutput& output, const ScratchFolder& data, const ScratchFolder& bundled)
{
    // 20a and 3 are the two parts of a spoken Japanese 23, and Wav23.wav has the very name the
    // English count looks for, so a mix-up of the folders would be heard.
    for (const char* name : { "Wav20a.wav", "Wav3.wav", "Wav23.wav" })
        data.write(QString::fromLatin1(name), testing::sineWave(200));
    const QString assets = bundled.folder();
    WaveVoicePlayer voice(VoiceLibrary::of(VoiceLanguage::Japanese, data.folder(), assets), output);
    // The language and its library change together; with the Japanese library still in use, the
    // parent's files would sound.
    voice.speak(VoiceLanguage::English, VoiceLibrary::of(VoiceLanguage::English, data.folder(), assets));
    voice.sayNumber(23);
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores only.
struct PlayCase {
    const char* name;
    std::function<void(AudioOutput& output, const ScratchFolder& data, const ScratchFolder& bundled)> play;
    Heard expected;
};

class DiskAudio : public ::testing::TestWithParam<PlayCase> {
protected:
    // Runs anew for each case, so a case starts with these two files and no voice file.
    void SetUp() override
    {
        data.write(QStringLiteral("tune.mid"), testing::oneNoteMidi());
        data.write(QStringLiteral("tone.wav"), testing::sineWave(300));
    }

    ScratchFolder data;
    ScratchFolder bundled;
};

TEST_P(DiskAudio, playsWhatWasChosen)
{
    // Has to exist before anything plays, since it points SDL at the file; the raw output lies in
    // the data folder beside the sounds.
    DiskOutput output(data);
    ASSERT_TRUE(output.usesDiskDriver());
    GetParam().play(output.output(), data, bundled);
    // Closes the output, so nothing can be played after this. An unreadable file gives -1, which
    // fails both kinds of case.
    const int loud = output.loudSamples();
    // At least a tenth of a second of stereo samples at 44.1 kHz.
    if (GetParam().expected == Heard::Sound)
        EXPECT_GT(loud, 8000);
    else
        EXPECT_EQ(loud, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, DiskAudio,
    ::testing::Values(PlayCase { "midiMusic",
                                 [](AudioOutput& output, const ScratchFolder& data, const ScratchFolder&) {
                                     playMusicToItsEnd(output, MediaDeviceKind::Sequencer,
                                                       data.path(QStringLiteral("tune.mid")));
                                 },
                                 Heard::Sound },
                      PlayCase { "wavMusic",
                                 [](AudioOutput& output, const ScratchFolder& data, const ScratchFolder&) {
                                     playMusicToItsEnd(output, MediaDeviceKind::WaveAudio,
                                                       data.path(QStringLiteral("tone.wav")));
                                 },
                                 Heard::Sound },
                      PlayCase { "bundledVoice",
                                 [](AudioOutput& output, const ScratchFolder& data, const ScratchFolder& bundled) {
                                     // Only the bundled folder has the file, so hearing it shows
                                     // that the search goes on past the data folder.
                                     bundled.write(QStringLiteral("Wav1.wav"), testing::sineWave(200));
                                     sayOne(output, data, bundled);
                                 },
                                 Heard::Sound },
                      // A parent's silent recording in the data folder is played, not the loud bundled one.
                      PlayCase { "dataFolderVoiceWins",
                                 [](AudioOutput& output, const ScratchFolder& data, const ScratchFolder& bundled) {
                                     // The second argument is the peak, and 0 makes a valid but
                                     // silent wave. Were the bundled tone played instead, loud
                                     // samples would be counted.
                                     data.write(QStringLiteral("Wav1.wav"), testing::sineWave(200, 0));
                                     bundled.write(QStringLiteral("Wav1.wav"), testing::sineWave(200));
                                     sayOne(output, data, bundled);
                                 },
                                 Heard::Silence },
                      // A take not saved yet, played from memory.
                      PlayCase { "recordedClip",
                                 [](AudioOutput& output, const ScratchFolder&, const ScratchFolder&) {
                                     // The player is a temporary that lasts until the end of this
                                     // statement, which is long enough because the call waits for
                                     // the clip to end.
                                     SdlClipPlayer(output).playAndWait(testing::sineWave(200));
                                 },
                                 Heard::Sound },
                      PlayCase { "clipThatIsNoSound",
                                 [](AudioOutput& output, const ScratchFolder&, const ScratchFolder&) {
                                     // Starts like a wave file but cannot be decoded; the call has
                                     // to come back without playing anything.
                                     SdlClipPlayer(output).playAndWait("RIFF, but not really a sound");
                                 },
                                 Heard::Silence },
                      PlayCase { "englishCountPlaysTheEnglishFile",
                                 [](AudioOutput& output, const ScratchFolder& data, const ScratchFolder& bundled) {
                                     ASSERT_TRUE(QDir(bundled.folder()).mkpath(QStringLiteral("voices/en")));
                                     // Hearing something does not yet show which file was played.
                                     // The next case leaves this one out and expects silence, so
                                     // the two belong together.
                                     bundled.write(QStringLiteral("voices/en/Wav23.wav"), testing::sineWave(200));
                                     sayTwentyThreeInEnglish(output, data, bundled);
                                 },
                                 Heard::Sound },
                      // Japanese clips, a parent's or the bundled ones, never speak for English.
                      PlayCase { "englishCountNeverPlaysJapaneseFiles",
                                 [](AudioOutput& output, const ScratchFolder& data, const ScratchFolder& bundled) {
                                     ASSERT_TRUE(QDir(bundled.folder()).mkpath(QStringLiteral("voices")));
                                     // With the parent's files written by the helper, the Japanese
                                     // clips are now in both places and no English one is in
                                     // either.
                                     for (const char* name : { "Wav20a.wav", "Wav3.wav", "Wav23.wav" })
                                         bundled.write(QStringLiteral("voices/") + QString::fromLatin1(name),
                                                       testing::sineWave(200));
                                     sayTwentyThreeInEnglish(output, data, bundled);
                                 },
                                 Heard::Silence },
                      PlayCase { "missingVoiceIsSkipped",
                                 [](AudioOutput& output, const ScratchFolder& data, const ScratchFolder& bundled) {
                                     // Neither folder has Wav1.wav, and the count has to go on
                                     // quietly without it.
                                     sayOne(output, data, bundled);
                                 },
                                 Heard::Silence }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hakoron
