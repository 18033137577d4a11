#pragma once

#include "core/VoiceLanguage.h"

#include <QStringList>

namespace hakoron {

// The voice files that say n (1..999) in the language.
// Japanese says it group by group: hundreds, tens, units. A group followed by
// another takes the "a" form, said without the falling end, so "Wav20a.wav" +
// "Wav3.wav" flows as one number.
// English says every number below a hundred from a file of its own
// ("Wav23.wav", "twenty-three"), after the hundreds' leading form when there
// are any ("Wav100a.wav" + "Wav23.wav").
QStringList countingVoiceFiles(int n, VoiceLanguage language = VoiceLanguage::Japanese);

// All file names the counting voice of the language can ask for: 45 in
// Japanese, 117 in English.
QStringList allCountingVoiceFiles(VoiceLanguage language = VoiceLanguage::Japanese);

} // namespace hakoron
