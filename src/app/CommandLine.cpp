/*
 * Wraps a QCommandLineParser so that parsing itself neither prints nor exits: an outcome that ends
 * the program comes back as a CommandLineExit, which printAndExit writes out. The constructor
 * registers help, version and Qt's own options; callers add theirs before parse() and read them
 * after it. Options that go through addOption() are also kept in a list from which helpText()
 * builds its table, while Qt's own go to the parser alone and so stay out of the help.
 */
#include "app/CommandLine.h"

#include "app/ProgramVersion.h"
#include "platform/ProgramTranslation.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace hakoron {

namespace {

// Given when the data folder cannot be made or entered, so that a script can tell this from a
// mistyped command line, which gives 2.
constexpr int FileProblemStatus = 1;
constexpr int MistakeStatus = 2;

// The options QGuiApplication and QApplication take out of argv
// themselves. They are read here only so that they are not refused.
void acceptQtOwnOptions(QCommandLineParser& parser)
{
    // These take the next word as their value. Were "platform" listed among the flags, the "xcb"
    // of "-platform xcb" would be left over as a positional argument and parse() would refuse it.
    const char* const withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",  "qmljsdebugger", "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",      "name",
        "style",       "stylesheet",
    };
    const char* const flags[] = { "reverse", "widgetcount", "nograb", "dograb", "sync" };
    for (const char* name : withValue)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : flags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString()));
}

// Qt words its parse errors in English before any translation can be
// loaded; the three it gives are said again here, naming what was typed.
QString parseProblem(const QCommandLineParser& parser)
{
    // Unknown options come as a list of names, so no message has to be taken apart for them. The
    // separator closes one bracket and opens the next: foo and bar come out as 「foo」「bar」.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return early::translate("hakoron::CommandLine", "知らないオプション「%1」があります。")
            .arg(unknown.join(early::translate("hakoron::CommandLine", "」「")));
    // These match Qt's English wording exactly and capture the option's name. If the wording
    // differs, neither matches and the general sentence at the end is returned, so the user still
    // gets a message, only without the name.
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    static const QRegularExpression unexpected(QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    const QString said = parser.errorText();
    if (const QRegularExpressionMatch match = missing.match(said); match.hasMatch())
        return early::translate("hakoron::CommandLine", "「%1」の後に値がありません。").arg(match.captured(1));
    if (const QRegularExpressionMatch match = unexpected.match(said); match.hasMatch())
        return early::translate("hakoron::CommandLine", "「%1」には値を付けられません。").arg(match.captured(1));
    return early::translate("hakoron::CommandLine", "オプションを読み取れませんでした。");
}

// Builds the left column of the help: one-letter names get one dash, longer ones two, and the
// value's name follows in angle brackets. The names h and help give "-h, --help".
QString namesOf(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QStringLiteral(" <%1>").arg(option.valueName());
    return text;
}

} // namespace

CommandLine::CommandLine()
    : help_({ QStringLiteral("h"), QStringLiteral("help") },
            early::translate("hakoron::CommandLine", "オプションの一覧を表示して終わります。"))
    , version_({ QStringLiteral("v"), QStringLiteral("version") },
               early::translate("hakoron::CommandLine", "バージョンを表示して終わります。"))
{
    // Qt's own options are single-dash words (-platform xcb); with this mode
    // -h and -v still work as they read.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Added first, so these two head the table in the help, before whatever a caller adds later.
    addOption(help_);
    addOption(version_);
    acceptQtOwnOptions(parser_);
}

void CommandLine::addOption(const QCommandLineOption& option)
{
    parser_.addOption(option);
    listed_ << option;
}

std::optional<CommandLineExit> CommandLine::parse(const QStringList& arguments)
{
    // Taken before parsing because mistake() puts the name into its message.
    // "/usr/bin/hakoron-game" becomes "hakoron-game"; an empty list or an empty first argument
    // keeps the default name.
    if (!arguments.isEmpty() && !QFileInfo(arguments.first()).fileName().isEmpty())
        programName_ = QFileInfo(arguments.first()).fileName();
    // A parse error wins over the options below: "--help" together with an unknown option is
    // reported as a mistake, not answered with the help.
    if (!parser_.parse(arguments))
        return mistake(parseProblem(parser_));
    // Help wins when both it and the version are asked for, and both are answered before the check
    // for stray words, so "--help extra" still ends with status 0.
    if (parser_.isSet(help_))
        return CommandLineExit { helpText(), 0 };
    if (parser_.isSet(version_))
        return CommandLineExit { versionText(), 0 };
    // The game takes no file names; a stray word is most likely a mistyped option.
    if (!parser_.positionalArguments().isEmpty())
        return mistake(early::translate("hakoron::CommandLine",
                                        "余分な引数「%1」があります。このゲームはファイル名を受け取りません。")
                           .arg(parser_.positionalArguments().first()));
    return std::nullopt;
}

bool CommandLine::isSet(const QString& name) const { return parser_.isSet(name); }

QString CommandLine::value(const QString& name) const { return parser_.value(name); }

QStringList CommandLine::values(const QString& name) const { return parser_.values(name); }

QString CommandLine::helpText() const
{
    // The widest name column is measured first, then each one is padded to it. With only "-h,
    // --help" (10 characters) and "-v, --version" (13), the first gets three spaces so that the
    // descriptions line up.
    qsizetype width = 0;
    for (const QCommandLineOption& option : listed_)
        width = std::max(width, namesOf(option).size());
    QString options;
    for (const QCommandLineOption& option : listed_)
        options += QStringLiteral("  %1  %2\n").arg(namesOf(option).leftJustified(width), option.description());

    // Each sentence is one line of its own, so that a translation can
    // break it where its own language reads well.
    return early::translate("hakoron::CommandLine",
                            "使い方: hakoron [オプション]\n"
                            "        hakoron-game [オプション]\n"
                            "\n"
                            "ハコロン？は、小さな子どもがブロックの数を数えて遊ぶ学習ゲームです。\n"
                            "hakoron は、利用者ごとのデータフォルダー（$XDG_DATA_HOME/Hakoron か "
                            "~/.local/share/Hakoron、初めて使うときに作ります）でゲームを始めます。\n"
                            "hakoron-game は、今いるフォルダーか、--data-folder で指定したフォルダーで始めます。\n"
                            "オプションに書いたファイル名は、今いるフォルダーから探します。\n"
                            "\n"
                            "オプション:\n")
        + options
        + early::translate("hakoron::CommandLine",
                           "\n"
                           "-platform や -style などの Qt のオプションは、そのまま Qt に渡します。\n"
                           "記録の置き場所は、マニュアルページ hakoron(6) に書いてあります。\n");
}

QString CommandLine::versionText() { return QStringLiteral("Hakoron %1\n").arg(QLatin1String(ProgramVersion)); }

// Both values go into one arg() call, which fills them in together: the program's name lands in
// both places marked %1, and a "%1" typed by the user inside the second value is not replaced in
// turn.
CommandLineExit CommandLine::mistake(const QString& what) const
{
    return { early::translate("hakoron::CommandLine", "%1: %2\nオプションの一覧は「%1 --help」で見られます。\n")
                 .arg(programName_, what),
             MistakeStatus };
}

QCommandLineOption dataFolderOption()
{
    return { QStringLiteral("data-folder"),
             early::translate("hakoron::CommandLine", "記録・問題集・パターンを DIR に置きます（なければ作ります）。"),
             QStringLiteral("DIR") };
}

std::optional<CommandLineExit> enterDataFolder(const CommandLine& commandLine)
{
    // The option must have been added to this command line before parse(). An empty value counts
    // the same as no option and leaves the current folder alone.
    const QString folder = commandLine.value(dataFolderOption().names().first());
    if (folder.isEmpty())
        return std::nullopt;
    // mkpath() also succeeds when the folder already exists. The change of folder holds for the
    // whole process, so a relative file name used after this point is looked up in the data
    // folder.
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder))
        return CommandLineExit { early::translate("hakoron::CommandLine",
                                                  "%1: データのフォルダー「%2」を作れないか、開けません。\n")
                                     .arg(commandLine.programName(), folder),
                                 FileProblemStatus };
    return std::nullopt;
}

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    return arguments;
}

// Status 0 goes to standard output, so help and version can be piped; any other status goes to
// standard error. No line end is added here, so the text has to bring its own.
int printAndExit(const CommandLineExit& exit)
{
    std::FILE* const stream = exit.status == 0 ? stdout : stderr;
    std::fputs(exit.text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return exit.status;
}

} // namespace hakoron
