#pragma once

#include "history/ClassServerHistory.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace hakoron {

// One child of the class as the teacher's list shows it.
struct ClassRow {
    QString child;
    QString computer;
    QString answers; // this week's answers, "0" for a child who has not played
    QString rightShare; // this week's, "—" without answers
    QString level; // levelText of the newest magic-block answer, "—" without one
    QString commonMistake; // this week's most frequent kind, "—" without wrong answers
    int levelNumber = 0; // for opening the child's own view
    bool operator==(const ClassRow&) const = default;
};

// The teacher's view of a class: every child who ever answered in it, on
// every computer, with the figures of this school week, read from the
// class's server once when the view opens.
class ClassReport {
public:
    ClassReport(const ClassServerHistory& server, QString className, QDate today);

    const QString& className() const { return className_; }
    // Monday of today's week: the first day the figures count.
    QDate weekStart() const { return weekStart_; }
    // In name order, then computer.
    const std::vector<ClassRow>& rows() const { return rows_; }
    // None when the server answered.
    ServerProblem problem() const { return problem_; }
    // False when the list is empty because the role is not one that may
    // read the class, rather than because no answer has arrived.
    bool roleMayRead() const { return roleMayRead_; }

    static QStringList csvHeader();
    std::vector<QStringList> csvRows() const;

private:
    QString className_;
    QDate weekStart_;
    std::vector<ClassRow> rows_;
    ServerProblem problem_ = ServerProblem::None;
    bool roleMayRead_ = true;
};

// The kind a child's wrong answers had most often; kinds as frequent as each
// other count in the order they are checked. Empty without wrong answers.
std::optional<MistakeKind> mostFrequentMistake(const std::map<MistakeKind, int>& mistakes);

// The file name a class's CSV export offers first.
QString classCsvFileName(const QString& className);

} // namespace hakoron
