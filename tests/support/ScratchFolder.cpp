/*
 * Gives a test files in a temporary directory and builders for their contents. write, read and
 * exists resolve their name through path, so they work on the same place.
 */
#include "support/ScratchFolder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace hakoron::testing {

ScratchFolder::ScratchFolder() { EXPECT_TRUE(directory_.isValid()); }

QString ScratchFolder::path(const QString& name) const { return directory_.filePath(name); }

QString ScratchFolder::folder() const { return directory_.path() + QLatin1Char('/'); }

void ScratchFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ScratchFolder::read(const QString& name) const
{
    QFile file(path(name));
    // An unopenable file reads like an empty one; exists tells a missing file apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool ScratchFolder::exists(const QString& name) const { return QFileInfo::exists(path(name)); }

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(static_cast<char>(value));
    return bytes;
}

// Patches its own copy: offset 2 with {7, 8} overwrites bytes 2 and 3.
QByteArray withReplaced(QByteArray bytes, int offset, std::initializer_list<int> values)
{
    for (int value : values)
        bytes[offset++] = static_cast<char>(value);
    return bytes;
}

} // namespace hakoron::testing
