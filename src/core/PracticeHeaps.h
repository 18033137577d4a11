#pragma once

#include "core/BlockGrid.h"
#include "core/MistakeKind.h"
#include "core/Random.h"

namespace hakoron {

inline constexpr int EasiestPracticeDifficulty = 1;
inline constexpr int HardestPracticeDifficulty = 4;

// Whether a heap with these counts is one to practise the kind on: the
// kind's count is wrong, classifyAnswer gives that count this kind, and no
// other kind of DiagnosedKinds gives the same count.
bool suitsPractice(MistakeKind kind, const HeapCounts& counts);

// A heap for practising one of DiagnosedKinds, on the quiz's 4 x 4 floor,
// every cube standing on the one below, that suits practice as posed
// (before any turn). The difficulty, clamped to 1..4, makes it harder:
//   only the cubes that show: one hidden cube in at most 8, then one or two
//     in at most 12, two or three in at most 18, three or more;
//   only from above: one column taller than one and nothing hidden, then
//     two such columns, then two to four up to three tiers, then three to six
//     up to four tiers;
//   faces: 1 to 3 cubes on the floor, then 3 to 5, 6 to 9, 10 to 16 cubes.
// Any other kind is practised as only the cubes that show.
QuizGrid makePracticeHeap(MistakeKind kind, int difficulty, RandomSource& random);

} // namespace hakoron
