#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace testing {

// Every test program runs offscreen with sound going nowhere, whatever the
// machine has: CTest starts the programs to list their tests without any test
// environment, and a test property cannot carry more than one variable to
// tests discovered that way. Variables already set are left as they are.
inline void useTestDefaults()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
}

} // namespace testing
