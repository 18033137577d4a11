/*
 * Synthesises test audio by appending sine stretches, each with optional noise from a generator
 * with a fixed seed, to one sample buffer.
 */
#include "support/MadeRecording.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hakoron::testing {

std::vector<std::int16_t> madeRecording(std::initializer_list<Stretch> stretches, int sampleRate)
{
    std::vector<std::int16_t> samples;
    std::uint32_t noise = 12345;
    for (const Stretch& stretch : stretches) {
        const int count = sampleRate * stretch.milliseconds / 1000;
        for (int index = 0; index < count; ++index) {
            double value = stretch.amplitude * std::sin(2 * std::numbers::pi * stretch.frequency * index / sampleRate);
            // Stepped for every sample, hum or not, so the noise in a stretch depends only on how
            // many samples came before it.
            noise = noise * 1664525u + 1013904223u;
            if (stretch.hum != 0)
                value += stretch.hum * ((static_cast<double>(noise >> 8) / (1u << 24)) * 2 - 1);
            samples.push_back(static_cast<std::int16_t>(std::clamp(std::lround(value), -32768L, 32767L)));
        }
    }
    return samples;
}

} // namespace hakoron::testing
