#pragma once

#include "core/PlanViews.h"
#include "core/SharedState.h"
#include "core/Surface.h"
#include "play/BlockPlay.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace hakoron {

class ScreenCanvas;
class ScreenMenus;
struct Services;

// Messages of block play beyond the ones the rules give: patterns that could
// not be read or written, and a pattern that was only partly there.
inline const QString PatternUnreadableText
    = QStringLiteral("パターンを よみこめませんでした！ファイルが こわれているかもしれません。");
inline const QString PatternUnwritableText
    = QStringLiteral("パターンを きろく できませんでした！つくった ブロックは そのままです。");
inline const QString PatternDamagedText
    = QStringLiteral("パターンの ファイルが こわれていたので、よめた ところだけ つみました。");
inline const QString PatternDamagedTitle = QStringLiteral("パターンが こわれています");

// Block play: the child builds on an 8 x 8 board with the magic blocks
// earned, recolours free blocks, turns the heap, looks at its plan views,
// knocks it down (counting aloud if asked) and keeps or reads patterns. The
// rules live in BlockPlay; this class draws and asks. Build a fresh one for
// every visit, call Opening and show it modally to the test screen:
//
//     BlockPlayWindow play(state, services, &testScreen);
//     play.Opening();
//     play.showModal();
class BlockPlayWindow : public QMainWindow, public PlanViewScreen {
    Q_OBJECT
public:
    BlockPlayWindow(SharedState& state, Services& services, QWidget* parent = nullptr);
    ~BlockPlayWindow() override;

    void opening();
    // Shows the screen modally and returns once it is closed.
    void showModal();

    // Points relative to the top-left corner of the palette or the board.
    void pickBlockAt(QPointF point);
    void placeBlockAt(QPointF point);
    void takeBackCube(QPointF point);
    void recolourBlocks(QPointF point);
    void readPattern();
    void writePattern();

    void cmdAsobi(int index);
    void cmdIN();
    void cmdOut();
    void lstAsobiChosen(int row);
    void formMouseReleased(QPoint place, Qt::MouseButton button);
    void knockDownAll();
    void togglePlanViews();
    void turnPlayHeap();
    void startOrStopCounting();
    void timAsobiTick();
    void refreshPlayScreen();
    void redrawPlayBoard();
    void redrawPalette();

    // How the screen shows the name and file dialog; screen tests drive the
    // dialog instead of waiting on it.
    std::function<void(QDialog&)> runModal;

    const Surface& formImage() const { return form_; }
    const Surface& backdropImage() const { return backdrop_; }
    QRect heapRect() const { return pic3D_.area(); }
    QRect boardRect() const { return pic2D_.area(); }
    QRect paletteRect() const { return picBlock_.area(); }
    QRect planViewRect() const { return picHeimen_.area(); }
    bool countingRunning() const;

    // PlanViewScreen
    void setPlanViewLabels(Visibility visibility) override;
    int planViewLabelHeight() const override;
    void planViewsHidden() override;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createCounters();
    void createButtons();
    void createPlanLabels();
    QLabel* addLabel(const char* name, const QString& text, QRect place);
    QLineEdit* addCounter(const char* name, QRect place);
    QPushButton* addButton(const char* name, const QString& caption, QRect place);
    QPushButton* asobiButton(int index) const { return cmdAsobi_[static_cast<std::size_t>(index)]; }

    void paintBackdrop();
    void layOutPictures();
    void centreOnScreen();
    void showCounters();
    void drawHeap();
    void drawPlanViewsOrPalette();
    void selectFirstTier();
    void setCountingControls(PlayPhase phase);
    void endCounting();
    void applyHintSetting();
    bool askDialog(const char* mode);
    bool confirmKnockDown();
    void say(const QString& text, const QString& title);
    void refresh(QRect area);

    SharedState& state_;
    Services& services_;
    BlockPlay play_;
    Surface form_;
    Surface backdrop_;
    PictureBox pic3D_;
    PictureBox pic2D_;
    PictureBox picBlock_;
    PictureBox picHeimen_;
    ScreenCanvas* canvas_ = nullptr;
    ScreenMenus* menus_ = nullptr;
    QTimer* timAsobi_ = nullptr;

    std::array<QPushButton*, 4> cmdAsobi_ {};
    std::array<QLabel*, 5> planLabels_ {};
    QPushButton* cmdIN_ = nullptr;
    QPushButton* cmdOut_ = nullptr;
    QPushButton* cmdEnd_ = nullptr;
    QLabel* lblWork_ = nullptr;
    QLabel* lblCntBlock_ = nullptr;
    QLabel* imgarrow1_ = nullptr;
    QLineEdit* txtUseBlock_ = nullptr;
    QLineEdit* txtCntBlock_ = nullptr;
    QLineEdit* txtZanBlock_ = nullptr;
    QListWidget* lstAsobi_ = nullptr;
};

} // namespace hakoron
