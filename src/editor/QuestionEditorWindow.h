#pragma once

#include "core/Surface.h"
#include "editor/QuestionEditor.h"
#include "worksheet/Worksheet.h"

#include <QMainWindow>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hakoron {

class ScreenCanvas;
class ScreenMenus;
class WorksheetMenu;
struct Services;
struct SharedState;

// The question editor: an adult stacks cubes on a 4 x 4 placing board, turns
// the heap, moves through the questions of the set, adds, clears and deletes
// them and saves the set to its question file. The rules live in
// QuestionEditor; this class draws and asks.
//
// The title opens it once the name and file dialog has filled the
// QuestionList: build it, call open() and show it. It emits closed() when
// it has closed, however that happened, so the title can take over again.
class QuestionEditorWindow : public QMainWindow {
    Q_OBJECT
public:
    QuestionEditorWindow(SharedState& state, Services& services, QWidget* parent = nullptr);
    ~QuestionEditorWindow() override;

    void open();

    // What the adult can do, one function per button and click.
    void addQuestion();
    void nextQuestion();
    void previousQuestion();
    void clearQuestion();
    void deleteQuestion();
    void saveAndClose();
    void turnHeap();
    void questionChosen(int item);
    void mouseReleased(QPoint place, Qt::MouseButton button);
    // The set as it is on screen, unsaved edits included, as a worksheet.
    void previewWorksheet(const WorksheetOptions& options);

    // Shows the worksheet for printing or saving as PDF; screen tests keep
    // it instead of opening a modal preview.
    std::function<void(const Worksheet&)> openPrintPreview;

    const QuestionEditor& editor() const { return editor_; }
    const Surface& formImage() const { return form_; }
    const Surface& backdropImage() const { return backdrop_; }
    QRect boardRect() const { return boardPicture_.area(); }
    QRect heapRect() const { return heapPicture_.area(); }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    QLabel* addLabel(const char* name, const QString& caption, QRect place, int pixelSize);
    QPushButton* addButton(const char* name, const QString& caption, QRect place);

    void showQuestion();
    void refillQuestionChooser();
    void redrawPlacingBoard();
    void redrawHeap();
    void showUsedBlockCount();
    bool confirmOnCurrent(const QString& action, const QString& title);
    void refresh(QRect area);

    SharedState& state_;
    Services& services_;
    QuestionEditor editor_;
    Surface form_;
    Surface backdrop_;
    PictureBox heapPicture_;
    PictureBox boardPicture_;
    ScreenCanvas* canvas_ = nullptr;
    ScreenMenus* menus_ = nullptr;
    WorksheetMenu* worksheetMenu_ = nullptr;
    QPushButton* nextQuestionButton_ = nullptr;
    QPushButton* previousQuestionButton_ = nullptr;
    QPushButton* deleteQuestionButton_ = nullptr;
    QComboBox* questionChooser_ = nullptr;
    QLineEdit* usedBlocksBox_ = nullptr;
    QLabel* questionNumber_ = nullptr;
    QLabel* turnArrow_ = nullptr;
    bool closing_ = false;
};

} // namespace hakoron
