#pragma once

#include "core/MistakeKind.h"
#include "core/Random.h"
#include "worksheet/Worksheet.h"

#include <QString>

namespace hakoron {

inline constexpr int PracticeWorksheetHeaps = 10;

// The heading of a practice sheet: the child, and the kind in the words a
// child reads ("かくれた ブロックも かぞえよう").
QString practiceWorksheetTitle(const QString& child, MistakeKind kind);

// The practice of one of DiagnosedKinds on paper: PracticeWorksheetHeaps
// heaps made for it, easy first, stepping through the difficulties with
// about as many heaps at each.
Worksheet practiceWorksheet(const QString& child, MistakeKind kind, RandomSource& random);

} // namespace hakoron
