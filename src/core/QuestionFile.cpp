/*
 * Reads and writes lists of questions as little-endian 16-bit numbers: a count, then 64 cells of 0
 * or 1 for each record. Question files and a child's file of wrongly answered questions share this
 * format. Reading goes through readRecords(), where one bad cell or floating cube rejects the
 * whole file. Saving goes through writeRecords(), which replaces the whole file, so adding or
 * dropping one question means writing all of them again.
 */
#include "core/QuestionFile.h"

#include "core/AtomicSave.h"
#include "core/BinaryFile.h"
#include "core/SharedState.h"

#include <QCoreApplication>

namespace hakoron {

namespace {

constexpr int CellsPerRecord = 64;
constexpr qint64 BytesPerRecord = 2 * CellsPerRecord;
// The count takes 2 bytes and a record 128, so a file of 3 questions has 2 + 3 * 128 = 386 bytes.
constexpr qint64 LargestFile = 2 + BytesPerRecord * MaxQuestionCount;

// The context here must match the one in the QT_TRANSLATE_NOOP marks at the calls; otherwise no
// translation is found and the Japanese source text is shown.
FileError problem(FileProblem problem, const QString& path, const char* reason)
{
    return FileError { problem, path, QCoreApplication::translate("hakoron::FileProblems", reason) };
}

// The editor stacks cubes from the bottom and the generator builds columns
// without gaps, so a cube over an empty cell only comes from a damaged file.
bool hasFloatingCube(const QuestionRecord& record)
{
    // y starts at 2 because a cube on the lowest tier needs nothing below it, and y - 1 stays
    // within the record.
    for (int x = 1; x <= QuestionRecord::Size; ++x)
        for (int z = 1; z <= QuestionRecord::Size; ++z)
            for (int y = 2; y <= QuestionRecord::Size; ++y)
                if (record.filled(x, y, z) != 0 && record.filled(x, y - 1, z) == 0)
                    return true;
    return false;
}

ReadResult<std::vector<QuestionRecord>> readRecords(const QString& path)
{
    ReadResult<QByteArray> bytes = readFileBytes(path, LargestFile);
    if (!bytes.ok())
        return bytes.error();
    return decodeQuestionRecords(bytes.value(), path);
}

FileStatus writeRecords(const QString& path, const std::vector<QuestionRecord>& records)
{
    // Has to come before the encoding, which casts the size to 16 bits without checking it.
    if (records.size() > static_cast<std::size_t>(MaxQuestionCount))
        return problem(FileProblem::TooMany, path,
                       QT_TRANSLATE_NOOP("hakoron::FileProblems", "問題が多すぎて、ファイルに問題の数を書けません"));
    return replaceFileAtomically(path, encodeQuestionRecords(records));
}

} // namespace

// The cells go out with z running fastest, then y, then x, and decodeQuestionRecords() must read
// them in the same order. Cell (1, 2, 1) of the first record is the fifth, at byte 2 + 4 * 2 = 10.
QByteArray encodeQuestionRecords(const std::vector<QuestionRecord>& records)
{
    LittleEndianWriter writer;
    writer.writeInt16(static_cast<std::int16_t>(records.size()));
    for (const QuestionRecord& record : records)
        for (int x = 1; x <= 4; ++x)
            for (int y = 1; y <= 4; ++y)
                for (int z = 1; z <= 4; ++z)
                    writer.writeInt16(record.filled(x, y, z));
    return writer.bytes();
}

ReadResult<std::vector<QuestionRecord>> decodeQuestionRecords(const QByteArray& bytes, const QString& path)
{
    LittleEndianReader reader(bytes);
    std::int16_t count = 0;
    if (!reader.readInt16(count))
        return problem(FileProblem::TooShort, path, QT_TRANSLATE_NOOP("hakoron::FileProblems", "問題の数がありません"));
    if (count < 0)
        return problem(FileProblem::BadValue, path,
                       QT_TRANSLATE_NOOP("hakoron::FileProblems", "問題の数がマイナスです"));
    // With this passed, the cell reads below cannot run out of bytes, which is why their result is
    // not looked at. A count of 2 needs 256 bytes here; anything after the last record is ignored.
    if (reader.remaining() < BytesPerRecord * count)
        return problem(FileProblem::TooShort, path, QT_TRANSLATE_NOOP("hakoron::FileProblems", "問題の数が足りません"));
    std::vector<QuestionRecord> records(static_cast<std::size_t>(count));
    for (QuestionRecord& record : records) {
        for (int x = 1; x <= 4; ++x) {
            for (int y = 1; y <= 4; ++y) {
                for (int z = 1; z <= 4; ++z) {
                    std::int16_t cell = 0;
                    reader.readInt16(cell);
                    if (cell != 0 && cell != 1)
                        return problem(
                            FileProblem::BadValue, path,
                            QT_TRANSLATE_NOOP("hakoron::FileProblems", "ますの値が 0 でも 1 でもありません"));
                    record.filled(x, y, z) = cell;
                }
            }
        }
        if (hasFloatingCube(record))
            return problem(FileProblem::BadValue, path,
                           QT_TRANSLATE_NOOP("hakoron::FileProblems", "下が空いているところにブロックがあります"));
    }
    return records;
}

FileStatus readQuestionFile(const QString& path, QuestionList& list)
{
    ReadResult<std::vector<QuestionRecord>> records = readRecords(path);
    if (!records.ok())
        return records.error();
    // Reached only once the whole file has been accepted, so after an error the list still holds
    // its old records.
    list.records = std::move(records.value());
    return FileStatus::success();
}

FileStatus writeQuestionFile(const QString& path, const QuestionList& list) { return writeRecords(path, list.records); }

QString wrongQuestionFilePath(const SharedState& state)
{
    return wrongQuestionFilePath(state.ProgramFolder, state.Child.Name);
}

QString wrongQuestionFilePath(const QString& programFolder, const QString& child)
{
    // No separator is added, so the folder must end with one: "data/" and "A" give "data/A.wrg".
    return programFolder + child + QStringLiteral(".wrg");
}

FileStatus readWrongQuestions(SharedState& state)
{
    const QString path = wrongQuestionFilePath(state);
    ReadResult<std::vector<QuestionRecord>> records = readRecords(path);
    // Only a missing file is replaced by an empty one. Any other error is returned below, with the
    // file and the state left as they were.
    if (!records.ok() && records.error().problem == FileProblem::Missing) {
        const FileStatus created = writeRecords(path, {});
        if (!created.ok())
            return created;
        records = std::vector<QuestionRecord> {};
    }
    if (!records.ok())
        return records.error();
    state.Quiz.Questions.records = std::move(records.value());
    // Marks are indexed by question number from 1, so 3 questions need 4 entries. They are reset
    // with the list because old marks would point at other questions.
    state.Quiz.Progress.ClearedMarks.assign(static_cast<std::size_t>(state.Quiz.Questions.count()) + 1, 0);
    state.Quiz.Progress.WrongQuestionFilePath = path;
    return FileStatus::success();
}

FileStatus appendWrongQuestion(const QString& path, const QuizGrid& heap)
{
    ReadResult<std::vector<QuestionRecord>> records = readRecords(path);
    // A missing file counts as an empty list and is created by the write below. A damaged one
    // returns its error and is not overwritten.
    if (!records.ok() && records.error().problem == FileProblem::Missing)
        records = std::vector<QuestionRecord> {};
    if (!records.ok())
        return records.error();
    records.value().push_back(QuestionRecord::fromGrid(heap));
    return writeRecords(path, records.value());
}

FileStatus rewriteWrongQuestionFile(const QString& path, const QuestionList& list,
                                    const std::vector<std::int16_t>& clearedMarks)
{
    std::vector<QuestionRecord> remaining;
    for (int number = 1; number <= list.count(); ++number) {
        // A question whose number lies beyond the marks counts as not cleared and is kept: with 3
        // questions and marks for 0 and 1 only, 2 and 3 always stay.
        const bool cleared = static_cast<std::size_t>(number) < clearedMarks.size()
            && clearedMarks[static_cast<std::size_t>(number)] == ClearedMark;
        if (!cleared)
            remaining.push_back(list.record(number));
    }
    // When every question is cleared this writes a file with a count of 0; the file is not
    // removed.
    return writeRecords(path, remaining);
}

} // namespace hakoron
