/*
 * Exercises saving, listing and removing a family's voice recordings in scratch folders. The
 * recorder keeps a list beside the clips with a fingerprint and a name for each one it wrote, and
 * a file counts as its own while that record holds. Saving and removing both depend on this, so
 * files put there or changed by hand stay as they are. The tests tamper with the files and with
 * the list between calls, then read the folder back to see what survived. The last one repeats a
 * save on a disk that is too small.
 */
#include "core/RecordedVoices.h"
#include "core/VoiceLanguage.h"
#include "platform/VoicePlayer.h"
#include "support/ScratchFolder.h"
#include "support/SmallDisk.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::ScratchFolder;

const QString One = QStringLiteral("Wav1.wav");
const QString Two = QStringLiteral("Wav2.wav");
const QString Twenty = QStringLiteral("Wav20a.wav");
const QByteArray ByHand = QByteArrayLiteral("a parent's own recording");

// The bytes are plain text up to the terminating null, which will do here because these tests
// compare contents and play no sound.
VoiceClip clip(const QString& fileName, const char* bytes) { return VoiceClip { fileName, QByteArray(bytes) }; }

// recorded() builds a new object on each call, so nothing is remembered in memory between steps:
// what a later call knows has to come from the folder.
class RecordedVoicesFolder : public ::testing::Test {
protected:
    QString folder() const { return voiceFolderIn(data.folder(), VoiceLanguage::Japanese); }
    RecordedVoices recorded() const { return RecordedVoices(folder()); }

    ScratchFolder data;
};

TEST_F(RecordedVoicesFolder, savedClipsAreTheVoiceFilesTheCountPlays)
{
    const RecordedVoices::SaveOutcome outcome = recorded().save({ clip(One, "one"), clip(Twenty, "twenty") });
    EXPECT_EQ(outcome.saved, (QStringList { One, Twenty }));
    EXPECT_FALSE(outcome.error.has_value());
    EXPECT_EQ(data.read(One), "one");
    EXPECT_EQ(recorded().files(), (QStringList { One, Twenty }));
    ScratchFolder bundled;
    bundled.write(One, "made");
    const VoiceLibrary library(folder(), bundledVoiceFolderIn(bundled.folder(), VoiceLanguage::Japanese));
    EXPECT_EQ(library.find(One), data.path(One));
    EXPECT_EQ(library.find(Two), QString()) << "nothing recorded, nothing bundled in this test";
}

TEST_F(RecordedVoicesFolder, aSecondTakeReplacesTheRecordersOwnFile)
{
    // The file still holds what the recorder wrote, so it is the recorder's own to replace. The
    // list must then name it once, not once per take.
    recorded().save({ clip(One, "first") });
    const RecordedVoices::SaveOutcome outcome = recorded().save({ clip(One, "second") });
    EXPECT_EQ(outcome.saved, QStringList { One });
    EXPECT_EQ(data.read(One), "second");
    EXPECT_EQ(recorded().files(), QStringList { One });
}

// A file a parent put there by hand, or changed after the recorder wrote
// it, is theirs: saving leaves it, going back leaves it.
TEST_F(RecordedVoicesFolder, neverReplacesOrRemovesSomeoneElsesFile)
{
    const struct {
        const char* name;
        bool writtenByRecorderFirst;
    } cases[] = { { "putThereByHand", false }, { "changedByHandAfterRecording", true } };
    for (const auto& c : cases) {
        ScratchFolder scratch;
        const RecordedVoices voices(scratch.folder());
        // In the second case the list has an entry for "recorded", but the file is then
        // overwritten by hand and no longer matches it. In the first case there is no entry at
        // all. Both must end the same way.
        if (c.writtenByRecorderFirst)
            voices.save({ clip(One, "recorded") });
        scratch.write(One, ByHand);
        EXPECT_TRUE(voices.isSomeoneElses(One)) << c.name;

        // A refused clip does not stop the others: the first goes to leftAlone and the second is
        // still saved.
        const RecordedVoices::SaveOutcome saved = voices.save({ clip(One, "new"), clip(Two, "two") });
        EXPECT_EQ(saved.saved, QStringList { Two }) << c.name;
        EXPECT_EQ(saved.leftAlone, QStringList { One }) << c.name;
        EXPECT_EQ(scratch.read(One), ByHand) << c.name;

        // Removing takes the one file the recorder still owns. The list goes as well, even where
        // it had an entry for the file changed by hand.
        const RecordedVoices::RemoveOutcome removed = voices.removeAll();
        EXPECT_EQ(removed.removed, QStringList { Two }) << c.name;
        EXPECT_EQ(scratch.read(One), ByHand) << c.name;
        EXPECT_FALSE(scratch.exists(Two)) << c.name;
        EXPECT_FALSE(scratch.exists(RecordedVoicesListName)) << c.name << ": the emptied list goes too";
    }
}

TEST_F(RecordedVoicesFolder, goingBackRemovesTheRecordingsAndOnlyThem)
{
    // An unrelated file in the same folder, there to show that removal does not clear the folder
    // itself.
    data.write(QStringLiteral("Taro.dat"), "record");
    recorded().save({ clip(One, "one"), clip(Two, "two") });
    const RecordedVoices::RemoveOutcome outcome = recorded().removeAll();
    EXPECT_EQ(outcome.removed, (QStringList { One, Two }));
    EXPECT_FALSE(outcome.error.has_value());
    EXPECT_FALSE(data.exists(One));
    EXPECT_TRUE(data.exists(QStringLiteral("Taro.dat")));
    EXPECT_TRUE(recorded().files().isEmpty());
    EXPECT_TRUE(recorded().removeAll().removed.isEmpty());
}

// Each language's recordings are its own: English ones go into the folder
// made for them, hold only English file names, and going back in one
// language leaves the other's voice alone.
TEST_F(RecordedVoicesFolder, eachLanguageRecordsIntoItsOwnFolderWithItsOwnNames)
{
    const QString twentyThree = QStringLiteral("Wav23.wav");
    const QString englishFolder = voiceFolderIn(data.folder(), VoiceLanguage::English);
    const RecordedVoices english(englishFolder, VoiceLanguage::English);
    ASSERT_EQ(recorded().save({ clip(One, "ichi") }).saved, QStringList { One });

    // A clip whose name the language does not use is reported in leftAlone, just as a protected
    // file is, and it is not an error. The other two clips are saved.
    const RecordedVoices::SaveOutcome saved
        = english.save({ clip(One, "one"), clip(twentyThree, "twenty-three"), clip(Twenty, "nijuu") });
    EXPECT_EQ(saved.saved, (QStringList { One, twentyThree }));
    EXPECT_EQ(saved.leftAlone, QStringList { Twenty }) << "English says 23 whole, and has no Wav20a.wav";
    EXPECT_FALSE(saved.error.has_value());
    EXPECT_EQ(data.read(QStringLiteral("voices/en/Wav23.wav")), "twenty-three");
    EXPECT_EQ(recorded().save({ clip(twentyThree, "nijuusan") }).leftAlone, QStringList { twentyThree })
        << "Japanese has no Wav23.wav";

    // Nothing is put in the assets folder, so the English voice can find a file only among the
    // recordings.
    ScratchFolder assets;
    const VoiceLibrary englishVoice = VoiceLibrary::of(VoiceLanguage::English, data.folder(), assets.folder());
    EXPECT_EQ(englishVoice.find(One), QDir(englishFolder).filePath(One));
    // Both languages have a file called Wav1.wav, in different folders with different bytes, so a
    // removal that strayed into the wrong folder would show below.
    EXPECT_EQ(english.removeAll().removed, (QStringList { One, twentyThree }));
    EXPECT_EQ(data.read(One), "ichi");
    EXPECT_EQ(recorded().files(), QStringList { One });
    EXPECT_EQ(englishVoice.find(One), QString()) << "a Japanese recording never speaks for English";
}

// Gives the SHA-256 of the bytes as 64 lowercase hex digits, the form that an entry in the list
// uses.
QByteArray fingerprintOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A list edited to name other files, with their very fingerprints, cannot
// make the recorder remove them: only the counting voice's file names count.
TEST_F(RecordedVoicesFolder, anEditedListCannotNameOtherFiles)
{
    // A real save comes first so that the list is one the recorder wrote. A list made from nothing
    // would be turned down as a whole, and the added names would never be put to the test.
    recorded().save({ clip(One, "one") });
    QByteArray list = data.read(RecordedVoicesListName);
    const QStringList others { QStringLiteral("Taro.dat"), QStringLiteral("Hakoron.ini"), QStringLiteral("../Wav2.wav"),
                               QStringLiteral("sub/Wav2.wav") };
    QDir(data.folder()).mkdir(QStringLiteral("sub"));
    for (const QString& name : others) {
        data.write(name, "precious");
        // Each added entry has the true fingerprint of its file, so a refusal can only be due to
        // the name.
        list += fingerprintOf("precious") + ' ' + name.toUtf8() + '\n';
    }
    data.write(RecordedVoicesListName, list);
    EXPECT_EQ(recorded().files(), QStringList { One });
    EXPECT_EQ(recorded().removeAll().removed, QStringList { One });
    for (const QString& name : others)
        EXPECT_EQ(data.read(name), "precious") << name.toStdString();
}

// A file of the list's name that the recorder did not write is left as it
// is, and nothing is saved beside it.
TEST_F(RecordedVoicesFolder, aForeignListIsNeitherReplacedNorTrusted)
{
    // The entry is well formed and matches the file's bytes, yet the recorder did not write this
    // list, so it does not make the file the recorder's.
    const QByteArray foreign = fingerprintOf("one") + " Wav1.wav\n";
    data.write(RecordedVoicesListName, foreign);
    data.write(One, "one");
    // Nothing is saved when the list cannot be kept, since a clip without an entry could not later
    // be told from a parent's own file.
    const RecordedVoices::SaveOutcome saved = recorded().save({ clip(Two, "two") });
    EXPECT_TRUE(saved.error.has_value());
    EXPECT_TRUE(saved.saved.isEmpty());
    EXPECT_FALSE(data.exists(Two));
    EXPECT_TRUE(recorded().removeAll().removed.isEmpty());
    EXPECT_TRUE(data.exists(One));
    EXPECT_EQ(data.read(RecordedVoicesListName), foreign);
}

// A save the disk has no room for leaves the earlier take in place and
// still the recorder's, so going back can remove it.
TEST(RecordedVoicesOnAFullDisk, aFailedSaveKeepsTheEarlierTakeAndItsRecord)
{
    ScratchFolder scratch;
    const QString directory = scratch.path(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(directory));
    // The steps report by number instead of by expectation: 20 means the first save failed, 10
    // that the full disk was not reported properly, 11 that the earlier take was damaged, 12 that
    // its entry was lost, and 13 that it could not be removed.
    const int outcome = testing::runOnSmallDisk(directory, [&] {
        const RecordedVoices voices(directory);
        if (!voices.save({ clip(One, "first") }).saved.contains(One))
            return 20;
        // Larger than the whole small disk.
        const RecordedVoices::SaveOutcome full = voices.save({ VoiceClip { One, QByteArray(256 * 1024, 'x') } });
        // The error is tested for presence before its problem is read. A failed save must also
        // report no clip as saved.
        if (!full.error || full.error->problem != FileProblem::DiskFull || !full.saved.isEmpty())
            return 10;
        QFile file(QDir(directory).filePath(One));
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != "first")
            return 11;
        if (voices.files() != QStringList { One })
            return 12;
        if (voices.removeAll().removed != QStringList { One } || QFile::exists(file.fileName()))
            return 13;
        return 0;
    });
    // A machine that cannot provide the small disk skips the test instead of failing it. The
    // numbers returned above must stay different from this value.
    if (outcome == testing::SmallDiskUnavailable)
        GTEST_SKIP() << "this machine lets no test mount a small file system";
    EXPECT_EQ(outcome, 0);
}

} // namespace
} // namespace hakoron
