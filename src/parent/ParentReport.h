#pragma once

#include "history/AnswerQueries.h"
#include "parent/DiagnosisReport.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace hakoron {

class Surface;

// One kind of mistake as the parent's view lists it.
struct KindRow {
    MistakeKind kind = MistakeKind::FarOff;
    QString name;
    int allTime = 0;
    int lastWeek = 0;
    QString suggestion;
    bool operator==(const KindRow&) const = default;
};

// One wrong answer of the list, as its columns read, with the answer itself
// for drawing its heap.
struct WrongAnswerRow {
    QString answeredAt; // "2025/03/20 09:30" on the clock the child saw
    QString mode; // the quiz, in Japanese: quizModeName
    QString levelOrSet; // "レベル 5", "「ふゆ」 3問目" or "3問目"
    QString typedAnswer; // "（空欄）" when nothing was typed
    QString rightCount;
    QString kind;
    AnswerRecord answer;
};

// The figures at the top of the view, as text.
struct TotalsText {
    QString answers;
    QString rightShare;
    QString level;
    QString medianSeconds;
    QString turnedOrHintShare;
    bool operator==(const TotalsText&) const = default;
};

// Everything the parent's view shows of one child, read from the learning
// record once when the view opens. Plain values, so the view only lays them
// out and the figures are tested without a window.
class ParentReport {
public:
    static constexpr int DaysShown = 30;
    static constexpr int RecentDays = 7;
    static constexpr int WrongAnswersListed = 50;

    // Today is the last day of the charts; the level is the child's record's,
    // 0 when it could not be read.
    ParentReport(const AnswerQueries& store, QString child, QDate today, int level);

    const QString& child() const { return child_; }
    bool hasHistory() const { return totals_.answers > 0; }
    HistoryCondition condition() const { return condition_; }
    // Why the figures may be short: how many answers of this run were lost,
    // then what is wrong with the file. Empty when nothing is amiss.
    std::optional<QString> conditionNote() const;

    // The last DaysShown days, oldest first, today included.
    const std::vector<DayCount>& days() const { return days_; }
    // "3/20" for each of those days.
    QStringList dayLabels() const;
    int mostAnswersInADay() const;

    // The kinds the child's wrong answers had, most frequent first.
    const std::vector<KindRow>& kinds() const { return kinds_; }

    // The magic-block quiz's level as a step line: the first answer, each
    // change drawn as a rise at the answer that brought it, and the last answer.
    const std::vector<LevelPoint>& levelSteps() const { return levelSteps_; }

    TotalsText totals() const;

    // Newest first, at most WrongAnswersListed.
    const std::vector<WrongAnswerRow>& wrongAnswers() const { return wrongAnswers_; }

    // The main counting mistake with its evidence, and the weeks it is
    // followed over. Worked out on each call from the answers read: counting
    // eight weeks of heaps can take a fifth of a second, so the view asks
    // only when its page is first shown.
    DiagnosisReport diagnosis() const { return DiagnosisReport(recentAnswers_, today_); }

private:
    QString child_;
    QDate today_;
    int level_ = 0;
    HistoryCondition condition_ = HistoryCondition::Complete;
    int lostAnswers_ = 0;
    HistoryTotals totals_;
    std::vector<DayCount> days_;
    std::vector<KindRow> kinds_;
    std::vector<LevelPoint> levelSteps_;
    std::vector<WrongAnswerRow> wrongAnswers_;
    std::vector<AnswerRecord> recentAnswers_; // from DiagnosisReport::firstDayRead(today_) on
};

// "40%", rounded; "—" when there is nothing to count.
QString percentOf(int part, int whole);

// The level text of a child's record: level 22 means every level is passed.
QString levelText(int level);

// Level points turned into a step line; see ParentReport::levelSteps.
std::vector<LevelPoint> levelStepsOf(const std::vector<LevelPoint>& points);

// The heap of the answer as the child saw it when answering: turned the
// answer's quarter turns from the posed heap and drawn like the quiz screen
// draws it, same size, geometry and standard face colours. A heap text that
// cannot be read gives an empty white picture.
Surface drawAnsweredHeap(const AnswerRecord& answer, const Surface& spriteSheet);

// The names a CSV export offers first.
QString childCsvFileName(const QString& child);
QString everyoneCsvFileName();

} // namespace hakoron
