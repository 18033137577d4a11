#include "platform/SdlAudio.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <functional>

namespace hakoron {

namespace {

    const char* const SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    constexpr int PollInterval = 5; // milliseconds
    constexpr int WaitMargin = 1000; // milliseconds beyond a sound's own length

    bool openMixer()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
            return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    bool openSilentMixer()
    {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool opened = openMixer();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        return opened;
    }

    Mix_MusicType musicTypeOf(MediaDeviceKind kind)
    {
        return kind == MediaDeviceKind::Sequencer ? MUS_MID : MUS_WAV;
    }

    int milliseconds(double seconds) { return seconds < 0 ? -1 : static_cast<int>(seconds * 1000.0 + 0.5); }

    int chunkMilliseconds(const Mix_Chunk& chunk)
    {
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency == 0 || channels == 0)
            return 0;
        const int bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
        return static_cast<int>(1000LL * chunk.alen / (static_cast<long long>(bytesPerFrame) * frequency));
    }

    // Lets the event loop repaint and run timers while the sound plays, but
    // holds back user input; gives up after the deadline in case the device stalls.
    void waitWhile(const std::function<bool()>& busy, QDeadlineTimer deadline)
    {
        if (QCoreApplication::instance() == nullptr) {
            while (busy() && !deadline.hasExpired())
                SDL_Delay(PollInterval);
            return;
        }
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!busy() || deadline.hasExpired())
                loop.quit();
        });
        poll.start(PollInterval);
        if (busy())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

} // namespace

AudioOutput::AudioOutput()
{
    // Ctrl+C and the window system's quit stay with Qt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    open_ = openMixer() || openSilentMixer();
    if (!open_)
        return;
    Mix_Init(MIX_INIT_MID);
    if (QFile::exists(QString::fromLatin1(SoundFont)))
        Mix_SetSoundFonts(SoundFont);
}

AudioOutput::~AudioOutput()
{
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlMusicDevice::~SdlMusicDevice() { unload(); }

bool SdlMusicDevice::load(MediaDeviceKind kind, const QString& file)
{
    unload();
    music_ = Mix_LoadMUS(QFile::encodeName(file).constData());
    if (music_ != nullptr && Mix_GetMusicType(music_) != musicTypeOf(kind))
        unload();
    return music_ != nullptr;
}

void SdlMusicDevice::unload()
{
    if (music_ == nullptr)
        return;
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

int SdlMusicDevice::length() const
{
    if (music_ == nullptr)
        return 0;
    return std::max(0, milliseconds(Mix_MusicDuration(music_)));
}

int SdlMusicDevice::position() const
{
    return music_ == nullptr ? -1 : milliseconds(Mix_GetMusicPosition(music_));
}

void SdlMusicDevice::start(int from)
{
    if (music_ == nullptr || Mix_PlayMusic(music_, 0) != 0)
        return;
    if (from > 0)
        Mix_SetMusicPosition(from / 1000.0);
}

void SdlMusicDevice::halt()
{
    if (music_ != nullptr)
        Mix_HaltMusic();
}

bool SdlMusicDevice::isPlaying() const { return music_ != nullptr && Mix_PlayingMusic() != 0; }

void playWaveAndWait(const QString& file)
{
    Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(file).constData());
    if (chunk == nullptr)
        return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0)
        waitWhile([channel] { return Mix_Playing(channel) != 0; }, QDeadlineTimer(chunkMilliseconds(*chunk) + WaitMargin));
    Mix_FreeChunk(chunk);
}

} // namespace hakoron
