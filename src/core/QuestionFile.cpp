#include "core/QuestionFile.h"

#include "core/BinaryFile.h"
#include "core/SharedState.h"

namespace hakoron {

namespace {

    constexpr int CellsPerRecord = 64;
    constexpr qint64 BytesPerRecord = 2 * CellsPerRecord;
    constexpr qint64 LargestFile = 2 + BytesPerRecord * MaxQuestionCount;

    FileError Problem(FileProblem problem, const QString& path, const char* reason)
    {
        return FileError { problem, path, QString::fromLatin1(reason) };
    }

    ReadResult<std::vector<QuestionRecord>> ReadRecords(const QString& path)
    {
        ReadResult<QByteArray> bytes = ReadFileBytes(path, LargestFile);
        if (!bytes.ok())
            return bytes.error();
        return DecodeQuestionRecords(bytes.value(), path);
    }

    FileStatus WriteRecords(const QString& path, const std::vector<QuestionRecord>& records)
    {
        if (records.size() > static_cast<std::size_t>(MaxQuestionCount))
            return Problem(FileProblem::TooMany, path, "more questions than a 16-bit count holds");
        return ReplaceFileAtomically(path, EncodeQuestionRecords(records));
    }

} // namespace

QByteArray EncodeQuestionRecords(const std::vector<QuestionRecord>& records)
{
    LittleEndianWriter writer;
    writer.writeInt16(static_cast<std::int16_t>(records.size()));
    for (const QuestionRecord& record : records)
        for (int x = 1; x <= 4; ++x)
            for (int y = 1; y <= 4; ++y)
                for (int z = 1; z <= 4; ++z)
                    writer.writeInt16(record.Filled(x, y, z));
    return writer.bytes();
}

ReadResult<std::vector<QuestionRecord>> DecodeQuestionRecords(const QByteArray& bytes, const QString& path)
{
    LittleEndianReader reader(bytes);
    std::int16_t count = 0;
    if (!reader.readInt16(count))
        return Problem(FileProblem::TooShort, path, "no count");
    if (count < 0)
        return Problem(FileProblem::BadValue, path, "negative count");
    if (reader.remaining() < BytesPerRecord * count)
        return Problem(FileProblem::TooShort, path, "fewer questions than the count");
    std::vector<QuestionRecord> records(static_cast<std::size_t>(count));
    for (QuestionRecord& record : records) {
        for (int x = 1; x <= 4; ++x) {
            for (int y = 1; y <= 4; ++y) {
                for (int z = 1; z <= 4; ++z) {
                    std::int16_t cell = 0;
                    reader.readInt16(cell);
                    if (cell != 0 && cell != 1)
                        return Problem(FileProblem::BadValue, path, "a cell is neither 0 nor 1");
                    record.Filled(x, y, z) = cell;
                }
            }
        }
    }
    return records;
}

FileStatus ReadQuestionFile(const QString& path, QuestionList& list)
{
    ReadResult<std::vector<QuestionRecord>> records = ReadRecords(path);
    if (!records.ok())
        return records.error();
    list.records = std::move(records.value());
    return FileStatus::Ok();
}

FileStatus WriteQuestionFile(const QString& path, const QuestionList& list) { return WriteRecords(path, list.records); }

QString WrongQuestionFilePath(const SharedState& state)
{
    return state.ProgramFolder + state.CurrentChild + QStringLiteral(".wrg");
}

FileStatus Wrong_Ques_Read(SharedState& state)
{
    const QString path = WrongQuestionFilePath(state);
    ReadResult<std::vector<QuestionRecord>> records = ReadRecords(path);
    if (!records.ok() && records.error().problem == FileProblem::Missing) {
        const FileStatus created = WriteRecords(path, {});
        if (!created.ok())
            return created;
        records = std::vector<QuestionRecord> {};
    }
    if (!records.ok())
        return records.error();
    state.QuestionList.records = std::move(records.value());
    state.Test.ClearedMarks.assign(static_cast<std::size_t>(state.QuestionList.count()) + 1, 0);
    state.Test.WrongQuestionFilePath = path;
    return FileStatus::Ok();
}

FileStatus wrong_Ques_Save(const QString& path, const TestGrid& heap)
{
    ReadResult<std::vector<QuestionRecord>> records = ReadRecords(path);
    if (!records.ok() && records.error().problem == FileProblem::Missing)
        records = std::vector<QuestionRecord> {};
    if (!records.ok())
        return records.error();
    records.value().push_back(QuestionRecord::FromGrid(heap));
    return WriteRecords(path, records.value());
}

FileStatus RewriteWrongQuestionFile(const QString& path, const QuestionList& list,
                                    const std::vector<std::int16_t>& clearedMarks)
{
    std::vector<QuestionRecord> remaining;
    for (int number = 1; number <= list.count(); ++number) {
        const bool cleared = static_cast<std::size_t>(number) < clearedMarks.size()
            && clearedMarks[static_cast<std::size_t>(number)] == ClearedMark;
        if (!cleared)
            remaining.push_back(list.record(number));
    }
    return WriteRecords(path, remaining);
}

} // namespace hakoron
