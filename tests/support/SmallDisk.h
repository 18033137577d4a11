#pragma once

#include <QString>

#include <functional>

namespace hakoron::testing {

// What runOnSmallDisk returns when this machine lets no test mount a file
// system (no namespaces, no rights): the test skips.
constexpr int SmallDiskUnavailable = 77;

// Runs the check in a child process that sees a 64 KiB file system mounted on
// the folder, in a mount namespace of its own so that nothing outside the
// child changes. Returns what runInChildProcess returns.
int runOnSmallDisk(const QString& folder, const std::function<int()>& check);

} // namespace hakoron::testing
