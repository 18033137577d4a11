/*
 * Creates the heading and number labels at fixed places on the canvas, then shows, hides and
 * refills them on request. The constructor builds them with sample texts; arrangeFor picks the set
 * that suits the mode, and the setters for question, level and block count change text without
 * changing visibility. The score pair stands apart: arrangeFor leaves it alone, and showScore
 * brings it up. The pointers are bare and nothing here deletes the labels, so the labels must
 * outlive the use of this object.
 */
#include "counting/ProgressLabels.h"

#include "core/ScreenNumber.h"
#include "counting/QuizWidgets.h"

#include <QCoreApplication>
#include <QLabel>

namespace hakoron {

ProgressLabels::ProgressLabels(QWidget* canvas)
{
    levelHeading_
        = addQuizLabel(canvas, "levelHeading", QCoreApplication::translate("hakoron::ProgressLabels", "レベル"),
                       QRect(20, 82, 110, 26), 16);
    levelNumber_ = addQuizLabel(canvas, "levelNumber", QStringLiteral("99"), QRect(134, 82, 60, 26), 16);
    questionHeading_ = addQuizLabel(canvas, "questionHeading",
                                    QCoreApplication::translate("hakoron::ProgressLabels", "もんだいすう"),
                                    QRect(20, 114, 110, 26), 16);
    questionNumber_ = addQuizLabel(canvas, "questionNumber", QStringLiteral("999"), QRect(134, 114, 94, 26), 16);
    blockCountHeading_ = addQuizLabel(canvas, "blockCountHeading",
                                      QCoreApplication::translate("hakoron::ProgressLabels", "マジックブロックすう"),
                                      QRect(20, 146, 190, 26), 16);
    blockCountNumber_ = addQuizLabel(canvas, "blockCountNumber", QStringLiteral("999"), QRect(214, 146, 70, 26), 16);
    scoreHeading_
        = addQuizLabel(canvas, "scoreHeading", QCoreApplication::translate("hakoron::ProgressLabels", "とくてん"),
                       QRect(520, 82, 100, 30), 18);
    scoreText_ = addQuizLabel(canvas, "scoreText", QCoreApplication::translate("hakoron::ProgressLabels", "１００てん"),
                              QRect(624, 78, 150, 38), 27);
    scoreText_->setStyleSheet(QStringLiteral("background: white; color: red; padding: 0 4px;"));
}

// The one method here that takes the score down again, so a score from an earlier set stays up
// until this runs.
void ProgressLabels::hideAll()
{
    for (QLabel* label : { levelHeading_, levelNumber_, questionHeading_, questionNumber_, scoreHeading_, scoreText_ })
        label->hide();
}

void ProgressLabels::arrangeFor(QuizMode mode)
{
    if (mode == QuizMode::MagicBlocks) {
        for (QLabel* label : { levelHeading_, levelNumber_, questionHeading_, questionNumber_ })
            label->show();
        return;
    }
    // The number is placed from the heading's new position, so the heading moves first. With the
    // constructor's rectangles the number goes from x 134 to 20 + 110 = 130, flush with the
    // heading, and both keep their y of 114.
    questionHeading_->move(levelHeading_->x(), questionHeading_->y());
    questionNumber_->setGeometry(questionHeading_->x() + questionHeading_->width(), questionHeading_->y(), 94,
                                 questionHeading_->height());
    questionHeading_->show();
    questionNumber_->show();
    for (QLabel* label : { levelHeading_, levelNumber_, blockCountHeading_, blockCountNumber_ })
        label->hide();
}

// Takes finished text, unlike the level and the block count, which are turned into digits here.
void ProgressLabels::showQuestion(const QString& number) { questionNumber_->setText(number); }

void ProgressLabels::showLevel(int level) { levelNumber_->setText(QString::number(level)); }

void ProgressLabels::showBlockCount(int blocks) { blockCountNumber_->setText(QString::number(blocks)); }

void ProgressLabels::showScore(int score)
{
    // The count picks the plural; the number is written in the screen's digits.
    scoreText_->setText(
        QCoreApplication::translate("hakoron::ProgressLabels", "%1てん", nullptr, score).arg(screenNumber(score)));
    scoreHeading_->show();
    scoreText_->show();
}

} // namespace hakoron
