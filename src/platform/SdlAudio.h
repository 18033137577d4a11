#pragma once

#include "platform/MediaControl.h"

#include <QByteArray>
#include <QString>

struct _Mix_Music;

namespace hakoron {

// The sound output of the whole run; music and voice share it. It opens when
// the first sound is wanted, not before: the sound server, the synthesizer and
// its sound font cost a noticeable part of a second, and the title may never
// play a note. With no usable audio device it opens SDL's silent driver
// instead, so every sound still takes its time and the program runs on as if
// it played. Create it before any SdlMusicDevice and destroy it after them.
class AudioOutput {
public:
    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the output on the first call; true when it is open.
    bool open();
    bool isOpen() const { return open_; }

private:
    bool open_ = false;
    bool tried_ = false;
};

// MIDI through FluidSynth with the TimGM6mb sound font, WAV directly. There is
// one music stream in the mixer, so the program has one of these.
class SdlMusicDevice final : public MediaDevice {
public:
    explicit SdlMusicDevice(AudioOutput& output)
        : output_(output)
    {
    }
    ~SdlMusicDevice() override;
    SdlMusicDevice(const SdlMusicDevice&) = delete;
    SdlMusicDevice& operator=(const SdlMusicDevice&) = delete;

    bool load(MediaDeviceKind kind, const QString& file) override;
    void unload() override;
    int length() const override;
    int position() const override;
    void start(int from) override;
    void halt() override;
    bool isPlaying() const override;

private:
    AudioOutput& output_;
    _Mix_Music* music_ = nullptr;
};

// Plays a WAV file and returns when it has ended. Meanwhile windows keep
// repainting and timers run, but keys and clicks wait until it returns. A file
// that is missing or unreadable returns at once, silently.
void playWaveAndWait(AudioOutput& output, const QString& file);

// The same for a WAV file's bytes that are not in a file.
void playWaveBytesAndWait(AudioOutput& output, const QByteArray& wave);

} // namespace hakoron
