#include "core/CountingVoice.h"

namespace hakoron {

namespace {

    QString VoiceFile(int value, bool followed)
    {
        return QStringLiteral("Wav%1%2").arg(value).arg(followed ? QStringLiteral("a.wav") : QStringLiteral(".wav"));
    }

} // namespace

QStringList CountingVoiceFiles(int n)
{
    QStringList files;
    if (n < 1 || n > 999)
        return files;
    const int hundreds = n / 100;
    const int tens = (n % 100) / 10;
    const int units = n % 10;
    if (hundreds != 0)
        files << VoiceFile(100 * hundreds, tens != 0);
    if (tens != 0)
        files << VoiceFile(10 * tens, units != 0);
    if (units != 0)
        files << VoiceFile(units, false);
    return files;
}

QStringList AllCountingVoiceFiles()
{
    QStringList files;
    for (int units = 1; units <= 9; ++units)
        files << VoiceFile(units, false);
    for (int digit = 1; digit <= 9; ++digit) {
        files << VoiceFile(10 * digit, false) << VoiceFile(10 * digit, true);
        files << VoiceFile(100 * digit, false) << VoiceFile(100 * digit, true);
    }
    return files;
}

} // namespace hakoron
