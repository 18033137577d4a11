#pragma once

#include "core/PlanViews.h"
#include "core/SharedState.h"
#include "core/Surface.h"
#include "counting/CountingQuiz.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QWidget;

namespace hakoron {

class ScreenCanvas;
class ScreenMenus;
struct Services;

// The counting quiz screen for all three modes: it poses the heap, takes the
// answer by keyboard or keypad, shows the hint and the tier view, turns the
// heap, marks the answer and counts the cubes away aloud. The rules live in
// CountingQuiz; this class draws and asks.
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
    void tierChosen(int row);
    // Shows the tier of a list row without moving the focus.
    void showTier(int row);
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
    QRect tierViewRect() const { return tierPicture_.area(); }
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
    void createKeypad();
    void createTierViewCompanions();
    void createButtons();
    QLabel* addLabel(const char* name, const QString& text, QRect place, int pixelSize);
    QPushButton* addButton(const char* name, const QString& caption, QRect place);

    void paintBackdrop();
    void layOutPictures();
    void poseScreen();
    void showQuestionLabels();
    void markAnswer(bool right);
    void printTypedAnswer(const QString& typed);
    void drawWonBlock(Rgb colour);
    void showEndOfQuiz(const AnswerOutcome& outcome);
    void endCounting();
    void drawTierView();
    void showFirstTier();
    void redrawHeapViews();
    void eraseFromBackdrop(QRect area);
    void refresh(QRect area);
    void applyHintSetting();
    void applyTenkeySetting();
    void focusAfterBlockPlay();
    bool planViewsShown() const;
    bool saveBeforeClosing();

    SharedState& state_;
    Services& services_;
    CountingQuiz quiz_;
    Surface form_;
    Surface backdrop_;
    PictureBox heapPicture_;
    PictureBox planViewPicture_;
    PictureBox tierPicture_;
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
    QPushButton* standardColoursButton_ = nullptr;
    QLabel* promptLabel_ = nullptr;
    QLabel* levelHeading_ = nullptr;
    QLabel* levelNumber_ = nullptr;
    QLabel* questionHeading_ = nullptr;
    QLabel* questionNumber_ = nullptr;
    QLabel* blockCountHeading_ = nullptr;
    QLabel* blockCountNumber_ = nullptr;
    QLabel* scoreHeading_ = nullptr;
    QLabel* scoreText_ = nullptr;
    QLabel* wonBlockHeading_ = nullptr;
    QLabel* tierListHeading_ = nullptr;
    QLabel* tierViewHeading_ = nullptr;
    QLabel* recolourHint_ = nullptr;
    QLabel* answerHeading_ = nullptr;
    QLabel* rightAnswerHeading_ = nullptr;
    QLabel* countHeading_ = nullptr;
    QLabel* turnArrow_ = nullptr;
    QLineEdit* answerBox_ = nullptr;
    QLineEdit* rightAnswerBox_ = nullptr;
    QLineEdit* countBox_ = nullptr;
    QListWidget* tierList_ = nullptr;
    QWidget* keypad_ = nullptr;
    int shownTier_ = 1;
    bool closing_ = false;
};

} // namespace hakoron
