#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace hakoron {

// Samples [begin, end) of a recording.
struct SampleRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool empty() const { return end <= begin; }
    std::size_t size() const { return empty() ? 0 : end - begin; }
};

// The part of a mono recording that holds the voice: from the first loud
// stretch to the end of the last one, with a little room before it for the
// breath of a first consonant and after it for the fading end of a vowel.
// "Loud" is measured against the loudest part and the room's own hum, so a
// quiet microphone and a noisy room both work; a click shorter than a
// syllable is not a voice. Empty when nothing in it is loud enough.
SampleRange voicedRange(std::span<const std::int16_t> samples, int sampleRate);

// The voiced part of a recording, faded in and out over a few milliseconds
// so that the clip starts and stops without a click. Empty when nothing was
// heard.
std::vector<std::int16_t> trimSilence(std::span<const std::int16_t> samples, int sampleRate);

// Brings a clip to the loudness of the bundled voices, its loudest sample at
// 3 dB below full scale, so that a parent's numbers sound as loud as the ones
// not recorded and as each other. A very quiet clip is raised by at most
// MostVoiceGain, so that the hum of a room is not made into a roar.
void levelVoice(std::span<std::int16_t> clip);

inline constexpr double VoicePeak = 0.708; // of full scale: -3 dB
inline constexpr double MostVoiceGain = 8.0;

// A recorded number as the recorder keeps it: trimmed, then levelled.
std::vector<std::int16_t> recordedClip(std::span<const std::int16_t> samples, int sampleRate);

// How much room voicedRange keeps on either side of the voice, in milliseconds.
inline constexpr int RoomBeforeVoice = 40;
inline constexpr int RoomAfterVoice = 80;

} // namespace hakoron
