#pragma once

#include "core/FileResult.h"
#include "core/MagicBlockList.h"
#include "core/Settings.h"
#include "core/UserRecord.h"

#include <QByteArray>
#include <QString>

namespace hakoron {

struct SharedState;

// Everything a child's .dat file holds.
struct ChildRecord {
    hakoron::UserRecord UserRecord;
    hakoron::MagicBlockList MagicBlockList; // MyBlockN blocks, each with its colour
    hakoron::Settings Settings;
    bool operator==(const ChildRecord&) const = default;
};

// The record as bytes: LevelN, MyBlockN, WrongN, RightN, a tag 3 and a colour
// per block, the five switches, then the music file name in code page 932.
QByteArray encodeUserRecord(const ChildRecord& record);
ReadResult<ChildRecord> decodeUserRecord(const QByteArray& bytes, const QString& path = QString());

ReadResult<ChildRecord> readUserRecordFile(const QString& path);
FileStatus writeUserRecordFile(const QString& path, const ChildRecord& record);

// Loads ChildFile into the state's record, blocks and settings; on failure
// the state keeps what it had.
FileStatus readUserRecord(SharedState& state);
// Writes the state's record, blocks and settings to ChildFile.
FileStatus writeUserRecord(const SharedState& state);

} // namespace hakoron
