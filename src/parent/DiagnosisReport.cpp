/*
 * Turns a child's recorded answers into a diagnosis, the sentences that explain it and a weekly
 * line. The constructor drives the work: the records are reduced once to day, practice mark and
 * heap counts, the recent answers outside practice go to MistakeDiagnosis, and the same reduced
 * list is then grouped by week. The followed kind must be settled before the weeks, which are
 * counted for that kind alone. Rows, summary and labels are put together on request from the
 * stored results.
 */
#include "parent/DiagnosisReport.h"

#include "parent/ParentReport.h"

#include <QCoreApplication>
#include <QHash>

#include <utility>

namespace hakoron {

std::vector<CountedAnswer> countedAnswersOf(const std::vector<AnswerRecord>& answers)
{
    std::vector<CountedAnswer> counted;
    counted.reserve(answers.size());
    // The key holds the turn as well as the heap, since the same heap is counted separately for
    // each way it was turned. Whole rounds are dropped: turns 1 and 5 share one entry.
    QHash<std::pair<QString, int>, HeapCounts> seen;
    for (const AnswerRecord& answer : answers) {
        CountedAnswer one { answer.answeredAt.date(), std::nullopt, { {}, answer.kind } };
        // Practice is dealt with before the heap text is read, so a practice answer is kept even
        // if its heap is unreadable.
        if (answer.mode == QuizMode::Practice) {
            // A practice answer with a kind this program does not know marks nothing.
            one.practised = mistakeKindFromKey(answer.setName);
            if (one.practised)
                counted.push_back(one);
            continue;
        }
        const std::pair<QString, int> heapAndTurn { answer.heap, answer.turn % 4 };
        const auto found = seen.constFind(heapAndTurn);
        if (found != seen.constEnd()) {
            one.diagnosed.counts = *found;
        } else {
            const std::optional<QuizGrid> heap = heapFromCellsText(answer.heap);
            if (!heap)
                continue;
            one.diagnosed.counts = seen.insert(heapAndTurn, countAnsweredHeap(*heap, heapAndTurn.second)).value();
        }
        counted.push_back(one);
    }
    return counted;
}

std::vector<WeekShare> weeklySharesOf(MistakeKind kind, const std::vector<CountedAnswer>& answers, QDate today,
                                      int weeks)
{
    std::vector<WeekShare> shares;
    // Today is one of the days, hence the 1. For 8 weeks the first day lies 55 days back, which
    // makes 56 days with the last week ending today.
    const QDate first = today.addDays(1 - 7 * weeks);
    for (int week = 0; week < weeks; ++week)
        shares.push_back(WeekShare { first.addDays(7 * week) });
    for (const CountedAnswer& answer : answers) {
        // This check also keeps the index below in range. With 8 weeks the distance from the first
        // day is 0 to 55, so the division by 7 gives 0 to 7; an answer dated tomorrow would give
        // 8, past the end.
        if (answer.day < first || answer.day > today)
            continue;
        WeekShare& share = shares[static_cast<std::size_t>(first.daysTo(answer.day) / 7)];
        if (answer.practised) {
            share.practised += *answer.practised == kind ? 1 : 0;
            continue;
        }
        // As the diagnosis weighs them: an empty answer tells nothing of how the child counts.
        if (answer.diagnosed.kind == MistakeKind::NoAnswer || !heapCanShow(kind, answer.diagnosed.counts))
            continue;
        // An answer reaches made only after it has been added to couldShow, so made cannot exceed
        // couldShow and the share stays within 100 %.
        ++share.couldShow;
        share.made += answer.diagnosed.kind == kind ? 1 : 0;
    }
    return shares;
}

namespace {

QString findingText(KindFinding finding)
{
    switch (finding) {
    case KindFinding::MainKind:
        return QCoreApplication::translate("hakoron::DiagnosisReport", "主な間違いです。");
    case KindFinding::AlsoMade:
        return QCoreApplication::translate("hakoron::DiagnosisReport", "この間違いもよくしています。");
    case KindFinding::SeldomMade:
        return QCoreApplication::translate("hakoron::DiagnosisReport", "この間違いはあまりしていません。");
    case KindFinding::CannotTellYet:
        break;
    }
    return QCoreApplication::translate("hakoron::DiagnosisReport", "まだ判断できません。");
}

QString evidenceText(const KindEvidence& evidence)
{
    if (evidence.finding == KindFinding::CannotTellYet) {
        if (evidence.couldShow == 0)
            return QCoreApplication::translate("hakoron::DiagnosisReport",
                                               "この数え方では答えが合わなくなる問題に、まだ答えていません。"
                                               "そうした問題にあと%n問答えると判断できます。",
                                               nullptr, evidence.moreHeapsNeeded);
        // translate fills %n from its last argument, which also picks the plural form. The arg
        // calls then fill %1 and %2 in that order, so swapping them would swap the two counts in
        // the sentence.
        return QCoreApplication::translate("hakoron::DiagnosisReport",
                                           "この数え方では答えが合わなくなる問題には、まだ%n問しか答えていません"
                                           "（この間違いは%1問）。そうした問題にあと%2問答えると判断できます。",
                                           nullptr, evidence.couldShow)
            .arg(evidence.made)
            .arg(evidence.moreHeapsNeeded);
    }
    if (evidence.made == 0)
        return QCoreApplication::translate(
            "hakoron::DiagnosisReport", "この数え方では答えが合わなくなる問題%n問で、この間違いは一度もしていません。",
            nullptr, evidence.couldShow);
    return QCoreApplication::translate(
               "hakoron::DiagnosisReport",
               "この数え方では答えが合わなくなる問題%n問のうち、%1問でこの間違いをしました（%2）。", nullptr,
               evidence.couldShow)
        .arg(evidence.made)
        .arg(percentOf(evidence.made, evidence.couldShow));
}

// The answers of the diagnosis's days that are not practice.
std::vector<DiagnosedAnswer> diagnosedAnswersOf(const std::vector<CountedAnswer>& answers, QDate today)
{
    const QDate first = today.addDays(1 - MistakeDiagnosis::DaysLooked);
    std::vector<DiagnosedAnswer> diagnosed;
    for (const CountedAnswer& answer : answers)
        if (!answer.practised && answer.day >= first && answer.day <= today)
            diagnosed.push_back(answer.diagnosed);
    return diagnosed;
}

// Relies on the answers being oldest first: walking from the back meets the latest practice first.
std::optional<MistakeKind> lastPractised(const std::vector<CountedAnswer>& answers)
{
    for (auto answer = answers.rbegin(); answer != answers.rend(); ++answer)
        if (answer->practised)
            return answer->practised;
    return std::nullopt;
}

} // namespace

DiagnosisRow diagnosisRowOf(const KindEvidence& evidence)
{
    return { evidence.kind, mistakeKindName(evidence.kind), findingText(evidence.finding), evidenceText(evidence) };
}

DiagnosisReport::DiagnosisReport()
    : diagnosis_(std::vector<DiagnosedAnswer> {})
{
}

// The diagnosis starts out with no answers and is replaced in the body, because the counted list
// it needs is built there and is used again for the practised kind and the weeks.
DiagnosisReport::DiagnosisReport(const std::vector<AnswerRecord>& answers, QDate today)
    : diagnosis_(std::vector<DiagnosedAnswer> {})
{
    const std::vector<CountedAnswer> counted = countedAnswersOf(answers);
    diagnosis_ = MistakeDiagnosis(diagnosedAnswersOf(counted, today));
    followedKind_ = diagnosis_.mainKind();
    if (!followedKind_)
        followedKind_ = lastPractised(counted);
    if (followedKind_)
        weeks_ = weeklySharesOf(*followedKind_, counted, today, WeeksShown);
}

std::vector<DiagnosisRow> DiagnosisReport::rows() const
{
    std::vector<DiagnosisRow> rows;
    for (const KindEvidence& evidence : diagnosis_.kinds())
        rows.push_back(diagnosisRowOf(evidence));
    return rows;
}

QString DiagnosisReport::summary(const QString& child) const
{
    // The child's name and the kind go in through a single arg call. With two calls, a name
    // containing "%3" would itself be filled with the kind.
    if (const std::optional<MistakeKind> main = diagnosis_.mainKind())
        return QCoreApplication::translate("hakoron::DiagnosisReport",
                                           "最近%1日間の答えでは、%2さんの主な間違いは「%3」です。")
            .arg(MistakeDiagnosis::DaysLooked)
            .arg(child, mistakeKindName(*main));
    if (diagnosis_.cannotTellYet())
        return QCoreApplication::translate("hakoron::DiagnosisReport",
                                           "最近%1日間の答えだけでは、%2さんの主な間違いはまだわかりません。")
            .arg(MistakeDiagnosis::DaysLooked)
            .arg(child);
    return QCoreApplication::translate("hakoron::DiagnosisReport",
                                       "最近%1日間の答えでは、%2さんにくり返し出ている数え方の間違いはありません。")
        .arg(MistakeDiagnosis::DaysLooked)
        .arg(child);
}

// Gives one label per entry of weeks_, in the same order, so that a chart can match labels to
// weeks by index.
QStringList DiagnosisReport::weekLabels() const
{
    QStringList labels;
    for (const WeekShare& week : weeks_)
        //: How the first day of a week is written under the chart, as a date format.
        labels.append(week.first.toString(QCoreApplication::translate("hakoron::DiagnosisReport", "M/d〜")));
    return labels;
}

} // namespace hakoron
