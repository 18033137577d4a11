#pragma once

#include "core/RecordedVoices.h"
#include "core/VoiceLanguage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace hakoron {

enum class RecorderPhase { Waiting, Recording };

enum class TakeOutcome {
    Kept, // the voice, trimmed, is the prompt's clip now
    NothingHeard, // the prompt keeps the clip it had, if any
};

// A parent recording the counting voice, one prompt after another: which
// prompt is shown, what the microphone has heard so far, and the trimmed
// clip of each prompt recorded. Nothing is written here; the clips are
// handed out for saving.
class VoiceRecording {
public:
    VoiceRecording(std::vector<VoicePrompt> prompts, int sampleRate);

    const std::vector<VoicePrompt>& prompts() const { return prompts_; }
    int current() const { return current_; }
    const VoicePrompt& currentPrompt() const { return prompts_[static_cast<std::size_t>(current_)]; }
    RecorderPhase phase() const { return phase_; }

    // Another prompt is chosen only between recordings, and only one there is.
    void choose(int index);
    void choosePrevious() { choose(current_ - 1); }
    void chooseNext() { choose(current_ + 1); }

    void startRecording();
    // Adds what the microphone heard. True once the recording should end:
    // the voice has been followed by a pause, or it has gone on too long.
    bool hear(std::span<const std::int16_t> samples);
    // How loud the last piece heard was, 0 to 100 percent of full scale, for
    // a parent to see that the microphone hears them.
    int loudness() const { return loudness_; }
    // Trims what was heard and keeps it as the current prompt's clip.
    TakeOutcome finishRecording();

    bool hasClip(int index) const;
    // The prompt's clip as a WAV file; empty when it has none.
    QByteArray waveOf(int index) const;
    int clipMilliseconds(int index) const;
    int clipCount() const;
    // The clips not saved since they were recorded, ready for saving.
    std::vector<VoiceClip> unsavedClips() const;
    bool hasUnsavedClips() const { return !unsavedClips().empty(); }
    void markSaved(const QStringList& fileNames);

    // How long a pause after the voice ends a recording, and the longest one.
    static constexpr int PauseAfterVoice = 700; // milliseconds
    static constexpr int LongestRecording = 5000; // milliseconds

private:
    struct Take {
        std::vector<std::int16_t> samples;
        bool saved = false;
    };
    bool isChoosable(int index) const;

    std::vector<VoicePrompt> prompts_;
    int sampleRate_;
    int current_ = 0;
    RecorderPhase phase_ = RecorderPhase::Waiting;
    std::vector<std::int16_t> heard_;
    int loudness_ = 0;
    std::vector<std::optional<Take>> takes_;
};

} // namespace hakoron
