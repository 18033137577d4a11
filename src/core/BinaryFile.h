#pragma once

#include "core/FileResult.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace hakoron {

// Reads little-endian fields from a byte buffer; every read reports whether
// the buffer still held the field, so a short file can never be read past.
class LittleEndianReader {
public:
    explicit LittleEndianReader(const QByteArray& bytes)
        : bytes_(bytes)
    {
    }

    bool readByte(std::uint8_t& value);
    bool readInt16(std::int16_t& value);
    bool readInt32(std::int32_t& value);
    qsizetype remaining() const { return bytes_.size() - position_; }

private:
    const QByteArray& bytes_;
    qsizetype position_ = 0;
};

class LittleEndianWriter {
public:
    void writeByte(std::uint8_t value);
    void writeInt16(std::int16_t value);
    void writeInt32(std::int32_t value);
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// The first maxBytes bytes of a file (the formats ignore anything further).
ReadResult<QByteArray> readFileBytes(const QString& path, qint64 maxBytes);

} // namespace hakoron
