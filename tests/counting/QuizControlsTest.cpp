/*
 * Checks the quiz screen in two halves. The first tests pass a phase and a situation straight to
 * quizControls, focusOf and quizCaption and compare the results with fixed expectations, so no
 * quiz has to run. The CountingPhase tests then drive a CountingQuiz through answering, counting
 * and moving on, and check that it reports the phase and count flags which the first half takes as
 * input. Each of those tests starts from a newly opened quiz of two questions.
 */
#include "counting/QuizControls.h"
#include "support/QuestionFixtures.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace hakoron {
namespace {

using testing::ConstantRandom;
using testing::frontRow;

// Short names keep the rows of the phase table readable. Hidden and HiddenOff are different
// values, so a control that is out of sight but in the wrong enabled state still fails its
// comparison.
constexpr ControlState Hidden = ControlState::Hidden;
constexpr ControlState HiddenOff = ControlState::HiddenDisabled;
constexpr ControlState Off = ControlState::Disabled;
constexpr ControlState On = ControlState::Enabled;

// A magic-block quiz with both menus on and the hint open: every control
// that can show in a phase does.
QuizSituation everythingChosen()
{
    // The count flags and quizOver are not named here and keep their defaults; with() sets them
    // where a row needs them. Designated initialisers must follow the declaration order of
    // QuizSituation.
    return { .hintButtonChosen = true, .keypadChosen = true, .magicBlocks = true, .hintOpen = true };
}

// Rows are filled by position: name, phase, situation, five control states, the caption, then
// eight more states. Neighbouring states share one type, so two swapped values still compile and
// only show up as a failed expectation. A new member needs a value at the same place in every row
// and its own EXPECT_EQ in the loop.
struct PhaseRow {
    const char* name;
    QuizPhase phase;
    QuizSituation situation;
    ControlState nextQuestion, hint, turn, check, count;
    CountCaption caption;
    ControlState keypad, answerBox, rightAnswer, countBox, blockPlay, end, tierList, recolouring;
};

// Works on a copy, so one base situation can serve many rows. The three flags are all bool, and
// their order at the call matters.
QuizSituation with(QuizSituation situation, bool cubesCounted, bool heapCountedAway, bool quizOver)
{
    situation.cubesCounted = cubesCounted;
    situation.heapCountedAway = heapCountedAway;
    situation.quizOver = quizOver;
    return situation;
}

// The screen as a child meets it, phase by phase. A hidden question button
// stays off after the last answer, and the heap of the last question can be
// turned and counted until it is counted away.
TEST(QuizControls, eachPhaseShowsAndEnablesItsControls)
{
    const QuizSituation all = everythingChosen();
    const CountCaption Count = CountCaption::Count;
    const CountCaption Stop = CountCaption::Stop;
    // Rows that share a phase show what the situation changes. For Finished, with nothing counted
    // the count box is hidden and turn and count are on; with cubes counted but the heap not done,
    // the count box appears; with the heap counted away, turn and count are hidden as well. The
    // two Counting rows differ only in quizOver, which moves the question button from Off to
    // HiddenOff.
    const PhaseRow rows[] = {
        // name, phase, situation,
        //   question, hint, turn, check, count, caption,
        //   keypad, answer box, right answer, count box, block play, end, tier list, recolouring
        { "asking", QuizPhase::Asking, all, Hidden, On, On, On, Hidden, Count, On, On, Hidden, Hidden, On, On, On, On },
        { "answered", QuizPhase::Answered, all, On, Hidden, On, Hidden, On, Count, Hidden, Hidden, On, Hidden, On, On,
          On, Hidden },
        { "counting", QuizPhase::Counting, with(all, true, false, false), Off, Hidden, Off, Hidden, On, Stop, Hidden,
          Hidden, On, On, Off, Off, Off, Hidden },
        { "countingAfterTheLastAnswer", QuizPhase::Counting, with(all, true, false, true), HiddenOff, Hidden, Off,
          Hidden, On, Stop, Hidden, Hidden, On, On, Off, Off, Off, Hidden },
        { "counted", QuizPhase::Counted, with(all, true, true, false), On, Hidden, Hidden, Hidden, Hidden, Count,
          Hidden, Hidden, On, On, On, On, On, Hidden },
        { "finished", QuizPhase::Finished, with(all, false, false, true), HiddenOff, Hidden, On, Hidden, On, Count,
          Hidden, Hidden, On, Hidden, On, On, On, Hidden },
        { "finishedAndStoppedHalfway", QuizPhase::Finished, with(all, true, false, true), HiddenOff, Hidden, On, Hidden,
          On, Count, Hidden, Hidden, On, On, On, On, On, Hidden },
        { "finishedAndCountedAway", QuizPhase::Finished, with(all, true, true, true), HiddenOff, Hidden, Hidden, Hidden,
          Hidden, Count, Hidden, Hidden, On, On, On, On, On, Hidden },
        { "allPassed",
          QuizPhase::AllPassed,
          { .hintButtonChosen = true, .keypadChosen = true, .magicBlocks = true },
          Off,
          Hidden,
          Hidden,
          Hidden,
          Hidden,
          Count,
          Hidden,
          Hidden,
          Hidden,
          Hidden,
          On,
          On,
          Hidden,
          Hidden },
    };
    for (const PhaseRow& row : rows) {
        // Adds the row name to each failure below, since the expectation lines are the same for
        // all rows.
        SCOPED_TRACE(row.name);
        const QuizControls controls = quizControls(row.phase, row.situation);
        EXPECT_EQ(controls.nextQuestion, row.nextQuestion) << "question";
        EXPECT_EQ(controls.hint, row.hint) << "hint";
        EXPECT_EQ(controls.turn, row.turn) << "turn";
        EXPECT_EQ(controls.check, row.check) << "check";
        EXPECT_EQ(controls.count, row.count) << "count";
        EXPECT_EQ(controls.countCaption, row.caption) << "caption";
        EXPECT_EQ(controls.keypad, row.keypad) << "keypad";
        EXPECT_EQ(controls.answerBox, row.answerBox) << "answer box";
        EXPECT_EQ(controls.rightAnswer, row.rightAnswer) << "right answer";
        EXPECT_EQ(controls.countBox, row.countBox) << "count box";
        EXPECT_EQ(controls.blockPlay, row.blockPlay) << "block play";
        EXPECT_EQ(controls.end, row.end) << "end";
        EXPECT_EQ(controls.tierList, row.tierList) << "tier list";
        EXPECT_EQ(controls.recolouring, row.recolouring) << "recolouring";
        // The heading has no column in the table because it depends on the phase alone: hidden for
        // AllPassed, on in the other phases.
        EXPECT_EQ(controls.answerHeading, row.phase == QuizPhase::AllPassed ? Hidden : On) << "answer heading";
    }
}

// What the phase alone does not say: the menus, the mode, the hint, and a
// count left over from a question before.
TEST(QuizControls, theSituationDecidesWhatThePhaseLeavesOpen)
{
    const QuizSituation nothing {};
    const QuizControls asking = quizControls(QuizPhase::Asking, nothing);
    EXPECT_EQ(asking.hint, Hidden) << "the hint menu is off";
    EXPECT_EQ(asking.keypad, Hidden) << "the keypad menu is off";
    EXPECT_EQ(asking.tierList, Hidden) << "the hint is closed";
    EXPECT_EQ(asking.recolouring, Hidden) << "the hint is closed";

    // Only cubesCounted is set, which is the state left when counting stops before the heap is
    // done and the next question comes up.
    QuizSituation staleCount = everythingChosen();
    staleCount.cubesCounted = true;
    EXPECT_EQ(quizControls(QuizPhase::Asking, staleCount).countBox, Hidden)
        << "a count stopped halfway is not shown with the next question";

    // Without magic blocks, block play must be HiddenOff and not merely Hidden. This holds even
    // for Counting, where the same situation with magic blocks gives a visible but disabled
    // control.
    QuizSituation madeSet = everythingChosen();
    madeSet.magicBlocks = false;
    for (const QuizPhase phase :
         { QuizPhase::Asking, QuizPhase::Answered, QuizPhase::Counting, QuizPhase::Counted, QuizPhase::Finished }) {
        EXPECT_EQ(quizControls(phase, madeSet).blockPlay, HiddenOff) << static_cast<int>(phase);
    }

    // A closed hint gives Hidden while asking but HiddenOff while counting, so the phase sets the
    // enabled half and the hint sets the visible half.
    QuizSituation closedHint = everythingChosen();
    closedHint.hintOpen = false;
    EXPECT_EQ(quizControls(QuizPhase::Counting, closedHint).tierList, HiddenOff)
        << "the list stays off while counting even when the hint is closed";
}

TEST(QuizControls, theFocusGoesToWhatTheChildDoesNext)
{
    const struct {
        QuizPhase phase;
        QuizFocus focus;
    } cases[] = {
        { QuizPhase::Asking, QuizFocus::AnswerBox },     { QuizPhase::Answered, QuizFocus::NextQuestion },
        { QuizPhase::Counted, QuizFocus::NextQuestion }, { QuizPhase::Finished, QuizFocus::End },
        { QuizPhase::AllPassed, QuizFocus::End },        { QuizPhase::Counting, QuizFocus::End },
    };
    // The phase is printed as a number to tell which case failed, as there is no trace here.
    for (const auto& c : cases)
        EXPECT_EQ(focusOf(c.phase), c.focus) << static_cast<int>(c.phase);
}

TEST(QuizControls, eachModeHasItsOwnTitle)
{
    // The titles are compared character by character, full-width punctuation included, so a change
    // of wording has to be made here too.
    EXPECT_EQ(quizCaption(QuizMode::MagicBlocks), QStringLiteral("ハコロン？--【マジックブロックかくとくテスト】"));
    EXPECT_EQ(quizCaption(QuizMode::QuestionSet), QStringLiteral("ハコロン？--【つくったもんだいによるテスト】"));
    EXPECT_EQ(quizCaption(QuizMode::Review), QStringLiteral("ハコロン？--【まちがったもんだいのふくしゅう】"));
}

// A made set of two questions, answered and counted through CountingQuiz.
class CountingPhase : public ::testing::Test {
protected:
    // The quiz member already exists when this body runs, so the mode and the questions are put
    // into the shared state first and open() is called last.
    CountingPhase()
    {
        state.Quiz.Mode = QuizMode::QuestionSet;
        // Both questions are the same, so "2" is the right answer to each and two ticks count
        // either heap.
        state.Quiz.Questions.records = { frontRow(2), frontRow(2) };
        test.open();
    }

    // Counts a whole heap from zero. Call it after an answer and with nothing counted yet, because
    // the two ticks match the two cubes exactly.
    void countAway()
    {
        test.startCounting();
        for (int tick = 0; tick < 2; ++tick)
            test.countTick();
        test.finishCounting();
    }

    // The quiz is built from the state and the random source, so both must stay declared before
    // it: members are constructed in this order and destroyed in reverse.
    SharedState state;
    ConstantRandom random { 0.5 };
    CountingQuiz test { state, random };
};

TEST_F(CountingPhase, countingRunsBetweenTheAnswerAndTheNextQuestion)
{
    test.checkAnswer(QStringLiteral("2"));
    test.startCounting();
    EXPECT_EQ(test.phase(), QuizPhase::Counting);
    EXPECT_FALSE(test.quizOver());
    test.countTick();
    EXPECT_TRUE(test.cubesCounted());
    test.stopCounting();
    EXPECT_EQ(test.phase(), QuizPhase::Answered) << "stopping goes back to the answer";
    EXPECT_FALSE(test.heapCountedAway());
    // Counting resumes where it stopped. One cube was counted before the stop, so a single tick
    // now brings the count to 2 and the heap is done.
    test.startCounting();
    test.countTick();
    EXPECT_TRUE(test.heapCountedAway()) << "the second cube reaches the answer";
    EXPECT_EQ(test.phase(), QuizPhase::Counting) << "until the last number is said";
    test.finishCounting();
    EXPECT_EQ(test.phase(), QuizPhase::Counted);

    test.nextQuestion();
    EXPECT_EQ(test.phase(), QuizPhase::Asking);
    EXPECT_FALSE(test.heapCountedAway());
}

TEST_F(CountingPhase, afterTheLastAnswerCountingComesBackToTheEnd)
{
    test.checkAnswer(QStringLiteral("2"));
    test.nextQuestion();
    test.checkAnswer(QStringLiteral("2"));
    ASSERT_EQ(test.phase(), QuizPhase::Finished);
    // Started and stopped without a tick, so the count is still 0 and countAway() below can use
    // its full two ticks.
    test.startCounting();
    EXPECT_TRUE(test.quizOver()) << "over while its heap is counted";
    test.stopCounting();
    EXPECT_EQ(test.phase(), QuizPhase::Finished);
    countAway();
    // After the last answer a finished count leads back to Finished, whereas after an earlier
    // answer it leads to Counted.
    EXPECT_EQ(test.phase(), QuizPhase::Finished);
    EXPECT_TRUE(test.heapCountedAway());
}

TEST_F(CountingPhase, aNewAnswerForgetsTheCountOfTheQuestionBefore)
{
    test.checkAnswer(QStringLiteral("2"));
    test.startCounting();
    test.countTick();
    test.stopCounting();
    test.nextQuestion();
    test.checkAnswer(QStringLiteral("2"));
    // One cube of the first question was counted before moving on. If that 1 were carried over,
    // the second heap would be done after a single tick.
    EXPECT_FALSE(test.cubesCounted());
    EXPECT_EQ(test.countedSoFar(), 0);
}

TEST_F(CountingPhase, theNextQuestionClosesTheHint)
{
    // The hint is opened while the question is still being asked, then followed over the answer to
    // the next question.
    test.openHint();
    EXPECT_TRUE(test.hintOpen());
    test.checkAnswer(QStringLiteral("2"));
    EXPECT_TRUE(test.hintOpen()) << "the hint stays open over the answer";
    test.nextQuestion();
    EXPECT_FALSE(test.hintOpen());
}

} // namespace
} // namespace hakoron
