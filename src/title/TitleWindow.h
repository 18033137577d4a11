#pragma once

#include "core/SharedState.h"
#include "core/Surface.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QDialog;
class QListWidget;
class QPushButton;
class QLineEdit;
class QTimer;

namespace hakoron {

class ScreenCanvas;
class ScreenMenus;
class CountingTestWindow;
struct Services;

// The first and last screen: the children, the three tests, adding a child,
// the question editor, settings and help. It stays hidden, never closed,
// while another screen works, and its timer keeps the backdrop moving and
// the music looping the whole time.
class TitleWindow : public QMainWindow {
    Q_OBJECT
public:
    TitleWindow(SharedState& state, Services& services, QWidget* parent = nullptr);
    ~TitleWindow() override;

    // Everything the title prepares before it first shows, in order.
    void load();
    void timerStep();
    void cmdtitle(int index);
    void makeQuestions();

    // How the title shows a modal dialog; screen tests drive the dialog instead.
    std::function<void(QDialog&)> runModal;
    // Opens the question editor on the chosen question file.
    std::function<void()> openEditor;
    // Hands a fresh test screen to whoever wires block play into it.
    std::function<void(CountingTestWindow&)> prepareTestScreen;

    CountingTestWindow* testScreen() const { return testScreen_; }
    const Surface& formImage() const { return form_; }
    ScreenMenus& menus() const { return *menus_; }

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
    bool checkChildSelected();
    bool chooseChild();
    void restoreTitleSettings();
    void openTestScreen(TestMode mode);
    void testScreenClosed();
    void addChild();
    void showFileProblem(const QString& text);

    SharedState& state_;
    Services& services_;
    Surface form_;
    ScreenCanvas* canvas_ = nullptr;
    ScreenMenus* menus_ = nullptr;
    QTimer* Timer1_ = nullptr;
    QListWidget* lstTitle_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    std::array<QPushButton*, 5> cmdtitle_ {};
    CountingTestWindow* testScreen_ = nullptr;
};

} // namespace hakoron
