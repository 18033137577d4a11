#pragma once

class QChartView;
class QWidget;

namespace hakoron {

class DiagnosisReport;
class ParentReport;

// The highest value on a count axis and its number of ticks: above the most,
// with every tick a whole number, 0 to 5 in ones, then steps of 2, 5, 10,
// 20, 50 …
struct CountAxis {
    int top = 0;
    int tickCount = 0;
    bool operator==(const CountAxis&) const = default;
};
CountAxis countAxisFor(int most);

// The last days, right and wrong answers stacked on each day.
QChartView* makeDailyChart(const ParentReport& report, QWidget* parent);

// The magic-block quiz's level over time, as steps. Null when the child has
// no answers in that test.
QChartView* makeLevelChart(const ParentReport& report, QWidget* parent);

// The diagnosis's followed kind, week by week: the share of the heaps that
// could show it on which the child made it, the weeks of practice shaded
// behind the line. Null without a followed kind.
QChartView* makeWeeklyChart(const DiagnosisReport& diagnosis, QWidget* parent);

} // namespace hakoron
