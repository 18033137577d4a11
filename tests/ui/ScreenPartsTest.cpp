#include "app/ProgramVersion.h"
#include "core/Random.h"
#include "core/SpriteSheet.h"
#include "support/ScreenHarness.h"
#include "ui/AboutDialog.h"
#include "ui/ScreenCanvas.h"

#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

#include <optional>

namespace hakoron {
namespace {

// Positions from a desktop scaled by 125 %, 150 % or 200 % come with fractions.
// Qt hands the canvas its position already rounded half up; the place given on
// is rounded half to even from the unrounded one, wherever the canvas sits in
// its window.
TEST(ScreenCanvas, aMouseReleaseWithFractionsIsRoundedHalfToEven)
{
    Surface image(200, 100);
    QWidget window;
    ScreenCanvas canvas(image, &window);
    const struct {
        QPointF position;
        QPoint expected;
    } cases[] = {
        { { 20.5, 30.5 }, { 20, 30 } }, // half up would give 21, 31
        { { 21.5, 31.5 }, { 22, 32 } }, { { 54.5, 0.5 }, { 54, 0 } },
        { { 19.4, 0.6 }, { 19, 1 } },   { { 19.6, 7.0 }, { 20, 7 } },
    };
    for (const QPoint canvasPlace : { QPoint(0, 0), QPoint(7, 31) }) {
        canvas.move(canvasPlace);
        for (const auto& c : cases) {
            std::optional<QPoint> released;
            canvas.onMouseRelease = [&released](QPoint place, Qt::MouseButton) { released = place; };
            testing::releaseMouse(&canvas, c.position);
            ASSERT_TRUE(released.has_value());
            EXPECT_EQ(*released, c.expected) << c.position.x() << "," << c.position.y() << " with the canvas at "
                                             << canvasPlace.x() << "," << canvasPlace.y();
        }
    }
}

TEST(AboutDialog, opensInTheMiddleOfTheScreenNotOverTheWindowThatAsked)
{
    QWidget owner;
    owner.setGeometry(0, 0, 200, 100);
    owner.show();
    ClockSeededRandom random { 7 };
    const Surface sprites = makeSpriteSheet();
    AboutDialog about(random, sprites, &owner);
    about.open();
    const QRect screen = about.screen()->geometry();
    const QRect outside = about.frameGeometry();
    EXPECT_EQ(outside.left() - screen.left(), (screen.width() - outside.width()) / 2);
    EXPECT_EQ(outside.top() - screen.top(), (screen.height() - outside.height()) / 2);
}

// A parent reporting a problem reads the version here: the one the build was
// made from, not a number fixed in the dialog.
TEST(AboutDialog, showsTheVersionTheProgramWasBuiltAs)
{
    ClockSeededRandom random { 7 };
    const Surface sprites = makeSpriteSheet();
    AboutDialog about(random, sprites, nullptr);
    const auto* version = about.findChild<QLabel*>(QStringLiteral("version"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("Version ") + QLatin1String(ProgramVersion));
}

} // namespace
} // namespace hakoron
