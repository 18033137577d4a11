#pragma once

#include "core/BlockGrid.h"
#include "core/MistakeKind.h"

#include <array>
#include <optional>
#include <vector>

namespace hakoron {

// One answer as the diagnosis reads it: what its heap offered, as the child
// saw it when answering, and the kind the learning record gave the answer.
struct DiagnosedAnswer {
    HeapCounts counts;
    MistakeKind kind = MistakeKind::Right;
};

// The counting mistakes that some heaps show and others cannot: the kinds a
// diagnosis can name.
inline constexpr std::array DiagnosedKinds {
    MistakeKind::OnlyCubesThatShow,
    MistakeKind::OnlySeenFromAbove,
    MistakeKind::FacesCounted,
};

// Counts the heap as the quiz screen draws it, centred in its picture.
HeapCounts countQuizHeap(const QuizGrid& heap);

// Counts a heap the way the child saw it: the posed heap turned that many
// quarter turns (AnswerRecord's heap and turn).
HeapCounts countAnsweredHeap(const QuizGrid& posedHeap, int quarterTurns);

// The answer of a child who counts the heap this way; none for the kinds
// outside DiagnosedKinds.
std::optional<int> countOfKind(MistakeKind kind, const HeapCounts& counts);

// Whether the heap can show the kind: its count is wrong and classifyAnswer
// gives it this kind, so no kind checked earlier takes the same count. A
// heap of 8 cubes with 4 showing and 4 columns can show only the cubes that
// show, not what is seen from above, though both counts are 4.
bool heapCanShow(MistakeKind kind, const HeapCounts& counts);

// When the evidence names a kind: it was made on at least leastMistakes
// heaps and on at least leastShare of the heaps that could show it. Once
// enoughHeaps could show it, a kind not named is one the child seldom makes.
// bench/DiagnosisBenchmark.cpp measured the chosen figures (docs/performance.md).
struct DiagnosisRule {
    int leastMistakes = 0;
    double leastShare = 0;
    int enoughHeaps = 0;
};

inline constexpr DiagnosisRule ChosenDiagnosisRule { 2, 0.25, 8 };

// What the evidence says of one kind.
enum class KindFinding {
    MainKind, // named: made often enough, on the largest share of the named kinds
    AlsoMade, // named too, on a smaller share than the main kind
    SeldomMade, // enough heaps could show it and the child seldom made it
    CannotTellYet, // too few heaps could show it yet
};

struct KindEvidence {
    MistakeKind kind = MistakeKind::OnlyCubesThatShow;
    int made = 0; // wrong answers of this kind
    int couldShow = 0; // answered heaps that could show it
    KindFinding finding = KindFinding::CannotTellYet;
    int moreHeapsNeeded = 0; // with CannotTellYet: further heaps that could show it until the evidence is enough
    bool operator==(const KindEvidence&) const = default;
};

// The child's main counting mistake over the last DaysLooked days, with the
// evidence for each kind. Unanswered heaps tell nothing of how the child
// counts and are left out.
class MistakeDiagnosis {
public:
    static constexpr int DaysLooked = 14;

    // Weighs the answers given; the caller picks those of the last DaysLooked days.
    explicit MistakeDiagnosis(const std::vector<DiagnosedAnswer>& answers,
                              const DiagnosisRule& rule = ChosenDiagnosisRule);

    // The kind named as the child's main mistake; none when none is named.
    std::optional<MistakeKind> mainKind() const;
    // One entry per kind, in the order of DiagnosedKinds.
    const std::array<KindEvidence, DiagnosedKinds.size()>& kinds() const { return kinds_; }
    // The evidence of one of DiagnosedKinds.
    const KindEvidence& evidenceOf(MistakeKind kind) const;
    // No kind named, and at least one still cannot be told.
    bool cannotTellYet() const;
    // With cannotTellYet: the further heaps that could show each undecided
    // kind until all of them are decided, the largest of their moreHeapsNeeded.
    int moreHeapsNeeded() const;

private:
    std::array<KindEvidence, DiagnosedKinds.size()> kinds_ {};
};

} // namespace hakoron
