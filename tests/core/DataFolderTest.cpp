/*
 * Checks how children, question sets and patterns are found, named, deleted and cleaned up as
 * files in a data folder, with scratch folders of one-byte files where a disk is needed. A
 * pattern's file name is the child's name and the pattern's name joined without a separator, so
 * the calls that sort out ownership take the list of all children. Other tests cover names that
 * are blank or refused, and the messages for them. The cleaning tests pass in the present time and
 * set file times against it, which makes the ages exact.
 */
#include "core/DataFolder.h"
#include "support/ScratchFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::ScratchFolder;

TEST(DataFolder, listsChildrenAndQuestionSetsByTheirFilesSorted)
{
    ScratchFolder folder;
    // Taro.wrg must not bring Taro in a second time, and a.dat.bak does not count because .dat is
    // not its last ending.
    for (const char* name : { "Taro.dat", "はなこ.dat", "Ken.dat", "set1.qes", "Taro.wrg", "notes.txt", "a.dat.bak" })
        folder.write(QString::fromUtf8(name), "x");
    // A folder with the right ending is no child: Folder is missing from the expected list.
    QDir(folder.path(QString())).mkdir(QStringLiteral("Folder.dat"));
    EXPECT_EQ(listChildren(folder.path(QString())),
              (QStringList { QStringLiteral("Ken"), QStringLiteral("Taro"), QStringLiteral("はなこ") }));
    EXPECT_EQ(listQuestionSets(folder.path(QString())), QStringList { QStringLiteral("set1") });
}

TEST(DataFolder, aPatternBelongsToTheLongestChildNameThatBeginsIt)
{
    // TarokoTower begins with both Taro and Taroko. Taking the first match would hand it to Taro
    // as a pattern named koTower; the longest match gives Taroko the pattern Tower. A name that no
    // child begins has an empty owner.
    const QStringList children { QStringLiteral("Taro"), QStringLiteral("Taroko"), QStringLiteral("Ken") };
    EXPECT_EQ(ownerOfPattern(QStringLiteral("TaroTower"), children), QStringLiteral("Taro"));
    EXPECT_EQ(ownerOfPattern(QStringLiteral("TarokoTower"), children), QStringLiteral("Taroko"));
    EXPECT_EQ(ownerOfPattern(QStringLiteral("Mika1"), children), QString());
}

TEST(DataFolder, listsOnlyTheChildsOwnPatterns)
{
    ScratchFolder folder;
    // Taro.ptn leaves an empty pattern name once the child's name is taken off, so it is not
    // listed. TarokoB.ptn must not turn up under Taro as koB.
    for (const char* name :
         { "Taro.dat", "Taroko.dat", "たろう.dat", "TaroA.ptn", "TarokoB.ptn", "たろうA.ptn", "Taro.ptn" })
        folder.write(QString::fromUtf8(name), "x");
    const QStringList children = listChildren(folder.path(QString()));
    EXPECT_EQ(listPatternsOf(folder.path(QString()), QStringLiteral("Taro"), children),
              QStringList { QStringLiteral("A") });
    EXPECT_EQ(listPatternsOf(folder.path(QString()), QStringLiteral("Taroko"), children),
              QStringList { QStringLiteral("B") });
    EXPECT_EQ(listPatternsOf(folder.path(QString()), QStringLiteral("たろう"), children),
              QStringList { QStringLiteral("A") });
}

TEST(DataFolder, deletingAChildsDataSparesTheChildWhoseNameBeginsTheSame)
{
    ScratchFolder folder;
    for (const char* name :
         { "Taro.dat", "Taroko.dat", "Taro.wrg", "Taroko.wrg", "TaroA.ptn", "TaroB.ptn", "TarokoC.ptn" })
        folder.write(QString::fromUtf8(name), "x");
    // The list is read while both records exist: Taroko has to be in it for TarokoC.ptn to count
    // as Taroko's and be spared.
    const QStringList children = listChildren(folder.path(QString()));
    ASSERT_TRUE(deleteChildData(folder.path(QString()), QStringLiteral("Taro"), children).ok());
    const QStringList left = QDir(folder.path(QString())).entryList(QDir::Files, QDir::Name);
    // Taro.dat is still there: the call takes Taro.wrg and both of Taro's patterns, but not the
    // record that listChildren goes by.
    EXPECT_EQ(left,
              (QStringList { QStringLiteral("Taro.dat"), QStringLiteral("Taroko.dat"), QStringLiteral("Taroko.wrg"),
                             QStringLiteral("TarokoC.ptn") }));
}

TEST(DataFolder, namesThatWouldLeaveTheFolderOrThatTheFileSystemRefusesAreRefused)
{
    // A dot is refused at the start but allowed inside, as in "a.b". Length counts in UTF-8 bytes
    // with the ending: 80 characters of 3 bytes and ".dat" make 244, which fits, while 100
    // characters make 300 before the ending.
    const struct {
        QString name;
        bool refused;
    } cases[] = {
        { QStringLiteral("たろう"), false },   { QStringLiteral("Taro Yamada"), false },
        { QStringLiteral("a.b"), false },      { QStringLiteral("../evil"), true },
        { QStringLiteral(".."), true },        { QStringLiteral("a/b"), true },
        { QStringLiteral("a\\b"), true },      { QStringLiteral(".hidden"), true },
        { QStringLiteral("tab\there"), true }, { QStringLiteral("line\nbreak"), true },
        { QString(100, QChar(u'あ')), true }, // 300 bytes in UTF-8
        { QString(80, QChar(u'あ')), false }, // 240 bytes and the ending fit in 255
    };
    for (const auto& c : cases) {
        const auto problem = fileNameProblem(c.name, QStringLiteral(".dat"));
        EXPECT_EQ(problem.has_value(), c.refused) << c.name.toStdString();
        // A refusal with an empty text would leave the reader without a reason.
        EXPECT_TRUE(!problem || !problem->isEmpty());
    }
}

// Anything that shows nothing is blank: spaces of every kind, line and
// paragraph separators and invisible format characters, in any mix.
TEST(DataFolder, aNameThatShowsNothingIsBlank)
{
    // Blank and refused are separate questions. A tab or a line feed is not blank, so such a name
    // goes on to fileNameProblem and gets the message about unusable characters. Characters beyond
    // U+FFFF take two UTF-16 units, so they have to be judged as whole code points: U+E0001 is
    // invisible, U+20BB7 is a letter, and half a pair on its own does not count as blank.
    const struct {
        const char* what;
        QString name;
        bool blank;
    } cases[] = {
        { "empty", QString(), true },
        { "a space", QStringLiteral(" "), true },
        { "an ideographic space", QStringLiteral("\u3000"), true },
        { "spaces of both widths", QStringLiteral(" \u3000 \u3000"), true },
        { "two no-break spaces", QStringLiteral("\u00A0\u00A0"), true },
        { "an em space", QStringLiteral("\u2003"), true },
        { "a narrow no-break space", QStringLiteral("\u202F"), true },
        { "a zero-width space", QStringLiteral("\u200B"), true },
        { "a byte order mark", QStringLiteral("\uFEFF"), true },
        { "a word joiner and a soft hyphen", QStringLiteral("\u2060\u00AD"), true },
        { "line and paragraph separators", QStringLiteral("\u2028\u2029"), true },
        { "a format character beyond U+FFFF", QString::fromUcs4(U"\U000E0001\U000E0020"), true },
        { "a mix", QStringLiteral(" \u200B\u00A0\u3000\uFEFF\u2003"), true },
        { "a name between spaces", QStringLiteral(" たろう "), false },
        { "a letter after a space", QStringLiteral("\u3000x"), false },
        { "one letter among invisible characters", QStringLiteral("\u200B\u00A0あ\uFEFF\u2003"), false },
        { "a digit after a zero-width space", QStringLiteral("\u200B1"), false },
        { "a letter beyond U+FFFF", QString::fromUcs4(U"\u00A0\U00020BB7"), false },
        { "a lone surrogate", QString(QChar(0xD800)), false },
        { "a tab, refused as a control character", QStringLiteral("\t"), false },
        { "a line feed among spaces", QStringLiteral(" \n "), false },
    };
    // The description is printed on failure because the name itself may show nothing.
    for (const auto& c : cases)
        EXPECT_EQ(isBlankName(c.name), c.blank) << c.what;
}

// The child reads hiragana on the name and pattern dialogs; the adult who
// names a question file reads the same fault in kanji.
TEST(DataFolder, eachRefusedNameGetsTheMessageForItsFaultInTheReadersWords)
{
    const QString pathCharacters
        = QStringLiteral("その なまえは つかえません。「/」や「\\」、さいしょの「.」を つかわずに いれてね！");
    const QString unusableCharacter
        = QStringLiteral("その なまえには つかえない もじが はいっています。べつの なまえに してね！");
    const QString tooLong = QStringLiteral("なまえが ながすぎます。もっと みじかく いれてね！");
    const QString adultsPathCharacters
        = QStringLiteral("その名前は使えません。「/」や「\\」、先頭の「.」を使わずに入力してください。");
    const QString adultsUnusableCharacter
        = QStringLiteral("その名前には使えない文字が入っています。別の名前を入力してください。");
    const QString adultsTooLong = QStringLiteral("名前が長すぎます。もっと短い名前を入力してください。");
    // "a/\tb" has two faults and gets the message about path characters, so that check comes
    // before the one for control characters.
    const struct {
        QString name;
        QString message;
        QString adultsMessage;
    } cases[] = {
        { QStringLiteral("a/b"), pathCharacters, adultsPathCharacters },
        { QStringLiteral(".a"), pathCharacters, adultsPathCharacters },
        { QStringLiteral("tab\there"), unusableCharacter, adultsUnusableCharacter },
        { QStringLiteral("line\nbreak"), unusableCharacter, adultsUnusableCharacter },
        { QStringLiteral("bell\a"), unusableCharacter, adultsUnusableCharacter },
        { QStringLiteral("a/\tb"), pathCharacters, adultsPathCharacters },
        { QString(100, QChar(u'あ')), tooLong, adultsTooLong },
    };
    for (const auto& c : cases) {
        // No problem at all also fails here, since an empty optional never equals a message.
        // Leaving out the reader gives the child's wording. Both endings are four bytes long, so
        // the long name is too long for either reader.
        EXPECT_EQ(fileNameProblem(c.name, QStringLiteral(".dat")), c.message) << c.name.toStdString();
        EXPECT_EQ(fileNameProblem(c.name, QStringLiteral(".qes"), Reader::Adult), c.adultsMessage)
            << c.name.toStdString();
    }
}

TEST(DataFolder, aPatternNameThatWouldMakeTheFileAnotherChildsIsRefused)
{
    const QStringList children { QStringLiteral("Taro"), QStringLiteral("Taroko") };
    // Taro with koMine would make TarokoMine.ptn, which the longest-name rule gives to Taroko as
    // Mine. TaroTower stays Taro's, and Tarokox stays Taroko's although Taro begins it too.
    EXPECT_TRUE(patternNameProblem(QStringLiteral("Taro"), QStringLiteral("koMine"), children).has_value());
    EXPECT_FALSE(patternNameProblem(QStringLiteral("Taro"), QStringLiteral("Tower"), children).has_value());
    EXPECT_FALSE(patternNameProblem(QStringLiteral("Taroko"), QStringLiteral("x"), children).has_value());
}

// A file last written the given number of seconds before now.
void writeAged(const ScratchFolder& folder, const QString& name, const QDateTime& now, int ageSeconds)
{
    folder.write(name, "x");
    QFile file(folder.path(name));
    // The time is set after the content is written, since writing would renew it, and setFileTime
    // needs an open file. A negative age puts the time in the future.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(now.addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

// Only the program's own unfinished saves go, and only old ones: a parent's
// backup beside a record stays whatever its name, with or without the record.
TEST(DataFolder, removesOnlyTheProgramsOwnUnfinishedSavesOlderThanAMinute)
{
    // One moment serves for both setting the ages and cleaning, so the 59-second case does not
    // depend on how fast the test runs.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A name matches when the prefix, with its leading dot, is followed by exactly six letters or
    // digits: LURtav7 has seven and LUR-av holds a hyphen. Young1, Almost and Ahead1 have the
    // right form and stay for their ages alone, 10, 59 and -3600 seconds.
    const struct {
        const char* name;
        int ageSeconds;
        bool removed;
    } cases[] = {
        { ".hakoron-unfinished-LURtav", 120, true },
        { ".hakoron-unfinished-a1B2c3", 3600, true },
        { ".hakoron-unfinished-Young1", 10, false },
        { ".hakoron-unfinished-Almost", 59, false },
        { ".hakoron-unfinished-Ahead1", -3600, false }, // a clock set back since the save
        { ".hakoron-unfinished-LURtav7", 120, false },
        { ".hakoron-unfinished-LUR-av", 120, false },
        { "hakoron-unfinished-LURtav", 120, false },
        { ".hakoron-unfinished-LURtav.bak", 120, false },
        { "Kid.dat.backup", 120, false },
        { "Kid.dat.2024ab", 120, false },
        { "set.qes.copy01", 120, false },
        { "Kid.wrg.abcDEF", 120, false },
        { "KidTower.ptn.zzzzzz", 3600, false },
        { "notes.txt", 120, false },
        { ".hakoron.lock", 120, false },
    };
    ScratchFolder folder;
    // This file is the target of the link made below.
    folder.write(QStringLiteral("set.qes"), "x");
    QStringList expectedRemoved;
    for (const auto& c : cases) {
        writeAged(folder, QString::fromUtf8(c.name), now, c.ageSeconds);
        if (c.removed)
            expectedRemoved << QString::fromUtf8(c.name);
    }
    // Neither a folder nor a link named like an unfinished save is one.
    ASSERT_TRUE(QDir(folder.folder()).mkdir(QStringLiteral(".hakoron-unfinished-Folder")));
    ASSERT_TRUE(
        QFile::link(folder.path(QStringLiteral("set.qes")), folder.path(QStringLiteral(".hakoron-unfinished-Linked"))));

    QStringList removed = removeLeftoverSaves(folder.folder(), now);
    // Both lists are sorted so that the order in which files are removed does not matter.
    removed.sort();
    expectedRemoved.sort();
    EXPECT_EQ(removed, expectedRemoved);
    // The returned list is a report; this looks at the disk, so a file named but not removed, or
    // removed but not named, is noticed.
    for (const auto& c : cases)
        EXPECT_EQ(folder.exists(QString::fromUtf8(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral(".hakoron-unfinished-Folder"))).isDir());
    EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral(".hakoron-unfinished-Linked"))).isSymLink());
    // Cleaning must not reach through the link and change the file behind it.
    EXPECT_EQ(folder.read(QStringLiteral("set.qes")), QByteArray("x"));
}

// Start-up cleaning also looks in the folders the recorder saves a parent's
// voices to, and nowhere else below the data folder.
TEST(DataFolder, startUpCleaningAlsoRemovesTheRecordersLeftoversAndNoOthers)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    ScratchFolder folder;
    ASSERT_TRUE(QDir(folder.folder()).mkpath(QStringLiteral("voices/en")));
    ASSERT_TRUE(QDir(folder.folder()).mkpath(QStringLiteral("voices/xx")));
    ASSERT_TRUE(QDir(folder.folder()).mkpath(QStringLiteral("copies")));
    // All five files are 120 seconds old, so age spares none of them. Wav3.wav stays for its name,
    // the leftovers in voices/xx and copies for the folders they lie in.
    for (const char* name :
         { ".hakoron-unfinished-Record", "voices/en/.hakoron-unfinished-Voice1", "voices/en/Wav3.wav",
           "voices/xx/.hakoron-unfinished-Other1", "copies/.hakoron-unfinished-Copy01" })
        writeAged(folder, QString::fromUtf8(name), now, 120);

    QStringList removed = removeLeftoverSavesOfDataFolder(folder.folder(), now);
    removed.sort();
    // Removed files are named by their path from the data folder, which tells a voice's leftover
    // from one at the top.
    EXPECT_EQ(removed,
              (QStringList { QStringLiteral(".hakoron-unfinished-Record"),
                             QStringLiteral("voices/en/.hakoron-unfinished-Voice1") }));
    EXPECT_TRUE(folder.exists(QStringLiteral("voices/en/Wav3.wav")));
    EXPECT_TRUE(folder.exists(QStringLiteral("voices/xx/.hakoron-unfinished-Other1")));
    EXPECT_TRUE(folder.exists(QStringLiteral("copies/.hakoron-unfinished-Copy01")));
}

} // namespace
} // namespace hakoron
