/*
 * Checks how recorded answers about cube heaps are turned into a diagnosis of which mistakes a
 * child tends to make. The fixed heaps at the top feed every stage but the last: first whether a
 * heap can show a kind of mistake at all, then what a MistakeDiagnosis built from a list of such
 * heaps and answer kinds says about each kind. Expected results are worked out by hand in tables,
 * and a failing row prints its description. The last test covers the step before a diagnosis,
 * counting a heap as it stood after some quarter turns. The tests share constants but no changing
 * state, so they can run in any order.
 */
#include "core/MistakeDiagnosis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <ostream>

namespace hakoron {

// GoogleTest finds this printer by argument-dependent lookup, which searches hakoron itself but
// not the unnamed namespace inside it. Moved in there, it would no longer be picked up for failure
// messages.
std::ostream& operator<<(std::ostream& out, KindFinding finding)
{
    // The value of the finding is the index, so the names must keep the order of the enumerators,
    // and a finding added without a name here would read past the end.
    constexpr const char* names[] = { "main kind", "also made", "seldom made", "cannot tell yet" };
    return out << names[static_cast<int>(finding)];
}

std::ostream& operator<<(std::ostream& out, const KindEvidence& evidence)
{
    return out << mistakeKindKey(evidence.kind).toStdString() << " made " << evidence.made << " of "
               << evidence.couldShow << ", " << evidence.finding << ", " << evidence.moreHeapsNeeded << " more";
}

namespace {

// cubes, showing, columns, faces
constexpr HeapCounts EveryKindShows { 10, 7, 4, 14 };
constexpr HeapCounts FlatRow { 6, 6, 6, 18 }; // only faces differ from the count
constexpr HeapCounts ShowingEqualsColumns { 8, 4, 4, 12 }; // from above reads as only the cubes that show
constexpr HeapCounts OneColumnShort { 10, 10, 9, 25 }; // nothing hidden, one cube stacked
constexpr HeapCounts FullHeap { 64, 37, 16, 48 }; // fewer faces show than there are cubes
// Faces fail here on two grounds: 4 is not above the 5 cubes, and 4 is already the number that
// show.
constexpr HeapCounts FacesEqualShowing { 5, 4, 3, 4 };

// Showing cubes and columns count as a mistake when they are below the number of cubes, faces when
// they are above it. In the flat row an answer of 6 from either of the first two is simply right,
// while 18 faces stand out. With 8 cubes, 4 showing and 4 columns, an answer of 4 goes to the
// showing cubes, so the heap can never show the view from above.
TEST(HeapCanShow, aKindShowsOnlyWhereItsCountIsWrongAndNoEarlierKindTakesIt)
{
    const struct {
        const char* heap;
        HeapCounts counts;
        bool showing, above, faces;
    } cases[] = {
        { "every count different", EveryKindShows, true, true, true },
        { "a flat row", FlatRow, false, false, true },
        { "showing cubes equal the columns", ShowingEqualsColumns, true, false, true },
        { "one column short", OneColumnShort, false, true, true },
        { "a full heap", FullHeap, true, true, false },
        { "showing faces equal the showing cubes", FacesEqualShowing, true, true, false },
        { "no cube", HeapCounts {}, false, false, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(heapCanShow(MistakeKind::OnlyCubesThatShow, c.counts), c.showing) << c.heap;
        EXPECT_EQ(heapCanShow(MistakeKind::OnlySeenFromAbove, c.counts), c.above) << c.heap;
        EXPECT_EQ(heapCanShow(MistakeKind::FacesCounted, c.counts), c.faces) << c.heap;
    }
    // These kinds have no count of their own in a heap, so they stay false and without a number
    // even where the three counted kinds all show.
    for (const MistakeKind other : { MistakeKind::Right, MistakeKind::LittleUnder, MistakeKind::FarOff }) {
        EXPECT_FALSE(heapCanShow(other, EveryKindShows)) << mistakeKindKey(other).toStdString();
        EXPECT_EQ(countOfKind(other, EveryKindShows), std::nullopt);
    }
}

struct Answers {
    int times;
    HeapCounts counts;
    MistakeKind kind;
};

// Writes each group out as that many equal records, in the order given. A group of zero times adds
// nothing.
std::vector<DiagnosedAnswer> answersOf(std::initializer_list<Answers> groups)
{
    std::vector<DiagnosedAnswer> answers;
    for (const Answers& group : groups)
        for (int time = 0; time < group.times; ++time)
            answers.push_back({ group.counts, group.kind });
    return answers;
}

// Expected evidence for one kind, without naming it: the kind comes from the position in the
// table. The last number may be left out when the kind is decided, since no further heaps are
// needed then.
struct Found {
    int made;
    int couldShow;
    KindFinding finding;
    int moreHeapsNeeded = 0;
};

constexpr MistakeKind Showing = MistakeKind::OnlyCubesThatShow;
constexpr MistakeKind Above = MistakeKind::OnlySeenFromAbove;
constexpr MistakeKind Faces = MistakeKind::FacesCounted;
constexpr MistakeKind Right = MistakeKind::Right;
constexpr KindFinding Main = KindFinding::MainKind;
constexpr KindFinding Also = KindFinding::AlsoMade;
constexpr KindFinding Seldom = KindFinding::SeldomMade;
constexpr KindFinding NotYet = KindFinding::CannotTellYet;

// The chosen rule: two mistakes on a quarter of the heaps that could show
// the kind; a kind not named is seldom made once eight heaps could show it.
TEST(MistakeDiagnosis, namesAKindOnlyOnEnoughEvidenceAndSaysHowMuchMoreWouldHelp)
{
    // The tables below are worked out with these three numbers, so a changed rule stops the test
    // here instead of failing row after row. A quarter is exact in binary, which makes the plain
    // comparison of the share reliable.
    ASSERT_EQ(ChosenDiagnosisRule.leastMistakes, 2);
    ASSERT_EQ(ChosenDiagnosisRule.leastShare, 0.25);
    ASSERT_EQ(ChosenDiagnosisRule.enoughHeaps, 8);
    const struct {
        const char* why;
        std::vector<DiagnosedAnswer> answers;
        std::optional<MistakeKind> main;
        // An undecided kind needs eight heaps less those that could show it: after two such heaps,
        // 6 more. For the row on equal shares, the view from above has 3 of 6 and faces 6 of 12,
        // both a half, so the 6 mistakes decide for faces.
        Found showing, above, faces;
    } cases[] = {
        { "no answers yet", {}, std::nullopt, { 0, 0, NotYet, 8 }, { 0, 0, NotYet, 8 }, { 0, 0, NotYet, 8 } },
        { "two of two",
          answersOf({ { 2, EveryKindShows, Showing } }),
          Showing,
          { 2, 2, Main },
          { 0, 2, NotYet, 6 },
          { 0, 2, NotYet, 6 } },
        { "one mistake is never enough",
          answersOf({ { 1, EveryKindShows, Showing } }),
          std::nullopt,
          { 1, 1, NotYet, 7 },
          { 0, 1, NotYet, 7 },
          { 0, 1, NotYet, 7 } },
        { "two of eight is a quarter",
          answersOf({ { 2, EveryKindShows, Showing }, { 6, EveryKindShows, Right } }),
          Showing,
          { 2, 8, Main },
          { 0, 8, Seldom },
          { 0, 8, Seldom } },
        { "two of nine is less",
          answersOf({ { 2, EveryKindShows, Showing }, { 7, EveryKindShows, Right } }),
          std::nullopt,
          { 2, 9, Seldom },
          { 0, 9, Seldom },
          { 0, 9, Seldom } },
        { "one of seven waits for one more heap",
          answersOf({ { 1, EveryKindShows, Above }, { 6, EveryKindShows, Right } }),
          std::nullopt,
          { 0, 7, NotYet, 1 },
          { 1, 7, NotYet, 1 },
          { 0, 7, NotYet, 1 } },
        // Flat heaps can show faces only: the other kinds wait for heaps
        // that can show them, however many answers there were.
        { "heaps that cannot show a kind leave it untold",
          answersOf({ { 6, FlatRow, Faces }, { 17, FlatRow, Right } }),
          Faces,
          { 0, 0, NotYet, 8 },
          { 0, 0, NotYet, 8 },
          { 6, 23, Main } },
        // Counted from above, these heaps give the number of cubes that
        // show, and the record says so: the evidence goes where the record
        // put it.
        { "a count two kinds share goes to the kind checked first",
          answersOf({ { 3, ShowingEqualsColumns, Showing } }),
          Showing,
          { 3, 3, Main },
          { 0, 0, NotYet, 8 },
          { 0, 3, NotYet, 5 } },
        // A record whose kind its heap cannot show (counted on another
        // turn, say) is no evidence either way.
        { "a kind its heap cannot show is not counted",
          answersOf({ { 2, ShowingEqualsColumns, Above } }),
          std::nullopt,
          { 0, 2, NotYet, 6 },
          { 0, 0, NotYet, 8 },
          { 0, 2, NotYet, 6 } },
        { "an unanswered heap tells nothing",
          answersOf({ { 2, EveryKindShows, Faces }, { 9, EveryKindShows, MistakeKind::NoAnswer } }),
          Faces,
          { 0, 2, NotYet, 6 },
          { 0, 2, NotYet, 6 },
          { 2, 2, Main } },
        // Wrong answers of another kind are heaps the kind could have
        // shown and did not.
        { "other mistakes count against the kind",
          answersOf({ { 2, EveryKindShows, Showing }, { 7, EveryKindShows, MistakeKind::LittleOver } }),
          std::nullopt,
          { 2, 9, Seldom },
          { 0, 9, Seldom },
          { 0, 9, Seldom } },
        { "the larger share is the main kind",
          answersOf({ { 3, EveryKindShows, Showing }, { 2, EveryKindShows, Above }, { 3, EveryKindShows, Right } }),
          Showing,
          { 3, 8, Main },
          { 2, 8, Also },
          { 0, 8, Seldom } },
        { "on equal shares the kind made more often",
          answersOf({ { 3, OneColumnShort, Above }, { 3, OneColumnShort, Right }, { 6, FlatRow, Faces } }),
          Faces,
          { 0, 0, NotYet, 8 },
          { 3, 6, Also },
          { 6, 12, Main } },
        { "equal shares and counts go to the kind listed first",
          answersOf({ { 2, EveryKindShows, Faces }, { 2, EveryKindShows, Above } }),
          Above,
          { 0, 4, NotYet, 4 },
          { 2, 4, Main },
          { 2, 4, Also } },
    };
    for (const auto& c : cases) {
        const MistakeDiagnosis diagnosis(c.answers);
        EXPECT_EQ(diagnosis.mainKind(), c.main) << c.why;
        // Must keep the order of DiagnosedKinds and hold one entry for each of its kinds, as the
        // loop below pairs them by index.
        const Found expected[] = { c.showing, c.above, c.faces };
        for (std::size_t index = 0; index < DiagnosedKinds.size(); ++index) {
            const Found& found = expected[index];
            const KindEvidence wanted { DiagnosedKinds[index], found.made, found.couldShow, found.finding,
                                        found.moreHeapsNeeded };
            EXPECT_EQ(diagnosis.kinds()[index], wanted) << c.why;
            // The lookup by kind has to give the same evidence as the list by position.
            EXPECT_EQ(diagnosis.evidenceOf(DiagnosedKinds[index]), wanted) << c.why;
        }
    }
}

TEST(MistakeDiagnosis, cannotTellYetOnlyWhileNoKindIsNamedAndSomeKindIsUndecided)
{
    const struct {
        const char* why;
        std::vector<DiagnosedAnswer> answers;
        bool cannotTell;
        // The largest need among the undecided kinds. In the third row the showing cubes have 2
        // heaps and need 6, the view from above has 5 + 2 and needs 1, and faces are decided with
        // 15, which gives 6. A named kind does not clear the number: two flat rows name faces, yet
        // the other kinds still need 8.
        int moreHeaps;
    } cases[] = {
        { "nothing answered", {}, true, 8 },
        { "faces decided, the others not", answersOf({ { 10, FlatRow, Right } }), true, 8 },
        { "the undecided kind furthest from enough",
          answersOf({ { 8, FlatRow, Right }, { 5, OneColumnShort, Right }, { 2, EveryKindShows, Right } }), true, 6 },
        { "every kind seldom made", answersOf({ { 8, EveryKindShows, Right } }), false, 0 },
        { "a kind named", answersOf({ { 2, FlatRow, Faces } }), false, 8 },
    };
    for (const auto& c : cases) {
        const MistakeDiagnosis diagnosis(c.answers);
        EXPECT_EQ(diagnosis.cannotTellYet(), c.cannotTell) << c.why;
        EXPECT_EQ(diagnosis.moreHeapsNeeded(), c.moreHeaps) << c.why;
    }
}

// Once enough heaps could show a kind, the share alone decides: a kind made
// on the least share is named, however few mistakes that is.
TEST(MistakeDiagnosis, enoughHeapsLeaveNoShareUndecided)
{
    const DiagnosisRule rule = ChosenDiagnosisRule;
    for (int heaps = rule.enoughHeaps; heaps <= 40; ++heaps) {
        // Rounds up to the fewest mistakes that reach the share: 2 of 8, but 3 of 9, as 2 of 9 is
        // below a quarter.
        const int leastMade = static_cast<int>(std::ceil(rule.leastShare * heaps));
        // Filling up with right answers on flat rows keeps the heaps that could show faces at
        // exactly this number, so only the share varies.
        const auto diagnosisOf = [heaps](int made) {
            return MistakeDiagnosis(answersOf({ { made, FlatRow, Faces }, { heaps - made, FlatRow, Right } }));
        };
        EXPECT_EQ(diagnosisOf(leastMade).mainKind(), Faces) << heaps << " heaps";
        // One mistake fewer must come out as seldom made, not as undecided, because enough heaps
        // were seen.
        EXPECT_EQ(diagnosisOf(leastMade - 1).evidenceOf(Faces).finding, Seldom) << heaps << " heaps";
    }
}

TEST(CountAnsweredHeap, countsTheHeapAsTurnedWhenTheChildAnswered)
{
    // A cube two rows behind a column of two, one column left: hidden as
    // posed, in front after a quarter turn.
    QuizGrid posed;
    // The arguments are column, tier and row, counted from 1. Two rows back moves the drawing 50
    // pixels right, just one column, which puts this cube behind the column of two.
    posed.at(1, 1, 3).Filled = 1;
    posed.at(2, 1, 1).Filled = 1;
    posed.at(2, 2, 1).Filled = 1;
    EXPECT_EQ(countAnsweredHeap(posed, 0), (HeapCounts { 3, 2, 2, 5 }));
    // Four quarter turns bring the heap back to where it began.
    EXPECT_EQ(countAnsweredHeap(posed, 4), countAnsweredHeap(posed, 0));
    // The turn changes the grid it is given, so it works on a copy and the posed heap stays as it
    // was for the comparison.
    QuizGrid turned = posed;
    turnGridQuarter(turned);
    EXPECT_EQ(countAnsweredHeap(posed, 1), countQuizHeap(turned));
    // Ties the turned heap to a fixed number as well: all 3 cubes show, against 2 as posed.
    EXPECT_EQ(countAnsweredHeap(posed, 1).cubesThatShow, 3);
}

} // namespace
} // namespace hakoron
