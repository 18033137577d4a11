/*
 * Checks what the worksheet painter puts on paper by painting into images and reading pixels back.
 * The plan views are compared cell by cell with the drawing of the game's own hint panel, which
 * serves as the reference. Whole pages are painted at a fixed scale and then scanned for colour: a
 * grey sheet must have none, and a coloured one must keep it within the heaps' frames.
 */
#include "WorksheetFixtures.h"

#include "core/Backdrop.h"
#include "core/PlanViews.h"
#include "core/SharedState.h"
#include "worksheet/WorksheetPainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::defaultPrintableArea;
using testing::sevenQuestions;

// drawPlanViews needs a screen to report to. This one ignores the labels and gives a fixed label
// height, which is enough because the comparison reads nothing but the cells of the grids.
class NoLabels final : public PlanViewScreen {
public:
    void setPlanViewLabels(Visibility) override { }
    int planViewLabelHeight() const override { return 18; }
    void planViewsHidden() override { }
};

// The test screen's hint panel for the heap, as the child sees it.
Surface hintPanel(const QuizGrid& grid)
{
    SharedState state;
    state.Quiz.Grid = grid;
    const PlanPanelLayout layout = planPanelLayoutOf(GridKind::Quiz);
    Surface backdrop(layout.Surface.width(), layout.Surface.height());
    Surface form = backdrop;
    PictureBox panel { Surface(layout.Surface.width(), layout.Surface.height()), QPoint(0, 0) };
    NoLabels screen;
    drawPlanViews(form, backdrop, panel, state.Quiz.Grid, heapColoursOf(state), screen);
    return form;
}

TEST(WorksheetPainter, theAnswerKeysViewsShowWhatTheHintPanelShows)
{
    const PlanPanelLayout layout = planPanelLayoutOf(GridKind::Quiz);
    for (const QuestionRecord& question : sevenQuestions()) {
        const QuizGrid grid = question.toGrid();
        const Surface panel = hintPanel(grid);
        for (const PlanView view : PlanViewsInOrder) {
            // Eighty pixels give each of the four cells a width of 20. The image is filled first
            // because a new QImage holds undefined pixels.
            QImage paper(80, 80, QImage::Format_RGB32);
            paper.fill(Qt::black);
            {
                // The inner block ends the painter before the image is read.
                QPainter painter(&paper);
                paintPlanView(painter, grid, view, QRectF(0, 0, 80, 80), paperFaces(Shading::Colour));
            }
            for (int row = 1; row <= 4; ++row)
                for (int column = 1; column <= 4; ++column) {
                    // Both points are the centre of the same cell, away from the lines between
                    // cells. On paper, column 3 and row 1 give (50, 10); on the panel the view's
                    // left edge, the margin and the cell size take the place of the fixed 20.
                    const QPoint onPanel(layout.viewLeft(view) + (column - 1) * layout.CellSize + layout.CellSize / 2,
                                         layout.Margin + (row - 1) * layout.CellSize + layout.CellSize / 2);
                    const QPoint onPaper((column - 1) * 20 + 10, (row - 1) * 20 + 10);
                    EXPECT_EQ(fromQtColour(paper.pixel(onPaper)), panel.pixel(onPanel.x(), onPanel.y()))
                        << question.countCubes() << " cubes, " << planViewCaption(view).toStdString() << " column "
                        << column << " row " << row;
                }
        }
    }
}

// Two pixels a point, white paper.
QImage paintedPage(const Worksheet& worksheet, const WorksheetPage& page)
{
    const QSizeF area = defaultPrintableArea();
    // Rounded up so that a fraction of a point at the right or bottom edge still has pixels. The
    // painter is scaled to match, and the page is painted with its coordinates in points.
    QImage image(qCeil(area.width() * 2), qCeil(area.height() * 2), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(2.0, 2.0);
    paintWorksheetPage(painter, worksheet, page);
    return image;
}

bool colourful(QRgb pixel)
{
    // Grey has equal channels. A spread of up to 2 is allowed for rounding: (120, 121, 122) is
    // still grey, (120, 121, 123) is coloured.
    const int most = std::max({ qRed(pixel), qGreen(pixel), qBlue(pixel) });
    const int least = std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) });
    return most - least > 2;
}

// A black-and-white printer or a photocopier loses nothing of a grey sheet.
TEST(WorksheetPainter, aGreySheetHasNoColourOnAnyPageOfEitherKind)
{
    for (const WorksheetKind kind : { WorksheetKind::Counting, WorksheetKind::Views }) {
        const Worksheet worksheet { QStringLiteral("はいいろ"), sevenQuestions(), { kind, 2, Shading::Grey } };
        for (const WorksheetPage& page : layOutWorksheet(defaultPrintableArea(), worksheet.Options, 7)) {
            const QImage image = paintedPage(worksheet, page);
            int colourfulPixels = 0;
            int greyPixels = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    colourfulPixels += colourful(image.pixel(x, y)) ? 1 : 0;
                    // Middle greys, from 101 to 199, stand for shaded faces. They show that the
                    // page is not merely free of colour because nothing but black and white was
                    // painted.
                    greyPixels += qGray(image.pixel(x, y)) > 100 && qGray(image.pixel(x, y)) < 200 ? 1 : 0;
                }
            EXPECT_EQ(colourfulPixels, 0) << "page " << page.PageNumber;
            // The answer page of a counting sheet is left out, as it gives numbers and has no
            // faces or grids to shade.
            if (page.Role == PageRole::Questions || kind == WorksheetKind::Views) {
                EXPECT_GT(greyPixels, 1000) << "page " << page.PageNumber << " shows no grey faces";
            }
        }
    }
}

// Each heap is drawn in its own frame: colour inside every frame, none
// outside them.
TEST(WorksheetPainter, aQuestionPageShowsEachHeapInsideItsFrame)
{
    const Worksheet worksheet { QStringLiteral("いろ"), sevenQuestions(), {} };
    const WorksheetPage page = layOutWorksheet(defaultPrintableArea(), worksheet.Options, 7).front();
    const QImage image = paintedPage(worksheet, page);
    std::vector<int> colourInFrame(page.Heaps.size(), 0);
    int colourElsewhere = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!colourful(image.pixel(x, y)))
                continue;
            // Undoes the painter's scale of two, since frames are in points: pixel (301, 40) is
            // the point (150.5, 20).
            const QPointF point(x / 2.0, y / 2.0);
            bool placed = false;
            for (std::size_t heap = 0; heap < page.Heaps.size(); ++heap)
                if (page.Heaps[heap].Frame.contains(point)) {
                    ++colourInFrame[heap];
                    placed = true;
                }
            // A coloured pixel that no frame contains is counted here, and a single one fails the
            // test.
            colourElsewhere += placed ? 0 : 1;
        }
    EXPECT_EQ(colourElsewhere, 0);
    // Counting per frame finds a heap that was left out or drawn in another's place, which a total
    // over the page would hide.
    for (std::size_t heap = 0; heap < page.Heaps.size(); ++heap)
        EXPECT_GT(colourInFrame[heap], 1000) << "heap " << page.Heaps[heap].Number;
}

} // namespace
} // namespace hakoron
