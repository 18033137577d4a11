/*
 * Drives the play screen through its two ways of clearing a heap: the knock-down button, which
 * asks and then returns every block at once, and the count button, which returns one block per
 * tick. Tests build a known heap, queue any prompter answers before the click that asks for them,
 * and then compare grid, progress, counters, palette pixels, prompts and played sounds. Counting
 * is advanced by calling its tick directly, so each intermediate state can be examined.
 */
#include "PlayScreenFixture.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::clickButton;
using testing::playInvariantsHold;
using testing::PlayScreen;

// countButton is missing from the list because it stays enabled while counting and serves as the
// stop button.
const char* const LockedWhileCounting[] = { "backButton",      "readPatternButton", "savePatternButton", "tierList",
                                            "knockDownButton", "planViewsButton",   "turnButton" };

class KnockDownScreen : public PlayScreen {
protected:
    // Five cubes: a tower of three at the front right, one in the front
    // left, one behind; built as blocks 1..5.
    void buildHeap()
    {
        // Seven blocks for five cubes leave 6 and 7 free, so block 6 is in hand once the heap
        // stands.
        open(7);
        // The click order fixes the numbers: block 1 at (2, 1), blocks 2, 3 and 4 on tiers 1 to 3
        // of (7, 1), block 5 at (4, 3). The expected counting order depends on it.
        for (const BoardCell cell :
             { BoardCell { 2, 1 }, BoardCell { 7, 1 }, BoardCell { 7, 1 }, BoardCell { 7, 1 }, BoardCell { 4, 3 } })
            clickBoard(cell.x, cell.z);
        // Moves off tier 1, so that the later check for tier 1 proves a reset and does not pass by
        // itself.
        chooseTier(2);
    }

    void tick() const { screen->countingTick(); }

    // Ticks once and tells which block went back into the palette.
    int tickAndTakeBlock() const
    {
        // This has to be a copy, because the tick changes the list in place and the loop needs the
        // old flags.
        const MagicBlockList before = h.state.Child.MagicBlockList;
        tick();
        // Looks for a flag that went from 0 to 1. The lowest such block is returned, and 0 means
        // that the tick freed none.
        for (int block = 1; block <= before.count(); ++block)
            if (before[block].BlockFree == 0 && h.state.Child.MagicBlockList[block].BlockFree == 1)
                return block;
        return 0;
    }

    // Fits only a child opened with 7 blocks, as in buildHeap; the palette loop and the free
    // counter rely on that number.
    void expectEveryBlockBack() const
    {
        EXPECT_EQ(h.state.Play.Grid.countFilled(), 0);
        EXPECT_EQ(counter("usedBlocksBox"), QStringLiteral("0"));
        EXPECT_EQ(counter("freeBlocksBox"), QStringLiteral("7"));
        for (int block = 1; block <= 7; ++block)
            EXPECT_EQ(paletteMiddle(block), h.state.Child.MagicBlockList[block].Colour) << "block " << block;
        // List rows start at 0 and tiers at 1, so row 0 and ChosenTier 1 are the same tier.
        EXPECT_EQ(control<QListWidget>("tierList")->currentRow(), 0);
        EXPECT_EQ(screen->progress().ChosenTier, 1);
        EXPECT_EQ(hand(), 1);
        EXPECT_EQ(formPixel(paletteCell(1) - QPoint(7, 0)), White) << "block 1 framed";
        EXPECT_TRUE(playInvariantsHold(h.state, screen->progress()));
    }

    void expectCountingControls(bool counting) const
    {
        for (const char* name : LockedWhileCounting)
            EXPECT_EQ(enabled(name), !counting) << name;
        EXPECT_TRUE(enabled("countButton"));
        EXPECT_EQ(control<QPushButton>("countButton")->text(),
                  counting ? QStringLiteral("やめる") : QStringLiteral("かぞえながらくずす(&C)"));
        EXPECT_EQ(shown("countedBlocksBox"), counting);
        EXPECT_EQ(shown("countedBlocksHeading"), counting);
        EXPECT_EQ(screen->countingRunning(), counting);
    }
};

TEST_F(KnockDownScreen, anEmptyBoardAsksNothingAndCountsNothing)
{
    open(3);
    clickButton(*screen, QStringLiteral("knockDownButton"));
    clickButton(*screen, QStringLiteral("countButton"));
    EXPECT_TRUE(h.prompter.prompts().empty());
    expectCountingControls(false);
}

TEST_F(KnockDownScreen, answeringNoLeavesTheHeapAndYesPutsEveryBlockBack)
{
    buildHeap();
    const PlayGrid heap = h.state.Play.Grid;
    // The answers are used in order, one for each of the two knock-down clicks.
    h.prompter.answerNo().answerYes();
    clickButton(*screen, QStringLiteral("knockDownButton"));
    EXPECT_EQ(h.state.Play.Grid, heap);
    EXPECT_EQ(screen->progress().ChosenTier, 2);
    ASSERT_EQ(h.prompter.prompts().size(), 1u);
    EXPECT_EQ(h.prompter.prompts()[0].kind, testing::PromptKind::Confirmation);
    EXPECT_EQ(h.prompter.prompts()[0].text,
              QStringLiteral("いま つくっている ブロックを くずします！よろしいですか？"));
    EXPECT_EQ(h.prompter.prompts()[0].title, QStringLiteral("ブロック くずし かくにん"));

    clickButton(*screen, QStringLiteral("knockDownButton"));
    expectEveryBlockBack();
    // The grid alone would not show whether the heap picture was redrawn, so a face of the former
    // tower is read too.
    EXPECT_EQ(heapFrontFace(7, 1, 1), White);
}

TEST_F(KnockDownScreen, countingTakesTheFrontRowFromTheTopDownAndRightToLeftSayingEachNumber)
{
    h.state.Child.Settings.countingVoice = true;
    buildHeap();
    clickButton(*screen, QStringLiteral("countButton"));
    expectCountingControls(true);
    EXPECT_EQ(counter("countedBlocksBox"), QStringLiteral("0"));
    std::vector<int> framedWhileSpeaking;
    // Runs while a number is being spoken and records which block is framed then. A block still on
    // the board has a white palette cell, so a white frame pixel alone would match it as well; the
    // coloured middle singles out the block that is back and in hand.
    h.voice.whilePlaying = [this, &framedWhileSpeaking] {
        for (int block = 1; block <= 5; ++block)
            // The frame's inner line, one pixel in: a neighbour's frame never reaches it.
            if (formPixel(paletteCell(block) - QPoint(6, 0)) == White && paletteMiddle(block) != White)
                framedWhileSpeaking.push_back(block);
    };
    std::vector<int> taken;
    for (int step = 1; step <= 5; ++step) {
        taken.push_back(tickAndTakeBlock());
        // The fifth tick empties the board and ends the count, so running values exist only for
        // the first four. After tick 2, for example, 2 are counted and 3 are still used.
        if (step < 5) {
            EXPECT_EQ(counter("countedBlocksBox"), QString::number(step));
            EXPECT_EQ(counter("usedBlocksBox"), QString::number(5 - step));
            EXPECT_EQ(paletteMiddle(hand()), h.state.Child.MagicBlockList[hand()].Colour) << "back in the palette";
        }
    }
    // Row z 1 goes first, from the right: the tower at x 7 gives 4, 3, 2 from the top down, then x
    // 2 gives 1. Block 5 at z 3 comes last.
    EXPECT_EQ(taken, (std::vector<int> { 4, 3, 2, 1, 5 }));
    EXPECT_EQ(framedWhileSpeaking, taken) << "each number is spoken with its block framed, the last one too";
    EXPECT_EQ(formPixel(paletteCell(1) - QPoint(6, 0)), White) << "then block 1 is in hand again";
    EXPECT_EQ(h.voice.played, QStringList({ "Wav1.wav", "Wav2.wav", "Wav3.wav", "Wav4.wav", "Wav5.wav" }));
    expectCountingControls(false);
    expectEveryBlockBack();
}

TEST_F(KnockDownScreen, stoppingAfterThreeAndStartingAgainCountsFrom1)
{
    h.state.Child.Settings.countingVoice = false;
    buildHeap();
    clickButton(*screen, QStringLiteral("countButton"));
    tick();
    tick();
    tick();
    clickButton(*screen, QStringLiteral("countButton"));
    expectCountingControls(false);
    EXPECT_EQ(hand(), 2) << "the block of the last cube taken";
    EXPECT_EQ(counter("usedBlocksBox"), QStringLiteral("2"));
    EXPECT_EQ(h.state.Play.Grid.countFilled(), 2);

    // Blocks 1 and 5 are still standing, so this second count needs just two ticks to finish.
    clickButton(*screen, QStringLiteral("countButton"));
    EXPECT_EQ(counter("countedBlocksBox"), QStringLiteral("0"));
    tick();
    EXPECT_EQ(counter("countedBlocksBox"), QStringLiteral("1"));
    EXPECT_EQ(hand(), 1);
    tick();
    EXPECT_TRUE(h.voice.played.isEmpty()) << "silent with the count voice off";
    expectCountingControls(false);
    expectEveryBlockBack();
}

TEST_F(KnockDownScreen, aHeapOfOneCubeEndsInTheFirstTickAfterSayingOne)
{
    h.state.Child.Settings.countingVoice = true;
    open(2);
    clickBoard(5, 5);
    clickButton(*screen, QStringLiteral("countButton"));
    tick();
    EXPECT_EQ(h.voice.played, QStringList({ "Wav1.wav" }));
    expectCountingControls(false);
    EXPECT_EQ(counter("freeBlocksBox"), QStringLiteral("2"));
}

TEST_F(KnockDownScreen, theMouseIsIgnoredWhileCountingAndTheCountSettingIsReadEveryTick)
{
    h.state.Child.Settings.countingVoice = false;
    buildHeap();
    clickButton(*screen, QStringLiteral("countButton"));
    // Choosing, placing and taking back are each tried. Block 6 must stay in hand, as it was when
    // the heap was finished.
    clickPalette(7);
    clickBoard(1, 8);
    clickBoard(7, 1, Qt::RightButton);
    EXPECT_EQ(h.state.Play.Grid.countFilled(), 5);
    EXPECT_EQ(hand(), 6);
    // The voice is switched on in the middle of the count, and the very next tick has to speak.
    testing::triggerMenu(*screen, QStringLiteral("countVoice_1"));
    tick();
    EXPECT_EQ(h.voice.played, QStringList({ "Wav1.wav" }));
}

TEST_F(KnockDownScreen, withThePlanViewsShownEveryTickRedrawsThemAndNotThePalette)
{
    buildHeap();
    clickButton(*screen, QStringLiteral("planViewsButton"));
    clickButton(*screen, QStringLiteral("countButton"));
    // Taken after counting has started, so that a difference can come only from the tick and not
    // from the button click.
    const QImage before = screen->formImage().image().copy(screen->planViewRect());
    tick();
    EXPECT_NE(screen->formImage().image().copy(screen->planViewRect()), before) << "the views follow the heap";
    // The block is free again, but its palette cell still looks as it did while the block was on
    // the board.
    EXPECT_NE(paletteMiddle(hand()), h.state.Child.MagicBlockList[hand()].Colour);
    EXPECT_TRUE(shown("frontViewLabel"));
}

TEST_F(KnockDownScreen, closingWhileCountingStopsTheTimer)
{
    buildHeap();
    clickButton(*screen, QStringLiteral("countButton"));
    screen->close();
    EXPECT_FALSE(screen->countingRunning());
    EXPECT_FALSE(control<QTimer>("countingTimer")->isActive());
}

} // namespace
} // namespace hakoron
