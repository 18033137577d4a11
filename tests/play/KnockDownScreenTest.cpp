#include "PlayScreenFixture.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::clickButton;
using testing::playInvariantsHold;
using testing::PlayScreen;

const char* const LockedWhileCounting[] = { "cmdEnd", "cmdIN", "cmdOut", "lstAsobi", "cmdAsobi_0", "cmdAsobi_1",
                                            "cmdAsobi_2" };

class KnockDownScreen : public PlayScreen {
protected:
    // Five cubes: a tower of three at the front right, one in the front
    // left, one behind; built as blocks 1..5.
    void buildHeap()
    {
        open(7);
        for (const BoardCell cell : { BoardCell { 2, 1 }, BoardCell { 7, 1 }, BoardCell { 7, 1 }, BoardCell { 7, 1 },
                                      BoardCell { 4, 3 } })
            clickBoard(cell.x, cell.z);
        chooseTier(2);
    }

    void tick() const { screen->timAsobiTick(); }

    // Ticks once and tells which block went back into the palette.
    int tickAndTakeBlock() const
    {
        const MagicBlockList before = h.state.MagicBlockList;
        tick();
        for (int block = 1; block <= before.count(); ++block)
            if (before[block].BlockFree == 0 && h.state.MagicBlockList[block].BlockFree == 1)
                return block;
        return 0;
    }

    void expectEveryBlockBack() const
    {
        EXPECT_EQ(h.state.PlayGrid.countFilled(), 0);
        EXPECT_EQ(counter("txtUseBlock"), QStringLiteral("0"));
        EXPECT_EQ(counter("txtZanBlock"), QStringLiteral("7"));
        for (int block = 1; block <= 7; ++block)
            EXPECT_EQ(paletteMiddle(block), h.state.MagicBlockList[block].Colour) << "block " << block;
        EXPECT_EQ(control<QListWidget>("lstAsobi")->currentRow(), 0);
        EXPECT_EQ(h.state.Play.ChosenTier, 1);
        EXPECT_EQ(hand(), 1);
        EXPECT_EQ(formPixel(paletteCell(1) - QPoint(7, 0)), White) << "block 1 framed";
        EXPECT_TRUE(playInvariantsHold(h.state));
    }

    void expectCountingControls(bool counting) const
    {
        for (const char* name : LockedWhileCounting)
            EXPECT_EQ(enabled(name), !counting) << name;
        EXPECT_TRUE(enabled("cmdAsobi_3"));
        EXPECT_EQ(control<QPushButton>("cmdAsobi_3")->text(),
                  counting ? QStringLiteral("やめる") : QStringLiteral("かぞえながらくずす(&C)"));
        EXPECT_EQ(shown("txtCntBlock"), counting);
        EXPECT_EQ(shown("lblCntBlock"), counting);
        EXPECT_EQ(screen->countingRunning(), counting);
    }
};

TEST_F(KnockDownScreen, anEmptyBoardAsksNothingAndCountsNothing)
{
    open(3);
    clickButton(*screen, QStringLiteral("cmdAsobi_0"));
    clickButton(*screen, QStringLiteral("cmdAsobi_3"));
    EXPECT_TRUE(h.prompter.prompts().empty());
    expectCountingControls(false);
}

TEST_F(KnockDownScreen, answeringNoLeavesTheHeapAndYesPutsEveryBlockBack)
{
    buildHeap();
    const PlayGrid heap = h.state.PlayGrid;
    h.prompter.answerNo().answerYes();
    clickButton(*screen, QStringLiteral("cmdAsobi_0"));
    EXPECT_EQ(h.state.PlayGrid, heap);
    EXPECT_EQ(h.state.Play.ChosenTier, 2);
    ASSERT_EQ(h.prompter.prompts().size(), 1u);
    EXPECT_EQ(h.prompter.prompts()[0].kind, testing::PromptKind::Confirmation);
    EXPECT_EQ(h.prompter.prompts()[0].text, QStringLiteral("いま つくっている ブロックを くずします！よろしいですか？"));
    EXPECT_EQ(h.prompter.prompts()[0].title, QStringLiteral("ブロック くずし かくにん"));

    h.state.Dialog.DialogResult = 9;
    clickButton(*screen, QStringLiteral("cmdAsobi_0"));
    EXPECT_EQ(h.state.Dialog.DialogResult, 0);
    expectEveryBlockBack();
    EXPECT_EQ(heapFrontFace(7, 1, 1), White);
}

TEST_F(KnockDownScreen, countingTakesTheFrontRowFromTheTopDownAndRightToLeftSayingEachNumber)
{
    h.state.Settings.Count = 1;
    buildHeap();
    clickButton(*screen, QStringLiteral("cmdAsobi_3"));
    expectCountingControls(true);
    EXPECT_EQ(counter("txtCntBlock"), QStringLiteral("0"));
    std::vector<int> taken;
    for (int step = 1; step <= 5; ++step) {
        taken.push_back(tickAndTakeBlock());
        if (step < 5) {
            EXPECT_EQ(counter("txtCntBlock"), QString::number(step));
            EXPECT_EQ(counter("txtUseBlock"), QString::number(5 - step));
            EXPECT_EQ(paletteMiddle(hand()), h.state.MagicBlockList[hand()].Colour) << "back in the palette";
        }
    }
    EXPECT_EQ(taken, (std::vector<int> { 4, 3, 2, 1, 5 }));
    EXPECT_EQ(h.voice.played, QStringList({ "Wav1.wav", "Wav2.wav", "Wav3.wav", "Wav4.wav", "Wav5.wav" }));
    expectCountingControls(false);
    expectEveryBlockBack();
}

TEST_F(KnockDownScreen, stoppingAfterThreeAndStartingAgainCountsFrom1)
{
    h.state.Settings.Count = 0;
    buildHeap();
    clickButton(*screen, QStringLiteral("cmdAsobi_3"));
    tick();
    tick();
    tick();
    clickButton(*screen, QStringLiteral("cmdAsobi_3"));
    expectCountingControls(false);
    EXPECT_EQ(hand(), 2) << "the block of the last cube taken";
    EXPECT_EQ(counter("txtUseBlock"), QStringLiteral("2"));
    EXPECT_EQ(h.state.PlayGrid.countFilled(), 2);

    clickButton(*screen, QStringLiteral("cmdAsobi_3"));
    EXPECT_EQ(counter("txtCntBlock"), QStringLiteral("0"));
    tick();
    EXPECT_EQ(counter("txtCntBlock"), QStringLiteral("1"));
    EXPECT_EQ(hand(), 1);
    tick();
    EXPECT_TRUE(h.voice.played.isEmpty()) << "silent with the count voice off";
    expectCountingControls(false);
    expectEveryBlockBack();
}

TEST_F(KnockDownScreen, aHeapOfOneCubeEndsInTheFirstTickAfterSayingOne)
{
    h.state.Settings.Count = 1;
    open(2);
    clickBoard(5, 5);
    clickButton(*screen, QStringLiteral("cmdAsobi_3"));
    tick();
    EXPECT_EQ(h.voice.played, QStringList({ "Wav1.wav" }));
    expectCountingControls(false);
    EXPECT_EQ(counter("txtZanBlock"), QStringLiteral("2"));
}

TEST_F(KnockDownScreen, theMouseIsIgnoredWhileCountingAndTheCountSettingIsReadEveryTick)
{
    h.state.Settings.Count = 0;
    buildHeap();
    clickButton(*screen, QStringLiteral("cmdAsobi_3"));
    clickPalette(7);
    clickBoard(1, 8);
    clickBoard(7, 1, Qt::RightButton);
    EXPECT_EQ(h.state.PlayGrid.countFilled(), 5);
    EXPECT_EQ(hand(), 6);
    testing::triggerMenu(*screen, QStringLiteral("mnuCount_1"));
    tick();
    EXPECT_EQ(h.voice.played, QStringList({ "Wav1.wav" }));
}

TEST_F(KnockDownScreen, withThePlanViewsShownEveryTickRedrawsThemAndNotThePalette)
{
    buildHeap();
    clickButton(*screen, QStringLiteral("cmdAsobi_1"));
    clickButton(*screen, QStringLiteral("cmdAsobi_3"));
    const QImage before = screen->formImage().image().copy(screen->planViewRect());
    tick();
    EXPECT_NE(screen->formImage().image().copy(screen->planViewRect()), before) << "the views follow the heap";
    EXPECT_NE(paletteMiddle(hand()), h.state.MagicBlockList[hand()].Colour);
    EXPECT_TRUE(shown("lblMae"));
}

TEST_F(KnockDownScreen, closingWhileCountingStopsTheTimer)
{
    buildHeap();
    clickButton(*screen, QStringLiteral("cmdAsobi_3"));
    screen->close();
    EXPECT_FALSE(screen->countingRunning());
    EXPECT_FALSE(control<QTimer>("timAsobi")->isActive());
}

} // namespace
} // namespace hakoron
