#pragma once

#include "history/AnswerRecord.h"
#include "history/LocalHistory.h"

#include <QDateTime>
#include <QString>

#include <ostream>

namespace hakoron::testing {

// The two children of the learning-record tests.
inline const QString Taro = QStringLiteral("たろう");
inline const QString Hanako = QStringLiteral("はなこ");

// A local time in March 2025 unless another month is given.
QDateTime at(int day, int hour, int minute, int second = 0, int millisecond = 0, int month = 3);

// A test heap's cells text with cubes at the given indexes of the text.
QString heapWithCubesAt(std::initializer_list<int> indexes);

// A plain answer; the tests set what they look at.
AnswerRecord answerOf(const QString& child, const QDateTime& answeredAt, MistakeKind kind);

} // namespace hakoron::testing

// Failures show the records as text; gtest finds these by their name.
// NOLINTBEGIN(readability-identifier-naming)
void PrintTo(const QDateTime& time, std::ostream* out);

namespace hakoron {
void PrintTo(MistakeKind kind, std::ostream* out);
void PrintTo(const AnswerRecord& answer, std::ostream* out);
void PrintTo(const DayCount& count, std::ostream* out);
void PrintTo(const LevelPoint& point, std::ostream* out);
void PrintTo(const HistoryTotals& totals, std::ostream* out);
} // namespace hakoron
// NOLINTEND(readability-identifier-naming)
