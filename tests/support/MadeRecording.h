#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace hakoron::testing {

// One stretch of a made-up recording: a sine tone, silence at amplitude 0,
// and a room's hum on top when hum is given (the same pseudo-random noise
// in every run).
struct Stretch {
    int milliseconds;
    int amplitude = 0;
    int frequency = 400;
    int hum = 0;
};

// The stretches one after another, mono 16-bit at the rate. At 8000 Hz a
// 400 Hz tone fills every 10 ms window with whole periods.
std::vector<std::int16_t> madeRecording(std::initializer_list<Stretch> stretches, int sampleRate = 8000);

} // namespace hakoron::testing
