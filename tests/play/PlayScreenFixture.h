/*
 * Drives a real BlockPlayWindow with mouse releases, button clicks and dialog answers, and reads
 * the outcome back from pixels, controls and the shared state. The helpers turn block numbers and
 * board cells into points of the window, so a test speaks of blocks, columns and tiers. `open` or
 * `openScreen` has to run first, because the helpers that touch the window dereference `screen`.
 * Window and test work on the same `h.state`, so a test can change a setting before opening and
 * look at the grid after a click.
 */
#pragma once

#include "PlayFixtures.h"

#include "core/IsoRenderer.h"
#include "play/BlockPlayWindow.h"
#include "support/ScreenHarness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <memory>
#include <vector>

namespace hakoron::testing {

// Block play opened for the child Taro; the name and file dialog is answered
// by the test through `answerDialog` instead of waiting for a person.
class PlayScreen : public ::testing::Test {
protected:
    void open(int blocks)
    {
        h.addChild(QStringLiteral("Taro"), UserRecord { 3, 0, 0, 0 }, blocks);
        openScreen();
    }

    void openScreen()
    {
        screen = std::make_unique<BlockPlayWindow>(h.state, h.services);
        // Set before open(), but it looks at `answerDialog` only when a dialog runs, so a test can
        // pick its answer once the window is up. With no answer set, the dialog is shown and the
        // call returns.
        screen->runDialog = [this](NameAndFileDialog& dialog) {
            dialogModes.push_back(dialog.mode());
            dialog.show();
            if (answerDialog)
                answerDialog(dialog);
        };
        screen->show();
        screen->open();
    }

    template <typename Widget = QWidget>
    Widget* control(const char* name) const
    {
        return findControl<Widget>(*screen, QLatin1String(name));
    }
    // isHidden() tells whether the control itself was hidden, not whether its parents are on
    // screen.
    bool shown(const char* name) const { return !control(name)->isHidden(); }
    bool enabled(const char* name) const { return control(name)->isEnabled(); }
    QString counter(const char* name) const { return control<QLineEdit>(name)->text(); }

    // A release of the mouse at a point of the window's client area.
    void release(QPointF place, Qt::MouseButton button = Qt::LeftButton) const
    {
        releaseMouse(screen->centralWidget(), place, button);
    }
    // Blocks count from 1, 32 to a row, in cells 15 pixels apart; 7 reaches the middle of a cell.
    // Block 34 is column 1, row 1 counted from 0, so it lies at (22, 22) from the palette's
    // corner.
    QPoint paletteCell(int block) const
    {
        return screen->paletteRect().topLeft() + QPoint(((block - 1) % 32) * 15 + 7, ((block - 1) / 32) * 15 + 7);
    }
    // Cells are 20 pixels wide and z grows up the picture, so z 1 is the bottom row: cell (1, 1)
    // lies at (10, 150) and cell (3, 4) at (50, 90).
    QPoint boardCell(int x, int z) const { return screen->boardRect().topLeft() + QPoint(20 * x - 10, 170 - 20 * z); }
    void clickPalette(int block, Qt::MouseButton button = Qt::LeftButton) const { release(paletteCell(block), button); }
    void clickBoard(int x, int z, Qt::MouseButton button = Qt::LeftButton) const { release(boardCell(x, z), button); }
    void chooseTier(int tier) const { control<QListWidget>("tierList")->setCurrentRow(tier - 1); }
    // Takes the block from the palette and puts it on the board.
    void build(int block, int x, int z) const
    {
        // The block must be free: otherwise the hand stays as it was and the board click places
        // whatever block it holds.
        clickPalette(block);
        clickBoard(x, z);
    }

    Rgb formPixel(QPoint point) const { return screen->formImage().pixel(point.x(), point.y()); }
    Rgb paletteMiddle(int block) const { return formPixel(paletteCell(block)); }
    Rgb boardMiddle(int x, int z) const { return formPixel(boardCell(x, z)); }
    // A point inside the front face of a cube of the heap view.
    Rgb heapFrontFace(int x, int y, int z) const
    {
        const QPoint corner = frontFaceCorner(h.state.Drawing.PlayGeometry, { x, y, z });
        return formPixel(screen->heapRect().topLeft() + corner + QPoint(4, 4));
    }

    int blockAt(int x, int y, int z) const { return h.state.Play.Grid.at(x, y, z).BlockNo; }
    int hand() const { return screen->progress().CurrentBlock; }

    // The prompts asked since the test began, as text and title.
    std::vector<std::pair<QString, QString>> prompts() const
    {
        std::vector<std::pair<QString, QString>> asked;
        for (const RecordedPrompt& prompt : h.prompter.prompts())
            asked.emplace_back(prompt.text, prompt.title);
        return asked;
    }

    static void typeAndConfirm(QDialog& dialog, const QString& name, Qt::CheckState withBlocks)
    {
        dialog.findChild<QLineEdit*>(QStringLiteral("nameBox"))->setText(name);
        dialog.findChild<QCheckBox*>(QStringLiteral("withBlocksBox"))->setCheckState(withBlocks);
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    }
    static void chooseAndConfirm(QDialog& dialog, const QString& name)
    {
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("nameList"));
        // findText gives -1 for an unknown name, which selects nothing. The assertion then returns
        // from this helper before OK is clicked, while the calling test runs on.
        list->setCurrentIndex(list->findText(name));
        ASSERT_EQ(list->currentText(), name);
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    }
    static void cancel(QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click(); }

    void savePattern(const QString& name, Qt::CheckState withBlocks)
    {
        // Captured by value, because the answer stays in `answerDialog` after this method has
        // returned and serves later dialogs until it is replaced.
        answerDialog = [name, withBlocks](QDialog& dialog) { typeAndConfirm(dialog, name, withBlocks); };
        clickButton(*screen, QStringLiteral("savePatternButton"));
    }
    void readPattern(const QString& name)
    {
        answerDialog = [name](QDialog& dialog) { chooseAndConfirm(dialog, name); };
        clickButton(*screen, QStringLiteral("readPatternButton"));
    }

    // Declared before `screen`, so that the window is destroyed before the state and services it
    // was built with.
    ScreenHarness h;
    std::unique_ptr<BlockPlayWindow> screen;
    std::function<void(QDialog&)> answerDialog;
    // What each dialog the screen opened was asked for, in order.
    std::vector<NameDialogMode> dialogModes;
};

} // namespace hakoron::testing
