#include "core/PatternFile.h"
#include "core/QuestionFile.h"
#include "core/UserRecordFile.h"
#include "support/ScratchFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace hakoron {
namespace {

using testing::ScratchFolder;

// Each writer of the program, as a function of the path it writes.
struct Writer {
    const char* name;
    std::function<FileStatus(const QString&)> write;
};

std::vector<Writer> allWriters()
{
    ChildRecord child;
    child.UserRecord = UserRecord { 1, 0, 0, 0 };
    child.Settings = Settings::defaults();
    QuestionList list;
    list.records.resize(2);
    PlayGrid grid;
    grid.at(1, 1, 1) = PlayCell { 1, rgb(1, 2, 3), 1 };
    TestGrid heap;
    heap.at(2, 1, 1).Filled = 1;
    return {
        { "user record", [=](const QString& path) { return writeUserRecordFile(path, child); } },
        { "question file", [=](const QString& path) { return writeQuestionFile(path, list); } },
        { "wrong-question append", [=](const QString& path) { return appendWrongQuestion(path, heap); } },
        { "wrong-question rewrite", [=](const QString& path) { return rewriteWrongQuestionFile(path, list, { 0, 9, 0 }); } },
        { "pattern", [=](const QString& path) { return writePatternFile(path, grid, 1); } },
    };
}

TEST(AtomicWrite, aFolderOfThatNameInTheWayIsReportedAndLeftAlone)
{
    for (const Writer& writer : allWriters()) {
        ScratchFolder folder;
        ASSERT_TRUE(QDir(folder.path(QString())).mkpath(QStringLiteral("name/inside")));
        const FileStatus status = writer.write(folder.path(QStringLiteral("name")));
        ASSERT_FALSE(status.ok()) << writer.name;
        EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("name/inside"))).isDir()) << writer.name;
    }
}

TEST(AtomicWrite, aFolderThatCannotHoldFilesIsReported)
{
    for (const Writer& writer : allWriters()) {
        ScratchFolder folder;
        folder.write(QStringLiteral("plain"), "x");
        const FileStatus status = writer.write(folder.path(QStringLiteral("plain/child.dat")));
        ASSERT_FALSE(status.ok()) << writer.name;
        EXPECT_EQ(status.error().problem, FileProblem::CannotWrite) << writer.name;
        EXPECT_EQ(folder.read(QStringLiteral("plain")), QByteArray("x")) << writer.name;
    }
}

// Permissions do not bind root, so as root the write runs in a child process
// that has become the unprivileged user "nobody" first.
void becomeUnprivilegedIfRoot(const QString& folder, const QString& file)
{
    if (geteuid() != 0)
        return;
    constexpr uid_t nobody = 65534;
    if (chown(QFile::encodeName(folder).constData(), nobody, nobody) != 0
        || chown(QFile::encodeName(file).constData(), nobody, nobody) != 0 || setgid(nobody) != 0
        || setuid(nobody) != 0)
        _exit(3);
}

TEST(AtomicWrite, aReadOnlyFolderKeepsTheOldFileByteForByte)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QByteArray old = encodeQuestionRecords({ QuestionRecord() });
    for (const Writer& writer : allWriters()) {
        ScratchFolder folder;
        folder.write(QStringLiteral("old"), old);
        const QString directory = folder.path(QString());
        const QString target = folder.path(QStringLiteral("old"));
        // Exit code 0: refused, old file intact, no temporary file left.
        EXPECT_EXIT(
            {
                becomeUnprivilegedIfRoot(directory, target);
                QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                const bool refused = !writer.write(target).ok();
                QFile file(target);
                const bool intact = file.open(QIODevice::ReadOnly) && file.readAll() == old;
                const bool alone = QDir(directory).entryList(QDir::Files) == QStringList { QStringLiteral("old") };
                _exit(refused ? (intact ? (alone ? 0 : 12) : 11) : 10);
            },
            ::testing::ExitedWithCode(0), "")
            << writer.name;
        QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST(AtomicWrite, aSuccessfulWriteReplacesTheWholeFileAndLeavesNoTemporaryFile)
{
    for (const Writer& writer : allWriters()) {
        ScratchFolder folder;
        folder.write(QStringLiteral("target"), encodeQuestionRecords({ QuestionRecord() }));
        ASSERT_TRUE(writer.write(folder.path(QStringLiteral("target"))).ok()) << writer.name;
        EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::Files), QStringList { QStringLiteral("target") })
            << writer.name;
    }
}

} // namespace
} // namespace hakoron
