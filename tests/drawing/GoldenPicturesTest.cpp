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

using testing::DrawingState;
using testing::Sprites;

class NoLabels final : public PlanViewScreen {
public:
    void setPlanViewLabels(Visibility) override { }
    int planViewLabelHeight() const override { return 18; }
    void planViewsHidden() override { }
};

Surface FullHeap(GridKind kind)
{
    SharedState state = DrawingState();
    for (int x = 1; x <= GridSizeOf(kind); ++x)
        for (int y = 1; y <= GridSizeOf(kind); ++y)
            for (int z = 1; z <= GridSizeOf(kind); ++z)
                testing::PlaceCube(state, kind, { x, y, z });
    Surface picture = kind == GridKind::Test ? Surface(321, 269) : Surface(317, 269);
    DrawHeap(picture, kind, state, Sprites());
    return picture;
}

// A staircase of standard cubes with a few coloured ones, some of them hidden
// from one side or another.
void BuildMixedHeap(SharedState& state, GridKind kind)
{
    const int n = GridSizeOf(kind);
    const Rgb colours[] = { RGB(255, 0, 0), RGB(0, 160, 0), RGB(255, 128, 0), RGB(128, 0, 255) };
    for (int x = 1; x <= n; ++x)
        for (int z = 1; z <= n; ++z) {
            const int height = std::max(0, n + 1 - x - z / 2);
            for (int y = 1; y <= height; ++y)
                testing::PlaceCube(state, kind, { x, y, z }, (x + y + z) % 5 == 0 ? colours[(x + z) % 4] : 0);
        }
}

// The plan views on a backdrop form, cut out with their label row.
Surface MixedPlanViews(GridKind kind)
{
    SharedState state = DrawingState();
    BuildMixedHeap(state, kind);
    Surface backdrop(560, 180);
    DrawBackdrop(backdrop, kind == GridKind::Test ? BackdropPalette::Yellow : BackdropPalette::Magenta,
                 Lettering::Without);
    Surface form = backdrop;
    const PlanPanelLayout layout = PlanPanelLayoutOf(kind);
    PictureBox panel { Surface(layout.Surface.width(), layout.Surface.height()), QPoint(20, 40) };
    NoLabels screen;
    const QRect changed = DrawPlanViews(form, backdrop, panel, kind, state, screen);
    const QRect shown = changed.united(QRect(panel.Position - QPoint(0, 18), panel.Image.size() + QSize(0, 18)));
    Surface cut(shown.width() + 20, shown.height() + 20);
    cut.blit({ 0, 0 }, form, shown.adjusted(-10, -10, 10, 10), BlitOp::Copy);
    return cut;
}

Surface TitleBackdrop()
{
    Surface title(640, 480);
    DrawBackdrop(title, BackdropPalette::Yellow, Lettering::WithTitle);
    return title;
}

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
    if (qEnvironmentVariableIsSet("HAKORON_WRITE_GOLDEN")) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(drawn.image().save(path));
        GTEST_SKIP() << "wrote " << path.toStdString() << "; look at it before committing it";
    }
    const QImage stored(path);
    ASSERT_FALSE(stored.isNull()) << "no picture at " << path.toStdString();
    const ::testing::AssertionResult same = testing::SamePixels(drawn, Surface::FromImage(stored));
    if (!same) {
        const QString actual = QDir::temp().filePath(QLatin1String(GetParam().Name) + QStringLiteral("-drawn.png"));
        drawn.image().save(actual);
        ADD_FAILURE() << same.message() << "\n  drawn now: " << actual.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, GoldenPicture,
    ::testing::Values(GoldenCase { "test-heap-full", [] { return FullHeap(GridKind::Test); } },
                      GoldenCase { "play-heap-full", [] { return FullHeap(GridKind::Play); } },
                      GoldenCase { "plan-views-test-mixed", [] { return MixedPlanViews(GridKind::Test); } },
                      GoldenCase { "plan-views-play-mixed", [] { return MixedPlanViews(GridKind::Play); } },
                      GoldenCase { "title-backdrop-yellow", TitleBackdrop }),
    [](const auto& info) {
        std::string name = info.param.Name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
} // namespace hakoron
