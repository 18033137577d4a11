/*
 * Builds small sound files in memory, byte by byte, and changes environment variables for a
 * limited time. Both builders assemble the sound data first, because the headers in front of it
 * must state its length. The two formats differ in byte order, so numbers go through one helper
 * that is told which order to use.
 */
#include "SoundFixtures.h"

#include <QtEndian>

#include <cmath>
#include <numbers>

namespace hakoron::testing {

namespace {

enum class ByteOrder { Little, Big }; // WAV is little-endian, MIDI big-endian

// The type of value decides how many bytes are written, so callers must pass the exact width of
// the field: quint16(1) adds 2 bytes and quint32(16) adds 4.
template <typename Number>
void append(QByteArray& bytes, Number value, ByteOrder order)
{
    char buffer[sizeof(Number)];
    if (order == ByteOrder::Little)
        qToLittleEndian(value, buffer);
    else
        qToBigEndian(value, buffer);
    bytes.append(buffer, sizeof(Number));
}

void appendBytes(QByteArray& bytes, std::initializer_list<int> values)
{
    for (int value : values)
        bytes.append(static_cast<char>(value));
}

} // namespace

QByteArray sineWave(int milliseconds, int amplitude, int frequency, int rate)
{
    // Integer division drops a partial frame: 20 ms at 22050 Hz gives 441 frames.
    const int frames = rate * milliseconds / 1000;
    QByteArray samples;
    for (int frame = 0; frame < frames; ++frame) {
        const double phase = 2.0 * std::numbers::pi * frequency * frame / rate;
        // Goes through qint16 first so that negative samples keep their two's complement bits. The
        // amplitude must stay within 32767 to fit.
        append(samples, static_cast<quint16>(static_cast<qint16>(std::lround(amplitude * std::sin(phase)))),
               ByteOrder::Little);
    }
    QByteArray wave("RIFF");
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    append(wave, static_cast<quint32>(36 + samples.size()), ByteOrder::Little);
    wave.append("WAVEfmt ");
    append(wave, quint32(16), ByteOrder::Little); // size of the format chunk
    append(wave, quint16(1), ByteOrder::Little); // PCM
    append(wave, quint16(1), ByteOrder::Little); // mono
    append(wave, static_cast<quint32>(rate), ByteOrder::Little);
    // Bytes per second: the rate times 2 bytes per frame, 44100 at the default rate.
    append(wave, static_cast<quint32>(rate * 2), ByteOrder::Little);
    append(wave, quint16(2), ByteOrder::Little); // bytes per frame
    append(wave, quint16(16), ByteOrder::Little); // bits per sample
    wave.append("data");
    append(wave, static_cast<quint32>(samples.size()), ByteOrder::Little);
    return wave + samples;
}

QByteArray oneNoteMidi()
{
    // Each event begins with its delay in ticks. No tempo is set, so the MIDI default of half a
    // second per beat applies.
    QByteArray track;
    appendBytes(track, { 0x00, 0xC0, 0x00 }); // piano
    appendBytes(track, { 0x00, 0x90, 69, 100 }); // A4 on
    appendBytes(track, { 0x60, 0x80, 69, 0 }); // off after 96 ticks, one beat
    appendBytes(track, { 0x00, 0xFF, 0x2F, 0x00 }); // end of track

    QByteArray midi("MThd");
    // Six bytes follow in the header: the three 16-bit numbers below.
    append(midi, quint32(6), ByteOrder::Big);
    append(midi, quint16(0), ByteOrder::Big); // format 0: a single track
    append(midi, quint16(1), ByteOrder::Big); // track count
    append(midi, quint16(96), ByteOrder::Big); // ticks per beat
    midi.append("MTrk");
    append(midi, static_cast<quint32>(track.size()), ByteOrder::Big);
    return midi + track;
}

// Keeps the pointer, not a copy, so name must outlive the object. The old state is read in the
// initialisers, before the body overwrites it.
EnvironmentOverride::EnvironmentOverride(const char* name, const QByteArray& value)
    : name_(name)
    , had_(qEnvironmentVariableIsSet(name))
    , old_(qgetenv(name))
{
    qputenv(name, value);
}

EnvironmentOverride::~EnvironmentOverride()
{
    // qgetenv returns an empty array for an unset and for an empty variable alike, so had_ is
    // needed to restore the right one of the two.
    if (had_)
        qputenv(name_, old_);
    else
        qunsetenv(name_);
}

} // namespace hakoron::testing
