#pragma once

#include "platform/MediaControl.h"

#include <QStringList>

namespace hakoron::testing {

// A music device that makes no sound. Every file opens unless the test lists
// it as unreadable, the test says when the music has played to its end, and
// every call is kept as a line such as "load WaveAudio a.wav" or "start 0".
class RecordingMediaDevice final : public MediaDevice {
public:
    bool load(MediaDeviceKind kind, const QString& file) override;
    void unload() override;
    int length() const override { return loaded.isEmpty() ? 0 : fileLength; }
    int position() const override { return loaded.isEmpty() ? -1 : currentPosition; }
    void start(int from) override;
    void halt() override;
    bool isPlaying() const override { return playing; }

    // The music has played to its end.
    void finish() { playing = false; }

    QStringList unreadable;
    int fileLength = 60000;
    int currentPosition = 0;
    QString loaded;
    bool playing = false;
    QStringList calls;
};

} // namespace hakoron::testing
