#pragma once

#include "core/SharedState.h"

#include <QString>

class QLabel;
class QWidget;

namespace hakoron {

// The headings and numbers over the heap: the level, the question, the magic
// blocks won, and the score after the last question of a made set. The
// labels sit on the screen's canvas; this class only places and fills them.
class ProgressLabels {
public:
    explicit ProgressLabels(QWidget* canvas);

    // Every label hidden: nothing is asked before the quiz opens.
    void hideAll();
    // The magic-block quiz counts levels, questions and blocks; the others
    // show their question alone, where the level would be.
    void arrangeFor(QuizMode mode);
    void showQuestion(const QString& number);
    void showLevel(int level);
    void showBlockCount(int blocks);
    void showScore(int score);

private:
    QLabel* levelHeading_ = nullptr;
    QLabel* levelNumber_ = nullptr;
    QLabel* questionHeading_ = nullptr;
    QLabel* questionNumber_ = nullptr;
    QLabel* blockCountHeading_ = nullptr;
    QLabel* blockCountNumber_ = nullptr;
    QLabel* scoreHeading_ = nullptr;
    QLabel* scoreText_ = nullptr;
};

} // namespace hakoron
