#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace hakoron {

enum class MicrophoneProblem {
    Missing, // no microphone, or only the silent stand-in for a missing sound device
    Refused, // there is one, but it could not be opened: in use, or not allowed
};

// The default microphone, for recording a parent's voice. Samples are mono,
// 16 bits, at RecordingSampleRate, the rate of the bundled voice files.
class Microphone {
public:
    virtual ~Microphone() = default;
    // Starts listening; the problem when that cannot be.
    virtual std::optional<MicrophoneProblem> start() = 0;
    // What was heard since the start or the last call.
    virtual std::vector<std::int16_t> takeSamples() = 0;
    virtual void stop() = 0;
};

inline constexpr int RecordingSampleRate = 22050;

// Plays a recorded clip that is not in a file yet, and returns when it has
// ended (as playWaveAndWait does for files).
class ClipPlayer {
public:
    virtual ~ClipPlayer() = default;
    virtual void playAndWait(const QByteArray& wave) = 0;
};

} // namespace hakoron
