#include "worksheet/WorksheetLayout.h"

#include "core/PlanViews.h"

#include <algorithm>
#include <cmath>

namespace hakoron {

namespace {

constexpr double HeadingHeight = 30.0;
constexpr double NameLineHeight = 24.0;
constexpr double InstructionHeight = 20.0;
constexpr double HeaderGap = 10.0;
constexpr double FooterHeight = 14.0;
constexpr double FooterGap = 6.0;
constexpr double ColumnGap = 14.0;
constexpr double RowGap = 12.0;
constexpr double GridGap = 10.0;
constexpr double CaptionHeight = 14.0;
// About 0.838. Heap sizes are worked out as a height and divided by this to get the width, so the
// picture is never stretched.
constexpr double HeapAspect = HeapPictureHeight / HeapPictureWidth;
// The answer blank under a heap, as a part of the heap's height.
constexpr double AnswerShare = 0.15;
constexpr double AnswerBlankWidthPerHeight = 5.0;
// Views pages: the heap's share of the width, the rest holds the grids.
constexpr double ViewsHeapShare = 0.42;
// Five views make a row of three and a row of two. addViewsPages counts on exactly two rows, so a
// smaller number here needs its height formulas changed too.
constexpr int GridsInFirstRow = 3;
constexpr int AnswerColumns = 4;
constexpr double AnswerEntryHeight = 24.0;
constexpr double AnswerNumberWidth = 30.0;
constexpr double AnswerViewGrid = 56.0;
constexpr double AnswerCaptionHeight = 12.0;

// One more row is taken once a quarter of it fits: the rows shrink to make
// room for it rather than leave that much of the page empty.
int rowsThatFit(double available, double rowHeight)
{
    // With 653 points available and rows of 251, (653 + 12) / 251 + 0.75 is 3.4, so three rows are
    // taken although only 2.65 fit. The added RowGap makes up for the last row having no gap below
    // it. The result is at least 1, which addPages needs to move forward even on tiny paper.
    return std::max(1, static_cast<int>(std::floor((available + RowGap) / rowHeight + 0.75)));
}

// Only the gaps between parts count, not the outer edges: 510 points in 2 parts with a gap of 14
// give (510 - 14) / 2 = 248.
double shareOf(double length, int parts, double gap) { return (length - (parts - 1) * gap) / parts; }

// What is left under heading, name line and instruction and above the footer. The strips take 84
// points at the top and 20 at the bottom, so an area 757 points high leaves 653.
QRectF questionBody(QSizeF area)
{
    const double top = HeadingHeight + NameLineHeight + InstructionHeight + HeaderGap;
    return QRectF(0.0, top, area.width(), area.height() - top - FooterHeight - FooterGap);
}

// Answer pages have no name line or instruction, so their body starts 44 points higher than that
// of a question page.
QRectF answerBody(QSizeF area)
{
    const double top = HeadingHeight + HeaderGap;
    return QRectF(0.0, top, area.width(), area.height() - top - FooterHeight - FooterGap);
}

WorksheetPage emptyPage(QSizeF area, PageRole role)
{
    WorksheetPage page;
    page.Role = role;
    page.Heading = QRectF(0.0, 0.0, area.width(), HeadingHeight);
    // On answer pages both rectangles stay null; the painter goes by the role and does not draw
    // them.
    if (role == PageRole::Questions) {
        page.NameLine = QRectF(0.0, HeadingHeight, area.width(), NameLineHeight);
        page.Instruction = QRectF(0.0, HeadingHeight + NameLineHeight, area.width(), InstructionHeight);
    }
    page.Footer = QRectF(0.0, area.height() - FooterHeight, area.width(), FooterHeight);
    return page;
}

// Cuts the questions into pages of a given size, each page made by the
// given function from the index of its first question.
template <typename MakePage>
void addPages(std::vector<WorksheetPage>& pages, int questionCount, int perPage, MakePage makePage)
{
    // 20 questions at 6 a page give the calls (0, 6), (6, 6), (12, 6) and (18, 2). With no
    // questions nothing is added. perPage must be at least 1, or the loop would not end; the
    // callers see to that through their row counts.
    for (int first = 0; first < questionCount; first += perPage)
        pages.push_back(makePage(first, std::min(perPage, questionCount - first)));
}

// The five grids with their captions above them, so many to a row.
std::vector<ViewPlace> viewGrids(QPointF topLeft, double grid, double caption, int perRow)
{
    std::vector<ViewPlace> views;
    // The order of the result is that of PlanViewsInOrder, and the painter pairs the two by index.
    // With 3 to a row, index 4 lands in row 1, column 1: one grid and a gap to the right, one
    // caption, grid and gap down.
    for (int index = 0; index < static_cast<int>(PlanViewsInOrder.size()); ++index) {
        const int row = index / perRow;
        const int column = index % perRow;
        const QPointF corner = topLeft + QPointF(column * (grid + GridGap), row * (caption + grid + GridGap));
        views.push_back(
            { QRectF(corner, QSizeF(grid, caption)), QRectF(corner + QPointF(0.0, caption), QSizeF(grid, grid)) });
    }
    return views;
}

// On an area of 510 x 757 with 2 columns the cells are 248 wide. A heap of full width with its
// blank and gap wants 251 points, so 3 rows are taken and each gets (653 - 24) / 3 = 209.7. The
// heap then shrinks to 182.3 high and 217.6 wide.
void addCountingPages(std::vector<WorksheetPage>& pages, QSizeF area, int columns, int questionCount)
{
    const QRectF body = questionBody(area);
    const double cellWidth = shareOf(body.width(), columns, ColumnGap);
    const int rows = rowsThatFit(body.height(), cellWidth * HeapAspect * (1.0 + AnswerShare) + RowGap);
    const double cellHeight = shareOf(body.height(), rows, RowGap);
    // Dividing by 1 + AnswerShare keeps the heap and the blank under it together within the cell.
    // The cell's width is the other limit, and the smaller one wins.
    const double heapHeight = std::min(cellWidth * HeapAspect, cellHeight / (1.0 + AnswerShare));
    const QSizeF heap(heapHeight / HeapAspect, heapHeight);
    const double blankHeight = heapHeight * AnswerShare;
    const double blankWidth = std::min(heap.width(), blankHeight * AnswerBlankWidthPerHeight);

    addPages(pages, questionCount, columns * rows, [&](int first, int count) {
        WorksheetPage page = emptyPage(area, PageRole::Questions);
        for (int index = 0; index < count; ++index) {
            const int row = index / columns;
            const int column = index % columns;
            const QPointF cell
                = body.topLeft() + QPointF(column * (cellWidth + ColumnGap), row * (cellHeight + RowGap));
            HeapPlace place;
            // Counts on across pages and starts at 1. The painter subtracts 1 again to find the
            // question.
            place.Number = first + index + 1;
            // A heap narrowed by the row height is centred in its cell. The blank below follows
            // the frame's right edge, not the cell's.
            place.Frame = QRectF(cell + QPointF((cellWidth - heap.width()) / 2.0, 0.0), heap);
            place.NumberBadge = numberBadgeIn(place.Frame);
            place.AnswerBlank = QRectF(place.Frame.right() - blankWidth, place.Frame.bottom(), blankWidth, blankHeight);
            page.Heaps.push_back(place);
        }
        return page;
    });
}

// On 510 x 757 the heap may be 214 wide and the grids 87 each by width. Two rows of captioned
// grids are taller than the heap, so they set the row height and 3 bands fit.
void addViewsPages(std::vector<WorksheetPage>& pages, QSizeF area, int questionCount)
{
    const QRectF body = questionBody(area);
    const double heapWidth = body.width() * ViewsHeapShare;
    const double gridsLeft = heapWidth + ColumnGap;
    const double gridsWidth = body.width() - gridsLeft;
    const double gridByWidth = shareOf(gridsWidth, GridsInFirstRow, GridGap);
    const double gridsHeight = 2.0 * (CaptionHeight + gridByWidth) + GridGap;
    const int rows = rowsThatFit(body.height(), std::max(heapWidth * HeapAspect, gridsHeight) + RowGap);
    const double bandHeight = shareOf(body.height(), rows, RowGap);
    // Taking an extra row makes the band lower than the grids wanted, so the height may limit
    // them: (209.7 - 28 - 10) / 2 = 85.8 instead of 87.3.
    const double grid = std::min(gridByWidth, (bandHeight - 2.0 * CaptionHeight - GridGap) / 2.0);
    const double heapHeight = std::min(heapWidth * HeapAspect, bandHeight);
    const QSizeF heap(heapHeight / HeapAspect, heapHeight);

    addPages(pages, questionCount, rows, [&](int first, int count) {
        WorksheetPage page = emptyPage(area, PageRole::Questions);
        for (int index = 0; index < count; ++index) {
            const QPointF band = body.topLeft() + QPointF(0.0, index * (bandHeight + RowGap));
            HeapPlace place;
            place.Number = first + index + 1;
            place.Frame = QRectF(band + QPointF((heapWidth - heap.width()) / 2.0, 0.0), heap);
            place.NumberBadge = numberBadgeIn(place.Frame);
            // AnswerBlank stays empty here, which is how the painter knows not to write a blank
            // under the heap.
            place.Views = viewGrids(band + QPointF(gridsLeft, 0.0), grid, CaptionHeight, GridsInFirstRow);
            page.Heaps.push_back(place);
        }
        return page;
    });
}

void addCountAnswerPages(std::vector<WorksheetPage>& pages, QSizeF area, int questionCount)
{
    const QRectF body = answerBody(area);
    const double entryWidth = body.width() / AnswerColumns;
    const int rows = std::max(1, static_cast<int>(std::floor(body.height() / AnswerEntryHeight)));

    addPages(pages, questionCount, AnswerColumns * rows, [&](int first, int count) {
        WorksheetPage page = emptyPage(area, PageRole::Answers);
        for (int index = 0; index < count; ++index) {
            const QPointF entry = body.topLeft()
                + QPointF((index % AnswerColumns) * entryWidth, (index / AnswerColumns) * AnswerEntryHeight);
            AnswerPlace place;
            place.Number = first + index + 1;
            place.NumberBox = QRectF(entry, QSizeF(entryWidth * 0.4, AnswerEntryHeight));
            // The count has the rest of the entry: a word such as "blocks"
            // is wider than "こ".
            place.Count = QRectF(entry + QPointF(entryWidth * 0.4, 0.0), QSizeF(entryWidth * 0.6, AnswerEntryHeight));
            page.Answers.push_back(place);
        }
        return page;
    });
}

void addViewsAnswerPages(std::vector<WorksheetPage>& pages, QSizeF area, int questionCount)
{
    const QRectF body = answerBody(area);
    const int views = static_cast<int>(PlanViewsInOrder.size());
    // All views stand in one row, so the width has to hold every grid; on wide paper they stop at
    // AnswerViewGrid.
    const double grid = std::min(AnswerViewGrid, shareOf(body.width() - AnswerNumberWidth, views, GridGap));
    const double rowHeight = AnswerCaptionHeight + grid + RowGap;
    // The last row needs no gap below it, hence the added RowGap: (697 + 12) / 80 gives 8 rows.
    const int rows = std::max(1, static_cast<int>(std::floor((body.height() + RowGap) / rowHeight)));

    addPages(pages, questionCount, rows, [&](int first, int count) {
        WorksheetPage page = emptyPage(area, PageRole::Answers);
        for (int index = 0; index < count; ++index) {
            const QPointF row = body.topLeft() + QPointF(0.0, index * rowHeight);
            AnswerPlace place;
            place.Number = first + index + 1;
            place.NumberBox = QRectF(row + QPointF(0.0, AnswerCaptionHeight), QSizeF(AnswerNumberWidth, grid));
            place.Views = viewGrids(row + QPointF(AnswerNumberWidth, 0.0), grid, AnswerCaptionHeight, views);
            page.Answers.push_back(place);
        }
        return page;
    });
}

} // namespace

QRectF numberBadgeIn(const QRectF& heapFrame)
{
    // In picture pixels: the cubes' silhouette leaves the corner above the
    // line from (10, 58) to (110, 10) empty for every heap.
    const double scale = heapFrame.width() / HeapPictureWidth;
    // The badge reaches (45, 35) in picture pixels. At x = 45 the line is at y = 58 - 0.48 * 35 =
    // 41.2, so the badge's lower right corner stays 6 pixels above it. Moving or enlarging the
    // badge means checking that corner again.
    return QRectF(heapFrame.topLeft() + QPointF(5.0, 5.0) * scale, QSizeF(40.0, 30.0) * scale);
}

std::vector<WorksheetPage> layOutWorksheet(QSizeF printableArea, const WorksheetOptions& options, int questionCount)
{
    std::vector<WorksheetPage> pages;
    if (options.Kind == WorksheetKind::Views) {
        addViewsPages(pages, printableArea, questionCount);
        addViewsAnswerPages(pages, printableArea, questionCount);
    } else {
        // The counting builder divides by the number of columns and multiplies it into the page
        // size, so a value out of range is moved to the nearest limit first.
        const int columns = std::clamp(options.Columns, MinimumColumns, MaximumColumns);
        addCountingPages(pages, printableArea, columns, questionCount);
        addCountAnswerPages(pages, printableArea, questionCount);
    }
    // Questions and answers are numbered as one run, so the answer key continues the count of the
    // question pages.
    for (std::size_t index = 0; index < pages.size(); ++index) {
        pages[index].PageNumber = static_cast<int>(index) + 1;
        pages[index].PageCount = static_cast<int>(pages.size());
    }
    return pages;
}

} // namespace hakoron
