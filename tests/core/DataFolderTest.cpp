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
    for (const char* name : { "Taro.dat", "はなこ.dat", "Ken.dat", "set1.qes", "Taro.wrg", "notes.txt", "a.dat.bak" })
        folder.write(QString::fromUtf8(name), "x");
    QDir(folder.path(QString())).mkdir(QStringLiteral("Folder.dat"));
    EXPECT_EQ(listChildren(folder.path(QString())),
              (QStringList { QStringLiteral("Ken"), QStringLiteral("Taro"), QStringLiteral("はなこ") }));
    EXPECT_EQ(listQuestionSets(folder.path(QString())), QStringList { QStringLiteral("set1") });
}

TEST(DataFolder, aPatternBelongsToTheLongestChildNameThatBeginsIt)
{
    const QStringList children { QStringLiteral("Taro"), QStringLiteral("Taroko"), QStringLiteral("Ken") };
    EXPECT_EQ(ownerOfPattern(QStringLiteral("TaroTower"), children), QStringLiteral("Taro"));
    EXPECT_EQ(ownerOfPattern(QStringLiteral("TarokoTower"), children), QStringLiteral("Taroko"));
    EXPECT_EQ(ownerOfPattern(QStringLiteral("Mika1"), children), QString());
}

TEST(DataFolder, listsOnlyTheChildsOwnPatterns)
{
    ScratchFolder folder;
    for (const char* name : { "Taro.dat", "Taroko.dat", "たろう.dat", "TaroA.ptn", "TarokoB.ptn", "たろうA.ptn", "Taro.ptn" })
        folder.write(QString::fromUtf8(name), "x");
    const QStringList children = listChildren(folder.path(QString()));
    EXPECT_EQ(listPatternsOf(folder.path(QString()), QStringLiteral("Taro"), children), QStringList { QStringLiteral("A") });
    EXPECT_EQ(listPatternsOf(folder.path(QString()), QStringLiteral("Taroko"), children),
              QStringList { QStringLiteral("B") });
    EXPECT_EQ(listPatternsOf(folder.path(QString()), QStringLiteral("たろう"), children),
              QStringList { QStringLiteral("A") });
}

TEST(DataFolder, deletingAChildsDataSparesTheChildWhoseNameBeginsTheSame)
{
    ScratchFolder folder;
    for (const char* name : { "Taro.dat", "Taroko.dat", "Taro.wrg", "Taroko.wrg", "TaroA.ptn", "TaroB.ptn", "TarokoC.ptn" })
        folder.write(QString::fromUtf8(name), "x");
    const QStringList children = listChildren(folder.path(QString()));
    ASSERT_TRUE(deleteChildData(folder.path(QString()), QStringLiteral("Taro"), children).ok());
    const QStringList left = QDir(folder.path(QString())).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left, (QStringList { QStringLiteral("Taro.dat"), QStringLiteral("Taroko.dat"),
                                   QStringLiteral("Taroko.wrg"), QStringLiteral("TarokoC.ptn") }));
}

TEST(DataFolder, namesThatWouldLeaveTheFolderOrThatTheFileSystemRefusesAreRefused)
{
    const struct {
        QString name;
        bool refused;
    } cases[] = {
        { QStringLiteral("たろう"), false },
        { QStringLiteral("Taro Yamada"), false },
        { QStringLiteral("a.b"), false },
        { QStringLiteral("../evil"), true },
        { QStringLiteral(".."), true },
        { QStringLiteral("a/b"), true },
        { QStringLiteral("a\\b"), true },
        { QStringLiteral(".hidden"), true },
        { QStringLiteral("tab\there"), true },
        { QStringLiteral("line\nbreak"), true },
        { QString(100, QChar(u'あ')), true }, // 300 bytes in UTF-8
        { QString(80, QChar(u'あ')), false },  // 240 bytes and the ending fit in 255
    };
    for (const auto& c : cases) {
        const auto problem = fileNameProblem(c.name, QStringLiteral(".dat"));
        EXPECT_EQ(problem.has_value(), c.refused) << c.name.toStdString();
        EXPECT_TRUE(!problem || !problem->isEmpty());
    }
}

TEST(DataFolder, aNameOfOnlySpacesIsBlank)
{
    const struct {
        QString name;
        bool blank;
    } cases[] = {
        { QString(), true },
        { QStringLiteral(" "), true },
        { QStringLiteral("\u3000"), true },
        { QStringLiteral(" \u3000 \u3000"), true },
        { QStringLiteral(" たろう "), false },
        { QStringLiteral("\u3000x"), false },
        { QStringLiteral("\t"), false }, // a control character, refused for that
    };
    for (const auto& c : cases)
        EXPECT_EQ(isBlankName(c.name), c.blank) << c.name.toStdString();
}

TEST(DataFolder, eachRefusedNameGetsTheMessageForItsFault)
{
    const QString pathCharacters
        = QStringLiteral("その なまえは つかえません。「/」や「\\」、さいしょの「.」を つかわずに いれてね！");
    const QString unusableCharacter
        = QStringLiteral("その なまえには つかえない もじが はいっています。べつの なまえに してね！");
    const struct {
        QString name;
        QString message;
    } cases[] = {
        { QStringLiteral("a/b"), pathCharacters },
        { QStringLiteral(".a"), pathCharacters },
        { QStringLiteral("tab\there"), unusableCharacter },
        { QStringLiteral("line\nbreak"), unusableCharacter },
        { QStringLiteral("bell\a"), unusableCharacter },
        { QStringLiteral("a/\tb"), pathCharacters },
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileNameProblem(c.name, QStringLiteral(".dat")), c.message) << c.name.toStdString();
}

TEST(DataFolder, aPatternNameThatWouldMakeTheFileAnotherChildsIsRefused)
{
    const QStringList children { QStringLiteral("Taro"), QStringLiteral("Taroko") };
    EXPECT_TRUE(patternNameProblem(QStringLiteral("Taro"), QStringLiteral("koMine"), children).has_value());
    EXPECT_FALSE(patternNameProblem(QStringLiteral("Taro"), QStringLiteral("Tower"), children).has_value());
    EXPECT_FALSE(patternNameProblem(QStringLiteral("Taroko"), QStringLiteral("x"), children).has_value());
}

// A file last written the given number of seconds before now.
void writeAged(const ScratchFolder& folder, const QString& name, const QDateTime& now, int ageSeconds)
{
    folder.write(name, "x");
    QFile file(folder.path(name));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(now.addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

TEST(DataFolder, removesOnlyLeftoversOfSavesBesideTheProgramsFilesOlderThanAMinute)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const struct {
        const char* name;
        int ageSeconds;
        bool removed;
    } cases[] = {
        { "Kid.dat.LURtav", 120, true },
        { "Kid.wrg.abcDEF", 61, true },
        { "set1.qes.Q1w2E3", 3600, true },
        { "KidTower.ptn.zzzzzz", 120, true },
        { "はなこ.dat.AbCdEf", 120, true },
        { "a.b.dat.QWERTY", 120, true },
        { "Young.dat.LURtav", 10, false },
        { "Almost.dat.LURtav", 59, false },
        { "Ahead.dat.LURtav", -3600, false }, // a clock set back since the save
        { "Kid.dat", 120, false },
        { "Kid.dat.bak", 120, false },
        { "Kid.dat.LURtav7", 120, false },
        { "Kid.dat.LURta", 120, false },
        { "Kid.dat.LUR-av", 120, false },
        { "Kid.dat.LURtav.txt", 120, false },
        { "Kid.DAT.LURtav", 120, false },
        { "Kid.txt.LURtav", 120, false },
        { "Kid.datLURtav", 120, false },
        { ".dat.LURtav", 120, false },
        { "notes.LURtav", 120, false },
        { ".hakoron.lock", 120, false },
    };
    ScratchFolder folder;
    QStringList expectedRemoved;
    for (const auto& c : cases) {
        writeAged(folder, QString::fromUtf8(c.name), now, c.ageSeconds);
        if (c.removed)
            expectedRemoved << QString::fromUtf8(c.name);
    }
    // A folder named like a leftover is not a file the save left.
    ASSERT_TRUE(QDir(folder.folder()).mkdir(QStringLiteral("Folder.dat.ABCDEF")));

    QStringList removed = removeLeftoverSaves(folder.folder(), now);
    removed.sort();
    expectedRemoved.sort();
    EXPECT_EQ(removed, expectedRemoved);
    for (const auto& c : cases)
        EXPECT_EQ(folder.exists(QString::fromUtf8(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("Folder.dat.ABCDEF"))).isDir());
}

} // namespace
} // namespace hakoron
