/*
 * Drives the counting that follows an answer on the quiz screen, one tick at a time. Each test
 * builds a heap, answers it correctly, presses the count button and then calls countTick()
 * directly, so no test waits for a timer. The counter text, the played sound names and the cubes
 * left in the shared grid show what each tick did.
 */
#include "counting/CountingScreenFixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::clickButton;
using testing::columns;

class CountModeScreen : public testing::QuestionScreen {
protected:
    void startCounting(QuestionRecord heap)
    {
        // The heap goes in twice so that its answer is not the last one; after a last answer the
        // next-question button would stay hidden.
        openQuestions(QuizMode::QuestionSet, { heap, heap });
        answer(QString::number(heap.countCubes()));
        clickButton(*screen, QStringLiteral("countButton"));
    }
    QString counter() const { return control<QLineEdit>("countBox")->text(); }
};

TEST_F(CountModeScreen, aHeapOf3CountsOneTwoThreeAloudAndTheButtonsComeBack)
{
    startCounting(columns({ { 1, 1, 1 }, { 2, 1, 2 } }));
    for (int tick = 1; tick <= 3; ++tick) {
        screen->countTick();
        EXPECT_EQ(counter(), QString::number(tick));
        EXPECT_TRUE(shown("countBox"));
    }
    EXPECT_EQ(h.voice.played, (QStringList { "Wav1.wav", "Wav2.wav", "Wav3.wav" }));
    EXPECT_FALSE(screen->countingRunning());
    EXPECT_FALSE(shown("countButton"));
    EXPECT_FALSE(shown("turnButton"));
    EXPECT_TRUE(control("nextQuestionButton")->isEnabled());
    EXPECT_EQ(h.state.Quiz.Grid.countFilled(), 0);
}

TEST_F(CountModeScreen, theFirstCubeTakenIsTheTopOfTheRightmostFrontColumn)
{
    // Front row: columns of 2 at the left and 3 at the right; a column of 4 behind.
    startCounting(columns({ { 1, 1, 2 }, { 4, 1, 3 }, { 4, 2, 4 } }));
    // The taller front column gives up its top first, so (4,3,1) goes; tier 2 then runs from x = 4
    // to x = 1 before tier 1 is touched.
    screen->countTick();
    EXPECT_FALSE(h.state.Quiz.Grid.filled(4, 3, 1));
    EXPECT_TRUE(h.state.Quiz.Grid.filled(4, 2, 1));
    EXPECT_TRUE(h.state.Quiz.Grid.filled(4, 4, 2)) << "the front row goes first, however high the row behind";
    screen->countTick();
    EXPECT_FALSE(h.state.Quiz.Grid.filled(4, 2, 1)) << "then the next tier down, right to left";
    screen->countTick();
    EXPECT_FALSE(h.state.Quiz.Grid.filled(1, 2, 1));
}

TEST_F(CountModeScreen, stoppingKeepsTheCountAndStartingAgainGoesOnWith3)
{
    startCounting(columns({ { 1, 1, 4 } }));
    screen->countTick();
    screen->countTick();
    clickButton(*screen, QStringLiteral("countButton"));
    EXPECT_FALSE(screen->countingRunning());
    EXPECT_EQ(control<QPushButton>("countButton")->text(), QStringLiteral("かぞえる(&C)"));
    EXPECT_TRUE(control("endButton")->isEnabled());
    clickButton(*screen, QStringLiteral("countButton"));
    screen->countTick();
    EXPECT_EQ(counter(), QStringLiteral("3"));
}

TEST_F(CountModeScreen, twentyThreeIsSaidAsTwentyLeadingIntoThree)
{
    // Five columns of 4 and one of 3 make 23 cubes.
    startCounting(columns({ { 1, 1, 4 }, { 2, 1, 4 }, { 3, 1, 4 }, { 4, 1, 4 }, { 1, 2, 4 }, { 2, 2, 3 } }));
    for (int tick = 1; tick <= 23; ++tick)
        screen->countTick();
    ASSERT_GE(h.voice.played.size(), 3);
    // A bare 20 plays Wav20.wav, while 23 plays Wav20a.wav and then Wav3.wav, so the last tick
    // adds two entries.
    EXPECT_EQ(h.voice.played.mid(h.voice.played.size() - 2), (QStringList { "Wav20a.wav", "Wav3.wav" }));
    EXPECT_TRUE(h.voice.played.contains(QStringLiteral("Wav20.wav")));
    EXPECT_FALSE(screen->countingRunning());
}

TEST_F(CountModeScreen, withTheVoiceOffTheCountRunsSilently)
{
    h.state.Child.Settings.countingVoice = false;
    startCounting(columns({ { 1, 1, 2 } }));
    screen->countTick();
    screen->countTick();
    EXPECT_TRUE(h.voice.played.isEmpty());
    EXPECT_EQ(counter(), QStringLiteral("2"));
}

TEST_F(CountModeScreen, anEmptyHeapNeverEndsByItselfAndStopStopsIt)
{
    // Zero cubes, so "0" is the right answer; a run ends on taking the last cube, and here no tick
    // takes one.
    startCounting(QuestionRecord());
    for (int tick = 0; tick < 3; ++tick)
        screen->countTick();
    EXPECT_TRUE(screen->countingRunning());
    EXPECT_FALSE(shown("countBox"));
    EXPECT_EQ(control<QPushButton>("countButton")->text(), QStringLiteral("とめる"));
    clickButton(*screen, QStringLiteral("countButton"));
    EXPECT_FALSE(screen->countingRunning());
}

} // namespace
} // namespace hakoron
