/*
 * Checks the question set format, a two-byte count followed by 128 bytes per question, first in
 * memory and then through files. Byte offsets pin down what encodeQuestionRecords writes, and
 * damaged copies of a small good set show which FileProblem decodeQuestionRecords reports. The
 * file tests then look at what happens around the bytes: which parts of a QuestionList a read
 * replaces, that a failed read changes no records, and that a write leaves nothing of an older set
 * behind.
 */
#include "core/QuestionFile.h"
#include "support/ScratchFolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::bytesOf;
using testing::ScratchFolder;
using testing::withReplaced;

// Does not check that the cube rests on anything. Encoding accepts a floating cube, but decoding
// refuses it, so records meant to be read back need y = 1 here.
QuestionRecord oneCube(int x, int y, int z)
{
    QuestionRecord record;
    record.filled(x, y, z) = 1;
    return record;
}

// The offset of the first nonzero byte, or -1.
qsizetype firstSetByte(const QByteArray& bytes, qsizetype from)
{
    // A start at or past the end gives -1 as well.
    for (qsizetype i = from; i < bytes.size(); ++i)
        if (bytes[i] != 0)
            return i;
    return -1;
}

TEST(QuestionFile, aSetWithoutQuestionsIsTheTwoBytesOfItsCount)
{
    EXPECT_EQ(encodeQuestionRecords({}), bytesOf({ 0, 0 }));
    const auto read = decodeQuestionRecords(bytesOf({ 0, 0 }));
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read.value().empty());
}

// A cell lies at 2 + 2 (16 (x - 1) + 4 (y - 1) + (z - 1)): (1, 2, 1) at 2 + 8 = 10, (2, 1, 1) at 2
// + 32 = 34 and (4, 4, 4) at 2 + 126 = 128, the last word of the 130 bytes.
TEST(QuestionFile, oneQuestionIs130BytesWithXOutermostAndZInnermost)
{
    const struct {
        int x, y, z;
        qsizetype offset;
    } cases[] = {
        { 1, 1, 1, 2 }, { 1, 1, 2, 4 }, { 1, 2, 1, 10 }, { 2, 1, 1, 34 }, { 4, 4, 4, 128 },
    };
    for (const auto& c : cases) {
        const QByteArray bytes = encodeQuestionRecords({ oneCube(c.x, c.y, c.z) });
        ASSERT_EQ(bytes.size(), 130);
        EXPECT_EQ(bytes.left(2), bytesOf({ 1, 0 }));
        EXPECT_EQ(firstSetByte(bytes, 2), c.offset) << c.x << "," << c.y << "," << c.z;
        EXPECT_EQ(bytes[c.offset + 1], 0) << "each cell is a little-endian 1";
        EXPECT_EQ(firstSetByte(bytes, c.offset + 1), -1) << "nothing else is set";
    }
}

TEST(QuestionFile, question2StartsAtOffset130AndAnEmptyQuestionIsStoredAsZeros)
{
    const QByteArray bytes = encodeQuestionRecords({ QuestionRecord(), oneCube(1, 1, 1), QuestionRecord() });
    ASSERT_EQ(bytes.size(), 2 + 3 * 128);
    EXPECT_EQ(bytes.left(2), bytesOf({ 3, 0 }));
    EXPECT_EQ(firstSetByte(bytes, 2), 130);
    // Byte 130 was the low half of the only filled cell, so from 131 on the rest of question 2 and
    // all of question 3 must be zero.
    EXPECT_EQ(firstSetByte(bytes, 131), -1);
}

TEST(QuestionFile, roundTripAndStrayBytesAfterTheLastRecordAreIgnored)
{
    QuestionRecord heap;
    // A staircase: column x is x cubes high and stands in row 5 - x. Each column is filled from
    // tier 1 up, since a gap would make the decoder refuse the record.
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= x; ++y)
            heap.filled(x, y, 5 - x) = 1;
    QuestionRecord backRightColumn;
    for (int y = 1; y <= 4; ++y)
        backRightColumn.filled(4, y, 4) = 1;
    const std::vector<QuestionRecord> records { heap, backRightColumn, QuestionRecord() };
    // The last tail is long enough for two more records and its cells would be invalid, so it
    // passes only if reading stops at the count.
    for (const QByteArray& tail : { QByteArray(), bytesOf({ 7, 0, 1, 0 }), QByteArray(300, '\x05') }) {
        const auto read = decodeQuestionRecords(encodeQuestionRecords(records) + tail);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value(), records);
    }
}

// A good set of 258 bytes, with question 2 starting at 130 and both cubes on tier 1. Each damaged
// case changes or cuts a copy of it, so the refusal comes from that one change.
QByteArray twoQuestions() { return encodeQuestionRecords({ oneCube(1, 1, 1), oneCube(2, 1, 2) }); }

TEST(QuestionFile, damagedFilesAreRefusedWithAReason)
{
    // A count of 3 needs 2 + 3 * 128 = 386 bytes and finds 258. The cell of 256 has a low byte of
    // 0, so it is noticed only when the whole word is checked. Offset 180 is cell (2, 3, 2) of
    // question 2: tier 1 below it is filled but tier 2 is not, so the cube directly beneath is
    // what counts.
    const struct {
        const char* what;
        QByteArray bytes;
        FileProblem problem;
    } cases[] = {
        { "empty", QByteArray(), FileProblem::TooShort },
        { "half a count", bytesOf({ 1 }), FileProblem::TooShort },
        { "negative count", withReplaced(twoQuestions(), 0, { 0xFF, 0xFF }), FileProblem::BadValue },
        { "count larger than the file holds", withReplaced(twoQuestions(), 0, { 3, 0 }), FileProblem::TooShort },
        { "largest count on a short file", withReplaced(twoQuestions(), 0, { 0xFF, 0x7F }), FileProblem::TooShort },
        { "cut inside a record", twoQuestions().left(200), FileProblem::TooShort },
        { "a cell of 2", withReplaced(twoQuestions(), 40, { 2, 0 }), FileProblem::BadValue },
        { "a cell of -1", withReplaced(twoQuestions(), 200, { 0xFF, 0xFF }), FileProblem::BadValue },
        { "a cell of 256", withReplaced(twoQuestions(), 2, { 0, 1 }), FileProblem::BadValue },
        // Cell (x, y, z) of question n lies at 2 + 128 (n - 1) + 2 (16 (x - 1) + 4 (y - 1) + (z - 1)).
        { "a cube on tier 2 over nothing", withReplaced(twoQuestions(), 74, { 1, 0 }), FileProblem::BadValue },
        { "a cube on tier 4 over an empty tier 3",
          withReplaced(withReplaced(twoQuestions(), 10, { 1, 0 }), 26, { 1, 0 }), FileProblem::BadValue },
        { "a cube on tier 3 of question 2 over an empty tier 2", withReplaced(twoQuestions(), 180, { 1, 0 }),
          FileProblem::BadValue },
    };
    for (const auto& c : cases) {
        const auto read = decodeQuestionRecords(c.bytes);
        ASSERT_FALSE(read.ok()) << c.what;
        EXPECT_EQ(read.error().problem, c.problem) << c.what;
    }
}

TEST(ReadQuestionFile, replacesTheQuestionsButKeepsTheCurrentNumberAndPath)
{
    ScratchFolder folder;
    folder.write(QStringLiteral("set.qes"), twoQuestions());
    QuestionList list;
    list.records = { QuestionRecord(), QuestionRecord(), QuestionRecord() };
    // Lies past the end of the two questions about to be read and still stays 3: after a read,
    // current can be larger than count().
    list.current = 3;
    list.QuestionFilePath = QStringLiteral("/somewhere/else.qes");
    ASSERT_TRUE(readQuestionFile(folder.path(QStringLiteral("set.qes")), list).ok());
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.record(2), oneCube(2, 1, 2));
    EXPECT_EQ(list.current, 3);
    EXPECT_EQ(list.QuestionFilePath, QStringLiteral("/somewhere/else.qes"));
}

TEST(ReadQuestionFile, aFileThatCannotBeReadLeavesTheListAsItWas)
{
    ScratchFolder folder;
    folder.write(QStringLiteral("short.qes"), twoQuestions().left(100));
    QDir(folder.path(QString())).mkdir(QStringLiteral("folder.qes"));
    // The first name opens but holds only 100 of its 258 bytes, the second is a folder, the third
    // does not exist.
    for (const char* name : { "short.qes", "folder.qes", "missing.qes" }) {
        QuestionList list;
        list.records = { oneCube(3, 1, 3) };
        EXPECT_FALSE(readQuestionFile(folder.path(QString::fromUtf8(name)), list).ok()) << name;
        // Has to stop here on a wrong count, as record(1) below needs a record to look at.
        ASSERT_EQ(list.count(), 1) << name;
        EXPECT_EQ(list.record(1), oneCube(3, 1, 3)) << name;
    }
}

TEST(WriteQuestionFile, writesExactlyTheListSoAShorterSetLeavesNoOldTail)
{
    ScratchFolder folder;
    const QString path = folder.path(QStringLiteral("set.qes"));
    QuestionList list;
    list.records = { oneCube(1, 1, 1), oneCube(2, 1, 1), oneCube(3, 1, 1) };
    ASSERT_TRUE(writeQuestionFile(path, list).ok());
    EXPECT_EQ(folder.read(QStringLiteral("set.qes")).size(), 2 + 3 * 128);
    // The second write shrinks the file from 386 bytes to 258; comparing the whole content also
    // shows that the count in front went down to 2.
    list.records.pop_back();
    ASSERT_TRUE(writeQuestionFile(path, list).ok());
    EXPECT_EQ(folder.read(QStringLiteral("set.qes")), encodeQuestionRecords(list.records));
}

TEST(WriteQuestionFile, refusesMoreQuestionsThanASixteenBitCountHolds)
{
    ScratchFolder folder;
    QuestionList list;
    list.records.resize(MaxQuestionCount + 1);
    const FileStatus status = writeQuestionFile(folder.path(QStringLiteral("big.qes")), list);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().problem, FileProblem::TooMany);
    // The refusal must come before the file is created, or a failed save would leave a file
    // behind.
    EXPECT_FALSE(folder.exists(QStringLiteral("big.qes")));
}

} // namespace
} // namespace hakoron
