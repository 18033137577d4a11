#pragma once

#include <QStringList>

namespace hakoron {

// The voice files that say n (1..999) group by group: hundreds, tens, units.
// A group followed by another takes the "a" form, said without the falling
// end, so "Wav20a.wav" + "Wav3.wav" flows as one number.
QStringList countingVoiceFiles(int n);

// All 45 file names the counting voice can ask for.
QStringList allCountingVoiceFiles();

} // namespace hakoron
