#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>

namespace hakoron {

// A WAV file of mono 16-bit samples, as the bundled voice files are made:
// the 44-byte RIFF header and the samples, little-endian.
QByteArray encodeWave(std::span<const std::int16_t> samples, int sampleRate);

} // namespace hakoron
