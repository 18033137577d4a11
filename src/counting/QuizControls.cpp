/*
 * Works out from the phase and the situation which controls are there and which react, along with
 * the palette and caption for the mode. quizControls first names a few groups of phases, then sets
 * each control from a shown condition and a usable condition, joined by stateOf. isShown and
 * isEnabled split such a state again. Nothing is stored or drawn here, so the same input gives the
 * same answer.
 */
#include "counting/QuizControls.h"

#include <QCoreApplication>

namespace hakoron {

namespace {

enum class Shown { No, Yes };
enum class Usable { No, Yes };

// Being shown and being usable are kept apart: a hidden control can still count as enabled, so
// Hidden and HiddenDisabled are different results.
ControlState stateOf(Shown shown, Usable usable)
{
    if (shown == Shown::Yes)
        return usable == Usable::Yes ? ControlState::Enabled : ControlState::Disabled;
    return usable == Usable::Yes ? ControlState::Hidden : ControlState::HiddenDisabled;
}

Shown shownIf(bool condition) { return condition ? Shown::Yes : Shown::No; }
Usable usableIf(bool condition) { return condition ? Usable::Yes : Usable::No; }

} // namespace

BackdropPalette quizPalette(QuizMode mode)
{
    if (mode == QuizMode::QuestionSet)
        return BackdropPalette::Green;
    if (mode == QuizMode::Review)
        return BackdropPalette::Blue;
    if (mode == QuizMode::Practice)
        return BackdropPalette::Cyan;
    // Reached by the magic-block mode and by any mode not tested above, so a new QuizMode needs
    // its own test here and in quizCaption.
    return BackdropPalette::Yellow;
}

QString quizCaption(QuizMode mode)
{
    if (mode == QuizMode::QuestionSet)
        return QCoreApplication::translate("hakoron::QuizControls", "ハコロン？--【つくったもんだいによるテスト】");
    if (mode == QuizMode::Review)
        return QCoreApplication::translate("hakoron::QuizControls", "ハコロン？--【まちがったもんだいのふくしゅう】");
    if (mode == QuizMode::Practice)
        return QCoreApplication::translate("hakoron::QuizControls", "ハコロン？--【れんしゅう】");
    return QCoreApplication::translate("hakoron::QuizControls", "ハコロン？--【マジックブロックかくとくテスト】");
}

bool isShown(ControlState state) { return state == ControlState::Enabled || state == ControlState::Disabled; }

bool isEnabled(ControlState state) { return state == ControlState::Enabled || state == ControlState::Hidden; }

QuizControls quizControls(QuizPhase phase, const QuizSituation& situation)
{
    const bool asking = phase == QuizPhase::Asking;
    const bool counting = phase == QuizPhase::Counting;
    const bool afterAnswer
        = phase == QuizPhase::Answered || counting || phase == QuizPhase::Counted || phase == QuizPhase::Finished;
    // After the last answer the heap can still be turned and counted, until it is counted away.
    const bool heapToCount
        = phase == QuizPhase::Answered || counting || (phase == QuizPhase::Finished && !situation.heapCountedAway);
    // Turning, ending and the tier list are locked while the count runs, so it has to stop first.
    const Usable unlessCounting = usableIf(!counting);

    QuizControls controls;
    // Asking gives Hidden, Answered and Counted give Enabled, AllPassed gives Disabled. While
    // counting, the button stays in view but disabled, unless the quiz is over, when it is hidden
    // as well.
    controls.nextQuestion = stateOf(shownIf(phase == QuizPhase::Answered || (counting && !situation.quizOver)
                                            || phase == QuizPhase::Counted || phase == QuizPhase::AllPassed),
                                    usableIf(asking || phase == QuizPhase::Answered || phase == QuizPhase::Counted));
    controls.hint = stateOf(shownIf(asking && situation.hintButtonChosen), Usable::Yes);
    controls.turn = stateOf(shownIf(asking || heapToCount), unlessCounting);
    controls.check = stateOf(shownIf(asking), Usable::Yes);
    // Stays usable while counting, because the same button then carries the Stop caption.
    controls.count = stateOf(shownIf(heapToCount), Usable::Yes);
    controls.countCaption = counting ? CountCaption::Stop : CountCaption::Count;
    controls.keypad = stateOf(shownIf(asking && situation.keypadChosen), Usable::Yes);
    controls.answerBox = stateOf(shownIf(asking), Usable::Yes);
    controls.answerHeading = stateOf(shownIf(phase != QuizPhase::AllPassed), Usable::Yes);
    controls.rightAnswer = stateOf(shownIf(afterAnswer), Usable::Yes);
    controls.countBox = stateOf(shownIf(afterAnswer && situation.cubesCounted), Usable::Yes);
    controls.blockPlay = stateOf(shownIf(situation.magicBlocks), usableIf(situation.magicBlocks && !counting));
    controls.end = stateOf(Shown::Yes, unlessCounting);
    controls.tierList = stateOf(shownIf(situation.hintOpen), unlessCounting);
    controls.recolouring = stateOf(shownIf(asking && situation.hintOpen), Usable::Yes);
    return controls;
}

QuizFocus focusOf(QuizPhase phase)
{
    if (phase == QuizPhase::Asking)
        return QuizFocus::AnswerBox;
    // In both phases quizControls gives an enabled next-question button, and the two must stay in
    // step. AllPassed shows that button disabled, so the focus goes to the end button instead.
    if (phase == QuizPhase::Answered || phase == QuizPhase::Counted)
        return QuizFocus::NextQuestion;
    return QuizFocus::End;
}

} // namespace hakoron
