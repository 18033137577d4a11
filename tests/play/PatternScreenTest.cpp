/*
 * Saves and reads block patterns through the play screen's buttons and name dialogs, then compares
 * the files with the grid, pictures, counters and prompts. Dialogs are handled by the answerDialog
 * callback and questions by queued prompter answers, so both must be ready before the click that
 * needs them. Pattern files carry the prefix Taro before the pattern name, which lets tests plant
 * their own files in the data folder and read them through the screen. Damaged, vanished and
 * unwritable files are covered along with normal round trips.
 */
#include "PlayScreenFixture.h"

#include "core/PatternFile.h"
#include "dialogs/NameAndFileDialog.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::clickButton;
using testing::playInvariantsHold;
using testing::PlayScreen;
using testing::PromptKind;

class PatternScreen : public PlayScreen {
protected:
    // Returns the raw bytes, so a test can compare a saved pattern byte for byte.
    QByteArray file(const char* patternName) const
    {
        return h.folder.read(QStringLiteral("Taro") + QLatin1String(patternName) + QStringLiteral(".ptn"));
    }

    // Needs at least one cube on the board: an empty board asks nothing, and the queued Yes would
    // go unused.
    void knockDown()
    {
        h.prompter.answerYes();
        clickButton(*screen, QStringLiteral("knockDownButton"));
    }

    // What the save dialog offers when it opens; it is then cancelled.
    std::pair<QString, bool> offeredByTheSaveDialog()
    {
        std::pair<QString, bool> offered;
        // Fills the local result while the click below is handled. The callback refers to that
        // local, so answerDialog must be set again before another dialog opens after this method
        // has returned.
        answerDialog = [&offered](QDialog& dialog) {
            offered = { dialog.findChild<QLineEdit*>(QStringLiteral("nameBox"))->text(),
                        dialog.findChild<QCheckBox*>(QStringLiteral("withBlocksBox"))->isChecked() };
            cancel(dialog);
        };
        clickButton(*screen, QStringLiteral("savePatternButton"));
        return offered;
    }

    // Blocks 3, 7 and 5 stacked at (2, z 4) and block 1 at (6, 1).
    void buildWithChosenBlocks()
    {
        // The numbers do not follow the building order, so a reader that simply handed out free
        // blocks from 1 upwards would produce a different heap.
        open(8);
        build(3, 2, 4);
        build(7, 2, 4);
        build(5, 2, 4);
        build(1, 6, 1);
    }
};

TEST_F(PatternScreen, anEmptyBoardIs66BytesShapeOnlyAnd1090BytesWithBlockNumbers)
{
    open(3);
    savePattern(QStringLiteral("A"), Qt::Unchecked);
    EXPECT_EQ(dialogModes, std::vector { NameDialogMode::SavePattern });
    EXPECT_EQ(file("A"), QByteArray(66, '\0'));
    savePattern(QStringLiteral("B"), Qt::Checked);
    // Block numbers add two bytes for each of the 8 x 8 x 8 cells: 66 + 2 * 512 = 1090. On an
    // empty board only the first byte differs from zero, marking that numbers follow.
    QByteArray withBlocks(1090, '\0');
    withBlocks[0] = 1;
    EXPECT_EQ(file("B"), withBlocks);
    EXPECT_TRUE(h.prompter.prompts().empty());
}

TEST_F(PatternScreen, savingDoesNotChangeTheBoardOrTheScreen)
{
    buildWithChosenBlocks();
    const PlayGrid heap = h.state.Play.Grid;
    const QImage before = screen->formImage().image();
    savePattern(QStringLiteral("Tower"), Qt::Checked);
    // The expected bytes come from the heap as it was before saving, encoded with 1 for block
    // numbers.
    EXPECT_EQ(file("Tower"), encodePattern(heap, 1));
    EXPECT_EQ(h.state.Play.Grid, heap);
    EXPECT_EQ(screen->formImage().image(), before);
}

TEST_F(PatternScreen, withBlockNumbersTheSameBlocksComeBackAndTheRestStayInThePalette)
{
    buildWithChosenBlocks();
    const PlayGrid heap = h.state.Play.Grid;
    savePattern(QStringLiteral("Tower"), Qt::Checked);
    // Clears the board first, so the heap compared below can only have come from the file.
    knockDown();
    readPattern(QStringLiteral("Tower"));
    EXPECT_EQ(dialogModes.back(), NameDialogMode::ReadPattern);
    EXPECT_EQ(h.state.Play.Grid, heap);
    EXPECT_EQ(hand(), 2) << "the lowest free block";
    for (const int block : { 1, 3, 5, 7 })
        EXPECT_EQ(paletteMiddle(block), White) << "block " << block << " stands on the board";
    for (const int block : { 2, 4, 6, 8 })
        EXPECT_EQ(paletteMiddle(block), h.state.Child.MagicBlockList[block].Colour) << "block " << block;
    EXPECT_EQ(counter("usedBlocksBox"), QStringLiteral("4"));
    EXPECT_EQ(counter("freeBlocksBox"), QStringLiteral("4"));
    EXPECT_EQ(heapFrontFace(6, 1, 1), h.state.Child.MagicBlockList[1].Colour);
    EXPECT_EQ(h.prompter.prompts().size(), 1u) << "only the knock-down asked; reading onto the empty board did not";
    EXPECT_TRUE(playInvariantsHold(h.state, screen->progress()));
}

TEST_F(PatternScreen, aShapeOnlyPatternOf10CubesGivesAChildWith6BlocksTheFirst6)
{
    PlayGrid ten;
    for (int x = 1; x <= 5; ++x)
        for (int z = 1; z <= 2; ++z)
            ten.at(x, 1, z) = PlayCell { 1, rgb(9, 9, 9), 30 };
    h.folder.write(QStringLiteral("TaroTen.ptn"), encodePattern(ten, 0));
    open(6);
    readPattern(QStringLiteral("Ten"));
    EXPECT_TRUE(h.prompter.prompts().empty()) << "an empty board asks nothing";
    // Blocks are handed out along z first and then along x: (1, 1, 2) gets block 2, (2, 1, 1) gets
    // block 3 and (3, 1, 2) gets the last one, 6. The four cubes at x 4 and 5 stay unbuilt.
    const int expected[][4]
        = { { 1, 1, 1, 1 }, { 1, 1, 2, 2 }, { 2, 1, 1, 3 }, { 2, 1, 2, 4 }, { 3, 1, 1, 5 }, { 3, 1, 2, 6 } };
    for (const auto& cube : expected)
        EXPECT_EQ(blockAt(cube[0], cube[1], cube[2]), cube[3]);
    EXPECT_EQ(h.state.Play.Grid.countFilled(), 6);
    EXPECT_EQ(counter("freeBlocksBox"), QStringLiteral("0"));
    // With no free block left the hand is empty, which is 0.
    EXPECT_EQ(hand(), 0);
    EXPECT_EQ(boardMiddle(3, 2), h.state.Child.MagicBlockList[6].Colour);
}

TEST_F(PatternScreen, theSaveDialogOffersTheNameAndCheckBoxOfThePatternJustRead)
{
    h.folder.write(QStringLiteral("TaroNumbered.ptn"), encodePattern(PlayGrid(), 1));
    h.folder.write(QStringLiteral("TaroPlain.ptn"), encodePattern(PlayGrid(), 0));
    open(2);
    readPattern(QStringLiteral("Numbered"));
    EXPECT_EQ(offeredByTheSaveDialog(), std::make_pair(QStringLiteral("Numbered"), true));
    // The second read must also clear the check box, which shows that the offer follows the latest
    // pattern read.
    readPattern(QStringLiteral("Plain"));
    EXPECT_EQ(offeredByTheSaveDialog(), std::make_pair(QStringLiteral("Plain"), false));
}

TEST_F(PatternScreen, aBlockRecolouredAfterSavingShowsItsNewColourWhenRead)
{
    open(4);
    build(2, 3, 3);
    savePattern(QStringLiteral("One"), Qt::Checked);
    knockDown();
    clickPalette(2);
    // The colour is queued before the right click that asks for it. Block 2 is in the palette at
    // this point, so no cube changes colour yet.
    h.prompter.chooseColour(rgb(0, 200, 0));
    clickPalette(2, Qt::RightButton);
    readPattern(QStringLiteral("One"));
    EXPECT_EQ(blockAt(3, 1, 3), 2);
    // The file brings back the block number, and the cube takes that block's present colour from
    // the child's list.
    EXPECT_EQ(h.state.Play.Grid.at(3, 1, 3).Colour, rgb(0, 200, 0));
    EXPECT_EQ(boardMiddle(3, 3), rgb(0, 200, 0));
    EXPECT_EQ(heapFrontFace(3, 1, 3), rgb(0, 200, 0));
}

TEST_F(PatternScreen, readingOverAHeapAsksFirstAndNoKeepsTheHeap)
{
    // An empty pattern makes the result plain: after Yes no cube may remain, so the old heap is
    // replaced and not merged.
    h.folder.write(QStringLiteral("TaroFlat.ptn"), encodePattern(PlayGrid(), 0));
    open(3);
    build(1, 8, 8);
    const PlayGrid heap = h.state.Play.Grid;
    h.prompter.answerNo();
    readPattern(QStringLiteral("Flat"));
    EXPECT_EQ(h.state.Play.Grid, heap);
    ASSERT_EQ(h.prompter.prompts().size(), 1u);
    EXPECT_EQ(h.prompter.prompts()[0].title, QStringLiteral("ブロック くずし かくにん"));

    h.prompter.answerYes();
    readPattern(QStringLiteral("Flat"));
    EXPECT_EQ(h.state.Play.Grid.countFilled(), 0);
    EXPECT_EQ(counter("freeBlocksBox"), QStringLiteral("3"));
}

TEST_F(PatternScreen, cancellingEitherDialogChangesNothing)
{
    h.folder.write(QStringLiteral("TaroFlat.ptn"), encodePattern(PlayGrid(), 0));
    open(3);
    build(1, 2, 2);
    const PlayGrid heap = h.state.Play.Grid;
    // One callback serves both dialogs, since cancelling is the same in each.
    answerDialog = [](QDialog& dialog) { cancel(dialog); };
    clickButton(*screen, QStringLiteral("savePatternButton"));
    clickButton(*screen, QStringLiteral("readPatternButton"));
    EXPECT_EQ(h.state.Play.Grid, heap);
    // The planted file is still the only one, so the cancelled save created nothing.
    EXPECT_EQ(QDir(h.folder.folder()).entryList({ QStringLiteral("*.ptn") }), QStringList({ "TaroFlat.ptn" }));
    EXPECT_TRUE(h.prompter.prompts().empty());
}

TEST_F(PatternScreen, aNameThatWouldLeaveTheDataFolderIsRefusedAndNothingIsWritten)
{
    open(2);
    answerDialog = [](QDialog& dialog) {
        typeAndConfirm(dialog, QStringLiteral("../Away"), Qt::Unchecked);
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        // A refused name does not close the dialog, so it has to be cancelled to let the click
        // finish.
        cancel(dialog);
    };
    clickButton(*screen, QStringLiteral("savePatternButton"));
    ASSERT_EQ(h.prompter.prompts().size(), 1u);
    EXPECT_EQ(h.prompter.prompts()[0].kind, PromptKind::Message);
    EXPECT_TRUE(QDir(h.folder.folder()).entryList({ QStringLiteral("*.ptn") }).isEmpty());
    // The listing above sees only the data folder itself. These two look in its parent, for the
    // name as typed and for the name with the prefix.
    EXPECT_FALSE(QFile::exists(h.folder.folder() + QStringLiteral("../Away.ptn")));
    EXPECT_FALSE(QFile::exists(h.folder.folder() + QStringLiteral("../TaroAway.ptn")));
}

TEST_F(PatternScreen, aPatternThatCannotBeWrittenSaysSoAndKeepsTheHeap)
{
    // A directory that already has the pattern's file name cannot be opened for writing, which
    // forces the failure without changing permissions.
    ASSERT_TRUE(QDir(h.folder.folder()).mkdir(QStringLiteral("TaroBusy.ptn")));
    open(3);
    build(2, 4, 4);
    const PlayGrid heap = h.state.Play.Grid;
    h.prompter.answerYes(); // overwrite what is there
    savePattern(QStringLiteral("Busy"), Qt::Unchecked);
    // The first prompt is the overwrite question, the second the message about the failed write.
    ASSERT_EQ(h.prompter.prompts().size(), 2u);
    EXPECT_EQ(h.prompter.prompts()[1].text, PatternUnwritableText);
    EXPECT_EQ(h.prompter.prompts()[1].title, UnwritableTitle);
    EXPECT_EQ(h.state.Play.Grid, heap);
    EXPECT_EQ(counter("usedBlocksBox"), QStringLiteral("1"));
}

// A pattern that is gone or too short for its first field when it is read
// leaves the heap standing and asks nothing about it.
TEST_F(PatternScreen, aPatternThatCannotBeReadSaysSoAndLeavesTheBoardAsItWas)
{
    // Gone disappears while the dialog is open, after it could still be chosen. Stub stays, but
    // has only one byte.
    const struct {
        const char* name;
        bool removedBeforeReading;
        QByteArray bytes;
    } cases[] = {
        { "Gone", true, QByteArray(66, '\0') },
        { "Stub", false, QByteArray(1, '\1') },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString fileName = QStringLiteral("Taro") + QLatin1String(c.name) + QStringLiteral(".ptn");
        h.folder.write(fileName, c.bytes);
        // The screen is opened once, after the first file is written; the second case goes on with
        // the same screen.
        if (!screen)
            open(3);
        clickButton(*screen, QStringLiteral("knockDownButton")); // nothing to knock down yet
        build(1, 5, 5);
        const PlayGrid heap = h.state.Play.Grid;
        // Prompts pile up over both cases, including the knock-down question at the end of each
        // pass, so only the increase is checked.
        const std::size_t promptsBefore = h.prompter.prompts().size();
        const QString path = h.folder.path(fileName);
        const bool removed = c.removedBeforeReading;
        answerDialog = [name = QLatin1String(c.name), path, removed](QDialog& dialog) {
            if (removed)
                QFile::remove(path);
            chooseAndConfirm(dialog, name);
        };
        clickButton(*screen, QStringLiteral("readPatternButton"));
        // Exactly one new prompt means that the failure was found before any question about the
        // standing heap.
        ASSERT_EQ(h.prompter.prompts().size(), promptsBefore + 1);
        EXPECT_EQ(h.prompter.prompts().back().text, PatternUnreadableText);
        EXPECT_EQ(h.prompter.prompts().back().title, UnreadableTitle);
        EXPECT_EQ(h.state.Play.Grid, heap);
        EXPECT_TRUE(playInvariantsHold(h.state, screen->progress()));
        // Clears the cube so that the next case starts with an empty board again.
        h.prompter.answerYes();
        clickButton(*screen, QStringLiteral("knockDownButton"));
    }
}

TEST_F(PatternScreen, aDamagedPatternBuildsWhatItCanAndSaysOnlyPartWasBuilt)
{
    PlayGrid heap;
    for (int z = 1; z <= 4; ++z)
        heap.at(1, 1, z) = PlayCell { 1, rgb(5, 5, 5), static_cast<std::int16_t>(z) };
    heap.at(2, 1, 1) = PlayCell { 1, rgb(5, 5, 5), 9 }; // a block the child does not have
    QByteArray bytes = encodePattern(heap, 1);
    // The number of (1, 1, z) starts at 66 + 2 * (z - 1), so these two bytes belong to z 2; with
    // all bits set they read as -1.
    bytes[66 + 2] = static_cast<char>(0xFF); // block -1 on (1, 1, 2)
    bytes[66 + 3] = static_cast<char>(0xFF);
    // The shape part stays whole. The cubes at (1, 1, 4) and (2, 1, 1) are therefore still in the
    // pattern, but their numbers are cut off.
    h.folder.write(QStringLiteral("TaroCut.ptn"), bytes.left(66 + 2 * 3)); // numbers of (1, 1, 1..3) only
    open(4);
    readPattern(QStringLiteral("Cut"));
    EXPECT_EQ(blockAt(1, 1, 1), 1);
    EXPECT_FALSE(h.state.Play.Grid.filled(1, 1, 2)) << "a negative block number";
    EXPECT_EQ(blockAt(1, 1, 3), 3);
    EXPECT_FALSE(h.state.Play.Grid.filled(1, 1, 4)) << "its number is past the end of the file";
    EXPECT_FALSE(h.state.Play.Grid.filled(2, 1, 1));
    EXPECT_EQ(counter("usedBlocksBox"), QStringLiteral("2"));
    EXPECT_EQ(counter("freeBlocksBox"), QStringLiteral("2"));
    // Blocks 1 and 3 were built, which leaves 2 and 4 free, and the lower one comes to hand.
    EXPECT_EQ(hand(), 2);
    // Three cubes could not be built, yet a single message covers them all.
    ASSERT_EQ(h.prompter.prompts().size(), 1u);
    EXPECT_EQ(h.prompter.prompts()[0].text, PatternDamagedText);
    EXPECT_EQ(h.prompter.prompts()[0].title, PatternDamagedTitle);
    EXPECT_TRUE(playInvariantsHold(h.state, screen->progress()));
}

TEST_F(PatternScreen, bothPatternButtonsWorkWithAnEmptyBoardAndAreLockedWhileCounting)
{
    open(2);
    EXPECT_TRUE(enabled("readPatternButton"));
    EXPECT_TRUE(enabled("savePatternButton"));
    // Counting does not start on an empty board, so one cube is needed before the lock can be
    // seen.
    clickBoard(1, 1);
    clickButton(*screen, QStringLiteral("countButton"));
    EXPECT_FALSE(enabled("readPatternButton"));
    EXPECT_FALSE(enabled("savePatternButton"));
}

} // namespace
} // namespace hakoron
