/*
 * Builds a WAV file in memory by writing the header fields in their fixed order and then the
 * samples, with both size fields worked out from the sample count beforehand.
 */
#include "core/WaveFile.h"

#include "core/BinaryFile.h"

namespace hakoron {

namespace {

constexpr std::int16_t PcmFormat = 1;
constexpr std::int16_t Channels = 1;
constexpr std::int16_t BytesPerSample = 2;
constexpr std::int32_t FormatChunkSize = 16;
// 4 + (8 + 16) + 8 bytes; the RIFF size leaves out its own 8-byte head.
constexpr std::int32_t HeaderAfterRiffSize = 36; // "WAVE", the format chunk and the data chunk's head

// The array of 5 admits only four-letter literals, and the closing zero is not written.
void writeTag(LittleEndianWriter& writer, const char (&tag)[5])
{
    for (int index = 0; index < 4; ++index)
        writer.writeByte(static_cast<std::uint8_t>(tag[index]));
}

} // namespace

QByteArray encodeWave(std::span<const std::int16_t> samples, int sampleRate)
{
    // In bytes: 22050 samples give 44100 here and 44136 as the RIFF size.
    const auto dataSize = static_cast<std::int32_t>(samples.size() * BytesPerSample);
    LittleEndianWriter writer;
    writeTag(writer, "RIFF");
    writer.writeInt32(HeaderAfterRiffSize + dataSize);
    writeTag(writer, "WAVE");
    writeTag(writer, "fmt ");
    writer.writeInt32(FormatChunkSize);
    writer.writeInt16(PcmFormat);
    writer.writeInt16(Channels);
    writer.writeInt32(sampleRate);
    writer.writeInt32(sampleRate * Channels * BytesPerSample);
    writer.writeInt16(Channels * BytesPerSample);
    writer.writeInt16(8 * BytesPerSample);
    writeTag(writer, "data");
    writer.writeInt32(dataSize);
    for (const std::int16_t sample : samples)
        writer.writeInt16(sample);
    return writer.bytes();
}

} // namespace hakoron
