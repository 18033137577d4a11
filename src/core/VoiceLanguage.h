#pragma once

#include <QString>

#include <vector>

namespace hakoron {

// The languages the counting voice speaks. Japanese is the only one so far;
// a new one gets its folders and its prompts here, and the player and the
// recorder follow without a change of their own.
enum class VoiceLanguage { Japanese };

// Where a language's own voice files sit under the data folder: a file there
// wins over the bundled one. Japanese files sit in the data folder itself,
// where the program has always looked for them.
QString voiceFolderIn(const QString& dataFolder, VoiceLanguage language);

// Where the bundled voice of a language sits among the program's assets.
QString bundledVoiceFolderIn(const QString& assetsFolder, VoiceLanguage language);

// One voice file as the recorder asks a parent to say it.
struct VoicePrompt {
    QString fileName; // "Wav20a.wav"
    int number = 0; // 20
    QString reading; // "にじゅう"
    // Said as the start of a longer number, running on into what follows;
    // the example is such a number with its reading ("23", "にじゅう さん").
    bool leadsOn = false;
    int example = 0;
    QString exampleReading;
};

// Every voice file of the language once, in the order a parent says them:
// the units, the tens and the hundreds as a number's end, then the tens and
// the hundreds as a number's start.
std::vector<VoicePrompt> voicePromptsOf(VoiceLanguage language);

} // namespace hakoron
