/*
 * Works out from the environment and the settings file which class server to use, and under which
 * class name. readClassServerSetting picks the two values, and connectOptionsFrom has the server's
 * terms split, checks them and writes them out again, quoted, for Qt's PostgreSQL driver. What
 * goes wrong comes back as a Japanese message for the user in the setting's problem, next to a
 * flag that tells a faulty setting from none at all. No connection is made here.
 */
#include "history/ClassServerSetting.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStringList>
#include <QSysInfo>

#include <set>
#include <utility>
#include <vector>

namespace hakoron {

namespace {

// The message about a missing class name in readClassServerSetting spells out the section, the key
// and the variable, so a change to the names here has to be made there too.
const QString DatabaseKey = QStringLiteral("Class/Database");
const QString NameKey = QStringLiteral("Class/Name");
const QString DatabaseVariable = QStringLiteral("HAKORON_DATABASE");
const QString NameVariable = QStringLiteral("HAKORON_CLASS");

// libpq takes connect_timeout in seconds, but tcp_user_timeout and PostgreSQL's statement_timeout
// in milliseconds, so 20000 is 20 seconds.
constexpr int ConnectTimeoutSeconds = 5;
constexpr int LineTimeoutMilliseconds = 20000;

// libpq's terms that say where the server is, who logs in and how the
// line is secured. Others are refused, so that a misspelt term is found
// at once instead of being ignored.
const std::set<QString> KnownTerms {
    QStringLiteral("service"),
    QStringLiteral("host"),
    QStringLiteral("hostaddr"),
    QStringLiteral("port"),
    QStringLiteral("dbname"),
    QStringLiteral("user"),
    QStringLiteral("passfile"),
    QStringLiteral("sslmode"),
    QStringLiteral("sslrootcert"),
    QStringLiteral("sslcert"),
    QStringLiteral("sslkey"),
    QStringLiteral("sslcrl"),
    QStringLiteral("sslcrldir"),
    QStringLiteral("sslsni"),
    QStringLiteral("gssencmode"),
    QStringLiteral("krbsrvname"),
    QStringLiteral("channel_binding"),
    QStringLiteral("connect_timeout"),
    QStringLiteral("application_name"),
    QStringLiteral("target_session_attrs"),
    QStringLiteral("keepalives"),
    QStringLiteral("keepalives_idle"),
    QStringLiteral("keepalives_interval"),
    QStringLiteral("keepalives_count"),
    QStringLiteral("tcp_user_timeout"),
};

// Secrets that must not stand in a settings file.
const std::set<QString> SecretTerms { QStringLiteral("password"), QStringLiteral("sslpassword") };

using Term = std::pair<QString, QString>;

// libpq's key = value list: values may be quoted with single quotes, and
// a backslash takes the next character as it is.
std::optional<std::vector<Term>> splitTerms(const QString& text, QString& problem)
{
    // One position, at, moves through the text and is shared by the lambdas and the loop. "host=db
    // port = 5433" gives (host, db) and (port, 5433), since spaces around the equals sign are
    // skipped.
    std::vector<Term> terms;
    qsizetype at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size() && text[at].isSpace())
            ++at;
    };
    const auto unreadable = [&] {
        problem = QCoreApplication::translate("hakoron::ClassServerSetting",
                                              "クラスのサーバーの設定が読めません（%1 文字目のあたり）。")
                      .arg(at + 1);
        return std::nullopt;
    };
    for (skipSpaces(); at < text.size(); skipSpaces()) {
        QString key;
        while (at < text.size() && (text[at].isLetterOrNumber() || text[at] == QLatin1Char('_')))
            key += text[at++];
        skipSpaces();
        // The key stops at the first character that is no letter, digit or underscore. "my-key=1"
        // stops at the hyphen with at = 2, and the message names character 3, counting from 1.
        if (key.isEmpty() || at >= text.size() || text[at] != QLatin1Char('='))
            return unreadable();
        ++at;
        skipSpaces();
        QString value;
        // Spaces after the equals sign are already skipped, so an empty value before another term
        // has to be written as ''. In "host= port=5432" the host would become "port=5432".
        const bool quoted = at < text.size() && text[at] == QLatin1Char('\'');
        if (quoted)
            ++at;
        for (; at < text.size(); ++at) {
            const QChar character = text[at];
            if (quoted ? character == QLatin1Char('\'') : character.isSpace())
                break;
            // Stepping over the backslash first lets an escaped quote or space into the value
            // without ending it. A backslash at the very end has nothing to escape and makes the
            // text unreadable.
            if (character == QLatin1Char('\\') && ++at >= text.size())
                return unreadable();
            value += text[at];
        }
        // The loop ran out of text before it met the closing quote.
        if (quoted && at >= text.size())
            return unreadable();
        if (quoted)
            ++at;
        // Lower case lets "Host" match the known terms, and "PASSWORD" the secret ones.
        terms.emplace_back(key.toLower(), value);
    }
    return terms;
}

QString quotedValue(QString value)
{
    // Backslashes are doubled before quotes are escaped; the other way round, the backslash put
    // before a quote would be doubled as well. The value a'b\c becomes 'a\'b\\c', which splitTerms
    // would read back unchanged.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

QString firstGiven(const QProcessEnvironment& environment, const QString& variable, QSettings& store,
                   const QString& key)
{
    // A variable that is unset or blank falls back to the settings file, so a blank one cannot
    // switch a stored value off. The server and the class name are looked up separately and may
    // come from different places.
    const QString fromEnvironment = environment.value(variable).trimmed();
    return fromEnvironment.isEmpty() ? store.value(key).toString().trimmed() : fromEnvironment;
}

} // namespace

std::optional<QString> connectOptionsFrom(const QString& terms, QString& problem)
{
    // For "host=db" the result is
    // host='db';connect_timeout=5;application_name=hakoron;tcp_user_timeout=20000;options='-c
    // statement_timeout=20000'. Whenever the result is empty, problem holds the message.
    const std::optional<std::vector<Term>> split = splitTerms(terms, problem);
    if (!split)
        return std::nullopt;
    if (split->empty()) {
        problem = QCoreApplication::translate("hakoron::ClassServerSetting", "クラスのサーバーの設定が空です。");
        return std::nullopt;
    }
    QStringList options;
    QStringList givenKeys;
    for (const auto& [key, value] : *split) {
        // This comes before the check for known terms, which a password would fail too, but with a
        // message that does not say where to put it.
        if (SecretTerms.count(key) > 0) {
            problem = QCoreApplication::translate(
                "hakoron::ClassServerSetting",
                "クラスのサーバーの設定にパスワードが書かれています。パスワードは設定に書かず、"
                "~/.pgpass に書いてください。");
            return std::nullopt;
        }
        if (KnownTerms.count(key) == 0) {
            problem = QCoreApplication::translate("hakoron::ClassServerSetting",
                                                  "クラスのサーバーの設定に、使えない項目「%1」があります。")
                          .arg(key);
            return std::nullopt;
        }
        // Qt's driver reads a semicolon as a space between terms.
        if (value.contains(QLatin1Char(';'))) {
            problem = QCoreApplication::translate("hakoron::ClassServerSetting",
                                                  "クラスのサーバーの設定の「%1」に「;」は使えません。")
                          .arg(key);
            return std::nullopt;
        }
        givenKeys.append(key);
        options.append(key + QLatin1Char('=') + quotedValue(value));
    }
    // The defaults go in only for terms not given, so a setting can choose its own.
    if (!givenKeys.contains(QStringLiteral("connect_timeout")))
        options.append(QStringLiteral("connect_timeout=%1").arg(ConnectTimeoutSeconds));
    if (!givenKeys.contains(QStringLiteral("application_name")))
        options.append(QStringLiteral("application_name=hakoron"));
    // A line that goes dead in the middle of a send, or a statement kept
    // waiting on the server, ends in an error instead of holding the
    // sending thread for ever.
    if (!givenKeys.contains(QStringLiteral("tcp_user_timeout")))
        options.append(QStringLiteral("tcp_user_timeout=%1").arg(LineTimeoutMilliseconds));
    // Needs no such check, because "options" is not among the known terms and cannot have been
    // given. The quotes keep the space inside the value.
    options.append(QStringLiteral("options='-c statement_timeout=%1'").arg(LineTimeoutMilliseconds));
    return options.join(QLatin1Char(';'));
}

ClassServerSetting readClassServerSetting(QSettings& store, const QProcessEnvironment& environment)
{
    ClassServerSetting setting;
    const QString terms = firstGiven(environment, DatabaseVariable, store, DatabaseKey);
    if (terms.isEmpty())
        return setting;
    // Set before anything is checked, so that a setting with a problem still counts as given.
    setting.given = true;
    setting.className = firstGiven(environment, NameVariable, store, NameKey);
    // Answers of no class would reach no teacher's view, and the server
    // refuses them to every class's role.
    if (setting.className.isEmpty()) {
        setting.problem
            = QCoreApplication::translate("hakoron::ClassServerSetting",
                                          "クラスの名前が設定されていないので、答えはクラスのサーバーへ送らず、"
                                          "このコンピューターにだけ記録します。設定ファイルの [Class] の Name"
                                          "（または環境変数 HAKORON_CLASS）にクラスの名前を書いてください。");
        return setting;
    }
    // When the terms are refused, the call has filled in the problem and no server is set.
    if (std::optional<QString> options = connectOptionsFrom(terms, setting.problem))
        setting.server = ClassServer { *options, setting.className };
    return setting;
}

QString computerName()
{
    const QString name = QSysInfo::machineHostName();
    // Computers without a host name all share "?", so classMembers would count children of the
    // same name on them as one.
    return name.isEmpty() ? QStringLiteral("?") : name;
}

} // namespace hakoron
