/*
 * Drives the voice recorder dialog by its named widgets and checks what a parent would see and
 * what reaches the voice folder. A scripted microphone supplies prepared samples, the player keeps
 * the clips handed to it, and prompts get answers set beforehand, so no test needs a real device
 * or a person. Tests on the fixture's dialog call open() first, then recordTake() for a whole
 * take; it ticks the dialog by hand instead of waiting for a timer. Files that must already be in
 * the folder are written before open().
 */
#include "core/SilenceTrim.h"
#include "core/WaveFile.h"
#include "parent/VoiceRecorderDialog.h"
#include "support/MadeRecording.h"
#include "support/ScreenHarness.h"
#include "support/ScriptedMicrophone.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::clickButton;
using testing::findControl;
using testing::madeRecording;
using testing::PromptKind;
using testing::RecordingClipPlayer;
using testing::ScreenHarness;
using testing::ScriptedMicrophone;

constexpr int Rate = RecordingSampleRate;

// A number said after a short breath, with a pause long enough to end the take.
std::vector<std::int16_t> saidNumber(int frequency)
{
    // The segments are a length in milliseconds, a peak and a frequency; a length alone is
    // silence. Different frequencies give different samples, so a test can tell which take ended
    // up in a file.
    return madeRecording({ { 300 }, { 500, 9000, frequency }, { 900 } }, Rate);
}

// Goes through recordedClip and encodeWave, so a played clip or a saved file can be compared byte
// for byte.
QByteArray trimmedWave(const std::vector<std::int16_t>& take) { return encodeWave(recordedClip(take, Rate), Rate); }

const QString One = QStringLiteral("Wav1.wav");
const QString Two = QStringLiteral("Wav2.wav");

class VoiceRecorder : public ::testing::Test {
protected:
    // The dialog is null until this runs, and control(), text() and recordTake() all dereference
    // it.
    void open()
    {
        dialog = std::make_unique<VoiceRecorderDialog>(VoiceLanguage::Japanese, h.folder.folder(), microphone, player,
                                                       h.prompter);
        dialog->show();
    }

    // The plain QWidget default is enough to ask whether a control is enabled; name the real type
    // to read a text, a value or a list item.
    template <typename Widget = QWidget>
    Widget* control(const char* name) const
    {
        return findControl<Widget>(*dialog, QLatin1String(name));
    }

    QString text(const char* name) const { return control<QLabel>(name)->text(); }

    // Starts a take and reads the microphone until the take ends by itself.
    void recordTake(std::vector<std::int16_t> take)
    {
        // Queued before the click, so the samples are there as soon as the dialog starts to
        // listen.
        microphone.takes.push_back(std::move(take));
        clickButton(*dialog, QStringLiteral("recordButton"));
        // The limit of ten ticks keeps a take that never ends from hanging the test; the phase is
        // then still Recording, and the checks that follow show it.
        for (int tick = 0; tick < 10 && dialog->recording().phase() == RecorderPhase::Recording; ++tick)
            dialog->listenTick();
    }

    ScreenHarness h;
    ScriptedMicrophone microphone;
    RecordingClipPlayer player;
    // Declared last, so it is destroyed first, while the microphone and the player handed to it
    // still exist.
    std::unique_ptr<VoiceRecorderDialog> dialog;
};

TEST_F(VoiceRecorder, recordsTheShownNumberTrimsItAndPlaysItBackButWritesNothingUntilSaved)
{
    open();
    EXPECT_EQ(text("numberLabel"), QStringLiteral("1"));
    EXPECT_EQ(text("readingLabel"), QStringLiteral("いち"));
    EXPECT_FALSE(control<QPushButton>("saveButton")->isEnabled());
    recordTake(saidNumber(440));

    EXPECT_EQ(dialog->recording().phase(), RecorderPhase::Waiting) << "the pause after the voice ended the take";
    // The finished take is played once without a click; the play button below makes it two.
    ASSERT_EQ(player.played.size(), 1u);
    EXPECT_EQ(player.played[0], trimmedWave(saidNumber(440)));
    // The take holds 1.7 seconds (300 + 500 + 900 ms), but the status gives the length after
    // trimming: the half second of voice and a little of the quiet around it.
    EXPECT_TRUE(text("recorderStatus").startsWith(QStringLiteral("録音しました（0.6秒）")));
    EXPECT_TRUE(control<QListWidget>("promptList")->item(0)->text().endsWith(QStringLiteral("✔")));
    EXPECT_EQ(control<QPushButton>("recordButton")->text(), QStringLiteral("録音しなおす"));
    EXPECT_FALSE(h.folder.exists(One));

    clickButton(*dialog, QStringLiteral("playButton"));
    EXPECT_EQ(player.played.size(), 2u);
    clickButton(*dialog, QStringLiteral("saveButton"));
    // The file holds the same bytes as the clip that was played, so what the parent heard is what
    // is kept.
    EXPECT_EQ(h.folder.read(One), trimmedWave(saidNumber(440)));
    EXPECT_TRUE(text("saveStatus").startsWith(QStringLiteral("1個の声を保存しました。")));
    // Nothing is left unsaved, so saving is off again, while going back becomes possible because a
    // recorded file now exists.
    EXPECT_FALSE(control<QPushButton>("saveButton")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("goBackButton")->isEnabled());
}

TEST_F(VoiceRecorder, whileRecordingOnlyStopIsUsableAndStopKeepsWhatWasSaid)
{
    open();
    // The voice and no pause yet: the take would go on.
    microphone.takes.push_back(madeRecording({ { 200 }, { 400, 9000 } }, Rate));
    clickButton(*dialog, QStringLiteral("recordButton"));
    dialog->listenTick();
    ASSERT_EQ(dialog->recording().phase(), RecorderPhase::Recording);
    // The prompt list is locked with the buttons, since choosing another number now would leave it
    // unclear which one the take belongs to.
    for (const char* name : { "recordButton", "playButton", "previousButton", "nextButton", "saveButton",
                              "goBackButton", "closeButton", "promptList" })
        EXPECT_FALSE(control(name)->isEnabled()) << name;
    EXPECT_TRUE(text("recorderStatus").startsWith(QStringLiteral("録音しています。「いち」と言ってください。")));
    // 9000 * 100 / 32767 is 27.4, which the meter shows as the whole number 27.
    EXPECT_EQ(control<QProgressBar>("levelMeter")->value(), 27) << "a peak of 9000 in 32767";
    // Escape also reaches reject() in a Qt dialog, so disabling the close button is not enough to
    // keep the take going.
    dialog->reject();
    EXPECT_TRUE(dialog->isVisible()) << "not closed in the middle of a take";

    clickButton(*dialog, QStringLiteral("stopButton"));
    EXPECT_FALSE(microphone.listening);
    EXPECT_TRUE(dialog->recording().hasClip(0));
    // Stopping by hand ends a take just as the pause does: the clip is kept and played back once.
    EXPECT_EQ(player.played.size(), 1u);
    EXPECT_EQ(control<QProgressBar>("levelMeter")->value(), 0);
}

TEST_F(VoiceRecorder, aMissingOrRefusedMicrophoneSaysSoAndChangesNothing)
{
    const struct {
        MicrophoneProblem problem;
        const char* says;
    } cases[] = { { MicrophoneProblem::Missing, "マイクが見つかりません。" },
                  { MicrophoneProblem::Refused, "マイクを使えませんでした。" } };
    for (const auto& c : cases) {
        // A harness for each case, so that the prompt count starts at zero and the folder holds
        // nothing from the case before.
        ScreenHarness harness;
        ScriptedMicrophone refusing;
        refusing.problem = c.problem;
        // The fixture's player is shared by both cases, so the one check after the loop covers
        // them together.
        VoiceRecorderDialog recorder(VoiceLanguage::Japanese, harness.folder.folder(), refusing, player,
                                     harness.prompter);
        clickButton(recorder, QStringLiteral("recordButton"));
        ASSERT_EQ(harness.prompter.prompts().size(), 1u);
        EXPECT_EQ(harness.prompter.prompts()[0].title, QStringLiteral("マイクが使えません"));
        EXPECT_TRUE(harness.prompter.prompts()[0].text.startsWith(QString::fromUtf8(c.says)));
        EXPECT_TRUE(
            harness.prompter.prompts()[0].text.endsWith(QStringLiteral("声のファイルは何も変わっていません。")));
        EXPECT_EQ(recorder.recording().phase(), RecorderPhase::Waiting);
        EXPECT_TRUE(findControl<QPushButton>(recorder, QStringLiteral("recordButton"))->isEnabled());
        // Backs up the promise in the message: neither a voice file nor a text file was left in
        // the folder.
        EXPECT_EQ(QDir(harness.folder.folder()).entryList({ QStringLiteral("*.wav"), QStringLiteral("*.txt") }),
                  QStringList());
    }
    EXPECT_TRUE(player.played.empty());
}

TEST_F(VoiceRecorder, aTakeWithNoVoiceAsksForAnotherAndKeepsNothing)
{
    open();
    // Six seconds of silence. A pause ends a take only after a voice, so here it is the length
    // that ends it.
    recordTake(madeRecording({ { 6000 } }, Rate));
    EXPECT_EQ(dialog->recording().phase(), RecorderPhase::Waiting) << "the longest take ends by itself";
    EXPECT_FALSE(dialog->recording().hasClip(0));
    EXPECT_TRUE(text("recorderStatus").startsWith(QStringLiteral("声が聞こえませんでした。")));
    EXPECT_TRUE(player.played.empty());
    EXPECT_FALSE(control<QPushButton>("saveButton")->isEnabled());
}

TEST_F(VoiceRecorder, redoingOneNumberReplacesOnlyItsTake)
{
    open();
    recordTake(saidNumber(440));
    clickButton(*dialog, QStringLiteral("nextButton"));
    EXPECT_EQ(text("numberLabel"), QStringLiteral("2"));
    recordTake(saidNumber(550));
    // Choosing a row in the list moves to that number just as the next and previous buttons do.
    control<QListWidget>("promptList")->setCurrentRow(0);
    EXPECT_EQ(text("numberLabel"), QStringLiteral("1"));
    recordTake(saidNumber(660));
    clickButton(*dialog, QStringLiteral("saveButton"));
    // The 660 Hz take has replaced the 440 Hz one, and number 2 still has its own.
    EXPECT_EQ(h.folder.read(One), trimmedWave(saidNumber(660)));
    EXPECT_EQ(h.folder.read(Two), trimmedWave(saidNumber(550)));
    // Three takes were made but two numbers have a voice, and the message counts numbers.
    EXPECT_TRUE(text("saveStatus").startsWith(QStringLiteral("2個の声を保存しました。")));
}

// The leading forms tell the parent how to say them.
TEST_F(VoiceRecorder, aNumberThatLeadsOnShowsANumberItStarts)
{
    open();
    // Rows count from 0 and do not match the numbers: row 28 is the form of 20 that leads on to
    // another number, with a file name of its own ending in 20a.
    control<QListWidget>("promptList")->setCurrentRow(28);
    EXPECT_EQ(text("numberLabel"), QStringLiteral("20"));
    EXPECT_EQ(text("readingLabel"), QStringLiteral("にじゅう…"));
    EXPECT_TRUE(text("leadingNote").startsWith(QStringLiteral("「23」を「にじゅう さん」と言うときの")));
    recordTake(saidNumber(440));
    clickButton(*dialog, QStringLiteral("saveButton"));
    EXPECT_TRUE(h.folder.exists(QStringLiteral("Wav20a.wav")));
}

TEST_F(VoiceRecorder, aVoiceFilePutThereByHandIsKeptAndTheDialogSaysSo)
{
    // Written before the dialog is built, so the warning is already there before the first take.
    h.folder.write(One, "by hand");
    open();
    EXPECT_TRUE(text("recorderStatus").contains(QStringLiteral("手で置いた声のファイル「Wav1.wav」があります。")));
    recordTake(saidNumber(440));
    clickButton(*dialog, QStringLiteral("nextButton"));
    recordTake(saidNumber(550));
    clickButton(*dialog, QStringLiteral("saveButton"));
    EXPECT_EQ(h.folder.read(One), "by hand");
    // Two takes were made, but only number 2 is written and counted; the second line names the
    // file that was left alone.
    EXPECT_EQ(text("saveStatus"),
              QStringLiteral("1個の声を保存しました。数をかぞえるときに、この声が流れます。\n"
                             "「Wav1.wav」は手で置かれたファイルなので、置きかえませんでした。"));
}

TEST_F(VoiceRecorder, goingBackAsksFirstThenRemovesOnlyTheRecordersFiles)
{
    h.folder.write(QStringLiteral("Wav3.wav"), "by hand");
    open();
    // Wav3.wav is already in the folder, but a file put there by hand does not count as a
    // recording.
    EXPECT_FALSE(control<QPushButton>("goBackButton")->isEnabled()) << "nothing recorded to go back from";
    recordTake(saidNumber(440));
    clickButton(*dialog, QStringLiteral("nextButton"));
    recordTake(saidNumber(550));
    clickButton(*dialog, QStringLiteral("saveButton"));

    // The answer has to be set before the click, because the question is asked while the click is
    // handled.
    h.prompter.answerNo();
    clickButton(*dialog, QStringLiteral("goBackButton"));
    EXPECT_TRUE(h.folder.exists(One));
    h.prompter.answerYes();
    clickButton(*dialog, QStringLiteral("goBackButton"));
    ASSERT_EQ(h.prompter.prompts().size(), 2u);
    EXPECT_EQ(h.prompter.prompts()[1].kind, PromptKind::Confirmation);
    // The count is 2 although three voice files are in the folder, as Wav3.wav is not the
    // recorder's.
    EXPECT_TRUE(h.prompter.prompts()[1].text.startsWith(
        QStringLiteral("ここで録音して保存した声のファイル（2個）を消して、ハコロン？の声にもどします。")));
    EXPECT_FALSE(h.folder.exists(One));
    EXPECT_FALSE(h.folder.exists(Two));
    EXPECT_EQ(h.folder.read(QStringLiteral("Wav3.wav")), "by hand");
    EXPECT_EQ(text("saveStatus"), QStringLiteral("録音した声のファイルを2個消して、もとの声にもどしました。"));
    EXPECT_FALSE(control<QPushButton>("goBackButton")->isEnabled());
}

TEST_F(VoiceRecorder, closingWithTakesNotSavedAsksFirst)
{
    open();
    recordTake(saidNumber(440));
    h.prompter.answerNo();
    clickButton(*dialog, QStringLiteral("closeButton"));
    EXPECT_TRUE(dialog->isVisible());
    h.prompter.answerYes();
    clickButton(*dialog, QStringLiteral("closeButton"));
    EXPECT_FALSE(dialog->isVisible());
    // back() is the second question, the one answered with yes; the first had left the dialog
    // open.
    EXPECT_EQ(h.prompter.prompts().back().text,
              QStringLiteral("保存していない録音が1個あります。保存しないで閉じますか？"));
    EXPECT_FALSE(h.folder.exists(One));
}

} // namespace
} // namespace hakoron
