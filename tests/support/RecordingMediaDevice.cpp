/*
 * Logs load, unload, start and halt before acting on them, so a refused load appears in `calls`
 * too.
 */
#include "support/RecordingMediaDevice.h"

namespace hakoron::testing {

namespace {

QString kindName(MediaDeviceKind kind)
{
    return kind == MediaDeviceKind::Sequencer ? QStringLiteral("Sequencer") : QStringLiteral("WaveAudio");
}

} // namespace

bool RecordingMediaDevice::load(MediaDeviceKind kind, const QString& file)
{
    calls << QStringLiteral("load %1 %2").arg(kindName(kind), file);
    // A refused file leaves the earlier loaded file and the position untouched.
    if (unreadable.contains(file))
        return false;
    loaded = file;
    return true;
}

void RecordingMediaDevice::unload()
{
    calls << QStringLiteral("unload");
    // With no file name, length() answers 0 and position() -1.
    loaded.clear();
    playing = false;
}

void RecordingMediaDevice::start(int from)
{
    calls << QStringLiteral("start %1").arg(from);
    currentPosition = from;
    playing = true;
}

void RecordingMediaDevice::halt()
{
    calls << QStringLiteral("halt");
    playing = false;
}

} // namespace hakoron::testing
