// How long the learning record takes: the answer a child has just given is
// written while the next question waits, and the parent's view reads a whole
// history at once.

#include "GeneratedHistory.h"

#include <benchmark/benchmark.h>

namespace hakoron {
namespace {

const QString Child = QStringLiteral("たろう");

// One answer into a store that already holds a few thousand.
void recordOneAnswer(benchmark::State& run)
{
    QTemporaryDir folder;
    HistoryStore store(filledStore(folder, { { Child, 3000 } }));
    int index = 3000;
    for (auto _ : run) {
        const bool recorded = store.record(generatedAnswer(Child, index++));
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
    std::optional<HistoryStore> store;
    for (auto _ : run) {
        // Closing writes the log into the file, at the end of a run.
        run.PauseTiming();
        store.reset();
        run.ResumeTiming();
        store.emplace(path);
        if (!store->record(generatedAnswer(Child, index++)))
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
        const HistoryStore store(path);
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

BENCHMARK(recordOneAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK(openAndRecordTheFirstAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK(parentViewOfTenThousandAnswers)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hakoron

BENCHMARK_MAIN();
