#pragma once

#include "core/PlanViews.h"
#include "core/SharedState.h"
#include "core/Surface.h"
#include "counting/CountingQuiz.h"
#include "counting/QuizControls.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

namespace hakoron {

class Keypad;
class ProgressLabels;
class QuizAnswerBox;
class ScreenCanvas;
class ScreenMenus;
struct Services;
class TierPanel;

// The counting quiz screen for all three modes: it poses the heap, takes the
// answer by keyboard or keypad, shows the hint and the tier view, turns the
// heap, marks the answer and counts the cubes away aloud. The rules live in
// CountingQuiz; this class draws and asks. The quiz's phase alone says which
// controls are there: setQuizControls is the one place that sets them.
class CountingQuizWindow : public QMainWindow, public PlanViewScreen {
    Q_OBJECT
public:
    CountingQuizWindow(SharedState& state, Services& services, QWidget* parent = nullptr);
    ~CountingQuizWindow() override;

    // Runs when the title shows the screen; QuizMode is read here.
    void open();

    // What the child can do, one function per button, key and click.
    void nextQuestion();
    void toggleHint();
    void turnHeap();
    void checkAnswer();
    void startOrStopCounting();
    void enterDigit(int digit);
    void clearAnswer();
    void openBlockPlay();
    // A tier chosen with a click in the list; the row counts from 0.
    void tierChosen(int row);
    void mouseReleased(QPoint place, Qt::MouseButton button);
    void restoreStandardColours();
    // One step of counting the cubes away, once a second while counting runs.
    void countTick();

    // Opens block play for the child; set by the program once block play exists.
    std::function<void()> blockPlayOpener;

    const Surface& formImage() const { return form_; }
    const Surface& backdropImage() const { return backdrop_; }
    const CountingQuiz& quiz() const { return quiz_; }
    bool countingRunning() const;
    QRect answerBoxRect() const;
    QRect tierViewRect() const;
    QRect heapRect() const { return heapPicture_.area(); }
    QRect planViewRect() const { return planViewPicture_.area(); }
    QRect wonBlockSquare() const;
    // Where the right/wrong ring is stamped round the answer.
    QRect markSquare() const;

    // PlanViewScreen
    void setPlanViewLabels(Visibility visibility) override;
    int planViewLabelHeight() const override;
    void planViewsHidden() override;

signals:
    // The test's data are written; the title takes over.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createAnswerArea();
    void createButtons();
    QLabel* addLabel(const char* name, const QString& text, QRect place, int pixelSize);
    QPushButton* addButton(const char* name, const QString& caption, QRect place);

    void paintBackdrop();
    void layOutPictures();
    void poseScreen();
    void showQuestionLabels();
    void showEndOfQuiz(const AnswerOutcome& outcome);
    void showPracticeHelp(PracticeHelp help);
    void startCountingAway(CountOrder order);
    void endCounting();
    void drawTierView();
    void showFirstTier();
    void redrawHeapViews();
    void eraseFromBackdrop(QRect area);
    void refresh(QRect area);
    QuizSituation situation() const;
    void setQuizControls(QuizPhase phase);
    void showQuizControls();
    void giveFocus(QuizFocus focus);
    void focusAnswerBoxWhileAsking();
    bool saveBeforeClosing();

    SharedState& state_;
    Services& services_;
    CountingQuiz quiz_;
    Surface form_;
    Surface backdrop_;
    PictureBox heapPicture_;
    PictureBox planViewPicture_;
    ScreenCanvas* canvas_ = nullptr;
    ScreenMenus* menus_ = nullptr;
    QTimer* countingTimer_ = nullptr;

    QPushButton* nextQuestionButton_ = nullptr;
    QPushButton* hintButton_ = nullptr;
    QPushButton* turnButton_ = nullptr;
    QPushButton* checkAnswerButton_ = nullptr;
    QPushButton* countButton_ = nullptr;
    std::array<QLabel*, 5> planLabels_ {};
    QPushButton* endButton_ = nullptr;
    QPushButton* blockPlayButton_ = nullptr;
    QLabel* promptLabel_ = nullptr;
    // Practice: what the help after a wrong answer shows, in the prompt's place.
    QLabel* practiceHelpLabel_ = nullptr;
    // The help's count goes tier by tier, the tier view following it.
    bool countingTierByTier_ = false;
    std::unique_ptr<ProgressLabels> progress_;
    QLabel* wonBlockHeading_ = nullptr;
    QLabel* answerHeading_ = nullptr;
    QLabel* rightAnswerHeading_ = nullptr;
    QLabel* countHeading_ = nullptr;
    QLabel* turnArrow_ = nullptr;
    QuizAnswerBox* answerBox_ = nullptr;
    QLineEdit* rightAnswerBox_ = nullptr;
    QLineEdit* countBox_ = nullptr;
    TierPanel* tierPanel_ = nullptr;
    Keypad* keypad_ = nullptr;
    bool closing_ = false;
};

} // namespace hakoron
