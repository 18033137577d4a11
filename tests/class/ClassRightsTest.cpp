/*
 * Runs the SQL of the administrator's guide on a private PostgreSQL cluster and then tries what
 * the resulting roles may do. The guide's blocks are cut out, their role and database names made
 * unique, and the scripts run in order as the roles they name, with the program making its tables
 * in between. The tests then work on that database in two ways: with plain statements sent as a
 * role, and through the program's own sending, reading and class view. A change to the guide's
 * text therefore changes what is tested here.
 */
#include "HistoryFixtures.h"
#include "PrivatePostgres.h"
#include "ServerHistory.h"
#include "history/ClassServerSetting.h"
#include "history/ClassSync.h"
#include "history/LocalHistory.h"
#include "parent/ClassReport.h"
#include "parent/ClassViewWindow.h"
#include "support/ScratchFolder.h"
#include "support/ScreenHarness.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QUuid>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

namespace hakoron {
namespace {

using testing::answerOf;
using testing::at;
using testing::Hanako;
using testing::PrivatePostgres;
using testing::ScratchFolder;
using testing::ServerHistory;
using testing::Taro;

// A Thursday; the answers are of the week before.
const QDate Today(2025, 3, 13);

// The cluster's superuser stands in for the server's own "postgres".
const QString Superuser = QStringLiteral("hakoron_admin");

// A fenced sql block of the administrator's guide, run as the guide says:
// its first line is the command that connects.
struct GuideBlock {
    // The role to connect as, already renamed, with the guide's postgres replaced by the cluster's
    // superuser.
    QString role;
    QString database;
    // The whole block including its first line, which SQL reads as a comment.
    QString script;
};

QString guideText()
{
    QFile guide(QStringLiteral(HAKORON_CLASS_GUIDE));
    EXPECT_TRUE(guide.open(QIODevice::ReadOnly)) << HAKORON_CLASS_GUIDE;
    return QString::fromUtf8(guide.readAll());
}

// The guide's sql blocks in order, without the indentation of the list
// item they stand in.
QStringList sqlBlocks(const QString& guide)
{
    // Group 1 is the indentation before the opening fence and group 2 the text inside. The
    // multiline option lets ^ match at each line, the other lets the dot cross line breaks, and
    // the lazy .*? stops at the nearest closing fence instead of running on to the last one.
    static const QRegularExpression fence(QStringLiteral(R"(^([ \t]*)```sql[ \t]*\n(.*?)^[ \t]*```)"),
                                          QRegularExpression::MultilineOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    QStringList blocks;
    for (const QRegularExpressionMatch& block : fence.globalMatch(guide)) {
        QStringList lines = block.captured(2).split(QLatin1Char('\n'));
        // Just the fence's own indentation is cut, so deeper indentation inside the SQL stays.
        // With a fence indented by three spaces, "   -- sudo -u postgres psql" becomes "-- sudo -u
        // postgres psql", which guideBlock needs because it looks for the dashes at the very
        // start. A blank line without those spaces is left as it is.
        for (QString& line : lines)
            if (line.startsWith(block.captured(1)))
                line.remove(0, block.captured(1).size());
        blocks.append(lines.join(QLatin1Char('\n')));
    }
    return blocks;
}

// Whom the block's first line connects as ("-- sudo -u postgres psql",
// "-- psql -h localhost -U owner -d database"); empty when it does not say.
std::optional<GuideBlock> guideBlock(const QString& script)
{
    // Names are matched as \w+, so a renamed role is captured with its suffix, since that is
    // joined by an underscore.
    static const QRegularExpression role(QStringLiteral(R"(^-- .*(?:sudo -u|-U)\s+(\w+))"));
    static const QRegularExpression database(QStringLiteral(R"(^-- .*-d\s+(\w+))"));
    const QString firstLine = script.section(QLatin1Char('\n'), 0, 0);
    const QRegularExpressionMatch who = role.match(firstLine);
    // A block without a role cannot be run as anybody, so it gives nothing and blocks() reports
    // it.
    if (!who.hasMatch())
        return std::nullopt;
    const QRegularExpressionMatch where = database.match(firstLine);
    const QString name = who.captured(1);
    // For "-- sudo -u postgres psql" this gives the superuser and, as no -d is there, the database
    // postgres. A line with "-U owner -d database" keeps both names as written.
    return GuideBlock { name == QStringLiteral("postgres") ? Superuser : name,
                        where.hasMatch() ? where.captured(1) : QStringLiteral("postgres"), script };
}

// The administrator's setup as the guide writes it, on the private cluster.
// Roles and databases belong to the whole cluster, so the names the guide
// makes get a suffix of this test's own, and each password placeholder a
// password; statements written with the guide's names are renamed alike.
class GuideServer {
public:
    // Takes 12 hexadecimal digits of a random UUID as the suffix and looks through the guide for
    // names made by CREATE ROLE or CREATE DATABASE. Those names are the ones that get replaced;
    // others in the guide stay. Underscore, letters and digits keep the new names valid in SQL
    // without quotes.
    GuideServer()
        : suffix_(QUuid::createUuid().toString(QUuid::Id128).left(12))
    {
        static const QRegularExpression made(QStringLiteral(R"(CREATE (?:ROLE|DATABASE) (\w+))"));
        for (const QRegularExpressionMatch& name : made.globalMatch(guideText()))
            names_[name.captured(1)] = name.captured(1) + QLatin1Char('_') + suffix_;
    }

    // The word boundaries keep one name from changing another that contains it: an underscore
    // counts as part of a word, so "hakoron" is not found inside "hakoron_owner". For the same
    // reason a name that already carries its suffix is not matched again, and renaming a text
    // twice changes nothing more.
    QString renamed(QString text) const
    {
        for (const auto& [name, unique] : names_)
            text.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name)), unique);
        return text.replace(QStringLiteral("'…'"), QStringLiteral("'guide-password'"));
    }
    // Serves for the database's name too. A name the guide does not make would pass through
    // renamed unchanged, so it is reported here instead of showing up later as a failed
    // connection.
    QString role(const QString& guideName) const
    {
        EXPECT_TRUE(names_.contains(guideName)) << "the guide makes no " << guideName.toStdString();
        return renamed(guideName);
    }
    QString database() const { return role(QStringLiteral("hakoron")); }
    QString owner() const { return role(QStringLiteral("hakoron_owner")); }

    std::vector<GuideBlock> blocks() const
    {
        std::vector<GuideBlock> blocks;
        for (const QString& block : sqlBlocks(guideText())) {
            // Renamed before it is parsed, so the role and database read from the first line are
            // the same unique names that the script below it uses.
            const std::optional<GuideBlock> parsed = guideBlock(renamed(block));
            EXPECT_TRUE(parsed) << "a block of the guide does not say whom it runs as:\n" << block.toStdString();
            if (parsed)
                blocks.push_back(*parsed);
        }
        return blocks;
    }

    // The terms go through connectOptionsFrom, so the connection is set up from text by the
    // program's own reader. If that refuses, the reason is reported and the options stay empty.
    hakoron::ClassServer serverAs(const QString& guideRole, const QString& className) const
    {
        QString problem;
        const std::optional<QString> options
            = connectOptionsFrom(PrivatePostgres::termsFor(database(), role(guideRole)), problem);
        EXPECT_TRUE(options) << problem.toStdString();
        return { options.value_or(QString()), className };
    }

private:
    // Set in the initialiser list, before the constructor's body builds the names from it.
    QString suffix_;
    // From the guide's name to the unique one.
    std::map<QString, QString> names_;
};

// One computer of a class: its own store, answers recorded in class mode.
struct Computer {
    explicit Computer(const ClassScope& identity)
        : store(historyFilePath(folder.folder()))
    {
        store.recorder.setClassIdentity(identity);
    }
    // Has to stand before the store: members are built in the order they are declared, and the
    // store's path comes from this folder. They are destroyed in reverse, so the store is gone
    // before its folder.
    ScratchFolder folder;
    LocalHistory store;
};

// The class names have to be those the guide gives its roles; the tests expect class_3_1 to be
// listed for this one.
const QString ClassOne = QStringLiteral("3年1組");
const QString ClassTwo = QStringLiteral("3年2組");

// GoogleTest builds a new fixture for each test, so each one has its own suffix, roles and
// database. That is why the tests can count all rows of the answers table and expect exact
// numbers.
class ClassRights : public ::testing::Test {
protected:
    // The blocks run in order, each as the role it names; before the first
    // one the owner runs, the program makes the tables as the owner, as the
    // guide has the administrator do.
    void SetUp() override
    {
        // Skipping in SetUp also skips the test body, so without the cluster nothing tries to
        // connect.
        if (!PrivatePostgres::available())
            GTEST_SKIP() << "run through CTest, which starts the private PostgreSQL cluster";
        const std::vector<GuideBlock> blocks = guide_.blocks();
        bool tablesMade = false;
        for (const GuideBlock& block : blocks) {
            if (!tablesMade && block.role == guide_.owner()) {
                ServerHistory asOwner(guide_.serverAs(QStringLiteral("hakoron_owner"), ClassOne));
                // An ordinary read is enough to make the program connect and create its tables.
                // The list is empty as the database is new, but a failed connection could look the
                // same, so the next line asks for the server's problem.
                EXPECT_TRUE(asOwner.history.classMembers(ClassOne, at(1, 0, 0)).empty());
                ASSERT_EQ(asOwner.connection.serverProblem(), ServerProblem::None);
                tablesMade = true;
            }
            // An empty text means the script ran without complaint. The first block that fails
            // ends the setup, since later blocks build on the earlier ones.
            ASSERT_EQ(PrivatePostgres::psql(block.database, block.role, block.script).toStdString(), "")
                << "as " << block.role.toStdString() << ":\n"
                << block.script.toStdString();
        }
        // Catches a guide that no longer has a block for the owner, in which case the tables would
        // never have been made.
        ASSERT_TRUE(tablesMade) << "no block of the guide runs as the owner after the program made the tables";
    }

    // Callers write the role and the statement with the guide's names, and both are renamed here.
    // Expected rows that contain such a name have to be renamed by the caller, as the class_roles
    // row below is.
    PrivatePostgres::Outcome runAs(const QString& guideRole, const QString& statement) const
    {
        return PrivatePostgres::runAs(guide_.database(), guide_.role(guideRole), guide_.renamed(statement));
    }

    GuideServer guide_;
};

// Gives only the text of the statement; nothing is stored until runAs sends it.
QString insertAnswer(const char* answerId, const QString& className, const char* computer, const QString& child)
{
    return testing::answerAddedByHand(QLatin1String(answerId), className, QLatin1String(computer), child);
}

// With this ending PostgreSQL skips a row whose answer_id is already there instead of reporting an
// error, so an answer may be sent twice and is kept once.
QString onConflict(const QString& insert) { return insert + QStringLiteral(" ON CONFLICT (answer_id) DO NOTHING"); }

TEST_F(ClassRights, eachRoleTheGuideSetsUpMayDoWhatItSaysAndNoMore)
{
    // The owner puts in one answer for the first class and two for the second. The uneven numbers
    // show which class a role sees: a count of 1 or 2 is one class, 3 would be both.
    for (const char* answerId : { "one-a", "two-a", "two-b" }) {
        const QString className = QLatin1String(answerId).startsWith(QLatin1String("one")) ? ClassOne : ClassTwo;
        ASSERT_TRUE(runAs(QStringLiteral("hakoron_owner"), insertAnswer(answerId, className, "pc-01", Taro)).done);
    }
    // Names the second class but is sent by the first class's role, once plainly and once with the
    // ON CONFLICT ending.
    const QString forged = insertAnswer("forged", ClassTwo, "teacher-laptop", QStringLiteral("にせもの"));
    // Run in order; a refusal names the words of the server's reason.
    const struct {
        const char* what;
        const char* role;
        QString statement;
        // What the statement returns, and nothing for one that returns no rows. A policy hides
        // rows from a SELECT without an error, so the teacher's count for the other class is
        // expected to be 0 and not a refusal.
        QStringList rows;
        // Null means the statement must succeed. "permission denied" stands for a right the role
        // lacks altogether, on the table, column or schema; "row-level security" for a role that
        // may insert but not this row. The rows build on each other: one-b, added by class_3_1 and
        // then repeated, makes the teacher's count for 3年1組 come to 2, and the owner's too.
        const char* refusal = nullptr;
    } cases[] = {
        { "a class's role counts its own class only",
          "class_3_1",
          QStringLiteral("SELECT count(*) FROM answers"),
          { QStringLiteral("1") } },
        { "and sees its own class's ids only",
          "class_3_1",
          QStringLiteral("SELECT answer_id FROM answers ORDER BY 1"),
          { QStringLiteral("one-a") } },
        { "as the other class's role does",
          "class_3_2",
          QStringLiteral("SELECT answer_id FROM answers ORDER BY 1"),
          { QStringLiteral("two-a"), QStringLiteral("two-b") } },
        { "a class's role reads no other column",
          "class_3_1",
          QStringLiteral("SELECT child FROM answers"),
          {},
          "permission denied" },
        { "a class's role adds an answer of its class",
          "class_3_1",
          onConflict(insertAnswer("one-b", ClassOne, "pc-02", Hanako)),
          {} },
        { "and the same answer again, which stays once",
          "class_3_1",
          onConflict(insertAnswer("one-b", ClassOne, "pc-02", Hanako)),
          {} },
        { "a class's role adds nothing for another class", "class_3_1", forged, {}, "row-level security" },
        { "not even through ON CONFLICT", "class_3_1", onConflict(forged), {}, "row-level security" },
        { "nor moves answers",
          "class_3_1",
          QStringLiteral("UPDATE answers SET class_name = '3年1組'"),
          {},
          "permission denied" },
        { "nor removes them", "class_3_1", QStringLiteral("DELETE FROM answers"), {}, "permission denied" },
        { "nor writes for another class",
          "class_3_1",
          QStringLiteral("INSERT INTO class_roles VALUES ('class_3_1', '3年2組', 'send')"),
          {},
          "permission denied" },
        { "a class's role reads its own line of class_roles only",
          "class_3_1",
          QStringLiteral("SELECT role_name || ' ' || class_name || ' ' || may FROM class_roles"),
          { guide_.renamed(QStringLiteral("class_3_1 3年1組 send")) } },
        { "a class's role makes no tables",
          "class_3_1",
          QStringLiteral("CREATE TABLE answers_copy (id INTEGER)"),
          {},
          "permission denied" },
        { "a teacher sees the teacher's class only",
          "teacher_3_1",
          QStringLiteral("SELECT class_name || ' ' || count(*) FROM answers GROUP BY class_name"),
          { QStringLiteral("3年1組 2") } },
        { "not one row of the other class",
          "teacher_3_1",
          QStringLiteral("SELECT count(*) FROM answers WHERE class_name = '3年2組'"),
          { QStringLiteral("0") } },
        { "and reads every column of its own",
          "teacher_3_1",
          QStringLiteral("SELECT child FROM answers ORDER BY answer_id"),
          { Taro, Hanako } },
        { "a teacher adds nothing",
          "teacher_3_1",
          insertAnswer("teacher", ClassOne, "pc-01", Taro),
          {},
          "permission denied" },
        { "the owner sees every class, and no forged answer",
          "hakoron_owner",
          QStringLiteral("SELECT class_name || ' ' || count(*) FROM answers GROUP BY class_name ORDER BY 1"),
          { QStringLiteral("3年1組 2"), QStringLiteral("3年2組 2") } },
        { "and every line of class_roles",
          "hakoron_owner",
          QStringLiteral("SELECT count(*) FROM class_roles"),
          { QStringLiteral("3") } },
    };
    for (const auto& example : cases) {
        const PrivatePostgres::Outcome outcome = runAs(QLatin1String(example.role), example.statement);
        if (example.refusal == nullptr) {
            EXPECT_TRUE(outcome.done) << example.what << ": " << outcome.error.toStdString();
            EXPECT_EQ(outcome.values, example.rows) << example.what;
        } else {
            // Being refused is not enough: the reason has to match as well, so that a typing error
            // in a statement does not pass for a missing right.
            EXPECT_FALSE(outcome.done) << example.what;
            EXPECT_TRUE(outcome.error.contains(QLatin1String(example.refusal)))
                << example.what << ": " << outcome.error.toStdString();
            // The code the program reads the refusal by, in any language.
            EXPECT_EQ(outcome.code, QStringLiteral("42501")) << example.what;
        }
    }
}

TEST_F(ClassRights, theProgramSendsAndTheTeachersViewReadsWithTheseRights)
{
    const ClassScope classOnePc { ClassOne, QStringLiteral("pc-01") };
    Computer classOne(classOnePc);
    // The computer's name is the same as in the first class, so the two can be told apart by their
    // class alone.
    Computer classTwo({ ClassTwo, QStringLiteral("pc-01") });
    ASSERT_TRUE(classOne.store.recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right)));
    ASSERT_TRUE(classOne.store.recorder.record(answerOf(Taro, at(3, 9, 1), MistakeKind::FarOff)));
    ASSERT_TRUE(classTwo.store.recorder.record(answerOf(Hanako, at(3, 9, 0), MistakeKind::Right)));
    // Taken before sending, so the very same rows can be offered to the server again below. The
    // limit of 10 is above the two answers recorded.
    const std::vector<TransferRow> classOneRows = classOne.store.queue.waitingAnswers(10);

    ServerHistory asClassOne(guide_.serverAs(QStringLiteral("class_3_1"), ClassOne));
    const SendOutcome sent = sendWaitingAnswers(classOne.store.queue, asClassOne.history);
    EXPECT_EQ(sent.sent, 2);
    EXPECT_EQ(sent.problem, ServerProblem::None);
    // The repeat has to be accepted, or a computer that missed the reply could never finish
    // sending. The count of 3 further down, two answers and one, shows that nothing was stored
    // twice.
    EXPECT_TRUE(asClassOne.history.receive(classOneRows)) << "a reply lost, the same answers come again";
    ServerHistory asClassTwo(guide_.serverAs(QStringLiteral("class_3_2"), ClassTwo));
    EXPECT_EQ(sendWaitingAnswers(classTwo.store.queue, asClassTwo.history).sent, 1);
    EXPECT_EQ(runAs(QStringLiteral("hakoron_owner"), QStringLiteral("SELECT count(*) FROM answers")).values,
              QStringList { QStringLiteral("3") });

    ServerHistory teacher(guide_.serverAs(QStringLiteral("teacher_3_1"), ClassOne), classOnePc);
    const std::vector<ClassMemberFigures> members = teacher.history.classMembers(ClassOne, at(1, 0, 0));
    // Taro's two answers make one member with a count of 2, not two members.
    ASSERT_EQ(members.size(), 1U);
    EXPECT_EQ(members[0].child, Taro);
    EXPECT_EQ(members[0].answers, 2);
    EXPECT_EQ(teacher.history.classAnswers(ClassOne).size(), 2U);
    // Compares the teacher's reading from the server with the store the answers came from, so a
    // value changed on the way there or back would show.
    EXPECT_EQ(teacher.answers.answersOf(Taro), classOne.store.answers.answersOf(Taro));
    // The class does have an answer by now, so the empty list comes from the policy and not from a
    // lack of data.
    EXPECT_TRUE(teacher.history.classMembers(ClassTwo, at(1, 0, 0)).empty()) << "another teacher's class";
    EXPECT_TRUE(teacher.history.classAnswers(ClassTwo).empty());
    // Hidden rows are no error to the server. The connection reports no problem, and mayReadClass
    // is needed to tell a class without answers from one the role may not read.
    EXPECT_EQ(teacher.connection.serverProblem(), ServerProblem::None);

    // An empty list says why: the teacher is not listed for the class, which
    // has answers, while the owner, above the policies, is not told so.
    EXPECT_EQ(teacher.history.mayReadClass(ClassOne), true);
    EXPECT_EQ(teacher.history.mayReadClass(ClassTwo), false);
    // The report has to carry this on, because the window below gets it from there.
    EXPECT_FALSE(ClassReport(teacher.history, ClassTwo, Today).roleMayRead());
    EXPECT_TRUE(ClassReport(teacher.history, ClassOne, Today).roleMayRead());
    testing::ScreenHarness h;
    ClassViewWindow view(guide_.serverAs(QStringLiteral("teacher_3_1"), ClassTwo), h.prompter, h.help, h.spriteSheet);
    // The report is handed over ready made, so this checks what the window says about it and not
    // how the window fetches one.
    view.showReport(ClassReport(teacher.history, ClassTwo, Today));
    const auto* said = view.findChild<QLabel*>(QStringLiteral("serverProblem"));
    // Has to stop the test here, as the lines below use the pointer.
    ASSERT_NE(said, nullptr);
    // The message names the table in which the teacher's line is missing, so it points to what has
    // to be filled in.
    EXPECT_TRUE(said->text().contains(QStringLiteral("class_roles"))) << said->text().toStdString();
    // The window itself is never shown here, so isVisible would be false for each label in it.
    // isHidden tells whether the label itself was hidden.
    EXPECT_FALSE(said->isHidden());
    ServerHistory owner(guide_.serverAs(QStringLiteral("hakoron_owner"), ClassOne));
    // No answer was ever stored for this class, and the owner may still read it, so the right is
    // not worked out from the rows that come back.
    EXPECT_EQ(owner.history.mayReadClass(QStringLiteral("3年3組")), true);
    EXPECT_TRUE(ClassReport(owner.history, QStringLiteral("3年3組"), Today).roleMayRead());
    EXPECT_EQ(teacher.connection.serverProblem(), ServerProblem::None);
}

// A computer set up with a role that does not write for its class keeps
// its answers, and the parent's view says it lacks the rights.
TEST_F(ClassRights, aRoleThatDoesNotWriteForTheComputersClassIsToldItLacksTheRights)
{
    // The two roles fail in different ways: class_3_1 may insert, but not for the second class,
    // while teacher_3_1 may not insert at all. The server gives both refusals the code 42501, as
    // the first test checks, and the program has to turn both into NoRights.
    const struct {
        const char* role;
        QString className;
    } cases[] = {
        { "class_3_1", ClassTwo },
        { "teacher_3_1", ClassOne },
    };
    for (const auto& example : cases) {
        // A new store in each round, so the queue holds just the one answer recorded below.
        Computer computer({ example.className, QStringLiteral("pc-01") });
        ASSERT_TRUE(computer.store.recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right)));
        ServerHistory server(guide_.serverAs(QLatin1String(example.role), example.className));
        const SendOutcome outcome = sendWaitingAnswers(computer.store.queue, server.history);
        EXPECT_EQ(outcome.sent, 0) << example.role;
        EXPECT_EQ(outcome.problem, ServerProblem::NoRights) << example.role;
        // The refused answer has to go on waiting, so that it can still be sent once the role is
        // put right.
        EXPECT_EQ(computer.store.queue.waitingCount(), 1) << example.role;
    }
    // Asked as the owner, who sees the rows of all classes; any other role could get 0 merely
    // because a policy hides what was stored.
    EXPECT_EQ(runAs(QStringLiteral("hakoron_owner"), QStringLiteral("SELECT count(*) FROM answers")).values,
              QStringList { QStringLiteral("0") });
}

} // namespace
} // namespace hakoron
