/*
 * Running past the script records a failure and returns 0.0 without advancing, so used() never
 * exceeds the script's length.
 */
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace hakoron::testing {

double ScriptedRandom::next()
{
    if (next_ >= values_.size()) {
        ADD_FAILURE() << "asked for random number " << next_ + 1 << " of a script of " << values_.size();
        return 0.0;
    }
    return values_[next_++];
}

} // namespace hakoron::testing
