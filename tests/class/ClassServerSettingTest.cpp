/*
 * Checks how text typed into the settings becomes a usable class server, and how trouble with that
 * server is put into words. connectOptionsFrom turns libpq terms into quoted options or a problem
 * text, and readClassServerSetting joins such terms with a class name, taking them from the
 * settings store or the environment. The resulting ClassServerSetting decides whether ClassSync
 * has an identity and which sentences classModeNote writes. The last two tests sort error messages
 * and SQLSTATE codes into ServerProblem values, which classModeNote takes as its second argument.
 */
#include "history/ClassServerSetting.h"
#include "history/ClassServerConnection.h"
#include "history/ClassSync.h"
#include "support/ScratchFolder.h"

#include <QProcessEnvironment>
#include <QSettings>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::ScratchFolder;

// One input for connectOptionsFrom with its outcome. A row fills either options or problemPart and
// leaves the other empty, and the test loop picks its branch by whether options is empty.
struct TermsCase {
    const char* terms;
    const char* options; // empty when refused
    // Compared as a substring, so the wording around it may change as long as the offending term
    // or the key word still appears.
    const char* problemPart;
};

// Accepted terms come back in the order given, names in lower case and values in single quotes.
// Each default is added after them only where the terms did not set it: connect_timeout=2 in the
// third case stays '2', and the default of 5 is not added. The statement timeout travels in the
// options term, which is why a given options term is refused rather than merged.
TEST(ClassServerSetting, libpqTermsAreCheckedAndPassedOnQuoted)
{
    const std::vector<TermsCase> cases {
        { "service=hakoron",
          "service='hakoron';connect_timeout=5;application_name=hakoron;tcp_user_timeout=20000;"
          "options='-c statement_timeout=20000'",
          "" },
        { "host=db.school.example port=5432 dbname=hakoron user=class3 sslmode=verify-full",
          "host='db.school.example';port='5432';dbname='hakoron';user='class3';sslmode='verify-full';"
          "connect_timeout=5;application_name=hakoron;tcp_user_timeout=20000;options='-c statement_timeout=20000'",
          "" },
        { " HOST = db  connect_timeout=2 application_name='ハコロン 3組' tcp_user_timeout=9000",
          "host='db';connect_timeout='2';application_name='ハコロン 3組';tcp_user_timeout='9000';"
          "options='-c statement_timeout=20000'",
          "" },
        { R"(user='o\'hara' dbname=a\ b)",
          R"(user='o\'hara';dbname='a b';connect_timeout=5;application_name=hakoron;tcp_user_timeout=20000;)"
          R"(options='-c statement_timeout=20000')",
          "" },
        // A password never stands in the settings; it belongs in ~/.pgpass.
        { "host=db password=secret", "", "~/.pgpass" },
        { "host=db sslpassword=secret", "", "~/.pgpass" },
        { "host=db passwrd=secret", "", "「passwrd」" },
        { "host=db options='-c search_path=x'", "", "「options」" },
        { "host=db dbname='unfinished", "", "読めません" },
        { "host db", "", "読めません" },
        { "host=db;dbname=other", "", "「;」" },
        { "   ", "", "空" },
    };
    for (const TermsCase& example : cases) {
        // Declared inside the loop so that a problem text from one case cannot satisfy the next.
        QString problem;
        const std::optional<QString> options = connectOptionsFrom(QString::fromUtf8(example.terms), problem);
        if (*example.options != '\0') {
            // Must be an ASSERT, because the next line dereferences the optional. A failure here
            // therefore ends the test before the remaining cases run.
            ASSERT_TRUE(options) << example.terms << ": " << problem.toStdString();
            EXPECT_EQ(*options, QString::fromUtf8(example.options)) << example.terms;
        } else {
            EXPECT_FALSE(options) << example.terms;
            // The text has to name the term at fault, such as 「passwrd」, so that whoever typed it
            // can find it.
            EXPECT_TRUE(problem.contains(QString::fromUtf8(example.problemPart)))
                << example.terms << ": " << problem.toStdString();
        }
    }
}

// The steps build on each other: the store and the environment keep what earlier steps put there,
// so the order of the blocks matters. It goes from nothing set, to the store alone, to an
// environment that overrides both values, to an environment whose terms are refused.
TEST(ClassServerSetting, comesFromTheClassGroupAndTheEnvironmentWins)
{
    ScratchFolder folder;
    // An INI file in the scratch folder keeps the test away from the settings of the person
    // running it.
    QSettings store(folder.path(QStringLiteral("settings.ini")), QSettings::IniFormat);
    // A default-constructed environment is empty, so HAKORON_ variables set on the machine running
    // the test have no influence.
    QProcessEnvironment environment;

    EXPECT_FALSE(readClassServerSetting(store, environment).given) << "class mode is off without the setting";

    store.setValue(QStringLiteral("Class/Database"), QStringLiteral("service=school"));
    store.setValue(QStringLiteral("Class/Name"), QStringLiteral("3年1組"));
    ClassServerSetting setting = readClassServerSetting(store, environment);
    ASSERT_TRUE(setting.server);
    EXPECT_EQ(setting.server->className, QStringLiteral("3年1組"));
    // Only the beginning is compared, since the defaults that follow are covered by the test of
    // the terms.
    EXPECT_TRUE(setting.server->connectOptions.startsWith(QStringLiteral("service='school'")));

    environment.insert(QStringLiteral("HAKORON_DATABASE"), QStringLiteral("host=/run/school"));
    environment.insert(QStringLiteral("HAKORON_CLASS"), QStringLiteral("3年2組"));
    setting = readClassServerSetting(store, environment);
    ASSERT_TRUE(setting.server);
    EXPECT_EQ(setting.server->className, QStringLiteral("3年2組"));
    EXPECT_TRUE(setting.server->connectOptions.startsWith(QStringLiteral("host='/run/school'")));

    // Given but unusable: the class is still known, so answers wait for a
    // setting that works.
    environment.insert(QStringLiteral("HAKORON_DATABASE"), QStringLiteral("host=db password=x"));
    // The store still holds the working service=school, yet there is no fallback to it: refused
    // terms in the environment leave server empty. Falling back would send the answers to a server
    // other than the one asked for.
    setting = readClassServerSetting(store, environment);
    EXPECT_TRUE(setting.given);
    EXPECT_FALSE(setting.server);
    EXPECT_EQ(setting.className, QStringLiteral("3年2組"));
    EXPECT_FALSE(setting.problem.isEmpty());
}

// A server but no class: the answers would go out with a class no
// teacher's view shows, and the server refuses them to every class's role.
TEST(ClassServerSetting, aServerWithoutAClassNameIsRefusedAndTheAnswersStayHome)
{
    ScratchFolder folder;
    QSettings store(folder.path(QStringLiteral("settings.ini")), QSettings::IniFormat);
    store.setValue(QStringLiteral("Class/Database"), QStringLiteral("service=school"));
    // A name made of spaces counts as missing, just like an empty one.
    for (const char* name : { "", "   " }) {
        store.setValue(QStringLiteral("Class/Name"), QString::fromUtf8(name));
        const ClassServerSetting setting = readClassServerSetting(store, QProcessEnvironment());
        // given stays true without a usable server. It separates a faulty setting, which has to be
        // explained, from a computer that was never set up for a class.
        EXPECT_TRUE(setting.given) << "the class menu says why class mode is off";
        EXPECT_FALSE(setting.server) << "nothing is sent";
        EXPECT_TRUE(setting.problem.contains(QStringLiteral("クラスの名前"))) << setting.problem.toStdString();
        // The problem names the environment variable too, because the class name may come from
        // either place.
        EXPECT_TRUE(setting.problem.contains(QStringLiteral("HAKORON_CLASS"))) << setting.problem.toStdString();
        const ClassSync sync(setting, folder.path(QStringLiteral("history.sqlite")));
        EXPECT_FALSE(sync.identity()) << "answers are recorded as at home, waiting for no server";
        const QString note = classModeNote(setting, ServerProblem::None, 0);
        // With no problem and nothing waiting, a usable setting would yield the sentence that
        // everything was sent. Here that would be untrue, so the setting's own problem has to take
        // its place.
        EXPECT_FALSE(note.contains(QStringLiteral("送りました"))) << note.toStdString();
        EXPECT_TRUE(note.contains(QStringLiteral("クラスの名前"))) << note.toStdString();
    }
    // The counterpart: the same store with a real name gives an identity, so the refusals above
    // came from the name alone.
    store.setValue(QStringLiteral("Class/Name"), QStringLiteral("3年1組"));
    const ClassServerSetting named = readClassServerSetting(store, QProcessEnvironment());
    ASSERT_TRUE(ClassSync(named, folder.path(QStringLiteral("history.sqlite"))).identity());
    EXPECT_EQ(ClassSync(named, folder.path(QStringLiteral("history.sqlite"))).identity()->className,
              QStringLiteral("3年1組"));
}

TEST(ClassModeNote, tellsWhatWaitsAndWhyInJapanese)
{
    // The values are, in order, given, className, server and problem.
    ClassServerSetting usable {
        true, QStringLiteral("1組"), ClassServer { QStringLiteral("service='s'"), QStringLiteral("1組") }, {}
    };
    // Without a setting the note stays empty even with a server problem and five answers waiting,
    // so a computer at home sees nothing about classes.
    EXPECT_TRUE(classModeNote(ClassServerSetting {}, ServerProblem::Unreachable, 5).isEmpty());
    EXPECT_EQ(classModeNote(usable, ServerProblem::None, 0),
              QStringLiteral("答えはすべてクラスのサーバーへ送りました。"));
    const QString refused = classModeNote(usable, ServerProblem::LoginRefused, 3);
    EXPECT_TRUE(refused.contains(QStringLiteral("3 件"))) << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("ログインできません"))) << refused.toStdString();
    EXPECT_TRUE(classModeNote(usable, ServerProblem::Unreachable, 1).contains(QStringLiteral("つながりません")));
    // A setting that was given but has no server. Its note ends with the setting's problem,
    // preceded by the number waiting if there are any: two waiting gives both parts, none gives
    // the problem alone.
    ClassServerSetting broken { true, QStringLiteral("1組"), std::nullopt, QStringLiteral("設定の問題。") };
    EXPECT_TRUE(classModeNote(broken, ServerProblem::None, 2).endsWith(QStringLiteral("設定の問題。")));
    EXPECT_TRUE(classModeNote(broken, ServerProblem::None, 2).contains(QStringLiteral("2 件")));
    // Nothing went to a server the setting does not let the program use.
    EXPECT_EQ(classModeNote(broken, ServerProblem::None, 0), QStringLiteral("設定の問題。"));
}

} // namespace
} // namespace hakoron

namespace hakoron {
namespace {

// The messages as libpq and Qt give them, whole.
TEST(ServerProblem, isReadFromTheServersMessage)
{
    // Several kinds share the opening "connection to server ... failed", so those words alone must
    // not decide. A refused password and a failed certificate check are recognised by what
    // follows, and only the rest counts as Unreachable. Text that fits no kind becomes Other, and
    // an empty message means None.
    const struct {
        const char* message;
        ServerProblem problem;
    } cases[] = {
        { R"(connection to server on socket "/tmp/pg/.s.PGSQL.5432" failed: No such file or directory)",
          ServerProblem::Unreachable },
        { R"(could not translate host name "db.school" to address: Name or service not known)",
          ServerProblem::Unreachable },
        { "connection to server at \"10.0.0.5\", port 5432 failed: timeout expired", ServerProblem::Unreachable },
        { R"(connection to server on socket "/tmp/pg/.s.PGSQL.5432" failed: FATAL:  password authentication failed for user "class3")",
          ServerProblem::LoginRefused },
        { "fe_sendauth: no password supplied", ServerProblem::LoginRefused },
        { R"(FATAL:  role "class3" does not exist)", ServerProblem::LoginRefused },
        { "ERROR:  permission denied for schema public", ServerProblem::NoRights },
        { R"(ERROR:  new row violates row-level security policy for table "answers")", ServerProblem::NoRights },
        { "Driver not loaded", ServerProblem::NoDriver },
        // The certificate, not the network, though libpq's words begin alike.
        { "connection to server at \"db\" (192.168.10.5), port 5432 failed: root certificate file "
          "\"/home/t/.postgresql/root.crt\" does not exist\nEither provide the file or change sslmode to disable "
          "server certificate verification.",
          ServerProblem::Certificate },
        { "connection to server at \"db\" (192.168.10.5), port 5432 failed: SSL error: certificate verify failed",
          ServerProblem::Certificate },
        { "connection to server at \"192.168.10.5\", port 5432 failed: server certificate for \"db\" (and 1 other "
          "name) does not match host name \"192.168.10.5\"",
          ServerProblem::Certificate },
        { "ERROR:  disk full", ServerProblem::Other },
        { "", ServerProblem::None },
    };
    for (const auto& example : cases)
        EXPECT_EQ(serverProblemOf(QString::fromUtf8(example.message)), example.problem) << example.message;
}

// A server set to speak Japanese words its refusals in Japanese; their
// SQLSTATE still tells them apart.
TEST(ServerProblem, isReadFromTheStatementsCodeInAnyLanguage)
{
    // The code outranks the words: 42501, PostgreSQL's code for insufficient privilege, gives
    // NoRights for both Japanese messages, though none of the English phrases occur in them. A
    // code of no special interest, such as 53100, ends as Other.
    const struct {
        const char* message;
        const char* code;
        ServerProblem problem;
    } cases[] = {
        { "ERROR:  新しい行はテーブル\"answers\"の行レベルセキュリティポリシーに違反しています", "42501",
          ServerProblem::NoRights },
        { "ERROR:  テーブルanswersへのアクセスが拒否されました", "42501", ServerProblem::NoRights },
        { "FATAL:  ユーザー\"class3\"のパスワード認証に失敗しました", "28P01", ServerProblem::LoginRefused },
        { "ERROR:  ディスクがいっぱいです", "53100", ServerProblem::Other },
        // Without a code, the words are read as before.
        { "ERROR:  permission denied for table answers", "", ServerProblem::NoRights },
    };
    for (const auto& example : cases) {
        // The server's words go in as the database text and the SQLSTATE as the native error code;
        // the first argument, the driver's text, stays empty.
        const QSqlError error(QString(), QString::fromUtf8(example.message), QSqlError::StatementError,
                              QString::fromLatin1(example.code));
        EXPECT_EQ(serverProblemOf(error), example.problem) << example.message;
    }
}

} // namespace
} // namespace hakoron
