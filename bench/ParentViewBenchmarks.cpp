// How long a parent waits for おうちのかたへ: the report read from a store of
// 10,000 answers and the view built, shown and painted, charts included, on
// Qt's offscreen platform (OffscreenBenchmarkMain.cpp), so no display is needed.

#include "GeneratedHistory.h"
#include "core/QuestionGenerator.h"
#include "core/SpriteSheet.h"
#include "parent/ParentViewWindow.h"
#include "platform/QtPrompter.h"

#include <QApplication>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace hakoron {
namespace {

const QString Child = QStringLiteral("たろう");
const QString Sister = QStringLiteral("はなこ");

// The generated history, whose answers come back to seven heaps: the
// diagnosis counts each of them once.
QString storeOfGeneratedHeaps(const QTemporaryDir& folder)
{
    return filledStore(folder, { { Child, 10000 }, { Sister, 500 } });
}

// The same answers on heaps as the magic-block quiz builds them at the
// answer's level, to level 20: the last eight weeks are levels 16 to 20,
// where heaps seldom come again, so the diagnosis counts nearly every one.
// Every hundredth answer is one of a practice of the cubes that show, which
// the weekly chart follows and marks.
QString storeOfQuizHeaps(const QTemporaryDir& folder)
{
    const QString path = historyFilePath(folder.path());
    LocalHistory store(path);
    ClockSeededRandom random(29);
    for (const auto& [child, count] : { std::pair { Child, 10000 }, std::pair { Sister, 500 } })
        for (int index = 0; index < count; ++index) {
            AnswerRecord answer = generatedAnswer(child, index);
            LevelParameters level;
            setLevelParameters(std::min(20, 1 + index / 500), level);
            QuizGrid heap;
            std::int16_t rotation = 1;
            buildRandomHeap(heap, rotation, level, random);
            applyHiddenRule(heap, Settings::defaults().hiddenCubes, random);
            answer.heap = heapCellsText(heap);
            if (index % 100 == 99) {
                answer.mode = QuizMode::Practice;
                answer.setName = mistakeKindKey(MistakeKind::OnlyCubesThatShow);
            }
            if (!store.recorder.record(answer))
                std::abort();
        }
    return path;
}

// A filled store and what the view is made with.
struct ViewStage {
    explicit ViewStage(QString (*fill)(const QTemporaryDir&))
        : path(fill(folder))
    {
    }
    // The view of a store opened afresh, shown with its first page.
    std::unique_ptr<ParentViewWindow> openView(const LocalHistory& history)
    {
        auto view = std::make_unique<ParentViewWindow>(ParentReport(history.answers, Child, today, 12), prompter,
                                                       history.answers, spriteSheet);
        view->show();
        QApplication::processEvents();
        return view;
    }

    QTemporaryDir folder;
    QString path;
    QDate today = generatedAnswer(Child, 9999).answeredAt.date();
    Surface spriteSheet = makeSpriteSheet();
    QtPrompter prompter;
};

// From opening the store to the view painted, as the program does it the
// first time a parent opens the view in a run.
void openParentView(benchmark::State& run, QString (*fill)(const QTemporaryDir&))
{
    ViewStage stage(fill);
    for (auto _ : run) {
        LocalHistory history(stage.path);
        const std::unique_ptr<ParentViewWindow> view = stage.openView(history);
        view->repaint();
        if (view->report().wrongAnswers().size() != ParentReport::WrongAnswersListed)
            run.SkipWithError("the history did not come back whole");
    }
}

// From the parent choosing the diagnosis's tab of the open view to the page
// painted: the heaps of the last eight weeks counted, the weekly chart drawn.
void openDiagnosisPage(benchmark::State& run)
{
    ViewStage stage(storeOfQuizHeaps);
    for (auto _ : run) {
        run.PauseTiming();
        LocalHistory history(stage.path);
        const std::unique_ptr<ParentViewWindow> view = stage.openView(history);
        auto* pages = view->findChild<QTabWidget*>(QStringLiteral("pages"));
        run.ResumeTiming();
        pages->setCurrentIndex(pages->count() - 1);
        QApplication::processEvents();
        view->repaint();
        if (view->findChild<QWidget*>(QStringLiteral("weeklyChart")) == nullptr)
            run.SkipWithError("the weekly chart is missing");
    }
}

BENCHMARK_CAPTURE(openParentView, generatedHeaps, storeOfGeneratedHeaps)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openParentView, quizHeaps, storeOfQuizHeaps)->Unit(benchmark::kMillisecond);
BENCHMARK(openDiagnosisPage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hakoron
