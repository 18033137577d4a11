#pragma once

#include "core/BlockGrid.h"
#include "core/MistakeKind.h"
#include "core/SharedState.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace hakoron {

// One judged answer, as the learning record keeps it.
struct AnswerRecord {
    QString child;
    QDateTime answeredAt; // local time; the store gives it back with the offset from UTC it had
    QuizMode mode = QuizMode::MagicBlocks;
    int level = 0; // the magic-block quiz's level; 0 in the other modes
    int questionNumber = 0; // made sets and reviews, from 1; 0 in the magic-block quiz
    QString setName; // the made set's name; empty otherwise
    QString heap; // the heap as posed, in heapCellsText's order
    int turn = 0; // quarter turns from the posed heap to the one answered, 0..3
    QString typedAnswer;
    int rightCount = 0;
    bool right = false;
    MistakeKind kind = MistakeKind::Right;
    int turns = 0; // how often the child turned the heap
    bool hintOpened = false; // plan views or tier view
    bool cubesPainted = false;
    double seconds = 0; // from posing to answering
    bool operator==(const AnswerRecord&) const = default;
};

// The 64 cells of a quiz heap as '0' and '1': tier by tier from the bottom,
// in each tier row by row from the front, in each row column by column from
// the left, i.e. the character at 16 (y - 1) + 4 (z - 1) + (x - 1).
QString heapCellsText(const QuizGrid& heap);
// Empty when the text is not 64 characters of '0' and '1'.
std::optional<QuizGrid> heapFromCellsText(const QString& text);

// The time as ISO 8601 in local time with its offset from UTC, to the
// millisecond: "2025-03-03T09:30:15.250+09:00". The first ten characters are
// the local day.
QString localTimeText(const QDateTime& time);

// The answer's date and time as a person reads it and a spreadsheet takes it
// for a date: "2025/03/03 09:30:15", local time.
QString localClockText(const QDateTime& time);

// Stable ASCII keys for files and databases.
QString quizModeKey(QuizMode mode);
// The test in Japanese, for adults: short forms of the title's three
// buttons, narrow enough for a column of the wrong-answer list.
QString quizModeName(QuizMode mode);
std::optional<QuizMode> quizModeFromKey(const QString& key);

} // namespace hakoron
