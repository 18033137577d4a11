/*
 * Turns the figures a class's server holds for each child into rows of display text, once, in the
 * constructor. The CSV export writes those same rows, so it agrees with whatever is shown from
 * them. A server problem is kept as a value beside the rows, to be checked before an empty list is
 * taken to mean that no answers came.
 */
#include "parent/ClassReport.h"

#include "parent/ParentReport.h"

#include <QCoreApplication>

namespace hakoron {

// dayOfWeek is 1 on Monday and 7 on Sunday, so a Wednesday moves by 1 - 3 = -2 days and a Sunday
// by -6, each to the Monday of its own week.
ClassReport::ClassReport(const ClassServerHistory& server, QString className, QDate today)
    : className_(std::move(className))
    , weekStart_(today.addDays(1 - today.dayOfWeek()))
{
    const std::vector<ClassMemberFigures> members = server.classMembers(className_, weekStart_.startOfDay());
    // The role is asked about only for an empty list without a problem; if that question gets no
    // answer, the role counts as allowed.
    problem_ = server.problem();
    // The policies show an unlisted role no rows, which would read as a
    // class that has not answered yet.
    if (members.empty() && problem_ == ServerProblem::None)
        roleMayRead_ = server.mayReadClass(className_).value_or(true);
    for (const ClassMemberFigures& member : members) {
        const std::optional<MistakeKind> common = mostFrequentMistake(member.mistakes);
        rows_.push_back({
            member.child,
            member.computer,
            QString::number(member.answers),
            percentOf(member.right, member.answers),
            member.level > 0 ? levelText(member.level) : QStringLiteral("—"),
            common ? mistakeKindName(*common) : QStringLiteral("—"),
            member.level,
        });
    }
}

QStringList ClassReport::csvHeader()
{
    return { QCoreApplication::translate("hakoron::ClassReport", "名前"),
             QCoreApplication::translate("hakoron::ClassReport", "コンピューター"),
             QCoreApplication::translate("hakoron::ClassReport", "今週の答え"),
             QCoreApplication::translate("hakoron::ClassReport", "今週の正答率"),
             QCoreApplication::translate("hakoron::ClassReport", "レベル"),
             QCoreApplication::translate("hakoron::ClassReport", "今週多い間違い") };
}

std::vector<QStringList> ClassReport::csvRows() const
{
    std::vector<QStringList> lines;
    for (const ClassRow& row : rows_)
        lines.push_back({ row.child, row.computer, row.answers, row.rightShare, row.level, row.commonMistake });
    return lines;
}

std::optional<MistakeKind> mostFrequentMistake(const std::map<MistakeKind, int>& mistakes)
{
    std::optional<MistakeKind> most;
    int mostCount = 0;
    // A later kind must beat the count so far, not equal it: counts of 2, 3 and 3 give the second
    // kind. Starting from 0 also keeps out a kind listed with no mistakes.
    for (const MistakeKind kind : AllMistakeKinds) {
        const auto counted = mistakes.find(kind);
        if (kind == MistakeKind::Right || counted == mistakes.end() || counted->second <= mostCount)
            continue;
        most = kind;
        mostCount = counted->second;
    }
    return most;
}

QString classCsvFileName(const QString& className)
{
    return QCoreApplication::translate("hakoron::ClassReport", "%1のようす.csv").arg(className);
}

} // namespace hakoron
