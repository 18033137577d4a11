/*
 * Turns one child's stored answers into the figures and sentences the parent's view prints, and
 * redraws the heap of a single answer. The ParentReport constructor runs its queries once, one
 * after the other, and keeps the results, so the text methods work from members and do not go back
 * to the store. The helpers in the unnamed namespace shape raw counts and records into table rows
 * on the way in. The free functions hold no state and can be called without a report.
 */
#include "parent/ParentReport.h"

#include "core/IsoRenderer.h"
#include "core/QuestionGenerator.h"
#include "core/SharedState.h"
#include "core/Surface.h"
#include "core/UserRecord.h"
#include "history/HistoryConnection.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace hakoron {

QString percentOf(int part, int whole)
{
    // Also keeps a zero out of the division below.
    if (whole <= 0)
        return QStringLiteral("—");
    // 100.0 makes this a floating-point division: 2 of 3 gives 66.67 and reads "67%", where whole
    // numbers would cut it to 66.
    return QStringLiteral("%1%").arg(std::lround(100.0 * part / whole));
}

namespace {

// The kinds in the order they are checked, each with its counts.
std::vector<KindRow> kindRowsOf(const std::map<MistakeKind, int>& allTime, const std::map<MistakeKind, int>& lastWeek)
{
    std::vector<KindRow> rows;
    for (const MistakeKind kind : AllMistakeKinds) {
        const auto counted = allTime.find(kind);
        // A kind without answers gets no row, so an empty result lets the view show a sentence in
        // place of the table.
        if (kind == MistakeKind::Right || counted == allTime.end() || counted->second == 0)
            continue;
        const auto recent = lastWeek.find(kind);
        // A kind missing from the last week's counts keeps its row, with 0 for the week.
        rows.push_back({ kind, mistakeKindName(kind), counted->second, recent == lastWeek.end() ? 0 : recent->second,
                         mistakeKindSuggestion(kind) });
    }
    // Stable, so kinds as frequent as each other keep the order they are checked in.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const KindRow& left, const KindRow& right) { return left.allTime > right.allTime; });
    return rows;
}

QString levelOrSetOf(const AnswerRecord& answer)
{
    switch (answer.mode) {
    case QuizMode::MagicBlocks:
        return QCoreApplication::translate("hakoron::ParentReport", "レベル %1").arg(answer.level);
    case QuizMode::QuestionSet:
        return QCoreApplication::translate("hakoron::ParentReport", "「%1」 %2問目")
            .arg(answer.setName)
            .arg(answer.questionNumber);
    case QuizMode::Practice:
        // For practice the set name holds the key of the kind practised. With a key that is not
        // recognised the text falls back to the plain question number, as for a review.
        if (const std::optional<MistakeKind> aimedAt = mistakeKindFromKey(answer.setName))
            return QCoreApplication::translate("hakoron::ParentReport", "「%1」の練習 %2問目")
                .arg(mistakeKindName(*aimedAt))
                .arg(answer.questionNumber);
        break;
    case QuizMode::Review:
        break;
    }
    return QCoreApplication::translate("hakoron::ParentReport", "%1問目").arg(answer.questionNumber);
}

// What is wrong with the file, for each condition but a complete one.
QString fileNote(HistoryCondition condition)
{
    switch (condition) {
    // An incomplete record has no text of its own here and gets the general one at the end.
    case HistoryCondition::Complete:
    case HistoryCondition::Incomplete:
        break;
    case HistoryCondition::NotADatabase:
        return QCoreApplication::translate(
            "hakoron::ParentReport",
            "データフォルダーの「hakoron-history.sqlite」は学習記録のファイルではないため、"
            "記録に使わずそのままにしてあります。このファイルを別の場所へ移すと、"
            "次に起動したときから記録が始まります。");
    case HistoryCondition::Damaged:
        return QCoreApplication::translate("hakoron::ParentReport",
                                           "データフォルダーの「hakoron-history.sqlite」は壊れているため、"
                                           "記録に使わずそのままにしてあります。このファイルを別の場所へ移すと、"
                                           "次に起動したときから新しい記録が始まります。");
    case HistoryCondition::ReadOnly:
        return QCoreApplication::translate(
            "hakoron::ParentReport",
            "データフォルダーの「hakoron-history.sqlite」かデータフォルダーに書き込めないため、"
            "これまでの記録を表示するだけで、新しい答えは記録されません。書き込めるようにすると、"
            "次に起動したときから記録されます。");
    }
    return QCoreApplication::translate(
        "hakoron::ParentReport",
        "データフォルダーの「hakoron-history.sqlite」を開けないか、書き込めないことがありました。");
}

WrongAnswerRow wrongAnswerRowOf(const AnswerRecord& answer)
{
    // The values follow the order of WrongAnswerRow's fields. All but the last are strings, so the
    // compiler would not notice two of them swapped.
    return {
        answer.answeredAt.toString(QStringLiteral("yyyy/MM/dd HH:mm")),
        quizModeName(answer.mode),
        levelOrSetOf(answer),
        answer.typedAnswer.isEmpty() ? QCoreApplication::translate("hakoron::ParentReport", "（空欄）")
                                     : answer.typedAnswer,
        QString::number(answer.rightCount),
        mistakeKindName(answer.kind),
        answer,
    };
}

} // namespace

ParentReport::ParentReport(const AnswerQueries& store, QString child, QDate today, int level)
    : child_(std::move(child))
    , today_(today)
    , level_(level)
{
    // The queries use child_ because the parameter child has been moved from.
    totals_ = store.totals(child_);
    // Both ends count: 1 - 30 is -29, and 29 days back plus today makes 30 days. The recent
    // mistakes below reach back 6 days in the same way, for a week of 7.
    days_ = store.answersPerDay(child_, today.addDays(1 - DaysShown), today);
    kinds_ = kindRowsOf(store.mistakeKinds(child_, std::nullopt),
                        store.mistakeKinds(child_, today.addDays(1 - RecentDays)));
    levelSteps_ = levelStepsOf(store.levelOverTime(child_));
    for (const AnswerRecord& answer : store.lastWrongAnswers(child_, WrongAnswersListed))
        wrongAnswers_.push_back(wrongAnswerRowOf(answer));
    // DiagnosisReport names its own first day, so the answers kept here reach back as far as it
    // reads.
    recentAnswers_ = store.answersSince(child_, DiagnosisReport::firstDayRead(today));
    // Asked last: a query that failed on the way has marked the store.
    condition_ = store.connection().condition();
    lostAnswers_ = store.connection().lostAnswers();
}

std::optional<QString> ParentReport::conditionNote() const
{
    // Lost answers call for a note even when the file itself is complete.
    if (condition_ == HistoryCondition::Complete && lostAnswers_ == 0)
        return std::nullopt;
    QStringList lines;
    // The number lost replaces the general sentence about gaps, so the note does not say it twice.
    // With 3 lost answers and a read-only file it has two lines: the 3 answers, then the file's
    // text.
    if (lostAnswers_ > 0)
        lines.append(QCoreApplication::translate(
            "hakoron::ParentReport",
            "記録が一部欠けています。今回ハコロンを起動してから、%n問の答えを記録できませんでした。", nullptr,
            lostAnswers_));
    else if (condition_ == HistoryCondition::Incomplete)
        lines.append(QCoreApplication::translate("hakoron::ParentReport",
                                                 "記録が一部欠けています。下の数字は実際より少ないことがあります。"));
    if (condition_ != HistoryCondition::Complete)
        lines.append(fileNote(condition_));
    return lines.join(QLatin1Char('\n'));
}

QStringList ParentReport::dayLabels() const
{
    QStringList labels;
    for (const DayCount& day : days_)
        labels.append(day.day.toString(QStringLiteral("M/d")));
    return labels;
}

int ParentReport::mostAnswersInADay() const
{
    // Starting at 0 covers a report without days. A day with 12 right and 3 wrong counts as 15.
    int most = 0;
    for (const DayCount& day : days_)
        most = std::max(most, day.right + day.wrong);
    return most;
}

TotalsText ParentReport::totals() const
{
    // Without answers the shares and the time read as dashes, while the count still reads 0 and
    // the level still comes from the child's record.
    return {
        QCoreApplication::translate("hakoron::ParentReport", "%1問").arg(totals_.answers),
        percentOf(totals_.right, totals_.answers),
        levelText(level_),
        totals_.answers > 0
            ? QCoreApplication::translate("hakoron::ParentReport", "%1秒").arg(totals_.medianSeconds, 0, 'f', 1)
            : QStringLiteral("—"),
        percentOf(totals_.turnedOrHint, totals_.answers),
    };
}

QString levelText(int level)
{
    if (level >= AllLevelsPassed)
        return QCoreApplication::translate("hakoron::ParentReport", "全レベル合格");
    if (level < FirstLevel)
        return QStringLiteral("—");
    return QCoreApplication::translate("hakoron::ParentReport", "レベル %1").arg(level);
}

std::vector<LevelPoint> levelStepsOf(const std::vector<LevelPoint>& points)
{
    // Levels 1, 1, 2, 2 answered at times a, b, c, d become (a, 1), (c, 1), (c, 2), (d, 2): flat
    // to c, straight up, flat to d.
    std::vector<LevelPoint> steps;
    for (const LevelPoint& point : points) {
        if (!steps.empty() && steps.back().level == point.level)
            continue;
        // Ends the old level at the moment of the new one. Without this point the line would slope
        // between the two answers.
        if (!steps.empty())
            steps.push_back({ point.answeredAt, steps.back().level });
        steps.push_back(point);
    }
    // Carries the line on to the last answer when that answer brought no change. When it did, its
    // point is already there and is not added twice.
    if (!points.empty() && steps.back().answeredAt != points.back().answeredAt)
        steps.push_back(points.back());
    return steps;
}

Surface drawAnsweredHeap(const AnswerRecord& answer, const Surface& spriteSheet)
{
    // A state of its own, so drawing an old answer leaves a running quiz's state alone.
    SharedState state;
    state.Drawing.QuizGeometry = QuizGeometryConstants;
    Surface picture(quizPictureWidth(state.Drawing.QuizGeometry), quizPictureHeight(state.Drawing.QuizGeometry));
    // The order matters: the geometry gives the picture its size, and the size is needed to place
    // the origin.
    computeOrigin(state.Drawing.QuizGeometry, QuizGrid::Size, picture.width(), picture.height());
    if (const std::optional<QuizGrid> heap = heapFromCellsText(answer.heap)) {
        state.Quiz.Grid = *heap;
        state.Quiz.RotationQuarter = 1;
        // Four quarter turns lead back to the start, so an answer given after 5 turns is drawn
        // with 1.
        for (int quarter = 0; quarter < answer.turn % 4; ++quarter)
            turnQuarter(state.Quiz.Grid, state.Quiz.RotationQuarter);
    }
    drawHeap(picture, state.Quiz.Grid, state.Drawing.QuizGeometry, heapColoursOf(state), spriteSheet);
    return picture;
}

QString childCsvFileName(const QString& child)
{
    return QCoreApplication::translate("hakoron::ParentReport", "%1の学習記録.csv").arg(child);
}

QString everyoneCsvFileName() { return QCoreApplication::translate("hakoron::ParentReport", "全員の学習記録.csv"); }

} // namespace hakoron
