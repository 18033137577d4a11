/*
 * Drives LocalHistory through its three parts, the recorder that writes, the answers that are read
 * back and the file that reports its condition, on real SQLite files in scratch folders. The usual
 * path is to write through one store, let its scope end so that the file is closed, and then look
 * again through a fresh store, an OtherConnection or the raw bytes. Unusable files and folders are
 * prepared by hand first; the tests then expect a refused record, a fitting condition and a folder
 * left as it was. The HandBuiltHistory tests share one small table of answers, and their expected
 * figures are worked out from it by hand.
 */
#include "history/LocalHistory.h"
#include "HistoryFixtures.h"
#include "support/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <thread>
#include <unistd.h>

namespace hakoron {
namespace {

using testing::answerOf;
using testing::at;
using testing::heapWithCubesAt;
using testing::ScratchFolder;

using testing::Hanako;
using testing::Taro;

// Tests that plant a file before the store opens use this name, so it must stay equal to the one
// historyFilePath appends; theStoreLivesInTheDataFolder pins that name down.
QString storeName() { return QStringLiteral("hakoron-history.sqlite"); }

// Lists folders as well as files, so a stray log, journal or directory beside the store shows up
// in a comparison. Hidden entries are not listed; the read-only tests ask QDir for those
// themselves.
QStringList filesIn(const ScratchFolder& folder)
{
    return QDir(folder.path(QString())).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

// The file as another program sees it, through a connection of its own.
class OtherConnection {
public:
    // Qt keeps connections in one table for the whole process, found by name, and adding a second
    // one under a name in use replaces the first. The number is raised before it is used, so the
    // first name is test-1 and the next test-2.
    explicit OtherConnection(const QString& path)
        : name_(QStringLiteral("test-%1").arg(++count_))
    {
        // This handle ends with the constructor; the object keeps only the name and asks for the
        // connection again when it needs it. A handle kept as a member would still be in use when
        // the destructor removes the connection.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        database.setDatabaseName(path);
        EXPECT_TRUE(database.open());
    }
    // Closes first and removes second. The handle in the first statement is a temporary that is
    // gone by the second, because removeDatabase warns about a connection that is still in use.
    // Passing false keeps Qt from opening a closed connection again just to close it.
    ~OtherConnection()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    // A copy would carry the same connection name, and whichever object was destroyed first would
    // remove the connection under the other.
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    QStringList column(const QString& statement) const
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        QStringList values;
        while (query.next())
            values.append(query.value(0).toString());
        return values;
    }
    // QStringList::value gives an empty string when there is no row, where at(0) would stop the
    // program.
    QString value(const QString& statement) const { return column(statement).value(0); }

private:
    // Shared by all instances and never lowered, so a name does not come back even after its
    // connection is gone. It has no lock: these objects are made on the test's main thread only.
    static inline int count_ = 0;
    QString name_;
};

// One answer of each mode with every field set apart from its default, and
// text a child's family might type.
std::vector<AnswerRecord> answersOfEveryMode()
{
    // Kept in time order, 9:30:15.250 and 9:31:00.005 on 6 January and 18:05 on the 7th, because
    // the tests compare this list as it stands with what the store returns oldest first. A new
    // entry must keep that order. The tests also pick entries by index.
    return {
        AnswerRecord { .child = Taro,
                       .answeredAt = at(6, 9, 30, 15, 250, 1),
                       .mode = QuizMode::MagicBlocks,
                       .level = 7,
                       .questionNumber = 0,
                       .setName = QString(),
                       .heap = heapWithCubesAt({ 0, 1, 16, 63 }),
                       .turn = 1,
                       .typedAnswer = QStringLiteral("4"),
                       .rightCount = 4,
                       .right = true,
                       .kind = MistakeKind::Right,
                       .turns = 3,
                       .hintOpened = true,
                       .cubesPainted = false,
                       .seconds = 4.75 },
        AnswerRecord { .child = Taro,
                       .answeredAt = at(6, 9, 31, 0, 5, 1),
                       .mode = QuizMode::QuestionSet,
                       .level = 0,
                       .questionNumber = 3,
                       .setName = QStringLiteral("ふゆの もんだい, \"2\""),
                       .heap = heapWithCubesAt({ 5, 21 }),
                       .turn = 3,
                       .typedAnswer = QStringLiteral("９"),
                       .rightCount = 2,
                       .right = false,
                       .kind = MistakeKind::FacesCounted,
                       .turns = 0,
                       .hintOpened = false,
                       .cubesPainted = true,
                       .seconds = 12.125 },
        AnswerRecord { .child = Taro,
                       .answeredAt = at(7, 18, 5, 0, 0, 1),
                       .mode = QuizMode::Review,
                       .level = 0,
                       .questionNumber = 2,
                       .setName = QString(),
                       .heap = heapWithCubesAt({ 10, 26, 42 }),
                       .turn = 2,
                       .typedAnswer = QString(),
                       .rightCount = 3,
                       .right = false,
                       .kind = MistakeKind::NoAnswer,
                       .turns = 5,
                       .hintOpened = true,
                       .cubesPainted = true,
                       .seconds = 30.5 },
    };
}

TEST(LocalHistory, constructingTheStoreLeavesTheDiskAlone)
{
    ScratchFolder folder;
    {
        // The block ends the store before the folder is listed, so the check covers the destructor
        // as well as the constructor.
        LocalHistory store(historyFilePath(folder.folder()));
    }
    EXPECT_EQ(filesIn(folder), QStringList());
}

TEST(LocalHistory, theStoreLivesInTheDataFolder)
{
    // Given with and without a trailing slash, the folder must lead to the same path, with exactly
    // one slash before the file name. The Japanese part must come through unchanged.
    EXPECT_EQ(historyFilePath(QStringLiteral("/home/はなこ/data/")),
              QStringLiteral("/home/はなこ/data/hakoron-history.sqlite"));
    EXPECT_EQ(historyFilePath(QStringLiteral("/home/はなこ/data")),
              QStringLiteral("/home/はなこ/data/hakoron-history.sqlite"));
}

TEST(LocalHistory, everyFieldOfEveryModeComesBackFromAFreshStoreOldestFirst)
{
    ScratchFolder folder;
    const QString path = historyFilePath(folder.folder());
    const std::vector<AnswerRecord> answers = answersOfEveryMode();
    // Noon on the 6th lies between answers[1] at 9:31 and answers[2] on the 7th. So allAnswers
    // must place this one third of four, mixing the children by time, while answersOf(Taro) must
    // leave it out.
    const AnswerRecord hanakos = answerOf(Hanako, at(6, 12, 0, 0, 0, 1), MistakeKind::LittleUnder);
    {
        LocalHistory store(path);
        // Not in the order they were given, so the order must come from the times.
        for (const AnswerRecord& answer : { answers[2], hanakos, answers[0], answers[1] })
            ASSERT_TRUE(store.recorder.record(answer));
        EXPECT_EQ(store.file.condition(), HistoryCondition::Complete);
    }
    // The first store is gone by now, so what this one returns can only have come from the file.
    LocalHistory reopened(path);
    EXPECT_EQ(reopened.answers.answersOf(Taro), answers);
    EXPECT_EQ(reopened.answers.allAnswers(), (std::vector { answers[0], answers[1], hanakos, answers[2] }));
    EXPECT_EQ(reopened.file.condition(), HistoryCondition::Complete);
}

TEST(LocalHistory, theFileKeepsTheTimeAsLocalTextAndTheKeysAsAscii)
{
    ScratchFolder folder;
    const QString path = historyFilePath(folder.folder());
    {
        LocalHistory store(path);
        ASSERT_TRUE(store.recorder.record(answersOfEveryMode()[1]));
        // Read back, the time shows the clock the child saw.
        const QDateTime answeredAt = store.answers.answersOf(Taro).at(0).answeredAt;
        EXPECT_EQ(answeredAt.time(), QTime(9, 31, 0, 5));
        // 9 * 3600 is 32400 seconds, the +09:00 of the stored text checked below. The offset has
        // to survive the round trip, not just the instant.
        EXPECT_EQ(answeredAt.offsetFromUtc(), 9 * 3600);
    }
    const OtherConnection file(path);
    // The 5 milliseconds must be written as .005. With fields of fixed width and one offset, the
    // order of the texts is also the order of the times; a shorter .5 would mean half a second.
    EXPECT_EQ(file.value(QStringLiteral("SELECT answered_at FROM answers")),
              QStringLiteral("2025-01-06T09:31:00.005+09:00"));
    // Joins both columns with a space so that one value checks the two keys. They are words and
    // not enum numbers, so reordering an enum does not change what old files mean.
    EXPECT_EQ(file.value(QStringLiteral("SELECT mode || ' ' || kind FROM answers")),
              QStringLiteral("question-set faces-counted"));
}

TEST(LocalHistory, theSchemaIsMadeOnceHoweverOftenTheFileIsOpened)
{
    ScratchFolder folder;
    const QString path = historyFilePath(folder.folder());
    {
        LocalHistory first(path);
        // Opened while the first store is still alive, so the second one may meet a file whose
        // schema already stands and must use it as it is.
        LocalHistory second(path);
        ASSERT_TRUE(first.recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right)));
        ASSERT_TRUE(second.recorder.record(answerOf(Taro, at(3, 9, 1), MistakeKind::FarOff)));
        // The first store must count the answer written through the second, which makes 2. A store
        // that answered from its own memory would say 1.
        EXPECT_EQ(first.answers.answersOf(Taro).size(), 2U);
    }
    {
        LocalHistory third(path);
        ASSERT_TRUE(third.recorder.record(answerOf(Taro, at(3, 9, 2), MistakeKind::Right)));
        EXPECT_EQ(third.answers.answersOf(Taro).size(), 3U);
    }
    const OtherConnection file(path);
    // SQLite keeps user_version in the file itself, and it is 0 until a program sets it. The
    // stores above must leave it at 2, however many of them opened the file.
    EXPECT_EQ(file.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("2"));
    // Leaves out the objects SQLite makes for itself, whose names begin with sqlite_, and sorts
    // the rest so that the list has a fixed order. Any table or index added to the schema has to
    // be added here too.
    EXPECT_EQ(file.column(QStringLiteral("SELECT type || ' ' || name FROM sqlite_master"
                                         " WHERE name NOT LIKE 'sqlite_%' ORDER BY name")),
              (QStringList { QStringLiteral("table answers"), QStringLiteral("index answers_by_answer_id"),
                             QStringLiteral("index answers_by_child_and_time"),
                             QStringLiteral("index answers_by_class"), QStringLiteral("table unsent") }));
    // Write-ahead logging is a lasting property of the database file, so a connection that never
    // asked for it still reports it.
    EXPECT_EQ(file.value(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
}

// Class mode reads the file from a thread of its own: two stores meeting a
// new file at the same moment both come to use it, and no answer is lost.
TEST(LocalHistory, twoStoresMakingTheFileAtOnceBothRecord)
{
    // The two threads seldom meet in the same way twice, so the race is run 20 times, each time in
    // a new folder where the file has to be made again.
    for (int round = 0; round < 20; ++round) {
        ScratchFolder folder;
        const QString path = historyFilePath(folder.folder());
        // Each thread writes its own element, and the other thread's element is read only after
        // join, so no lock is needed.
        bool recorded[2] = { false, false };
        // The store is built inside the thread because a Qt database connection may be used only
        // by the thread that made it. The thread just notes its result; the expectations run on
        // the main thread.
        std::thread other([&] {
            LocalHistory store(path);
            recorded[1] = store.recorder.record(answerOf(Hanako, at(3, 9, 0), MistakeKind::Right));
        });
        {
            LocalHistory store(path);
            recorded[0] = store.recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right));
        }
        // Must come before recorded[1] is read and before the folder goes out of scope. Destroying
        // a std::thread that was not joined would end the whole program.
        other.join();
        EXPECT_TRUE(recorded[0] && recorded[1]) << "round " << round;
        EXPECT_EQ(LocalHistory(path).answers.allAnswers().size(), 2U) << "round " << round;
    }
}

TEST(LocalHistory, anEmptyFileBecomesTheStore)
{
    ScratchFolder folder;
    // To SQLite a file of zero bytes is an empty database, not a foreign file, so the store may
    // build its schema in it. One line of text is already enough for the opposite result, as the
    // next tests show.
    folder.write(storeName(), QByteArray());
    LocalHistory store(folder.path(storeName()));
    EXPECT_TRUE(store.recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right)));
    EXPECT_EQ(store.answers.answersOf(Taro).size(), 1U);
}

// The seed is fixed and the standard lays down the sequence of mt19937, so a failure can be
// repeated with the same bytes. The generator starts anew at each call: noise(4080) equals the
// first 4080 bytes of noise(4096).
QByteArray noise(int size)
{
    std::mt19937 random(20250303);
    QByteArray bytes;
    for (int index = 0; index < size; ++index)
        bytes.append(static_cast<char>(random() & 0xff));
    return bytes;
}

// The name is only printed with a failure, to tell which case of the loop it was.
struct ForeignFile {
    const char* name;
    QByteArray bytes;
};

// The second text is 24 bytes repeated 200 times, 4800 in all, so it is longer than one page of
// 4096. The last case passes the length 16 because the closing zero byte belongs to SQLite's
// header text; with 4080 bytes of noise it fills exactly one page. A right beginning alone must
// not turn NotADatabase into Damaged.
std::vector<ForeignFile> filesThatAreNotDatabases()
{
    return {
        { "a line of text", "Taro 12 right\n" },
        { "a page of text", QByteArray("child,seconds\r\nTaro,12\r\n").repeated(200) },
        { "random bytes", noise(4096) },
        { "the database header followed by noise", QByteArray("SQLite format 3\0", 16) + noise(4080) },
    };
}

TEST(LocalHistory, aFileThatIsNotADatabaseIsLeftByteForByteAndNothingIsRecorded)
{
    for (const ForeignFile& foreign : filesThatAreNotDatabases()) {
        ScratchFolder folder;
        folder.write(storeName(), foreign.bytes);
        {
            LocalHistory store(folder.path(storeName()));
            EXPECT_FALSE(store.recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right))) << foreign.name;
            EXPECT_EQ(store.file.condition(), HistoryCondition::NotADatabase) << foreign.name;
            // Refused because the file cannot be used, not because Taro has no answers: on a sound
            // store, removing an unknown name succeeds.
            EXPECT_FALSE(store.recorder.removeChild(Taro)) << foreign.name;
            EXPECT_TRUE(store.answers.allAnswers().empty()) << foreign.name;
            // Asked a second time, since the removal and the reading in between must not change
            // the verdict.
            EXPECT_EQ(store.file.condition(), HistoryCondition::NotADatabase) << foreign.name;
        }
        // Compared after the store's block has ended, so anything written while closing would be
        // noticed as well.
        EXPECT_EQ(folder.read(storeName()), foreign.bytes) << foreign.name;
        EXPECT_EQ(filesIn(folder), QStringList { storeName() }) << foreign.name;
    }
}

TEST(LocalHistory, aDamagedFileIsReportedBeforeTheFirstAnswer)
{
    ScratchFolder folder;
    folder.write(storeName(), "not a database");
    LocalHistory store(folder.path(storeName()));
    // No call to the recorder comes before this one, so asking for the condition must itself be
    // enough to find out what the file is.
    EXPECT_EQ(store.file.condition(), HistoryCondition::NotADatabase);
}

struct UnknownDatabase {
    const char* name;
    QStringList statements;
};

TEST(LocalHistory, aDatabaseThisProgramDidNotMakeIsLeftAloneAndTheStoreIsIncomplete)
{
    // Both are sound SQLite files, hence Incomplete and not NotADatabase. The first has a table
    // called answers but version 3, above the 2 this store writes, so the table's name must not be
    // enough to accept it. The second still has version 0, like an empty file, but already holds a
    // table.
    const std::vector<UnknownDatabase> databases {
        { "a newer version's store",
          { QStringLiteral("CREATE TABLE answers (child TEXT, extra TEXT)"),
            QStringLiteral("PRAGMA user_version = 3") } },
        { "another program's database", { QStringLiteral("CREATE TABLE notes (text TEXT)") } },
    };
    for (const UnknownDatabase& unknown : databases) {
        ScratchFolder folder;
        const QString path = folder.path(storeName());
        {
            // Opening the connection makes the file. Its block must end before the bytes are read
            // below, so that the statements are in the file and no connection is left open on it.
            const OtherConnection file(path);
            for (const QString& statement : unknown.statements)
                file.column(statement);
        }
        const QByteArray before = folder.read(storeName());
        {
            LocalHistory store(path);
            EXPECT_FALSE(store.recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right))) << unknown.name;
            EXPECT_EQ(store.file.condition(), HistoryCondition::Incomplete) << unknown.name;
            EXPECT_FALSE(store.recorder.removeChild(Taro)) << unknown.name;
        }
        EXPECT_EQ(folder.read(storeName()), before) << unknown.name;
        EXPECT_EQ(filesIn(folder), QStringList { storeName() }) << unknown.name;
    }
}

// The prepare step runs before the store is built, and the path is joined to the scratch folder
// only then, so a path such as data/ plus the store's name can point into a folder that does not
// exist.
struct UnusablePlace {
    const char* name;
    std::function<void(const ScratchFolder&)> prepare;
    QString path; // inside the scratch folder
};

TEST(LocalHistory, aPlaceThatCannotHoldTheFileMakesTheStoreIncomplete)
{
    const std::vector<UnusablePlace> places {
        { "a folder stands at the path",
          [](const ScratchFolder& folder) { QDir(folder.path(QString())).mkdir(storeName()); }, storeName() },
        { "the data folder is a plain file",
          [](const ScratchFolder& folder) { folder.write(QStringLiteral("data"), "x"); },
          QStringLiteral("data/") + storeName() },
        { "the data folder is missing", [](const ScratchFolder&) {}, QStringLiteral("data/") + storeName() },
    };
    for (const UnusablePlace& place : places) {
        ScratchFolder folder;
        place.prepare(folder);
        // Taken after the preparation, so the comparison at the end shows only what the store did.
        // For the missing data folder it proves that the store does not create the folder on its
        // own.
        const QStringList before = filesIn(folder);
        LocalHistory store(folder.path(place.path));
        EXPECT_FALSE(store.recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right))) << place.name;
        EXPECT_EQ(store.file.condition(), HistoryCondition::Incomplete) << place.name;
        EXPECT_FALSE(store.recorder.removeChild(Taro)) << place.name;
        EXPECT_TRUE(store.answers.answersOf(Taro).empty()) << place.name;
        EXPECT_EQ(filesIn(folder), before) << place.name;
    }
}

// Permissions do not bind root, so as root the store runs in a child process
// that has become the unprivileged user "nobody" first, owning the folder
// (and the file, when one is given).
void becomeUnprivilegedIfRoot(const QString& folder, const QString& file = QString())
{
    if (geteuid() != 0)
        return;
    constexpr uid_t nobody = 65534;
    const auto own
        = [](const QString& path) { return chown(QFile::encodeName(path).constData(), nobody, nobody) == 0; };
    // The order matters: chown and setgid need root's rights, which setuid gives away, so setuid
    // comes last. If any step fails, the process leaves with 3, a code the checks of these tests
    // do not use, so a failed preparation is not mistaken for a failed check.
    if (!own(folder) || (!file.isEmpty() && !own(file)) || setgid(nobody) != 0 || setuid(nobody) != 0)
        _exit(3);
}

TEST(LocalHistory, aReadOnlyDataFolderMakesTheStoreIncomplete)
{
    // In this style gtest starts the test program anew for the child process, so the lines before
    // EXPECT_EXIT run there as well. gtest restores its flags after each test, so every test that
    // needs the style sets it. Of the exit codes, 10 means the answer was accepted, 11 a wrong
    // condition and 12 that something was made in the folder.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScratchFolder folder;
    const QString directory = folder.path(QString());
    // Exit code 0: refused, reported, and no file made.
    EXPECT_EXIT(
        {
            becomeUnprivilegedIfRoot(directory);
            QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            LocalHistory store(historyFilePath(directory));
            const bool refused = !store.recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right));
            const bool reported = store.file.condition() == HistoryCondition::Incomplete;
            const bool nothingMade = QDir(directory).isEmpty();
            _exit(refused ? (reported ? (nothingMade ? 0 : 12) : 11) : 10);
        },
        ::testing::ExitedWithCode(0), "");
    QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(LocalHistory, oneLostAnswerKeepsTheStoreIncompleteAfterRecordingWorksAgain)
{
    ScratchFolder folder;
    // The folder named data does not exist yet, so the first answer has nowhere to go.
    LocalHistory store(historyFilePath(folder.path(QStringLiteral("data"))));
    EXPECT_FALSE(store.recorder.record(answerOf(Taro, at(3, 9, 0), MistakeKind::Right)));
    // The same store object goes on after this. It must try to open the file again at the next
    // answer instead of holding on to its first failure.
    ASSERT_TRUE(QDir(folder.path(QString())).mkdir(QStringLiteral("data")));
    const AnswerRecord later = answerOf(Taro, at(3, 9, 1), MistakeKind::Right);
    EXPECT_TRUE(store.recorder.record(later));
    // Only the later answer is there: the lost one is not kept in memory and written afterwards,
    // which is why the condition stays Incomplete and the count stays 1.
    EXPECT_EQ(store.answers.answersOf(Taro), std::vector { later });
    EXPECT_EQ(store.file.condition(), HistoryCondition::Incomplete);
    EXPECT_EQ(store.file.lostAnswers(), 1);
}

// A store of a few pages, written and closed, as a run leaves it.
QByteArray closedStoreOfAnswers(int count)
{
    // The store's block ends before the file is read, because until then answers may still be in
    // the log beside it. Times run on by one second: index 299 gives minute 4 and second 59, so
    // 9:04:59. The minute stays valid up to a count of 3600. EXPECT is used since ASSERT cannot
    // stand in a function that returns a value.
    ScratchFolder folder;
    const QString path = historyFilePath(folder.folder());
    {
        LocalHistory store(path);
        for (int index = 0; index < count; ++index)
            EXPECT_TRUE(store.recorder.record(answerOf(Taro, at(3, 9, index / 60, index % 60), MistakeKind::FarOff)));
    }
    return folder.read(storeName());
}

// A record cut short, by a full disk or a copy that stopped, or with a page
// overwritten, is still a database to SQLite, only a broken one: it is
// called damaged, not foreign, whether SQLite finds it out on opening or at
// the first answer.
TEST(LocalHistory, aTruncatedOrBrokenStoreIsDamagedAndLeftByteForByte)
{
    const QByteArray whole = closedStoreOfAnswers(300);
    // The cuts make sense only on a file of many pages, so at least 32768 bytes are required. Were
    // it 40960 bytes long, the cut in the middle would keep 20480 + 123 = 20603 bytes: five whole
    // pages and a piece of the sixth.
    ASSERT_GT(whole.size(), 8 * 4096);
    QByteArray secondPageBroken = whole;
    // Replaces as many bytes as it takes out, so the length still fits the page count and only the
    // content of the page is wrong.
    secondPageBroken.replace(4096, 4096, noise(4096));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        { "cut within the header", whole.left(60) },
        { "cut within the first page", whole.left(1000) },
        { "cut after the first page", whole.left(4096) },
        { "cut in the middle", whole.left(whole.size() / 2 + 123) },
        { "cut one page short", whole.left(whole.size() - 4096) },
        { "the second page overwritten", secondPageBroken },
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        folder.write(storeName(), c.bytes);
        {
            LocalHistory store(folder.path(storeName()));
            store.recorder.openForAnswers(answerOf(Taro, at(4, 8, 59), MistakeKind::Right));
            EXPECT_FALSE(store.recorder.record(answerOf(Taro, at(4, 9, 0), MistakeKind::Right))) << c.name;
            EXPECT_EQ(store.file.condition(), HistoryCondition::Damaged) << c.name;
            EXPECT_TRUE(store.answers.answersOf(Taro).empty()) << c.name;
            // Tried a second time because the verdict must hold: a later answer is refused too and
            // the condition does not slip to another value.
            EXPECT_FALSE(store.recorder.record(answerOf(Taro, at(4, 9, 1), MistakeKind::Right))) << c.name;
            EXPECT_EQ(store.file.condition(), HistoryCondition::Damaged) << c.name;
            // Two refused records make 2. Opening ahead met the same broken file but had no answer
            // to lose, so it is not counted.
            EXPECT_EQ(store.file.lostAnswers(), 2) << c.name;
        }
        EXPECT_EQ(folder.read(storeName()), c.bytes) << c.name;
        EXPECT_EQ(filesIn(folder), QStringList { storeName() }) << c.name;
    }
}

// Opening ahead of the first answer makes the file, or on a history an
// earlier run closed starts a new log, so that the disk is waited for then
// and not at the answer.
TEST(LocalHistory, openingForAnswersMakesTheStoreOrStartsItsLogBeforeAnyAnswer)
{
    ScratchFolder folder;
    const QString path = historyFilePath(folder.folder());
    // SQLite names the write-ahead log after the database file with -wal added, and keeps it in
    // the same folder.
    const QString log = path + QStringLiteral("-wal");
    const AnswerRecord earlier = answerOf(Taro, at(2, 9, 0), MistakeKind::FarOff);
    {
        LocalHistory store(path);
        store.recorder.openForAnswers(answerOf(Taro, at(4, 8, 59), MistakeKind::Right));
        EXPECT_TRUE(folder.exists(storeName()));
        EXPECT_EQ(store.file.condition(), HistoryCondition::Complete);
        // The record handed to openForAnswers must not stay behind as an answer; only those given
        // to record count.
        EXPECT_TRUE(store.answers.allAnswers().empty());
        ASSERT_TRUE(store.recorder.record(earlier));
    }
    // Were a log left over from the first store, the size check below would pass without
    // openForAnswers having written anything.
    ASSERT_FALSE(QFileInfo::exists(log)) << "closing writes the log into the file";
    LocalHistory store(path);
    store.recorder.openForAnswers(answerOf(Taro, at(4, 8, 59), MistakeKind::Right));
    EXPECT_GT(QFileInfo(log).size(), 0) << "the log holds the first write of the run";
    // The log has grown, yet the history still holds just the earlier answer, so the write made on
    // opening leaves no trace in what is read.
    EXPECT_EQ(store.answers.answersOf(Taro), std::vector { earlier });
    const AnswerRecord later = answerOf(Taro, at(3, 9, 0), MistakeKind::Right);
    ASSERT_TRUE(store.recorder.record(later));
    EXPECT_EQ(store.answers.answersOf(Taro), (std::vector { earlier, later }));
    EXPECT_EQ(OtherConnection(path).value(QStringLiteral("PRAGMA user_version")), QStringLiteral("2"));
}

TEST(LocalHistory, openingForAnswersLeavesAFileThatIsNotADatabaseAlone)
{
    ScratchFolder folder;
    folder.write(storeName(), "kazu,8\n");
    LocalHistory store(folder.path(storeName()));
    store.recorder.openForAnswers(answerOf(Taro, at(4, 8, 59), MistakeKind::Right));
    // No answer was recorded here, so it is the opening ahead that must recognise the foreign file
    // and leave it unwritten.
    EXPECT_EQ(store.file.condition(), HistoryCondition::NotADatabase);
    EXPECT_EQ(folder.read(storeName()), QByteArray("kazu,8\n"));
    EXPECT_EQ(filesIn(folder), QStringList { storeName() });
}

// Exit codes of the read-only store's process, one for each check that failed.
enum ReadOnlyCheck : int {
    AllHeld = 0,
    // The names below count on from here: AnswersNotRead is 21 and FilesLeftBeside 25. Starting at
    // 20 keeps them apart from the 3 of a failed change of user.
    NotReadOnlyBeforeAnswers = 20,
    AnswersNotRead,
    AnswerRecorded,
    NotReadOnlyAfterAnswers,
    LossNotCounted,
    FilesLeftBeside,
};

// Returns at the first check that fails, since the later ones build on it. The store's block
// closes before the folder is listed, so files that SQLite removes on closing do not count as left
// behind.
int checkReadOnlyStore(const QString& directory, const QString& file)
{
    {
        LocalHistory store(file);
        if (store.file.condition() != HistoryCondition::ReadOnly)
            return NotReadOnlyBeforeAnswers;
        // The 2 matches the two answers of the store that the test copies into place; both have to
        // be readable although nothing can be written.
        if (store.answers.answersOf(Taro).size() != 2)
            return AnswersNotRead;
        store.recorder.openForAnswers(answerOf(Taro, at(4, 8, 59), MistakeKind::Right));
        if (store.recorder.record(answerOf(Taro, at(4, 9, 0), MistakeKind::Right)))
            return AnswerRecorded;
        if (store.file.condition() != HistoryCondition::ReadOnly)
            return NotReadOnlyAfterAnswers;
        // One record was refused, so the count is 1; openForAnswers before it adds nothing.
        if (store.file.lostAnswers() != 1)
            return LossNotCounted;
    }
    const QStringList left = QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    return left == QStringList { storeName() } ? AllHeld : FilesLeftBeside;
}

// A history the user may only read (a copy from another account, a folder
// on a read-only medium) shows what it holds and gains nothing, not even
// the log and index files SQLite makes beside a database it opens.
TEST(LocalHistory, aReadOnlyStoreIsReadAndLeavesNoFilesBeside)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QByteArray twoAnswers = closedStoreOfAnswers(2);
    const struct {
        const char* name;
        bool fileWritable;
        bool folderWritable;
    } cases[] = {
        { "a read-only file in a writable folder", false, true },
        { "a writable file in a read-only folder", true, false },
        { "both read-only", false, false },
    };
    for (const auto& c : cases) {
        ScratchFolder scratch;
        // A name that must be escaped where SQLite takes the file as a URI.
        const QString directory = scratch.path(QStringLiteral("記録 #1?%20"));
        // Left unescaped in a URI, the # would cut the path short, the ? would begin the
        // parameters and %20 would be read as a space, so SQLite would look for another file.
        ASSERT_TRUE(QDir().mkdir(directory));
        // The unprivileged user is made owner of the inner folder and the file only. To reach them
        // it must be able to pass through the scratch folder, which takes the execute right for
        // others.
        QFile::setPermissions(scratch.path(QString()),
                              QFile::permissions(scratch.path(QString())) | QFileDevice::ExeOther);
        const QString file = directory + QLatin1Char('/') + storeName();
        QFile store(file);
        ASSERT_TRUE(store.open(QIODevice::WriteOnly) && store.write(twoAnswers) == twoAnswers.size());
        // Pushes buffered bytes to the disk, so that the store finds the whole database.
        store.close();
        // The owner is changed before the rights are taken away. Only the owner's rights are set
        // here, so the process has to own the file and the folder for them to decide what it may
        // do.
        EXPECT_EXIT(
            {
                becomeUnprivilegedIfRoot(directory, file);
                QFile::setPermissions(file,
                                      QFileDevice::ReadOwner
                                          | (c.fileWritable ? QFileDevice::WriteOwner : QFileDevice::Permissions()));
                QFile::setPermissions(directory,
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                          | (c.folderWritable ? QFileDevice::WriteOwner : QFileDevice::Permissions()));
                _exit(checkReadOnlyStore(directory, file));
            },
            ::testing::ExitedWithCode(AllHeld), "")
            << c.name << " (exit codes: see ReadOnlyCheck)";
        QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(written.readAll(), twoAnswers) << c.name;
        EXPECT_EQ(QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList { storeName() })
            << c.name;
    }
}

TEST(LocalHistory, removingAChildRemovesExactlyThatNamesAnswers)
{
    ScratchFolder folder;
    const QString path = historyFilePath(folder.folder());
    // Names that a loose comparison would mix up: a longer one beginning with Taro's, the same
    // sound in katakana, and two that differ only in the case of one letter.
    const QStringList children { Taro, QStringLiteral("たろうくん"), QStringLiteral("タロウ"), QStringLiteral("Taro"),
                                 QStringLiteral("taro") };
    {
        LocalHistory store(path);
        // The children take turns within each minute, so the answers to be removed lie between
        // those that must stay, and equal times occur under different names.
        for (int minute = 0; minute < 2; ++minute)
            for (const QString& child : children)
                ASSERT_TRUE(store.recorder.record(answerOf(child, at(3, 9, minute), MistakeKind::Right)));
        EXPECT_TRUE(store.recorder.removeChild(Taro));
        EXPECT_TRUE(store.recorder.removeChild(QStringLiteral("taro")));
        // A name without answers removes nothing and is no failure.
        EXPECT_TRUE(store.recorder.removeChild(QStringLiteral("じろう")));
    }
    LocalHistory reopened(path);
    for (const QString& child : children) {
        const bool removed = child == Taro || child == QStringLiteral("taro");
        EXPECT_EQ(reopened.answers.answersOf(child).size(), removed ? 0U : 2U) << child.toStdString();
    }
    // Five names with two answers each make 10; removing two of the names takes away 4 and leaves
    // 6.
    EXPECT_EQ(reopened.answers.allAnswers().size(), 6U);
}

// Hanako's answers in March 2025, and Kenta's on the same days, which none of
// her figures may count.
class HandBuiltHistory : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so no figure is checked against a
    // half-filled history.
    void SetUp() override
    {
        // Holds just the fields the figures depend on; the rest of each record comes from
        // answerOf.
        struct Row {
            QDateTime time;
            QuizMode mode;
            int level;
            MistakeKind kind;
            double seconds;
            int turns;
            bool hint;
        };
        // Out of time order on purpose, so a sorted result cannot come from the order of writing.
        // Two rows sit on the edge of a day: 23:59:59.999 still belongs to the 3rd and 0:00
        // already to the 5th. Changing a row changes the expected figures of several tests below.
        const std::vector<Row> rows {
            { at(6, 8, 5), QuizMode::MagicBlocks, 3, MistakeKind::LittleOver, 12, 0, false },
            { at(1, 23, 0), QuizMode::MagicBlocks, 1, MistakeKind::NoAnswer, 15, 0, false },
            { at(3, 9, 0), QuizMode::MagicBlocks, 1, MistakeKind::Right, 4, 0, false },
            { at(5, 0, 0), QuizMode::QuestionSet, 0, MistakeKind::FarOff, 20, 0, false },
            { at(3, 9, 1), QuizMode::MagicBlocks, 1, MistakeKind::LittleOver, 9, 2, false },
            { at(3, 23, 59, 59, 999), QuizMode::MagicBlocks, 2, MistakeKind::Right, 6, 0, true },
            { at(5, 10, 0), QuizMode::Review, 0, MistakeKind::OnlyCubesThatShow, 7, 1, true },
            { at(6, 8, 0), QuizMode::MagicBlocks, 2, MistakeKind::Right, 5, 0, false },
        };
        for (const Row& row : rows) {
            AnswerRecord answer = answerOf(Hanako, row.time, row.kind);
            answer.mode = row.mode;
            answer.level = row.level;
            answer.seconds = row.seconds;
            answer.turns = row.turns;
            answer.hintOpened = row.hint;
            ASSERT_TRUE(store.recorder.record(answer));
        }
        // The answer on the 5th has the same time as one of Hanako's, so only the name can tell
        // the two apart.
        for (const QDateTime& time : { at(3, 10, 0), at(4, 10, 0), at(5, 10, 0) })
            ASSERT_TRUE(store.recorder.record(answerOf(Kenta, time, MistakeKind::FacesCounted)));
    }

    const QString Kenta = QStringLiteral("けんた");
    // Must be declared before the store: members are built in this order and destroyed in reverse,
    // so the folder is there when the store takes its path and outlives it.
    ScratchFolder folder;
    LocalHistory store { historyFilePath(folder.folder()) };
};

TEST_F(HandBuiltHistory, everyDayOfTheRangeIsCountedDaysWithoutAnswersAsZero)
{
    // The figures are right answers, then wrong ones. On the 3rd, those at 9:00 and 23:59:59.999
    // are right and the one at 9:01 is wrong, hence 2 and 1. The answer on the 1st lies before the
    // range and is not counted.
    EXPECT_EQ(store.answers.answersPerDay(Hanako, QDate(2025, 3, 2), QDate(2025, 3, 6)),
              (std::vector<DayCount> { { QDate(2025, 3, 2), 0, 0 },
                                       { QDate(2025, 3, 3), 2, 1 },
                                       { QDate(2025, 3, 4), 0, 0 },
                                       { QDate(2025, 3, 5), 0, 2 },
                                       { QDate(2025, 3, 6), 1, 1 } }));
    EXPECT_EQ(store.answers.answersPerDay(Hanako, QDate(2025, 3, 4), QDate(2025, 3, 4)),
              (std::vector<DayCount> { { QDate(2025, 3, 4), 0, 0 } }));
    // A range that ends before it begins gives an empty list, not a failure.
    EXPECT_TRUE(store.answers.answersPerDay(Hanako, QDate(2025, 3, 6), QDate(2025, 3, 5)).empty());
}

TEST_F(HandBuiltHistory, mistakeKindsCountWrongAnswersOnlyFromTheStartOfTheGivenDay)
{
    // Without a day the whole history counts: five of the eight answers are wrong, and an answer
    // left empty is one of them. A kind that did not occur is absent from the map, not present
    // with 0.
    EXPECT_EQ(store.answers.mistakeKinds(Hanako, std::nullopt),
              (std::map<MistakeKind, int> { { MistakeKind::NoAnswer, 1 },
                                            { MistakeKind::OnlyCubesThatShow, 1 },
                                            { MistakeKind::LittleOver, 2 },
                                            { MistakeKind::FarOff, 1 } }));
    // The FarOff at 0:00 on the 5th is still in. The LittleOver of the 3rd drops out, leaving 1 of
    // 2, and so does the NoAnswer of the 1st.
    EXPECT_EQ(store.answers.mistakeKinds(Hanako, QDate(2025, 3, 5)),
              (std::map<MistakeKind, int> {
                  { MistakeKind::OnlyCubesThatShow, 1 }, { MistakeKind::LittleOver, 1 }, { MistakeKind::FarOff, 1 } }));
    EXPECT_TRUE(store.answers.mistakeKinds(Hanako, QDate(2025, 3, 7)).empty());
}

TEST_F(HandBuiltHistory, answersSinceADayStartAtItsMidnightOldestFirstForTheChildOnly)
{
    const auto timesSince = [this](QDate first) {
        std::vector<QDateTime> times;
        for (const AnswerRecord& answer : store.answers.answersSince(Hanako, first)) {
            EXPECT_EQ(answer.child, Hanako);
            times.push_back(answer.answeredAt);
        }
        return times;
    };
    EXPECT_EQ(timesSince(QDate(2025, 3, 5)), (std::vector { at(5, 0, 0), at(5, 10, 0), at(6, 8, 0), at(6, 8, 5) }));
    // Starting on a day without answers must simply go on to the next answer, here midnight on the
    // 5th.
    EXPECT_EQ(timesSince(QDate(2025, 3, 4)), timesSince(QDate(2025, 3, 5))) << "nothing on the 4th";
    EXPECT_EQ(timesSince(QDate(2025, 3, 1)).size(), 8U);
    EXPECT_TRUE(timesSince(QDate(2025, 3, 7)).empty());
}

TEST_F(HandBuiltHistory, theLevelIsFollowedThroughTheMagicBlockQuizOnly)
{
    // Six of the eight answers remain: the QuestionSet and Review rows carry level 0 and would
    // look like a fall to the bottom. Each answer gives a point of its own even when the level has
    // not changed, as the three points at level 1 show.
    EXPECT_EQ(store.answers.levelOverTime(Hanako),
              (std::vector<LevelPoint> { { at(1, 23, 0), 1 },
                                         { at(3, 9, 0), 1 },
                                         { at(3, 9, 1), 1 },
                                         { at(3, 23, 59, 59, 999), 2 },
                                         { at(6, 8, 0), 2 },
                                         { at(6, 8, 5), 3 } }));
}

// Three rows have turns or a hint: one only turns, one only a hint and one both, which counts
// once, so the figure is 3 and not 4. A child without answers gets totals equal to default ones,
// so the median needs no answers to exist.
TEST_F(HandBuiltHistory, totalsCountAnswersRightOnesAndThoseAfterTurningOrAHint)
{
    // Seconds 4 5 6 7 9 12 15 20: the two middle ones are 7 and 9.
    EXPECT_EQ(store.answers.totals(Hanako),
              (HistoryTotals { .answers = 8, .right = 3, .medianSeconds = 8, .turnedOrHint = 3 }));
    EXPECT_EQ(store.answers.totals(QStringLiteral("じろう")), HistoryTotals {});
}

TEST_F(HandBuiltHistory, theLastWrongAnswersComeNewestFirstUpToTheLimit)
{
    const auto timesOf = [](const std::vector<AnswerRecord>& answers) {
        std::vector<QDateTime> times;
        for (const AnswerRecord& answer : answers)
            times.push_back(answer.answeredAt);
        return times;
    };
    // The right answer at 8:00 on the 6th lies between these two and is passed over, so the limit
    // counts wrong answers only and not answers looked at.
    EXPECT_EQ(timesOf(store.answers.lastWrongAnswers(Hanako, 2)), (std::vector { at(6, 8, 5), at(5, 10, 0) }));
    EXPECT_EQ(timesOf(store.answers.lastWrongAnswers(Hanako, 10)),
              (std::vector { at(6, 8, 5), at(5, 10, 0), at(5, 0, 0), at(3, 9, 1), at(1, 23, 0) }));
    // A limit of 0 means none at all, not no limit. The limit of 10 above is larger than the five
    // wrong answers there are and simply returns those.
    EXPECT_TRUE(store.answers.lastWrongAnswers(Hanako, 0).empty());
    EXPECT_EQ(store.answers.lastWrongAnswers(Hanako, 1).front().kind, MistakeKind::LittleOver);
}

TEST(LocalHistory, theMedianIsTheMiddleTimeOrTheMeanOfTheTwoMiddleOnes)
{
    // The times are given unsorted: 4, 1, 3, 10 becomes 1, 3, 4, 10, and the mean of 3 and 4 is
    // 3.5. Equal times each count: 2, 2, 9, 9, 9 has 9 in the middle, whereas dropping the repeats
    // would give 5.5.
    const std::vector<std::pair<std::vector<double>, double>> cases {
        { { 3.5 }, 3.5 }, { { 5, 1, 3 }, 3 }, { { 4, 1, 3, 10 }, 3.5 }, { { 9, 2, 9, 2, 9 }, 9 }, { { 2, 8 }, 5 },
    };
    ScratchFolder folder;
    LocalHistory store(historyFilePath(folder.folder()));
    for (std::size_t index = 0; index < cases.size(); ++index) {
        // A name for each case lets them share one store without their times running together.
        const QString child = QStringLiteral("child %1").arg(index);
        int minute = 0;
        for (double seconds : cases[index].first) {
            AnswerRecord answer = answerOf(child, at(3, 9, minute++), MistakeKind::Right);
            answer.seconds = seconds;
            ASSERT_TRUE(store.recorder.record(answer));
        }
        EXPECT_DOUBLE_EQ(store.answers.totals(child).medianSeconds, cases[index].second) << index;
    }
}

} // namespace
} // namespace hakoron
