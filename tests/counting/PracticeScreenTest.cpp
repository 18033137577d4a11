/*
 * Drives the practice window as a child would, by typing answers and pressing buttons, and looks
 * at which help appears. Each test opens the window for one kind of mistake, answers with the
 * count that mistake gives on the heap shown, and reads the labels, the tier list and the state of
 * the count. The count is moved on by calling countTick directly, so no test waits for a timer.
 * The window and the test work on the same state, which is why the grid can be inspected between
 * ticks.
 */
#include "core/MistakeDiagnosis.h"
#include "counting/CountingScreenFixture.h"
#include "counting/TierPanel.h"
#include "platform/HelpService.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::clickButton;

// The quiz screen in practice for the child Taro, aimed at one kind.
class PracticeScreen : public testing::QuestionScreen {
protected:
    void openPractice(MistakeKind kind)
    {
        // The child is added once, so a test may open practice several times for the same child.
        if (h.state.Child.Name.isEmpty())
            h.addChild(QStringLiteral("Taro"), UserRecord { 6, 3, 0, 0 });
        // Mode and kind go into the shared state before the window is built and opened, since the
        // heap is made for them.
        h.state.Quiz.Mode = QuizMode::Practice;
        h.state.Quiz.PracticeKind = kind;
        screen = std::make_unique<CountingQuizWindow>(h.state, h.services);
        screen->show();
        screen->open();
    }

    // The count the kind gives on the heap on screen.
    QString kindsAnswer(MistakeKind kind) const
    {
        // A kind that has no count on this heap gives "-1", which can never be the right count.
        return QString::number(countOfKind(kind, countQuizHeap(h.state.Quiz.Grid)).value_or(-1));
    }
};

// A wrong answer of the kind shows the help that fits it: the tier view
// counted away aloud top tier first, the side views, or the cubes counted
// away after a word on faces; a right answer shows none.
TEST_F(PracticeScreen, aWrongAnswerShowsTheHelpThatFitsTheMistake)
{
    const struct {
        MistakeKind kind;
        bool viewsOpen;
        bool countsAway;
    } cases[] = {
        { MistakeKind::OnlyCubesThatShow, true, true },
        { MistakeKind::OnlySeenFromAbove, true, false },
        { MistakeKind::FacesCounted, false, true },
    };
    for (const auto& example : cases) {
        const std::string kind = mistakeKindKey(example.kind).toStdString();
        openPractice(example.kind);
        EXPECT_FALSE(shown("blockPlayButton")) << kind << ": practice earns no blocks to play with";
        EXPECT_FALSE(shown("practiceHelpLabel")) << kind;
        answer(kindsAnswer(example.kind));
        EXPECT_TRUE(shown("practiceHelpLabel")) << kind;
        EXPECT_FALSE(control<QLabel>("practiceHelpLabel")->text().isEmpty()) << kind;
        EXPECT_EQ(screen->quiz().hintOpen(), example.viewsOpen) << kind;
        EXPECT_EQ(screen->countingRunning(), example.countsAway) << kind;
        EXPECT_EQ(shown("tierList"), example.viewsOpen) << kind;
        // When the cubes are counted away, the first tick must put 1 in the answer box.
        if (example.countsAway) {
            screen->countTick();
            EXPECT_EQ(control<QLineEdit>("countBox")->text(), QStringLiteral("1")) << kind;
        }
        screen->close();
    }
}

TEST_F(PracticeScreen, theTierViewFollowsTheCountTierByTierAndTheNextHeapClearsTheHelp)
{
    openPractice(MistakeKind::OnlyCubesThatShow);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("ハコロン？--【れんしゅう】"));
    testing::triggerMenu(*screen, QStringLiteral("screenHelp"));
    ASSERT_EQ(h.help.requests.size(), 1U);
    EXPECT_EQ(h.help.requests[0].page, HelpPage::Practice);
    EXPECT_TRUE(QFile::exists(helpFolder() + QLatin1Char('/') + helpPageFileName(HelpPage::Practice)));
    EXPECT_EQ(control<QLabel>("questionNumber")->text(), QStringLiteral("１/１０"));
    answer(kindsAnswer(MistakeKind::OnlyCubesThatShow));
    auto* tiers = screen->findChild<TierPanel*>();
    ASSERT_NE(tiers, nullptr);
    // Looks through the grid anew at each call, since every tick removes a cube; it gives 0 once
    // the heap is empty.
    const auto highestTierLeft = [this] {
        int highest = 0;
        for (int y = 1; y <= 4; ++y)
            for (int x = 1; x <= 4; ++x)
                for (int z = 1; z <= 4; ++z)
                    if (h.state.Quiz.Grid.filled(x, y, z))
                        highest = std::max(highest, y);
        return highest;
    };
    auto* tierList = control<QListWidget>("tierList");
    EXPECT_EQ(tiers->shownTier(), highestTierLeft()) << "the top tier, before the first cube goes";
    // List rows start at 0 and tiers at 1, so tier 3 is row 2.
    EXPECT_EQ(tierList->currentRow(), tiers->shownTier() - 1) << "the list says which tier shows";
    while (screen->countingRunning()) {
        screen->countTick();
        // After the last cube there is no highest tier left to compare with, so the check is
        // skipped for the empty grid.
        if (h.state.Quiz.Grid.countFilled() > 0) {
            EXPECT_EQ(tiers->shownTier(), highestTierLeft()) << "the tier the next cube comes from";
            EXPECT_EQ(tierList->currentRow(), tiers->shownTier() - 1);
        }
    }
    EXPECT_EQ(h.state.Quiz.Grid.countFilled(), 0) << "counted away to the last cube";

    clickButton(*screen, QStringLiteral("nextQuestionButton"));
    EXPECT_FALSE(shown("practiceHelpLabel"));
    EXPECT_EQ(control<QLabel>("questionNumber")->text(), QStringLiteral("２/１０"));
    // The second heap is answered rightly, so help left over from the first would show up here.
    answer(QString::number(h.state.Quiz.Progress.AnswerCount));
    EXPECT_FALSE(shown("practiceHelpLabel")) << "no help after a right answer";
    EXPECT_FALSE(screen->countingRunning());
}

} // namespace
} // namespace hakoron
