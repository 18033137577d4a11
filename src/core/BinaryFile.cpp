/*
 * Turns integers into little-endian bytes and back, and loads the start of a file into memory for
 * such reading. The reader moves its position only after a field has been read whole, so a failed
 * read changes neither the position nor the caller's value. It refers to the caller's buffer
 * without copying it, so that buffer must outlive the reader.
 */
#include "core/BinaryFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace hakoron {

bool LittleEndianReader::readByte(std::uint8_t& value)
{
    if (remaining() < 1)
        return false;
    value = static_cast<std::uint8_t>(bytes_[position_]);
    position_ += 1;
    return true;
}

bool LittleEndianReader::readInt16(std::int16_t& value)
{
    if (remaining() < 2)
        return false;
    // Each byte is made unsigned first, as a plain char may be signed and would spread its sign
    // over the other bits. The bytes FE FF give 0xFFFE, which becomes -2.
    const auto low = static_cast<std::uint8_t>(bytes_[position_]);
    const auto high = static_cast<std::uint8_t>(bytes_[position_ + 1]);
    value = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    position_ += 2;
    return true;
}

bool LittleEndianReader::readInt32(std::int32_t& value)
{
    if (remaining() < 4)
        return false;
    // Starts with the last byte, the highest, and shifts it up as lower ones join: 01 02 00 00
    // gives 0x0201, or 513.
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<std::uint8_t>(bytes_[position_ + i]);
    value = static_cast<std::int32_t>(bits);
    position_ += 4;
    return true;
}

void LittleEndianWriter::writeByte(std::uint8_t value) { bytes_.append(static_cast<char>(value)); }

void LittleEndianWriter::writeInt16(std::int16_t value)
{
    // Low byte first, to match readInt16: 300 is 0x012C and is written as 2C 01.
    const auto bits = static_cast<std::uint16_t>(value);
    writeByte(static_cast<std::uint8_t>(bits & 0xFF));
    writeByte(static_cast<std::uint8_t>(bits >> 8));
}

void LittleEndianWriter::writeInt32(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        writeByte(static_cast<std::uint8_t>((bits >> shift) & 0xFF));
}

ReadResult<QByteArray> readFileBytes(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileError { FileProblem::Missing, path,
                           QCoreApplication::translate("hakoron::BinaryFile", "ファイルがありません") };
    // A folder exists too, so it is turned away here with its own message.
    if (!info.isFile())
        return FileError { FileProblem::CannotOpen, path,
                           QCoreApplication::translate("hakoron::BinaryFile", "ふつうのファイルではありません") };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileError { FileProblem::CannotOpen, path,
                           QCoreApplication::translate("hakoron::BinaryFile",
                                                       "読み取れません（読む権限がないかもしれません）") };
    QByteArray bytes = file.read(maxBytes);
    // A failed read and an empty file can both give no bytes; the error state tells them apart. A
    // file shorter than maxBytes is still a success, and the reader's false results show the
    // shortage.
    if (file.error() != QFileDevice::NoError)
        return FileError { FileProblem::CannotOpen, path,
                           QCoreApplication::translate("hakoron::BinaryFile",
                                                       "読み取れません（読む権限がないかもしれません）") };
    return bytes;
}

} // namespace hakoron
