#include "core/SilenceTrim.h"

#include <algorithm>
#include <cmath>

namespace hakoron {

namespace {

constexpr int WindowMilliseconds = 10;
// A voice lasts longer than this; a click or a knock on the desk does not.
constexpr std::size_t ShortestVoiceWindows = 3;
// Quieter than this, at its loudest, is no voice at all (about -36 dB).
constexpr double QuietestVoice = 500.0;
// Loud means within 24 dB of the loudest part and 10 dB above the room's
// hum; a hum never raises the mark above 12 dB under the loudest part, so a
// recording that is voice from end to end stays whole.
constexpr double BelowLoudest = 16.0;
constexpr double AboveHum = 3.0;
constexpr double HighestMarkBelowLoudest = 4.0;
constexpr int FadeMilliseconds = 5;

std::size_t samplesIn(int milliseconds, int sampleRate)
{
    return static_cast<std::size_t>(sampleRate) * static_cast<std::size_t>(milliseconds) / 1000;
}

// The root-mean-square level of each whole window.
std::vector<double> windowLevels(std::span<const std::int16_t> samples, std::size_t window)
{
    std::vector<double> levels;
    for (std::size_t start = 0; start + window <= samples.size(); start += window) {
        double sum = 0;
        for (const std::int16_t sample : samples.subspan(start, window))
            sum += static_cast<double>(sample) * sample;
        levels.push_back(std::sqrt(sum / static_cast<double>(window)));
    }
    return levels;
}

// The hum of the room: the level that a tenth of the windows stay under.
double humLevel(std::vector<double> levels)
{
    const auto tenth = levels.begin() + static_cast<std::ptrdiff_t>(levels.size() / 10);
    std::nth_element(levels.begin(), tenth, levels.end());
    return *tenth;
}

} // namespace

SampleRange voicedRange(std::span<const std::int16_t> samples, int sampleRate)
{
    const std::size_t window = std::max<std::size_t>(1, samplesIn(WindowMilliseconds, sampleRate));
    const std::vector<double> levels = windowLevels(samples, window);
    if (levels.empty())
        return {};
    const double loudest = *std::max_element(levels.begin(), levels.end());
    if (loudest < QuietestVoice)
        return {};
    const double threshold
        = std::max(loudest / BelowLoudest, std::min(AboveHum * humLevel(levels), loudest / HighestMarkBelowLoudest));

    std::size_t first = levels.size();
    std::size_t last = 0; // one past the last loud window of a voice
    std::size_t runStart = 0;
    for (std::size_t index = 0; index <= levels.size(); ++index) {
        const bool loud = index < levels.size() && levels[index] >= threshold;
        if (loud)
            continue;
        if (index - runStart >= ShortestVoiceWindows) {
            first = std::min(first, runStart);
            last = index;
        }
        runStart = index + 1;
    }
    if (first >= last)
        return {};
    const std::size_t before = samplesIn(RoomBeforeVoice, sampleRate);
    const std::size_t after = samplesIn(RoomAfterVoice, sampleRate);
    const std::size_t begin = first * window;
    return { begin > before ? begin - before : 0, std::min(samples.size(), last * window + after) };
}

std::vector<std::int16_t> trimSilence(std::span<const std::int16_t> samples, int sampleRate)
{
    const SampleRange range = voicedRange(samples, sampleRate);
    std::vector<std::int16_t> clip(samples.begin() + static_cast<std::ptrdiff_t>(range.begin),
                                   samples.begin() + static_cast<std::ptrdiff_t>(range.begin + range.size()));
    const std::size_t fade = std::min(clip.size() / 2, samplesIn(FadeMilliseconds, sampleRate));
    for (std::size_t index = 0; index < fade; ++index) {
        const double gain = static_cast<double>(index) / static_cast<double>(fade);
        std::int16_t& head = clip[index];
        std::int16_t& tail = clip[clip.size() - 1 - index];
        head = static_cast<std::int16_t>(std::lround(head * gain));
        tail = static_cast<std::int16_t>(std::lround(tail * gain));
    }
    return clip;
}

void levelVoice(std::span<std::int16_t> clip)
{
    int peak = 0;
    for (const std::int16_t sample : clip)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    if (peak == 0)
        return;
    const double gain = std::min(VoicePeak * 32767.0 / peak, MostVoiceGain);
    for (std::int16_t& sample : clip)
        sample = static_cast<std::int16_t>(std::clamp<long>(std::lround(sample * gain), -32768, 32767));
}

std::vector<std::int16_t> recordedClip(std::span<const std::int16_t> samples, int sampleRate)
{
    std::vector<std::int16_t> clip = trimSilence(samples, sampleRate);
    levelVoice(clip);
    return clip;
}

} // namespace hakoron
