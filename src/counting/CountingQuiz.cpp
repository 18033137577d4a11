#include "counting/CountingQuiz.h"

#include "core/FullWidth.h"
#include "core/IsoGeometry.h"
#include "core/QuestionFile.h"
#include "core/TypedAnswer.h"
#include "core/UserRecordFile.h"
#include "history/AnswerRecorder.h"

#include <QFileInfo>

#include <cmath>

namespace hakoron {

CountingQuiz::CountingQuiz(SharedState& state, RandomSource& random)
    : state_(state)
    , random_(random)
{
}

void CountingQuiz::open()
{
    state_.QuizGrid.clear();
    if (state_.QuizMode != QuizMode::MagicBlocks) {
        state_.UserRecord.RightN = 0;
        state_.QuestionList.current = 1;
        poseListedQuestion();
        return;
    }
    if (state_.UserRecord.LevelN > LastLevelWithQuestions) {
        phase_ = QuizPhase::AllPassed;
        return;
    }
    setLevelParameters(state_.UserRecord.LevelN, state_.Quiz.Parameters);
    poseRandomQuestion();
}

void CountingQuiz::nextQuestion()
{
    if (state_.QuizMode == QuizMode::MagicBlocks) {
        poseRandomQuestion();
        return;
    }
    ++state_.QuestionList.current;
    poseListedQuestion();
}

void CountingQuiz::poseRandomQuestion()
{
    buildRandomHeap(state_.QuizGrid, state_.RotationQuarter, state_.Quiz.Parameters, random_);
    finishPosing();
}

void CountingQuiz::poseListedQuestion()
{
    const int current = state_.QuestionList.current;
    if (current >= 1 && current <= state_.QuestionList.count())
        copyListedHeap(state_.QuizGrid, state_.RotationQuarter, state_.QuestionList.record(current));
    else
        state_.QuizGrid.clear();
    finishPosing();
}

void CountingQuiz::finishPosing()
{
    const int check = state_.Settings.Check;
    state_.Quiz.HiddenFound = applyHiddenRule(state_.QuizGrid, check, random_);
    state_.Quiz.Prompt = promptText(check, state_.Quiz.HiddenFound);
    state_.Quiz.AnswerCount = static_cast<std::int16_t>(countCubes(state_.QuizGrid));
    phase_ = QuizPhase::Asking;
    activity_ = QuestionActivity { state_.QuizGrid, clock_(), 0, false, false };
}

void CountingQuiz::recordAnswersIn(AnswerRecorder& history, std::function<QDateTime()> clock)
{
    history_ = &history;
    clock_ = std::move(clock);
    activity_.posedAt = clock_();
}

void CountingQuiz::openRecord()
{
    if (history_ != nullptr)
        history_->openForAnswers(describeAnswer(QString(), false));
}

AnswerRecord CountingQuiz::describeAnswer(const QString& typed, bool right) const
{
    AnswerRecord answer;
    answer.child = state_.CurrentChild;
    answer.answeredAt = clock_();
    answer.mode = state_.QuizMode;
    if (state_.QuizMode == QuizMode::MagicBlocks) {
        answer.level = state_.UserRecord.LevelN;
    } else {
        answer.questionNumber = state_.QuestionList.current;
        if (state_.QuizMode == QuizMode::QuestionSet)
            answer.setName = QFileInfo(state_.QuestionList.QuestionFilePath).completeBaseName();
    }
    answer.heap = heapCellsText(activity_.posedHeap);
    answer.turn = activity_.turns % 4;
    answer.typedAnswer = typed;
    answer.rightCount = state_.Quiz.AnswerCount;
    answer.right = right;
    // Only a wrong answer needs the heap drawn into a buffer to count what
    // the picture shows.
    answer.kind = right ? MistakeKind::Right : classifyAnswer(typed, countHeap(state_.QuizGrid, state_.QuizGeometry));
    answer.turns = activity_.turns;
    answer.hintOpened = activity_.hintOpened;
    answer.cubesPainted = activity_.cubesPainted;
    answer.seconds = static_cast<double>(activity_.posedAt.msecsTo(answer.answeredAt)) / 1000.0;
    return answer;
}

bool CountingQuiz::isAnswerRight(const QString& typed, int answerCount) { return isPlainCount(typed, answerCount); }

AnswerOutcome CountingQuiz::checkAnswer(const QString& typed)
{
    AnswerOutcome outcome;
    outcome.right = isAnswerRight(typed, state_.Quiz.AnswerCount);
    // Before the answer can raise the level. A store that cannot be written
    // only makes the record incomplete; the quiz goes on.
    if (history_ != nullptr)
        history_->record(describeAnswer(typed, outcome.right));
    phase_ = QuizPhase::Answered;
    countedSoFar_ = 0;
    if (outcome.right) {
        recordRightAnswer(outcome);
    } else if (state_.QuizMode == QuizMode::MagicBlocks) {
        ++state_.UserRecord.WrongN;
        const FileStatus saved = appendWrongQuestion(wrongQuestionFilePath(state_), state_.QuizGrid);
        if (!saved.ok())
            outcome.wrongFileError = saved.error();
    }
    endOfQuiz(outcome);
    if (!outcome.endMessage.isEmpty())
        phase_ = QuizPhase::Finished;
    return outcome;
}

void CountingQuiz::recordRightAnswer(AnswerOutcome& outcome)
{
    UserRecord& record = state_.UserRecord;
    if (state_.QuizMode == QuizMode::MagicBlocks) {
        // A record may hold more right answers than the level asks for; any
        // count at or past it passes the level with this answer. Judged
        // before the award so that a counter at 32767 cannot wrap.
        const bool passes = record.RightN >= state_.Quiz.Parameters.PassCount - 1;
        outcome.wonBlock = awardMagicBlock();
        if (passes) {
            record.WrongN = 0;
            record.RightN = 0;
            ++record.LevelN;
            setLevelParameters(record.LevelN, state_.Quiz.Parameters);
        }
        return;
    }
    ++record.RightN;
    if (state_.QuizMode == QuizMode::Review) {
        const auto current = static_cast<std::size_t>(state_.QuestionList.current);
        if (current < state_.Quiz.ClearedMarks.size())
            state_.Quiz.ClearedMarks[current] = ClearedMark;
    }
}

Rgb CountingQuiz::awardMagicBlock()
{
    ++state_.UserRecord.MyBlockN;
    ++state_.UserRecord.RightN;
    const Rgb colour = randomBlockColour(random_);
    state_.MagicBlockList.append(colour);
    return colour;
}

void CountingQuiz::endOfQuiz(AnswerOutcome& outcome) const
{
    const bool lastQuestion = state_.QuestionList.current == state_.QuestionList.count();
    if (state_.QuizMode == QuizMode::MagicBlocks) {
        if (state_.UserRecord.LevelN > LastLevelWithQuestions)
            outcome.endMessage = QStringLiteral("よく がんばりましたね。もんだいは おわりました！おつかれさまです");
    } else if (state_.QuizMode == QuizMode::Review) {
        if (lastQuestion)
            outcome.endMessage
                = QStringLiteral("よく がんばりましたね。ふくしゅうもんだいは おわりました！おつかれさまです");
    } else if (lastQuestion) {
        outcome.score = scoreOf(state_.UserRecord.RightN, state_.QuestionList.count());
        outcome.endMessage = scoreMessage(*outcome.score);
    }
}

QString CountingQuiz::questionLabel() const
{
    if (state_.QuizMode == QuizMode::MagicBlocks)
        return QString::number(state_.UserRecord.WrongN + state_.UserRecord.RightN + 1);
    return fullWidthNumber(state_.QuestionList.current) + QLatin1Char('/')
        + fullWidthNumber(state_.QuestionList.count());
}

CountStep CountingQuiz::countTick()
{
    CountStep step;
    QuizGrid& grid = state_.QuizGrid;
    for (int z = 1; z <= 4 && !step.tookCube; ++z)
        for (int y = 4; y >= 1 && !step.tookCube; --y)
            for (int x = 4; x >= 1 && !step.tookCube; --x)
                if (grid.filled(x, y, z)) {
                    grid.at(x, y, z).Filled = 0;
                    step.tookCube = true;
                }
    if (!step.tookCube)
        return step;
    step.counted = ++countedSoFar_;
    if (countedSoFar_ == state_.Quiz.AnswerCount) {
        countedSoFar_ = 0;
        step.ended = true;
    }
    return step;
}

int scoreOf(int right, int count)
{
    if (count <= 0)
        return 0;
    return static_cast<int>(std::floor(static_cast<double>(right) / count * 100.0));
}

QString scoreMessage(int score)
{
    if (score >= 100)
        return QStringLiteral(
            "もんだいは おわりました！たいへん よく できました。これからも このちょうしで がんばりましょう！");
    if (score >= 80)
        return QStringLiteral(
            "もんだいは おわりました！よく がんばりましたね。きをつけて このちょうしで がんばりましょう！");
    if (score >= 50)
        return QStringLiteral(
            "もんだいは おわりました！がんばりましたね。もうすこし きをつけて このちょうしで がんばりましょう！");
    if (score >= 30)
        return QStringLiteral("もんだいは おわりました！もうすこし がんばって、もういちど チャレンジしてみましょう！");
    return QStringLiteral("もんだいは おわりました！もっと がんばって、もういちど チャレンジしてみましょう！");
}

Rgb randomBlockColour(RandomSource& random)
{
    const int red = roundHalfEven(random.next() * 255);
    const int green = roundHalfEven(random.next() * 255);
    const int blue = roundHalfEven(random.next() * 255);
    const Rgb colour = rgb(red, green, blue);
    return colour == 0 ? NearBlack : colour;
}

FileStatus saveRecordAfterQuiz(const SharedState& state) { return writeUserRecord(state); }

FileStatus closeQuiz(SharedState& state)
{
    FileStatus reviewStatus;
    if (state.QuizMode == QuizMode::Review)
        reviewStatus
            = rewriteWrongQuestionFile(state.Quiz.WrongQuestionFilePath, state.QuestionList, state.Quiz.ClearedMarks);
    if (state.QuizMode != QuizMode::MagicBlocks) {
        const Settings quizSettings = state.Settings;
        const FileStatus restored = readUserRecord(state);
        state.Settings = quizSettings;
        if (!restored.ok())
            return restored;
    }
    const FileStatus saved = saveRecordAfterQuiz(state);
    return saved.ok() ? reviewStatus : saved;
}

} // namespace hakoron
