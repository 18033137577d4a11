#pragma once

#include "core/PlanViews.h"
#include "core/SharedState.h"
#include "core/Surface.h"
#include "core/TranslatableText.h"
#include "dialogs/NameAndFileDialog.h"
#include "play/BlockPlay.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>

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
inline constexpr TranslatableText PatternUnreadableText {
    "hakoron::BlockPlayWindow",
    QT_TRANSLATE_NOOP("hakoron::BlockPlayWindow",
                      "パターンを よみこめませんでした！ファイルが こわれているかもしれません。"
                      "おうちの ひとに みてもらってね。")
};
inline constexpr TranslatableText PatternUnwritableText {
    "hakoron::BlockPlayWindow",
    QT_TRANSLATE_NOOP("hakoron::BlockPlayWindow",
                      "パターンを きろく できませんでした！つくった ブロックは そのままです。"
                      "おうちの ひとに みてもらってね。")
};
inline constexpr TranslatableText PatternDamagedText {
    "hakoron::BlockPlayWindow",
    QT_TRANSLATE_NOOP("hakoron::BlockPlayWindow",
                      "パターンの ファイルが こわれていたので、よめた ところだけ つみました。")
};
inline constexpr TranslatableText PatternDamagedTitle {
    "hakoron::BlockPlayWindow", QT_TRANSLATE_NOOP("hakoron::BlockPlayWindow", "パターンが こわれています")
};

// Block play: the child builds on an 8 x 8 board with the magic blocks
// earned, recolours free blocks, turns the heap, looks at its plan views,
// knocks it down (counting aloud if asked) and keeps or reads patterns. The
// rules live in BlockPlay; this class draws and asks. Build a fresh one for
// every visit, open it and show it modally to the quiz screen:
//
//     BlockPlayWindow play(state, services, &quizScreen);
//     play.open();
//     play.showModal();
class BlockPlayWindow : public QMainWindow, public PlanViewScreen {
    Q_OBJECT
public:
    BlockPlayWindow(SharedState& state, Services& services, QWidget* parent = nullptr);
    ~BlockPlayWindow() override;

    void open();
    // Shows the screen modally and returns once it is closed.
    void showModal();

    // Points relative to the top-left corner of the palette or the board.
    void pickBlockAt(QPointF point);
    void placeBlockAt(QPointF point);
    void takeBackCube(QPointF point);
    void recolourBlocks(QPointF point);

    // What the child can do, one function per button and click.
    void chooseAndReadPattern();
    void nameAndSavePattern();
    void tierChosen(int row);
    void mouseReleased(QPoint place, Qt::MouseButton button);
    // Asks first; true when the heap came down.
    bool knockDownAll();
    void togglePlanViews();
    void turnPlayHeap();
    void startOrStopCounting();
    // One step of the counting knock-down, once a second while it runs.
    void countingTick();
    void refreshPlayScreen();
    void redrawPlayBoard();
    void redrawPalette();

    // How the screen shows the name and file dialog; screen tests drive the
    // dialog instead of waiting on it.
    std::function<void(NameAndFileDialog&)> runDialog;

    const Surface& formImage() const { return form_; }
    const Surface& backdropImage() const { return backdrop_; }
    QRect heapRect() const { return heapPicture_.area(); }
    QRect boardRect() const { return boardPicture_.area(); }
    QRect paletteRect() const { return palettePicture_.area(); }
    QRect planViewRect() const { return planViewPicture_.area(); }
    bool countingRunning() const;
    const PlayProgress& progress() const { return play_.progress(); }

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
    // Asks the name and file dialog for a pattern and remembers its name.
    std::optional<NameDialogChoice> askPattern(NameDialogMode mode);
    void readPattern(const QString& path);
    bool confirmKnockDown();
    void say(const QString& text, const QString& title);
    void refresh(QRect area);

    SharedState& state_;
    Services& services_;
    BlockPlay play_;
    Surface form_;
    Surface backdrop_;
    PictureBox heapPicture_;
    PictureBox boardPicture_;
    PictureBox palettePicture_;
    PictureBox planViewPicture_;
    ScreenCanvas* canvas_ = nullptr;
    ScreenMenus* menus_ = nullptr;
    QTimer* countingTimer_ = nullptr;

    QPushButton* knockDownButton_ = nullptr;
    QPushButton* planViewsButton_ = nullptr;
    QPushButton* turnButton_ = nullptr;
    QPushButton* countButton_ = nullptr;
    std::array<QLabel*, 5> planLabels_ {};
    QPushButton* readPatternButton_ = nullptr;
    QPushButton* savePatternButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QLabel* paletteHeading_ = nullptr;
    QLabel* countedBlocksHeading_ = nullptr;
    QLabel* turnArrow_ = nullptr;
    QLineEdit* usedBlocksBox_ = nullptr;
    QLineEdit* countedBlocksBox_ = nullptr;
    QLineEdit* freeBlocksBox_ = nullptr;
    QListWidget* tierList_ = nullptr;
};

} // namespace hakoron
