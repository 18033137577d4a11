/*
 * Checks which answers wait to be sent to the class server, using a LocalHistory on a file in a
 * scratch folder. An answer goes through the recorder into the lasting record and, once a class
 * identity is set, into the queue as well, so each test sets the identity before the answers it
 * expects to wait. The tests then read the queue back, mark rows as sent, remove a child, or start
 * from a file made at schema version 1.
 */
#include "HistoryFixtures.h"
#include "history/LocalHistory.h"
#include "support/ScratchFolder.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

#include <set>

namespace hakoron {
namespace {

using testing::answerOf;
using testing::at;
using testing::ScratchFolder;

using testing::Hanako;
using testing::Taro;
const ClassScope ClassOnePc1 { QStringLiteral("1組"), QStringLiteral("pc-01") };

// Keeps the order of the rows, so comparing the result also checks the order of the queue.
QStringList idsOf(const std::vector<TransferRow>& rows)
{
    QStringList ids;
    for (const TransferRow& row : rows)
        ids.append(row.answerId);
    return ids;
}

TEST(ClassQueue, onlyAnswersGivenInClassModeWaitForTheServerWithTheirClassAndComputer)
{
    ScratchFolder folder;
    LocalHistory store(historyFilePath(folder.folder()));
    int told = 0;
    store.recorder.answerWaiting = [&told] { ++told; };
    ASSERT_TRUE(store.recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right)));
    EXPECT_EQ(store.queue.waitingCount(), 0);
    store.recorder.setClassIdentity(ClassOnePc1);
    ASSERT_TRUE(store.recorder.record(answerOf(Taro, at(3, 9, 1), MistakeKind::FarOff)));
    ASSERT_TRUE(store.recorder.record(answerOf(Hanako, at(3, 9, 2), MistakeKind::Right)));
    // Three answers were recorded but the callback ran twice: the first came before the class
    // identity was set, so it was not queued and nobody was told.
    EXPECT_EQ(told, 2);
    EXPECT_EQ(store.queue.waitingCount(), 2);

    const std::vector<TransferRow> rows = store.queue.waitingAnswers(10);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].values[0].toString(), Taro) << "oldest first";
    // The positions follow the column order of the INSERT further down, with child at 0, kind at
    // 13 and seconds at 17; class and computer come after them at 18 and 19.
    EXPECT_EQ(rows[0].values[13].toString(), QStringLiteral("far-off"));
    EXPECT_EQ(rows[0].values[18].toString(), QStringLiteral("1組"));
    EXPECT_EQ(rows[0].values[19].toString(), QStringLiteral("pc-01"));
    EXPECT_NE(rows[0].answerId, rows[1].answerId);
    EXPECT_EQ(store.queue.waitingAnswers(1).size(), 1U);

    ASSERT_TRUE(store.queue.markSent({ rows[0] }));
    EXPECT_EQ(idsOf(store.queue.waitingAnswers(10)), QStringList { rows[1].answerId });
    // The record itself keeps every answer.
    EXPECT_EQ(store.answers.allAnswers().size(), 3U);
}

TEST(ClassQueue, forgettingAChildTakesTheirWaitingAnswersToo)
{
    ScratchFolder folder;
    LocalHistory store(historyFilePath(folder.folder()));
    store.recorder.setClassIdentity(ClassOnePc1);
    ASSERT_TRUE(store.recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right)));
    ASSERT_TRUE(store.recorder.record(answerOf(Hanako, at(3, 9, 1), MistakeKind::Right)));
    ASSERT_TRUE(store.recorder.removeChild(Taro));
    const std::vector<TransferRow> rows = store.queue.waitingAnswers(10);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].values[0].toString(), Hanako);
}

// A file of the first version, as the program kept it before class mode.
TEST(ClassQueue, aFirstVersionFileIsBroughtUpToDateKeepingItsAnswers)
{
    ScratchFolder folder;
    const QString path = historyFilePath(folder.folder());
    {
        QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version-1"));
        file.setDatabaseName(path);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(bringSchemaUpTo(file, SqlEngine::SQLite, 1));
        QSqlQuery insert(file);
        // Both time columns must name the same instant: minute 1 gives 09:01 at +09:00 and
        // 1740960060000 ms, which is 00:01 UTC. 32400 is that offset of nine hours in seconds.
        for (int minute = 0; minute < 3; ++minute)
            ASSERT_TRUE(insert.exec(
                QStringLiteral(
                    "INSERT INTO answers (child, answered_at, answered_at_ms, utc_offset, mode, level, question_number,"
                    " set_name, heap, turn, typed_answer, right_count, is_right, kind, turns, hint_opened, "
                    "cubes_painted,"
                    " seconds) VALUES ('たろう', '2025-03-03T09:0%1:00.000+09:00', %2, 32400, 'magic-blocks', 1, 0, '',"
                    " '', 0, '7', 8, 0, 'far-off', 0, 0, 0, 4.5)")
                    .arg(minute)
                    .arg(1740960000000LL + minute * 60000LL)));
        // The statement, the query and the connection handle must all be gone before
        // removeDatabase; the inner block ends their lives in time.
        insert.finish();
        file.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("version-1"));

    LocalHistory store(path);
    EXPECT_EQ(store.answers.answersOf(Taro).size(), 3U);
    EXPECT_EQ(store.file.condition(), HistoryCondition::Complete);
    EXPECT_EQ(store.queue.waitingCount(), 0) << "answers from before class mode are not sent";
    store.recorder.setClassIdentity(ClassOnePc1);
    ASSERT_TRUE(store.recorder.record(answerOf(Taro, at(3, 9, 5), MistakeKind::Right)));
    EXPECT_EQ(store.answers.answersOf(Taro).size(), 4U);
    EXPECT_EQ(store.queue.waitingCount(), 1);

    // Every answer has an id of its own, the old ones too.
    QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
    file.setDatabaseName(path);
    ASSERT_TRUE(file.open());
    {
        QSqlQuery ids(file);
        ASSERT_TRUE(ids.exec(QStringLiteral("SELECT count(DISTINCT answer_id), min(length(answer_id)) FROM answers")));
        ASSERT_TRUE(ids.next());
        // Three old answers and one new one. A DISTINCT count skips NULL, so an old row left
        // without an id, or two rows sharing one, would give less than 4.
        EXPECT_EQ(ids.value(0).toInt(), 4);
        EXPECT_GE(ids.value(1).toInt(), 32);
    }
    file.close();
    // This handle lives until the end of the test, so it is replaced by an empty one; otherwise
    // removeDatabase would find the connection still in use.
    file = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
}

} // namespace
} // namespace hakoron
