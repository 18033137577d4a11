#include "support/RecordingVoicePlayer.h"

namespace hakoron::testing {

void RecordingVoicePlayer::play(const QString& fileName) { played << fileName; }

} // namespace hakoron::testing
