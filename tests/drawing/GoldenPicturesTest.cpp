/*
 * Draws five fixed pictures and compares each with the PNG of the same name in the golden folder.
 * A case pairs a name with a drawing function, and one parameterised test runs them all: it draws,
 * then either stores the picture and skips, or loads the stored one and compares. The heap
 * pictures fill the whole grid, the plan views show a mixed heap on a backdrop, and the title
 * backdrop stands alone.
 */
#include "DrawingFixtures.h"

#include "core/Backdrop.h"
#include "core/IsoRenderer.h"
#include "core/PlanViews.h"
#include "core/SharedState.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

// Pictures a person has looked at and checked against the coordinates; every
// later drawing must match them pixel for pixel. To draw them afresh after an
// intended change, run with HAKORON_WRITE_GOLDEN=1, look at each picture
// again and commit it.

namespace hakoron {
namespace {

using testing::drawHeapOfKind;
using testing::drawingState;
using testing::drawPlanViewsOfKind;
using testing::sprites;

// Answers the screen calls of drawPlanViews without showing labels. Its label height of 18 is
// repeated where mixedPlanViews cuts out the picture; change both together.
class NoLabels final : public PlanViewScreen {
public:
    void setPlanViewLabels(Visibility) override { }
    int planViewLabelHeight() const override { return 18; }
    void planViewsHidden() override { }
};

Surface fullHeap(GridKind kind)
{
    SharedState state = drawingState();
    for (int x = 1; x <= gridSizeOf(kind); ++x)
        for (int y = 1; y <= gridSizeOf(kind); ++y)
            for (int z = 1; z <= gridSizeOf(kind); ++z)
                testing::placeCube(state, kind, { x, y, z });
    Surface picture = kind == GridKind::Quiz ? Surface(321, 269) : Surface(317, 269);
    drawHeapOfKind(picture, kind, state);
    return picture;
}

// A staircase of standard cubes with a few coloured ones, some of them hidden
// from one side or another.
void buildMixedHeap(SharedState& state, GridKind kind)
{
    const int n = gridSizeOf(kind);
    // Cubes whose coordinates add up to a multiple of 5 are coloured: (1, 3, 1) adds up to 5 and
    // takes colours[2].
    const Rgb colours[] = { rgb(255, 0, 0), rgb(0, 160, 0), rgb(255, 128, 0), rgb(128, 0, 255) };
    for (int x = 1; x <= n; ++x)
        for (int z = 1; z <= n; ++z) {
            // z / 2 drops the remainder. With n = 4 the column at x = 1, z = 1 is 4 high, the one
            // at x = 1, z = 4 is 2 high, and x = 4, z = 4 gives -1, which becomes 0.
            const int height = std::max(0, n + 1 - x - z / 2);
            for (int y = 1; y <= height; ++y)
                testing::placeCube(state, kind, { x, y, z }, (x + y + z) % 5 == 0 ? colours[(x + z) % 4] : 0);
        }
}

// The plan views on a backdrop form, cut out with their label row.
Surface mixedPlanViews(GridKind kind)
{
    SharedState state = drawingState();
    buildMixedHeap(state, kind);
    Surface backdrop(560, 180);
    drawBackdrop(backdrop, kind == GridKind::Quiz ? BackdropPalette::Yellow : BackdropPalette::Magenta,
                 Lettering::Without);
    Surface form = backdrop;
    const PlanPanelLayout layout = planPanelLayoutOf(kind);
    PictureBox panel { Surface(layout.Surface.width(), layout.Surface.height()), QPoint(20, 40) };
    NoLabels screen;
    const QRect changed = drawPlanViewsOfKind(form, backdrop, panel, kind, state, screen);
    // Takes in the 18 rows above the panel even if the drawing reports a smaller area. The panel
    // at (20, 40) puts the top of that row at y = 22, which leaves room in the form for the 10
    // pixel rim of backdrop added below.
    const QRect shown = changed.united(QRect(panel.Position - QPoint(0, 18), panel.Image.size() + QSize(0, 18)));
    Surface cut(shown.width() + 20, shown.height() + 20);
    cut.blit({ 0, 0 }, form, shown.adjusted(-10, -10, 10, 10), BlitOp::Copy);
    return cut;
}

Surface titleBackdrop()
{
    Surface title(640, 480);
    drawBackdrop(title, BackdropPalette::Yellow, Lettering::WithTitle);
    return title;
}

// Draw is a plain function pointer, so the lambdas in the list of cases must not capture anything.
struct GoldenCase {
    const char* Name;
    Surface (*Draw)();
};

class GoldenPicture : public ::testing::TestWithParam<GoldenCase> { };

TEST_P(GoldenPicture, matchesThePictureThatWasCheckedByEye)
{
    const QString folder = QStringLiteral(HAKORON_GOLDEN_FOLDER "/");
    const QString path = folder + QLatin1String(GetParam().Name) + QStringLiteral(".png");
    const Surface drawn = GetParam().Draw();
    // Being set is enough, whatever the value: even 0 writes the pictures.
    if (qEnvironmentVariableIsSet("HAKORON_WRITE_GOLDEN")) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(drawn.image().save(path));
        // Leaves the test here, so a run that writes compares nothing and is reported as skipped,
        // not passed.
        GTEST_SKIP() << "wrote " << path.toStdString() << "; look at it before committing it";
    }
    const QImage stored(path);
    ASSERT_FALSE(stored.isNull()) << "no picture at " << path.toStdString();
    const ::testing::AssertionResult same = testing::samePixels(drawn, Surface::fromImage(stored));
    if (!same) {
        const QString actual = QDir::temp().filePath(QLatin1String(GetParam().Name) + QStringLiteral("-drawn.png"));
        drawn.image().save(actual);
        ADD_FAILURE() << same.message() << "\n  drawn now: " << actual.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, GoldenPicture,
    ::testing::Values(GoldenCase { "test-heap-full", [] { return fullHeap(GridKind::Quiz); } },
                      GoldenCase { "play-heap-full", [] { return fullHeap(GridKind::Play); } },
                      GoldenCase { "plan-views-test-mixed", [] { return mixedPlanViews(GridKind::Quiz); } },
                      GoldenCase { "plan-views-play-mixed", [] { return mixedPlanViews(GridKind::Play); } },
                      GoldenCase { "title-backdrop-yellow", titleBackdrop }),
    [](const auto& info) {
        // googletest takes only letters, digits and underscores in these names: test-heap-full
        // becomes test_heap_full.
        std::string name = info.param.Name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
} // namespace hakoron
