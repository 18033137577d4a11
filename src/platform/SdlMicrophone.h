#pragma once

#include "platform/Microphone.h"

#include <cstdint>

namespace hakoron {

class AudioOutput;

// The default microphone through SDL's audio capture, on the sound driver
// the output uses (SDL_AUDIODRIVER chooses it; the disk driver reads a file
// named by SDL_DISKAUDIOFILEIN, which is how the tests record). The output's
// silent stand-in has no microphone.
class SdlMicrophone final : public Microphone {
public:
    explicit SdlMicrophone(AudioOutput& output)
        : output_(output)
    {
    }
    ~SdlMicrophone() override;
    SdlMicrophone(const SdlMicrophone&) = delete;
    SdlMicrophone& operator=(const SdlMicrophone&) = delete;

    std::optional<MicrophoneProblem> start() override;
    std::vector<std::int16_t> takeSamples() override;
    void stop() override;

private:
    AudioOutput& output_;
    std::uint32_t device_ = 0;
};

// Plays a clip through the program's sound output.
class SdlClipPlayer final : public ClipPlayer {
public:
    explicit SdlClipPlayer(AudioOutput& output)
        : output_(output)
    {
    }
    void playAndWait(const QByteArray& wave) override;

private:
    AudioOutput& output_;
};

} // namespace hakoron
