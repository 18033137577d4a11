/*
 * Poses heaps of cubes, judges the typed count and then takes the heap apart one cube at a time.
 * open() picks where heaps come from, a practice run, the level's random builder or the question
 * list, and every route ends in finishPosing(), which settles the prompt, the answer and a fresh
 * activity log. checkAnswer() compares against that answer, updates the counters in the shared
 * state and may end the quiz. Counting empties the shared grid itself, so whatever needs the posed
 * heap must use the copy in activity_. closeQuiz() comes last and decides which counters reach the
 * record file.
 */
#include "counting/CountingQuiz.h"

#include "core/IsoGeometry.h"
#include "core/QuestionFile.h"
#include "core/ScreenNumber.h"
#include "core/TypedAnswer.h"
#include "core/UserRecordFile.h"
#include "history/AnswerRecorder.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>
#include <cmath>
#include <optional>

namespace hakoron {

CountingQuiz::CountingQuiz(SharedState& state, RandomSource& random)
    : state_(state)
    , random_(random)
{
}

void CountingQuiz::open()
{
    // Cleared before any branch, so that the AllPassed exit below leaves no heap of an earlier
    // quiz in the shared state.
    state_.Quiz.Grid.clear();
    if (state_.Quiz.Mode == QuizMode::Practice) {
        // From here on practice_ holding a run is what the other methods test first to tell
        // practice from the listed and random modes.
        practice_.emplace(state_.Quiz.PracticeKind, random_, state_.Quiz.PracticeQuestions);
        posePracticeQuestion();
        return;
    }
    if (state_.Quiz.Mode != QuizMode::MagicBlocks) {
        // scoreOf() later divides this counter by the number of questions, so it has to start from
        // zero here.
        state_.Child.UserRecord.RightN = 0;
        state_.Quiz.Questions.current = 1;
        poseListedQuestion();
        return;
    }
    // Tested before the level's parameters are set: past the last level there is no heap to build,
    // and no answer to judge.
    if (state_.Child.UserRecord.LevelN > LastLevelWithQuestions) {
        phase_ = QuizPhase::AllPassed;
        return;
    }
    setLevelParameters(state_.Child.UserRecord.LevelN, state_.Quiz.Progress.Parameters);
    poseRandomQuestion();
}

void CountingQuiz::nextQuestion()
{
    if (practice_) {
        // When the run has no further question, the answered heap and the phase stay as they are.
        if (practice_->nextQuestion())
            posePracticeQuestion();
        return;
    }
    if (state_.Quiz.Mode == QuizMode::MagicBlocks) {
        poseRandomQuestion();
        return;
    }
    ++state_.Quiz.Questions.current;
    poseListedQuestion();
}

void CountingQuiz::poseRandomQuestion()
{
    // The parameters were set by open() or by the answer that passed a level, so a new level
    // already shapes the very next heap.
    buildRandomHeap(state_.Quiz.Grid, state_.Quiz.RotationQuarter, state_.Quiz.Progress.Parameters, random_);
    finishPosing();
}

void CountingQuiz::poseListedQuestion()
{
    // Question numbers start at 1 and include count(): with ten questions, 1 to 10 are copied,
    // while 0 or 11 gives an empty grid.
    const int current = state_.Quiz.Questions.current;
    if (current >= 1 && current <= state_.Quiz.Questions.count())
        copyListedHeap(state_.Quiz.Grid, state_.Quiz.RotationQuarter, state_.Quiz.Questions.record(current));
    else
        state_.Quiz.Grid.clear();
    finishPosing();
}

void CountingQuiz::posePracticeQuestion()
{
    state_.Quiz.Grid = practice_->heap();
    // The run hands over a heap alone, so the quarter has to be set here; the other two routes
    // pass it along with the grid.
    state_.Quiz.RotationQuarter = 1;
    finishPosing();
}

void CountingQuiz::finishPosing()
{
    // A practice heap keeps its hidden cubes, and no prompt gives them away:
    // they are what the child practises.
    const HiddenCubes rule = practice_ ? HiddenCubes::Asked : state_.Child.Settings.hiddenCubes;
    state_.Quiz.Progress.HiddenFound = applyHiddenRule(state_.Quiz.Grid, rule, random_);
    state_.Quiz.Progress.Prompt = promptText(rule, state_.Quiz.Progress.HiddenFound);
    // Counted after applyHiddenRule() has had the grid, so the answer fits the heap as it finally
    // stands on screen.
    state_.Quiz.Progress.AnswerCount = static_cast<std::int16_t>(countCubes(state_.Quiz.Grid));
    phase_ = QuizPhase::Asking;
    heapCountedAway_ = false;
    hintOpen_ = false;
    // Replaced as a whole, which also resets the turns and both flags. The grid is copied because
    // turning, painting and counting all change the shared one.
    activity_ = QuestionActivity { state_.Quiz.Grid, clock_(), 0, false, false };
}

void CountingQuiz::recordAnswersIn(AnswerRecorder& history, std::function<QDateTime()> clock)
{
    // Only a pointer is kept, so the recorder must outlive the quiz or at least its last answer.
    history_ = &history;
    clock_ = std::move(clock);
    // Taken again from the new clock, so that the seconds of an answer are not measured between
    // two different clocks.
    activity_.posedAt = clock_();
}

void CountingQuiz::openRecord()
{
    // The empty answer is described as wrong on purpose of use: right = false also runs the
    // classification through countHeap(), the costlier path. Without a recorder nothing happens.
    if (history_ != nullptr)
        history_->openForAnswers(describeAnswer(QString(), false));
}

AnswerRecord CountingQuiz::describeAnswer(const QString& typed, bool right) const
{
    // Fields that a mode has no value for keep their defaults; a review, for instance, gets a
    // question number but no set name.
    AnswerRecord answer;
    answer.child = state_.Child.Name;
    answer.answeredAt = clock_();
    answer.mode = state_.Quiz.Mode;
    if (practice_) {
        // The level column holds the practice's difficulty, the set's name
        // the kind practised.
        answer.level = practice_->difficulty();
        answer.questionNumber = practice_->questionNumber();
        answer.setName = mistakeKindKey(practice_->kind());
    } else if (state_.Quiz.Mode == QuizMode::MagicBlocks) {
        answer.level = state_.Child.UserRecord.LevelN;
    } else {
        answer.questionNumber = state_.Quiz.Questions.current;
        if (state_.Quiz.Mode == QuizMode::QuestionSet)
            answer.setName = QFileInfo(state_.Quiz.Questions.QuestionFilePath).completeBaseName();
    }
    answer.heap = heapCellsText(activity_.posedHeap);
    // The heap is stored as it was posed, and this says how it stood when answered: five turns
    // look like one, so 5 % 4 gives 1, while turns below keeps the full five.
    answer.turn = activity_.turns % 4;
    answer.typedAnswer = typed;
    answer.rightCount = state_.Quiz.Progress.AnswerCount;
    answer.right = right;
    // Only a wrong answer needs the heap drawn into a buffer to count what
    // the picture shows.
    answer.kind
        = right ? MistakeKind::Right : classifyAnswer(typed, countHeap(state_.Quiz.Grid, state_.Drawing.QuizGeometry));
    answer.turns = activity_.turns;
    answer.hintOpened = activity_.hintOpened;
    answer.cubesPainted = activity_.cubesPainted;
    // 12500 milliseconds become 12.5 seconds. A clock set back between posing and answering gives
    // a negative value.
    answer.seconds = static_cast<double>(activity_.posedAt.msecsTo(answer.answeredAt)) / 1000.0;
    return answer;
}

bool CountingQuiz::isAnswerRight(const QString& typed, int answerCount) { return isPlainCount(typed, answerCount); }

// Call this once for each posed question: a second call would record and count the same answer
// again. The steps build on each other, since endOfQuiz() reads the counters and the level that
// the branches before it have changed.
AnswerOutcome CountingQuiz::checkAnswer(const QString& typed)
{
    AnswerOutcome outcome;
    outcome.right = isAnswerRight(typed, state_.Quiz.Progress.AnswerCount);
    // Before the answer can raise the level. A store that cannot be written
    // only makes the record incomplete; the quiz goes on.
    if (history_ != nullptr)
        history_->record(describeAnswer(typed, outcome.right));
    phase_ = QuizPhase::Answered;
    countedSoFar_ = 0;
    heapCountedAway_ = false;
    if (practice_) {
        // Practice is judged by its run and touches neither RightN nor WrongN. The turns go along
        // with the text, as the run takes both into account.
        const PracticeAnswer judged = practice_->answer(typed, activity_.turns);
        if (judged.showHelp)
            outcome.practiceHelp = practice_->help();
    } else if (outcome.right) {
        recordRightAnswer(outcome);
    } else if (state_.Quiz.Mode == QuizMode::MagicBlocks) {
        // Only this mode counts wrong answers and files the heap. In a question set or a review a
        // wrong answer changes no counter, and a review's question simply stays unmarked.
        ++state_.Child.UserRecord.WrongN;
        const FileStatus saved = appendWrongQuestion(wrongQuestionFilePath(state_), state_.Quiz.Grid);
        if (!saved.ok())
            outcome.wrongFileError = saved.error();
    }
    // A message that is not empty is the sign that the quiz is over, and it lifts the phase from
    // Answered to Finished.
    endOfQuiz(outcome);
    if (!outcome.endMessage.isEmpty())
        phase_ = QuizPhase::Finished;
    return outcome;
}

void CountingQuiz::recordRightAnswer(AnswerOutcome& outcome)
{
    UserRecord& record = state_.Child.UserRecord;
    if (state_.Quiz.Mode == QuizMode::MagicBlocks) {
        // A record may hold more right answers than the level asks for; any
        // count at or past it passes the level with this answer. Judged
        // before the award so that a counter at 32767 cannot wrap.
        const bool passes = record.RightN >= state_.Quiz.Progress.Parameters.PassCount - 1;
        outcome.wonBlock = awardMagicBlock();
        if (passes) {
            // Reset after the award, because awardMagicBlock() adds one to RightN; the other way
            // round, the new level would start with one right answer.
            record.WrongN = 0;
            record.RightN = 0;
            ++record.LevelN;
            setLevelParameters(record.LevelN, state_.Quiz.Progress.Parameters);
        }
        return;
    }
    ++record.RightN;
    if (state_.Quiz.Mode == QuizMode::Review) {
        // The marks are indexed by the question number itself, so slot 0 is not used here: six
        // marks cover questions 1 to 5. A number beyond the marks is skipped.
        const auto current = static_cast<std::size_t>(state_.Quiz.Questions.current);
        if (current < state_.Quiz.Progress.ClearedMarks.size())
            state_.Quiz.Progress.ClearedMarks[current] = ClearedMark;
    }
}

Rgb CountingQuiz::awardMagicBlock()
{
    // MyBlockN and the list of colours must grow together, one colour for each block counted.
    ++state_.Child.UserRecord.MyBlockN;
    ++state_.Child.UserRecord.RightN;
    const Rgb colour = randomBlockColour(random_);
    state_.Child.MagicBlockList.append(colour);
    return colour;
}

void CountingQuiz::endOfQuiz(AnswerOutcome& outcome) const
{
    // Used by the review and question-set branches alone; practice and the magic-block quiz know
    // their end in other ways.
    const bool lastQuestion = state_.Quiz.Questions.current == state_.Quiz.Questions.count();
    if (practice_) {
        if (practice_->finished())
            outcome.endMessage
                = QCoreApplication::translate("hakoron::CountingQuiz",
                                              "れんしゅうは おわりました！ %1もん ちゅう %2もん せいかい でした。"
                                              "よく がんばりましたね。")
                      .arg(practice_->questions())
                      .arg(practice_->rightAnswers());
    } else if (state_.Quiz.Mode == QuizMode::MagicBlocks) {
        // recordRightAnswer() has already raised the level, so the answer that passes the last
        // level also brings this message.
        if (state_.Child.UserRecord.LevelN > LastLevelWithQuestions)
            outcome.endMessage = QCoreApplication::translate(
                "hakoron::CountingQuiz", "よく がんばりましたね。もんだいは おわりました！おつかれさまです");
    } else if (state_.Quiz.Mode == QuizMode::Review) {
        if (lastQuestion)
            outcome.endMessage = QCoreApplication::translate(
                "hakoron::CountingQuiz", "よく がんばりましたね。ふくしゅうもんだいは おわりました！おつかれさまです");
    } else if (lastQuestion) {
        // RightN includes the answer just judged, since it was counted before this method ran.
        outcome.score = scoreOf(state_.Child.UserRecord.RightN, state_.Quiz.Questions.count());
        outcome.endMessage = scoreMessage(*outcome.score);
    }
}

QString CountingQuiz::questionLabel() const
{
    if (practice_)
        return screenNumber(practice_->questionNumber()) + QLatin1Char('/') + screenNumber(practice_->questions());
    // Two wrong and three right give "6", the question now being asked. Once that one is answered
    // the sum moves on, so the label has to be read when the question is posed.
    if (state_.Quiz.Mode == QuizMode::MagicBlocks)
        return QString::number(state_.Child.UserRecord.WrongN + state_.Child.UserRecord.RightN + 1);
    return screenNumber(state_.Quiz.Questions.current) + QLatin1Char('/') + screenNumber(state_.Quiz.Questions.count());
}

void CountingQuiz::openHint()
{
    hintOpen_ = true;
    noteHintOpened();
    // The run hears of the help only while the answer is still open; a hint opened after judging
    // does not count as help with this heap.
    if (practice_ && phase_ == QuizPhase::Asking)
        practice_->useHelp();
}

bool CountingQuiz::hintOffered(bool hintButtonChosen) const
{
    // In practice the run alone decides, and the child's button setting has no say.
    return practice_ ? practice_->helpOffered() : hintButtonChosen;
}

bool CountingQuiz::quizOver() const
{
    // While the last heap is counted away the phase reads Counting, so the end shows only in the
    // phase that counting started from.
    return phase_ == QuizPhase::Finished || (phase_ == QuizPhase::Counting && countingFrom_ == QuizPhase::Finished);
}

void CountingQuiz::startCounting(CountOrder order)
{
    // A second start would store Counting as the phase to go back to, and stopCounting() could
    // then no longer leave it.
    if (phase_ == QuizPhase::Counting)
        return;
    countOrder_ = order;
    countingFrom_ = phase_;
    phase_ = QuizPhase::Counting;
}

void CountingQuiz::stopCounting()
{
    if (phase_ == QuizPhase::Counting)
        phase_ = countingFrom_;
}

void CountingQuiz::finishCounting()
{
    // Going back first brings Finished to light again if counting began there; otherwise the end
    // of the quiz would be overwritten with Counted.
    stopCounting();
    if (phase_ != QuizPhase::Finished)
        phase_ = QuizPhase::Counted;
}

namespace {

// The next cube to take, in the order; none when the heap is empty.
std::optional<std::array<int, 3>> nextCubeToCount(const QuizGrid& grid, CountOrder order)
{
    // The outermost loop makes the difference. With cubes at x 4, y 2, z 3 and at x 1, y 1, z 1,
    // this order takes the first one, being higher, while the other order starts with the second,
    // being in front.
    if (order == CountOrder::TopTierFirst) {
        for (int y = 4; y >= 1; --y)
            for (int z = 1; z <= 4; ++z)
                for (int x = 4; x >= 1; --x)
                    if (grid.filled(x, y, z))
                        return std::array { x, y, z };
        return std::nullopt;
    }
    for (int z = 1; z <= 4; ++z)
        for (int y = 4; y >= 1; --y)
            for (int x = 4; x >= 1; --x)
                if (grid.filled(x, y, z))
                    return std::array { x, y, z };
    return std::nullopt;
}

} // namespace

CountStep CountingQuiz::countTick()
{
    CountStep step;
    QuizGrid& grid = state_.Quiz.Grid;
    // Searched afresh on each tick with no position kept, so a heap turned between two ticks is
    // still counted correctly from how it now stands.
    const std::optional<std::array<int, 3>> cube = nextCubeToCount(grid, countOrder_);
    if (!cube)
        return step;
    const auto [x, y, z] = *cube;
    // Just the filled mark goes; AnswerCount and the posed copy in activity_ still describe the
    // whole heap.
    grid.at(x, y, z).Filled = 0;
    step.tookCube = true;
    step.tier = y;
    step.counted = ++countedSoFar_;
    // The step already carries the last number, so the counter can return to zero;
    // heapCountedAway_ then keeps cubesCounted() true. An empty heap never gets here.
    if (countedSoFar_ == state_.Quiz.Progress.AnswerCount) {
        countedSoFar_ = 0;
        heapCountedAway_ = true;
        step.ended = true;
    }
    return step;
}

int scoreOf(int right, int count)
{
    if (count <= 0)
        return 0;
    // The division has to come first to keep the documented rounding: 29 / 50 times 100 falls just
    // under 58 in binary and is cut to 57, whereas 29 * 100 / 50 would give 58.
    return static_cast<int>(std::floor(static_cast<double>(right) / count * 100.0));
}

QString scoreMessage(int score)
{
    // The bounds are tested from the top down, so each needs only its lower end: 80 gets the
    // second message, 79 the third, and one right of three, 33, the fourth.
    if (score >= 100)
        return QCoreApplication::translate(
            "hakoron::CountingQuiz",
            "もんだいは おわりました！たいへん よく できました。これからも このちょうしで がんばりましょう！");
    if (score >= 80)
        return QCoreApplication::translate(
            "hakoron::CountingQuiz",
            "もんだいは おわりました！よく がんばりましたね。きをつけて このちょうしで がんばりましょう！");
    if (score >= 50)
        return QCoreApplication::translate(
            "hakoron::CountingQuiz",
            "もんだいは おわりました！がんばりましたね。もうすこし きをつけて このちょうしで がんばりましょう！");
    if (score >= 30)
        return QCoreApplication::translate(
            "hakoron::CountingQuiz",
            "もんだいは おわりました！もうすこし がんばって、もういちど チャレンジしてみましょう！");
    return QCoreApplication::translate(
        "hakoron::CountingQuiz", "もんだいは おわりました！もっと がんばって、もういちど チャレンジしてみましょう！");
}

Rgb randomBlockColour(RandomSource& random)
{
    // Three separate statements fix the order of the draws. As arguments of one call they could be
    // evaluated in any order, and the same random sequence could give another colour.
    const int red = roundHalfEven(random.next() * 255);
    const int green = roundHalfEven(random.next() * 255);
    const int blue = roundHalfEven(random.next() * 255);
    const Rgb colour = rgb(red, green, blue);
    // Swapping the one forbidden value instead of drawing again keeps the cost at exactly three
    // draws a block.
    return colour == 0 ? NearBlack : colour;
}

FileStatus saveRecordAfterQuiz(const SharedState& state) { return writeUserRecord(state); }

FileStatus closeQuiz(SharedState& state)
{
    FileStatus reviewStatus;
    // A failure here is held back, not returned at once, so the child's record below still gets
    // its chance to be saved.
    if (state.Quiz.Mode == QuizMode::Review)
        reviewStatus = rewriteWrongQuestionFile(state.Quiz.Progress.WrongQuestionFilePath, state.Quiz.Questions,
                                                state.Quiz.Progress.ClearedMarks);
    // Only the magic-block quiz changes the level, the counters and the
    // blocks; the others keep the file's and only the settings are theirs.
    if (state.Quiz.Mode != QuizMode::MagicBlocks) {
        // Reading the record replaces the child's data in the state, so the settings are set aside
        // first and put back even when the read fails.
        const Settings quizSettings = state.Child.Settings;
        const FileStatus restored = readUserRecord(state);
        state.Child.Settings = quizSettings;
        // Stops before writing: without the file's values, the quiz's own RightN could be saved as
        // the child's counter.
        if (!restored.ok())
            return restored;
    }
    const FileStatus saved = saveRecordAfterQuiz(state);
    // A failed record outranks a failed review file; the latter is reported only when the record
    // was saved.
    return saved.ok() ? reviewStatus : saved;
}

} // namespace hakoron
