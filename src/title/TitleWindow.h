#pragma once

#include "core/SharedState.h"
#include "core/Surface.h"
#include "parent/ParentViewEntry.h"
#include "platform/HelpService.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QListWidget;
class QPushButton;
class QLineEdit;
class QTimer;

namespace hakoron {

class ScreenCanvas;
class ScreenMenus;
class CountingQuizWindow;
class NameAndFileDialog;
class ParentGateDialog;
struct Services;

// The first and last screen: the children, the three quizzes, adding a child,
// the question editor, settings, help and the parent's view. It stays hidden, never closed,
// while another screen works, and its timer keeps the backdrop moving and
// the music looping the whole time.
class TitleWindow : public QMainWindow {
    Q_OBJECT
public:
    // The size of the title's picture.
    static constexpr int FormWidth = 640;
    static constexpr int FormHeight = 450;

    // The picture is drawn on the given white one of FormWidth x FormHeight,
    // or on a new one when none is given.
    TitleWindow(SharedState& state, Services& services, QImage whiteForm = {}, QWidget* parent = nullptr);
    ~TitleWindow() override;

    // Everything the title prepares before it first shows, in order.
    void load();
    // The one-second step: a new backdrop colour, and the music looped.
    void timerStep();

    // The title's actions, one per button and menu entry.
    void startMagicBlockQuiz();
    void startQuestionSetQuiz();
    void startReview();
    void addChild();
    void makeQuestions();
    void openParentView();
    // Practice aimed at one mistake for the child, as the parent's view asks.
    void startPractice(const QString& child, MistakeKind kind);
    void openClassView();

    // How the title shows the name and file dialog; screen tests drive the dialog instead.
    std::function<void(NameAndFileDialog&)> runDialog;
    // How the title asks the parent's gate; screen tests answer it instead.
    std::function<void(ParentGateDialog&)> runGate;
    // Finds the parent's view: by default its module beside the program or
    // in ../lib/hakoron. Null when it is not installed.
    std::function<OpenParentView()> findParentView;
    // Opens the question editor on the chosen question file.
    std::function<void()> openEditor;
    // Hands a fresh quiz screen to whoever wires block play into it.
    std::function<void(CountingQuizWindow&)> prepareQuizScreen;

    CountingQuizWindow* quizScreen() const { return quizScreen_; }
    // The parent's view while it is open.
    QWidget* parentView() const { return parentView_; }
    const Surface& formImage() const { return form_; }
    ScreenMenus& menus() const { return *menus_; }
    // The family chose a language here and asked to start again in it: the
    // title closed as it does at the end, and the program starts again.
    bool startAgainAsked() const { return startAgainAsked_; }

signals:
    // The program ends: settings saved, music stopped.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void centre();
    void fillChildren();
    QPushButton* addButton(const char* name, const QString& caption, QRect place);
    bool prepareChild();
    bool checkChildSelected();
    bool chooseChild();
    void restoreTitleSettings();
    void openQuizScreen(QuizMode mode);
    void quizScreenClosed();
    void showFileProblem(const QString& text);
    std::optional<QString> childForParentView();
    void openThroughGate(const ParentViewRequest& request, const QString& title, HelpPage help);
    int levelOf(const QString& child) const;

    SharedState& state_;
    Services& services_;
    Surface form_;
    ScreenCanvas* canvas_ = nullptr;
    ScreenMenus* menus_ = nullptr;
    QTimer* backdropTimer_ = nullptr;
    QListWidget* childList_ = nullptr;
    QLineEdit* childListHeading_ = nullptr;
    QPushButton* magicBlockQuizButton_ = nullptr;
    QPushButton* questionSetQuizButton_ = nullptr;
    QPushButton* reviewButton_ = nullptr;
    QPushButton* addChildButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
    CountingQuizWindow* quizScreen_ = nullptr;
    bool startAgainAsked_ = false;
    QPointer<QWidget> parentView_;
};

} // namespace hakoron
