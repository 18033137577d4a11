#pragma once

#include "core/Backdrop.h"
#include "counting/CountingQuiz.h"

#include <QString>

namespace hakoron {

// Each quiz has its own colour and title: yellow for the magic blocks,
// green for a made set, blue for the review, cyan for practice.
BackdropPalette quizPalette(QuizMode mode);
QString quizCaption(QuizMode mode);

// How one control of the quiz screen stands. A hidden control may still be
// switched off, so that nothing presses it before a phase shows it again.
enum class ControlState { Hidden, HiddenDisabled, Disabled, Enabled };

bool isShown(ControlState state);
bool isEnabled(ControlState state);

enum class CountCaption { Count, Stop };

// What besides the phase decides the controls.
struct QuizSituation {
    bool hintButtonChosen = false; // the ヒントボタン menu is on
    bool keypadChosen = false; // the 入力用テンキー menu is on
    bool magicBlocks = false; // only the magic-block quiz offers block play
    bool hintOpen = false; // the plan views and the tier view are on screen
    bool cubesCounted = false; // the count box holds a number since the answer
    bool heapCountedAway = false; // the count reached the answer: nothing left to turn or count
    bool quizOver = false; // the last question is answered: no next question, even while counting
};

// Every control of the quiz screen in one phase.
struct QuizControls {
    ControlState nextQuestion = ControlState::Hidden;
    ControlState hint = ControlState::Hidden;
    ControlState turn = ControlState::Hidden;
    ControlState check = ControlState::Hidden;
    ControlState count = ControlState::Hidden;
    CountCaption countCaption = CountCaption::Count;
    ControlState keypad = ControlState::Hidden;
    // The box the child types into, with the question's prompt above the heap.
    ControlState answerBox = ControlState::Hidden;
    // "こたえ" stays over the marked answer once a question was asked.
    ControlState answerHeading = ControlState::Hidden;
    ControlState rightAnswer = ControlState::Hidden;
    ControlState countBox = ControlState::Hidden;
    ControlState blockPlay = ControlState::Hidden;
    ControlState end = ControlState::Hidden;
    // The tier view's headings and list come with the hint; recolouring only
    // while the question waits for its answer.
    ControlState tierList = ControlState::Hidden;
    ControlState recolouring = ControlState::Hidden;

    friend bool operator==(const QuizControls&, const QuizControls&) = default;
};

QuizControls quizControls(QuizPhase phase, const QuizSituation& situation);

// Where the keyboard goes once a phase has begun: the answer box, the next
// question, or the end button when there is nothing more to ask.
enum class QuizFocus { AnswerBox, NextQuestion, End };
QuizFocus focusOf(QuizPhase phase);

} // namespace hakoron
