/*
 * Keeps the state of a recording session: the chosen prompt, the samples heard so far and one
 * optional take per prompt. startRecording empties the buffer, hear fills it and says when to
 * stop, and finishRecording trims it into the current prompt's take. unsavedClips then hands the
 * takes out as WAV bytes, and markSaved records which were stored.
 */
#include "core/VoiceRecording.h"

#include "core/SilenceTrim.h"
#include "core/WaveFile.h"

#include <algorithm>
#include <cstdlib>

namespace hakoron {

namespace {

std::size_t samplesIn(int milliseconds, int sampleRate)
{
    return static_cast<std::size_t>(sampleRate) * static_cast<std::size_t>(milliseconds) / 1000;
}

} // namespace

// takes_ is sized from prompts_, since the parameter has been moved from by then; this relies on
// prompts_ being declared first. The list needs at least one prompt, as current_ starts at 0.
VoiceRecording::VoiceRecording(std::vector<VoicePrompt> prompts, int sampleRate)
    : prompts_(std::move(prompts))
    , sampleRate_(sampleRate)
    , takes_(prompts_.size())
{
}

bool VoiceRecording::isChoosable(int index) const { return index >= 0 && index < static_cast<int>(prompts_.size()); }

// An index out of range is ignored, so stepping back from the first prompt stays there. Holding
// current_ still while recording puts the clip under the prompt it was started for.
void VoiceRecording::choose(int index)
{
    if (phase_ == RecorderPhase::Waiting && isChoosable(index))
        current_ = index;
}

void VoiceRecording::startRecording()
{
    heard_.clear();
    loudness_ = 0;
    phase_ = RecorderPhase::Recording;
}

bool VoiceRecording::hear(std::span<const std::int16_t> samples)
{
    if (phase_ != RecorderPhase::Recording)
        return false;
    heard_.insert(heard_.end(), samples.begin(), samples.end());
    int peak = 0;
    for (const std::int16_t sample : samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    // A peak of 16384 gives 50. The sample was widened to int first because the absolute value of
    // -32768 does not fit in 16 bits.
    loudness_ = std::min(100, peak * 100 / 32767);
    if (heard_.size() >= samplesIn(LongestRecording, sampleRate_))
        return true;
    // The whole buffer is searched again on each call; LongestRecording bounds that work. At 44100
    // samples a second the pause needed is 30870 samples, with RoomAfterVoice counted towards it.
    const SampleRange voice = voicedRange(heard_, sampleRate_);
    return !voice.empty()
        && heard_.size() - voice.end + samplesIn(RoomAfterVoice, sampleRate_)
        >= samplesIn(PauseAfterVoice, sampleRate_);
}

TakeOutcome VoiceRecording::finishRecording()
{
    phase_ = RecorderPhase::Waiting;
    loudness_ = 0;
    std::vector<std::int16_t> clip = recordedClip(heard_, sampleRate_);
    heard_.clear();
    if (clip.empty())
        return TakeOutcome::NothingHeard;
    // The new take starts unsaved, even if the one it replaces had been saved.
    takes_[static_cast<std::size_t>(current_)] = Take { std::move(clip), false };
    return TakeOutcome::Kept;
}

bool VoiceRecording::hasClip(int index) const { return isChoosable(index) && takes_[std::size_t(index)].has_value(); }

QByteArray VoiceRecording::waveOf(int index) const
{
    if (!hasClip(index))
        return {};
    return encodeWave(takes_[std::size_t(index)]->samples, sampleRate_);
}

int VoiceRecording::clipMilliseconds(int index) const
{
    if (!hasClip(index))
        return 0;
    return static_cast<int>(takes_[std::size_t(index)]->samples.size() * 1000 / std::size_t(sampleRate_));
}

int VoiceRecording::clipCount() const
{
    int count = 0;
    for (const std::optional<Take>& take : takes_)
        count += take.has_value() ? 1 : 0;
    return count;
}

std::vector<VoiceClip> VoiceRecording::unsavedClips() const
{
    std::vector<VoiceClip> clips;
    for (std::size_t index = 0; index < takes_.size(); ++index) {
        if (takes_[index] && !takes_[index]->saved)
            clips.push_back(VoiceClip { prompts_[index].fileName, waveOf(static_cast<int>(index)) });
    }
    return clips;
}

// Takes are matched by file name; one whose name is not in the list stays unsaved.
void VoiceRecording::markSaved(const QStringList& fileNames)
{
    for (std::size_t index = 0; index < takes_.size(); ++index) {
        if (takes_[index] && fileNames.contains(prompts_[index].fileName))
            takes_[index]->saved = true;
    }
}

} // namespace hakoron
