/*
 * Follows a child's answers through each step of the diagnosis, from records to the sentences and
 * weekly figures a parent reads. Records become counted answers, which hold the counts of the heap
 * as it was turned; weekly shares and findings are worked out from such counts, and the report
 * puts them together for one child. The early tests feed each step by hand, and the last two start
 * from plain records and check the whole report. Dates are worked back from one fixed day, so the
 * expected weeks never move.
 */
#include "parent/DiagnosisReport.h"
#include "HistoryFixtures.h"

#include <gtest/gtest.h>

namespace hakoron {

// Failures show the weeks as text; gtest finds these by their name.
// NOLINTBEGIN(readability-identifier-naming)
void PrintTo(const WeekShare& week, std::ostream* out)
{
    *out << "{ " << week.first.toString(Qt::ISODate).toStdString() << ", made " << week.made << " of " << week.couldShow
         << ", practised " << week.practised << " }";
}

// gtest finds these printers by argument-dependent lookup, which does not look into an unnamed
// namespace. They therefore have to stay directly in hakoron, beside the types they print.
void PrintTo(const DiagnosisRow& row, std::ostream* out)
{
    *out << "{ " << row.name.toStdString() << ", " << row.finding.toStdString() << ", " << row.evidence.toStdString()
         << " }";
}
// NOLINTEND(readability-identifier-naming)

namespace {

using testing::answerOf;
using testing::at;
using testing::heapWithCubesAt;
using testing::Taro;

const QDate Today(2025, 3, 20);

// A 2 x 2 x 2 block: 8 cubes, 7 of them show, 4 columns, 12 faces. Every
// diagnosed kind gives a count of its own.
const QString Block = heapWithCubesAt({ 0, 1, 4, 5, 16, 17, 20, 21 });
// One cube: only faces can show.
const QString OneCube = heapWithCubesAt({ 0 });

// The parsed heap is dereferenced without a check, so the text has to be a readable heap.
HeapCounts countsOf(const QString& heap, int turn = 0) { return countAnsweredHeap(*heapFromCellsText(heap), turn); }

// The fixtures' heaps show what they are chosen for.
TEST(DiagnosisFixtures, theBlockCanShowEveryKindAndOneCubeOnlyFaces)
{
    // A kind can show only where its way of counting gives a wrong answer. The block has 8 cubes
    // but 7 that show, 4 columns and 12 faces, so each slip stands out. One cube gives 1 for
    // cubes, for those that show and for columns, and only its faces give another number.
    for (const MistakeKind kind : DiagnosedKinds) {
        EXPECT_TRUE(heapCanShow(kind, countsOf(Block))) << mistakeKindKey(kind).toStdString();
        EXPECT_EQ(heapCanShow(kind, countsOf(OneCube)), kind == MistakeKind::FacesCounted)
            << mistakeKindKey(kind).toStdString();
    }
}

AnswerRecord answered(const QString& heap, int daysAgo, MistakeKind kind)
{
    AnswerRecord answer = answerOf(Taro, QDateTime(Today.addDays(-daysAgo), QTime(9, 0)), kind);
    answer.heap = heap;
    return answer;
}

// Makes an answer from practice. The set name carries the key of the kind practised, while the
// last argument is what the answer itself showed, so the two can differ.
AnswerRecord practised(MistakeKind aimedAt, int daysAgo, MistakeKind kind)
{
    AnswerRecord answer = answered(Block, daysAgo, kind);
    answer.mode = QuizMode::Practice;
    answer.setName = mistakeKindKey(aimedAt);
    answer.questionNumber = 1;
    return answer;
}

TEST(CountedAnswers, countEachHeapAsTheChildSawItAndLeaveOutUnreadableHeaps)
{
    // A column two high at (2, 1) hiding a cube two rows behind it, until turned.
    const QString heap = heapWithCubesAt({ 1, 17, 8 });
    // A layer is 16 cells and a row is 4: cell 17 lies on top of cell 1, and cell 8 is on the
    // floor two rows further back.
    std::vector<AnswerRecord> answers;
    // Turns 1 and 0 come again after others, so counts worked out for one turn must not be handed
    // to an answer with another.
    for (const int turn : { 0, 1, 2, 3, 1, 0 }) {
        answers.push_back(answered(heap, 1, MistakeKind::Right));
        answers.back().turn = turn;
    }
    answers.push_back(answered(QStringLiteral("not a heap"), 1, MistakeKind::FarOff));
    answers.push_back(practised(MistakeKind::FacesCounted, 1, MistakeKind::Right));
    AnswerRecord unknownPractice = practised(MistakeKind::FacesCounted, 1, MistakeKind::Right);
    unknownPractice.setName = QStringLiteral("counting-backwards");
    answers.push_back(unknownPractice);

    ASSERT_NE(countsOf(heap, 0), countsOf(heap, 1)) << "the fixture has to turn into other counts";
    const std::vector<CountedAnswer> counted = countedAnswersOf(answers);
    // Nine answers go in. The unreadable heap and the practice whose set name is no known kind are
    // left out, and the rest keep their order, which the index below relies on.
    ASSERT_EQ(counted.size(), 7u) << "the six answers of the L and the practice of a known kind";
    for (std::size_t index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(counted[index].diagnosed.counts, countsOf(heap, answers[index].turn));
        EXPECT_EQ(counted[index].practised, std::nullopt);
        EXPECT_EQ(counted[index].day, Today.addDays(-1));
    }
    EXPECT_EQ(counted[6].practised, MistakeKind::FacesCounted);
}

// Weeks end today: the eighth is 3/14 to 3/20, the first 1/24 to 1/30.
TEST(WeeklyShares, countTheHeapsThatCouldShowTheKindPerWeekAndMarkItsPractice)
{
    const HeapCounts block = countsOf(Block);
    const HeapCounts oneCube = countsOf(OneCube);
    const auto ordinary = [](int daysAgo, const HeapCounts& counts, MistakeKind kind) {
        return CountedAnswer { Today.addDays(-daysAgo), std::nullopt, { counts, kind } };
    };
    // Each practice answer makes the hidden-cube mistake, whatever it aims at, so the expected
    // shares would be too high if practice were counted among the ordinary answers.
    const auto practice = [&block](int daysAgo, MistakeKind aimedAt) {
        return CountedAnswer { Today.addDays(-daysAgo), aimedAt, { block, MistakeKind::OnlyCubesThatShow } };
    };
    const MistakeKind hidden = MistakeKind::OnlyCubesThatShow;
    const std::vector<CountedAnswer> answers {
        ordinary(56, block, hidden), // the day before the first week
        ordinary(55, block, hidden), // the first week's first day
        ordinary(49, block, MistakeKind::Right), // its last day
        ordinary(48, block, hidden), // the second week's first day
        ordinary(20, block, MistakeKind::NoAnswer), // tells nothing
        ordinary(20, oneCube, MistakeKind::Right), // cannot show it
        ordinary(20, block, MistakeKind::FacesCounted), // another kind, on a heap that could show it
        practice(20, hidden),
        practice(19, hidden),
        practice(19, MistakeKind::FacesCounted), // practice of another kind
        ordinary(0, block, hidden),
        practice(0, hidden),
        ordinary(-1, block, hidden), // tomorrow
    };
    const auto week = [](int index, int made, int couldShow, int practisedAnswers) {
        return WeekShare { QDate(2025, 1, 24).addDays(7 * index), made, couldShow, practisedAnswers };
    };
    // Days 55 and 49 back fall in week 0: two heaps could show the mistake and one did. Day 48
    // opens week 1. In week 5 the unanswered heap and the single cube do not count, the faces
    // mistake adds a heap but no hidden-cube mistake, and two practices are marked, giving 0 of 1
    // and 2. Day 56 back and tomorrow fall outside.
    EXPECT_EQ(weeklySharesOf(hidden, answers, Today, 8),
              (std::vector<WeekShare> { week(0, 1, 2, 0), week(1, 1, 1, 0), week(2, 0, 0, 0), week(3, 0, 0, 0),
                                        week(4, 0, 0, 0), week(5, 0, 1, 2), week(6, 0, 0, 0), week(7, 1, 1, 1) }));
    // The same answers followed for faces: the one cube can show it too.
    EXPECT_EQ(weeklySharesOf(MistakeKind::FacesCounted, answers, Today, 8)[5], week(5, 1, 2, 1));
}

TEST(DiagnosisRows, sayTheFindingAndItsCountsInWholeSentences)
{
    const MistakeKind kind = MistakeKind::OnlySeenFromAbove;
    // The numbers after the kind are mistakes made and heaps that could show it; the last is how
    // many more such answers are needed. 2 of 6 is 33.3 percent and is written as 33%. With no
    // mistake among 8 the sentence drops the percentage, and with no answers at all it drops the
    // counts. 3 answered and 5 to go make the same 8 as 0 and 8.
    const struct {
        KindEvidence evidence;
        const char16_t* finding;
        const char16_t* said;
    } cases[] = {
        { { kind, 3, 4, KindFinding::MainKind, 0 },
          u"主な間違いです。",
          u"この数え方では答えが合わなくなる問題4問のうち、3問でこの間違いをしました（75%）。" },
        { { kind, 2, 6, KindFinding::AlsoMade, 0 },
          u"この間違いもよくしています。",
          u"この数え方では答えが合わなくなる問題6問のうち、2問でこの間違いをしました（33%）。" },
        { { kind, 1, 9, KindFinding::SeldomMade, 0 },
          u"この間違いはあまりしていません。",
          u"この数え方では答えが合わなくなる問題9問のうち、1問でこの間違いをしました（11%）。" },
        { { kind, 0, 8, KindFinding::SeldomMade, 0 },
          u"この間違いはあまりしていません。",
          u"この数え方では答えが合わなくなる問題8問で、この間違いは一度もしていません。" },
        { { kind, 1, 3, KindFinding::CannotTellYet, 5 },
          u"まだ判断できません。",
          u"この数え方では答えが合わなくなる問題には、まだ3問しか答えていません（この間違いは1問）。"
          u"そうした問題にあと5問答えると判断できます。" },
        { { kind, 0, 0, KindFinding::CannotTellYet, 8 },
          u"まだ判断できません。",
          u"この数え方では答えが合わなくなる問題に、まだ答えていません。そうした問題にあと8問答えると判断できます。" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(diagnosisRowOf(c.evidence),
                  (DiagnosisRow { kind, QStringLiteral("上から見た数だけ"), QString::fromUtf16(c.finding),
                                  QString::fromUtf16(c.said) }));
}

// The line follows the main kind; without one, the kind last practised, so a
// mistake that practice took away stays in sight.
TEST(DiagnosisReport, followsTheMainKindOrElseTheKindLastPractised)
{
    const MistakeKind hidden = MistakeKind::OnlyCubesThatShow;
    const MistakeKind faces = MistakeKind::FacesCounted;
    // In the second case two hidden-cube mistakes make the main kind, and the later practice of
    // faces does not displace it. In the third, one ordinary mistake is not enough for a main
    // kind, so the practice 20 days ago wins over the one 30 days ago. In the last, answers 19 and
    // 20 days old are outside the 14 days the diagnosis looks at, and nothing was practised.
    const struct {
        const char* why;
        std::vector<AnswerRecord> answers;
        std::optional<MistakeKind> followed;
    } cases[] = {
        { "no answers", {}, std::nullopt },
        { "the main kind",
          { answered(Block, 3, hidden), answered(Block, 2, hidden), practised(faces, 1, MistakeKind::Right) },
          hidden },
        { "no main kind, two kinds practised",
          { practised(hidden, 30, hidden), practised(faces, 20, MistakeKind::Right), answered(Block, 1, hidden) },
          faces },
        { "a main kind made only before the diagnosis's days",
          { answered(Block, 20, hidden), answered(Block, 19, hidden) },
          std::nullopt },
    };
    for (const auto& c : cases) {
        const DiagnosisReport report(c.answers, Today);
        EXPECT_EQ(report.followedKind(), c.followed) << c.why;
        // Without a followed kind there is no line to draw, so the weeks are empty rather than
        // eight zeros.
        EXPECT_EQ(report.weeks().size(), c.followed ? 8u : 0u) << c.why;
    }
}

TEST(DiagnosisReport, theSummaryNamesTheMainKindOrSaysItCannotTellYet)
{
    const MistakeKind hidden = MistakeKind::OnlyCubesThatShow;
    std::vector<AnswerRecord> sure { answered(Block, 3, hidden), answered(Block, 2, hidden) };
    // Right on eight of each: every kind decided, none named.
    std::vector<AnswerRecord> none;
    for (int answer = 0; answer < 8; ++answer)
        none.push_back(answered(Block, 1, MistakeKind::Right));
    // Two mistakes on two heaps are enough to name a main kind. No answers leave the question
    // open, while eight right answers settle it: no kind keeps coming back.
    const struct {
        std::vector<AnswerRecord> answers;
        const char16_t* summary;
    } cases[] = {
        { sure, u"最近14日間の答えでは、たろうさんの主な間違いは「見えているブロックだけ」です。" },
        { {}, u"最近14日間の答えだけでは、たろうさんの主な間違いはまだわかりません。" },
        { none, u"最近14日間の答えでは、たろうさんにくり返し出ている数え方の間違いはありません。" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiagnosisReport(c.answers, Today).summary(Taro), QString::fromUtf16(c.summary));
    // Each label is the first day of its week, seven days apart, so the last one, 3/14, begins the
    // week that ends today.
    EXPECT_EQ(DiagnosisReport(sure, Today).weekLabels(),
              (QStringList { QStringLiteral("1/24〜"), QStringLiteral("1/31〜"), QStringLiteral("2/7〜"),
                             QStringLiteral("2/14〜"), QStringLiteral("2/21〜"), QStringLiteral("2/28〜"),
                             QStringLiteral("3/7〜"), QStringLiteral("3/14〜") }));
}

} // namespace
} // namespace hakoron
