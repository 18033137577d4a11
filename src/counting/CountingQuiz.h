#pragma once

#include "core/FileResult.h"
#include "core/PracticeRun.h"
#include "core/Random.h"
#include "core/SharedState.h"
#include "core/TranslatableText.h"
#include "history/AnswerRecord.h"

#include <QDateTime>
#include <QString>

#include <functional>

#include <optional>

namespace hakoron {

class AnswerRecorder;

// What the screen shows while a quiz runs; each phase fixes which of the
// question, hint, turn, check and count buttons are there. Counting is the
// heap being counted away aloud, after any answer; it ends in Counted, or
// back in Finished after the last question.
enum class QuizPhase { Asking, Answered, Counting, Counted, Finished, AllPassed };

// Everything one answer changed, for the screen to show.
struct AnswerOutcome {
    bool right = false;
    std::optional<Rgb> wonBlock; // magic-block quiz: the colour of the block just earned
    std::optional<FileError> wrongFileError; // magic-block quiz: the heap could not be kept for the review
    std::optional<int> score; // question-set quiz, after its last question
    QString endMessage; // empty while the quiz goes on
    std::optional<PracticeHelp> practiceHelp; // practice: the help to show now, after a wrong answer
};

// One step of counting the heap away.
struct CountStep {
    bool tookCube = false; // false once the heap is empty: nothing more happens
    int counted = 0; // cubes taken so far, shown and spoken
    bool ended = false; // the count reached the answer: the counting stops
    int tier = 0; // the tier the cube was taken from, 1 at the bottom
};

// Which cube the count takes next: front row first (top tier first, right
// column first within it), or the whole top tier first, tier by tier, for
// the help that shows a heap one tier at a time.
enum class CountOrder { FrontRowFirst, TopTierFirst };

// What the child did between posing and answering, for the learning record.
struct QuestionActivity {
    QuizGrid posedHeap;
    QDateTime posedAt;
    int turns = 0;
    bool hintOpened = false;
    bool cubesPainted = false;
};

inline constexpr TranslatableText EndTitle { "hakoron::CountingQuiz",
                                             QT_TRANSLATE_NOOP("hakoron::CountingQuiz", "おわり") };

// The rules of the counting quiz in every mode: posing questions, judging
// answers, counting, levels and blocks. Practice earns no block and changes
// no level; it poses the heaps its PracticeRun makes. The screen draws and
// asks.
class CountingQuiz {
public:
    CountingQuiz(SharedState& state, RandomSource& random);

    // Opens the quiz: the first question of the mode, or no question at all once
    // every level is passed (phase AllPassed).
    void open();

    // "もんだい(&Q)": the next random heap in the magic-block quiz, the next listed one otherwise.
    void nextQuestion();
    void poseRandomQuestion();
    void poseListedQuestion();

    AnswerOutcome checkAnswer(const QString& typed);

    // Every judged answer goes into the learning record from now on; the
    // clock says when questions are posed and answered.
    void recordAnswersIn(AnswerRecorder& history, std::function<QDateTime()> clock = &QDateTime::currentDateTime);
    // Opens that record before the first answer, so that answer costs no
    // more than the others.
    void openRecord();
    // What the child does with the question on screen.
    void noteTurn() { ++activity_.turns; }
    void noteHintOpened() { activity_.hintOpened = true; }
    void noteCubesPainted() { activity_.cubesPainted = true; }
    // The answer as the record keeps it; judged on the heap as it is on screen now.
    AnswerRecord describeAnswer(const QString& typed, bool right) const;

    QuizPhase phase() const { return phase_; }

    // The hint: the plan views and the tier view beside the heap. Opening it
    // goes into the learning record; the next question closes it.
    void openHint();
    void closeHint() { hintOpen_ = false; }
    bool hintOpen() const { return hintOpen_; }

    // Practice: the run of heaps, and whether its help may be opened before
    // answering the heap on screen (the help fades as the child answers
    // right alone). Null in the other modes.
    const PracticeRun* practice() const { return practice_ ? &*practice_ : nullptr; }
    bool hintOffered(bool hintButtonChosen) const;

    // "1" in the magic-block quiz (wrong + right + 1), "３/１０" in the others.
    QString questionLabel() const;

    static bool isAnswerRight(const QString& typed, int answerCount);

    // "かぞえる(&C)" after an answer; stopping goes back to where it started.
    void startCounting(CountOrder order = CountOrder::FrontRowFirst);
    void stopCounting();
    // After the step that reached the answer, once its number is said.
    void finishCounting();
    // Takes the next cube away: front row first, top tier first, right column
    // first. The count keeps its value when counting is stopped and resumed.
    CountStep countTick();
    int countedSoFar() const { return countedSoFar_; }
    // The count box has a number since the answer.
    bool cubesCounted() const { return countedSoFar_ > 0 || heapCountedAway_; }
    // The count reached the answer: nothing is left to turn or count.
    bool heapCountedAway() const { return heapCountedAway_; }
    // The last question is answered, whether or not its heap is being counted.
    bool quizOver() const;

private:
    void posePracticeQuestion();
    void finishPosing();
    Rgb awardMagicBlock();
    void recordRightAnswer(AnswerOutcome& outcome);
    void endOfQuiz(AnswerOutcome& outcome) const;

    SharedState& state_;
    RandomSource& random_;
    QuizPhase phase_ = QuizPhase::Asking;
    QuizPhase countingFrom_ = QuizPhase::Answered;
    int countedSoFar_ = 0;
    bool heapCountedAway_ = false;
    bool hintOpen_ = false;
    AnswerRecorder* history_ = nullptr;
    std::function<QDateTime()> clock_ = &QDateTime::currentDateTime;
    QuestionActivity activity_;
    CountOrder countOrder_ = CountOrder::FrontRowFirst;
    std::optional<PracticeRun> practice_;
};

// A question-set quiz's score: the whole part of right / count x 100, in double precision
// (29 of 50 gives 57), and the message that goes with it.
int scoreOf(int right, int count);
QString scoreMessage(int score);

// A random block colour from three draws, never 0 (which means "standard").
Rgb randomBlockColour(RandomSource& random);

// The child's record as the quiz leaves it. The question-set quiz and the review reuse RightN as
// their own counter, so their counters and blocks come back from the file and
// only the settings are the quiz's. A review first writes back the questions
// still not answered right. On a failure nothing more is written.
FileStatus saveRecordAfterQuiz(const SharedState& state);
FileStatus closeQuiz(SharedState& state);

} // namespace hakoron
