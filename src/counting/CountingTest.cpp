/*
 * Runs a test from first question to saved record, with no drawing. A heap enters the shared grid
 * either at random or from the question list, and both ways end in finishPosing, which fixes the
 * prompt and the answer count. CheckAnswer then compares the typed text, updates the user record
 * and reports what happened in an AnswerOutcome. After that CountTick empties the same grid cube
 * by cube, so the heap is gone once counting ends. CloseTest comes last and decides which parts of
 * the record reach the disk.
 */
#include "counting/CountingTest.h"

#include "core/FullWidth.h"
#include "core/IsoGeometry.h"
#include "core/QuestionFile.h"
#include "core/UserRecordFile.h"

#include <cmath>

namespace hakoron {

namespace {

    // Mode "C" poses random heaps and wins blocks, "W" marks listed questions as cleared, and any
    // other mode is treated as a scored list.
    bool IsMode(const SharedState& state, const char* mode) { return state.TestMode == QLatin1String(mode); }

} // namespace

CountingTest::CountingTest(SharedState& state, RandomSource& random)
    : state_(state)
    , random_(random)
{
}

// In "C" the record's RightN is progress within the level and must survive; in the other modes it
// serves as a tally for this run, so it starts at 0 and CloseTest later puts the stored record
// back.
void CountingTest::open()
{
    state_.TestGrid.clear();
    if (!IsMode(state_, "C")) {
        state_.UserRecord.RightN = 0;
        state_.QuestionList.current = 1;
        Sel_Ques_Disp();
        return;
    }
    // Past the last level no question is posed, so the caller must look at the phase before it
    // draws a heap.
    if (state_.UserRecord.LevelN > LastLevelWithQuestions) {
        phase_ = TestPhase::AllPassed;
        return;
    }
    SetLevelParameters(state_.UserRecord.LevelN, state_.Test.Parameters);
    PoseRandomQuestion();
}

void CountingTest::nextQuestion()
{
    if (IsMode(state_, "C")) {
        PoseRandomQuestion();
        return;
    }
    ++state_.QuestionList.current;
    Sel_Ques_Disp();
}

void CountingTest::PoseRandomQuestion()
{
    BuildRandomHeap(state_.TestGrid, state_.RotationQuarter, state_.Test.Parameters, random_);
    finishPosing();
}

// Question numbers count from 1. A number outside the list gives an empty grid, yet still passes
// through finishPosing.
void CountingTest::Sel_Ques_Disp()
{
    const int current = state_.QuestionList.current;
    if (current >= 1 && current <= state_.QuestionList.count())
        CopyListedHeap(state_.TestGrid, state_.RotationQuarter, state_.QuestionList.record(current));
    else
        state_.TestGrid.clear();
    finishPosing();
}

// The hidden rule comes first because the prompt needs its result, and the cubes are counted after
// it has had the grid.
void CountingTest::finishPosing()
{
    const int check = state_.Settings.Check;
    state_.Test.HiddenFound = ApplyHiddenRule(state_.TestGrid, check, random_);
    state_.Test.Prompt = PromptText(check, state_.Test.HiddenFound);
    state_.Test.AnswerCount = static_cast<std::int16_t>(CountCubes(state_.TestGrid));
    phase_ = TestPhase::Asking;
}

// Compares text, not numbers: for 7 cubes "7" is right, while "07" and an empty answer are wrong.
bool CountingTest::IsAnswerRight(const QString& typed, int answerCount) { return typed == QString::number(answerCount); }

AnswerOutcome CountingTest::CheckAnswer(const QString& typed)
{
    AnswerOutcome outcome;
    outcome.right = IsAnswerRight(typed, state_.Test.AnswerCount);
    phase_ = TestPhase::Answered;
    countedSoFar_ = 0;
    if (outcome.right) {
        recordRightAnswer(outcome);
    } else if (IsMode(state_, "C")) {
        // The heap is saved now, while it is whole; CountTick will empty this grid. A failed save
        // still counts as a wrong answer and is only reported in the outcome.
        ++state_.UserRecord.WrongN;
        const FileStatus saved = wrong_Ques_Save(WrongQuestionFilePath(state_), state_.TestGrid);
        if (!saved.ok())
            outcome.wrongFileError = saved.error();
    }
    // Must follow recordRightAnswer, which may just have raised the level that endOfTest looks at.
    // A message that is not empty is what marks the test as finished.
    endOfTest(outcome);
    if (!outcome.endMessage.isEmpty())
        phase_ = TestPhase::Finished;
    return outcome;
}

void CountingTest::recordRightAnswer(AnswerOutcome& outcome)
{
    UserRecord& record = state_.UserRecord;
    if (IsMode(state_, "C")) {
        outcome.wonBlock = AwardMagicBlock();
        // AwardMagicBlock has already counted this answer, so with a PassCount of 5 the fifth
        // right answer raises the level.
        if (record.RightN == state_.Test.Parameters.PassCount) {
            record.WrongN = 0;
            record.RightN = 0;
            ++record.LevelN;
            SetLevelParameters(record.LevelN, state_.Test.Parameters);
        }
        return;
    }
    ++record.RightN;
    if (IsMode(state_, "W")) {
        // Marks are indexed by the question number itself, counted from 1, and CloseTest hands
        // them on with the list.
        const auto current = static_cast<std::size_t>(state_.QuestionList.current);
        if (current < state_.Test.ClearedMarks.size())
            state_.Test.ClearedMarks[current] = ClearedMark;
    }
}

Rgb CountingTest::AwardMagicBlock()
{
    ++state_.UserRecord.MyBlockN;
    ++state_.UserRecord.RightN;
    const Rgb colour = RandomBlockColour(random_);
    state_.MagicBlockList.append(colour);
    return colour;
}

void CountingTest::endOfTest(AnswerOutcome& outcome) const
{
    const bool lastQuestion = state_.QuestionList.current == state_.QuestionList.count();
    if (IsMode(state_, "C")) {
        if (state_.UserRecord.LevelN > LastLevelWithQuestions)
            outcome.endMessage = QStringLiteral("よく がんばりましたね。もんだいは おわりました！おつかれさまです");
    } else if (IsMode(state_, "W")) {
        if (lastQuestion)
            outcome.endMessage
                = QStringLiteral("よく がんばりましたね。ふくしゅうもんだいは おわりました！おつかれさまです");
    } else if (lastQuestion) {
        outcome.score = ScoreOf(state_.UserRecord.RightN, state_.QuestionList.count());
        outcome.endMessage = ScoreMessage(*outcome.score);
    }
}

QString CountingTest::questionLabel() const
{
    if (IsMode(state_, "C"))
        return QString::number(state_.UserRecord.WrongN + state_.UserRecord.RightN + 1);
    return FullWidthNumber(state_.QuestionList.current) + QLatin1Char('/')
        + FullWidthNumber(state_.QuestionList.count());
}

CountStep CountingTest::CountTick()
{
    CountStep step;
    TestGrid& grid = state_.TestGrid;
    // y is the tier, so within a column the upper cube goes before those below it.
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
    // With 3 cubes the steps report 1, 2 and 3, and the third also reports the end.
    if (countedSoFar_ == state_.Test.AnswerCount) {
        countedSoFar_ = 0;
        step.ended = true;
    }
    return step;
}

int ScoreOf(int right, int count)
{
    if (count <= 0)
        return 0;
    // Rounds down: 2 right of 3 gives 66.
    return static_cast<int>(std::floor(static_cast<double>(right) / count * 100.0));
}

QString ScoreMessage(int score)
{
    if (score >= 100)
        return QStringLiteral("もんだいは おわりました！たいへん よく できました。これからも このちょうしで がんばりましょう！");
    if (score >= 80)
        return QStringLiteral("もんだいは おわりました！よく がんばりましたね。きをつけて このちょうしで がんばりましょう！");
    if (score >= 50)
        return QStringLiteral(
            "もんだいは おわりました！がんばりましたね。もうすこし きをつけて このちょうしで がんばりましょう！");
    if (score >= 30)
        return QStringLiteral("もんだいは おわりました！もうすこし がんばって、もういちど チャレンジしてみましょう！");
    return QStringLiteral("もんだいは おわりました！もっと がんばって、もういちど チャレンジしてみましょう！");
}

Rgb RandomBlockColour(RandomSource& random)
{
    const int red = RoundHalfEven(random.next() * 255);
    const int green = RoundHalfEven(random.next() * 255);
    const int blue = RoundHalfEven(random.next() * 255);
    const Rgb colour = RGB(red, green, blue);
    // Black bounds the flood fill when the won block is painted, so it is not handed out as a
    // block colour.
    return colour == 0 ? NearBlack : colour;
}

FileStatus TR_Save(const SharedState& state) { return WriteUserRecord(state); }

FileStatus CloseTest(SharedState& state)
{
    FileStatus reviewStatus;
    if (IsMode(state, "W"))
        reviewStatus = RewriteWrongQuestionFile(state.Test.WrongQuestionFilePath, state.QuestionList,
                                                state.Test.ClearedMarks);
    if (!IsMode(state, "C")) {
        // Reading the record back drops this run's tally of right answers; the settings are
        // carried across so that changes made during the test are kept.
        const Settings testSettings = state.Settings;
        const FileStatus restored = ReadUserRecord(state);
        state.Settings = testSettings;
        // Leaves before writing, so a record that could not be read is not saved over.
        if (!restored.ok())
            return restored;
    }
    const FileStatus saved = TR_Save(state);
    return saved.ok() ? reviewStatus : saved;
}

} // namespace hakoron
