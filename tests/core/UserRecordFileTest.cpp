/*
 * Checks the binary record that holds a child's counters, block colours and settings, first as
 * bytes and then through files and the shared state. The layout is four 2-byte counters, 6 bytes
 * for each block colour, five 2-byte switches, a 2-byte name length and 4 bytes for each character
 * of the music file name, low byte first throughout. The block count and the name length decide
 * where later fields start, so decoding has to go in order and check both before relying on them.
 * Reading into the state is all or nothing: a refused record leaves the child's data as it was.
 */
#include "core/UserRecordFile.h"
#include "core/CodePage932.h"
#include "core/SharedState.h"
#include "support/ScratchFolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::bytesOf;
using testing::ScratchFolder;
using testing::withReplaced;

// The smallest valid record: level 1 and no blocks. Tests that add blocks set MyBlockN and append
// to MagicBlockList themselves, and the two must agree because the stored count tells the decoder
// how many colours follow.
ChildRecord newChild()
{
    ChildRecord record;
    record.UserRecord = UserRecord { 1, 0, 0, 0 };
    record.Settings = Settings::defaults();
    return record;
}

TEST(UserRecordFile, aNewChildWithDefaultSettingsIs20Bytes)
{
    // Bytes 0 to 7 are the counters, with level 1 first. Since there are no colours, the switches
    // follow at once: Check 2 at byte 8, Hint 0 at 10, Count 1 at 12, Tenkey 0 at 14 and BGM 0 at
    // 16. The name length 0 at byte 18 ends the record.
    EXPECT_EQ(encodeUserRecord(newChild()),
              bytesOf({ 0x01, 0, 0, 0, 0, 0, 0, 0, 0x02, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0 }));
}

TEST(UserRecordFile, eachBlockColourIsTag3ThenFourBytesRedFirst)
{
    ChildRecord record = newChild();
    record.UserRecord.MyBlockN = 2;
    record.MagicBlockList.append(rgb(255, 0, 0));
    record.MagicBlockList.append(rgb(1, 1, 1));
    const QByteArray bytes = encodeUserRecord(record);
    ASSERT_EQ(bytes.size(), 20 + 6 * 2);
    // The block count is the second counter, at bytes 2 and 3. The colours start at byte 8, so the
    // second block's tag is at 14 and the switches move back by 12 bytes.
    EXPECT_EQ(bytes.mid(2, 2), bytesOf({ 2, 0 }));
    EXPECT_EQ(bytes.mid(8, 6), bytesOf({ 0x03, 0, 0xFF, 0, 0, 0 }));
    EXPECT_EQ(bytes.mid(14, 6), bytesOf({ 0x03, 0, 0x01, 0x01, 0x01, 0 }));
}

TEST(UserRecordFile, musicFileNameIsOneFourByteNumberPerCodePage932Character)
{
    const struct {
        const char* name;
        QByteArray codes;
    } cases[] = {
        { "C", bytesOf({ 0x43, 0, 0, 0 }) },
        { "あ", bytesOf({ 0xA0, 0x82, 0xFF, 0xFF }) }, // 0x82A0 read as signed: -32096
        { "ｱ", bytesOf({ 0xB1, 0, 0, 0 }) }, // half-width katakana is one byte
        { "/a", bytesOf({ 0x2F, 0, 0, 0, 0x61, 0, 0, 0 }) },
    };
    for (const auto& c : cases) {
        ChildRecord record = newChild();
        record.Settings.music = MusicKind::Midi;
        record.Settings.musicFile = QString::fromUtf8(c.name);
        const QByteArray bytes = encodeUserRecord(record);
        // The stored length counts characters, not bytes: the two-byte kana is one character with
        // one negative number, 0x82A0 = 33440 and 33440 - 65536 = -32096. The two characters of
        // "/a" make 8 bytes, for a record of 28.
        const int length = static_cast<int>(c.codes.size() / 4);
        EXPECT_EQ(bytes.size(), 20 + 4 * length) << c.name;
        EXPECT_EQ(bytes.mid(18, 2), bytesOf({ length, 0 })) << c.name;
        EXPECT_EQ(bytes.mid(20), c.codes) << c.name;
    }
}

TEST(UserRecordFile, aCharacterCodePage932LacksIsStoredAsAQuestionMark)
{
    // The emoji takes two UTF-16 units in the QString but must give one question mark, so four
    // units become three codes.
    EXPECT_EQ(encodeCodePage932(QStringLiteral("a😀b")), (std::vector<std::int32_t> { 0x61, 0x3F, 0x62 }));
}

// Tells whether a name survives being stored, so that a lossy one can be noticed beforehand. A
// question mark typed by the user is kept, although the same code also replaces characters that
// are lacking.
TEST(UserRecordFile, onlyANameThatReadsBackAsItselfKeepsInCodePage932)
{
    const struct {
        const char* name;
        bool keeps;
    } cases[] = {
        { "", true },        { "/home/はなこ/ｵﾝｶﾞｸ/うた ①.wav", true },
        { "a?b", true },     { "🎵おと/曲🐱.wav", false }, // no such characters: stored as "?"
        { "うた〜", false }, // the wave dash reads back as a full-width tilde
        { "¥100", false }, // the yen sign reads back as a backslash
    };
    for (const auto& c : cases)
        EXPECT_EQ(keepsInCodePage932(QString::fromUtf8(c.name)), c.keeps) << c.name;
}

TEST(UserRecordFile, roundTripKeepsCountersBlocksSettingsAndAJapaneseMusicPath)
{
    ChildRecord record;
    record.UserRecord = UserRecord { 7, 3, 2, 5 };
    record.MagicBlockList.append(rgb(12, 34, 56));
    record.MagicBlockList.append(rgb(255, 255, 255));
    record.MagicBlockList.append(rgb(1, 1, 1));
    record.Settings = Settings {
        HiddenCubes::ThinnedAway, true, false, true, MusicKind::Wave, QStringLiteral("/home/はなこ/おんがく/うた ①.wav")
    };
    const ReadResult<ChildRecord> read = decodeUserRecord(encodeUserRecord(record));
    ASSERT_TRUE(read.ok()) << read.error().reason.toStdString();
    EXPECT_EQ(read.value(), record);
}

TEST(UserRecordFile, bytesAfterTheLastFieldAreIgnored)
{
    ChildRecord record = newChild();
    record.Settings.musicFile = QStringLiteral("x.mid");
    // The name is the last field and its length says where it ends. Seven extra bytes are not a
    // whole number of 2-byte or 4-byte fields, so they could not be read as further values either.
    const QByteArray bytes = encodeUserRecord(record) + bytesOf({ 9, 9, 9, 9, 9, 9, 9 });
    const ReadResult<ChildRecord> read = decodeUserRecord(bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), record);
}

TEST(UserRecordFile, aStoredColourZeroBecomesNearBlackSoTheBlockKeepsAColour)
{
    ChildRecord record = newChild();
    record.UserRecord.MyBlockN = 1;
    record.MagicBlockList.append(rgb(0, 0, 0));
    const ReadResult<ChildRecord> read = decodeUserRecord(encodeUserRecord(record));
    ASSERT_TRUE(read.ok());
    // Colour 0 is what a standard cube has in the grid, so a magic block must not keep it. This
    // record therefore does not come back equal to what was written. The list is indexed from 1.
    EXPECT_EQ(read.value().MagicBlockList[1].Colour, NearBlack);
}

// The offsets in the damage table rest on this layout: counters at 0 to 7, the colour's tag at 8
// and its value at 10 to 13, the switches from 14 to 23 with Check first and BGM last, the name
// length at 24 and two characters from 26. Changing the number of blocks here would move
// everything after byte 8.
QByteArray recordWithOneBlockAndName()
{
    ChildRecord record = newChild();
    record.UserRecord.MyBlockN = 1;
    record.MagicBlockList.append(rgb(10, 20, 30));
    record.Settings.musicFile = QStringLiteral("ab");
    return encodeUserRecord(record); // 20 + 6 + 8 = 34 bytes
}

TEST(UserRecordFile, damagedRecordsAreRefusedWithAReason)
{
    const QByteArray good = recordWithOneBlockAndName();
    ASSERT_EQ(good.size(), 34);
    // TooShort means that the data ends before a field does, BadValue that a complete field holds
    // something not allowed. A block count of 0x2710 = 10000 is valid in itself but needs 60000
    // bytes of colours, so it is TooShort; likewise a name length of 0x7FFF = 32767. The last two
    // rows hold 256 and -65536, both outside the range of a character code.
    const struct {
        const char* what;
        QByteArray bytes;
        FileProblem problem;
    } cases[] = {
        { "empty", QByteArray(), FileProblem::TooShort },
        { "cut in the counters", good.left(5), FileProblem::TooShort },
        { "cut in the block colours", good.left(11), FileProblem::TooShort },
        { "cut in the settings", good.left(20), FileProblem::TooShort },
        { "cut in the music name", good.left(30), FileProblem::TooShort },
        { "negative block count", withReplaced(good, 2, { 0xFF, 0xFF }), FileProblem::BadValue },
        { "more blocks than the file holds", withReplaced(good, 2, { 0x10, 0x27 }), FileProblem::TooShort },
        { "level 0", withReplaced(good, 0, { 0, 0 }), FileProblem::BadValue },
        { "level 23", withReplaced(good, 0, { 23, 0 }), FileProblem::BadValue },
        { "negative right answers", withReplaced(good, 6, { 0xFE, 0xFF }), FileProblem::BadValue },
        { "colour tag other than 3", withReplaced(good, 8, { 2, 0 }), FileProblem::BadValue },
        { "colour -1", withReplaced(good, 10, { 0xFF, 0xFF, 0xFF, 0xFF }), FileProblem::BadValue },
        { "colour with its high byte 1", withReplaced(good, 13, { 0x01 }), FileProblem::BadValue },
        { "Check 3", withReplaced(good, 14, { 3, 0 }), FileProblem::BadValue },
        { "BGM -1", withReplaced(good, 22, { 0xFF, 0xFF }), FileProblem::BadValue },
        { "negative name length", withReplaced(good, 24, { 0xFF, 0xFF }), FileProblem::BadValue },
        { "name longer than the file", withReplaced(good, 24, { 0xFF, 0x7F }), FileProblem::TooShort },
        { "character code above 255", withReplaced(good, 26, { 0, 1, 0, 0 }), FileProblem::BadValue },
        { "character code below -32768", withReplaced(good, 26, { 0, 0, 0xFF, 0xFF }), FileProblem::BadValue },
    };
    for (const auto& c : cases) {
        const ReadResult<ChildRecord> read = decodeUserRecord(c.bytes);
        // Has to stop the test, since the lines below ask for the error of a result that must have
        // failed.
        ASSERT_FALSE(read.ok()) << c.what;
        EXPECT_EQ(read.error().problem, c.problem) << c.what;
        EXPECT_FALSE(read.error().reason.isEmpty()) << c.what;
    }
}

TEST(ReadUserRecord, loadsTheChildFileIntoTheState)
{
    ScratchFolder folder;
    folder.write(QStringLiteral("Taro.dat"), recordWithOneBlockAndName());
    SharedState state;
    // The path in the state chooses the file, so it has to be set before the read.
    state.Child.RecordFile = folder.path(QStringLiteral("Taro.dat"));
    ASSERT_TRUE(readUserRecord(state).ok());
    EXPECT_EQ(state.Child.UserRecord, (UserRecord { 1, 1, 0, 0 }));
    ASSERT_EQ(state.Child.MagicBlockList.count(), 1);
    EXPECT_EQ(state.Child.MagicBlockList[1].Colour, rgb(10, 20, 30));
    EXPECT_EQ(state.Child.Settings.musicFile, QStringLiteral("ab"));
}

TEST(ReadUserRecord, aFileThatCannotBeReadLeavesTheStateAsItWas)
{
    ScratchFolder folder;
    // Twelve bytes hold all the counters but end inside the colour. A reader that stored fields as
    // it went would already have replaced the counters by then.
    folder.write(QStringLiteral("Short.dat"), recordWithOneBlockAndName().left(12));
    // A folder under the expected name exists but cannot be read as a file, which keeps CannotOpen
    // apart from Missing.
    QDir(folder.path(QString())).mkdir(QStringLiteral("Folder.dat"));
    const struct {
        const char* name;
        FileProblem problem;
    } cases[] = {
        { "Short.dat", FileProblem::TooShort },
        { "Folder.dat", FileProblem::CannotOpen },
        { "Missing.dat", FileProblem::Missing },
    };
    for (const auto& c : cases) {
        SharedState state;
        // These values differ from what the short file holds, so a partial load would show: its
        // level is 1, not 5, and its block colour is another one.
        state.Child.UserRecord = UserRecord { 5, 1, 2, 3 };
        state.Child.MagicBlockList.append(rgb(4, 5, 6));
        state.Child.Settings
            = Settings { HiddenCubes::Asked, true, true, true, MusicKind::Midi, QStringLiteral("keep.mid") };
        state.Child.RecordFile = folder.path(QString::fromUtf8(c.name));
        const FileStatus status = readUserRecord(state);
        ASSERT_FALSE(status.ok()) << c.name;
        EXPECT_EQ(status.error().problem, c.problem) << c.name;
        EXPECT_EQ(state.Child.UserRecord, (UserRecord { 5, 1, 2, 3 })) << c.name;
        EXPECT_EQ(state.Child.MagicBlockList.count(), 1) << c.name;
        EXPECT_EQ(state.Child.Settings.musicFile, QStringLiteral("keep.mid")) << c.name;
    }
}

TEST(WriteUserRecord, writesWhatTheStateHoldsAndReadsBackTheSame)
{
    ScratchFolder folder;
    SharedState state;
    state.Child.RecordFile = folder.path(QStringLiteral("Hanako.dat"));
    state.Child.UserRecord = UserRecord { 3, 2, 1, 4 };
    state.Child.MagicBlockList.append(rgb(1, 2, 3));
    state.Child.MagicBlockList.append(rgb(4, 5, 6));
    state.Child.Settings = Settings { HiddenCubes::AskedWithTurnPrompt, true, false, true, MusicKind::Wave,
                                      QStringLiteral("/tmp/b.wav") };
    ASSERT_TRUE(writeUserRecord(state).ok());
    // 20 fixed bytes, two blocks of 6 and the ten characters of "/tmp/b.wav" at 4 bytes each, 72
    // in all.
    EXPECT_EQ(folder.read(QStringLiteral("Hanako.dat")).size(), 20 + 12 + 4 * 10);

    // A second state that shares just the path, so what it holds after the read must have come
    // from the file.
    SharedState reread;
    reread.Child.RecordFile = state.Child.RecordFile;
    ASSERT_TRUE(readUserRecord(reread).ok());
    EXPECT_EQ(reread.Child.UserRecord, state.Child.UserRecord);
    EXPECT_EQ(reread.Child.MagicBlockList, state.Child.MagicBlockList);
    EXPECT_EQ(reread.Child.Settings, state.Child.Settings);
}

} // namespace
} // namespace hakoron
