/*
 * Runs a practice session as a loop of answer() and nextQuestion(): the first judges the posed
 * heap and moves the streak counters, the second makes a new heap from what they led to. The
 * answered_ flag gates both, so a heap is scored once and cannot be passed over unanswered.
 * difficulty_ moves at the answer, while posedDifficulty_ keeps the value the heap on show was
 * made at.
 */
#include "core/PracticeRun.h"

#include "core/MistakeDiagnosis.h"
#include "core/PracticeHeaps.h"
#include "core/TypedAnswer.h"

#include <algorithm>

namespace hakoron {

PracticeHelp helpFor(MistakeKind kind)
{
    switch (kind) {
    case MistakeKind::OnlySeenFromAbove:
        return PracticeHelp::SideViews;
    case MistakeKind::FacesCounted:
        return PracticeHelp::FacesThenCubes;
    default:
        return PracticeHelp::TierByTier;
    }
}

PracticeRun::PracticeRun(MistakeKind kind, RandomSource& random, int questions)
    : kind_(kind)
    , random_(random)
    , questions_(std::max(questions, 1))
    , difficulty_(EasiestPracticeDifficulty)
    , posedDifficulty_(EasiestPracticeDifficulty)
{
    // Made in the body because heap_ is declared before difficulty_: in the initialiser list it
    // would be made from a difficulty not yet set.
    heap_ = makePracticeHeap(kind_, difficulty_, random_);
}

bool PracticeRun::helpOffered() const { return !answered_ && unaidedRightInARow_ < UnaidedRightToFade; }

bool PracticeRun::useHelp()
{
    if (!helpOffered())
        return false;
    helpUsed_ = true;
    return true;
}

PracticeAnswer PracticeRun::answer(const QString& typed, int quarterTurns)
{
    if (answered_)
        return lastAnswer_;
    PracticeAnswer outcome;
    outcome.counts = countAnsweredHeap(heap_, quarterTurns);
    outcome.right = isPlainCount(typed, outcome.counts.cubes);
    outcome.kind = outcome.right ? MistakeKind::Right : classifyAnswer(typed, outcome.counts);
    outcome.showHelp = !outcome.right;
    outcome.runOver = questionNumber_ >= questions_;
    rightAnswers_ += outcome.right ? 1 : 0;
    // A right answer given with the help open sets this streak to 0, just as a wrong one does.
    unaidedRightInARow_ = outcome.right && !helpUsed_ ? unaidedRightInARow_ + 1 : 0;
    stepDifficulty(outcome.right);
    outcome.nextDifficulty = difficulty_;
    answered_ = true;
    lastAnswer_ = outcome;
    return outcome;
}

void PracticeRun::stepDifficulty(bool right)
{
    rightInARow_ = right ? rightInARow_ + 1 : 0;
    wrongInARow_ = right ? 0 : wrongInARow_ + 1;
    // From difficulty 1, three right answers give 2 and a count of 0; at 4 the difficulty stays
    // but the count still restarts.
    if (rightInARow_ == RightInARowToStepUp) {
        difficulty_ = std::min(difficulty_ + 1, HardestPracticeDifficulty);
        rightInARow_ = 0;
    } else if (wrongInARow_ == WrongInARowToStepDown) {
        difficulty_ = std::max(difficulty_ - 1, EasiestPracticeDifficulty);
        wrongInARow_ = 0;
    }
}

bool PracticeRun::nextQuestion()
{
    if (!answered_ || finished())
        return false;
    ++questionNumber_;
    heap_ = makePracticeHeap(kind_, difficulty_, random_);
    posedDifficulty_ = difficulty_;
    helpUsed_ = false;
    answered_ = false;
    return true;
}

} // namespace hakoron
