#pragma once

#include "platform/Microphone.h"

#include <deque>
#include <vector>

namespace hakoron::testing {

// Hands out one prepared take per start, all of it at the first reading,
// or refuses to start with the problem given.
class ScriptedMicrophone final : public Microphone {
public:
    std::optional<MicrophoneProblem> problem;
    std::deque<std::vector<std::int16_t>> takes;
    bool listening = false;

    std::optional<MicrophoneProblem> start() override;
    std::vector<std::int16_t> takeSamples() override;
    void stop() override { listening = false; }
};

// Keeps every clip it was asked to play, in order.
class RecordingClipPlayer final : public ClipPlayer {
public:
    void playAndWait(const QByteArray& wave) override { played.push_back(wave); }
    std::vector<QByteArray> played;
};

} // namespace hakoron::testing
