#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace hakoron {

// What to print when the command line ends the program before any window:
// the help, the version, or what was wrong (on standard error, status 2).
struct CommandLineExit {
    QString text;
    int status = 0;
};

// The program's options, read before the application object exists so that
// --help and --version answer without a display.
//
// A command of its own (a batch job, say) adds its options before parse()
// and reads them afterwards through isSet() and value(); main hands the
// parsed CommandLine on to it. Added options appear in --help in the order
// they were added.
class CommandLine {
public:
    CommandLine();

    void addOption(const QCommandLineOption& option);

    // The arguments as the program got them, its own name first. Returns what
    // to print and the exit status when the program should end here, nothing
    // when it goes on. Qt's own options (-platform, -style, -display …) are
    // accepted and left in place for the application object.
    std::optional<CommandLineExit> parse(const QStringList& arguments);

    bool isSet(const QString& name) const;
    QString value(const QString& name) const;
    QStringList values(const QString& name) const;
    // For a command that reads its options from a parser of its own kind.
    const QCommandLineParser& parser() const { return parser_; }

    // The name the program was started by ("hakoron" through the launcher),
    // for messages that name the command the user typed.
    const QString& programName() const { return programName_; }

    QString helpText() const;
    static QString versionText();
    // A mistake on the command line found after parse(), worded like the ones
    // parse() reports.
    CommandLineExit mistake(const QString& what) const;

private:
    QCommandLineParser parser_;
    QList<QCommandLineOption> listed_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QString programName_ = QStringLiteral("hakoron");
};

// --data-folder: the folder the game keeps the children's files in, made when
// the game starts; without it, the current folder. The launcher passes the
// per-user folder with it, so that file names on the command line stay the
// user's own.
QCommandLineOption dataFolderOption();

// Makes the folder --data-folder names, if it is missing, and makes it the
// current folder, where the game keeps its files. What to print (status 1)
// when that fails; nothing when it worked or the option was not given.
std::optional<CommandLineExit> enterDataFolder(const CommandLine& commandLine);

// argv as Qt strings, before any application object exists to decode it.
QStringList argumentsOf(int argc, char* argv[]);

// Prints the text where it belongs and returns the exit status for main.
int printAndExit(const CommandLineExit& exit);

} // namespace hakoron
