#pragma once

#include "core/QuestionList.h"

namespace hakoron::testing {

// A question of `cubes` cubes side by side in the front row, left to right.
inline QuestionRecord frontRow(int cubes)
{
    QuestionRecord record;
    for (int x = 1; x <= cubes; ++x)
        record.filled(x, 1, 1) = 1;
    return record;
}

} // namespace hakoron::testing
