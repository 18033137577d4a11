#pragma once

#include "core/QuestionList.h"

#include <QSizeF>

#include <array>
#include <vector>

namespace hakoron::testing {

// Column heights of a heap, the front row first, each row from left to right.
using Heights = std::array<std::array<int, 4>, 4>;

QuestionRecord heapOfHeights(const Heights& heights);

// Seven heaps from one cube to a full heap, 1 + 4 + 10 + 64 + 20 + 12 + 24 cubes.
std::vector<QuestionRecord> sevenQuestions();

// The printable area of the default page, A4 with 15 mm margins, in points.
QSizeF defaultPrintableArea();

} // namespace hakoron::testing
