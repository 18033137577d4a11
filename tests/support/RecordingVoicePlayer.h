#pragma once

#include "platform/VoicePlayer.h"

#include <QStringList>

#include <functional>

namespace hakoron::testing {

// Keeps the names of the voice files the program played, in order.
class RecordingVoicePlayer final : public VoicePlayer {
public:
    using VoicePlayer::VoicePlayer;
    void play(const QString& fileName) override;
    QStringList played;
    // Runs while each file plays, to look at the screen as the child hears the number.
    std::function<void()> whilePlaying;
};

} // namespace hakoron::testing
