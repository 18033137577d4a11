#pragma once

#include "core/BlockGrid.h"
#include "core/MistakeKind.h"
#include "core/Random.h"

#include <QString>

namespace hakoron {

// The help that fits a mistake kind.
enum class PracticeHelp {
    TierByTier, // the heap shown tier by tier from the top, each cube counted away aloud
    SideViews, // the views from the front and the sides, the columns' heights added
    FacesThenCubes, // one cube's three faces counted, then the cubes one by one
};

// Only the cubes that show: tier by tier; only from above: the side views;
// faces: one cube's faces, then the cubes. Any other kind: tier by tier.
PracticeHelp helpFor(MistakeKind kind);

// What one practice answer came to.
struct PracticeAnswer {
    bool right = false; // judged as the quiz judges it
    MistakeKind kind = MistakeKind::Right; // for the learning record
    HeapCounts counts; // of the heap as the child saw it when answering
    bool showHelp = false; // a wrong answer: show the kind's help now
    bool runOver = false; // that was the last question
    int nextDifficulty = 0; // what the next heap will be made at
    bool operator==(const PracticeAnswer&) const = default;
};

// A short run of heaps made for one mistake kind. It earns no magic block
// and changes no level: it only poses, judges and steps the difficulty.
//
// The difficulty starts at the easiest, goes one up after three right
// answers in a row and one down after two wrong in a row, within 1..4; each
// step starts both counts again.
//
// Help: after every wrong answer the kind's help is shown, since that is when
// it is needed. Before answering it is offered until the child has answered
// right twice in a row without opening it; a wrong answer offers it again.
// So the help fades as the child counts right alone, and comes back when
// the mistake does.
class PracticeRun {
public:
    static constexpr int DefaultQuestions = 10;
    static constexpr int RightInARowToStepUp = 3;
    static constexpr int WrongInARowToStepDown = 2;
    static constexpr int UnaidedRightToFade = 2;

    // Starts a run of at least one question for one of DiagnosedKinds and
    // poses its first heap at the easiest difficulty. The random source must
    // outlive the run.
    PracticeRun(MistakeKind kind, RandomSource& random, int questions = DefaultQuestions);

    // The kind practised.
    MistakeKind kind() const { return kind_; }
    // The help that fits the kind.
    PracticeHelp help() const { return helpFor(kind_); }
    // The heap posed, before any turn.
    const QuizGrid& heap() const { return heap_; }
    // The heap's number in the run, from 1.
    int questionNumber() const { return questionNumber_; }
    // How many heaps the run poses.
    int questions() const { return questions_; }
    // The difficulty the posed heap was made at.
    int difficulty() const { return posedDifficulty_; }
    // Right answers so far, with or without the help.
    int rightAnswers() const { return rightAnswers_; }
    // The posed heap has been answered.
    bool answered() const { return answered_; }
    // The last heap has been answered.
    bool finished() const { return answered_ && questionNumber_ >= questions_; }

    // Whether the help may be opened before answering the posed heap.
    bool helpOffered() const;
    // The child opens the help before answering; false, and nothing changes,
    // when it is not offered or the heap is answered.
    bool useHelp();

    // Judges the answer to the posed heap, seen that many quarter turns from
    // how it was posed. A second answer to the same heap changes nothing and
    // gives the first one's outcome.
    PracticeAnswer answer(const QString& typed, int quarterTurns = 0);
    // Poses the next heap at the difficulty the answers have led to; false,
    // and nothing changes, before the posed heap is answered or at the end.
    bool nextQuestion();

private:
    void stepDifficulty(bool right);

    MistakeKind kind_;
    RandomSource& random_;
    int questions_;
    QuizGrid heap_;
    int questionNumber_ = 1;
    int difficulty_; // for the next heap made
    int posedDifficulty_;
    int rightAnswers_ = 0;
    int rightInARow_ = 0;
    int wrongInARow_ = 0;
    int unaidedRightInARow_ = 0;
    bool helpUsed_ = false;
    bool answered_ = false;
    PracticeAnswer lastAnswer_;
};

} // namespace hakoron
