#include "core/Random.h"
#include "core/SpriteSheet.h"
#include "ui/AboutDialog.h"
#include "ui/ScreenCanvas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

#include <gtest/gtest.h>

#include <optional>

namespace hakoron {
namespace {

// Positions from a desktop scaled by 125 % or 150 % come with fractions.
TEST(ScreenCanvas, aMouseReleaseWithFractionsIsRoundedHalfToEven)
{
    Surface image(200, 100);
    ScreenCanvas canvas(image, nullptr);
    std::optional<QPoint> released;
    canvas.onMouseRelease = [&released](QPoint place, Qt::MouseButton) { released = place; };
    const struct {
        QPointF position;
        QPoint expected;
    } cases[] = {
        { { 20.5, 30.5 }, { 20, 30 } }, // half up would give 21, 31
        { { 21.5, 31.5 }, { 22, 32 } },
        { { 19.4, 0.6 }, { 19, 1 } },
    };
    for (const auto& c : cases) {
        QMouseEvent release(QEvent::MouseButtonRelease, c.position, canvas.mapToGlobal(c.position), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&canvas, &release);
        ASSERT_TRUE(released.has_value());
        EXPECT_EQ(*released, c.expected) << c.position.x() << "," << c.position.y();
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

} // namespace
} // namespace hakoron
