#pragma once

#include "core/VoiceLanguage.h"

#include <QString>

namespace hakoron {

// The counting voice. Each file is played to its end before the next one
// starts, so the numbers follow each other and the caller waits for them.
class VoicePlayer {
public:
    explicit VoicePlayer(VoiceLanguage language = VoiceLanguage::Japanese)
        : language_(language)
    {
    }
    virtual ~VoicePlayer() = default;
    // Plays one voice file by its bare name ("Wav20a.wav"); a missing file is skipped.
    virtual void play(const QString& fileName) = 0;
    // Reads n (1..999) aloud from the files the language's rule names.
    void sayNumber(int n);
    VoiceLanguage language() const { return language_; }

protected:
    void setLanguage(VoiceLanguage language) { language_ = language; }

private:
    VoiceLanguage language_;
};

// Where a voice file is found: one in the data folder wins over the bundled
// one, so a parent can record their own voice.
class VoiceLibrary {
public:
    VoiceLibrary(QString dataFolder, QString bundledFolder);
    // The language's folders in this data folder and among these assets.
    static VoiceLibrary of(VoiceLanguage language, const QString& dataFolder, const QString& assetsFolder);
    // The path of the file to play; empty when neither folder has it.
    QString find(const QString& fileName) const;

private:
    QString dataFolder_;
    QString bundledFolder_;
};

class AudioOutput;

class WaveVoicePlayer final : public VoicePlayer {
public:
    WaveVoicePlayer(VoiceLibrary library, AudioOutput& output, VoiceLanguage language = VoiceLanguage::Japanese);
    void play(const QString& fileName) override;
    // From the next number on, the count speaks the language from these files.
    void speak(VoiceLanguage language, VoiceLibrary library);

private:
    VoiceLibrary library_;
    AudioOutput& output_;
};

} // namespace hakoron
