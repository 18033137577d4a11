/*
 * Writes answers to a CSV file and compares the result byte for byte, from the byte order mark to
 * the last line end. One fixture supplies the text and numbers that are hard to write, and the
 * expected rows are spelled out by hand beside a shared header. An empty list and paths that
 * cannot be written are checked as well.
 */
#include "history/HistoryCsv.h"
#include "HistoryFixtures.h"
#include "support/ScratchFolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::at;
using testing::heapWithCubesAt;
using testing::ScratchFolder;

// Between them the three answers hold a comma, double quotes, a line break, an empty set name,
// zeros, and text starting with each of =, +, - and @, which a spreadsheet may take for a formula.
std::vector<AnswerRecord> answersWithAwkwardText()
{
    return {
        AnswerRecord { .child = QStringLiteral("ゆう,\"きち\""),
                       .answeredAt = at(3, 9, 30, 15, 250),
                       .mode = QuizMode::QuestionSet,
                       .level = 0,
                       .questionNumber = 3,
                       .setName = QStringLiteral("+1 くみ\nふゆ"),
                       .heap = heapWithCubesAt({ 0 }),
                       .turn = 1,
                       .typedAnswer = QStringLiteral("=1+1"),
                       .rightCount = 4,
                       .right = false,
                       .kind = MistakeKind::FarOff,
                       .turns = 2,
                       .hintOpened = true,
                       .cubesPainted = false,
                       .seconds = 12.5 },
        AnswerRecord { .child = QStringLiteral("@はなこ"),
                       .answeredAt = at(4, 18, 5),
                       .mode = QuizMode::MagicBlocks,
                       .level = 7,
                       .questionNumber = 0,
                       .setName = QString(),
                       .heap = heapWithCubesAt({ 63 }),
                       .turn = 0,
                       .typedAnswer = QStringLiteral("-3"),
                       .rightCount = 12,
                       .right = false,
                       .kind = MistakeKind::FarOff,
                       .turns = 0,
                       .hintOpened = false,
                       .cubesPainted = true,
                       .seconds = 3.25 },
        AnswerRecord { .child = QStringLiteral("じろう"),
                       .answeredAt = at(5, 7, 0),
                       .mode = QuizMode::Review,
                       .level = 0,
                       .questionNumber = 2,
                       .setName = QString(),
                       .heap = heapWithCubesAt({ 1 }),
                       .turn = 3,
                       .typedAnswer = QStringLiteral("1"),
                       .rightCount = 1,
                       .right = true,
                       .kind = MistakeKind::Right,
                       .turns = 3,
                       .hintOpened = false,
                       .cubesPainted = false,
                       .seconds = 4 },
    };
}

// What a parent reads in the spreadsheet's first row.
const QString Header = QStringLiteral("名前,日時,テスト,レベル,問題の番号,問題集,ブロックの山,回した向き,答え,"
                                      "正しい数,正誤,間違いの種類,回した回数,ヒントを見た,色をぬった,かかった秒数\r\n");

TEST(HistoryCsv, aSpreadsheetGetsQuotedFieldsAndNoFormulas)
{
    ScratchFolder folder;
    const QString path = folder.path(QStringLiteral("きろく.csv"));
    ASSERT_TRUE(writeHistoryCsv(path, answersWithAwkwardText()));
    // A heap is written as 64 digits, one for each cube place: cube 0 sets the first digit and
    // cube 63 the last.
    const QString heapFirst = QStringLiteral("1") + QString(63, QLatin1Char('0'));
    const QString heapLast = QString(63, QLatin1Char('0')) + QStringLiteral("1");
    // An apostrophe goes before text that could start a formula, and quotes go round a field only
    // for a comma, quote or line break: =1+1 becomes '=1+1 unquoted, while the set name gets both.
    // Level 0 and question number 0 leave their fields empty, but turn 0 and 0 turns stay "0".
    // Times lose their milliseconds and seconds get two decimals, so 4 becomes 4.00.
    const QString expected = Header
        + QStringLiteral("\"ゆう,\"\"きち\"\"\",2025/03/03 09:30:15,作った問題,,3,\"'+1 くみ\nふゆ\",") + heapFirst
        + QStringLiteral(",1,'=1+1,4,間違い,大きく違う,2,はい,いいえ,12.50\r\n")
        + QStringLiteral("'@はなこ,2025/03/04 18:05:00,マジックブロック,7,,,") + heapLast
        + QStringLiteral(",0,'-3,12,間違い,大きく違う,0,いいえ,はい,3.25\r\n")
        + QStringLiteral("じろう,2025/03/05 07:00:00,復習,,2,,01") + QString(62, QLatin1Char('0'))
        + QStringLiteral(",3,1,1,正解,正解,3,いいえ,いいえ,4.00\r\n");
    // The three leading bytes are the UTF-8 byte order mark, by which Excel recognises the
    // encoding of the Japanese text.
    EXPECT_EQ(folder.read(QStringLiteral("きろく.csv")), QByteArray("\xEF\xBB\xBF") + expected.toUtf8());
}

// An empty list still counts as success.
TEST(HistoryCsv, noAnswersGiveTheHeaderRowAlone)
{
    ScratchFolder folder;
    ASSERT_TRUE(writeHistoryCsv(folder.path(QStringLiteral("empty.csv")), {}));
    EXPECT_EQ(folder.read(QStringLiteral("empty.csv")), QByteArray("\xEF\xBB\xBF") + Header.toUtf8());
}

// Two ways to fail: the path's parent is a plain file, whose content must stay as it was, or the
// path itself names an existing folder.
TEST(HistoryCsv, aPlaceThatCannotHoldTheFileIsReported)
{
    ScratchFolder folder;
    folder.write(QStringLiteral("plain"), "x");
    EXPECT_FALSE(writeHistoryCsv(folder.path(QStringLiteral("plain/history.csv")), answersWithAwkwardText()));
    EXPECT_EQ(folder.read(QStringLiteral("plain")), QByteArray("x"));
    ASSERT_TRUE(QDir(folder.path(QString())).mkdir(QStringLiteral("folder.csv")));
    EXPECT_FALSE(writeHistoryCsv(folder.path(QStringLiteral("folder.csv")), answersWithAwkwardText()));
}

} // namespace
} // namespace hakoron
