#pragma once

#include "core/BlockGrid.h"
#include "core/IsoGeometry.h"

#include <QString>

#include <array>
#include <optional>

namespace hakoron {

// What a heap offers a child who counts it the wrong way, as the quiz screen
// draws it at one turn.
struct HeapCounts {
    int cubes = 0; // every cube of the heap
    int cubesThatShow = 0; // cubes with at least one pixel drawn in the picture, edges included
    int columns = 0; // floor cells holding a cube: what is seen from above
    // Front, top and right faces with some of their fill in the picture; a
    // face seen by its edges alone does not count.
    int facesThatShow = 0;
    bool operator==(const HeapCounts&) const = default;
};

// Counts the heap as the quiz screen's picture draws it with this geometry.
HeapCounts countHeap(const QuizGrid& heap, const IsoGeometry& geometry);

// The kinds of answer a parent is told about. Files keep a kind by its key
// (mistakeKindKey), never by its number; a new kind still goes at the end.
enum class MistakeKind {
    Right,
    NoAnswer, // empty, or not a number at all
    OnlyCubesThatShow, // the hidden cubes were left out
    OnlySeenFromAbove, // one per column, as seen from above
    FacesCounted, // faces instead of cubes
    LittleOver, // one or two too many
    LittleUnder, // one or two too few
    FarOff,
    // The right count in a form the quiz does not take ("07", "８", " 8"):
    // the slip is in the writing, not the counting.
    WrittenDifferently,
};

// In the order they are checked: a wrong answer that fits more than one kind
// takes the first.
inline constexpr std::array AllMistakeKinds {
    MistakeKind::Right,
    MistakeKind::NoAnswer,
    MistakeKind::WrittenDifferently,
    MistakeKind::OnlyCubesThatShow,
    MistakeKind::OnlySeenFromAbove,
    MistakeKind::FacesCounted,
    MistakeKind::LittleOver,
    MistakeKind::LittleUnder,
    MistakeKind::FarOff,
};

// The kind of the typed answer for a heap with these counts. Right exactly
// when the quiz judges the answer right; the other kinds read the answer as
// readTypedCount does, so "０５" and " 5" count as 5 whatever the heap.
MistakeKind classifyAnswer(const QString& typed, const HeapCounts& counts);

// A short Japanese name for the parent, and one line of what to try together.
QString mistakeKindName(MistakeKind kind);
QString mistakeKindSuggestion(MistakeKind kind);

// A stable ASCII key for files and databases ("right", "only-cubes-that-show", ...).
QString mistakeKindKey(MistakeKind kind);
std::optional<MistakeKind> mistakeKindFromKey(const QString& key);

} // namespace hakoron
