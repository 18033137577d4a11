/*
 * Writes answers to CSV files and compares the result byte by byte, from the mark at the start to
 * the last line end. It covers the escaping of text, the header row standing alone and the false
 * returned where no file can be made.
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

// Between them the texts hold a comma, quotes and a line break, and start with each of +, =, @ and
// -. The cubes at 0 and 63 are the two ends of the heap's 64 digits.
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
    };
}

TEST(HistoryCsv, aSpreadsheetGetsQuotedFieldsAndNoFormulas)
{
    ScratchFolder folder;
    const QString path = folder.path(QStringLiteral("きろく.csv"));
    ASSERT_TRUE(writeHistoryCsv(path, answersWithAwkwardText()));
    const QString heapFirst = QStringLiteral("1") + QString(63, QLatin1Char('0'));
    const QString heapLast = QString(63, QLatin1Char('0')) + QStringLiteral("1");
    // A comma, quote or line break puts a field in quotes and doubles the quotes inside. A leading
    // =, +, - or @ gets an apostrophe before it, so that a spreadsheet takes the field as text.
    // The set name needs both, and its apostrophe goes inside the quotes. Rows end in \r\n, while
    // the break within the name stays \n.
    const QString expected
        = QStringLiteral("child,answered_at,mode,level,question_number,set_name,heap,turn,typed_answer,"
                         "right_count,right,kind,turns,hint_opened,cubes_painted,seconds\r\n")
        + QStringLiteral("\"ゆう,\"\"きち\"\"\",2025-03-03T09:30:15.250+09:00,question-set,0,3,\"'+1 くみ\nふゆ\",")
        + heapFirst + QStringLiteral(",1,'=1+1,4,0,far-off,2,1,0,12.50\r\n")
        + QStringLiteral("'@はなこ,2025-03-04T18:05:00.000+09:00,magic-blocks,7,0,,") + heapLast
        + QStringLiteral(",0,'-3,12,0,far-off,0,0,1,3.25\r\n");
    // The three bytes are the UTF-8 byte order mark, by which spreadsheets can tell how the
    // Japanese text is encoded.
    EXPECT_EQ(folder.read(QStringLiteral("きろく.csv")), QByteArray("\xEF\xBB\xBF") + expected.toUtf8());
}

TEST(HistoryCsv, noAnswersGiveTheHeaderRowAlone)
{
    ScratchFolder folder;
    ASSERT_TRUE(writeHistoryCsv(folder.path(QStringLiteral("empty.csv")), {}));
    // The mark has a literal of its own because a hex escape takes in all hex digits after it:
    // \xBF followed by the c of child would be read as \xBFc.
    EXPECT_EQ(folder.read(QStringLiteral("empty.csv")),
              QByteArray("\xEF\xBB\xBF"
                         "child,answered_at,mode,level,question_number,set_name,heap,turn,typed_answer,"
                         "right_count,right,kind,turns,hint_opened,cubes_painted,seconds\r\n"));
}

TEST(HistoryCsv, aPlaceThatCannotHoldTheFileIsReported)
{
    ScratchFolder folder;
    // plain is a file, so it cannot be the folder of history.csv. Further down, a folder already
    // has the very name the file should get.
    folder.write(QStringLiteral("plain"), "x");
    EXPECT_FALSE(writeHistoryCsv(folder.path(QStringLiteral("plain/history.csv")), answersWithAwkwardText()));
    EXPECT_EQ(folder.read(QStringLiteral("plain")), QByteArray("x"));
    ASSERT_TRUE(QDir(folder.path(QString())).mkdir(QStringLiteral("folder.csv")));
    EXPECT_FALSE(writeHistoryCsv(folder.path(QStringLiteral("folder.csv")), answersWithAwkwardText()));
}

} // namespace
} // namespace hakoron
