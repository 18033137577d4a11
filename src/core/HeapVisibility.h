#pragma once

#include "core/BlockGrid.h"
#include "core/IsoGeometry.h"
#include "core/IsoRenderer.h"

#include <vector>

namespace hakoron {

// A cube that leaves at least one pixel of its stamp, edges included, in the
// heap picture, and which of its faces keep some of their fill. A face whose
// fill is covered shows no more even when some of its edge pixels do.
struct ShowingCube {
    CellPosition Cell;
    bool FrontShows = false;
    bool TopShows = false;
    bool RightShows = false;
    bool operator==(const ShowingCube&) const = default;
};

// The cubes of a quiz heap that show in its picture as the quiz screen draws
// it with this geometry, in the order the picture draws them. Worked out by
// drawing the same stamps in the same order into a buffer of cube and face
// numbers instead of colours. Stamps count whole: the screen's picture is
// made to hold a full heap.
std::vector<ShowingCube> cubesThatShow(const QuizGrid& heap, const IsoGeometry& geometry);

} // namespace hakoron
