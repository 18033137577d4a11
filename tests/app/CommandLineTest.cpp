/*
 * Checks what the command line gives back for a list of words: nothing when the game should go on,
 * or an exit status and a text when it should end. Tests hand their words to parseWords, which
 * adds the program's path in front, and then compare the text in full or by its telling parts.
 * Where a test needs options of its own, they are added before parsing and read from the same
 * object afterwards. The data folder tests change the current folder of the whole process, so they
 * remember it and set it back. The word check that speaksJapanese relies on is itself tested
 * first.
 */
#include "app/CommandLine.h"
#include "app/ProgramVersion.h"
#include "support/ForeignWords.h"
#include "support/ScratchFolder.h"
#include "worksheet/WorksheetCommand.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

namespace hakoron {
namespace {

// The list handed to parse starts with the program, as argv does, so a path is put in front here.
// Messages about mistakes begin with its last part, hakoron-game. The words are taken by value, so
// the caller's list stays as it was.
std::optional<CommandLineExit> parseWords(CommandLine& commandLine, QStringList words)
{
    words.prepend(QStringLiteral("/usr/bin/hakoron-game"));
    return commandLine.parse(words);
}

std::optional<CommandLineExit> parseWords(QStringList words)
{
    // This object ends with the call, so a test that reads options afterwards has to use the
    // overload above with a CommandLine of its own.
    CommandLine commandLine;
    return parseWords(commandLine, std::move(words));
}

// An empty result is the sign to go on; an exit with status 0 would still end the program.
TEST(CommandLine, noOptionsStartTheGame) { EXPECT_FALSE(parseWords({}).has_value()); }

TEST(CommandLine, helpInEitherSpellingListsTheOptionsAndEndsWell)
{
    for (const char* spelling : { "--help", "-h" }) {
        SCOPED_TRACE(spelling);
        const auto exit = parseWords({ QString::fromLatin1(spelling) });
        ASSERT_TRUE(exit.has_value());
        EXPECT_EQ(exit->status, 0);
        // The usage line says hakoron although the helper starts the program as hakoron-game, so
        // unlike the messages about mistakes it does not follow the name in the first word.
        EXPECT_TRUE(exit->text.startsWith(QStringLiteral("使い方: hakoron [オプション]\n")));
        // The leading line break ties the match to the start of a line. The descriptions line up
        // after the longest option: "-v, --version" has 13 characters and two spaces, "-h, --help"
        // has 10 and five, so both descriptions begin 15 characters after the indentation.
        EXPECT_TRUE(exit->text.contains(QStringLiteral("\n  -h, --help     オプションの一覧を表示して終わります。\n")));
        EXPECT_TRUE(exit->text.contains(QStringLiteral("\n  -v, --version  バージョンを表示して終わります。\n")));
    }
}

TEST(CommandLine, versionInEitherSpellingPrintsTheProjectVersion)
{
    for (const char* spelling : { "--version", "-v" }) {
        SCOPED_TRACE(spelling);
        const auto exit = parseWords({ QString::fromLatin1(spelling) });
        ASSERT_TRUE(exit.has_value());
        EXPECT_EQ(exit->status, 0);
        // Compared whole, so neither a second line nor a missing line break at the end gets
        // through.
        EXPECT_EQ(exit->text, QStringLiteral("Hakoron %1\n").arg(QLatin1String(ProgramVersion)));
    }
    // Three numbers, as project(... VERSION ...) and the package have it.
    EXPECT_TRUE(
        QString::fromLatin1(ProgramVersion).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))))
        << ProgramVersion;
}

TEST(CommandLine, helpWinsOverTheVersion)
{
    // The version stands first here, which shows that help does not win merely by being read
    // first.
    const auto exit = parseWords({ QStringLiteral("--version"), QStringLiteral("--help") });
    ASSERT_TRUE(exit.has_value());
    EXPECT_TRUE(exit->text.startsWith(QStringLiteral("使い方:")));
}

// Whatever the program cannot read ends it with status 2 and a hint, named
// after the program as it was started.
TEST(CommandLine, mistakesEndWithStatusTwoAndNameWhatWasWrong)
{
    // Each text is the first line of the message alone; the hint that follows is the same for all
    // rows and is added in the loop. Unknown options are named without their dashes, and two of
    // them share one message in the order given.
    const struct {
        QStringList words;
        const char* said;
    } cases[] = {
        { { QStringLiteral("--bogus") }, "hakoron-game: 知らないオプション「bogus」があります。\n" },
        { { QStringLiteral("-x") }, "hakoron-game: 知らないオプション「x」があります。\n" },
        { { QStringLiteral("-x"), QStringLiteral("--bogus") },
          "hakoron-game: 知らないオプション「x」「bogus」があります。\n" },
        { { QStringLiteral("Taro.dat") },
          "hakoron-game: 余分な引数「Taro.dat」があります。このゲームはファイル名を受け取りません。\n" },
        { { QStringLiteral("--version=2") }, "hakoron-game: 「--version」には値を付けられません。\n" },
        { { QStringLiteral("-platform") }, "hakoron-game: 「-platform」の後に値がありません。\n" },
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.words.join(QLatin1Char(' ')).toStdString());
        const auto exit = parseWords(example.words);
        ASSERT_TRUE(exit.has_value());
        EXPECT_EQ(exit->status, 2);
        // The full text is compared, so a mistake must give exactly one line about what was wrong
        // and one line with the hint.
        EXPECT_EQ(exit->text,
                  QString::fromUtf8(example.said)
                      + QStringLiteral("オプションの一覧は「hakoron-game --help」で見られます。\n"));
    }
}

TEST(CommandLine, qtOwnOptionsAreLeftForQtAndNotListed)
{
    // The words cover a value in the next word, a value after an equals sign and a switch without
    // a value. If "offscreen" or ":1" were not taken as the value of the option before it, it
    // would count as a surplus argument, as Taro.dat does above, and end the program with status
    // 2.
    EXPECT_FALSE(parseWords({ QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style=fusion"),
                              QStringLiteral("-reverse"), QStringLiteral("-display"), QStringLiteral(":1") })
                     .has_value());
    // The help can be asked for without parsing anything first.
    const QString help = CommandLine().helpText();
    EXPECT_FALSE(help.contains(QStringLiteral("--platform")));
    EXPECT_FALSE(help.contains(QStringLiteral("--reverse")));
}

// What a batch command would add: a file, a number and a switch.
TEST(CommandLine, addedOptionsAreListedInOrderAndReadAfterParsing)
{
    CommandLine commandLine;
    commandLine.addOption(
        { QStringLiteral("worksheet"), QStringLiteral("Print a question set."), QStringLiteral("SET.qes") });
    commandLine.addOption({ QStringLiteral("columns"), QStringLiteral("Heaps in a row."), QStringLiteral("N") });
    commandLine.addOption({ QStringLiteral("grey"), QStringLiteral("Grey instead of colours.") });

    // The column of descriptions moves with the longest entry: "--worksheet <SET.qes>" has 21
    // characters, so the descriptions now begin 23 characters after the indentation instead of 15.
    // An option with a value shows the value's name in angle brackets, and a switch such as --grey
    // shows none.
    const QString help = commandLine.helpText();
    EXPECT_TRUE(help.contains(QStringLiteral("\n  -h, --help             オプションの一覧を表示して終わります。\n"
                                             "  -v, --version          バージョンを表示して終わります。\n"
                                             "  --worksheet <SET.qes>  Print a question set.\n"
                                             "  --columns <N>          Heaps in a row.\n"
                                             "  --grey                 Grey instead of colours.\n")))
        << help.toStdString();

    // The same object is parsed and then read, with one value given as the next word and one after
    // an equals sign, so both ways of writing reach the lookups below.
    ASSERT_FALSE(parseWords(commandLine,
                            { QStringLiteral("--worksheet"), QStringLiteral("かず.qes"), QStringLiteral("--columns=3"),
                              QStringLiteral("--grey") })
                     .has_value());
    EXPECT_TRUE(commandLine.isSet(QStringLiteral("worksheet")));
    EXPECT_EQ(commandLine.value(QStringLiteral("worksheet")), QStringLiteral("かず.qes"));
    // A list comes back even for an option given once, here with the one entry "3" still as text;
    // turning it into a number is left to the caller.
    EXPECT_EQ(commandLine.values(QStringLiteral("columns")), QStringList { QStringLiteral("3") });
    EXPECT_TRUE(commandLine.isSet(QStringLiteral("grey")));

    // For a value that parsing accepts but the caller cannot use. The result has the same status,
    // program name and hint as a mistake found by parse itself, so a person sees one form of
    // message.
    const CommandLineExit wrong = commandLine.mistake(QStringLiteral("--columns wants a number, not 'x'."));
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.text,
              QStringLiteral("hakoron-game: --columns wants a number, not 'x'.\n"
                             "オプションの一覧は「hakoron-game --help」で見られます。\n"));
}

TEST(CommandLine, anAddedOptionLeftOutIsNotSet)
{
    CommandLine commandLine;
    commandLine.addOption({ QStringLiteral("grey"), QStringLiteral("Grey instead of colours.") });
    // Leaving out an added option is no mistake: parsing goes on and the lookup answers false.
    ASSERT_FALSE(parseWords(commandLine, {}).has_value());
    EXPECT_FALSE(commandLine.isSet(QStringLiteral("grey")));
}

// The data folder is made and entered only when the game starts; the command
// line itself touches nothing.
TEST(CommandLine, theDataFolderIsMadeAndEnteredOrNamedInTheMessage)
{
    // The current folder belongs to the whole process, so it is kept both to compare with and to
    // return to.
    const QString startedIn = QDir::currentPath();
    testing::ScratchFolder scratch;
    // A plain file where a folder would be needed makes the last row's path impossible to create.
    scratch.write(QStringLiteral("plain"), "x");
    // The order of the rows matters: making "new/Hakoron" also makes "new", which the next row
    // then enters as a folder that already exists. The rows also cover the option's value as a
    // separate word and after an equals sign.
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
        // Parsed directly instead of through parseWords, so the program is called hakoron here and
        // the message below has to begin with that name.
        ASSERT_FALSE(commandLine.parse(QStringList { QStringLiteral("/usr/bin/hakoron") } + c.words).has_value());
        const std::optional<CommandLineExit> exit = enterDataFolder(commandLine);
        if (c.enters) {
            // The text after << is evaluated only when the expectation fails, which is just when
            // exit holds a value to read.
            EXPECT_FALSE(exit.has_value()) << exit->text.toStdString();
            EXPECT_EQ(QDir::currentPath(), *c.enters);
        } else {
            // A folder that cannot be made ends with status 1, apart from the 2 for words that
            // cannot be read. The message has to name the path, and the current folder must not
            // have moved.
            ASSERT_TRUE(exit.has_value());
            EXPECT_EQ(exit->status, 1);
            EXPECT_TRUE(exit->text.startsWith(QStringLiteral("hakoron: "))) << exit->text.toStdString();
            EXPECT_TRUE(exit->text.contains(scratch.path("plain/Hakoron"))) << exit->text.toStdString();
            EXPECT_EQ(QDir::currentPath(), startedIn);
        }
        // Each row has to begin where the test began, since the first row expects that very
        // folder.
        ASSERT_TRUE(QDir::setCurrent(startedIn));
    }
}

// The words the check lets through, and the ones it must catch.
TEST(ForeignWords, namesOfFilesOptionsAndPathsPassAndEnglishSentencesDoNot)
{
    // Words in capitals such as CSV pass, as do file names, paths, options and a quotation made up
    // of Latin words alone. Latin letters next to Japanese inside a quotation are caught, as in
    // 「Printの一覧」. Full-width letters count as ordinary ones, so Ｃａｎｃｅｌ is reported as Cancel.
    const struct {
        const char* text;
        QStringList caught;
    } cases[] = {
        { "CSVで書き出す…", {} },
        { "設定(&S)", {} },
        { "ＢＧＭ ＭＩＤＩファイル名設定", {} },
        { "おとな向けの画面の部品（hakoron-parent-view.so）", {} },
        { "利用者ごとのデータフォルダー（$XDG_DATA_HOME/Hakoron か ~/.local/share/Hakoron）", {} },
        { "  --worksheet <SET.qes>  問題ファイル SET.qes をプリント（PDF）にします。", {} },
        { "Print these options and exit.", { "Print", "these", "options", "and", "exit" } },
        { "Version 1.00", { "Version" } },
        { "知らないオプション「bogus」があります。", {} },
        { "「Print these」を見てください。", {} },
        { "「Printの一覧」を見てください。", { "Print" } },
        { "ＯＫ and Ｃａｎｃｅｌ", { "and", "Cancel" } },
        { "（too few questions）", { "too", "few", "questions" } },
    };
    for (const auto& c : cases) {
        QStringList caught;
        // Each finding is the word, a colon with a space, and more text; the part before the first
        // ": " is what the table lists.
        for (const QString& found : testing::foreignWordsIn({ QString::fromUtf8(c.text) }))
            caught << found.section(QStringLiteral(": "), 0, 0);
        EXPECT_EQ(caught, c.caught) << c.text;
    }
}

// Everything the command line says to a person is Japanese, beyond the
// names of options, files and programs: the help with every option the
// game has, each kind of mistake, and a data folder it cannot make.
TEST(CommandLine, speaksJapanese)
{
    CommandLine commandLine;
    commandLine.addOption(dataFolderOption());
    for (const QCommandLineOption& option : worksheetOptions())
        commandLine.addOption(option);
    // Every text is gathered here first and checked once at the end, so one failure shows all the
    // foreign words together.
    QStringList said { commandLine.helpText() };
    // One row for each kind of mistake: an unknown option, a surplus argument, a value where none
    // is taken and a value that is missing.
    for (const QStringList& words : QList<QStringList> {
             { QStringLiteral("--bogus") },
             { QStringLiteral("Taro.dat") },
             { QStringLiteral("--version=2") },
             { QStringLiteral("--data-folder") },
         }) {
        CommandLine mistaken;
        mistaken.addOption(dataFolderOption());
        const auto exit = parseWords(mistaken, words);
        ASSERT_TRUE(exit.has_value()) << words.join(QLatin1Char(' ')).toStdString();
        said << exit->text;
    }
    testing::ScratchFolder scratch;
    scratch.write(QStringLiteral("plain"), "x");
    const QString startedIn = QDir::currentPath();
    CommandLine unmakeable;
    unmakeable.addOption(dataFolderOption());
    // Parsing has to succeed here, because a folder that cannot be made is noticed only when
    // enterDataFolder tries it.
    ASSERT_FALSE(parseWords(unmakeable, { QStringLiteral("--data-folder"), scratch.path("plain/Hakoron") }));
    const std::optional<CommandLineExit> folderProblem = enterDataFolder(unmakeable);
    ASSERT_TRUE(folderProblem.has_value());
    said << folderProblem->text;
    // Set back even though the failed call is expected to leave the current folder alone, so that
    // later tests do not depend on it.
    ASSERT_TRUE(QDir::setCurrent(startedIn));
    EXPECT_EQ(testing::foreignWordsReport(said), "");
}

TEST(CommandLine, argumentsAreReadAsUtf8)
{
    char program[] = "hakoron-game";
    // Two characters of three bytes each, e3 81 8b and e3 81 9a, followed by plain ASCII. The full
    // stop also ends the last hexadecimal escape, which would otherwise run on into any hex digit
    // after it.
    char name[] = "\xe3\x81\x8b\xe3\x81\x9a.qes"; // かず.qes
    char* argv[] = { program, name };
    // The array has no closing null pointer, so the count of 2 alone marks its end.
    EXPECT_EQ(argumentsOf(2, argv), (QStringList { QStringLiteral("hakoron-game"), QStringLiteral("かず.qes") }));
}

} // namespace
} // namespace hakoron
