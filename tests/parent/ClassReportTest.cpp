/*
 * Pins the figures a teacher sees for a class: which kind of mistake counts as most frequent, and
 * from which day a week's answers are counted. The first test hands count tables straight to a
 * function, while the second records answers through a store in a scratch folder and reads them
 * back as reports for different days. The store needs its class identity before the first answer
 * is recorded, because the reports ask for answers by class.
 */
#include "parent/ClassReport.h"
#include "HistoryFixtures.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::answerOf;
using testing::ScratchFolder;

// A kind with a count of zero is as good as absent, so a table of zeros gives no kind at all. At 2
// to 2 the kind checked earlier wins, whatever order the table was written in.
TEST(ClassReport, theMostFrequentMistakeTakesTheCheckingOrderOnATie)
{
    const struct {
        const char* name;
        std::map<MistakeKind, int> mistakes;
        std::optional<MistakeKind> expected;
    } cases[] = {
        { "none", {}, std::nullopt },
        { "only zeros", { { MistakeKind::FarOff, 0 } }, std::nullopt },
        { "one kind", { { MistakeKind::LittleOver, 2 } }, MistakeKind::LittleOver },
        { "more of a later kind",
          { { MistakeKind::OnlyCubesThatShow, 1 }, { MistakeKind::FarOff, 3 } },
          MistakeKind::FarOff },
        { "a tie",
          { { MistakeKind::FarOff, 2 }, { MistakeKind::OnlyCubesThatShow, 2 } },
          MistakeKind::OnlyCubesThatShow },
    };
    for (const auto& example : cases)
        EXPECT_EQ(mostFrequentMistake(example.mistakes), example.expected) << example.name;
}

// The school week starts on Monday, whatever day the teacher looks.
TEST(ClassReport, countsFromTheMondayOfTheWeek)
{
    ScratchFolder folder;
    LocalHistory store(historyFilePath(folder.folder()));
    store.recorder.setClassIdentity(ClassScope { QStringLiteral("1組"), QStringLiteral("pc") });
    // Sunday 9 March, then Monday 10 March 2025.
    for (const int day : { 9, 10 })
        ASSERT_TRUE(store.recorder.record(
            answerOf(QStringLiteral("たろう"), QDateTime(QDate(2025, 3, day), QTime(8, 0)), MistakeKind::FarOff)));
    // The count starts at Monday and is not cut off at today: seen from Sunday the 9th, the week
    // began on the 3rd and both answers count, even the one dated the 10th. From the 17th on
    // neither counts.
    const struct {
        QDate today;
        QDate monday;
        const char* answers;
    } cases[] = {
        { QDate(2025, 3, 9), QDate(2025, 3, 3), "2" },
        { QDate(2025, 3, 10), QDate(2025, 3, 10), "1" },
        { QDate(2025, 3, 16), QDate(2025, 3, 10), "1" },
        { QDate(2025, 3, 17), QDate(2025, 3, 17), "0" },
    };
    for (const auto& example : cases) {
        const ClassReport report(ClassServerHistory(store.file), QStringLiteral("1組"), example.today);
        EXPECT_EQ(report.weekStart(), example.monday) << example.today.toString(Qt::ISODate).toStdString();
        // The child keeps a row even in a week with no answers, where it reads "0".
        ASSERT_EQ(report.rows().size(), 1U);
        EXPECT_EQ(report.rows()[0].answers, QLatin1String(example.answers));
    }
    // The answers belong to 1組, so a report for another class has no rows.
    EXPECT_TRUE(ClassReport(ClassServerHistory(store.file), QStringLiteral("2組"), QDate(2025, 3, 10)).rows().empty());
}

} // namespace
} // namespace hakoron
