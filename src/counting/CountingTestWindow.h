#pragma once

#include "core/PlanViews.h"
#include "core/SharedState.h"
#include "core/Surface.h"
#include "counting/CountingTest.h"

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

// The counting test screen for all three modes: it poses the heap, takes the
// answer by keyboard or keypad, shows the hint and the tier view, turns the
// heap, marks the answer and counts the cubes away aloud. The rules live in
// CountingTest; this class draws and asks.
class CountingTestWindow : public QMainWindow, public PlanViewScreen {
    Q_OBJECT
public:
    CountingTestWindow(SharedState& state, Services& services, QWidget* parent = nullptr);
    ~CountingTestWindow() override;

    // Runs when the title shows the screen; TestMode is read here.
    void opening();

    void cmdMain(int index);
    void cmdpicIN(int digit);
    void cmdpicINOK();
    void cmdpicINCL();
    void countTick();
    void turnQuarter();
    void openBlockPlay();
    void lstMainChosen(int row);
    void formMouseReleased(QPoint place, Qt::MouseButton button);
    void cmdChange();

    // Opens block play for the child; set by the program once block play exists.
    std::function<void()> blockPlayOpener;

    const Surface& formImage() const { return form_; }
    const Surface& backdropImage() const { return backdrop_; }
    const CountingTest& test() const { return test_; }
    bool countingRunning() const;
    QRect answerBoxRect() const;
    QRect tierViewRect() const { return pic2D_.area(); }
    QRect heapRect() const { return pic3D_.area(); }
    QRect wonBlockSquare() const;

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
    QPushButton* mainButton(int index) const { return cmdMain_[static_cast<std::size_t>(index)]; }

    void paintBackdrop();
    void layOutPictures();
    void poseScreen();
    void showQuestionLabels();
    void toggleHint();
    void checkAnswer();
    void markAnswer(bool right);
    void printTypedAnswer(const QString& typed);
    void drawWonBlock(Rgb colour);
    void showEndOfTest(const AnswerOutcome& outcome);
    void startOrStopCounting();
    void endCounting();
    void drawTierView();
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
    CountingTest test_;
    Surface form_;
    Surface backdrop_;
    PictureBox pic3D_;
    PictureBox picHeimen_;
    PictureBox pic2D_;
    ScreenCanvas* canvas_ = nullptr;
    ScreenMenus* menus_ = nullptr;
    QTimer* timMain_ = nullptr;

    std::array<QPushButton*, 5> cmdMain_ {};
    std::array<QLabel*, 5> planLabels_ {};
    QPushButton* cmdend_ = nullptr;
    QPushButton* cmdasobi_ = nullptr;
    QPushButton* cmdChange_ = nullptr;
    QLabel* lblMsg2_ = nullptr;
    QLabel* lblLevel_ = nullptr;
    QLabel* lblLevelN_ = nullptr;
    QLabel* lblQues_Su_ = nullptr;
    QLabel* lblQues_SuN_ = nullptr;
    QLabel* lblMyBlock_ = nullptr;
    QLabel* lblMyBlockN_ = nullptr;
    QLabel* lblTen_ = nullptr;
    QLabel* lblTenN_ = nullptr;
    QLabel* lblGet_Block_ = nullptr;
    QLabel* lbllstMain_ = nullptr;
    QLabel* lblpic2D_ = nullptr;
    QLabel* lblMSG_ = nullptr;
    QLabel* lblSu_ = nullptr;
    QLabel* lblAns_ = nullptr;
    QLabel* lblCount_ = nullptr;
    QLabel* imgarrow1_ = nullptr;
    QLineEdit* txtSu_ = nullptr;
    QLineEdit* txtAns_ = nullptr;
    QLineEdit* txtCount_ = nullptr;
    QListWidget* lstMain_ = nullptr;
    QWidget* picIN_ = nullptr;
    int ShownTier_ = 1;
    bool closing_ = false;
};

} // namespace hakoron
