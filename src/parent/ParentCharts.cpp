/*
 * Turns report figures into Qt Charts views: stacked bars per day, a level line over time, and a
 * weekly share line with practice weeks shaded. Each maker fills its series, adds them and the
 * axes to a chart, and only then attaches the series to the axes, which must already belong to the
 * same chart. chartViewOf finishes the chart with fonts, margins and an object name. The level and
 * weekly makers return null before building anything when they have nothing to draw, so callers
 * must check for it.
 */
#include "parent/ParentCharts.h"

#include "parent/ParentReport.h"
#include "ui/ScreenFont.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPen>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace hakoron {

namespace {

// The tick at 0 is included, so an axis has at most five steps.
constexpr int MostTicks = 6;

const QColor RightColour(76, 175, 80);
const QColor WrongColour(229, 115, 115);
const QColor LevelColour(33, 150, 243);
const QColor ShareColour(211, 47, 47);
const QColor PracticeColour(255, 193, 7, 110);

// The view takes ownership of the chart, and the chart owns the series and axes added to it, so
// deleting the view or its parent frees them together.
QChartView* chartViewOf(QChart* chart, const char* name, QWidget* parent)
{
    chart->setTitleFont(screenFont(15, QFont::Bold));
    chart->legend()->setFont(screenFont(13));
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

QValueAxis* countAxis(int most)
{
    const CountAxis place = countAxisFor(most);
    auto* axis = new QValueAxis;
    axis->setRange(0, place.top);
    axis->setTickCount(place.tickCount);
    // No fraction is lost by this format, as countAxisFor puts each tick on a whole number.
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setLabelsFont(screenFont(12));
    return axis;
}

// The share axis reaches a little past 0 % and 100 %, so a point there shows whole.
constexpr qreal ShareAxisBottom = -6;
constexpr qreal ShareAxisTop = 106;

// A band a week wide from the bottom to the top of the chart behind each
// week of practice; none without practice.
QAreaSeries* practiceBands(const std::vector<WeekShare>& weeks)
{
    const auto practised = [](const WeekShare& week) { return week.practised > 0; };
    // Returning null instead of an empty band also keeps the practice entry out of the legend.
    if (std::none_of(weeks.begin(), weeks.end(), practised))
        return nullptr;
    auto* top = new QLineSeries;
    auto* bottom = new QLineSeries;
    for (std::size_t week = 0; week < weeks.size(); ++week) {
        const qreal height = practised(weeks[week]) ? ShareAxisTop : ShareAxisBottom;
        // Each week adds its left and right edge to both lines; without practice the top edge lies
        // on the bottom one and the band has no height. If week 0 has no practice and week 1 has,
        // the top runs (-0.5, -6), (0.5, -6), (0.5, 106), (1.5, 106). The two points at 0.5 make
        // the side of the band upright.
        for (const qreal edge : { -0.5, 0.5 }) {
            top->append(static_cast<qreal>(week) + edge, height);
            bottom->append(static_cast<qreal>(week) + edge, ShareAxisBottom);
        }
    }
    auto* bands = new QAreaSeries(top, bottom);
    // The area only borrows its edges.
    top->setParent(bands);
    bottom->setParent(bands);
    bands->setName(QCoreApplication::translate("hakoron::ParentCharts", "練習した週"));
    bands->setObjectName(QStringLiteral("practiceWeeks"));
    bands->setColor(PracticeColour);
    bands->setBorderColor(Qt::transparent);
    return bands;
}

} // namespace

CountAxis countAxisFor(int most)
{
    // Above the most, so the tallest bar does not look cut off at the top.
    const int above = most + 1;
    // Small counts, zero included, share a fixed axis from 0 to 5.
    if (above <= 5)
        return { 5, 6 };
    for (int scale = 1;; scale *= 10)
        for (const int step : std::array { 1, 2, 5 }) {
            // Rounds up to the number of steps needed to reach the value above the most. A most of
            // 7 gives 8: steps of 1 would need 8, steps of 2 need 4, so the top is 8 with 5 ticks.
            // A most of 37 gives 38: steps of 5 would still need 8, steps of 10 need 4, so the top
            // is 40 with 5 ticks.
            const int steps = (above + step * scale - 1) / (step * scale);
            if (steps <= MostTicks - 1)
                return { steps * step * scale, steps + 1 };
        }
}

QChartView* makeDailyChart(const ParentReport& report, QWidget* parent)
{
    auto* right = new QBarSet(QCoreApplication::translate("hakoron::ParentCharts", "正解"));
    right->setObjectName(QStringLiteral("rightAnswers"));
    right->setColor(RightColour);
    auto* wrong = new QBarSet(QCoreApplication::translate("hakoron::ParentCharts", "間違い"));
    wrong->setObjectName(QStringLiteral("wrongAnswers"));
    wrong->setColor(WrongColour);
    // Bars meet their dates by position alone, so both sets take a value for each day, zeros
    // included, in the order of dayLabels().
    for (const DayCount& day : report.days()) {
        right->append(day.right);
        wrong->append(day.wrong);
    }
    auto* series = new QStackedBarSeries;
    series->append(right);
    series->append(wrong);

    auto* chart = new QChart;
    chart->setTitle(
        QCoreApplication::translate("hakoron::ParentCharts", "最近%1日間に答えた数").arg(ParentReport::DaysShown));
    chart->addSeries(series);
    auto* days = new QBarCategoryAxis;
    days->append(report.dayLabels());
    // Thirty dates side by side only fit standing up.
    days->setLabelsAngle(-90);
    days->setLabelsFont(screenFont(11));
    chart->addAxis(days, Qt::AlignBottom);
    series->attachAxis(days);
    QValueAxis* counts = countAxis(report.mostAnswersInADay());
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);
    chart->legend()->setAlignment(Qt::AlignRight);
    return chartViewOf(chart, "dailyChart", parent);
}

QChartView* makeLevelChart(const ParentReport& report, QWidget* parent)
{
    const std::vector<LevelPoint>& steps = report.levelSteps();
    if (steps.empty())
        return nullptr;
    auto* line = new QLineSeries;
    line->setName(QCoreApplication::translate("hakoron::ParentCharts", "レベル"));
    line->setPen(QPen(LevelColour, 3));
    int highest = 0;
    for (const LevelPoint& step : steps) {
        // QDateTimeAxis places points by milliseconds since the epoch, so the times are given in
        // that unit.
        line->append(static_cast<qreal>(step.answeredAt.toMSecsSinceEpoch()), step.level);
        highest = std::max(highest, step.level);
    }
    auto* chart = new QChart;
    chart->setTitle(QCoreApplication::translate("hakoron::ParentCharts", "マジックブロック獲得テストのレベルの変化"));
    chart->addSeries(line);
    chart->legend()->hide();

    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("M/d"));
    time->setLabelsFont(screenFont(12));
    // Taking the ends of the list as the range relies on the steps being in order of time.
    QDateTime first = steps.front().answeredAt;
    QDateTime last = steps.back().answeredAt;
    // A single day still gets an axis a day wide, with the steps in it.
    if (first.daysTo(last) < 1) {
        // Steps at 10:00 and 15:00 on 3 May get an axis from midnight that day to midnight on 4
        // May. daysTo compares dates, not hours, so 23:00 to 01:00 the next day already counts as
        // one day and is left as it is.
        first = QDateTime(first.date(), QTime(0, 0), first.timeSpec(), first.offsetFromUtc());
        last = first.addDays(1);
    }
    time->setRange(first, last);
    // One tick per day and one to close the span, up to 8: one day gives 2 ticks, three days 4,
    // thirty days 8. The widening above guarantees at least 2.
    time->setTickCount(std::min<int>(8, static_cast<int>(first.daysTo(last)) + 1));
    chart->addAxis(time, Qt::AlignBottom);
    line->attachAxis(time);
    QValueAxis* levels = countAxis(highest);
    chart->addAxis(levels, Qt::AlignLeft);
    line->attachAxis(levels);
    return chartViewOf(chart, "levelChart", parent);
}

QChartView* makeWeeklyChart(const DiagnosisReport& diagnosis, QWidget* parent)
{
    if (!diagnosis.followedKind())
        return nullptr;
    const std::vector<WeekShare>& weeks = diagnosis.weeks();
    auto* chart = new QChart;
    chart->setTitle(
        QCoreApplication::translate("hakoron::ParentCharts", "「%1」の間違いをした割合（週ごと、最近%2週間）")
            .arg(mistakeKindName(*diagnosis.followedKind()))
            .arg(DiagnosisReport::WeeksShown));
    // The bands are added before the line so that the shading lies behind it.
    QAreaSeries* bands = practiceBands(weeks);
    if (bands != nullptr)
        chart->addSeries(bands);
    // A week without a heap that could show the kind has no point: the line
    // goes on from the week before to the week after.
    auto* line = new QLineSeries;
    line->setName(QCoreApplication::translate("hakoron::ParentCharts",
                                              "この数え方では答えが合わなくなる問題のうち、間違えた割合"));
    line->setObjectName(QStringLiteral("weeklyShare"));
    line->setPen(QPen(ShareColour, 3));
    line->setPointsVisible(true);
    // The week's index is its x position, also for weeks skipped here, so later points stay above
    // their own label. 3 made out of 12 is drawn at 25; the test also prevents a division by zero.
    for (std::size_t week = 0; week < weeks.size(); ++week)
        if (weeks[week].couldShow > 0)
            line->append(static_cast<qreal>(week), 100.0 * weeks[week].made / weeks[week].couldShow);
    chart->addSeries(line);

    auto* axis = new QCategoryAxis;
    // Half a week is added at both ends, so 8 weeks run from -0.5 to 7.5 and each point sits in
    // the middle of its category. append takes a category's upper end, hence week + 0.5 below.
    axis->setRange(-0.5, static_cast<qreal>(weeks.size()) - 0.5);
    axis->setStartValue(-0.5);
    const QStringList labels = diagnosis.weekLabels();
    for (int week = 0; week < labels.size(); ++week)
        axis->append(labels[week], week + 0.5);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    axis->setLabelsFont(screenFont(12));
    chart->addAxis(axis, Qt::AlignBottom);
    // A category axis lets the labels stand exactly at 0, 20 and so on up to 100, although the
    // range starts at -6.
    auto* shares = new QCategoryAxis;
    shares->setRange(ShareAxisBottom, ShareAxisTop);
    shares->setStartValue(ShareAxisBottom);
    for (int share = 0; share <= 100; share += 20)
        shares->append(QStringLiteral("%1%").arg(share), share);
    shares->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    shares->setGridLinePen(QPen(QColor(220, 220, 220)));
    shares->setLabelsFont(screenFont(12));
    chart->addAxis(shares, Qt::AlignLeft);
    // The bands and the line need the same two axes, or their weeks and heights would not line up.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(axis);
        series->attachAxis(shares);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chartViewOf(chart, "weeklyChart", parent);
}

} // namespace hakoron
