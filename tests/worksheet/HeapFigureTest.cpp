#include "WorksheetFixtures.h"

#include "core/IsoRenderer.h"
#include "core/SharedState.h"
#include "core/SpriteSheet.h"
#include "worksheet/HeapFigure.h"
#include "worksheet/WorksheetLayout.h"
#include "worksheet/WorksheetPainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::sevenQuestions;

const QRectF PictureFrame(0.0, 0.0, HeapPictureWidth, HeapPictureHeight);

// The screen's picture of the heap, drawn by the screen's own renderer.
QImage screenPicture(const QuizGrid& grid)
{
    SharedState state;
    computeOrigin(state.Drawing.QuizGeometry, QuizGrid::Size, quizPictureWidth(state.Drawing.QuizGeometry),
                  quizPictureHeight(state.Drawing.QuizGeometry));
    state.Quiz.Grid = grid;
    Surface picture(quizPictureWidth(state.Drawing.QuizGeometry), quizPictureHeight(state.Drawing.QuizGeometry));
    drawHeap(picture, state.Quiz.Grid, state.Drawing.QuizGeometry, heapColoursOf(state), makeSpriteSheet());
    return picture.image().convertToFormat(QImage::Format_RGB32);
}

// The paper's heap at one point a screen pixel, without smoothing.
QImage paperPicture(const QuizGrid& grid)
{
    QImage image(static_cast<int>(HeapPictureWidth), static_cast<int>(HeapPictureHeight), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintHeap(painter, grid, PictureFrame, paperFaces(Shading::Colour));
    return image;
}

// Edges, not a dark face: the standard side face is a full blue.
bool nearBlack(QRgb pixel) { return qRed(pixel) < 64 && qGreen(pixel) < 64 && qBlue(pixel) < 64; }

// Pixels two or more pixels away from every black pixel of either picture:
// the inside of faces, where edges drawn one way or the other do not reach.
bool awayFromEdges(const QImage& one, const QImage& other, int x, int y)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint near(x + dx, y + dy);
            if (!one.rect().contains(near))
                continue;
            if (nearBlack(one.pixel(near)) || nearBlack(other.pixel(near)))
                return false;
        }
    return true;
}

// The paper shows every face where the screen shows it, in the same colour:
// geometry, colours and drawing order all agree.
TEST(HeapFigure, facesFallWhereTheScreenDrawsThemInTheSameColours)
{
    for (const QuestionRecord& question : sevenQuestions()) {
        const QuizGrid grid = question.toGrid();
        const QImage screen = screenPicture(grid);
        const QImage paper = paperPicture(grid);
        int compared = 0;
        int coloured = 0;
        int differing = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                if (!awayFromEdges(screen, paper, x, y))
                    continue;
                ++compared;
                coloured += screen.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
                differing += screen.pixel(x, y) != paper.pixel(x, y) ? 1 : 0;
            }
        SCOPED_TRACE(::testing::Message() << question.countCubes() << " cubes");
        EXPECT_EQ(differing, 0) << "of " << compared << " pixels inside faces";
        EXPECT_GT(coloured, 300 * std::min(question.countCubes(), 10)) << "too few face pixels were compared";
    }
}

TEST(HeapFigure, aLargerFrameScalesAndMovesEveryCornerAlike)
{
    const QuizGrid grid = sevenQuestions()[2].toGrid();
    const std::vector<FacePolygon> unit = heapFacePolygons(grid, PictureFrame);
    const QRectF frame(40.0, 25.0, 2.5 * HeapPictureWidth, 2.5 * HeapPictureHeight);
    const std::vector<FacePolygon> scaled = heapFacePolygons(grid, frame);
    ASSERT_EQ(scaled.size(), unit.size());
    for (std::size_t face = 0; face < unit.size(); ++face) {
        EXPECT_EQ(scaled[face].Face, unit[face].Face);
        ASSERT_EQ(scaled[face].Corners.size(), unit[face].Corners.size());
        for (qsizetype corner = 0; corner < unit[face].Corners.size(); ++corner) {
            const QPointF expected = frame.topLeft() + unit[face].Corners[corner] * 2.5;
            EXPECT_NEAR(scaled[face].Corners[corner].x(), expected.x(), 1e-9);
            EXPECT_NEAR(scaled[face].Corners[corner].y(), expected.y(), 1e-9);
        }
    }
    EXPECT_DOUBLE_EQ(picturePixelIn(frame), 2.5);
}

// The number goes into the picture's top-left corner; not even a full heap
// reaches it, and it stays clear of the frame's line.
TEST(HeapFigure, theNumberBadgeIsClearOfTheFullestHeap)
{
    const QRectF frame(10.0, 20.0, 218.0, 218.0 * HeapPictureHeight / HeapPictureWidth);
    const QRectF badge = numberBadgeIn(frame);
    const QPolygonF badgeShape(badge);
    for (const FacePolygon& face : heapFacePolygons(sevenQuestions()[3].toGrid(), frame))
        EXPECT_FALSE(face.Corners.intersects(badgeShape))
            << "a face reaches " << face.Corners.boundingRect().topLeft().x();
    EXPECT_GT(badge.left(), frame.left() + picturePixelIn(frame));
    EXPECT_GT(badge.top(), frame.top() + picturePixelIn(frame));
}

} // namespace
} // namespace hakoron
