#pragma once

#include "core/FileResult.h"

#include <QByteArray>
#include <QString>

namespace hakoron {

// Writes a whole new file beside the old one and renames it into place, so a
// failed write leaves the old file exactly as it was. A symbolic link stays a
// link: the file it points to is the one replaced. The new file keeps the old
// one's permissions.
FileStatus replaceFileAtomically(const QString& path, const QByteArray& bytes);

// The unfinished new file of a save is hidden and named
// ".hakoron-unfinished-" followed by six letters or digits, whatever file it
// will replace. No person names a file so, which is what lets the program
// remove the ones a killed copy left behind and nothing else.
bool isUnfinishedSaveName(const QString& fileName);

} // namespace hakoron
