/*
 * Plays one piece of music at a time on a device, which is not touched while nothing is open. The
 * device knows nothing of where a range ends; mode() checks that, so it must be called regularly
 * during play for a range to stop on time.
 */
#include "platform/MediaControl.h"

namespace hakoron {

MediaControl::MediaControl(MediaDevice& device)
    : device_(device)
{
}

MediaControl::~MediaControl() { close(); }

bool MediaControl::open(MediaDeviceKind kind, const QString& file)
{
    close();
    fileName_ = file;
    ready_ = !file.isEmpty() && device_.load(kind, file);
    return ready_;
}

void MediaControl::play(int from, int to)
{
    if (!ready_)
        return;
    // With a length of 5000, a `to` of 3000 stops there and 5000 plays to the end. A length of 0,
    // unknown, also plays to the end.
    stopAt_ = to < device_.length() ? std::optional<int>(to) : std::nullopt;
    device_.start(from);
}

void MediaControl::stop()
{
    if (ready_)
        device_.halt();
}

void MediaControl::close()
{
    if (!ready_)
        return;
    device_.halt();
    device_.unload();
    ready_ = false;
}

int MediaControl::length() const { return ready_ ? device_.length() : 0; }

MediaMode MediaControl::mode()
{
    if (!ready_)
        return MediaMode::NotReady;
    stopAtEndOfRange();
    return device_.isPlaying() ? MediaMode::Playing : MediaMode::Stopped;
}

void MediaControl::stopAtEndOfRange()
{
    // An unknown position of -1 never reaches a stop at 0 or later.
    if (stopAt_ && device_.isPlaying() && device_.position() >= *stopAt_)
        device_.halt();
}

} // namespace hakoron
