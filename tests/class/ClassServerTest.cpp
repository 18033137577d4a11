/*
 * Runs the sending of answers against a real PostgreSQL cluster, from the local queue of a
 * computer to the rows on the server. Each test gets its own database; computers record answers
 * into local stores, sendWaitingAnswers moves them through a ServerHistory, and plain SQL then
 * checks what arrived. The first use of a connection also creates or upgrades the tables, so the
 * role that connects first matters. The tests cover upgrades from earlier schema versions, rights
 * and class separation, the class figures, and the failures after which answers must stay in the
 * queue. The cluster is shared, so roles outlive a test's database and a test that stops the
 * cluster has to start it again.
 */
#include "HistoryFixtures.h"
#include "PrivatePostgres.h"
#include "ServerHistory.h"
#include "history/ClassServerSetting.h"
#include "history/ClassSync.h"
#include "history/LocalHistory.h"
#include "support/ScratchFolder.h"

#include <QFile>
#include <QSqlDatabase>

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace hakoron {
namespace {

using testing::answerAddedByHand;
using testing::answerOf;
using testing::at;
using testing::PrivatePostgres;
using testing::ScratchFolder;
using testing::ServerHistory;

using testing::Hanako;
using testing::Taro;
// Two computers of one class, and a computer of another class that reuses the name pc-01. A
// computer's name is therefore not enough to tell children apart; class and computer are needed
// together.
const ClassScope ClassOnePc1 { QStringLiteral("1組"), QStringLiteral("pc-01") };
const ClassScope ClassOnePc2 { QStringLiteral("1組"), QStringLiteral("pc-02") };
const ClassScope ClassTwoPc1 { QStringLiteral("2組"), QStringLiteral("pc-01") };
// What an upgrade must keep of every answer.
const QString EveryAnswer = QStringLiteral(
    "SELECT id || ' ' || answer_id || ' ' || class_name || ' ' || child || ' ' || kind FROM answers ORDER BY id");

// Inside this fixture and its tests the plain name ClassServer means the fixture itself. The
// settings type of the same name has to be written hakoron::ClassServer.
class ClassServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and the test body does not run, so no test sees an empty
        // database_.
        if (!PrivatePostgres::available())
            GTEST_SKIP() << "run through CTest, which starts the private PostgreSQL cluster";
        // A database for each test lets it count rows and tables exactly, without clearing up
        // after another test.
        database_ = PrivatePostgres::createDatabase();
    }

    // Builds the server value through connectOptionsFrom, so these tests connect with the same
    // quoting and timeouts as a setting that was read. The default role hakoron_admin is the one
    // that makes tables here; tests about rights pass a role of their own.
    hakoron::ClassServer serverFor(const QString& className, const QString& role = QStringLiteral("hakoron_admin"))
    {
        QString problem;
        const std::optional<QString> options = connectOptionsFrom(PrivatePostgres::termsFor(database_, role), problem);
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value. On failure
        // the empty options go on to the caller, with the problem already reported.
        EXPECT_TRUE(options) << problem.toStdString();
        return { options.value_or(QString()), className };
    }

    // One computer of a class: its own store, answers recorded in class mode.
    struct Computer {
        // Declared before store on purpose: members are destroyed in reverse order, so the store
        // is gone before the folder holding its file.
        ScratchFolder folder;
        std::unique_ptr<LocalHistory> store;
    };
    // The identity is set before anything is recorded, because answers take their class and
    // computer from the recorder at that moment.
    std::unique_ptr<Computer> computerIn(const ClassScope& identity)
    {
        auto computer = std::make_unique<Computer>();
        computer->store = std::make_unique<LocalHistory>(historyFilePath(computer->folder.folder()));
        computer->store->recorder.setClassIdentity(identity);
        return computer;
    }

    // Opens a new connection for every call, as hakoron_admin. The class name here does not label
    // the rows, which carry the class they were recorded with; one test sends with an empty name
    // and still finds each answer under its class.
    SendOutcome send(LocalHistory& local, const QString& className)
    {
        ServerHistory server(serverFor(className));
        return sendWaitingAnswers(local.queue, server.history);
    }

    // Looks at the database directly, past the code under test. Lists are compared in order, so a
    // statement that may yield several rows needs an ORDER BY.
    QStringList onServer(const QString& statement) { return PrivatePostgres::column(database_, statement); }

    // A login role of the test's own; names are unique in the run.
    QString newRole(const QString& prefix)
    {
        // Roles belong to the whole cluster and not to one database, so a fixed name would collide
        // in the next test. The part of the database name after its fifth character makes the name
        // unique.
        const QString role = prefix + database_.mid(5);
        PrivatePostgres::run(database_, QStringLiteral("CREATE ROLE %1 LOGIN").arg(role));
        return role;
    }

    // The tables as an earlier version of the program made them.
    void makeTablesAt(int version, const QString& role = QStringLiteral("hakoron_admin"))
    {
        const QString name = QStringLiteral("version-%1").arg(version);
        {
            // The handle lives in its own block because Qt wants no QSqlDatabase copy left when
            // removeDatabase is called below; otherwise it warns that the connection is still in
            // use.
            QSqlDatabase made = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            // Only the connect options are used, so the class name may be empty. The role given
            // here becomes the owner of the tables, and that decides who can upgrade them later.
            made.setConnectOptions(serverFor(QString(), role).connectOptions);
            ASSERT_TRUE(made.open());
            ASSERT_TRUE(bringSchemaUpTo(made, SqlEngine::PostgreSQL, version));
            made.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    QString database_;
};

// Both computers find an empty database and may try to create the tables at the same moment.
// Neither may fail because the other was quicker, and schema_version must end with a single row.
TEST_F(ClassServer, twoComputersStartingAtOnceCreateTheSchemaOnce)
{
    auto first = computerIn(ClassOnePc1);
    auto second = computerIn(ClassOnePc2);
    ASSERT_TRUE(first->store->recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right)));
    ASSERT_TRUE(second->store->recorder.record(answerOf(Hanako, at(3, 9, 0), MistakeKind::Right)));
    // Each thread writes only its own element, and both are read after join, so no lock is needed.
    SendOutcome outcomes[2];
    std::thread other([&] { outcomes[1] = send(*second->store, ClassOnePc2.className); });
    outcomes[0] = send(*first->store, ClassOnePc1.className);
    other.join();
    EXPECT_EQ(outcomes[0].sent + outcomes[1].sent, 2);
    EXPECT_EQ(outcomes[0].problem, ServerProblem::None);
    EXPECT_EQ(outcomes[1].problem, ServerProblem::None);
    EXPECT_EQ(onServer(QStringLiteral("SELECT version FROM schema_version")),
              QStringList { QString::number(CurrentServerSchemaVersion) });
    EXPECT_EQ(
        onServer(QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = 'public' ORDER BY 1")),
        (QStringList { QStringLiteral("answers"), QStringLiteral("class_roles"), QStringLiteral("schema_version") }));
    EXPECT_EQ(onServer(QStringLiteral("SELECT count(*) FROM answers")), QStringList { QStringLiteral("2") });
}

TEST_F(ClassServer, aServerOfTheFirstVersionIsMigratedKeepingItsAnswers)
{
    // Made by hakoron_admin, the same role send uses below, so that the connection may alter the
    // tables.
    makeTablesAt(1);
    // Names neither answer_id nor class_name, which the later queries read and the upgrade has to
    // supply. The times agree with each other: 1740960000000 ms is midnight UTC on 3 March 2025,
    // and an offset of 32400 seconds, nine hours, makes it 09:00.
    PrivatePostgres::run(
        database_,
        QStringLiteral(
            "INSERT INTO answers (child, answered_at, answered_at_ms, utc_offset, mode, level, question_number, "
            "set_name,"
            " heap, turn, typed_answer, right_count, is_right, kind, turns, hint_opened, cubes_painted, seconds)"
            " VALUES ('たろう', '2025-03-03T09:00:00.000+09:00', 1740960000000, 32400, 'magic-blocks', 1, 0, '', '', 0,"
            " '7', 8, 0, 'far-off', 0, 0, 0, 4.5)"));
    EXPECT_EQ(onServer(QStringLiteral("SELECT version FROM schema_version")), QStringList { QStringLiteral("1") });

    auto computer = computerIn(ClassOnePc1);
    ASSERT_TRUE(computer->store->recorder.record(answerOf(Taro, at(3, 9, 1), MistakeKind::Right)));
    EXPECT_EQ(send(*computer->store, ClassOnePc1.className).sent, 1);
    EXPECT_EQ(onServer(QStringLiteral("SELECT version FROM schema_version")),
              QStringList { QString::number(CurrentServerSchemaVersion) });
    // count(DISTINCT) ignores NULL, so 2 shows that the old row was given an id of its own,
    // different from the new answer's.
    EXPECT_EQ(onServer(QStringLiteral("SELECT count(DISTINCT answer_id) FROM answers")),
              QStringList { QStringLiteral("2") });
    // The old answer keeps an empty class name, as nothing tells which class it came from.
    EXPECT_EQ(onServer(QStringLiteral("SELECT class_name FROM answers ORDER BY id")),
              (QStringList { QString(), QStringLiteral("1組") }));
}

// The owner brings a server of the second version up to the rights that
// keep the classes apart; a class's role can do neither that nor anything
// else to the tables, and waits with its answers until the owner has done
// it and listed the role for its class.
TEST_F(ClassServer, aServerOfTheSecondVersionIsUpgradedByItsOwnerKeepingItsAnswers)
{
    const QString owner = newRole(QStringLiteral("owner_"));
    const QString classRole = newRole(QStringLiteral("class_"));
    // The owner must be a role other than the class's, or the class's computer could carry out the
    // upgrade itself.
    makeTablesAt(2, owner);
    // The rights the second version's guide gave, and an answer of each
    // class added under them.
    for (const QString& statement : {
             QStringLiteral("GRANT SELECT ON schema_version TO %1").arg(classRole),
             QStringLiteral("GRANT INSERT, SELECT (answer_id) ON answers TO %1").arg(classRole),
         })
        PrivatePostgres::run(database_, statement);
    for (const QString& statement : {
             // At the second version one role can add answers for both classes. The rows for 1組
             // and 2組 go in under the same classRole, which is what the later rights put an end
             // to.
             answerAddedByHand(QStringLiteral("one"), ClassOnePc1.className, ClassOnePc1.computer, Taro),
             answerAddedByHand(QStringLiteral("two"), ClassTwoPc1.className, ClassTwoPc1.computer, Hanako),
         }) {
        const PrivatePostgres::Outcome added = PrivatePostgres::runAs(database_, classRole, statement);
        ASSERT_TRUE(added.done) << added.error.toStdString();
    }
    // Taken before the upgrade to compare id, answer id, class, child and kind of every row
    // afterwards.
    const QStringList before = onServer(EveryAnswer);
    ASSERT_EQ(before.size(), 2);

    // The new version on a class's computer comes first.
    auto classOne = computerIn(ClassOnePc1);
    ASSERT_TRUE(classOne->store->recorder.record(answerOf(Taro, at(3, 9, 1), MistakeKind::FarOff)));
    // This connection is kept through the whole test, so the later sends also show that an earlier
    // refusal is not held against it once the rights are there.
    ServerHistory asClass(serverFor(ClassOnePc1.className, classRole));
    const SendOutcome refused = sendWaitingAnswers(classOne->store->queue, asClass.history);
    EXPECT_EQ(refused.sent, 0);
    EXPECT_EQ(refused.problem, ServerProblem::NoRights);
    // The refused attempt must leave nothing half done: the version is unchanged and class_roles
    // does not exist.
    EXPECT_EQ(onServer(QStringLiteral("SELECT version FROM schema_version")), QStringList { QStringLiteral("2") });
    EXPECT_EQ(onServer(QStringLiteral("SELECT count(*) FROM pg_tables WHERE tablename = 'class_roles'")),
              QStringList { QStringLiteral("0") });

    ServerHistory asOwner(serverFor(ClassOnePc1.className, owner));
    // Asking for the class figures is enough to bring the schema up to date. One member comes
    // back, from the row added by hand for たろう; the answer recorded above is still waiting on its
    // computer.
    EXPECT_EQ(asOwner.history.classMembers(ClassOnePc1.className, at(1, 0, 0)).size(), 1U);
    EXPECT_EQ(asOwner.connection.serverProblem(), ServerProblem::None);
    EXPECT_EQ(onServer(QStringLiteral("SELECT version FROM schema_version")),
              QStringList { QString::number(CurrentServerSchemaVersion) });
    EXPECT_EQ(onServer(EveryAnswer), before);
    // The tables added by the upgrade belong to the role that ran it, which is therefore able to
    // list roles in class_roles.
    EXPECT_EQ(onServer(QStringLiteral("SELECT tableowner FROM pg_tables WHERE tablename = 'class_roles'")),
              QStringList { owner });

    // Not listed for its class yet.
    EXPECT_EQ(sendWaitingAnswers(classOne->store->queue, asClass.history).problem, ServerProblem::NoRights);
    EXPECT_EQ(classOne->store->queue.waitingCount(), 1);
    // This row ties the role to 1組 for sending. Grants on the table alone no longer suffice.
    PrivatePostgres::run(database_,
                         QStringLiteral("INSERT INTO class_roles VALUES ('%1', '1組', 'send')").arg(classRole));
    const SendOutcome listed = sendWaitingAnswers(classOne->store->queue, asClass.history);
    EXPECT_EQ(listed.sent, 1);
    EXPECT_EQ(listed.problem, ServerProblem::None);
    const PrivatePostgres::Outcome seen
        = PrivatePostgres::runAs(database_, classRole, QStringLiteral("SELECT count(*) FROM answers"));
    // count(*) needs SELECT on just one column, so the grant on answer_id is enough to run it. Of
    // three rows the role sees two, the one added by hand and the one just sent; the row of 2組 is
    // hidden.
    EXPECT_EQ(seen.values, QStringList { QStringLiteral("2") }) << "its class's two answers, not the other class's";
    EXPECT_EQ(onServer(QStringLiteral("SELECT count(*) FROM answers")), QStringList { QStringLiteral("3") });
}

// The third version's server, classes kept apart and answers on it: the
// new version's class computer may not add the index and keeps its answers;
// the owner's upgrade keeps every row and line, and sending goes on.
TEST_F(ClassServer, aServerOfTheThirdVersionIsUpgradedByItsOwnerKeepingItsAnswersAndRights)
{
    const QString owner = newRole(QStringLiteral("owner_"));
    const QString classRole = newRole(QStringLiteral("class_"));
    makeTablesAt(3, owner);
    // Unlike the second version, this one already has class_roles, so the role can be listed
    // before the upgrade. No grant is repeated afterwards, and the send at the end shows that the
    // upgrade kept them.
    for (const QString& statement : {
             QStringLiteral("GRANT SELECT ON schema_version TO %1").arg(classRole),
             QStringLiteral("GRANT INSERT, SELECT (answer_id) ON answers TO %1").arg(classRole),
             QStringLiteral("INSERT INTO class_roles VALUES ('%1', '1組', 'send')").arg(classRole),
         })
        PrivatePostgres::run(database_, statement);
    const PrivatePostgres::Outcome added = PrivatePostgres::runAs(
        database_, classRole,
        answerAddedByHand(QStringLiteral("one"), ClassOnePc1.className, ClassOnePc1.computer, Taro));
    ASSERT_TRUE(added.done) << added.error.toStdString();
    // Added with the test's own rights rather than as classRole, which is listed for 1組 only and
    // may not add a row for 2組.
    PrivatePostgres::run(database_,
                         answerAddedByHand(QStringLiteral("two"), ClassTwoPc1.className, ClassTwoPc1.computer, Hanako));
    const QStringList before = onServer(EveryAnswer);
    ASSERT_EQ(before.size(), 2);

    auto classOne = computerIn(ClassOnePc1);
    ASSERT_TRUE(classOne->store->recorder.record(answerOf(Taro, at(3, 9, 1), MistakeKind::FarOff)));
    ServerHistory asClass(serverFor(ClassOnePc1.className, classRole));
    const SendOutcome refused = sendWaitingAnswers(classOne->store->queue, asClass.history);
    EXPECT_EQ(refused.sent, 0);
    // The answer is one the role had every right to add; what stops it is the pending schema
    // change, which only the owner of the tables can make.
    EXPECT_EQ(refused.problem, ServerProblem::NoRights);
    EXPECT_EQ(classOne->store->queue.waitingCount(), 1);
    EXPECT_EQ(onServer(QStringLiteral("SELECT version FROM schema_version")), QStringList { QStringLiteral("3") });

    ServerHistory asOwner(serverFor(ClassOnePc1.className, owner));
    EXPECT_EQ(asOwner.history.classMembers(ClassOnePc1.className, at(1, 0, 0)).size(), 1U);
    EXPECT_EQ(asOwner.connection.serverProblem(), ServerProblem::None);
    // The number is written out because this test is about the step from 3 to 4. The owner's
    // connection goes on to the newest version, so a later version changes this expectation.
    EXPECT_EQ(onServer(QStringLiteral("SELECT version FROM schema_version")), QStringList { QStringLiteral("4") });
    EXPECT_EQ(onServer(EveryAnswer), before);
    EXPECT_EQ(onServer(QStringLiteral("SELECT indexname FROM pg_indexes WHERE indexname = 'answers_for_class_lists'")),
              QStringList { QStringLiteral("answers_for_class_lists") });

    // Goes through without a new grant or a new line in class_roles, in contrast to the upgrade
    // from the second version.
    const SendOutcome sent = sendWaitingAnswers(classOne->store->queue, asClass.history);
    EXPECT_EQ(sent.sent, 1);
    EXPECT_EQ(sent.problem, ServerProblem::None);
    EXPECT_EQ(PrivatePostgres::runAs(database_, classRole, QStringLiteral("SELECT count(*) FROM answers")).values,
              QStringList { QStringLiteral("2") })
        << "its class's two answers, not the other class's";
}

// The rights the README gives: the school's owner role creates the tables,
// a class's computers may only add answers, the teacher may only read them.
TEST_F(ClassServer, theRolesTheReadmeSetsUpHaveTheRightsTheyNeedAndNoMore)
{
    const QString suffix = database_.mid(5);
    const QString classRole = QStringLiteral("class_") + suffix;
    const QString teacherRole = QStringLiteral("teacher_") + suffix;
    // Takes away what every role has on the schema by default, so the USAGE grant below is really
    // put to the test.
    PrivatePostgres::run(database_, QStringLiteral("REVOKE ALL ON SCHEMA public FROM PUBLIC"));
    // The owner's first connection creates the tables, here by opening the
    // class view.
    ServerHistory asOwner(serverFor(ClassOnePc1.className));
    EXPECT_TRUE(asOwner.history.classMembers(ClassOnePc1.className, at(1, 0, 0)).empty());
    ASSERT_EQ(asOwner.connection.serverProblem(), ServerProblem::None);
    // Runs after the owner's first connection because the grants and the INSERT name tables that
    // have to exist by then.
    for (const QString& statement : {
             QStringLiteral("CREATE ROLE %1 LOGIN").arg(classRole),
             QStringLiteral("CREATE ROLE %1 LOGIN").arg(teacherRole),
             QStringLiteral("GRANT USAGE ON SCHEMA public TO %1, %2").arg(classRole, teacherRole),
             QStringLiteral("GRANT SELECT ON schema_version TO %1, %2").arg(classRole, teacherRole),
             // ON CONFLICT looks the id up: that column, and no other, is readable.
             QStringLiteral("GRANT INSERT, SELECT (answer_id) ON answers TO %1").arg(classRole),
             QStringLiteral("GRANT SELECT ON answers TO %1").arg(teacherRole),
             QStringLiteral("INSERT INTO class_roles VALUES ('%1', '1組', 'send'), ('%2', '1組', 'view')")
                 .arg(classRole, teacherRole),
         })
        PrivatePostgres::run(database_, statement);

    auto computer = computerIn(ClassOnePc2);
    ASSERT_TRUE(computer->store->recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right)));
    // Copied before sending, since answers that were sent leave the queue and the same rows are
    // needed again below.
    const std::vector<TransferRow> rows = computer->store->queue.waitingAnswers(10);
    ServerHistory asClass(serverFor(ClassOnePc2.className, classRole));
    const SendOutcome sent = sendWaitingAnswers(computer->store->queue, asClass.history);
    EXPECT_EQ(sent.problem, ServerProblem::None);
    EXPECT_EQ(sent.sent, 1);
    // Sent twice, the answer is still there once.
    EXPECT_TRUE(asClass.history.receive(rows));
    // An empty list alone could also mean a class without answers. The server problem checked next
    // is what tells a refusal from that.
    EXPECT_TRUE(asClass.history.classMembers(ClassOnePc2.className, at(1, 0, 0)).empty())
        << "a class's role cannot read";
    EXPECT_EQ(asClass.connection.serverProblem(), ServerProblem::NoRights);

    ServerHistory asTeacher(serverFor(ClassOnePc2.className, teacherRole));
    // The teacher's list shows the child exactly once although the answer was sent twice.
    EXPECT_EQ(asTeacher.history.classMembers(ClassOnePc2.className, at(1, 0, 0)).size(), 1U);
    EXPECT_EQ(asTeacher.connection.serverProblem(), ServerProblem::None);
    EXPECT_FALSE(asTeacher.history.receive(rows)) << "the teacher's role adds nothing";
    EXPECT_EQ(onServer(QStringLiteral("SELECT count(*) FROM answers")), QStringList { QStringLiteral("1") });
}

// A table that happens to be called answers must not be altered, nor may schema_version or
// class_roles appear beside it. The answer stays in the queue, and NotOurs gives the adults a
// reason other than missing rights.
TEST_F(ClassServer, aTableOfAnotherProgramIsLeftAloneAndSaidSo)
{
    PrivatePostgres::run(database_, QStringLiteral("CREATE TABLE answers (question TEXT)"));
    auto computer = computerIn(ClassOnePc1);
    ASSERT_TRUE(computer->store->recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right)));
    const SendOutcome outcome = send(*computer->store, ClassOnePc1.className);
    EXPECT_EQ(outcome.problem, ServerProblem::NotOurs);
    EXPECT_EQ(computer->store->queue.waitingCount(), 1);
    EXPECT_EQ(onServer(QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = 'public'")),
              QStringList { QStringLiteral("answers") });
    // Still the single column question, so no column was added to the other program's table.
    EXPECT_EQ(onServer(QStringLiteral("SELECT count(*) FROM information_schema.columns WHERE table_name = 'answers'")),
              QStringList { QStringLiteral("1") });
}

TEST_F(ClassServer, answersOfTwoComputersAndTwoClassesStayApart)
{
    auto classOnePc1 = computerIn(ClassOnePc1);
    auto classOnePc2 = computerIn(ClassOnePc2);
    auto classTwoPc1 = computerIn(ClassTwoPc1);
    // Three children called たろう, and one of them also answers twice.
    ASSERT_TRUE(classOnePc1->store->recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right)));
    ASSERT_TRUE(classOnePc1->store->recorder.record(answerOf(Taro, at(3, 9, 1), MistakeKind::FarOff)));
    ASSERT_TRUE(classOnePc2->store->recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::OnlyCubesThatShow)));
    ASSERT_TRUE(classTwoPc1->store->recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right)));
    // Sent with an empty class name in the server setting, so the separation checked below can
    // come only from what each row carries.
    for (Computer* computer : { classOnePc1.get(), classOnePc2.get(), classTwoPc1.get() })
        EXPECT_EQ(send(*computer->store, QString()).problem, ServerProblem::None);

    // The second argument is the scope the answers are read in. The same child's name read under
    // three scopes has to give three different histories.
    ServerHistory taroOfOnePc1(serverFor(ClassOnePc1.className), ClassOnePc1);
    ServerHistory taroOfOnePc2(serverFor(ClassOnePc2.className), ClassOnePc2);
    ServerHistory taroOfTwo(serverFor(ClassTwoPc1.className), ClassTwoPc1);
    // Compares whole records, so each field that takes part in the comparison must survive the way
    // to the server and back unchanged.
    EXPECT_EQ(taroOfOnePc1.answers.answersOf(Taro), classOnePc1->store->answers.answersOf(Taro));
    EXPECT_EQ(taroOfOnePc2.answers.answersOf(Taro), classOnePc2->store->answers.answersOf(Taro));
    EXPECT_EQ(taroOfTwo.answers.answersOf(Taro), classTwoPc1->store->answers.answersOf(Taro));
    // The two answers from pc-01 only; the one from pc-02 is not added in, though class and name
    // are the same. The mistakes leave out the right answer, which is why just one FarOff remains.
    EXPECT_EQ(taroOfOnePc1.answers.totals(Taro).answers, 2);
    EXPECT_EQ(taroOfOnePc1.answers.mistakeKinds(Taro, std::nullopt),
              (std::map<MistakeKind, int> { { MistakeKind::FarOff, 1 } }));

    const std::vector<ClassMemberFigures> classOne
        = taroOfOnePc1.history.classMembers(QStringLiteral("1組"), at(1, 0, 0));
    // The list has one entry for each child on a computer: たろう on pc-01 with 2 answers, then たろう
    // on pc-02 with 1. The test relies on that order.
    ASSERT_EQ(classOne.size(), 2U);
    EXPECT_EQ(classOne[0].computer, QStringLiteral("pc-01"));
    EXPECT_EQ(classOne[0].answers, 2);
    EXPECT_EQ(classOne[1].computer, QStringLiteral("pc-02"));
    EXPECT_EQ(classOne[1].answers, 1);
    EXPECT_EQ(taroOfTwo.history.classMembers(QStringLiteral("2組"), at(1, 0, 0)).size(), 1U);
    EXPECT_EQ(taroOfTwo.history.classAnswers(QStringLiteral("2組")).size(), 1U);
}

// Counts start at the given time, while the level comes from the newest answer whenever it was
// given. A child with no answer in the range is still listed, with zero counts and a level.
TEST_F(ClassServer, theClassFiguresCountTheRangeAndTakeTheNewestLevel)
{
    auto pc1 = computerIn(ClassOnePc1);
    // Sets right from the kind, so the two can never contradict each other in the figures.
    const auto answer = [](const QString& child, const QDateTime& time, MistakeKind kind, int level) {
        AnswerRecord record = answerOf(child, time, kind);
        record.level = level;
        record.right = kind == MistakeKind::Right;
        return record;
    };
    // Before the range: counted for the level only.
    ASSERT_TRUE(pc1->store->recorder.record(answer(Taro, at(2, 9, 0), MistakeKind::FarOff, 3)));
    ASSERT_TRUE(pc1->store->recorder.record(answer(Taro, at(10, 9, 0), MistakeKind::Right, 4)));
    ASSERT_TRUE(pc1->store->recorder.record(answer(Taro, at(10, 9, 1), MistakeKind::OnlyCubesThatShow, 5)));
    ASSERT_TRUE(pc1->store->recorder.record(answer(Taro, at(11, 9, 1), MistakeKind::OnlyCubesThatShow, 5)));
    ASSERT_TRUE(pc1->store->recorder.record(answer(Taro, at(11, 9, 2), MistakeKind::LittleUnder, 5)));
    // Only before the range.
    ASSERT_TRUE(pc1->store->recorder.record(answer(Hanako, at(3, 9, 0), MistakeKind::Right, 2)));
    // Five answers of たろう and one of はなこ. The answers before the range are sent as well, as the
    // range matters only when reading.
    ASSERT_EQ(send(*pc1->store, ClassOnePc1.className).sent, 6);

    ServerHistory server(serverFor(ClassOnePc1.className));
    const std::vector<ClassMemberFigures> members = server.history.classMembers(QStringLiteral("1組"), at(10, 0, 0));
    ASSERT_EQ(members.size(), 2U);
    // Picks the members by name, so this test does not depend on the order of the list.
    const ClassMemberFigures& taro = members[0].child == Taro ? members[0] : members[1];
    const ClassMemberFigures& hanako = members[0].child == Taro ? members[1] : members[0];
    // Of the five answers, four lie on or after day 10: one right, two OnlyCubesThatShow and one
    // LittleUnder. The FarOff of day 2 appears nowhere, and the newest answer sets level 5.
    EXPECT_EQ(taro.answers, 4);
    EXPECT_EQ(taro.right, 1);
    EXPECT_EQ(taro.level, 5);
    EXPECT_EQ(taro.mistakes,
              (std::map<MistakeKind, int> { { MistakeKind::OnlyCubesThatShow, 2 }, { MistakeKind::LittleUnder, 1 } }));
    EXPECT_EQ(hanako.answers, 0);
    EXPECT_EQ(hanako.level, 2);
    EXPECT_TRUE(hanako.mistakes.empty());
}

TEST_F(ClassServer, answersGivenWhileTheServerIsAwayArriveExactlyOnceWhenItIsBack)
{
    auto computer = computerIn(ClassOnePc1);
    ASSERT_TRUE(computer->store->recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right)));
    ASSERT_EQ(send(*computer->store, ClassOnePc1.className).sent, 1);

    // Stops the cluster for every test, so nothing may leave this function before start. That is
    // why the loop uses EXPECT and not ASSERT.
    PrivatePostgres::stop();
    for (int minute = 1; minute <= 3; ++minute)
        EXPECT_TRUE(computer->store->recorder.record(answerOf(Taro, at(3, 9, minute), MistakeKind::FarOff)))
            << "the test goes on while the server is away";
    const SendOutcome away = send(*computer->store, ClassOnePc1.className);
    // Started again before the outcome is checked; from here on a failing check can no longer
    // leave other tests without a server.
    PrivatePostgres::start();
    EXPECT_EQ(away.sent, 0);
    EXPECT_EQ(away.problem, ServerProblem::Unreachable);
    EXPECT_EQ(computer->store->queue.waitingCount(), 3);
    // Waiting to be sent takes nothing from the local history: the answer already sent and the
    // three waiting ones are all there.
    EXPECT_EQ(computer->store->answers.answersOf(Taro).size(), 4U);

    // A reply lost after the server stored the rows: they are sent again.
    const std::vector<TransferRow> again = computer->store->queue.waitingAnswers(10);
    {
        ServerHistory server(serverFor(ClassOnePc1.className));
        // Stores the rows without telling the queue, which is how things stand when the server's
        // reply is lost.
        ASSERT_TRUE(server.history.receive(again));
    }
    const SendOutcome back = send(*computer->store, ClassOnePc1.className);
    // The server already has all three, yet they count as sent. Answers it knows must be accepted
    // quietly, or they would stay in the queue for good.
    EXPECT_EQ(back.sent, 3);
    EXPECT_EQ(back.problem, ServerProblem::None);
    EXPECT_EQ(computer->store->queue.waitingCount(), 0);
    EXPECT_EQ(send(*computer->store, ClassOnePc1.className).sent, 0);
    // Four rows, one from before the stop and three from after, although the three were delivered
    // twice. Only the first column comes back for the row, so the distinct ids are counted again
    // on their own.
    EXPECT_EQ(onServer(QStringLiteral("SELECT count(*), count(DISTINCT answer_id) FROM answers")),
              QStringList { QStringLiteral("4") });
    EXPECT_EQ(onServer(QStringLiteral("SELECT count(DISTINCT answer_id) FROM answers")),
              QStringList { QStringLiteral("4") });
}

TEST_F(ClassServer, aWrongPasswordIsToldAndTheAnswersWait)
{
    ScratchFolder secrets;
    // The fields are host, port, database, user and password; the stars match anything, so only
    // the role name limits the line.
    secrets.write(QStringLiteral("pgpass"), "*:*:*:hakoron_locked:wrong-password\n");
    // libpq ignores a password file that others can read, and the login would then fail for lack
    // of a password instead of a wrong one.
    QFile::setPermissions(secrets.path(QStringLiteral("pgpass")), QFile::ReadOwner | QFile::WriteOwner);
    ::setenv("PGPASSFILE", secrets.path(QStringLiteral("pgpass")).toLocal8Bit().constData(), 1);

    auto computer = computerIn(ClassOnePc1);
    EXPECT_TRUE(computer->store->recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right)));
    // The same object is used again after the password is corrected, which shows that a refused
    // login does not keep it from trying anew.
    ServerHistory server(serverFor(ClassOnePc1.className, QStringLiteral("hakoron_locked")));
    const SendOutcome refused = sendWaitingAnswers(computer->store->queue, server.history);
    EXPECT_EQ(refused.sent, 0);
    EXPECT_EQ(refused.problem, ServerProblem::LoginRefused);
    EXPECT_EQ(computer->store->queue.waitingCount(), 1);
    const ClassServerSetting setting { true, ClassOnePc1.className, serverFor(ClassOnePc1.className), {} };
    EXPECT_TRUE(classModeNote(setting, refused.problem, computer->store->queue.waitingCount())
                    .contains(QStringLiteral("ログインできません")));

    // With the right one the same answers go.
    secrets.write(QStringLiteral("pgpass"), "*:*:*:hakoron_locked:right-password\n");
    // The refused login created no tables, so this role has to make them on its first successful
    // connection and needs the right to create in the schema.
    PrivatePostgres::run(database_, QStringLiteral("GRANT ALL ON SCHEMA public TO hakoron_locked"));
    EXPECT_EQ(sendWaitingAnswers(computer->store->queue, server.history).sent, 1);
    ::unsetenv("PGPASSFILE");
}

// With sslmode=verify-full the server's certificate must be vouched for
// by the school's authority and made for the name the computer uses; when
// it is not, the adults are told it is the certificate, not the network.
TEST_F(ClassServer, aCertificateThatCannotBeCheckedIsSaidToBeTheCertificate)
{
    // Only the first case may connect. The others break one condition each: the wrong authority,
    // no authority's file at all, or a host name the certificate does not cover.
    const struct {
        const char* what;
        QString authority;
        const char* host;
        ServerProblem problem;
    } cases[] = {
        { "the school's authority, the server's own name", PrivatePostgres::authority(QStringLiteral("school-ca")),
          "localhost", ServerProblem::None },
        { "an authority that did not sign it", PrivatePostgres::authority(QStringLiteral("other-ca")), "localhost",
          ServerProblem::Certificate },
        { "no authority's file", QStringLiteral("/nonexistent/.postgresql/root.crt"), "localhost",
          ServerProblem::Certificate },
        { "a name the certificate was not made for", PrivatePostgres::authority(QStringLiteral("school-ca")),
          "127.0.0.1", ServerProblem::Certificate },
    };
    for (const auto& example : cases) {
        const QString terms
            = PrivatePostgres::tlsTermsFor(database_, example.authority)
                  .replace(QStringLiteral("host=localhost"), QStringLiteral("host=") + QLatin1String(example.host));
        QString problem;
        const std::optional<QString> options = connectOptionsFrom(terms, problem);
        ASSERT_TRUE(options) << problem.toStdString();
        // A new computer for each case keeps the waiting count at 1, without answers left over
        // from the case before.
        auto computer = computerIn(ClassOnePc1);
        ASSERT_TRUE(computer->store->recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right)));
        ServerHistory server(hakoron::ClassServer { *options, ClassOnePc1.className });
        const SendOutcome outcome = sendWaitingAnswers(computer->store->queue, server.history);
        EXPECT_EQ(outcome.problem, example.problem) << example.what;
        EXPECT_EQ(outcome.sent, example.problem == ServerProblem::None ? 1 : 0) << example.what;
        if (example.problem != ServerProblem::None) {
            // The adults' text must speak of the certificate, so that nobody goes looking for a
            // fault in the network.
            EXPECT_TRUE(serverProblemText(outcome.problem).contains(QStringLiteral("証明書"))) << example.what;
            EXPECT_EQ(computer->store->queue.waitingCount(), 1) << example.what << ": the answer waits";
        }
    }
    // Four computers recorded one answer each, and just the one from the first case was stored.
    EXPECT_EQ(onServer(QStringLiteral("SELECT count(*) FROM answers")), QStringList { QStringLiteral("1") });
}

} // namespace
} // namespace hakoron
