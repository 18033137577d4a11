#pragma once

#include "history/AnswerRecord.h"
#include "history/HistoryTypes.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <map>
#include <optional>
#include <vector>

class QSqlQuery;

namespace hakoron {

class HistoryConnection;

// What the parent's view reads of one child's answers: on this computer's
// file, or on the class's server for the teacher's view, where a scope
// keeps to the answers given in one class on one computer.
class AnswerQueries {
public:
    explicit AnswerQueries(HistoryConnection& connection, std::optional<ClassScope> scope = std::nullopt);

    // Oldest first.
    std::vector<AnswerRecord> answersOf(const QString& child) const;
    // Oldest first, from the start of the given day on.
    std::vector<AnswerRecord> answersSince(const QString& child, QDate first) const;
    std::vector<AnswerRecord> allAnswers() const;
    // Every day from first to last, days without answers included with zeros.
    std::vector<DayCount> answersPerDay(const QString& child, QDate first, QDate last) const;
    // Wrong answers by kind, from the given day on (every day when empty).
    // Only kinds the child's answers had are keys.
    std::map<MistakeKind, int> mistakeKinds(const QString& child, std::optional<QDate> since) const;
    // The magic-block quiz's level at each of its answers, oldest first.
    std::vector<LevelPoint> levelOverTime(const QString& child) const;
    HistoryTotals totals(const QString& child) const;
    // Newest first.
    std::vector<AnswerRecord> lastWrongAnswers(const QString& child, int limit) const;

    // Where the answers are read, and how far they can be trusted.
    HistoryConnection& connection() const { return connection_; }
    const std::optional<ClassScope>& scope() const { return scope_; }

private:
    // The statement's rows; empty when it failed, which the connection notes.
    std::optional<QSqlQuery> select(const QString& statement, const QVariantList& values) const;
    // "child = ?", narrowed to the scope, and the values it binds.
    QString childIs() const;
    QVariantList childValues(const QString& child) const;

    HistoryConnection& connection_;
    std::optional<ClassScope> scope_;
};

// The answers the condition (WHERE and ORDER BY) picks, in its order;
// none when the statement failed, which the connection notes.
std::vector<AnswerRecord> answersWhere(HistoryConnection& connection, const QString& condition,
                                       const QVariantList& values);

} // namespace hakoron
