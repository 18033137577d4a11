#pragma once

#include <QString>

#include <optional>

namespace hakoron {

enum class MediaDeviceKind {
    Sequencer, // a MIDI file
    WaveAudio, // a WAV file
};

// The mode numbers the music code compares with, as the old media control
// reported them.
enum class MediaMode {
    NotReady = 524, // nothing open, or the file could not be opened
    Stopped = 525, // open and silent, also once the file has played to its end
    Playing = 526,
};

// What makes the sound behind a MediaControl: one piece of music at a time.
// Positions and lengths are milliseconds.
class MediaDevice {
public:
    virtual ~MediaDevice() = default;
    // False when the file is missing, unreadable or not of the given kind.
    virtual bool load(MediaDeviceKind kind, const QString& file) = 0;
    virtual void unload() = 0;
    // 0 when the device cannot tell (MIDI).
    virtual int length() const = 0;
    // -1 when the device cannot tell.
    virtual int position() const = 0;
    virtual void start(int from) = 0;
    virtual void halt() = 0;
    virtual bool isPlaying() const = 0;
};

// The music player every screen shares. Failures are quiet: a file that
// cannot be opened leaves the control not ready and nothing plays.
class MediaControl {
public:
    explicit MediaControl(MediaDevice& device);
    ~MediaControl();
    MediaControl(const MediaControl&) = delete;
    MediaControl& operator=(const MediaControl&) = delete;

    // Closes whatever was open first.
    bool open(MediaDeviceKind kind, const QString& file);
    // Plays from `from` up to `to`; a `to` at or beyond the length plays to the
    // end, so play(0, length()) always plays the whole file.
    void play(int from, int to);
    void stop();
    void close();
    int length() const;
    // Also where a play range that ends before the file is cut off.
    MediaMode mode();
    // The file last given to open, whether or not it opened; the music is
    // restarted only when the wanted file differs from it.
    QString fileName() const { return fileName_; }

private:
    void stopAtEndOfRange();

    MediaDevice& device_;
    QString fileName_;
    bool ready_ = false;
    std::optional<int> stopAt_; // empty: play to the end
};

} // namespace hakoron
