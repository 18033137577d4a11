// How long a parent waits for おうちのかたへ: the report read from a store of
// 10,000 answers and the view built, shown and painted, charts included, on
// Qt's offscreen platform (OffscreenBenchmarkMain.cpp), so no display is needed.

#include "GeneratedHistory.h"
#include "core/SpriteSheet.h"
#include "parent/ParentViewWindow.h"
#include "platform/QtPrompter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace hakoron {
namespace {

const QString Child = QStringLiteral("たろう");

// From opening the store to the view painted, as the program does it the
// first time a parent opens the view in a run.
void openParentView(benchmark::State& run)
{
    QTemporaryDir folder;
    const QString path = filledStore(folder, { { Child, 10000 }, { QStringLiteral("はなこ"), 500 } });
    const QDate today = generatedAnswer(Child, 9999).answeredAt.date();
    const Surface spriteSheet = makeSpriteSheet();
    QtPrompter prompter;
    for (auto _ : run) {
        LocalHistory history(path);
        ParentViewWindow view(ParentReport(history.answers, Child, today, 12), prompter, history.answers, spriteSheet);
        view.show();
        QApplication::processEvents();
        view.repaint();
        if (view.report().wrongAnswers().size() != ParentReport::WrongAnswersListed)
            run.SkipWithError("the history did not come back whole");
    }
}

BENCHMARK(openParentView)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hakoron
