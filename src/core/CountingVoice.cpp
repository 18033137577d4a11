/*
 * Breaks a number into its decimal groups and builds one file name per non-zero group, so 123
 * gives Wav100a.wav, Wav20a.wav, Wav3.wav. Both lists get their names from voiceFile, so the
 * spelling stays the same in both.
 */
#include "core/CountingVoice.h"

namespace hakoron {

namespace {

QString voiceFile(int value, bool followed)
{
    return QStringLiteral("Wav%1%2").arg(value).arg(followed ? QStringLiteral("a.wav") : QStringLiteral(".wav"));
}

} // namespace

QStringList countingVoiceFiles(int n)
{
    QStringList files;
    if (n < 1 || n > 999)
        return files;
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

QStringList allCountingVoiceFiles()
{
    QStringList files;
    // Units end a number, so they have no "a" form: 9 + 9 * 4 = 45 names.
    for (int units = 1; units <= 9; ++units)
        files << voiceFile(units, false);
    for (int digit = 1; digit <= 9; ++digit) {
        files << voiceFile(10 * digit, false) << voiceFile(10 * digit, true);
        files << voiceFile(100 * digit, false) << voiceFile(100 * digit, true);
    }
    return files;
}

} // namespace hakoron
