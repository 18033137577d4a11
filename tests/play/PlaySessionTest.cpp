/*
 * Plays one visit across two windows that share `h.state`: the counting quiz earns the blocks, and
 * its opener callback runs block play from start to finish before the quiz goes on. Block play
 * changes colours and a setting, and the test follows them back into the quiz window and into the
 * record file. The order matters: without earned blocks the quiz does not call the opener, and the
 * file is read after the quiz has closed.
 */
#include "PlayScreenFixture.h"

#include "core/UserRecordFile.h"
#include "counting/CountingQuizWindow.h"

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::clickButton;
using testing::playInvariantsHold;
using testing::PlayScreen;

// A whole visit: blocks earned in the magic-block quiz, block play opened from the test
// screen, a heap built, saved, knocked down, recoloured and read back, then
// the test closed: the child's record holds the new colours.
class PlaySession : public PlayScreen {
protected:
    void earnBlocks(CountingQuizWindow& test, int blocks)
    {
        // The right answer is read from the state anew for each question. Return submits it, and
        // the button moves on to the next question. Three rounds give three blocks.
        for (int earned = 0; earned < blocks; ++earned) {
            auto* answerBox = testing::findControl<QLineEdit>(test, QStringLiteral("answerBox"));
            answerBox->setText(QString::number(h.state.Quiz.Progress.AnswerCount));
            testing::pressKey(answerBox, Qt::Key_Return);
            clickButton(test, QStringLiteral("nextQuestionButton"));
        }
    }

    void playInBlockPlay()
    {
        openScreen();
        EXPECT_EQ(counter("freeBlocksBox"), QStringLiteral("3"));
        build(1, 1, 1);
        // Same column as block 1, so block 2 lands on tier 2, where the check after reading looks
        // for it.
        build(2, 1, 1);
        build(3, 4, 1);
        savePattern(QStringLiteral("Mine"), Qt::Checked);
        // The knock-down asks first, so its answer has to be waiting before the click.
        h.prompter.answerYes();
        clickButton(*screen, QStringLiteral("knockDownButton"));
        // Recolouring starts at the block in hand. With 2 in hand, blocks 2 and 3 change and block
        // 1 keeps the colour that the test compares at the end.
        clickPalette(2);
        h.prompter.chooseColour(rgb(1, 2, 3));
        clickPalette(3, Qt::RightButton);
        readPattern(QStringLiteral("Mine"));
        // The pattern was saved before the recolouring, so the cubes read back must take the
        // child's present colours.
        EXPECT_EQ(h.state.Play.Grid.at(4, 1, 1).Colour, rgb(1, 2, 3));
        EXPECT_EQ(h.state.Play.Grid.at(1, 2, 1).Colour, rgb(1, 2, 3));
        EXPECT_TRUE(playInvariantsHold(h.state, screen->progress()));
        // Done before going back, so the quiz window has to pick up a setting that was changed
        // while it was open.
        turnHintOff();
        clickButton(*screen, QStringLiteral("backButton"));
        ++visits;
    }

    void turnHintOff() const { testing::triggerMenu(*screen, QStringLiteral("hint_0")); }

    int visits = 0;
};

TEST_F(PlaySession, blocksEarnedInTheMagicBlockQuizAreBuiltWithAndTheirNewColoursReachTheRecord)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    // Starts switched on, so that finding it off in the record proves the change made during the
    // visit.
    h.state.Child.Settings.hintButton = true;
    h.state.Quiz.Mode = QuizMode::MagicBlocks;
    CountingQuizWindow test(h.state, h.services);
    test.blockPlayOpener = [this] { playInBlockPlay(); };
    test.show();
    test.open();

    clickButton(test, QStringLiteral("blockPlayButton"));
    EXPECT_EQ(visits, 0) << "no block yet: block play does not open";
    earnBlocks(test, 3);
    ASSERT_EQ(h.state.Child.UserRecord.MyBlockN, 3);
    // A copy from before the visit, possible only now that block 1 has been earned.
    const Rgb firstColour = h.state.Child.MagicBlockList[1].Colour;
    clickButton(test, QStringLiteral("blockPlayButton"));
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(testing::findControl<QAction>(test, QStringLiteral("hint_0"))->isChecked(), true)
        << "the test screen shows the setting changed in block play";

    // Closing comes first: the checks below read the file and not the state in memory.
    test.close();
    const auto record = readUserRecordFile(h.state.Child.RecordFile);
    ASSERT_TRUE(record.ok());
    const MagicBlockList& kept = record.value().MagicBlockList;
    ASSERT_EQ(kept.count(), 3);
    EXPECT_EQ(kept[1].Colour, firstColour);
    EXPECT_EQ(kept[2].Colour, rgb(1, 2, 3));
    EXPECT_EQ(kept[3].Colour, rgb(1, 2, 3));
    EXPECT_FALSE(record.value().Settings.hintButton);
}

} // namespace
} // namespace hakoron
