#include "ui/BackgroundMusic.h"

namespace hakoron {

BackgroundMusic::BackgroundMusic(MediaControl& control)
    : control_(control)
{
}

void BackgroundMusic::StartMusic(const Settings& settings)
{
    const MediaDeviceKind kind = settings.BGM == 1 ? MediaDeviceKind::Sequencer : MediaDeviceKind::WaveAudio;
    if (!control_.open(kind, settings.BGM_FN))
        return;
    control_.play(0, control_.length());
}

void BackgroundMusic::StopMusic()
{
    control_.stop();
    control_.close();
}

void BackgroundMusic::KeepMusicLooping()
{
    if (control_.mode() == MediaMode::Stopped)
        control_.play(0, control_.length());
}

void BackgroundMusic::RestartIfChanged(const Settings& settings)
{
    if (control_.fileName() == settings.BGM_FN)
        return;
    StopMusic();
    StartMusic(settings);
}

} // namespace hakoron
