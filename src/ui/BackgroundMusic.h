#pragma once

#include "core/Settings.h"
#include "platform/MediaControl.h"

namespace hakoron {

// The one piece of music that plays under every screen, looped by the
// title's one-second timer. A file that cannot be opened plays nothing and
// says nothing.
class BackgroundMusic {
public:
    explicit BackgroundMusic(MediaControl& control);

    void startMusic(const Settings& settings);
    void stopMusic();
    void keepMusicLooping();
    // Starts the settings' music again only when it is another file than the
    // one loaded (a child's music and the title's may differ).
    void restartIfChanged(const Settings& settings);

    MediaMode mode() { return control_.mode(); }
    QString loadedFile() const { return control_.fileName(); }

private:
    MediaControl& control_;
};

} // namespace hakoron
