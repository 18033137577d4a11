/*
 * Checks the figures and texts that a ParentReport works out from one child's stored answers. The
 * fixture writes hand-built answers into a real store in a scratch folder, then builds a report
 * from that store for a fixed day, so answers have to be recorded before the report is asked for.
 * Answers by a sibling are mixed in to show that they do not leak into the figures. Other tests
 * call the small helpers for level text, level steps and the count axis directly, with tables of
 * cases. The last group puts broken files or folders where the store belongs and reads the note
 * that explains why figures may be short.
 */
#include "parent/ParentReport.h"
#include "HistoryFixtures.h"
#include "parent/ParentCharts.h"
#include "support/ScratchFolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace hakoron {

// Failures show the rows as text; gtest finds these by their name.
// NOLINTBEGIN(readability-identifier-naming)
void PrintTo(const KindRow& row, std::ostream* out)
{
    *out << "{ " << row.name.toStdString() << ", " << row.allTime << ", " << row.lastWeek << ", "
         << row.suggestion.toStdString() << " }";
}

// The five fields are finished texts, so they are joined in order as they stand and a wrong one
// can be told by its place.
void PrintTo(const TotalsText& totals, std::ostream* out)
{
    *out << "{ "
         << QStringList { totals.answers, totals.rightShare, totals.level, totals.medianSeconds,
                          totals.turnedOrHintShare }
                .join(QStringLiteral(", "))
                .toStdString()
         << " }";
}
// In DiagnosisReportTest.cpp.
void PrintTo(const WeekShare& week, std::ostream* out);
// NOLINTEND(readability-identifier-naming)

namespace {

using testing::answerOf;
using testing::at;
using testing::ScratchFolder;

using testing::Hanako;
using testing::Taro;
// The report takes its day from here and not from the clock, so the windows counted back from it
// (seven, fourteen and thirty days) stay the same whenever the tests run.
const QDate Today(2025, 3, 20);

// A store of hand-built answers in a scratch folder; the report is Taro's.
class ParentReportTest : public ::testing::Test {
protected:
    // ASSERT_TRUE leaves only this helper: a failed write marks the test as failed, but the test
    // itself runs on with the answer absent.
    void record(const AnswerRecord& answer) { ASSERT_TRUE(store.recorder.record(answer)); }
    void record(const QString& child, const QDateTime& answeredAt, MistakeKind kind)
    {
        record(answerOf(child, answeredAt, kind));
    }
    // Built afresh from the store on each call, so it sees what was recorded up to then. The level
    // is handed in and not worked out from the answers.
    ParentReport report(int level = 3) const { return ParentReport(store.answers, Taro, Today, level); }

    // Must stay above store: members are made in this order, and the store's path comes from the
    // folder. They are destroyed in reverse, so the store goes before its folder does.
    ScratchFolder folder;
    LocalHistory store { historyFilePath(folder.folder()) };
};

// The last seven days run from 3/14 at midnight to the end of today.
TEST_F(ParentReportTest, kindsComeMostFrequentFirstWithTheirNamesSuggestionsAndLastWeek)
{
    // Three in all, of which only 3/15 falls in the last seven days: the row expects 3 and 1.
    for (const QDateTime& time : { at(1, 10, 0), at(2, 10, 0), at(15, 10, 0) })
        record(Taro, time, MistakeKind::LittleUnder);
    // The last of these is on 3/13 at 23:59, one minute before the seven days begin, so the row
    // expects 3 and 0.
    for (const QDateTime& time : { at(3, 10, 0), at(4, 10, 0), at(13, 23, 59) })
        record(Taro, time, MistakeKind::FarOff);
    // Midnight on 3/14 is the first moment that counts as last week, so this one answer gives 1
    // and 1.
    record(Taro, at(14, 0, 0), MistakeKind::OnlyCubesThatShow);
    // Neither a right answer nor a sibling's mistake may add a row; the expected list has just
    // three.
    record(Taro, at(20, 9, 0), MistakeKind::Right);
    record(Hanako, at(20, 9, 0), MistakeKind::NoAnswer);

    // Name and suggestion come from the same functions the kinds are named by, so these rows test
    // the choice, order and counts. The literal name further down pins the wording of one of them.
    const auto row = [](MistakeKind kind, int allTime, int lastWeek) {
        return KindRow { kind, mistakeKindName(kind), allTime, lastWeek, mistakeKindSuggestion(kind) };
    };
    // Little-under and far-off are as frequent; the order they are checked in decides.
    EXPECT_EQ(report().kinds(),
              (std::vector<KindRow> { row(MistakeKind::LittleUnder, 3, 1), row(MistakeKind::FarOff, 3, 0),
                                      row(MistakeKind::OnlyCubesThatShow, 1, 1) }));
    EXPECT_EQ(report().kinds()[2].name.toStdString(), "見えているブロックだけ");
}

TEST_F(ParentReportTest, totalsGiveTheSharesInPercentTheMedianAndTheLevel)
{
    // Four of five are right, which gives 80%. The seconds sort to 2, 4, 6, 9, 30 with 6 in the
    // middle, where a mean would give 10.2. Two of the five were turned or had the hint open,
    // which gives 40%; counting the first one twice would give 60%.
    const struct {
        MistakeKind kind;
        double seconds;
        int turns;
        bool hint;
    } answers[] = {
        { MistakeKind::Right, 2, 1, true }, // turned and hint: counted once
        { MistakeKind::Right, 4, 0, true },    { MistakeKind::Right, 6, 0, false },
        { MistakeKind::FarOff, 30, 0, false }, { MistakeKind::Right, 9, 0, false },
    };
    // Moves on by one with each answer, so that no two of Taro's share a time.
    int minute = 0;
    for (const auto& given : answers) {
        AnswerRecord answer = answerOf(Taro, at(20, 9, minute++), given.kind);
        answer.seconds = given.seconds;
        answer.turns = given.turns;
        answer.hintOpened = given.hint;
        record(answer);
    }
    // Were this counted too, the total would be 6 and the share of right answers 67%.
    record(Hanako, at(20, 9, 0), MistakeKind::FarOff);
    EXPECT_EQ(report(5).totals(),
              (TotalsText { QStringLiteral("5問"), QStringLiteral("80%"), QStringLiteral("レベル 5"),
                            QStringLiteral("6.0秒"), QStringLiteral("40%") }));
}

// The diagnosis weighs Taro's own answers of the last fourteen days, the
// practice left out: practice poses only heaps that show its kind.
TEST_F(ParentReportTest, theDiagnosisWeighsTheLastFourteenDaysWithoutPractice)
{
    // 8 cubes, 7 show: every kind can show. One cube: only faces can.
    const QString block = testing::heapWithCubesAt({ 0, 1, 4, 5, 16, 17, 20, 21 });
    // Nothing is hidden in a single cube, so these answers add to the faces count (6) but not to
    // the other two kinds (4).
    const QString oneCube = testing::heapWithCubesAt({ 0 });
    const auto answer = [](const QString& child, int day, const QString& heap, MistakeKind kind) {
        AnswerRecord made = answerOf(child, at(day, 9, 0), kind);
        made.heap = heap;
        return made;
    };
    // The kind practised goes into setName as its key, while the last argument is how the answer
    // turned out. The two are independent: a practice aimed at hidden cubes can be answered right.
    const auto practice = [&](MistakeKind aimedAt, int day, MistakeKind kind) {
        AnswerRecord made = answer(Taro, day, block, kind);
        made.mode = QuizMode::Practice;
        made.setName = mistakeKindKey(aimedAt);
        return made;
    };
    const MistakeKind hidden = MistakeKind::OnlyCubesThatShow;
    const MistakeKind faces = MistakeKind::FacesCounted;
    // Fourteen days back from 3/20 start on 3/7. On the block that leaves three hidden-cube
    // mistakes and one right answer, so 3 of 4. The two one-cube answers raise only the faces
    // count, to 6. The three practice mistakes with faces and Hanako's two are left out, so faces
    // stays at 0.
    for (const AnswerRecord& given : {
             answer(Taro, 6, block, hidden), // 3/6: the fifteenth day back
             answer(Taro, 7, block, hidden),
             answer(Taro, 12, block, hidden),
             answer(Taro, 19, block, hidden),
             answer(Taro, 19, block, MistakeKind::Right),
             answer(Taro, 19, oneCube, MistakeKind::Right),
             answer(Taro, 20, oneCube, MistakeKind::Right),
             practice(faces, 20, faces),
             practice(faces, 20, faces),
             practice(faces, 20, faces),
             practice(hidden, 20, MistakeKind::Right),
             practice(hidden, 20, MistakeKind::Right),
             answer(Hanako, 20, block, faces),
             answer(Hanako, 20, block, faces),
         })
        record(given);

    // Copied into a local because the report it comes from is a temporary that is gone after this
    // statement; weeks below refers to this copy.
    const DiagnosisReport diagnosis = report().diagnosis();
    EXPECT_EQ(diagnosis.diagnosis().kinds(),
              (std::array<KindEvidence, 3> { KindEvidence { hidden, 3, 4, KindFinding::MainKind, 0 },
                                             { MistakeKind::OnlySeenFromAbove, 0, 4, KindFinding::CannotTellYet, 4 },
                                             { faces, 0, 6, KindFinding::CannotTellYet, 2 } }));
    // The weeks below are counted for this kind, so their figures mean nothing if another one is
    // followed.
    ASSERT_EQ(diagnosis.followedKind(), hidden);
    const std::vector<WeekShare>& weeks = diagnosis.weeks();
    ASSERT_EQ(weeks.size(), 8u);
    // The week from 3/7 holds the answers of 3/7 and 3/12, both wrong in this way: 2 of 2, with no
    // practice.
    EXPECT_EQ(weeks[6], (WeekShare { QDate(2025, 3, 7), 2, 2, 0 }));
    // On 3/19 one of two block answers was wrong. The one-cube answers do not count for this kind,
    // and the 2 at the end are the two practices aimed at it; the three aimed at faces are not
    // among them.
    EXPECT_EQ(weeks[7], (WeekShare { QDate(2025, 3, 14), 1, 2, 2 })) << "the practice marks the week only";
    // The answer of 3/6, too old for the evidence above, still gives its own week 1 of 1.
    EXPECT_EQ(weeks[5], (WeekShare { QDate(2025, 2, 28), 1, 1, 0 })) << "the eight weeks reach past the fourteen days";
}

TEST(LevelText, namesTheLevelOrSaysEveryLevelIsPassed)
{
    // The cases sit at the edges: 0 has no level to name, 21 is still named by its number, and 22
    // turns into the text for having passed them all.
    const struct {
        int level;
        const char16_t* text;
    } cases[] = { { 0, u"—" }, { 1, u"レベル 1" }, { 21, u"レベル 21" }, { 22, u"全レベル合格" } };
    // Both sides are turned into std::string so that a failure prints them as text.
    for (const auto& c : cases)
        EXPECT_EQ(levelText(c.level).toStdString(), QString::fromUtf16(c.text).toStdString());
}

TEST_F(ParentReportTest, wrongAnswersComeNewestFirstWithTheirTestAndAnswerAsText)
{
    // The three answers differ in mode, because the third column depends on it: a level for this
    // one, set name and question number for the next, and the number alone for the review.
    AnswerRecord magic = answerOf(Taro, at(17, 16, 40), MistakeKind::LittleUnder);
    magic.level = 4;
    magic.typedAnswer = QStringLiteral("9");
    magic.rightCount = 10;
    // The hour and minute have one digit each, so the expected 07:05 also checks the leading
    // zeros.
    AnswerRecord set = answerOf(Taro, at(18, 7, 5), MistakeKind::FacesCounted);
    set.mode = QuizMode::QuestionSet;
    set.setName = QStringLiteral("ふゆ");
    set.questionNumber = 3;
    set.typedAnswer = QStringLiteral("12");
    set.rightCount = 5;
    // No typed answer is given here, and the row is expected to say so with （空欄） instead of an
    // empty cell.
    AnswerRecord review = answerOf(Taro, at(19, 8, 5), MistakeKind::NoAnswer);
    review.mode = QuizMode::Review;
    review.questionNumber = 2;
    review.rightCount = 7;
    // Recorded as 3/18, 3/19, 3/17, which is neither rising nor falling, so only sorting by time
    // can give the expected order.
    for (const AnswerRecord& answer : { set, review, magic })
        record(answer);
    // A right answer and a sibling's wrong one, both newer than the rest: if either got in, it
    // would come first.
    record(Taro, at(20, 9, 0), MistakeKind::Right);
    record(Hanako, at(20, 9, 0), MistakeKind::FarOff);

    // Kept in a local so that the reference to its rows stays valid through the loop.
    const ParentReport taro = report();
    const std::vector<WrongAnswerRow>& rows = taro.wrongAnswers();
    // Has to stop the test: the loop runs over rows but also indexes expected, which has three
    // entries.
    ASSERT_EQ(rows.size(), 3u);
    const struct {
        const char16_t* answeredAt;
        const char16_t* mode;
        const char16_t* levelOrSet;
        const char16_t* typed;
        const char16_t* rightCount;
        MistakeKind kind;
    } expected[] = {
        { u"2025/03/19 08:05", u"復習", u"2問目", u"（空欄）", u"7", MistakeKind::NoAnswer },
        { u"2025/03/18 07:05", u"作った問題", u"「ふゆ」 3問目", u"12", u"5", MistakeKind::FacesCounted },
        { u"2025/03/17 16:40", u"マジックブロック", u"レベル 4", u"9", u"10", MistakeKind::LittleUnder },
    };
    for (std::size_t index = 0; index < rows.size(); ++index) {
        SCOPED_TRACE(index);
        const WrongAnswerRow& row = rows[index];
        const auto& want = expected[index];
        EXPECT_EQ(row.answeredAt.toStdString(), QString::fromUtf16(want.answeredAt).toStdString());
        EXPECT_EQ(row.mode.toStdString(), QString::fromUtf16(want.mode).toStdString());
        EXPECT_EQ(row.levelOrSet.toStdString(), QString::fromUtf16(want.levelOrSet).toStdString());
        EXPECT_EQ(row.typedAnswer.toStdString(), QString::fromUtf16(want.typed).toStdString());
        EXPECT_EQ(row.rightCount.toStdString(), QString::fromUtf16(want.rightCount).toStdString());
        EXPECT_EQ(row.kind.toStdString(), mistakeKindName(want.kind).toStdString());
        // The row carries the stored answer beside its texts, and the two must speak of the same
        // mistake.
        EXPECT_EQ(row.answer.kind, want.kind);
    }
}

TEST_F(ParentReportTest, aChildWithoutAnswersHasNoHistoryEvenWhenASiblingHasOne)
{
    record(Hanako, at(20, 9, 0), MistakeKind::FarOff);
    const ParentReport taro = report();
    EXPECT_FALSE(taro.hasHistory());
    // With no answers there is nothing to take a share or a median of, so these show a dash and
    // not 0%. The level is still named, since it is handed in.
    EXPECT_EQ(taro.totals(),
              (TotalsText { QStringLiteral("0問"), QStringLiteral("—"), QStringLiteral("レベル 3"), QStringLiteral("—"),
                            QStringLiteral("—") }));
    EXPECT_TRUE(taro.kinds().empty());
    EXPECT_TRUE(taro.wrongAnswers().empty());
    EXPECT_TRUE(taro.levelSteps().empty());
    EXPECT_EQ(taro.mostAnswersInADay(), 0);
    // Having no answers is not a fault of the store, so there is nothing to explain.
    EXPECT_EQ(taro.conditionNote(), std::nullopt);
}

TEST_F(ParentReportTest, theDaysAreTheLastThirtyEndingToday)
{
    // The last argument is the month. Thirty days ending on 3/20 are the twenty of March and the
    // ten from 2/19 to 2/28, so this answer misses by a millisecond and the next is just inside.
    record(Taro, at(18, 23, 59, 59, 999, 2), MistakeKind::Right); // a day too early
    record(Taro, at(19, 0, 0, 0, 0, 2), MistakeKind::Right);
    record(Taro, at(20, 8, 0), MistakeKind::FarOff);
    record(Taro, at(20, 9, 0), MistakeKind::LittleOver);
    record(Taro, at(20, 10, 0), MistakeKind::Right);

    const ParentReport taro = report();
    ASSERT_EQ(taro.days().size(), 30u);
    EXPECT_EQ(taro.days().front(), (DayCount { QDate(2025, 2, 19), 1, 0 }));
    // The date is followed by the right answers and then the wrong ones: one right, two wrong.
    EXPECT_EQ(taro.days().back(), (DayCount { Today, 1, 2 }));
    EXPECT_EQ(taro.dayLabels().front().toStdString(), "2/19");
    EXPECT_EQ(taro.dayLabels().back().toStdString(), "3/20");
    // Right and wrong together: 1 + 2 on the last day.
    EXPECT_EQ(taro.mostAnswersInADay(), 3);
}

TEST(LevelSteps, riseAtTheAnswerThatBroughtTheNewLevelAndEndAtTheLastAnswer)
{
    // Gives one answer a day at nine, starting on 3/1, so a level's place in the list is also its
    // day.
    const auto points = [](std::initializer_list<int> levels) {
        std::vector<LevelPoint> made;
        int day = 1;
        for (int level : levels)
            made.push_back({ at(day++, 9, 0), level });
        return made;
    };
    // In the two rises, level 2 first comes on day 3, so that day appears twice, first with 1 and
    // then with 2, which draws an upright step. The same happens on day 5, and as that is also the
    // last answer no further end point follows. With a single level the line is just its first and
    // last answer.
    const struct {
        const char* name;
        std::vector<LevelPoint> given;
        std::vector<LevelPoint> steps;
    } cases[] = {
        { "none", {}, {} },
        { "one answer", points({ 1 }), { { at(1, 9, 0), 1 } } },
        { "one level", points({ 2, 2, 2 }), { { at(1, 9, 0), 2 }, { at(3, 9, 0), 2 } } },
        { "two rises",
          points({ 1, 1, 2, 2, 3 }),
          { { at(1, 9, 0), 1 }, { at(3, 9, 0), 1 }, { at(3, 9, 0), 2 }, { at(5, 9, 0), 2 }, { at(5, 9, 0), 3 } } },
        { "a fall", points({ 3, 2 }), { { at(1, 9, 0), 3 }, { at(2, 9, 0), 3 }, { at(2, 9, 0), 2 } } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(levelStepsOf(c.given), c.steps) << c.name;
}

// What stands at the store's path when it is opened. Missing is the ordinary state before a first
// answer and gives no note.
enum class StorePlace { Missing, Folder, TextFile };

// A folder where the file should be cannot be opened at all; a text file is
// refused and named, so the parent can find it.
TEST(ParentReportCondition, saysWhyTheFiguresMayBeShort)
{
    const struct {
        StorePlace place;
        const char16_t* noteStart; // empty: no note
    } cases[] = {
        { StorePlace::Missing, u"" },
        { StorePlace::Folder, u"記録が一部欠けています。" },
        { StorePlace::TextFile, u"データフォルダーの「hakoron-history.sqlite」は学習記録のファイルではない" },
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        const QString path = historyFilePath(folder.folder());
        if (c.place == StorePlace::Folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        }
        if (c.place == StorePlace::TextFile)
            folder.write(QStringLiteral("hakoron-history.sqlite"), "kazu,8\n");
        LocalHistory store(path);
        // Only the store's condition matters here, so the level is arbitrary.
        const std::optional<QString> note = ParentReport(store.answers, Taro, Today, 1).conditionNote();
        const QString expected = QString::fromUtf16(c.noteStart);
        if (expected.isEmpty()) {
            EXPECT_EQ(note, std::nullopt);
        } else {
            // Only the beginning is compared, and a missing note fails here with (none) in place
            // of its text.
            EXPECT_TRUE(note && note->startsWith(expected)) << note.value_or(QStringLiteral("(none)")).toStdString();
        }
    }
}

enum class StoreFault { TextFile, Truncated, MissingFolder };

// Returns the bytes of a real store cut off a little past the middle. The checks inside are EXPECT
// because ASSERT cannot be used in a function that returns a value.
QByteArray truncatedStore()
{
    ScratchFolder folder;
    {
        // The inner block ends the store's life before the file is read, so the bytes are those
        // left once it is closed.
        LocalHistory store(historyFilePath(folder.folder()));
        for (int minute = 0; minute < 60; ++minute)
            EXPECT_TRUE(store.recorder.record(answerOf(Taro, at(3, 9, minute), MistakeKind::FarOff)));
    }
    const QByteArray whole = folder.read(QStringLiteral("hakoron-history.sqlite"));
    // The start of the file is kept, so it still looks like a database whose later pages are gone.
    // The 7 extra bytes make the cut fall inside a page and not on its edge.
    return whole.left(whole.size() / 2 + 7);
}

// The answers lost in this run come first, counted; then what is wrong with
// the file, where a file cut short is damaged, not someone else's.
TEST(ParentReportCondition, countsTheAnswersLostThisRunBesideWhatIsWrongWithTheFile)
{
    // The lost counts differ between the cases, so a fixed number in the note could not pass.
    // notSaid is wording that belongs to a different fault and must not turn up.
    const struct {
        StoreFault fault;
        int lost;
        const char16_t* fileNoteStart;
        const char16_t* notSaid;
    } cases[] = {
        { StoreFault::TextFile, 2, u"データフォルダーの「hakoron-history.sqlite」は学習記録のファイルではない",
          u"壊れて" },
        { StoreFault::Truncated, 1, u"データフォルダーの「hakoron-history.sqlite」は壊れている", u"ファイルではない" },
        { StoreFault::MissingFolder, 3, u"データフォルダーの「hakoron-history.sqlite」を開けないか、書き込めない",
          u"ファイルではない" },
    };
    const QByteArray truncated = truncatedStore();
    for (const auto& c : cases) {
        ScratchFolder folder;
        QString path = historyFilePath(folder.folder());
        if (c.fault == StoreFault::TextFile)
            folder.write(QStringLiteral("hakoron-history.sqlite"), "kazu,8\n");
        if (c.fault == StoreFault::Truncated)
            folder.write(QStringLiteral("hakoron-history.sqlite"), truncated);
        // Nothing creates the folder "gone", so the store has no place to put its file.
        if (c.fault == StoreFault::MissingFolder)
            path = historyFilePath(folder.path(QStringLiteral("gone")));
        LocalHistory store(path);
        // Each of these must be refused, and the note is expected to count exactly as many.
        for (int answer = 0; answer < c.lost; ++answer)
            EXPECT_FALSE(store.recorder.record(answerOf(Taro, at(20, 9, answer), MistakeKind::Right)));
        // Without a note this splits an empty string into one empty line, so the size check below
        // fails cleanly and no empty optional is read.
        const QStringList lines
            = ParentReport(store.answers, Taro, Today, 1).conditionNote().value_or(QString()).split(u'\n');
        ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
        EXPECT_EQ(
            lines[0],
            QStringLiteral("記録が一部欠けています。今回ハコロンを起動してから、%1問の答えを記録できませんでした。")
                .arg(c.lost));
        EXPECT_TRUE(lines[1].startsWith(QString::fromUtf16(c.fileNoteStart))) << lines[1].toStdString();
        EXPECT_FALSE(lines[1].contains(QString::fromUtf16(c.notSaid))) << lines[1].toStdString();
    }
}

TEST(CountAxis, endsAboveTheMostOnAWholeStepWithAtMostSixTicks)
{
    // Each axis is its end and its number of ticks, zero included. A most of 4 fits under 5 in
    // steps of 1, which is 6 ticks. A most of 5 needs an end above it, so the step becomes 2 and
    // the ticks are 0, 2, 4, 6. A most of 260 ends at 300 in steps of 100.
    const struct {
        int most;
        CountAxis axis;
    } cases[] = {
        { 0, { 5, 6 } },   { 4, { 5, 6 } },   { 5, { 6, 4 } },   { 7, { 8, 5 } },     { 11, { 15, 4 } },
        { 30, { 40, 5 } }, { 39, { 40, 5 } }, { 40, { 50, 6 } }, { 260, { 300, 4 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(countAxisFor(c.most), c.axis) << c.most;
}

} // namespace
} // namespace hakoron
