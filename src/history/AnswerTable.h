#pragma once

#include "history/AnswerRecord.h"
#include "history/HistoryTypes.h"
#include "history/SqlDialect.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <span>
#include <vector>

class QSqlRecord;

namespace hakoron {

// One column of the answers table, the one table of the learning record.
struct AnswerColumn {
    const char* name;
    int version; // the schema version that added it
    const char* sqliteType; // as declared, constraints included
    const char* postgresType;
    // What it holds for an answer given in the identity's class and on its
    // computer. Null for the row number and the answer's id, which the
    // record gives itself.
    QVariant (*value)(const AnswerRecord& answer, const ClassScope& identity);
    // Puts what it holds back into the answer; false when the value is not
    // one this program knows. Null for what an answer does not keep.
    bool (*read)(AnswerRecord& answer, const QVariant& value);
};

// Every column in the table's order; the schema, the statements that write
// and read answers and what travels to the class's server all come from here.
std::span<const AnswerColumn> answerColumns();

// The statements that bring the answers table to the version: the table
// itself at version 1, each column added by a later version.
QStringList answerTableStatements(SqlEngine engine, int version);

// The columns an answer travels between computers with, in TransferRow's
// order: all but the row number and the answer's id.
QStringList transferColumns();
// The answer's values in transferColumns' order.
QVariantList transferValues(const AnswerRecord& answer, const ClassScope& identity);

// Adds one answer: its id bound first, then the transferColumns.
QString insertAnswerStatement();

// "SELECT <the columns an answer is read from> FROM answers "; the
// statement's condition follows.
QString selectAnswersFrom();

// Reads answers from the rows of a statement made with selectAnswersFrom,
// finding each column by its name.
class AnswerReader {
public:
    explicit AnswerReader(const QSqlRecord& columns);
    // The answer in the row the query stands on; empty when a key is not
    // one this program knows.
    std::optional<AnswerRecord> answerFrom(const QSqlQuery& row) const;
    // Every answer from the row the query stands on to the last.
    static std::vector<AnswerRecord> readAll(QSqlQuery& query);

private:
    std::vector<int> indexes_; // in answerColumns' order; -1 for those not read
};

// A null QString would be bound as NULL, which the NOT NULL columns refuse.
QVariant textValue(const QString& text);

} // namespace hakoron
