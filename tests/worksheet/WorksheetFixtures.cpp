/*
 * Builds the heaps and the page size that the worksheet tests share. A table of column heights is
 * turned into single filled cells, so a heap made this way has no gap under a cube.
 */
#include "WorksheetFixtures.h"

#include "worksheet/WorksheetDocument.h"

#include <QRectF>

namespace hakoron::testing {

QuestionRecord heapOfHeights(const Heights& heights)
{
    QuestionRecord record;
    // The outer index of the table is z and the inner one x, both shifted down by one. A height of
    // 0 fills nothing. The row { 2, 1, 0, 0 } at z = 1 fills (1,1,1), (1,2,1) and (2,1,1).
    for (int z = 1; z <= 4; ++z)
        for (int x = 1; x <= 4; ++x)
            for (int y = 1; y <= heights[static_cast<std::size_t>(z - 1)][static_cast<std::size_t>(x - 1)]; ++y)
                record.filled(x, y, z) = 1;
    return record;
}

std::vector<QuestionRecord> sevenQuestions()
{
    return {
        heapOfHeights({ { { 1, 0, 0, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 } } }),
        heapOfHeights({ { { 2, 1, 0, 0 }, { 1, 0, 0, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 } } }),
        heapOfHeights({ { { 3, 2, 1, 0 }, { 2, 1, 0, 0 }, { 1, 0, 0, 0 }, { 0, 0, 0, 0 } } }),
        heapOfHeights({ { { 4, 4, 4, 4 }, { 4, 4, 4, 4 }, { 4, 4, 4, 4 }, { 4, 4, 4, 4 } } }),
        heapOfHeights({ { { 1, 2, 3, 4 }, { 1, 2, 3, 4 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 } } }),
        heapOfHeights({ { { 0, 1, 0, 1 }, { 1, 0, 1, 0 }, { 0, 2, 0, 2 }, { 2, 0, 2, 0 } } }),
        heapOfHeights({ { { 1, 1, 1, 1 }, { 1, 3, 3, 1 }, { 1, 3, 3, 1 }, { 1, 1, 1, 1 } } }),
    };
}

QSizeF defaultPrintableArea() { return defaultWorksheetPageLayout().paintRect(QPageLayout::Point).size(); }

} // namespace hakoron::testing
