#pragma once

#include "core/BlockGrid.h"
#include "core/FileResult.h"
#include "core/QuestionList.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace hakoron {

struct SharedState;

// Question files (.qes) and wrong-question files (.wrg) share one layout: a
// 16-bit count, then 128 bytes per question, 64 cells of 2 bytes with x
// outermost, then y, then z.
QByteArray encodeQuestionRecords(const std::vector<QuestionRecord>& records);
ReadResult<std::vector<QuestionRecord>> decodeQuestionRecords(const QByteArray& bytes, const QString& path = QString());

// Replaces the list's questions with the file's; the current number and the
// path stay as the caller set them. On failure the list is unchanged.
FileStatus readQuestionFile(const QString& path, QuestionList& list);
FileStatus writeQuestionFile(const QString& path, const QuestionList& list);

// The child's wrong-question file: ProgramFolder + CurrentChild + ".wrg".
QString wrongQuestionFilePath(const SharedState& state);
QString wrongQuestionFilePath(const QString& programFolder, const QString& child);

// Reads the child's wrong-question file into the QuestionList for a review, or
// creates it holding a count of 0; starts the cleared marks afresh and
// remembers the path for the rewrite at the end of the review.
FileStatus readWrongQuestions(SharedState& state);

// Appends a wrongly answered heap to the file, creating it when missing. A
// file that cannot be read is left alone rather than overwritten.
FileStatus appendWrongQuestion(const QString& path, const QuizGrid& heap);

// Writes back the questions of a review whose cleared mark is still 0, in order.
FileStatus rewriteWrongQuestionFile(const QString& path, const QuestionList& list,
                                    const std::vector<std::int16_t>& clearedMarks);

inline constexpr std::int16_t ClearedMark = 9;

} // namespace hakoron
