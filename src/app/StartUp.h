#pragma once

#include <future>

namespace hakoron {

class SingleInstanceLock;

// What the start can do on the second core while Qt loads its plugins and
// connects to the display. Neither needs the application object, nor touches
// anything it sets up: taking the single-copy lock (two small files, each
// synced to disk) and reading the font configuration, which the title's
// first text would otherwise wait for.
struct EarlyStart {
    std::future<bool> lockTaken;
    std::future<void> fontConfigurationRead;
};

// The lock must outlive the returned work.
EarlyStart beginEarlyStart(SingleInstanceLock& lock);

} // namespace hakoron
