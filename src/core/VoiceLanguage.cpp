#include "core/VoiceLanguage.h"

#include <QDir>

namespace hakoron {

namespace {

// The readings the bundled Japanese voice says (scripts/make-voices).
const char* const JapaneseUnits[] = { "いち", "に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう" };
const char* const JapaneseTens[] = { "じゅう",     "にじゅう",   "さんじゅう", "よんじゅう",  "ごじゅう",
                                     "ろくじゅう", "ななじゅう", "はちじゅう", "きゅうじゅう" };
const char* const JapaneseHundreds[] = { "ひゃく",     "にひゃく",   "さんびゃく", "よんひゃく",  "ごひゃく",
                                         "ろっぴゃく", "ななひゃく", "はっぴゃく", "きゅうひゃく" };
// What a leading group runs on into in its example: tens into a unit
// ("にじゅう さん"), hundreds into tens ("ひゃく にじゅう"), as the count says
// them; a hundred followed by a unit alone ends as it does on its own.
constexpr int ExampleUnit = 3;
constexpr int ExampleTens = 2;

QString fileNameOf(int number, bool leadsOn)
{
    return QStringLiteral("Wav%1%2.wav").arg(number).arg(leadsOn ? QStringLiteral("a") : QString());
}

VoicePrompt endingPrompt(int number, const char* reading)
{
    return VoicePrompt { fileNameOf(number, false), number, QString::fromUtf8(reading), false, 0, QString() };
}

VoicePrompt leadingPrompt(int number, const char* reading, int following, const char* followingReading)
{
    const QString said = QString::fromUtf8(reading);
    const QString example = said + QLatin1Char(' ') + QString::fromUtf8(followingReading);
    return VoicePrompt { fileNameOf(number, true), number, said, true, number + following, example };
}

std::vector<VoicePrompt> japanesePrompts()
{
    std::vector<VoicePrompt> prompts;
    for (int digit = 1; digit <= 9; ++digit)
        prompts.push_back(endingPrompt(digit, JapaneseUnits[digit - 1]));
    for (int digit = 1; digit <= 9; ++digit)
        prompts.push_back(endingPrompt(10 * digit, JapaneseTens[digit - 1]));
    for (int digit = 1; digit <= 9; ++digit)
        prompts.push_back(endingPrompt(100 * digit, JapaneseHundreds[digit - 1]));
    for (int digit = 1; digit <= 9; ++digit)
        prompts.push_back(
            leadingPrompt(10 * digit, JapaneseTens[digit - 1], ExampleUnit, JapaneseUnits[ExampleUnit - 1]));
    for (int digit = 1; digit <= 9; ++digit)
        prompts.push_back(
            leadingPrompt(100 * digit, JapaneseHundreds[digit - 1], 10 * ExampleTens, JapaneseTens[ExampleTens - 1]));
    return prompts;
}

} // namespace

QString voiceFolderIn(const QString& dataFolder, VoiceLanguage language)
{
    switch (language) {
    case VoiceLanguage::Japanese:
        break;
    }
    return dataFolder;
}

QString bundledVoiceFolderIn(const QString& assetsFolder, VoiceLanguage language)
{
    switch (language) {
    case VoiceLanguage::Japanese:
        break;
    }
    return QDir(assetsFolder).filePath(QStringLiteral("voices"));
}

std::vector<VoicePrompt> voicePromptsOf(VoiceLanguage language)
{
    switch (language) {
    case VoiceLanguage::Japanese:
        break;
    }
    return japanesePrompts();
}

} // namespace hakoron
