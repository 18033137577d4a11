#pragma once

#include <QString>

#include <optional>

namespace hakoron {

// Whether the typed answer is the count as the quiz takes it: the count's
// own half-width digits and nothing else ("7"; not "07", " 7" or "７").
bool isPlainCount(const QString& typed, int count);

// The number a parent reads in a typed answer: digits only, half-width or
// full-width (an input method may give "１２"), leading zeros and spaces
// around them allowed. Empty for an empty answer, a sign, letters, or a space
// between digits. Very long numbers read as a large number, not an overflow.
std::optional<int> readTypedCount(const QString& typed);

} // namespace hakoron
