#include "core/CountingVoice.h"

namespace hakoron {

namespace {

QString voiceFile(int value, bool followed)
{
    return QStringLiteral("Wav%1%2").arg(value).arg(followed ? QStringLiteral("a.wav") : QStringLiteral(".wav"));
}

QStringList japaneseFiles(int n)
{
    QStringList files;
    const int hundreds = n / 100;
    const int tens = (n % 100) / 10;
    const int units = n % 10;
    if (hundreds != 0)
        files << voiceFile(100 * hundreds, tens != 0);
    if (tens != 0)
        files << voiceFile(10 * tens, units != 0);
    if (units != 0)
        files << voiceFile(units, false);
    return files;
}

// English says a number below a hundred as one word with its own stress
// ("twenty-three", "seventeen"); glued from "twenty" and "three" it sounds
// like two counts. A quiz's heap has at most 64 cubes, so every count of a
// quiz is one whole clip; only block play's 8 x 8 x 8 board goes past 99.
QStringList englishFiles(int n)
{
    QStringList files;
    const int hundreds = n / 100;
    const int rest = n % 100;
    if (hundreds != 0)
        files << voiceFile(100 * hundreds, rest != 0);
    if (rest != 0)
        files << voiceFile(rest, false);
    return files;
}

} // namespace

QStringList countingVoiceFiles(int n, VoiceLanguage language)
{
    if (n < 1 || n > 999)
        return {};
    switch (language) {
    case VoiceLanguage::Japanese:
        return japaneseFiles(n);
    case VoiceLanguage::English:
        return englishFiles(n);
    }
    return {};
}

QStringList allCountingVoiceFiles(VoiceLanguage language)
{
    QStringList files;
    switch (language) {
    case VoiceLanguage::Japanese:
        for (int units = 1; units <= 9; ++units)
            files << voiceFile(units, false);
        for (int digit = 1; digit <= 9; ++digit) {
            files << voiceFile(10 * digit, false) << voiceFile(10 * digit, true);
            files << voiceFile(100 * digit, false) << voiceFile(100 * digit, true);
        }
        break;
    case VoiceLanguage::English:
        for (int n = 1; n <= 99; ++n)
            files << voiceFile(n, false);
        for (int digit = 1; digit <= 9; ++digit)
            files << voiceFile(100 * digit, false) << voiceFile(100 * digit, true);
        break;
    }
    return files;
}

} // namespace hakoron
