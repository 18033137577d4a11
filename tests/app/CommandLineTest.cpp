/*
 * Checks the command line through its results: parse gives nothing when the game should go on, or
 * an exit with a status and a text. The parseWords helpers put a program path before the words, as
 * a real start would, and the messages are then expected to carry its last part. Most tests use a
 * fresh CommandLine; those with added options keep their own object, because they read values from
 * it after parsing. The data folder test also changes the process's current folder and sets it
 * back after each case.
 */
#include "app/CommandLine.h"
#include "app/ProgramVersion.h"
#include "support/ScratchFolder.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

namespace hakoron {
namespace {

// For tests that add options first or ask for values afterwards. The full path is given on
// purpose: the messages must show only "hakoron-game".
std::optional<CommandLineExit> parseWords(CommandLine& commandLine, QStringList words)
{
    words.prepend(QStringLiteral("/usr/bin/hakoron-game"));
    return commandLine.parse(words);
}

// For tests that need nothing but the result; the CommandLine is gone when this returns.
std::optional<CommandLineExit> parseWords(QStringList words)
{
    CommandLine commandLine;
    return parseWords(commandLine, std::move(words));
}

TEST(CommandLine, noOptionsStartTheGame) { EXPECT_FALSE(parseWords({}).has_value()); }

TEST(CommandLine, helpInEitherSpellingListsTheOptionsAndEndsWell)
{
    for (const char* spelling : { "--help", "-h" }) {
        SCOPED_TRACE(spelling);
        const auto exit = parseWords({ QString::fromLatin1(spelling) });
        // An ASSERT leaves the test at once, so the lines below never read from an empty result.
        ASSERT_TRUE(exit.has_value());
        EXPECT_EQ(exit->status, 0);
        EXPECT_TRUE(exit->text.startsWith(QStringLiteral("Usage: hakoron [options]\n")));
        // The leading line break ties the text to the start of a line, and the run of spaces
        // checks that both descriptions begin in the same column.
        EXPECT_TRUE(exit->text.contains(QStringLiteral("\n  -h, --help     Print these options and exit.\n")));
        EXPECT_TRUE(exit->text.contains(QStringLiteral("\n  -v, --version  Print the version and exit.\n")));
    }
}

TEST(CommandLine, versionInEitherSpellingPrintsTheProjectVersion)
{
    for (const char* spelling : { "--version", "-v" }) {
        SCOPED_TRACE(spelling);
        const auto exit = parseWords({ QString::fromLatin1(spelling) });
        ASSERT_TRUE(exit.has_value());
        EXPECT_EQ(exit->status, 0);
        // Compares the whole text, so an extra line or a missing line break fails as well.
        EXPECT_EQ(exit->text, QStringLiteral("Hakoron %1\n").arg(QLatin1String(ProgramVersion)));
    }
    // Three numbers, as project(... VERSION ...) and the package have it.
    EXPECT_TRUE(
        QString::fromLatin1(ProgramVersion).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))))
        << ProgramVersion;
}

TEST(CommandLine, helpWinsOverTheVersion)
{
    // The version is asked for first, so help cannot win merely by its place.
    const auto exit = parseWords({ QStringLiteral("--version"), QStringLiteral("--help") });
    ASSERT_TRUE(exit.has_value());
    EXPECT_TRUE(exit->text.startsWith(QStringLiteral("Usage:")));
}

// Whatever the program cannot read ends it with status 2 and a hint, named
// after the program as it was started.
TEST(CommandLine, mistakesEndWithStatusTwoAndNameWhatWasWrong)
{
    // Covers a long and a short unknown option, a stray file name, a value given to a switch, and
    // one of Qt's options without its value. Dashes are dropped from unknown names but kept in
    // messages about known options.
    const struct {
        QStringList words;
        const char* said;
    } cases[] = {
        { { QStringLiteral("--bogus") }, "hakoron-game: Unknown option 'bogus'.\n" },
        { { QStringLiteral("-x") }, "hakoron-game: Unknown option 'x'.\n" },
        { { QStringLiteral("Taro.dat") }, "hakoron-game: Unexpected argument 'Taro.dat'.\n" },
        { { QStringLiteral("--version=2") }, "hakoron-game: Unexpected value after '--version'.\n" },
        { { QStringLiteral("-platform") }, "hakoron-game: Missing value after '-platform'.\n" },
    };
    for (const auto& example : cases) {
        // Names the failing case by its words, since the checks below are the same lines for all
        // of them.
        SCOPED_TRACE(example.words.join(QLatin1Char(' ')).toStdString());
        const auto exit = parseWords(example.words);
        ASSERT_TRUE(exit.has_value());
        EXPECT_EQ(exit->status, 2);
        // The hint is added here once, so each case lists only its own sentence.
        EXPECT_EQ(exit->text,
                  QString::fromUtf8(example.said) + QStringLiteral("Try 'hakoron-game --help' for the options.\n"));
    }
}

TEST(CommandLine, qtOwnOptionsAreLeftForQtAndNotListed)
{
    // Mixes the forms Qt's options come in: value as the next word, value after an equals sign,
    // and a bare switch. "offscreen" and ":1" must be taken as values; otherwise they would count
    // as unexpected arguments.
    EXPECT_FALSE(parseWords({ QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style=fusion"),
                              QStringLiteral("-reverse"), QStringLiteral("-display"), QStringLiteral(":1") })
                     .has_value());
    const QString help = CommandLine().helpText();
    EXPECT_FALSE(help.contains(QStringLiteral("--platform")));
    EXPECT_FALSE(help.contains(QStringLiteral("--reverse")));
}

// What a batch command would add: a file, a number and a switch.
TEST(CommandLine, addedOptionsAreListedInOrderAndReadAfterParsing)
{
    CommandLine commandLine;
    // The third text names the value and makes the option take one. "grey" below has none and is a
    // switch.
    commandLine.addOption(
        { QStringLiteral("worksheet"), QStringLiteral("Print a question set."), QStringLiteral("SET.qes") });
    commandLine.addOption({ QStringLiteral("columns"), QStringLiteral("Heaps in a row."), QStringLiteral("N") });
    commandLine.addOption({ QStringLiteral("grey"), QStringLiteral("Grey instead of colours.") });

    const QString help = commandLine.helpText();
    // The description column follows the longest entry: "--worksheet <SET.qes>" is 21 characters,
    // so with two spaces all descriptions move to column 23 after the indent, those of help and
    // version included.
    EXPECT_TRUE(help.contains(QStringLiteral("\n  -h, --help             Print these options and exit.\n"
                                             "  -v, --version          Print the version and exit.\n"
                                             "  --worksheet <SET.qes>  Print a question set.\n"
                                             "  --columns <N>          Heaps in a row.\n"
                                             "  --grey                 Grey instead of colours.\n")))
        << help.toStdString();

    // One value comes as a separate word and one after an equals sign, and the file name is not
    // plain ASCII; all of them must reach the getters below unchanged.
    ASSERT_FALSE(parseWords(commandLine,
                            { QStringLiteral("--worksheet"), QStringLiteral("かず.qes"), QStringLiteral("--columns=3"),
                              QStringLiteral("--grey") })
                     .has_value());
    EXPECT_TRUE(commandLine.isSet(QStringLiteral("worksheet")));
    EXPECT_EQ(commandLine.value(QStringLiteral("worksheet")), QStringLiteral("かず.qes"));
    EXPECT_EQ(commandLine.values(QStringLiteral("columns")), QStringList { QStringLiteral("3") });
    EXPECT_TRUE(commandLine.isSet(QStringLiteral("grey")));

    // A command can find fault with a value only after parsing has accepted it. Its message must
    // look just like the parser's own, with program name, hint and status 2.
    const CommandLineExit wrong = commandLine.mistake(QStringLiteral("--columns wants a number, not 'x'."));
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.text,
              QStringLiteral("hakoron-game: --columns wants a number, not 'x'.\n"
                             "Try 'hakoron-game --help' for the options.\n"));
}

// The option is known but not given; being listed must not make it count as set.
TEST(CommandLine, anAddedOptionLeftOutIsNotSet)
{
    CommandLine commandLine;
    commandLine.addOption({ QStringLiteral("grey"), QStringLiteral("Grey instead of colours.") });
    ASSERT_FALSE(parseWords(commandLine, {}).has_value());
    EXPECT_FALSE(commandLine.isSet(QStringLiteral("grey")));
}

// The data folder is made and entered only when the game starts; the command
// line itself touches nothing.
TEST(CommandLine, theDataFolderIsMadeAndEnteredOrNamedInTheMessage)
{
    // The current folder belongs to the whole process, so it is remembered here for the cases to
    // compare with and return to.
    const QString startedIn = QDir::currentPath();
    testing::ScratchFolder scratch;
    // A file where a folder would be needed: nothing can be created below it, which makes the last
    // case fail on any system.
    scratch.write(QStringLiteral("plain"), "x");
    // The order of the rows matters. The second creates "new" on the way to "new/Hakoron", and the
    // third relies on finding it there.
    const struct {
        const char* what;
        QStringList words;
        std::optional<QString> enters; // nothing: the folder cannot be made
    } cases[] = {
        { "no option", {}, startedIn },
        { "a new nested folder", { "--data-folder", scratch.path("new/Hakoron") }, scratch.path("new/Hakoron") },
        { "a folder that is there", { "--data-folder=" + scratch.path("new") }, scratch.path("new") },
        { "below a plain file", { "--data-folder", scratch.path("plain/Hakoron") }, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CommandLine commandLine;
        commandLine.addOption(dataFolderOption());
        // Started as "hakoron" this time, which is why the failure message below begins with that
        // name. Parsing must succeed even for the impossible folder, as only enterDataFolder tries
        // it.
        ASSERT_FALSE(commandLine.parse(QStringList { QStringLiteral("/usr/bin/hakoron") } + c.words).has_value());
        const std::optional<CommandLineExit> exit = enterDataFolder(commandLine);
        if (c.enters) {
            // The streamed text is evaluated only when the check fails, that is, when there is an
            // exit to read it from.
            EXPECT_FALSE(exit.has_value()) << exit->text.toStdString();
            EXPECT_EQ(QDir::currentPath(), *c.enters);
        } else {
            ASSERT_TRUE(exit.has_value());
            // Status 1, unlike the 2 of a mistyped command line: the words were fine but the
            // folder could not be had.
            EXPECT_EQ(exit->status, 1);
            EXPECT_TRUE(exit->text.startsWith(QStringLiteral("hakoron: "))) << exit->text.toStdString();
            EXPECT_TRUE(exit->text.contains(scratch.path("plain/Hakoron"))) << exit->text.toStdString();
            EXPECT_EQ(QDir::currentPath(), startedIn);
        }
        // Brings the next case back to the common starting point; the failing case compares
        // against it to show that the folder was not changed.
        ASSERT_TRUE(QDir::setCurrent(startedIn));
    }
}

TEST(CommandLine, argumentsAreReadAsUtf8)
{
    char program[] = "hakoron-game";
    // Spelled as bytes, so the input is UTF-8 whatever the compiler's character set. The arrays
    // are writable because argv is an array of char pointers, not const ones.
    char name[] = "\xe3\x81\x8b\xe3\x81\x9a.qes"; // かず.qes
    // There is no closing null pointer, so the count of 2 alone says where the arguments end.
    char* argv[] = { program, name };
    EXPECT_EQ(argumentsOf(2, argv), (QStringList { QStringLiteral("hakoron-game"), QStringLiteral("かず.qes") }));
}

} // namespace
} // namespace hakoron
