#pragma once

#include "platform/VoicePlayer.h"

#include <QStringList>

namespace hakoron::testing {

// Keeps the names of the voice files the program played, in order.
class RecordingVoicePlayer final : public VoicePlayer {
public:
    void play(const QString& fileName) override;
    QStringList played;
};

} // namespace hakoron::testing
