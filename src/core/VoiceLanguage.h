#pragma once

#include <QString>

#include <array>
#include <vector>

namespace hakoron {

// The languages the counting voice speaks. A new one gets its folders and its
// prompts here and its rule in CountingVoice, and the player and the recorder
// follow without a change of their own.
enum class VoiceLanguage { Japanese, English };
inline constexpr std::array<VoiceLanguage, 2> VoiceLanguages { VoiceLanguage::Japanese, VoiceLanguage::English };

// The voice for a language code as the settings or the desktop give it
// ("ja", "en", "en_GB.UTF-8", "en-US"): Japanese for any language that has
// no voice of its own.
VoiceLanguage voiceLanguageFor(const QString& languageCode);

// "ja", "en": also the name of the language's voice folder.
QString languageCodeOf(VoiceLanguage language);

// Where a language's own voice files sit under the data folder: a file there
// wins over the bundled one. Japanese files sit in the data folder itself,
// where the program has always looked for them; every other language has a
// folder of its own in "voices" ("voices/en"), laid out as the bundled ones.
QString voiceFolderIn(const QString& dataFolder, VoiceLanguage language);

// Where the bundled voice of a language sits among the program's assets:
// "voices" for Japanese, "voices/<code>" for the others.
QString bundledVoiceFolderIn(const QString& assetsFolder, VoiceLanguage language);

// One voice file as the recorder asks a parent to say it.
struct VoicePrompt {
    QString fileName; // "Wav20a.wav"
    int number = 0; // 20
    QString reading; // "にじゅう", "twenty-three"
    // Said as the start of a longer number, running on into what follows;
    // the example is such a number with its reading ("23", "にじゅう さん";
    // "123", "one hundred twenty-three").
    bool leadsOn = false;
    int example = 0;
    QString exampleReading;
};

// Every voice file of the language once, in the order a parent says them.
// Japanese: the units, the tens and the hundreds as a number's end, then the
// tens and the hundreds as a number's start. English: 1 to 99, the hundreds as
// a number's end, then the hundreds as a number's start.
std::vector<VoicePrompt> voicePromptsOf(VoiceLanguage language);

} // namespace hakoron
