/*
 * Appends the name first, so whilePlaying already finds it in played.
 */
#include "support/RecordingVoicePlayer.h"

namespace hakoron::testing {

void RecordingVoicePlayer::play(const QString& fileName)
{
    played << fileName;
    if (whilePlaying)
        whilePlaying();
}

} // namespace hakoron::testing
