#pragma once

#include "worksheet/Worksheet.h"

#include <QRectF>
#include <QSizeF>

#include <vector>

namespace hakoron {

// Where everything of a worksheet goes, in points (1/72 inch) from the
// top-left corner of the printable area. Plain rectangles, so that the layout
// is checked without a printer and the painter only fills them in.

// The heap picture keeps the screen's proportions: 321 x 269.
inline constexpr double HeapPictureWidth = 321.0;
inline constexpr double HeapPictureHeight = 269.0;

// A 4 x 4 grid of one of the five views with its caption above it.
struct ViewPlace {
    QRectF Caption;
    QRectF Grid;
};

// One question on a question page. The number sits in the heap picture's
// top-left corner, which the cubes never reach.
struct HeapPlace {
    int Number = 0;
    QRectF Frame;
    QRectF NumberBadge;
    // Counting pages: "（　　）こ" under the heap's right edge.
    QRectF AnswerBlank;
    // Views pages: the five empty grids, in the hint panel's order.
    std::vector<ViewPlace> Views;
};

// One question of the answer key: its number, and the count or the five views.
struct AnswerPlace {
    int Number = 0;
    QRectF NumberBox;
    QRectF Count;
    std::vector<ViewPlace> Views;
};

enum class PageRole { Questions, Answers };

struct WorksheetPage {
    PageRole Role = PageRole::Questions;
    int PageNumber = 0;
    int PageCount = 0;
    QRectF Heading;
    // Question pages: the child's name and the date.
    QRectF NameLine;
    QRectF Instruction;
    QRectF Footer;
    std::vector<HeapPlace> Heaps;
    std::vector<AnswerPlace> Answers;
};

// The question pages with every heap in order, then the answer pages. A
// counting page holds Columns heaps a row and as many rows as fit heaps
// about as tall as they are wide (3 rows of 2 on A4); a views page holds one
// heap a row with its five grids beside it.
std::vector<WorksheetPage> layOutWorksheet(QSizeF printableArea, const WorksheetOptions& options, int questionCount);

// The heap picture's top-left corner that stays clear of every cube, where
// the number goes, as a part of the picture's frame.
QRectF numberBadgeIn(const QRectF& heapFrame);

} // namespace hakoron
