#pragma once

#include "history/AnswerRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace hakoron {

// The answers as CSV for a spreadsheet: UTF-8 with a byte-order mark, a header
// row, one row per answer, the heap as heapCellsText gives it. Written
// atomically; false when the file could not be written.
bool writeHistoryCsv(const QString& filePath, const std::vector<AnswerRecord>& answers);

// Any table as CSV the same way: a header row, then the rows; every field is
// taken as text a person typed.
bool writeCsvTable(const QString& filePath, const QStringList& header, const std::vector<QStringList>& rows);

} // namespace hakoron
