// How long the learning record takes: the answer a child has just given is
// written while the next question waits, and the parent's view reads a whole
// history at once.

#include "GeneratedHistory.h"
#include "core/Random.h"
#include "counting/CountingQuiz.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace hakoron {
namespace {

const QString Child = QStringLiteral("たろう");

// One answer into a store that already holds a few thousand.
void recordOneAnswer(benchmark::State& run)
{
    QTemporaryDir folder;
    LocalHistory store(filledStore(folder, { { Child, 3000 } }));
    int index = 3000;
    for (auto _ : run) {
        const bool recorded = store.recorder.record(generatedAnswer(Child, index++));
        if (!recorded)
            run.SkipWithError("the answer was not recorded");
    }
}

// The first answer of a run: the store is opened, checked and written.
void openAndRecordTheFirstAnswer(benchmark::State& run)
{
    QTemporaryDir folder;
    const QString path = filledStore(folder, { { Child, 3000 } });
    int index = 3000;
    std::optional<LocalHistory> store;
    for (auto _ : run) {
        // Closing writes the log into the file, at the end of a run.
        run.PauseTiming();
        store.reset();
        run.ResumeTiming();
        store.emplace(path);
        if (!store->recorder.record(generatedAnswer(Child, index++)))
            run.SkipWithError("the answer was not recorded");
    }
}

// Everything the parent's view asks for, from opening the store on, with
// 10,000 answers of one child (and a few of a sibling) in it.
void parentViewOfTenThousandAnswers(benchmark::State& run)
{
    QTemporaryDir folder;
    const QString path = filledStore(folder, { { Child, 10000 }, { QStringLiteral("はなこ"), 500 } });
    const QDate first = FirstGeneratedAnswer.date();
    const QDate last = generatedAnswer(Child, 9999).answeredAt.date();
    for (auto _ : run) {
        LocalHistory history(path);
        const AnswerQueries& store = history.answers;
        const std::vector<AnswerRecord> answers = store.answersOf(Child);
        const std::vector<AnswerRecord> everyone = store.allAnswers();
        const std::vector<DayCount> days = store.answersPerDay(Child, first, last);
        const std::map<MistakeKind, int> kinds = store.mistakeKinds(Child, std::nullopt);
        const std::map<MistakeKind, int> recentKinds = store.mistakeKinds(Child, last.addDays(-30));
        const std::vector<LevelPoint> levels = store.levelOverTime(Child);
        const HistoryTotals totals = store.totals(Child);
        const std::vector<AnswerRecord> wrong = store.lastWrongAnswers(Child, 20);
        if (answers.size() != 10000 || everyone.size() != 10500 || wrong.size() != 20 || totals.answers != 10000)
            run.SkipWithError("the history did not come back whole");
        benchmark::DoNotOptimize(days.data());
        benchmark::DoNotOptimize(kinds.size() + recentKinds.size());
        benchmark::DoNotOptimize(levels.data());
    }
}

// How a quiz meets the learning record.
enum class Recording {
    None, // no record at all: what the rest of the answer step costs
    OpenedAtTheAnswer, // the record opened by the first answer itself
    OpenedWithScreen, // the record opened once the screen is shown, before any answer
};

constexpr int QuestionsOfARun = 21;

// One run of the program as far as the record goes: the history that earlier
// runs left, closed; a made set of questions; the record opened the way the
// variant says. Every answer step is CountingQuiz::checkAnswer, the whole of
// what the screen's answer step does with the record: it describes and
// classifies the answer and writes it. The rest of the screen's step is the
// same with and without a record.
class QuizRun {
public:
    QuizRun(const QString& historyPath, Recording recording)
        : store_(historyPath)
    {
        state_.ProgramFolder = QFileInfo(historyPath).absolutePath() + QLatin1Char('/');
        state_.Child.Name = Child;
        state_.Child.Settings = Settings::defaults();
        state_.Child.Settings.hiddenCubes = HiddenCubes::Asked;
        state_.Quiz.Mode = QuizMode::QuestionSet;
        state_.Quiz.Questions.QuestionFilePath = state_.ProgramFolder + QStringLiteral("かず.qes");
        for (int number = 1; number <= QuestionsOfARun; ++number)
            state_.Quiz.Questions.records.push_back(questionNumbered(number));
        if (recording != Recording::None)
            quiz_.recordAnswersIn(store_.recorder);
        quiz_.open();
        if (recording == Recording::OpenedWithScreen)
            openingSeconds_ = timed([this] { quiz_.openRecord(); });
    }

    // What opening the record took, in the screen's first moment.
    double openingSeconds() const { return openingSeconds_; }

    // The seconds one answer step takes; the next question is posed afterwards.
    double answerStep(int number)
    {
        const QString typed = typedAnswer(number, state_.Quiz.Progress.AnswerCount);
        const double seconds = timed([&] { benchmark::DoNotOptimize(quiz_.checkAnswer(typed).right); });
        quiz_.nextQuestion();
        return seconds;
    }

    int lostAnswers() const { return store_.file.lostAnswers(); }

private:
    template <typename Work>
    static double timed(Work work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // Columns of one to four cubes over the floor, a different heap each time.
    static QuestionRecord questionNumbered(int number)
    {
        QuestionRecord record;
        for (int x = 1; x <= 4; ++x)
            for (int z = 1; z <= 4; ++z)
                for (int y = 1; y <= (number + 3 * x + 5 * z) % 5; ++y)
                    record.filled(x, y, z) = 1;
        return record;
    }

    // Right, a little under, and the right count written with a leading
    // zero, in turn, so that each kind of answer is classified.
    static QString typedAnswer(int number, int count)
    {
        switch (number % 3) {
        case 0:
            return QString::number(count);
        case 1:
            return QString::number(std::max(0, count - 1));
        }
        return QStringLiteral("0") + QString::number(count);
    }

    SharedState state_;
    double openingSeconds_ = 0;
    ClockSeededRandom random_ { 20250303 };
    LocalHistory store_;
    CountingQuiz quiz_ { state_, random_ };
};

// Each repetition is one run of the program on the history the previous run
// closed: timed is the first answer step of the run alone.
void firstAnswerStep(benchmark::State& run, Recording recording)
{
    static QTemporaryDir folder;
    static const QString path = filledStore(folder, { { Child, 3000 } });
    for (auto _ : run) {
        QuizRun quiz(path, recording);
        run.SetIterationTime(quiz.answerStep(1));
        if (quiz.lostAnswers() != 0)
            run.SkipWithError("the answer was not recorded");
    }
}

// Each repetition is one run: timed is the opening of the record that the
// screen does once it is shown, which the first answer no longer waits for.
void recordOpeningWithTheScreen(benchmark::State& run)
{
    static QTemporaryDir folder;
    static const QString path = filledStore(folder, { { Child, 3000 } });
    for (auto _ : run) {
        QuizRun quiz(path, Recording::OpenedWithScreen);
        run.SetIterationTime(quiz.openingSeconds());
    }
}

// Each repetition is one run: timed is the slowest of its answer steps after
// the first.
void slowestLaterAnswerStep(benchmark::State& run, Recording recording)
{
    static QTemporaryDir folder;
    static const QString path = filledStore(folder, { { Child, 3000 } });
    for (auto _ : run) {
        QuizRun quiz(path, recording);
        quiz.answerStep(1);
        double slowest = 0;
        for (int number = 2; number <= QuestionsOfARun; ++number)
            slowest = std::max(slowest, quiz.answerStep(number));
        run.SetIterationTime(slowest);
        if (quiz.lostAnswers() != 0)
            run.SkipWithError("an answer was not recorded");
    }
}

double slowest(const std::vector<double>& times) { return *std::max_element(times.begin(), times.end()); }

// Ten runs, each one iteration, and the slowest of them reported as "max".
void asTenRuns(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)
        ->Repetitions(10)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("max", slowest);
}

BENCHMARK_CAPTURE(firstAnswerStep, notRecording, Recording::None)->Apply(asTenRuns);
BENCHMARK_CAPTURE(firstAnswerStep, recordOpenedAtTheAnswer, Recording::OpenedAtTheAnswer)->Apply(asTenRuns);
BENCHMARK_CAPTURE(firstAnswerStep, recordOpenedWithTheScreen, Recording::OpenedWithScreen)->Apply(asTenRuns);
BENCHMARK(recordOpeningWithTheScreen)->Apply(asTenRuns);
BENCHMARK_CAPTURE(slowestLaterAnswerStep, notRecording, Recording::None)->Apply(asTenRuns);
BENCHMARK_CAPTURE(slowestLaterAnswerStep, recordOpenedWithTheScreen, Recording::OpenedWithScreen)->Apply(asTenRuns);

BENCHMARK(recordOneAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK(openAndRecordTheFirstAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK(parentViewOfTenThousandAnswers)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hakoron

BENCHMARK_MAIN();
