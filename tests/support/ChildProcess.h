#pragma once

#include <functional>

namespace hakoron::testing {

// Runs the work in a forked child, for what must not happen to the test's own
// process (being killed, a mount of its own). Returns the work's result, or
// 128 + the signal that ended the child.
int runInChildProcess(const std::function<int()>& work);

} // namespace hakoron::testing
