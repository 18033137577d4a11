/*
 * Plays one music file through the media control, choosing the sequencer for MIDI and wave audio
 * otherwise. The control holds the state, so looping and change checks ask it instead of keeping
 * flags here.
 */
#include "ui/BackgroundMusic.h"

namespace hakoron {

BackgroundMusic::BackgroundMusic(MediaControl& control)
    : control_(control)
{
}

void BackgroundMusic::startMusic(const Settings& settings)
{
    const MediaDeviceKind kind
        = settings.music == MusicKind::Midi ? MediaDeviceKind::Sequencer : MediaDeviceKind::WaveAudio;
    if (!control_.open(kind, settings.musicFile))
        return;
    control_.play(0, control_.length());
}

void BackgroundMusic::stopMusic()
{
    control_.stop();
    control_.close();
}

void BackgroundMusic::keepMusicLooping()
{
    // Only a piece that has stopped is replayed; the other modes are left alone.
    if (control_.mode() == MediaMode::Stopped)
        control_.play(0, control_.length());
}

void BackgroundMusic::restartIfChanged(const Settings& settings)
{
    if (control_.fileName() == settings.musicFile)
        return;
    stopMusic();
    startMusic(settings);
}

} // namespace hakoron
