/*
 * Checks that a list of file writers either replace a file as a whole or leave the old one as it
 * was. All tests but the one for a full disk run each writer in a fresh scratch folder and name it
 * in their messages; that one calls the atomic replacement directly. The failures are real ones: a
 * folder in the way, missing permission, a kill by signal, a full file system. Where the set-up
 * would affect the test process itself, the write runs in a child process or through a helper, and
 * the result comes back as a number.
 */
#include "core/AtomicSave.h"
#include "core/DataFolder.h"
#include "core/PatternFile.h"
#include "core/QuestionFile.h"
#include "core/UserRecordFile.h"
#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hakoron {
namespace {

using testing::ScratchFolder;

// Each writer of the program, as a function of the path it writes.
struct Writer {
    // Goes into the failure messages, since the loops would otherwise not show which writer
    // failed.
    const char* name;
    // Carries its own sample data, so a test supplies nothing but the path.
    std::function<FileStatus(const QString&)> write;
};

// The lambdas capture by copy because the samples below are locals, gone by the time a test calls
// a writer.
std::vector<Writer> allWriters()
{
    ChildRecord child;
    child.UserRecord = UserRecord { 1, 0, 0, 0 };
    child.Settings = Settings::defaults();
    QuestionList list;
    list.records.resize(2);
    PlayGrid grid;
    grid.at(1, 1, 1) = PlayCell { 1, rgb(1, 2, 3), 1 };
    QuizGrid heap;
    heap.at(2, 1, 1).Filled = 1;
    return {
        { "user record", [=](const QString& path) { return writeUserRecordFile(path, child); } },
        { "question file", [=](const QString& path) { return writeQuestionFile(path, list); } },
        { "wrong-question append", [=](const QString& path) { return appendWrongQuestion(path, heap); } },
        { "wrong-question rewrite",
          [=](const QString& path) {
              return rewriteWrongQuestionFile(path, list, { 0, 9, 0 });
          } },
        { "pattern", [=](const QString& path) { return writePatternFile(path, grid, 1); } },
    };
}

TEST(AtomicWrite, aFolderOfThatNameInTheWayIsReportedAndLeftAlone)
{
    for (const Writer& writer : allWriters()) {
        ScratchFolder folder;
        // The folder in the way has a folder inside, which shows afterwards that nothing was
        // cleared to make room.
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
        // A plain file stands where the path needs a folder, so child.dat cannot be created even
        // by root.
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
    // The order matters: chown and setgid need root, and setuid, which gives root up, comes last.
    // Owning the folder lets the child change its permissions afterwards. Exit code 3 is none of
    // the test's own codes, so a failed change of user is not taken for a result of the write.
    if (chown(QFile::encodeName(folder).constData(), nobody, nobody) != 0
        || chown(QFile::encodeName(file).constData(), nobody, nobody) != 0 || setgid(nobody) != 0
        || setuid(nobody) != 0)
        _exit(3);
}

// Putting a new file in place needs write permission on the folder, so the folder is what becomes
// read-only; read and execute stay, so the child can still list it and open the old file. The
// child's exit code names the first check that failed: 10 when the write went through, 11 when the
// old file is not intact, 12 when another file lies beside it. A refused write with an intact file
// and a leftover thus gives 12.
TEST(AtomicWrite, aReadOnlyFolderKeepsTheOldFileByteForByte)
{
    // In this style the child starts the test program anew and runs this test up to the checked
    // statement, which does not depend on the state of other threads at a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Only the bytes are compared, so the same old contents serve for writers of other formats
    // too.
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
                const bool alone
                    = QDir(directory).entryList(QDir::Files | QDir::Hidden) == QStringList { QStringLiteral("old") };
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
        // The target exists beforehand, so the writer has to replace a file and not merely create
        // one.
        folder.write(QStringLiteral("target"), encodeQuestionRecords({ QuestionRecord() }));
        ASSERT_TRUE(writer.write(folder.path(QStringLiteral("target"))).ok()) << writer.name;
        // Names with a leading dot are listed only with QDir::Hidden, so a temporary file would
        // show under either kind of name.
        EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::Files | QDir::Hidden),
                  QStringList { QStringLiteral("target") })
            << writer.name;
    }
}

// A link to a record (kept elsewhere, say) stays a link; the file it points
// to gets the new contents and keeps its permissions.
TEST(AtomicWrite, aLinkStaysALinkAndTheFileKeepsItsPermissions)
{
    const QByteArray old = encodeQuestionRecords({ QuestionRecord() });
    for (const Writer& writer : allWriters()) {
        ScratchFolder folder;
        // The real file gets a folder of its own, so the listing at the end shows a temporary file
        // left beside it without the link getting in the way.
        ASSERT_TRUE(QDir(folder.path(QString())).mkdir(QStringLiteral("kept")));
        const QString real = folder.path(QStringLiteral("kept/real"));
        folder.write(QStringLiteral("kept/real"), old);
        // With the common umask of 022 a new file would get 0644, so 0640 shows whether the mode
        // was carried over.
        ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
        ASSERT_TRUE(QFile::link(real, folder.path(QStringLiteral("link"))));
        struct stat before { };
        // The inode number tells the file itself from its name: writing in place would keep it,
        // while a new file renamed over the old one brings another.
        ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &before), 0);

        ASSERT_TRUE(writer.write(folder.path(QStringLiteral("link"))).ok()) << writer.name;
        // A rename onto the link's own path would have put a plain file where the link was.
        EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("link"))).isSymLink()) << writer.name;
        struct stat written { };
        ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &written), 0);
        // A new file took the old one's place.
        EXPECT_NE(written.st_ino, before.st_ino) << writer.name;
        // The mask drops the file type from st_mode and keeps the permission bits: 0100640 becomes
        // 0640.
        EXPECT_EQ(written.st_mode & 07777, 0640u) << writer.name;
        EXPECT_EQ(QDir(folder.path(QStringLiteral("kept"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList { QStringLiteral("real") })
            << writer.name;
    }
}

// The program killed part-way through a save (here by the file-size limit's
// signal, after the first byte) leaves the old file whole and an unfinished
// one that start-up cleaning recognises as the program's own.
TEST(AtomicWrite, aSaveKilledPartWayLeavesTheOldFileAndALeftoverTheCleaningRemoves)
{
    const QByteArray old = encodeQuestionRecords({ QuestionRecord() });
    for (const Writer& writer : allWriters()) {
        ScratchFolder folder;
        folder.write(QStringLiteral("Kid.dat"), old);
        // A neighbour whose name also begins with Kid.dat; the cleaning must not take it for a
        // leftover.
        folder.write(QStringLiteral("Kid.dat.backup"), old);
        const QString target = folder.path(QStringLiteral("Kid.dat"));
        const int ended = testing::runInChildProcess([&] {
            // The limit holds for the whole process, so it is set only in the child. A longer
            // write is cut to one byte, and the next one, starting at the limit, raises SIGXFSZ,
            // whose default action ends the process. A writer that survives would lead to the 0
            // below and fail the check.
            const rlimit oneByte { 1, 1 };
            setrlimit(RLIMIT_FSIZE, &oneByte);
            writer.write(target);
            return 0;
        });
        // Death by a signal is told as 128 plus its number, as shells do; with SIGXFSZ as 25 that
        // is 153.
        EXPECT_EQ(ended, 128 + SIGXFSZ) << writer.name;
        EXPECT_EQ(folder.read(QStringLiteral("Kid.dat")), old) << writer.name;
        const QStringList files = QDir(folder.path(QString())).entryList(QDir::Files | QDir::Hidden);
        QStringList leftovers;
        for (const QString& file : files)
            if (isUnfinishedSaveName(file))
                leftovers << file;
        ASSERT_EQ(leftovers.size(), 1) << writer.name << ": " << files.join(' ').toStdString();
        // The record, its backup and the one leftover; a further file under a name the cleaning
        // does not recognise would make this four.
        EXPECT_EQ(files.size(), 3) << files.join(' ').toStdString();
        // The time handed over is two minutes ahead of the clock, so by it the file just left
        // behind is about two minutes old. The names returned must be exactly the leftovers found
        // above.
        EXPECT_EQ(removeLeftoverSaves(folder.folder(), QDateTime::currentDateTimeUtc().addSecs(120)), leftovers)
            << writer.name;
        EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::Files | QDir::Hidden),
                  (QStringList { QStringLiteral("Kid.dat"), QStringLiteral("Kid.dat.backup") }))
            << writer.name;
    }
}

// A full disk is told apart from other failures, so that the message can say
// what to do; nothing of the unfinished file stays to fill it further.
TEST(AtomicWrite, aFullDiskIsReportedAsFullAndLeavesTheOldFile)
{
    const QByteArray old = encodeQuestionRecords({ QuestionRecord() });
    ScratchFolder folder;
    const QString directory = folder.path(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(directory));
    // The steps report by number, and the first failure decides: 20 when the old file could not be
    // set up, 10 when the write went through, 11 when the problem was not a full disk, 12 when the
    // old contents could not be read back unchanged, 13 when the folder does not hold just the old
    // file.
    const int outcome = testing::runOnSmallDisk(directory, [&] {
        QFile file(directory + QStringLiteral("/old"));
        if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size())
            return 20;
        // Closing writes out Qt's buffer, so the old contents are on the small disk before the
        // replacement, and lets the same object be opened again for reading.
        file.close();
        // Larger than the whole small disk.
        const FileStatus status
            = replaceFileAtomically(directory + QStringLiteral("/old"), QByteArray(256 * 1024, 'x'));
        if (status.ok())
            return 10;
        if (status.error().problem != FileProblem::DiskFull)
            return 11;
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != old)
            return 12;
        if (QDir(directory).entryList(QDir::Files | QDir::Hidden) != QStringList { QStringLiteral("old") })
            return 13;
        return 0;
    });
    // Tested before the outcome is compared with 0, so a machine without the means to mount skips
    // the test and does not fail it.
    if (outcome == testing::SmallDiskUnavailable)
        GTEST_SKIP() << "this machine lets no test mount a small file system";
    EXPECT_EQ(outcome, 0);
}

} // namespace
} // namespace hakoron
