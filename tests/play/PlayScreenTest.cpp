/*
 * Works the block play window from outside and compares its pixels, counters and prompts with the
 * grid and the progress behind it. The block in hand carries over from click to click: a left
 * click on the board places it and moves the hand on, so the order of clicks decides which block
 * lands where. Answers for the colour chooser are queued on `h.prompter` before the click that
 * asks for them. Several tests end with `playInvariantsHold`, which takes the state and the
 * progress together.
 */
#include "PlayScreenFixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::clickButton;
using testing::expectUncoveredFormColours;
using testing::playInvariantsHold;
using testing::PlayScreen;
using testing::triggerMenu;

using Prompt = std::pair<QString, QString>;

TEST_F(PlayScreen, opensWithAnEmptyBoardEveryBlockInThePaletteBlock1InHandAndTier1)
{
    // Turned off before opening, so that the plan view button can be showing only because opening
    // ignores the setting.
    h.state.Child.Settings.hintButton = false;
    open(20);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("ハコロン？--【マジックブロックあそび】"));
    EXPECT_EQ(counter("usedBlocksBox"), QStringLiteral("0"));
    EXPECT_EQ(counter("freeBlocksBox"), QStringLiteral("20"));
    EXPECT_FALSE(shown("countedBlocksBox"));
    EXPECT_FALSE(shown("countedBlocksHeading"));
    EXPECT_TRUE(shown("planViewsButton")) << "shown on opening whatever the hint setting";
    auto* tiers = control<QListWidget>("tierList");
    ASSERT_EQ(tiers->count(), 8);
    EXPECT_EQ(tiers->item(0)->text(), QStringLiteral("１だんめ"));
    EXPECT_EQ(tiers->item(7)->text(), QStringLiteral("８だんめ"));
    EXPECT_EQ(tiers->currentRow(), 0);
    EXPECT_EQ(control<QLabel>("paletteHeading")->text(), QStringLiteral("つかえるブロック"));
    EXPECT_EQ(h.state.Drawing.PlayGeometry, (IsoGeometry { 25, 12, 6, 10, 234 }));
    for (int block = 1; block <= 20; ++block)
        ASSERT_EQ(paletteMiddle(block), h.state.Child.MagicBlockList[block].Colour) << "block " << block;
    EXPECT_EQ(paletteMiddle(21), White);
    // Seven pixels left of the middle is the cell's own left line, where the frame of the block in
    // hand is drawn.
    EXPECT_EQ(formPixel(paletteCell(1) - QPoint(7, 0)), White) << "block 1 framed as the block in hand";
    EXPECT_TRUE(playInvariantsHold(h.state, screen->progress()));
}

// Eight tiers, eight whole rows: no scroll bar, no caption cut, and the list
// ends above the button under it.
TEST_F(PlayScreen, theTierListShowsEveryTierWithoutAScrollBar)
{
    open(3);
    QApplication::processEvents(); // the list lays its rows out on the next turn of the event loop
    auto* tiers = control<QListWidget>("tierList");
    ASSERT_EQ(tiers->count(), 8);
    EXPECT_FALSE(tiers->verticalScrollBar()->isVisible());
    EXPECT_FALSE(tiers->horizontalScrollBar()->isVisible());
    // visualItemRect answers in viewport coordinates, so the row is held against the viewport's
    // rectangle and not the list's geometry, which includes its border.
    const QRect viewport = tiers->viewport()->rect();
    for (int row = 0; row < tiers->count(); ++row) {
        QListWidgetItem* item = tiers->item(row);
        const QRect place = tiers->visualItemRect(item);
        EXPECT_TRUE(viewport.contains(place)) << "row " << row + 1 << " is cut";
        EXPECT_LE(tiers->fontMetrics().horizontalAdvance(item->text()), place.width()) << "row " << row + 1;
    }
    EXPECT_LT(tiers->geometry().bottom(), control("readPatternButton")->geometry().top());
}

TEST_F(PlayScreen, controlsSitAtTheirPlaces)
{
    open(3);
    const struct {
        const char* name;
        QRect place;
    } places[] = {
        { "readPatternButton", QRect(515, 152, 125, 25) }, { "savePatternButton", QRect(515, 184, 125, 25) },
        { "knockDownButton", QRect(515, 345, 125, 25) },   { "planViewsButton", QRect(515, 376, 125, 25) },
        { "turnButton", QRect(515, 407, 125, 25) },        { "countButton", QRect(515, 438, 125, 25) },
        { "backButton", QRect(515, 500, 125, 25) },        { "tierList", QRect(544, 39, 73, 106) },
        { "usedBlocksBox", QRect(443, 232, 57, 36) },      { "countedBlocksBox", QRect(580, 232, 60, 36) },
        { "freeBlocksBox", QRect(580, 296, 60, 36) },      { "turnArrow", QRect(140, 250, 33, 33) },
    };
    for (const auto& p : places)
        EXPECT_EQ(control(p.name)->geometry(), p.place) << p.name;
    // Each label sits over the control it names and ends above it.
    const struct {
        const char* name;
        QPoint topLeft;
        const char* caption;
        QRect named;
    } labels[] = {
        { "boardHeading", QPoint(344, 23), "ブロックをおくところ", screen->boardRect() },
        { "tierListHeading", QPoint(544, 23), "していだん", QRect(544, 39, 73, 106) },
        { "usedBlocksHeading", QPoint(375, 215), "つかったブロックすう", QRect(443, 232, 57, 36) },
        { "countedBlocksHeading", QPoint(521, 215), "カウントブロックすう", QRect(580, 232, 60, 36) },
        { "freeBlocksHeading", QPoint(514, 280), "つかえるブロックすう", QRect(580, 296, 60, 36) },
        { "paletteHeading", QPoint(10, 280), "つかえるブロック", screen->paletteRect() },
    };
    for (const auto& l : labels) {
        const QRect place = control(l.name)->geometry();
        EXPECT_EQ(place.topLeft(), l.topLeft) << l.name;
        EXPECT_EQ(control<QLabel>(l.name)->text(), QString::fromUtf8(l.caption)) << l.name;
        EXPECT_TRUE(screen->centralWidget()->rect().contains(place)) << l.name << " is cut";
        // QRect::bottom() is the last row inside the rectangle, so a strict comparison means that
        // label and control share no row.
        EXPECT_LT(place.bottom(), l.named.top()) << l.name << " covers what it names";
        EXPECT_GE(place.width(), control<QLabel>(l.name)->sizeHint().width()) << l.name << " cuts its caption";
    }
    EXPECT_EQ(screen->heapRect(), QRect(10, 10, 317, 269));
    // Eight cells of 20 pixels and one closing edge line make 161.
    EXPECT_EQ(screen->boardRect(), QRect(344, 40, 161, 161));
    // 32 cells of 15 pixels plus an edge line make 481, and 16 rows plus a line make 241: room for
    // 512 blocks.
    EXPECT_EQ(screen->paletteRect(), QRect(10, 296, 481, 241));
    EXPECT_TRUE(screen->centralWidget()->rect().contains(screen->paletteRect()));
    const char* captions[][2] = { { "readPatternButton", "パターンよみこみ(&R)" },
                                  { "savePatternButton", "パターンきろく(&S)" },
                                  { "knockDownButton", "くずす(&A)" },
                                  { "planViewsButton", "へいめんず(&H)" },
                                  { "turnButton", "かいてん(&R)" },
                                  { "countButton", "かぞえながらくずす(&C)" },
                                  { "backButton", "もどる(&X)" } };
    for (const auto& c : captions)
        EXPECT_EQ(control<QPushButton>(c[0])->text(), QString::fromUtf8(c[1]));
}

// Block play's backdrop runs from black at the top to magenta at the bottom,
// 256 bands over the 545 rows. Sampled where neither a control nor a picture stands.
TEST_F(PlayScreen, theBackdropRunsFromBlackToMagentaRoundTheControls)
{
    open(3);
    // The band is the row times 256 over 545, rounded down, and serves as both red and blue. Row
    // 101 gives 47.4, so 47; row 544 gives 255.5, so 255.
    expectUncoveredFormColours(*screen, screen->formImage(),
                               { screen->heapRect(), screen->boardRect(), screen->paletteRect() },
                               { { QPoint(645, 5), { 2, 0, 2 } },
                                 { QPoint(335, 101), { 47, 0, 47 } },
                                 { QPoint(500, 301), { 141, 0, 141 } },
                                 { QPoint(500, 480), { 225, 0, 225 } },
                                 { QPoint(645, 544), { 255, 0, 255 } } });
}

TEST_F(PlayScreen, placingBlock5PutsBlock6InHandAndTheLastBlockGoesBackToTheLowestFree)
{
    open(6);
    build(5, 3, 4);
    EXPECT_EQ(blockAt(3, 1, 4), 5);
    EXPECT_EQ(hand(), 6);
    EXPECT_EQ(paletteMiddle(5), White) << "its palette cell is empty";
    EXPECT_EQ(boardMiddle(3, 4), h.state.Child.MagicBlockList[5].Colour);
    EXPECT_EQ(heapFrontFace(3, 1, 4), h.state.Child.MagicBlockList[5].Colour);
    EXPECT_EQ(counter("usedBlocksBox"), QStringLiteral("1"));
    EXPECT_EQ(counter("freeBlocksBox"), QStringLiteral("5"));
    build(1, 1, 1);
    // Block 6 is the last one, so there is no next block to take and the hand looks from the start
    // again. Block 1 is on the board, which makes 2 the lowest free block.
    build(6, 2, 1);
    EXPECT_EQ(hand(), 2) << "block n placed while block 1 stands on the board";
    EXPECT_TRUE(playInvariantsHold(h.state, screen->progress()));
}

TEST_F(PlayScreen, afterTheLastBlockThePaletteIsWhiteAndTheBoardTakesNoLeftClick)
{
    open(2);
    // No palette click is needed: block 1 is in hand on opening, and placing it puts block 2
    // there. After that the hand is 0, which stands for no block.
    clickBoard(1, 1);
    clickBoard(2, 1);
    EXPECT_EQ(hand(), 0);
    EXPECT_EQ(counter("freeBlocksBox"), QStringLiteral("0"));
    EXPECT_EQ(paletteMiddle(1), White);
    EXPECT_EQ(paletteMiddle(2), White);
    clickBoard(5, 5);
    EXPECT_EQ(h.state.Play.Grid.countFilled(), 2);
    EXPECT_TRUE(h.prompter.prompts().empty());
}

TEST_F(PlayScreen, onTier3OverAColumnOfFourTheCubeGoesOnTier5AndARightClickLiftsTier3)
{
    open(6);
    // With tier 1 chosen, a click on a filled column goes to the next free tier, so blocks 1 to 4
    // stack up on tiers 1 to 4.
    for (int cube = 0; cube < 4; ++cube)
        clickBoard(2, 2);
    chooseTier(3);
    EXPECT_EQ(screen->progress().ChosenTier, 3);
    // Tiers 3 and 4 are taken, so the search upwards from the chosen tier ends at 5.
    clickBoard(2, 2);
    EXPECT_EQ(blockAt(2, 5, 2), 5);
    // The right click takes the cube of the chosen tier out of the column. The cubes above do not
    // drop, and the lifted block 3 replaces block 6 in the hand.
    clickBoard(2, 2, Qt::RightButton);
    EXPECT_FALSE(h.state.Play.Grid.filled(2, 3, 2));
    EXPECT_EQ(blockAt(2, 4, 2), 4);
    EXPECT_EQ(blockAt(2, 5, 2), 5);
    EXPECT_EQ(hand(), 3);
    EXPECT_EQ(boardMiddle(2, 2), White) << "the board shows tier 3";
    // Tier 3 is free now, so the search stops at once on the chosen tier, below the two cubes
    // still standing there.
    clickBoard(2, 2);
    EXPECT_EQ(blockAt(2, 3, 2), 3) << "the lifted block goes back in the gap";
}

TEST_F(PlayScreen, fullColumnsAndEmptyColumnsSayWhyNothingHappened)
{
    open(4);
    chooseTier(8);
    clickBoard(7, 7);
    // The first click filled tier 8, and there is no tier above it. The seven empty tiers below do
    // not help, since the search only goes up from the chosen tier.
    clickBoard(7, 7);
    // This column is empty, so the right click finds nothing to lift and brings the second of the
    // two prompts.
    clickBoard(4, 4, Qt::RightButton);
    EXPECT_EQ(prompts(),
              (std::vector<Prompt> {
                  { QStringLiteral("ここにはブロックはつめません！"), QStringLiteral("おけません！") },
                  { QStringLiteral("このうえには もう ブロックはありません！"), QStringLiteral("もどせません！") } }));
    EXPECT_EQ(h.state.Play.Grid.countFilled(), 1);
    EXPECT_EQ(counter("usedBlocksBox"), QStringLiteral("1"));
}

TEST_F(PlayScreen, aCubeOnTier8OfAnEmptyColumnFloatsInTheHeapView)
{
    open(3);
    chooseTier(8);
    clickBoard(1, 1);
    EXPECT_EQ(blockAt(1, 8, 1), 1);
    EXPECT_EQ(heapFrontFace(1, 8, 1), h.state.Child.MagicBlockList[1].Colour);
    // Tiers 1 to 7 of the column stay empty, and no other cube stands on the board that could
    // colour these points.
    for (int tier = 1; tier <= 7; ++tier)
        EXPECT_EQ(heapFrontFace(1, tier, 1), White) << "nothing under it on tier " << tier;
}

TEST_F(PlayScreen, releasesOnTheBoardsEdgeLinesActOnColumn8OrNotAtAll)
{
    open(3);
    const QPoint board = screen->boardRect().topLeft();
    // 10 pixels down is the middle of row z 8. Dividing 160 by 20 would give a ninth column, so
    // the edge line has to count as column 8.
    release(board + QPoint(160, 10));
    EXPECT_EQ(blockAt(8, 1, 8), 1) << "the right edge line is column 8";
    release(board + QPoint(30, 160));
    // A right release over an empty column would bring a prompt. That none is recorded shows that
    // the edge line is not taken for a cell.
    release(board + QPoint(30, 160), Qt::RightButton);
    release(board + QPoint(0, 50));
    release(board + QPoint(161, 50));
    EXPECT_EQ(h.state.Play.Grid.countFilled(), 1) << "the bottom edge line and the outside do nothing";
    EXPECT_EQ(hand(), 2);
    EXPECT_TRUE(h.prompter.prompts().empty());
    EXPECT_TRUE(playInvariantsHold(h.state, screen->progress()));
}

// At a scale of 2 a click can fall on half a pixel, and Qt rounds the canvas's
// position half up: on the edge between two cells that picks the later cell.
// Rounded half to even, the same edge picks the same cell at every scale.
TEST_F(PlayScreen, aClickOnHalfAPixelPicksTheBlockRoundedHalfToEven)
{
    // 40 blocks reach into the second row, so the wrongly rounded blocks 34 and 38 exist and would
    // show up in the hand.
    open(40);
    const struct {
        QPointF onPalette;
        int block;
    } cases[] = {
        { { 44.5, 7.0 }, 3 }, // 54.5 in the window; half up: block 4
        { { 14.5, 14.5 }, 1 }, // half up: block 34, a row lower
        { { 45.5, 7.0 }, 4 },  { { 74.5, 14.5 }, 5 }, // half up: block 38
        { { 89.5, 7.5 }, 7 }, // 90 either way
    };
    for (const auto& c : cases) {
        // The palette starts at (10, 296), and the rounding is done in the window. For 44.5 that
        // is 54.5, rounded to 54, which is 44 on the palette and 44 / 15 = 2, the third cell.
        // Rounded up to 55 it would be 45, the fourth.
        release(QPointF(screen->paletteRect().topLeft()) + c.onPalette);
        // Each expected block differs from the one before it, so a release that took nothing would
        // fail here too.
        EXPECT_EQ(hand(), c.block) << c.onPalette.x() << "," << c.onPalette.y();
    }
}

TEST_F(PlayScreen, emptyPaletteCellsAndBlocksOnTheBoardCannotBeTaken)
{
    open(5);
    build(3, 1, 1);
    EXPECT_EQ(hand(), 4);
    // Three clicks that must leave the hand alone: block 3 stands on the board, while 6 and 40 are
    // beyond the child's five blocks.
    clickPalette(3);
    clickPalette(6);
    clickPalette(40);
    EXPECT_EQ(hand(), 4);
    clickPalette(2);
    EXPECT_EQ(hand(), 2);
    EXPECT_EQ(formPixel(paletteCell(2) - QPoint(7, 0)), White) << "the block in hand is framed";
    // Taking block 2 also has to remove the frame from block 4, which was in hand before.
    EXPECT_NE(formPixel(paletteCell(4) - QPoint(7, 0)), White);
}

TEST_F(PlayScreen, aRightClickRecoloursFreeBlocksFromTheHandToTheClickedCell)
{
    open(8);
    // Puts a block inside the range 2 to 6 on the board, so that the recolouring has one to skip.
    build(4, 5, 5);
    clickPalette(2);
    // A copy taken before the recolouring; the list entry is compared with it afterwards.
    const Rgb onBoard = h.state.Child.MagicBlockList[4].Colour;
    // Queued first, because the right click below asks for the colour while it is being handled.
    h.prompter.chooseColour(rgb(250, 10, 10));
    clickPalette(6, Qt::RightButton);
    ASSERT_EQ(h.prompter.prompts().size(), 1u);
    EXPECT_EQ(h.prompter.prompts()[0].kind, testing::PromptKind::Colour);
    EXPECT_EQ(h.prompter.prompts()[0].startColour, rgb(20, 100, 200)) << "starts from the block in hand";
    for (const int block : { 2, 3, 5, 6 })
        EXPECT_EQ(paletteMiddle(block), rgb(250, 10, 10)) << "block " << block;
    EXPECT_EQ(h.state.Child.MagicBlockList[4].Colour, onBoard);
    EXPECT_EQ(boardMiddle(5, 5), onBoard) << "no cube on the board changes colour";
    EXPECT_EQ(paletteMiddle(7), h.state.Child.MagicBlockList[7].Colour);
    EXPECT_NE(h.state.Child.MagicBlockList[7].Colour, rgb(250, 10, 10));

    // The range runs from the block in hand up to the clicked one. With 2 in hand, a click on 1
    // leaves it empty, so the chooser does not open.
    clickPalette(1, Qt::RightButton);
    EXPECT_EQ(h.prompter.prompts().size(), 1u) << "a block below the hand asks nothing";
}

TEST_F(PlayScreen, blackIsRefusedAndACancelledChooserChangesNothing)
{
    open(3);
    const MagicBlockList before = h.state.Child.MagicBlockList;
    // Two answers for two right clicks, used in this order: black for the first chooser, cancel
    // for the second.
    h.prompter.chooseColour(Black).cancelColour();
    clickPalette(1, Qt::RightButton);
    clickPalette(3, Qt::RightButton);
    EXPECT_EQ(h.state.Child.MagicBlockList, before);
    EXPECT_EQ(h.prompter.prompts().back().kind, testing::PromptKind::Colour) << "cancelling is silent";
    // Three prompts in all: the first chooser, the message refusing black, and the second chooser.
    // The cancel adds no message of its own.
    ASSERT_EQ(h.prompter.prompts().size(), 3u);
    EXPECT_EQ(h.prompter.prompts()[1].text, QStringLiteral("くろ の いろは していできません！"));
    EXPECT_EQ(h.prompter.prompts()[1].title, QStringLiteral("いろへんこう エラー"));
}

TEST_F(PlayScreen, fourTurnsBringEveryCellBackAndTheHandAndTierStay)
{
    open(5);
    build(1, 1, 1);
    build(2, 8, 1);
    // The tier changes between the builds, so block 3 floats on tier 2 of an empty column and the
    // turn has more than one tier to carry.
    chooseTier(2);
    build(3, 2, 6);
    const PlayGrid before = h.state.Play.Grid;
    clickButton(*screen, QStringLiteral("turnButton"));
    EXPECT_EQ(blockAt(8, 1, 1), 1) << "the front left goes to the front right";
    // One turn takes column (x, z) to (9 - z, x): block 3 goes from (2, 6) to (3, 2), and block 1
    // from (1, 1) to (8, 1).
    EXPECT_EQ(boardMiddle(3, 2), h.state.Child.MagicBlockList[3].Colour) << "the board shows the turned tier 2";
    EXPECT_EQ(heapFrontFace(8, 1, 1), h.state.Child.MagicBlockList[1].Colour);
    EXPECT_FALSE(shown("turnArrow"));
    // Starts at 2 because the first turn is already done; four quarter turns make a full circle.
    for (int turn = 2; turn <= 4; ++turn)
        clickButton(*screen, QStringLiteral("turnButton"));
    EXPECT_EQ(h.state.Play.Grid, before);
    EXPECT_EQ(screen->progress().ChosenTier, 2);
    EXPECT_EQ(hand(), 4);
}

TEST_F(PlayScreen, changingTheTierRedrawsOnlyTheBoard)
{
    open(3);
    clickBoard(4, 4);
    // A copy of the heap's pixels from before the tier change, compared as a whole with the same
    // area after it.
    const QImage heap = screen->formImage().image().copy(screen->heapRect());
    EXPECT_EQ(boardMiddle(4, 4), h.state.Child.MagicBlockList[1].Colour);
    chooseTier(2);
    EXPECT_EQ(boardMiddle(4, 4), White);
    EXPECT_EQ(screen->formImage().image().copy(screen->heapRect()), heap);
}

TEST_F(PlayScreen, thePlanViewsTakeThePalettesPlaceAndTheMouseIsIgnoredWhileTheyShow)
{
    open(4);
    clickBoard(1, 1);
    clickButton(*screen, QStringLiteral("planViewsButton"));
    EXPECT_TRUE(screen->progress().PlanViewsShown);
    EXPECT_TRUE(shown("frontViewLabel"));
    EXPECT_EQ(control<QLabel>("paletteHeading")->text(), QStringLiteral("へいめんず"));
    // One pixel of the panel, taken before the clicks, shows whether any of them drew over the
    // views.
    const Rgb panelBeforeClicks = formPixel(screen->planViewRect().center());
    // Outside the views these clicks would take block 3, place a cube and lift one. The hand and
    // the cube count below show that none of this happened.
    clickPalette(3);
    clickBoard(2, 2);
    clickBoard(1, 1, Qt::RightButton);
    EXPECT_EQ(hand(), 2);
    EXPECT_EQ(h.state.Play.Grid.countFilled(), 1);
    EXPECT_EQ(formPixel(screen->planViewRect().center()), panelBeforeClicks);
    EXPECT_NE(paletteMiddle(3), h.state.Child.MagicBlockList[3].Colour) << "the palette is not drawn under the views";

    clickButton(*screen, QStringLiteral("planViewsButton"));
    EXPECT_FALSE(screen->progress().PlanViewsShown);
    EXPECT_FALSE(shown("frontViewLabel"));
    EXPECT_EQ(control<QLabel>("paletteHeading")->text(), QStringLiteral("つかえるブロック"));
    EXPECT_EQ(paletteMiddle(3), h.state.Child.MagicBlockList[3].Colour);
    // The palette ends at x 490, so this strip covers x 492 to 501, which the panel reached and
    // the palette does not paint over. Each of its pixels must be backdrop again.
    const QRect pastPalette(screen->paletteRect().right() + 2, screen->planViewRect().top(), 10, 40);
    for (int x = pastPalette.left(); x <= pastPalette.right(); ++x)
        ASSERT_EQ(formPixel({ x, pastPalette.top() + 5 }), screen->backdropImage().pixel(x, pastPalette.top() + 5))
            << "the wider panel is erased at " << x;
}

TEST_F(PlayScreen, theHintSettingShowsAndHidesThePlanViewButtonAtOnce)
{
    open(2);
    // The same open window has to follow the setting both ways, without being opened anew.
    triggerMenu(*screen, QStringLiteral("hint_0"));
    EXPECT_FALSE(shown("planViewsButton"));
    EXPECT_FALSE(h.state.Child.Settings.hintButton);
    triggerMenu(*screen, QStringLiteral("hint_1"));
    EXPECT_TRUE(shown("planViewsButton"));
}

TEST_F(PlayScreen, theMenusOfferTheSettingsThisScreensHelpAndNoEditor)
{
    // Set before opening, so the check mark in the menu has to come from the child's stored
    // setting.
    h.state.Child.Settings.countingVoice = true;
    open(2);
    auto* count = control<QAction>("countVoice_1");
    EXPECT_EQ(count->text(), QStringLiteral("出力する(&C)"));
    EXPECT_TRUE(count->isChecked());
    EXPECT_FALSE(control<QAction>("makeQuestions")->isEnabled());
    triggerMenu(*screen, QStringLiteral("screenHelp"));
    // Help requests are recorded by the harness. The count is asserted before the request is
    // indexed.
    ASSERT_EQ(h.help.requests.size(), 1u);
    EXPECT_EQ(h.help.requests[0].page, HelpPage::BlockPlay);
    EXPECT_EQ(h.help.requests[0].owner, screen.get());
}

TEST_F(PlayScreen, aChildWithMoreThan512BlocksSeesTheFirst512)
{
    open(600);
    EXPECT_EQ(counter("freeBlocksBox"), QStringLiteral("600"));
    EXPECT_EQ(paletteMiddle(512), h.state.Child.MagicBlockList[512].Colour);
    const QPoint palette = screen->paletteRect().topLeft();
    // Row 240 / 15 = 16 and column 40 / 15 = 2, counted from 0, would give 16 * 32 + 2 + 1 = 515.
    // This child does own a block 515, so only the edge rule keeps it out of the hand.
    release(palette + QPoint(40, 240)); // the bottom edge line: no cell 515
    EXPECT_EQ(hand(), 1);
    // 512 is the last cell of the palette. Placing its block moves the hand to 513, which can be
    // built with although no cell offers it.
    clickPalette(512);
    clickBoard(3, 3);
    EXPECT_EQ(hand(), 513) << "the next block, even though the palette cannot show it";
    clickBoard(3, 3);
    EXPECT_EQ(blockAt(3, 2, 3), 513);
    EXPECT_EQ(counter("freeBlocksBox"), QStringLiteral("598"));
    EXPECT_TRUE(playInvariantsHold(h.state, screen->progress()));
}

TEST_F(PlayScreen, closingEndsTheScreenAndAFreshOneStartsEmpty)
{
    open(3);
    build(2, 2, 2);
    bool closed = false;
    // Connected before the button is clicked, as the signal comes during the click. The flag
    // outlives the window, which openScreen() replaces below.
    QObject::connect(screen.get(), &BlockPlayWindow::closed, [&closed] { closed = true; });
    clickButton(*screen, QStringLiteral("backButton"));
    EXPECT_TRUE(closed);
    // The new window gets the same harness state, with the old cube still part of its history, so
    // an empty grid here shows that opening starts block play afresh.
    openScreen();
    EXPECT_EQ(h.state.Play.Grid.countFilled(), 0);
    EXPECT_EQ(counter("freeBlocksBox"), QStringLiteral("3"));
    EXPECT_EQ(hand(), 1);
}

TEST_F(PlayScreen, shownModallyItReturnsOnceClosed)
{
    open(1);
    // Queued before showModal(), which does not return while the window is open. The timer fires
    // inside its event loop and closes the window; without it the test would wait for ever.
    QTimer::singleShot(0, screen.get(), [this] { clickButton(*screen, QStringLiteral("backButton")); });
    screen->showModal();
    EXPECT_EQ(screen->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(screen->isVisible());
}

} // namespace
} // namespace hakoron
