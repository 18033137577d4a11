// How long the drawings take that the child waits for: a full heap after every
// change, the plan views beside it, and the title's backdrop once a second;
// and the counting of a full heap's picture after every answer.

#include "core/Backdrop.h"
#include "core/IsoGeometry.h"
#include "core/IsoRenderer.h"
#include "core/MistakeKind.h"
#include "core/PlanViews.h"
#include "core/SharedState.h"
#include "core/SpriteSheet.h"
#include "core/Surface.h"

#include <benchmark/benchmark.h>

namespace hakoron {
namespace {

// The title screen's client area, as TitleWindow lays itself out.
constexpr int TitleWidth = 640;
constexpr int TitleHeight = 450;

// The sheet is made on the first call and lives until the program ends, so the reference stays
// good and later calls cost next to nothing.
const Surface& sprites()
{
    static const Surface sheet = makeSpriteSheet();
    return sheet;
}

// Fills both grids completely and sets each geometry's origin from its own grid size and picture
// size, which the drawing and counting below rely on.
SharedState fullGrids()
{
    SharedState state;
    computeOrigin(state.Drawing.QuizGeometry, QuizGrid::Size, quizPictureWidth(state.Drawing.QuizGeometry),
                  quizPictureHeight(state.Drawing.QuizGeometry));
    computeOrigin(state.Drawing.PlayGeometry, PlayGrid::Size, PlayPictureWidth,
                  playPictureHeight(state.Drawing.PlayGeometry));
    for (int x = 1; x <= PlayGrid::Size; ++x)
        for (int y = 1; y <= PlayGrid::Size; ++y)
            for (int z = 1; z <= PlayGrid::Size; ++z) {
                // A cube whose coordinates add up to a multiple of 3 gets its own orange, the
                // others the value 0: (1,1,1) adds up to 3 and is orange, (1,1,2) adds up to 4 and
                // is not.
                state.Play.Grid.at(x, y, z) = { 1, (x + y + z) % 3 == 0 ? rgb(255, 128, 0) : Rgb { 0 }, 0 };
                // The loops run over the play grid's range, so this check keeps the writes to the
                // quiz grid inside its own bounds.
                if (QuizGrid::contains(x, y, z))
                    state.Quiz.Grid.at(x, y, z) = { 1, 0 };
            }
    return state;
}

// The surfaces are made once, before the loop, so their allocation is not timed; each pass draws
// over the picture the last one left.
template <typename Grid>
void drawFullHeap(benchmark::State& run, const Grid& grid, const IsoGeometry& geometry, QSize pictureSize)
{
    const HeapColours colours;
    Surface form(560, 440);
    PictureBox picture { Surface(pictureSize.width(), pictureSize.height()), QPoint(10, 10) };
    for (auto _ : run) {
        const QRect changed = drawGrid(form, picture, grid, geometry, colours, sprites());
        benchmark::DoNotOptimize(changed);
    }
}

void drawGridFullPlayHeap(benchmark::State& run)
{
    const SharedState state = fullGrids();
    drawFullHeap(run, state.Play.Grid, state.Drawing.PlayGeometry, QSize(317, 269));
}

void drawGridFullQuizHeap(benchmark::State& run)
{
    const SharedState state = fullGrids();
    drawFullHeap(run, state.Quiz.Grid, state.Drawing.QuizGeometry, QSize(321, 269));
}

void countFullQuizHeap(benchmark::State& run)
{
    const SharedState state = fullGrids();
    for (auto _ : run) {
        const HeapCounts counts = countHeap(state.Quiz.Grid, state.Drawing.QuizGeometry);
        benchmark::DoNotOptimize(counts);
    }
}

// Takes the place of the screen that drawPlanViews reports to and ignores what it is told. Its
// label height of 16 matches the 16 given to playScreenPlacement below.
class SilentLabels final : public PlanViewScreen {
public:
    void setPlanViewLabels(Visibility) override { }
    int planViewLabelHeight() const override { return 16; }
    void planViewsHidden() override { }
};

void drawPlanViewsFullPlayGrid(benchmark::State& run)
{
    const SharedState state = fullGrids();
    Surface backdrop(560, 440);
    // The backdrop is drawn once and the form starts as its copy, so the loop times the plan views
    // and the lookup of the heap colours, not the backdrop.
    drawBackdrop(backdrop, BackdropPalette::Magenta, Lettering::Without);
    Surface form = backdrop;
    const PlanViewPlacement placement = playScreenPlacement(QPoint(10, 296), 16);
    PictureBox panel { Surface(placement.Panel.width(), placement.Panel.height()), placement.Panel.topLeft() };
    SilentLabels labels;
    for (auto _ : run) {
        const QRect changed = drawPlanViews(form, backdrop, panel, state.Play.Grid, heapColoursOf(state), labels);
        benchmark::DoNotOptimize(changed);
    }
}

void titleBackdropWithLettering(benchmark::State& run)
{
    Surface title(TitleWidth, TitleHeight);
    int palette = 0;
    for (auto _ : run) {
        // The remainder walks the palettes 1 to 6 and starts again: pass 0 draws 1, pass 5 draws
        // 6, pass 6 draws 1.
        drawBackdrop(title, static_cast<BackdropPalette>(palette % 6 + 1), Lettering::WithTitle);
        ++palette;
        // Nothing is returned to hold on to here, so the compiler is told that the written pixels
        // may be read.
        benchmark::ClobberMemory();
    }
}

BENCHMARK(drawGridFullPlayHeap)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawGridFullQuizHeap)->Unit(benchmark::kMicrosecond);
BENCHMARK(countFullQuizHeap)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawPlanViewsFullPlayGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(titleBackdropWithLettering)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace hakoron
