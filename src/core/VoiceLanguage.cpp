/*
 * Maps a language code to one of the counting voices, names the folders its files sit in and lists
 * the clips it needs. voiceLanguageFor yields the VoiceLanguage that the other public functions
 * take. voicePromptsOf passes it on to englishPrompts or japanesePrompts, which join readings from
 * the constant tables with file names from fileNameOf. Japanese is the fallback for a code that is
 * not English.
 */
#include "core/VoiceLanguage.h"

#include <QDir>
#include <QRegularExpression>

namespace hakoron {

namespace {

// The readings the bundled Japanese voice says (scripts/make-voices).
const char* const JapaneseUnits[] = { "いち", "に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう" };
const char* const JapaneseTens[] = { "じゅう",     "にじゅう",   "さんじゅう", "よんじゅう",  "ごじゅう",
                                     "ろくじゅう", "ななじゅう", "はちじゅう", "きゅうじゅう" };
// Spelled out rather than joined from a unit and "ひゃく", because some change their sound: 300 is
// "さんびゃく", 600 "ろっぴゃく" and 800 "はっぴゃく".
const char* const JapaneseHundreds[] = { "ひゃく",     "にひゃく",   "さんびゃく", "よんひゃく",  "ごひゃく",
                                         "ろっぴゃく", "ななひゃく", "はっぴゃく", "きゅうひゃく" };
// What a leading group runs on into in its example: tens into a unit
// ("にじゅう さん"), hundreds into tens ("ひゃく にじゅう"), as the count says
// them; a hundred followed by a unit alone ends as it does on its own.
constexpr int ExampleUnit = 3;
// A digit, not an amount: japanesePrompts adds 10 * 2 = 20 to the hundred, whereas ExampleUnit is
// added as it stands.
constexpr int ExampleTens = 2;

// 20 gives "Wav20.wav" as a number's end and "Wav20a.wav" as its start, so both clips can lie in
// one folder.
QString fileNameOf(int number, bool leadsOn)
{
    return QStringLiteral("Wav%1%2.wav").arg(number).arg(leadsOn ? QStringLiteral("a") : QString());
}

VoicePrompt endingPrompt(int number, const QString& reading)
{
    return VoicePrompt { fileNameOf(number, false), number, reading, false, 0, QString() };
}

// The following part is an amount: 100 with 20 makes the example 120, read "ひゃく にじゅう".
VoicePrompt leadingPrompt(int number, const QString& reading, int following, const QString& followingReading)
{
    const QString example = reading + QLatin1Char(' ') + followingReading;
    return VoicePrompt { fileNameOf(number, true), number, reading, true, number + following, example };
}

// The words the bundled English voice says (scripts/make-voices).
const char* const EnglishUnits[] = { "one", "two", "three", "four", "five", "six", "seven", "eight", "nine" };
const char* const EnglishTeens[]
    = { "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen" };
const char* const EnglishTens[] = { "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety" };
// A hundred leads on into a two-word number, as most of those after it are.
constexpr int ExampleAfterHundred = 23;

// The tables begin at 1, 10 and 20, hence the offsets: 13 reads EnglishTeens[3], and 23 joins
// EnglishTens[0] and EnglishUnits[2] into "twenty-three". 0 must not be passed, as it would index
// before the first unit.
QString englishWords(int n) // 1..99
{
    if (n < 10)
        return QString::fromLatin1(EnglishUnits[n - 1]);
    if (n < 20)
        return QString::fromLatin1(EnglishTeens[n - 10]);
    QString words = QString::fromLatin1(EnglishTens[n / 10 - 2]);
    if (n % 10 != 0)
        words += QLatin1Char('-') + QString::fromLatin1(EnglishUnits[n % 10 - 1]);
    return words;
}

// Gives 99 + 9 + 9 = 117 prompts. Only the hundreds need a leading form, since 1 to 99 are each
// recorded whole.
std::vector<VoicePrompt> englishPrompts()
{
    std::vector<VoicePrompt> prompts;
    for (int n = 1; n <= 99; ++n)
        prompts.push_back(endingPrompt(n, englishWords(n)));
    const auto hundred = [](int digit) { return englishWords(digit) + QStringLiteral(" hundred"); };
    for (int digit = 1; digit <= 9; ++digit)
        prompts.push_back(endingPrompt(100 * digit, hundred(digit)));
    for (int digit = 1; digit <= 9; ++digit)
        prompts.push_back(
            leadingPrompt(100 * digit, hundred(digit), ExampleAfterHundred, englishWords(ExampleAfterHundred)));
    return prompts;
}

// Gives five runs of nine, 45 prompts. The tens and hundreds come twice, under different file
// names, because they are said differently when more follows.
std::vector<VoicePrompt> japanesePrompts()
{
    std::vector<VoicePrompt> prompts;
    const auto units = [](int digit) { return QString::fromUtf8(JapaneseUnits[digit - 1]); };
    const auto tens = [](int digit) { return QString::fromUtf8(JapaneseTens[digit - 1]); };
    const auto hundreds = [](int digit) { return QString::fromUtf8(JapaneseHundreds[digit - 1]); };
    for (int digit = 1; digit <= 9; ++digit)
        prompts.push_back(endingPrompt(digit, units(digit)));
    for (int digit = 1; digit <= 9; ++digit)
        prompts.push_back(endingPrompt(10 * digit, tens(digit)));
    for (int digit = 1; digit <= 9; ++digit)
        prompts.push_back(endingPrompt(100 * digit, hundreds(digit)));
    for (int digit = 1; digit <= 9; ++digit)
        prompts.push_back(leadingPrompt(10 * digit, tens(digit), ExampleUnit, units(ExampleUnit)));
    for (int digit = 1; digit <= 9; ++digit)
        prompts.push_back(leadingPrompt(100 * digit, hundreds(digit), 10 * ExampleTens, tens(ExampleTens)));
    return prompts;
}

} // namespace

// Case and surrounding spaces do not matter, so " EN-us" is English. "eng" and an empty code match
// nothing and give Japanese.
VoiceLanguage voiceLanguageFor(const QString& languageCode)
{
    // "en", or "en" before a region, a code set or a modifier.
    static const QRegularExpression english(QStringLiteral("^en([_\\-.@]|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return english.match(languageCode.trimmed()).hasMatch() ? VoiceLanguage::English : VoiceLanguage::Japanese;
}

QString languageCodeOf(VoiceLanguage language)
{
    // With no default label, a compiler that checks enum switches can point here when a language
    // is added; Japanese leaves the switch for the return below.
    switch (language) {
    case VoiceLanguage::Japanese:
        break;
    case VoiceLanguage::English:
        return QStringLiteral("en");
    }
    return QStringLiteral("ja");
}

QString voiceFolderIn(const QString& dataFolder, VoiceLanguage language)
{
    if (language == VoiceLanguage::Japanese)
        return dataFolder;
    return QDir(dataFolder).filePath(QStringLiteral("voices/") + languageCodeOf(language));
}

// Unlike in voiceFolderIn, the Japanese files sit under "voices" here too, beside the "en"
// subfolder.
QString bundledVoiceFolderIn(const QString& assetsFolder, VoiceLanguage language)
{
    const QString voices = QDir(assetsFolder).filePath(QStringLiteral("voices"));
    if (language == VoiceLanguage::Japanese)
        return voices;
    return QDir(voices).filePath(languageCodeOf(language));
}

std::vector<VoicePrompt> voicePromptsOf(VoiceLanguage language)
{
    switch (language) {
    case VoiceLanguage::Japanese:
        break;
    case VoiceLanguage::English:
        return englishPrompts();
    }
    return japanesePrompts();
}

} // namespace hakoron
