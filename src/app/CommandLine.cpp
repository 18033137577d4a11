#include "app/CommandLine.h"

#include "app/ProgramVersion.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace hakoron {

namespace {

constexpr int FileProblemStatus = 1;
constexpr int MistakeStatus = 2;

// The options QGuiApplication and QApplication take out of argv
// themselves. They are read here only so that they are not refused.
void acceptQtOwnOptions(QCommandLineParser& parser)
{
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
    : help_({ QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Print these options and exit."))
    , version_({ QStringLiteral("v"), QStringLiteral("version") }, QStringLiteral("Print the version and exit."))
{
    // Qt's own options are single-dash words (-platform xcb); with this mode
    // -h and -v still work as they read.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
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
    if (!arguments.isEmpty() && !QFileInfo(arguments.first()).fileName().isEmpty())
        programName_ = QFileInfo(arguments.first()).fileName();
    if (!parser_.parse(arguments))
        return mistake(parser_.errorText());
    if (parser_.isSet(help_))
        return CommandLineExit { helpText(), 0 };
    if (parser_.isSet(version_))
        return CommandLineExit { versionText(), 0 };
    // The game takes no file names; a stray word is most likely a mistyped option.
    if (!parser_.positionalArguments().isEmpty())
        return mistake(QStringLiteral("Unexpected argument '%1'.").arg(parser_.positionalArguments().first()));
    return std::nullopt;
}

bool CommandLine::isSet(const QString& name) const { return parser_.isSet(name); }

QString CommandLine::value(const QString& name) const { return parser_.value(name); }

QStringList CommandLine::values(const QString& name) const { return parser_.values(name); }

QString CommandLine::helpText() const
{
    qsizetype width = 0;
    for (const QCommandLineOption& option : listed_)
        width = std::max(width, namesOf(option).size());
    QString options;
    for (const QCommandLineOption& option : listed_)
        options += QStringLiteral("  %1  %2\n").arg(namesOf(option).leftJustified(width), option.description());

    return QStringLiteral("Usage: hakoron [options]\n"
                          "       hakoron-game [options]\n"
                          "\n"
                          "ハコロン？ (Hakoron): counting cubes for young children.\n"
                          "hakoron starts the game in the per-user data folder\n"
                          "($XDG_DATA_HOME/Hakoron or ~/.local/share/Hakoron), making it on first use;\n"
                          "hakoron-game starts it in the current folder, or in the one --data-folder names.\n"
                          "File names given to the options are read in the current folder.\n"
                          "\n"
                          "Options:\n")
        + options
        + QStringLiteral("\n"
                         "Qt's own options, such as -platform or -style, are passed on to Qt.\n"
                         "The manual page hakoron(6) tells where the records are kept.\n");
}

QString CommandLine::versionText() { return QStringLiteral("Hakoron %1\n").arg(QLatin1String(ProgramVersion)); }

CommandLineExit CommandLine::mistake(const QString& what) const
{
    return { QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(programName_, what), MistakeStatus };
}

QCommandLineOption dataFolderOption()
{
    return { QStringLiteral("data-folder"),
             QStringLiteral("Keep the records, question sets and patterns in DIR (made if missing)."),
             QStringLiteral("DIR") };
}

std::optional<CommandLineExit> enterDataFolder(const CommandLine& commandLine)
{
    const QString folder = commandLine.value(dataFolderOption().names().first());
    if (folder.isEmpty())
        return std::nullopt;
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder))
        return CommandLineExit { QStringLiteral("%1: データのフォルダー「%2」を作れないか、開けません。\n")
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

int printAndExit(const CommandLineExit& exit)
{
    std::FILE* const stream = exit.status == 0 ? stdout : stderr;
    std::fputs(exit.text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return exit.status;
}

} // namespace hakoron
