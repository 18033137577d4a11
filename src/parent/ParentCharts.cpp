#include "parent/ParentCharts.h"

#include "parent/ParentReport.h"
#include "ui/ScreenFont.h"

#include <QBarCategoryAxis>
#include <QBarSet>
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

constexpr int MostTicks = 6;

const QColor RightColour(76, 175, 80);
const QColor WrongColour(229, 115, 115);
const QColor LevelColour(33, 150, 243);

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
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setLabelsFont(screenFont(12));
    return axis;
}

} // namespace

CountAxis countAxisFor(int most)
{
    // Above the most, so the tallest bar does not look cut off at the top.
    const int above = most + 1;
    if (above <= 5)
        return { 5, 6 };
    for (int scale = 1;; scale *= 10)
        for (const int step : std::array { 1, 2, 5 }) {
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
    QDateTime first = steps.front().answeredAt;
    QDateTime last = steps.back().answeredAt;
    // A single day still gets an axis a day wide, with the steps in it.
    if (first.daysTo(last) < 1) {
        first = QDateTime(first.date(), QTime(0, 0), first.timeSpec(), first.offsetFromUtc());
        last = first.addDays(1);
    }
    time->setRange(first, last);
    time->setTickCount(std::min<int>(8, static_cast<int>(first.daysTo(last)) + 1));
    chart->addAxis(time, Qt::AlignBottom);
    line->attachAxis(time);
    QValueAxis* levels = countAxis(highest);
    chart->addAxis(levels, Qt::AlignLeft);
    line->attachAxis(levels);
    return chartViewOf(chart, "levelChart", parent);
}

} // namespace hakoron
