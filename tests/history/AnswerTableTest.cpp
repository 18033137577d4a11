/*
 * Holds the answer table's schema steps to fixed SQL text, then checks what a real SQLite file
 * gives back. The step texts are compared as plain lists with no database opened, so the
 * PostgreSQL ones need no server. The other tests work on a file in a scratch folder: one builds
 * the schema to a chosen version before LocalHistory opens it, then reads the stored table text;
 * the other records one answer and reads it back by two routes.
 */
#include "history/AnswerTable.h"
#include "HistoryFixtures.h"
#include "history/LocalHistory.h"
#include "support/ScratchFolder.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::answerOf;
using testing::at;
using testing::ScratchFolder;
using testing::Taro;

// Files and servers made by earlier runs hold these statements' text (SQLite
// keeps the table's in the file itself): the steps must make exactly them.
const char* const SqliteAnswersTable
    = "CREATE TABLE answers ( id INTEGER PRIMARY KEY, child TEXT NOT NULL, answered_at TEXT NOT NULL,"
      " answered_at_ms INTEGER NOT NULL, utc_offset INTEGER NOT NULL, mode TEXT NOT NULL, level INTEGER NOT NULL,"
      " question_number INTEGER NOT NULL, set_name TEXT NOT NULL, heap TEXT NOT NULL, turn INTEGER NOT NULL,"
      " typed_answer TEXT NOT NULL, right_count INTEGER NOT NULL, is_right INTEGER NOT NULL, kind TEXT NOT NULL,"
      " turns INTEGER NOT NULL, hint_opened INTEGER NOT NULL, cubes_painted INTEGER NOT NULL, seconds REAL NOT NULL)";

// Each case asks schemaStep for one version's statements alone. Version 2 alters a table that
// version 1 creates, so an empty database needs both steps in turn.
TEST(AnswerTable, theSchemaStepsMakeTheStatementsReleasedBefore)
{
    // The order inside a list matters. In version 2 each old row must get its own answer_id before
    // the unique index is made: two SQLite rows still holding the default '' would make that index
    // fail. SQLite refuses a new NOT NULL column without a default, hence the ''; PostgreSQL adds
    // the column nullable, fills it and only then sets NOT NULL. In PostgreSQL 3, class_roles
    // comes before the policies on answers that look it up.
    const struct {
        const char* name;
        SqlEngine engine;
        int version;
        QStringList statements;
    } cases[] = {
        { "SQLite 1",
          SqlEngine::SQLite,
          1,
          { QLatin1String(SqliteAnswersTable),
            QStringLiteral("CREATE INDEX answers_by_child_and_time ON answers (child, answered_at_ms)") } },
        { "SQLite 2",
          SqlEngine::SQLite,
          2,
          { QStringLiteral("ALTER TABLE answers ADD COLUMN answer_id TEXT NOT NULL DEFAULT ''"),
            QStringLiteral("ALTER TABLE answers ADD COLUMN class_name TEXT NOT NULL DEFAULT ''"),
            QStringLiteral("ALTER TABLE answers ADD COLUMN computer TEXT NOT NULL DEFAULT ''"),
            QStringLiteral("UPDATE answers SET answer_id = lower(hex(randomblob(16)))"),
            QStringLiteral("CREATE UNIQUE INDEX answers_by_answer_id ON answers (answer_id)"),
            QStringLiteral("CREATE INDEX answers_by_class ON answers (class_name, computer, child, answered_at_ms)"),
            QStringLiteral("CREATE TABLE unsent (answer_id TEXT PRIMARY KEY)") } },
        { "PostgreSQL 1",
          SqlEngine::PostgreSQL,
          1,
          { QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"),
            QStringLiteral("INSERT INTO schema_version (version) VALUES (0)"),
            QStringLiteral(
                "CREATE TABLE answers ( id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, child TEXT NOT NULL,"
                " answered_at TEXT NOT NULL, answered_at_ms BIGINT NOT NULL, utc_offset INTEGER NOT NULL,"
                " mode TEXT NOT NULL, level INTEGER NOT NULL, question_number INTEGER NOT NULL,"
                " set_name TEXT NOT NULL, heap TEXT NOT NULL, turn INTEGER NOT NULL, typed_answer TEXT NOT NULL,"
                " right_count INTEGER NOT NULL, is_right INTEGER NOT NULL, kind TEXT NOT NULL,"
                " turns INTEGER NOT NULL, hint_opened INTEGER NOT NULL, cubes_painted INTEGER NOT NULL,"
                " seconds DOUBLE PRECISION NOT NULL)"),
            QStringLiteral("CREATE INDEX answers_by_child_and_time ON answers (child, answered_at_ms)") } },
        { "PostgreSQL 2",
          SqlEngine::PostgreSQL,
          2,
          { QStringLiteral("ALTER TABLE answers ADD COLUMN answer_id TEXT"),
            QStringLiteral("ALTER TABLE answers ADD COLUMN class_name TEXT NOT NULL DEFAULT ''"),
            QStringLiteral("ALTER TABLE answers ADD COLUMN computer TEXT NOT NULL DEFAULT ''"),
            QStringLiteral("UPDATE answers SET answer_id = md5(id::text || ':' || random()::text)"),
            QStringLiteral("ALTER TABLE answers ALTER COLUMN answer_id SET NOT NULL"),
            QStringLiteral("CREATE UNIQUE INDEX answers_by_answer_id ON answers (answer_id)"),
            QStringLiteral(
                "CREATE INDEX answers_by_class ON answers (class_name, computer, child, answered_at_ms)") } },
        { "PostgreSQL 3",
          SqlEngine::PostgreSQL,
          3,
          { QStringLiteral("CREATE TABLE class_roles (role_name TEXT NOT NULL, class_name TEXT NOT NULL,"
                           " may TEXT NOT NULL CHECK (may IN ('send', 'view')), PRIMARY KEY (role_name, class_name))"),
            QStringLiteral("ALTER TABLE class_roles ENABLE ROW LEVEL SECURITY"),
            QStringLiteral("CREATE POLICY class_roles_own ON class_roles FOR SELECT USING (role_name = current_user)"),
            QStringLiteral("GRANT SELECT ON class_roles TO PUBLIC"),
            QStringLiteral("ALTER TABLE answers ENABLE ROW LEVEL SECURITY"),
            QStringLiteral(
                "CREATE POLICY answers_sent ON answers FOR INSERT WITH CHECK (EXISTS (SELECT 1 FROM class_roles AS r"
                " WHERE r.role_name = current_user AND r.class_name = answers.class_name AND r.may = 'send'))"),
            QStringLiteral(
                "CREATE POLICY answers_seen ON answers FOR SELECT USING (EXISTS (SELECT 1 FROM class_roles AS r"
                " WHERE r.role_name = current_user AND r.class_name = answers.class_name))") } },
        { "PostgreSQL 4",
          SqlEngine::PostgreSQL,
          4,
          { QStringLiteral(
              "CREATE INDEX answers_for_class_lists ON answers (class_name, child, computer, answered_at_ms)"
              " INCLUDE (is_right, mode, level, kind, id)") } },
        // This computer's file has no roles to keep apart.
        { "SQLite 3", SqlEngine::SQLite, 3, {} },
    };
    // List equality covers the count, the order and every character, so even a moved space fails.
    // EXPECT rather than ASSERT lets the remaining cases run after a mismatch.
    for (const auto& example : cases)
        EXPECT_EQ(schemaStep(example.engine, example.version), example.statements) << example.name;
    // Raising the constant to 3 fails here until this number changes too; the SQLite 3 case above,
    // now an empty list, would then need its statements.
    EXPECT_EQ(CurrentFileSchemaVersion, 2) << "a new version adds a case here";
    EXPECT_EQ(CurrentServerSchemaVersion, 4) << "a new version adds a case here";
}

// What SQLite keeps of the table after the steps, whether the file was made
// at the current version or brought up from the first.
TEST(AnswerTable, theFileKeepsTheTableTextOfEarlierRuns)
{
    // SQLite's ADD COLUMN edits the stored CREATE text, putting a comma and the new definition
    // before the closing parenthesis. chopped(1) drops that parenthesis, so "seconds REAL NOT
    // NULL)" runs on as "seconds REAL NOT NULL, answer_id TEXT ..." and the last column brings it
    // back.
    const QString expected = QLatin1String(SqliteAnswersTable).chopped(1)
        + QStringLiteral(", answer_id TEXT NOT NULL DEFAULT '', class_name TEXT NOT NULL DEFAULT '',"
                         " computer TEXT NOT NULL DEFAULT '')");
    // A file stopped at 1 still lacks the three later columns when the history opens it; one made
    // at 2 has them already.
    for (const int firstVersion : { 1, CurrentFileSchemaVersion }) {
        ScratchFolder folder;
        const QString path = historyFilePath(folder.folder());
        const QString name = QStringLiteral("table-text-%1").arg(firstVersion);
        {
            // The braces end this handle's life before removeDatabase, since Qt warns that a
            // connection is still in use if a QSqlDatabase copy is alive then.
            QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            file.setDatabaseName(path);
            ASSERT_TRUE(file.open());
            ASSERT_TRUE(bringSchemaUpTo(file, SqlEngine::SQLite, firstVersion));
            file.close();
        }
        QSqlDatabase::removeDatabase(name);
        {
            LocalHistory history(path);
            ASSERT_TRUE(history.recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right)));
            // sqlite_master holds each table's CREATE text. The query comes back already standing
            // on its first row, so value(0) is read without calling next().
            const std::optional<QSqlQuery> table
                = history.file.select(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'answers'"), {});
            ASSERT_TRUE(table && table->isValid());
            EXPECT_EQ(table->value(0).toString(), expected) << "made at version " << firstVersion;
        }
    }
}

// Rows are read by their columns' names: a statement that lists them in
// another order reads the same answers.
TEST(AnswerTable, answersAreReadByColumnNameInAnyOrder)
{
    ScratchFolder folder;
    LocalHistory history(historyFilePath(folder.folder()));
    // The numbers set below differ from one another (question 4, turn 2, right count 7, turns 3),
    // so a value taken from the wrong one of these columns shows as a mismatch. The 250
    // milliseconds must survive the round trip as well.
    AnswerRecord answer = answerOf(Taro, at(3, 9, 30, 15, 250), MistakeKind::FacesCounted);
    answer.mode = QuizMode::QuestionSet;
    answer.questionNumber = 4;
    answer.setName = QStringLiteral("ふゆ");
    answer.turn = 2;
    answer.typedAnswer = QStringLiteral("9");
    answer.rightCount = 7;
    answer.turns = 3;
    answer.hintOpened = true;
    answer.cubesPainted = true;
    answer.seconds = 6.5;
    ASSERT_TRUE(history.recorder.record(answer));
    // Prepending turns the order round: columns a, b, c give "c, b, a". A column without a read
    // function stays out of the SELECT.
    QStringList reversed;
    for (const AnswerColumn& column : answerColumns())
        if (column.read != nullptr)
            reversed.prepend(QLatin1String(column.name));
    std::optional<QSqlQuery> rows
        = history.file.select(QStringLiteral("SELECT %1 FROM answers").arg(reversed.join(QStringLiteral(", "))), {});
    ASSERT_TRUE(rows && rows->isValid());
    // The query already stands on the only row, so readAll has to take the current row before it
    // moves on.
    EXPECT_EQ(AnswerReader::readAll(*rows), std::vector { answer });
    EXPECT_EQ(history.answers.answersOf(Taro), std::vector { answer });
}

} // namespace
} // namespace hakoron
