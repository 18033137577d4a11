/*
 * Opens a quiz window on a chosen list of questions and gives tests access to its controls, typed
 * answers and drawn pixels. A test calls openQuestions() first, since the other helpers go through
 * the window it creates. columns() builds the heaps to ask.
 */
#pragma once

#include "core/QuestionList.h"
#include "counting/CountingQuizWindow.h"
#include "support/ScreenHarness.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <vector>

namespace hakoron::testing {

// The test screen opened on a list of made questions for the child Taro.
class QuestionScreen : public ::testing::Test {
protected:
    void openQuestions(QuizMode mode, std::vector<QuestionRecord> questions)
    {
        h.addChild(QStringLiteral("Taro"), UserRecord { 3, 0, 0, 0 });
        h.state.Quiz.Questions.records = std::move(questions);
        h.state.Quiz.Mode = mode;
        screen = std::make_unique<CountingQuizWindow>(h.state, h.services);
        screen->show();
        screen->open();
    }

    template <typename Widget = QWidget>
    Widget* control(const char* name) const
    {
        return findControl<Widget>(*screen, QLatin1String(name));
    }
    bool shown(const char* name) const { return !control(name)->isHidden(); }

    void answer(const QString& typed)
    {
        control<QLineEdit>("answerBox")->setText(typed);
        pressKey(control("answerBox"), Qt::Key_Return);
    }

    Rgb formPixel(QPoint point) const { return screen->formImage().pixel(point.x(), point.y()); }

    // Declared before the window, so it is destroyed after the window that uses its state and
    // services.
    ScreenHarness h;
    std::unique_ptr<CountingQuizWindow> screen;
};

inline QuestionRecord columns(std::initializer_list<std::array<int, 3>> columns) // x, z, height
{
    // Coordinates start at 1; { 2, 1, 3 } fills (2,1,1), (2,2,1) and (2,3,1).
    QuestionRecord record;
    for (const auto& column : columns)
        for (int y = 1; y <= column[2]; ++y)
            record.filled(column[0], y, column[1]) = 1;
    return record;
}

} // namespace hakoron::testing
