#pragma once

#include <QString>

namespace hakoron {

// The counting voice. Each file is played to its end before the next one
// starts, so the numbers follow each other and the caller waits for them.
class VoicePlayer {
public:
    virtual ~VoicePlayer() = default;
    // Plays one voice file by its bare name ("Wav20a.wav"); a missing file is skipped.
    virtual void play(const QString& fileName) = 0;
    // Reads n (1..999) aloud, hundreds, tens and units, each from its own file.
    void sayNumber(int n);
};

// Where a voice file is found: one in the data folder wins over the bundled
// one, so a parent can record their own voice.
class VoiceLibrary {
public:
    VoiceLibrary(QString dataFolder, QString bundledFolder);
    // The path of the file to play; empty when neither folder has it.
    QString find(const QString& fileName) const;

private:
    QString dataFolder_;
    QString bundledFolder_;
};

class AudioOutput;

class WaveVoicePlayer final : public VoicePlayer {
public:
    WaveVoicePlayer(VoiceLibrary library, AudioOutput& output);
    void play(const QString& fileName) override;

private:
    VoiceLibrary library_;
    AudioOutput& output_;
};

} // namespace hakoron
