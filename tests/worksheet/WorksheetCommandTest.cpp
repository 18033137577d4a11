/*
 * Checks how the worksheet's command line is understood, without starting the game as a program.
 * Two tests turn an argument list into a variant through a fresh parser: a request when the
 * arguments make sense, a one-line message when they do not. The other two hand a parsed line to
 * the command itself: it returns nothing when no worksheet option was given, and 2 with a reason
 * on stderr when such options came without --worksheet.
 */
#include "worksheet/WorksheetCommand.h"
#include "support/ForeignWords.h"

#include <QCommandLineParser>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

// parse() is used, not process(), because process() would end the test program at an unknown
// option. Its result is dropped here, so a misspelt option becomes a message only if
// worksheetRequestFrom asks the parser about it.
std::variant<WorksheetRequest, QString> requestFrom(const QStringList& arguments)
{
    QCommandLineParser parser;
    addWorksheetOptions(parser);
    // QCommandLineParser takes the first entry as the program's name; without one it would swallow
    // the first option.
    parser.parse(QStringList { QStringLiteral("hakoron-game") } + arguments);
    return worksheetRequestFrom(parser);
}

TEST(WorksheetCommand, readsTheSetTheFileAndTheChoices)
{
    const struct {
        QStringList arguments;
        WorksheetOptions expected;
    } cases[] = {
        { { "--worksheet", "かず.qes", "--output", "かず.pdf" }, { WorksheetKind::Counting, 2, Shading::Colour } },
        { { "--worksheet", "かず.qes", "--output", "かず.pdf", "--columns", "3", "--grey" },
          { WorksheetKind::Counting, 3, Shading::Grey } },
        { { "--kind", "views", "--columns", "1", "--worksheet", "かず.qes", "--output", "かず.pdf" },
          { WorksheetKind::Views, 1, Shading::Colour } },
        { { "--worksheet=かず.qes", "--output=かず.pdf", "--kind=count" },
          { WorksheetKind::Counting, 2, Shading::Colour } },
    };
    for (const auto& c : cases) {
        const auto asked = requestFrom(c.arguments);
        // GoogleTest evaluates the streamed text only when the check fails, so std::get<QString>
        // does not throw while a request is held.
        ASSERT_TRUE(std::holds_alternative<WorksheetRequest>(asked))
            << c.arguments.join(' ').toStdString() << ": " << std::get<QString>(asked).toStdString();
        const WorksheetRequest& request = std::get<WorksheetRequest>(asked);
        EXPECT_EQ(request.QuestionFile, QStringLiteral("かず.qes"));
        EXPECT_EQ(request.Output, QStringLiteral("かず.pdf"));
        EXPECT_EQ(request.Options, c.expected) << c.arguments.join(' ').toStdString();
    }
}

// A typing mistake in a batch is named, not turned into some other sheet.
TEST(WorksheetCommand, refusesOptionsThatMakeNoSenseAndNamesTheOption)
{
    const QStringList set { "--worksheet", "かず.qes", "--output", "かず.pdf" };
    // 0 and 4 lie just outside the 1 to 3 columns that are accepted, and "two" is no number. The
    // misspelt option is looked for by its bare name, without the dashes.
    const struct {
        QStringList arguments;
        const char* named;
    } cases[] = {
        { { "--worksheet", "かず.qes" }, "--output" },
        { set + QStringList { "--columns", "0" }, "--columns" },
        { set + QStringList { "--columns", "4" }, "--columns" },
        { set + QStringList { "--columns", "two" }, "--columns" },
        { set + QStringList { "--kind", "colour" }, "--kind" },
        { set + QStringList { "--colums", "3" }, "colums" },
    };
    for (const auto& c : cases) {
        const auto asked = requestFrom(c.arguments);
        ASSERT_TRUE(std::holds_alternative<QString>(asked)) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(std::get<QString>(asked).contains(QLatin1String(c.named)))
            << std::get<QString>(asked).toStdString();
        EXPECT_FALSE(std::get<QString>(asked).contains(QLatin1Char('\n')));
        EXPECT_EQ(testing::foreignWordsReport({ std::get<QString>(asked) }), "");
    }
}

TEST(WorksheetCommand, withoutAWorksheetOptionTheGameStartsAsAlways)
{
    QCommandLineParser parser;
    addWorksheetOptions(parser);
    parser.parse({ QStringLiteral("hakoron-game") });
    // nullopt is not an exit code: it tells the caller that there is no worksheet to make.
    EXPECT_EQ(runWorksheetCommand(parser, QStringLiteral("hakoron-game")), std::nullopt);
}

// A worksheet's options alone would start the game, which the batch that
// gave them did not mean: they are refused, and the game does not start.
TEST(WorksheetCommand, worksheetOptionsWithoutAWorksheetAreRefused)
{
    for (const QStringList& arguments :
         QList<QStringList> { { "--output", "x.pdf" }, { "--columns", "3" }, { "--grey" }, { "--kind", "views" } }) {
        QCommandLineParser parser;
        addWorksheetOptions(parser);
        parser.parse(QStringList { QStringLiteral("hakoron") } + arguments);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(runWorksheetCommand(parser, QStringLiteral("hakoron")), 2) << arguments.join(' ').toStdString();
        const QString said = QString::fromStdString(::testing::internal::GetCapturedStderr());
        // For { "--output", "x.pdf" } the line must begin "hakoron: --output": the name passed in,
        // then the option, not its value.
        EXPECT_TRUE(said.startsWith(QStringLiteral("hakoron: ") + arguments.first())) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("--worksheet"))) << said.toStdString();
        EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
    }
}

} // namespace
} // namespace hakoron
