#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace hakoron::testing {

// A mono 16-bit WAV file of a sine tone; amplitude 0 gives silence of that length.
QByteArray sineWave(int milliseconds, int amplitude = 12000, int frequency = 440, int rate = 22050);

// A one-track MIDI file: a piano A4 held for one beat at 120 beats a minute.
QByteArray oneNoteMidi();

// Sets an environment variable for the life of the object, then puts back
// what was there; SDL reads its driver settings from the environment.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const QByteArray& value);
    ~EnvironmentOverride();
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

} // namespace hakoron::testing
