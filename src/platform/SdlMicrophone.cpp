#include "platform/SdlMicrophone.h"

#include "platform/LibraryFunction.h"
#include "platform/SdlAudio.h"

#include <QLibrary>

#include <SDL.h>

#include <optional>

namespace hakoron {

namespace {

// SDL is loaded by SDL2_mixer with the first sound (platform/SdlAudio.cpp);
// the capture functions are looked up in the same library once it is.
struct CaptureLibrary {
    decltype(&SDL_GetCurrentAudioDriver) currentDriver = nullptr;
    decltype(&SDL_GetNumAudioDevices) deviceCount = nullptr;
    decltype(&SDL_OpenAudioDevice) openDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) pauseDevice = nullptr;
    decltype(&SDL_DequeueAudio) dequeue = nullptr;
    decltype(&SDL_CloseAudioDevice) closeDevice = nullptr;
};

const CaptureLibrary* captureLibrary()
{
    static const std::optional<CaptureLibrary> loaded = []() -> std::optional<CaptureLibrary> {
        QLibrary library(QStringLiteral("libSDL2-2.0.so.0"));
        CaptureLibrary capture;
        if (library.load() && resolveFunction(library, capture.currentDriver, "SDL_GetCurrentAudioDriver")
            && resolveFunction(library, capture.deviceCount, "SDL_GetNumAudioDevices")
            && resolveFunction(library, capture.openDevice, "SDL_OpenAudioDevice")
            && resolveFunction(library, capture.pauseDevice, "SDL_PauseAudioDevice")
            && resolveFunction(library, capture.dequeue, "SDL_DequeueAudio")
            && resolveFunction(library, capture.closeDevice, "SDL_CloseAudioDevice"))
            return capture;
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

constexpr int CaptureBufferSamples = 1024; // about 46 ms
constexpr int Capture = 1; // SDL's iscapture

} // namespace

SdlMicrophone::~SdlMicrophone() { stop(); }

std::optional<MicrophoneProblem> SdlMicrophone::start()
{
    stop();
    const CaptureLibrary* sdl = captureLibrary();
    // The output opens SDL's sound on the driver the desktop has, or on its
    // silent stand-in, which records nothing but silence.
    if (!output_.open() || sdl == nullptr || sdl->currentDriver() == nullptr
        || qstrcmp(sdl->currentDriver(), "dummy") == 0)
        return MicrophoneProblem::Missing;
    SDL_AudioSpec wanted {};
    wanted.freq = RecordingSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = CaptureBufferSamples;
    // SDL converts from whatever the microphone gives, so no change is allowed.
    SDL_AudioSpec obtained {};
    device_ = sdl->openDevice(nullptr, Capture, &wanted, &obtained, 0);
    if (device_ == 0)
        return sdl->deviceCount(Capture) == 0 ? MicrophoneProblem::Missing : MicrophoneProblem::Refused;
    sdl->pauseDevice(device_, 0);
    return std::nullopt;
}

std::vector<std::int16_t> SdlMicrophone::takeSamples()
{
    std::vector<std::int16_t> samples;
    if (device_ == 0)
        return samples;
    std::int16_t buffer[4096];
    while (const Uint32 bytes = captureLibrary()->dequeue(device_, buffer, sizeof buffer))
        samples.insert(samples.end(), buffer, buffer + bytes / sizeof buffer[0]);
    return samples;
}

void SdlMicrophone::stop()
{
    if (device_ == 0)
        return;
    captureLibrary()->closeDevice(device_);
    device_ = 0;
}

void SdlClipPlayer::playAndWait(const QByteArray& wave) { playWaveBytesAndWait(output_, wave); }

} // namespace hakoron
