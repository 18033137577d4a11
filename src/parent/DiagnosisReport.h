#pragma once

#include "core/MistakeDiagnosis.h"
#include "history/AnswerRecord.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace hakoron {

// One recorded answer as the diagnosis and the weekly line read it.
struct CountedAnswer {
    QDate day; // the local day it was given on
    // A practice answer: the kind practised. Its heap is not counted.
    std::optional<MistakeKind> practised;
    DiagnosedAnswer diagnosed;
};

// Practice answers count in neither the diagnosis nor the weekly shares:
// practice poses only heaps that show its kind, the easiest first, so they
// would swell the heaps that can show that kind and let the practice, not
// the child's counting, set the shares. They mark the weeks of practice.
//
// The answers with each heap counted as the child saw it (posed heap and
// turn), oldest first as given. A heap seen more than once (a made set, a
// review) is counted once. Answers whose heap text cannot be read are left
// out: nothing tells what they offered.
std::vector<CountedAnswer> countedAnswersOf(const std::vector<AnswerRecord>& answers);

// One week of the weekly line.
struct WeekShare {
    QDate first; // the week ends six days later
    int made = 0; // wrong answers of the kind, out of
    int couldShow = 0; // answered heaps that could show it, practice left out
    int practised = 0; // practice answers aimed at the kind
    bool operator==(const WeekShare&) const = default;
};

// The weeks ending today, oldest first, for one of DiagnosedKinds.
std::vector<WeekShare> weeklySharesOf(MistakeKind kind, const std::vector<CountedAnswer>& answers, QDate today,
                                      int weeks);

// One kind of the diagnosis as the parent's view shows it, in whole sentences.
struct DiagnosisRow {
    MistakeKind kind = MistakeKind::OnlyCubesThatShow;
    QString name;
    QString finding; // "主な間違いです。", ...
    QString evidence; // the counts behind the finding
    bool operator==(const DiagnosisRow&) const = default;
};

DiagnosisRow diagnosisRowOf(const KindEvidence& evidence);

// The child's main counting mistake of the last MistakeDiagnosis::DaysLooked
// days with its evidence, and the weekly line that shows it going away.
class DiagnosisReport {
public:
    static constexpr int WeeksShown = 8;

    // The first day whose answers the report reads: WeeksShown weeks ending today.
    static QDate firstDayRead(QDate today) { return today.addDays(1 - 7 * WeeksShown); }

    DiagnosisReport();
    // The answers of the child from firstDayRead(today) on, oldest first.
    DiagnosisReport(const std::vector<AnswerRecord>& answers, QDate today);

    const MistakeDiagnosis& diagnosis() const { return diagnosis_; }
    // One row per kind, in the order of DiagnosedKinds.
    std::vector<DiagnosisRow> rows() const;
    // The whole finding in a sentence or two, naming the child.
    QString summary(const QString& child) const;

    // The kind the weekly line follows: the main kind, or when none is named
    // the kind last practised in the weeks shown, so a mistake that went
    // away after practice stays in sight. None when there is neither.
    std::optional<MistakeKind> followedKind() const { return followedKind_; }
    // WeeksShown weeks, oldest first; empty without a followed kind.
    const std::vector<WeekShare>& weeks() const { return weeks_; }
    // "3/14〜" for each week.
    QStringList weekLabels() const;

private:
    MistakeDiagnosis diagnosis_;
    std::optional<MistakeKind> followedKind_;
    std::vector<WeekShare> weeks_;
};

} // namespace hakoron
