/*
 * Plays music and single sounds through SDL2_mixer, whose functions are looked up at run time.
 * AudioOutput::open comes first: it loads the library, opens a device and remembers the outcome,
 * and mixer() relies on the library having loaded. SdlMusicDevice holds one piece and takes a null
 * music_ to mean there is nothing to do. The two wave functions instead load a chunk, play it on a
 * channel and poll until it ends.
 */
#include "platform/SdlAudio.h"

#include "platform/LibraryFunction.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QLibrary>
#include <QTimer>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace hakoron {

namespace {

const char* const SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
const char* const MixerLibraryName = "libSDL2_mixer-2.0.so.0";
constexpr int PollInterval = 5; // milliseconds
constexpr int WaitMargin = 1000; // milliseconds beyond a sound's own length

// SDL2_mixer and everything it pulls in (SDL, the sound servers' client
// libraries, the synthesizer, the decoders) is some forty libraries. They
// are loaded with the first sound, so a start that plays nothing does not
// wait for them. Every call below goes through this table.
struct MixerLibrary {
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_SetHint) setHint = nullptr;
    decltype(&SDL_SetHintWithPriority) setHintWithPriority = nullptr;
    decltype(&SDL_ResetHint) resetHint = nullptr;
    decltype(&SDL_Delay) delay = nullptr;
    decltype(&SDL_RWFromFile) readFromFile = nullptr;
    decltype(&SDL_RWFromConstMem) readFromMemory = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_SetSoundFonts) setSoundFonts = nullptr;
    decltype(&Mix_LoadMUS) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_GetMusicType) musicType = nullptr;
    decltype(&Mix_MusicDuration) musicDuration = nullptr;
    decltype(&Mix_GetMusicPosition) musicPosition = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_SetMusicPosition) setMusicPosition = nullptr;
    decltype(&Mix_PlayingMusic) playingMusic = nullptr;
    decltype(&Mix_HaltMusic) haltMusic = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWave = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
};

// Loads the library on the first call; empty when it is missing or lacks a function.
const MixerLibrary* mixerLibrary()
{
    // Runs once, and a failure is kept as well, so the library is not looked for again. The
    // QLibrary going out of scope does not unload it, so the pointers stay good.
    static const std::optional<MixerLibrary> loaded = []() -> std::optional<MixerLibrary> {
        QLibrary library(QString::fromLatin1(MixerLibraryName));
        if (!library.load())
            return std::nullopt;
        // SDL's own functions are found through SDL2_mixer, which loads SDL.
        MixerLibrary mixer;
        const bool complete = resolveFunction(library, mixer.initSubSystem, "SDL_InitSubSystem")
            && resolveFunction(library, mixer.quitSubSystem, "SDL_QuitSubSystem")
            && resolveFunction(library, mixer.setHint, "SDL_SetHint")
            && resolveFunction(library, mixer.setHintWithPriority, "SDL_SetHintWithPriority")
            && resolveFunction(library, mixer.resetHint, "SDL_ResetHint")
            && resolveFunction(library, mixer.delay, "SDL_Delay")
            && resolveFunction(library, mixer.readFromFile, "SDL_RWFromFile")
            && resolveFunction(library, mixer.readFromMemory, "SDL_RWFromConstMem")
            && resolveFunction(library, mixer.openAudio, "Mix_OpenAudio")
            && resolveFunction(library, mixer.closeAudio, "Mix_CloseAudio")
            && resolveFunction(library, mixer.querySpec, "Mix_QuerySpec")
            && resolveFunction(library, mixer.init, "Mix_Init") && resolveFunction(library, mixer.quit, "Mix_Quit")
            && resolveFunction(library, mixer.setSoundFonts, "Mix_SetSoundFonts")
            && resolveFunction(library, mixer.loadMusic, "Mix_LoadMUS")
            && resolveFunction(library, mixer.freeMusic, "Mix_FreeMusic")
            && resolveFunction(library, mixer.musicType, "Mix_GetMusicType")
            && resolveFunction(library, mixer.musicDuration, "Mix_MusicDuration")
            && resolveFunction(library, mixer.musicPosition, "Mix_GetMusicPosition")
            && resolveFunction(library, mixer.playMusic, "Mix_PlayMusic")
            && resolveFunction(library, mixer.setMusicPosition, "Mix_SetMusicPosition")
            && resolveFunction(library, mixer.playingMusic, "Mix_PlayingMusic")
            && resolveFunction(library, mixer.haltMusic, "Mix_HaltMusic")
            && resolveFunction(library, mixer.loadWave, "Mix_LoadWAV_RW")
            && resolveFunction(library, mixer.freeChunk, "Mix_FreeChunk")
            && resolveFunction(library, mixer.playChannel, "Mix_PlayChannelTimed")
            && resolveFunction(library, mixer.playing, "Mix_Playing")
            && resolveFunction(library, mixer.haltChannel, "Mix_HaltChannel");
        if (!complete)
            return std::nullopt;
        return mixer;
    }();
    return loaded ? &*loaded : nullptr;
}

// Only called once the output is open, so the library is there.
const MixerLibrary& mixer() { return *mixerLibrary(); }

bool openMixer()
{
    if (mixer().initSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (mixer().openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
        return true;
    // Without this SDL's audio would stay up on the driver just tried, and the start in
    // openSilentMixer would not choose the silent one.
    mixer().quitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openSilentMixer()
{
    // Override priority beats an SDL_AUDIODRIVER set in the environment. The hint matters only
    // while SDL picks its driver, so it is taken back right after.
    mixer().setHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = openMixer();
    mixer().resetHint(SDL_HINT_AUDIODRIVER);
    return opened;
}

Mix_MusicType musicTypeOf(MediaDeviceKind kind) { return kind == MediaDeviceKind::Sequencer ? MUS_MID : MUS_WAV; }

// Rounds to the nearest millisecond, 0.0126 giving 13; a negative time, the mixer's sign for
// unknown, becomes -1.
int milliseconds(double seconds) { return seconds < 0 ? -1 : static_cast<int>(seconds * 1000.0 + 0.5); }

// A loaded chunk is already in the output's format, so the open device tells its length: at 44100
// Hz, stereo, 16 bits, a frame is 4 bytes and 176400 bytes give 1000 ms. The product needs 64
// bits, as half a minute of such sound overflows 32. Returns 0 when the format cannot be told.
int chunkMilliseconds(const Mix_Chunk& chunk)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (mixer().querySpec(&frequency, &format, &channels) == 0 || frequency == 0 || channels == 0)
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
            mixer().delay(PollInterval);
        return;
    }
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!busy() || deadline.hasExpired())
            loop.quit();
    });
    poll.start(PollInterval);
    // Skips the loop for a sound already over. Keys and clicks held back meanwhile stay queued.
    if (busy())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

bool AudioOutput::open()
{
    // One try for the whole run: after a failure, later sounds return here at once rather than
    // wait for a device again.
    if (tried_)
        return open_;
    tried_ = true;
    if (mixerLibrary() == nullptr)
        return false;
    // Ctrl+C and the window system's quit stay with Qt.
    mixer().setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    open_ = openMixer() || openSilentMixer();
    if (!open_)
        return false;
    // The result is not looked at: an output without MIDI support still counts as open.
    mixer().init(MIX_INIT_MID);
    if (QFile::exists(QString::fromLatin1(SoundFont)))
        mixer().setSoundFonts(SoundFont);
    return true;
}

AudioOutput::~AudioOutput()
{
    if (!open_)
        return;
    // Sound is stopped before the device closes, and the last call matches the initSubSystem in
    // openMixer; an attempt that failed there has already given its own back.
    mixer().haltChannel(-1);
    mixer().haltMusic();
    mixer().closeAudio();
    mixer().quit();
    mixer().quitSubSystem(SDL_INIT_AUDIO);
}

SdlMusicDevice::~SdlMusicDevice() { unload(); }

bool SdlMusicDevice::load(MediaDeviceKind kind, const QString& file)
{
    unload();
    if (!output_.open())
        return false;
    music_ = mixer().loadMusic(QFile::encodeName(file).constData());
    // The mixer opens any format it knows, so a WAV file asked for as Sequencer is loaded first
    // and dropped here.
    if (music_ != nullptr && mixer().musicType(music_) != musicTypeOf(kind))
        unload();
    return music_ != nullptr;
}

void SdlMusicDevice::unload()
{
    if (music_ == nullptr)
        return;
    mixer().freeMusic(music_);
    music_ = nullptr;
}

int SdlMusicDevice::length() const
{
    if (music_ == nullptr)
        return 0;
    // An unknown length comes out of milliseconds as -1 and is raised to the 0 that MediaDevice
    // promises.
    return std::max(0, milliseconds(mixer().musicDuration(music_)));
}

int SdlMusicDevice::position() const { return music_ == nullptr ? -1 : milliseconds(mixer().musicPosition(music_)); }

void SdlMusicDevice::start(int from)
{
    if (music_ == nullptr || mixer().playMusic(music_, 0) != 0)
        return;
    // The position can be set only on music that is playing, hence after playMusic. It is given in
    // seconds, so 1500 becomes 1.5.
    if (from > 0)
        mixer().setMusicPosition(from / 1000.0);
}

void SdlMusicDevice::halt()
{
    if (music_ != nullptr)
        mixer().haltMusic();
}

// playingMusic answers for the mixer's one stream; the null test also keeps mixer() from being
// used before the library is loaded.
bool SdlMusicDevice::isPlaying() const { return music_ != nullptr && mixer().playingMusic() != 0; }

namespace {

// Takes the source over: it is closed whether or not it held a WAV file.
void playChunkAndWait(SDL_RWops* source)
{
    // The 1 has the mixer close the source. A file that could not be opened arrives as a null
    // source and gives a null chunk.
    Mix_Chunk* chunk = mixer().loadWave(source, 1);
    if (chunk == nullptr)
        return;
    // Takes the first free channel, without repeats or time limit; a negative result means the
    // clip could not be started, and the wait is skipped.
    const int channel = mixer().playChannel(-1, chunk, 0, -1);
    // A 2000 ms clip is given up after about 3000 ms.
    if (channel >= 0)
        waitWhile([channel] { return mixer().playing(channel) != 0; },
                  QDeadlineTimer(chunkMilliseconds(*chunk) + WaitMargin));
    // After a missed deadline the chunk may still be playing; freeChunk stops it before releasing
    // the samples.
    mixer().freeChunk(chunk);
}

} // namespace

void playWaveAndWait(AudioOutput& output, const QString& file)
{
    if (output.open())
        playChunkAndWait(mixer().readFromFile(QFile::encodeName(file).constData(), "rb"));
}

void playWaveBytesAndWait(AudioOutput& output, const QByteArray& wave)
{
    // The source reads the caller's bytes in place, which holds because it is closed before
    // playChunkAndWait returns.
    if (output.open() && !wave.isEmpty())
        playChunkAndWait(mixer().readFromMemory(wave.constData(), static_cast<int>(wave.size())));
}

} // namespace hakoron
