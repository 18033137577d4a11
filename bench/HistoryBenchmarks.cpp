// How long the learning record takes: the answer a child has just given is
// written while the next question waits, and the parent's view reads a whole
// history at once.

#include "history/HistoryStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace hakoron {
namespace {

const QString Child = QStringLiteral("たろう");
const QDateTime FirstAnswer(QDate(2025, 1, 6), QTime(9, 0));

// The index-th answer of a child who answers about forty times a day, with
// the modes, kinds and times varied the way a real history varies them.
AnswerRecord generatedAnswer(const QString& child, int index)
{
    AnswerRecord answer;
    answer.child = child;
    answer.answeredAt = FirstAnswer.addSecs(index / 40 * 86400 + index % 40 * 45);
    answer.mode = static_cast<TestMode>(index % 3);
    answer.level = answer.mode == TestMode::MagicBlocks ? 1 + index / 500 : 0;
    answer.questionNumber = answer.mode == TestMode::MagicBlocks ? 0 : 1 + index % 10;
    if (answer.mode == TestMode::QuestionSet)
        answer.setName = QStringLiteral("ふゆの もんだい");
    answer.heap = QString(64, QLatin1Char('0'));
    for (int cell = index % 7; cell < 64; cell += 5)
        answer.heap[cell] = QLatin1Char('1');
    answer.kind = AllMistakeKinds[index % 4 == 0 ? 1 + index / 4 % 7 : 0];
    answer.right = answer.kind == MistakeKind::Right;
    answer.rightCount = 10 + index % 20;
    answer.typedAnswer = QString::number(answer.right ? answer.rightCount : answer.rightCount + 2);
    answer.turn = index % 4;
    answer.turns = index % 6;
    answer.hintOpened = index % 5 == 0;
    answer.cubesPainted = index % 9 == 0;
    answer.seconds = 2.0 + index % 37 * 0.75;
    return answer;
}

// A store in the folder, written and closed again, with the number of
// answers given for each child.
QString filledStore(const QTemporaryDir& folder, std::initializer_list<std::pair<QString, int>> children)
{
    const QString path = historyFilePath(folder.path());
    HistoryStore store(path);
    for (const auto& [child, count] : children)
        for (int index = 0; index < count; ++index)
            if (!store.record(generatedAnswer(child, index)))
                std::abort();
    return path;
}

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
    const QDate first = FirstAnswer.date();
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
