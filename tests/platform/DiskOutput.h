#pragma once

#include "SoundFixtures.h"
#include "platform/SdlAudio.h"
#include "support/ScratchFolder.h"

#include <optional>

namespace hakoron::testing {

// What reached the sound output, through SDL's disk driver, which writes
// every mixed sample to a file instead of a device.
class DiskOutput {
public:
    explicit DiskOutput(const ScratchFolder& scratch);

    AudioOutput& output() { return *output_; }
    bool usesDiskDriver() const;
    // Closes the output, so every sample is in the file, and counts the
    // samples far from silence.
    int loudSamples();

private:
    QString samplesFile_;
    EnvironmentOverride driver_;
    EnvironmentOverride file_;
    EnvironmentOverride delay_;
    std::optional<AudioOutput> output_;
};

} // namespace hakoron::testing
