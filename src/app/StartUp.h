#pragma once

#include <QImage>

#include <future>

namespace hakoron {

class SingleInstanceLock;

// What the start can do on the second core while Qt loads its plugins and
// connects to the display. None of it needs the application object, nor
// touches anything it sets up: taking the single-copy lock (two small files,
// each synced to disk); reading the font configuration, which the title's
// first text would otherwise wait for; and the title's white picture, whose
// first writes to fresh memory take longer than drawing on it.
struct EarlyStart {
    std::future<bool> lockTaken;
    std::future<void> fontConfigurationRead;
    std::future<QImage> titleForm;
};

// The lock must outlive the returned work.
EarlyStart beginEarlyStart(SingleInstanceLock& lock);

// What Qt itself does while the title builds its window and can do on the
// second core once the application object exists: connecting to the session
// bus, which the accessibility bridge asks whether a screen reader's bus
// runs, and loading the image format plugins, which the style's arrow for an
// overfull menu bar is read with. The title then finds both done instead of
// waiting for them. The returned work must end before the application object
// does.
std::future<void> beginApplicationWarmUp();

} // namespace hakoron
