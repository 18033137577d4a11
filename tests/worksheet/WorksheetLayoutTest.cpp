/*
 * Checks the plan of a worksheet's pages as plain rectangles and numbers, without painting
 * anything. The tests ask for a layout through one helper and then look at it from four sides: how
 * many pages of each role there are, whether the boxes fit and keep apart, whether the question
 * numbers run through without a gap, and which parts a heap has for each kind of sheet. The
 * geometry test flattens a page into a list of named boxes, so that one loop can compare them all.
 */
#include "WorksheetFixtures.h"

#include "worksheet/WorksheetLayout.h"

#include <QPageLayout>
#include <QPageSize>

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <sstream>

namespace hakoron {
namespace {

using testing::defaultPrintableArea;

struct PageCounts {
    int QuestionPages;
    int AnswerPages;
    int HeapsOnFirstPage;
};

// Shading is fixed at Colour, so the tests vary the kind, the columns, the number of questions and
// the paper alone.
std::vector<WorksheetPage> layOut(WorksheetKind kind, int columns, int questions, QSizeF area = defaultPrintableArea())
{
    return layOutWorksheet(area, WorksheetOptions { kind, columns, Shading::Colour }, questions);
}

// A page with any role other than Questions is counted as an answer page. The order of the pages
// is not looked at here; the first test checks it separately.
PageCounts countsOf(const std::vector<WorksheetPage>& pages)
{
    PageCounts counts { 0, 0, 0 };
    for (const WorksheetPage& page : pages)
        ++(page.Role == PageRole::Questions ? counts.QuestionPages : counts.AnswerPages);
    // front() must not be called on an empty vector, so a layout without pages reports 0 heaps.
    counts.HeapsOnFirstPage = pages.empty() ? 0 : static_cast<int>(pages.front().Heaps.size());
    return counts;
}

TEST(WorksheetLayout, questionPagesComeFirstAndTheAnswerKeyLast)
{
    // The expected numbers are question pages, answer pages and heaps on the first page. With two
    // columns of three rows a page holds 6 heaps, so 7 questions need 2 pages, 6 need just 1, and
    // 200 need 34, since 33 full pages hold 198. Nine columns are held to three, which gives 12
    // heaps a page and a second page for the 13th.
    const struct {
        const char* what;
        WorksheetKind kind;
        int columns;
        int questions;
        PageCounts expected;
    } cases[] = {
        { "two columns of three rows on A4", WorksheetKind::Counting, 2, 7, { 2, 1, 6 } },
        { "a full page and no empty one after it", WorksheetKind::Counting, 2, 6, { 1, 1, 6 } },
        { "one column: two large heaps a page", WorksheetKind::Counting, 1, 7, { 4, 1, 2 } },
        { "three columns of four rows", WorksheetKind::Counting, 3, 7, { 1, 1, 7 } },
        { "fewer columns than one are one", WorksheetKind::Counting, 0, 3, { 2, 1, 2 } },
        { "more columns than three are three", WorksheetKind::Counting, 9, 13, { 2, 1, 12 } },
        { "a long set's answers take two pages", WorksheetKind::Counting, 2, 200, { 34, 2, 6 } },
        { "views: one heap a row, three a page", WorksheetKind::Views, 2, 7, { 3, 1, 3 } },
        { "views ignore the columns", WorksheetKind::Views, 3, 3, { 1, 1, 3 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<WorksheetPage> pages = layOut(c.kind, c.columns, c.questions);
        const PageCounts counts = countsOf(pages);
        EXPECT_EQ(counts.QuestionPages, c.expected.QuestionPages);
        EXPECT_EQ(counts.AnswerPages, c.expected.AnswerPages);
        EXPECT_EQ(counts.HeapsOnFirstPage, c.expected.HeapsOnFirstPage);
        // The counts alone would also accept an answer page between two question pages, so the
        // role is checked by position. Page numbers start at 1 and run on through the answer
        // pages, and the page count covers both roles.
        for (std::size_t index = 0; index < pages.size(); ++index) {
            EXPECT_EQ(pages[index].Role,
                      index < static_cast<std::size_t>(counts.QuestionPages) ? PageRole::Questions : PageRole::Answers);
            EXPECT_EQ(pages[index].PageNumber, static_cast<int>(index) + 1);
            EXPECT_EQ(pages[index].PageCount, static_cast<int>(pages.size()));
        }
    }
}

// Every box of a page, named for the failure message.
std::vector<std::pair<std::string, QRectF>> boxesOf(const WorksheetPage& page)
{
    std::vector<std::pair<std::string, QRectF>> boxes { { "heading", page.Heading }, { "footer", page.Footer } };
    // These two boxes are expected on question pages alone. They are added there without a test
    // for emptiness, so that pageFits reports one that was never placed.
    if (page.Role == PageRole::Questions) {
        boxes.push_back({ "name line", page.NameLine });
        boxes.push_back({ "instruction", page.Instruction });
    }
    for (const HeapPlace& heap : page.Heaps) {
        const std::string number = std::to_string(heap.Number);
        boxes.push_back({ "heap " + number, heap.Frame });
        // An answer blank belongs to counting sheets. A views sheet leaves it empty, and it is
        // left out here because pageFits treats an empty box in the list as a failure. The same
        // holds for the count of an answer below.
        if (!heap.AnswerBlank.isEmpty())
            boxes.push_back({ "answer blank " + number, heap.AnswerBlank });
        for (std::size_t view = 0; view < heap.Views.size(); ++view) {
            boxes.push_back({ "caption " + number + "." + std::to_string(view), heap.Views[view].Caption });
            boxes.push_back({ "grid " + number + "." + std::to_string(view), heap.Views[view].Grid });
        }
    }
    for (const AnswerPlace& answer : page.Answers) {
        const std::string number = std::to_string(answer.Number);
        boxes.push_back({ "answer number " + number, answer.NumberBox });
        if (!answer.Count.isEmpty())
            boxes.push_back({ "count " + number, answer.Count });
        for (std::size_t view = 0; view < answer.Views.size(); ++view) {
            boxes.push_back({ "answer caption " + number + "." + std::to_string(view), answer.Views[view].Caption });
            boxes.push_back({ "answer grid " + number + "." + std::to_string(view), answer.Views[view].Grid });
        }
    }
    return boxes;
}

// In points. It absorbs rounding in the sums of coordinates, so that boxes which share an edge
// count neither as overlapping nor as off the page.
constexpr double Tolerance = 1e-6;

// Both sides of the common part must exceed the tolerance. Two boxes that touch along an edge have
// a common part of no width or no height, and boxes far apart have an empty one, so neither pair
// overlaps.
bool overlap(const QRectF& one, const QRectF& other)
{
    const QRectF common = one.intersected(other);
    return common.width() > Tolerance && common.height() > Tolerance;
}

bool inside(const QRectF& outer, const QRectF& inner)
{
    return inner.left() >= outer.left() - Tolerance && inner.top() >= outer.top() - Tolerance
        && inner.right() <= outer.right() + Tolerance && inner.bottom() <= outer.bottom() + Tolerance;
}

::testing::AssertionResult pageFits(const WorksheetPage& page, QSizeF area)
{
    // Problems are gathered instead of returned at the first one, so a failing page lists all of
    // them in one message.
    std::ostringstream problems;
    const auto boxes = boxesOf(page);
    for (std::size_t one = 0; one < boxes.size(); ++one) {
        if (boxes[one].second.isEmpty())
            problems << "\n  " << boxes[one].first << " is empty";
        if (!inside(QRectF(QPointF(0, 0), area), boxes[one].second))
            problems << "\n  " << boxes[one].first << " leaves the printable area";
        // Starting after the current box compares each pair once and never a box with itself.
        for (std::size_t other = one + 1; other < boxes.size(); ++other)
            if (overlap(boxes[one].second, boxes[other].second))
                problems << "\n  " << boxes[one].first << " overlaps " << boxes[other].first;
    }
    for (const HeapPlace& heap : page.Heaps) {
        // The badge lies on top of the heap's picture by design. It is therefore missing from
        // boxesOf, where it would count as an overlap, and is checked against its own frame
        // instead.
        if (!inside(heap.Frame, heap.NumberBadge))
            problems << "\n  the number of heap " << heap.Number << " is outside its picture";
        if (std::abs(heap.Frame.height() / heap.Frame.width() - HeapPictureHeight / HeapPictureWidth) > Tolerance)
            problems << "\n  heap " << heap.Number << " is not in the screen's proportions";
        for (const ViewPlace& view : heap.Views)
            if (std::abs(view.Grid.width() - view.Grid.height()) > Tolerance)
                problems << "\n  a grid of heap " << heap.Number << " is not square";
    }
    const std::string found = problems.str();
    if (found.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "page " << page.PageNumber << ":" << found;
}

// The margins are in millimetres and the result is in points: A4 upright leaves 180 by 267 mm,
// about 510 by 757 points. Taking just the size drops the margin's offset, which fits pageFits,
// where the printable area starts at (0, 0).
QSizeF printableArea(QPageSize::PageSizeId size, QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(size), orientation, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter)
        .paintRect(QPageLayout::Point)
        .size();
}

// Nothing cut off and nothing on top of anything else, on every page size a
// printer may ask for.
TEST(WorksheetLayout, everyBoxStaysOnThePageAndClearOfTheOthers)
{
    const struct {
        const char* name;
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
    } papers[] = {
        { "A4", QPageSize::A4, QPageLayout::Portrait },
        { "A4 landscape", QPageSize::A4, QPageLayout::Landscape },
        { "Letter", QPageSize::Letter, QPageLayout::Portrait },
        { "A5", QPageSize::A5, QPageLayout::Portrait },
        { "B4", QPageSize::B4, QPageLayout::Portrait },
    };
    // Forty questions spread over several pages, and the last question page can be partly filled:
    // at 6 heaps a page, 4 remain for the seventh. The trace names the paper, kind and columns,
    // because the failure message itself knows only the page number.
    for (const auto& paper : papers)
        for (const WorksheetKind kind : { WorksheetKind::Counting, WorksheetKind::Views })
            for (int columns = MinimumColumns; columns <= MaximumColumns; ++columns) {
                SCOPED_TRACE(::testing::Message()
                             << paper.name << ", " << (kind == WorksheetKind::Views ? "views" : "counting") << ", "
                             << columns << " columns");
                const QSizeF area = printableArea(paper.size, paper.orientation);
                for (const WorksheetPage& page : layOut(kind, columns, 40, area))
                    EXPECT_TRUE(pageFits(page, area));
            }
}

TEST(WorksheetLayout, everyQuestionIsAskedOnceAndAnsweredOnceInOrder)
{
    for (const WorksheetKind kind : { WorksheetKind::Counting, WorksheetKind::Views }) {
        std::vector<int> asked;
        std::vector<int> answered;
        // 250 is more than the 200 questions whose counting answers already take two pages, so the
        // numbering is also followed across a break in the answer key. Comparing whole lists
        // catches a missing, repeated or misplaced number alike.
        for (const WorksheetPage& page : layOut(kind, 2, 250)) {
            for (const HeapPlace& heap : page.Heaps)
                asked.push_back(heap.Number);
            for (const AnswerPlace& answer : page.Answers)
                answered.push_back(answer.Number);
        }
        std::vector<int> expected(250);
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(asked, expected);
        EXPECT_EQ(answered, expected);
    }
}

TEST(WorksheetLayout, aViewsPageHasFiveGridsPerHeapAndACountingPageAnAnswerBlank)
{
    // The page is copied out, since the vector it comes from is gone at the end of this statement.
    const WorksheetPage views = layOut(WorksheetKind::Views, 2, 1).front();
    ASSERT_EQ(views.Heaps.size(), 1u);
    EXPECT_EQ(views.Heaps[0].Views.size(), 5u);
    EXPECT_TRUE(views.Heaps[0].AnswerBlank.isEmpty());
    // The whole list is kept here because the first page is needed for the heap and the last for
    // its answer.
    const std::vector<WorksheetPage> counting = layOut(WorksheetKind::Counting, 2, 1);
    EXPECT_TRUE(counting.front().Heaps[0].Views.empty());
    EXPECT_FALSE(counting.front().Heaps[0].AnswerBlank.isEmpty());
    EXPECT_EQ(counting.back().Answers[0].Views.size(), 0u);
    EXPECT_EQ(layOut(WorksheetKind::Views, 2, 1).back().Answers[0].Views.size(), 5u);
}

} // namespace
} // namespace hakoron
