#pragma once

#include "core/Surface.h"
#include "editor/QuestionEditor.h"

#include <QMainWindow>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hakoron {

class ScreenCanvas;
class ScreenMenus;
struct Services;
struct SharedState;

// The question editor: an adult stacks cubes on a 4 x 4 placing board, turns
// the heap, moves through the questions of the set, adds, clears and deletes
// them and saves the set to its question file. The rules live in
// QuestionEditor; this class draws and asks.
//
// The title opens it once the name and file dialog has filled the
// QuestionList: build it, call Opening() and show it. It emits closed() when
// it has closed, however that happened, so the title can take over again.
class QuestionEditorWindow : public QMainWindow {
    Q_OBJECT
public:
    QuestionEditorWindow(SharedState& state, Services& services, QWidget* parent = nullptr);
    ~QuestionEditorWindow() override;

    void opening();

    void cmdMakeques(int index);
    void cmdKaiten();
    void cmbMakequesChosen(int item);
    void formMouseReleased(QPoint place, Qt::MouseButton button);

    const QuestionEditor& editor() const { return editor_; }
    const Surface& formImage() const { return form_; }
    const Surface& backdropImage() const { return backdrop_; }
    QRect boardRect() const { return pic2D_.area(); }
    QRect heapRect() const { return pic3D_.area(); }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    QLabel* addLabel(const char* name, const QString& caption, QRect place, int pixelSize);
    QPushButton* addButton(const char* name, const QString& caption, QRect place);
    QPushButton* questionButton(int index) const { return cmdMakeques_[static_cast<std::size_t>(index)]; }
    void centreOnScreen();

    void showQuestion();
    void refillQuestionCombo();
    void redrawPlacingBoard();
    void redrawHeap();
    void showUsedBlockCount();
    void addQuestion();
    bool confirmOnCurrent(const QString& action, const QString& title);
    void confirmClearQuestion();
    void confirmDeleteQuestion();
    void saveAndClose();
    void refresh(QRect area);

    SharedState& state_;
    Services& services_;
    QuestionEditor editor_;
    Surface form_;
    Surface backdrop_;
    PictureBox pic3D_;
    PictureBox pic2D_;
    ScreenCanvas* canvas_ = nullptr;
    ScreenMenus* menus_ = nullptr;
    std::array<QPushButton*, 7> cmdMakeques_ {};
    QComboBox* cmbMakeques_ = nullptr;
    QLineEdit* txtUseBlock_ = nullptr;
    QLabel* lblQues_SuN_ = nullptr;
    QLabel* imgarrow1_ = nullptr;
    bool closing_ = false;
};

} // namespace hakoron
