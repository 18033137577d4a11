/*
 * Turns a child's record into bytes and back, and moves it between its file and the shared state.
 * Loading runs from readUserRecord through readUserRecordFile to decodeUserRecord, saving from
 * writeUserRecord through writeUserRecordFile to encodeUserRecord. Encoder and decoder must agree
 * field for field, because the format carries no field names or version. Decoding fills a fresh
 * record and stops at the first problem with a FileError, so half a record is never handed out.
 */
#include "core/UserRecordFile.h"

#include "core/AtomicSave.h"
#include "core/BinaryFile.h"
#include "core/CodePage932.h"
#include "core/SharedState.h"

#include <QCoreApplication>

namespace hakoron {

namespace {

constexpr std::int16_t ColourTag = 3; // the stored type of a 32-bit integer

// Counters, 32767 blocks of 6 bytes, the switches and a name of 32767
// characters of 4 bytes: nothing a record holds lies further in.
constexpr qint64 LargestRecord = 20 + 6LL * 32767 + 4LL * 32767;

// The reason must be a literal marked with QT_TRANSLATE_NOOP under the same context as here: the
// mark lets lupdate find it, and the lookup happens only when the error is made.
FileError damaged(FileProblem problem, const QString& path, const char* reason)
{
    return FileError { problem, path, QCoreApplication::translate("hakoron::FileProblems", reason) };
}

bool inRange(std::int16_t value, int low, int high) { return value >= low && value <= high; }

} // namespace

QByteArray encodeUserRecord(const ChildRecord& record)
{
    LittleEndianWriter writer;
    const hakoron::UserRecord& counters = record.UserRecord;
    writer.writeInt16(counters.LevelN);
    // The count comes from the list and not from MyBlockN, so the number written matches the
    // colours that follow it.
    writer.writeInt16(static_cast<std::int16_t>(record.MagicBlockList.count()));
    writer.writeInt16(counters.WrongN);
    writer.writeInt16(counters.RightN);
    for (int number = 1; number <= record.MagicBlockList.count(); ++number) {
        writer.writeInt16(ColourTag);
        writer.writeInt32(static_cast<std::int32_t>(record.MagicBlockList[number].Colour));
    }
    const hakoron::Settings& settings = record.Settings;
    // The order of AllSwitches is the order in the file, here and in decodeUserRecord; rearranging
    // it would load saved files with their switches mixed up.
    for (const Switch which : AllSwitches)
        writer.writeInt16(switchCode(settings, which));
    const std::vector<std::int32_t> name = encodeCodePage932(settings.musicFile);
    writer.writeInt16(static_cast<std::int16_t>(name.size()));
    for (std::int32_t code : name)
        writer.writeInt32(code);
    return writer.bytes();
}

ReadResult<ChildRecord> decodeUserRecord(const QByteArray& bytes, const QString& path)
{
    LittleEndianReader reader(bytes);
    ChildRecord record;
    hakoron::UserRecord& counters = record.UserRecord;
    std::int16_t blockCount = 0;
    if (!reader.readInt16(counters.LevelN) || !reader.readInt16(blockCount) || !reader.readInt16(counters.WrongN)
        || !reader.readInt16(counters.RightN))
        return damaged(FileProblem::TooShort, path,
                       QT_TRANSLATE_NOOP("hakoron::FileProblems", "レベルとブロックの数が途中で切れています"));
    // Level 0, the default of a fresh UserRecord, is refused here just as 23 is. A negative block
    // count has to stop here, before it is used as a size.
    if (!inRange(counters.LevelN, FirstLevel, AllLevelsPassed) || blockCount < 0 || counters.WrongN < 0
        || counters.RightN < 0)
        return damaged(FileProblem::BadValue, path,
                       QT_TRANSLATE_NOOP("hakoron::FileProblems", "レベルかブロックの数がありえない値です"));
    counters.MyBlockN = blockCount;
    // The colours and the settings after them must fit before any is trusted.
    if (reader.remaining() < 6LL * blockCount + 12)
        return damaged(FileProblem::TooShort, path,
                       QT_TRANSLATE_NOOP("hakoron::FileProblems", "ブロックの色が数より少ないです"));

    // For 3 blocks the check above asked for 18 bytes of colours and 12 more for the five switches
    // and the name length, so a count larger than the file can back up never sizes the list.
    record.MagicBlockList.resize(blockCount);
    for (int number = 1; number <= blockCount; ++number) {
        std::int16_t tag = 0;
        std::int32_t colour = 0;
        if (!reader.readInt16(tag) || !reader.readInt32(colour))
            return damaged(FileProblem::TooShort, path,
                           QT_TRANSLATE_NOOP("hakoron::FileProblems", "ブロックの色が途中で切れています"));
        if (tag != ColourTag)
            return damaged(FileProblem::BadValue, path,
                           QT_TRANSLATE_NOOP("hakoron::FileProblems", "ブロックの色の形式が違います"));
        // Red, green and blue fill the low three bytes; anything above is no colour.
        if ((static_cast<std::uint32_t>(colour) & 0xFF000000U) != 0)
            return damaged(FileProblem::BadValue, path,
                           QT_TRANSLATE_NOOP("hakoron::FileProblems", "ブロックの色にありえない値があります"));
        // 0 would mean "standard colours"; a block always has a colour of its own.
        record.MagicBlockList[number].Colour = colour == 0 ? NearBlack : static_cast<Rgb>(colour);
    }

    hakoron::Settings& settings = record.Settings;
    // All the switches and the name length are read before a value is judged, so a file cut off
    // here is reported as too short even if an earlier switch is out of range too.
    std::int16_t codes[AllSwitches.size()] = {};
    std::int16_t nameLength = 0;
    for (std::int16_t& code : codes)
        if (!reader.readInt16(code))
            return damaged(FileProblem::TooShort, path,
                           QT_TRANSLATE_NOOP("hakoron::FileProblems", "設定が途中で切れています"));
    if (!reader.readInt16(nameLength))
        return damaged(FileProblem::TooShort, path,
                       QT_TRANSLATE_NOOP("hakoron::FileProblems", "設定が途中で切れています"));
    for (std::size_t index = 0; index < AllSwitches.size(); ++index) {
        if (!inRange(codes[index], 0, largestCode(AllSwitches[index])))
            return damaged(FileProblem::BadValue, path,
                           QT_TRANSLATE_NOOP("hakoron::FileProblems", "設定にありえない値があります"));
        setSwitchCode(settings, AllSwitches[index], codes[index]);
    }
    if (nameLength < 0)
        return damaged(FileProblem::BadValue, path,
                       QT_TRANSLATE_NOOP("hakoron::FileProblems", "設定にありえない値があります"));
    // Each code takes 4 bytes, so a name of 10 codes needs 40. Bytes left over after the name are
    // ignored.
    if (reader.remaining() < 4LL * nameLength)
        return damaged(FileProblem::TooShort, path,
                       QT_TRANSLATE_NOOP("hakoron::FileProblems", "ＢＧＭのファイル名が途中で切れています"));
    std::vector<std::int32_t> nameCodes(static_cast<std::size_t>(nameLength));
    // The size check above already covers these reads, so their results are not looked at.
    for (std::int32_t& code : nameCodes)
        reader.readInt32(code);
    const std::optional<QString> name = decodeCodePage932(nameCodes);
    if (!name)
        return damaged(FileProblem::BadValue, path,
                       QT_TRANSLATE_NOOP("hakoron::FileProblems", "ＢＧＭのファイル名に読めない文字があります"));
    settings.musicFile = *name;
    return record;
}

ReadResult<ChildRecord> readUserRecordFile(const QString& path)
{
    ReadResult<QByteArray> bytes = readFileBytes(path, LargestRecord);
    if (!bytes.ok())
        return bytes.error();
    return decodeUserRecord(bytes.value(), path);
}

FileStatus writeUserRecordFile(const QString& path, const ChildRecord& record)
{
    return replaceFileAtomically(path, encodeUserRecord(record));
}

FileStatus readUserRecord(SharedState& state)
{
    // The file is decoded into a record of its own and copied over only once it has proved
    // readable; reading straight into the state could leave it half changed.
    ReadResult<ChildRecord> record = readUserRecordFile(state.Child.RecordFile);
    if (!record.ok())
        return record.error();
    state.Child.UserRecord = record.value().UserRecord;
    state.Child.MagicBlockList = record.value().MagicBlockList;
    state.Child.Settings = record.value().Settings;
    return FileStatus::success();
}

FileStatus writeUserRecord(const SharedState& state)
{
    // The members are given by position, so this follows the order in ChildRecord. RecordFile is
    // only the destination and is not stored in the record.
    return writeUserRecordFile(
        state.Child.RecordFile,
        ChildRecord { state.Child.UserRecord, state.Child.MagicBlockList, state.Child.Settings });
}

} // namespace hakoron
