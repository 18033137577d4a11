/*
 * Works the question screen with its hint open and reads the results from the painted form, the
 * shared state, the recorded prompts and the learning record. openWithHint() prepares the screen
 * for the cases; square() and frontFaceOfCube() turn cells into points on the form, and
 * clickForm() hands such a point to the screen as a released mouse button. A colour goes from the
 * scripted prompter into the grid and from there into the tier view, the heap and the plan views,
 * so the prompter has to be told its answer before the click.
 */
#include "core/IsoRenderer.h"
#include "counting/CountingScreenFixture.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::clickButton;
using testing::columns;
using testing::pressKey;

class TierViewScreen : public testing::QuestionScreen {
protected:
    void openWithHint(QuestionRecord heap)
    {
        // The setting is made before the questions open, as the button clicked below depends on
        // it. The heap is given twice so that a case can go on to a second question.
        h.state.Child.Settings.hintButton = true;
        openQuestions(QuizMode::QuestionSet, { heap, heap });
        clickButton(*screen, QStringLiteral("hintButton"));
    }

    // The middle of the square of cell (x, z) in the tier view, on the form.
    QPoint square(int x, int z) const
    {
        // x runs to the right from 1 and z runs upwards from 1. Cell (2, 1) gives 25 * 1 + 12 = 37
        // across and 25 * 3 + 12 = 87 down, in the bottom row.
        return screen->tierViewRect().topLeft() + QPoint(25 * (x - 1) + 12, 25 * (4 - z) + 12);
    }

    // The screen is called directly with the release; no press comes first.
    void clickForm(QPoint point, Qt::MouseButton button = Qt::LeftButton) { screen->mouseReleased(point, button); }

    QPoint frontFaceOfCube(int x, int y, int z) const
    {
        // The corner is counted from the heap picture, and 10 pixels each way lead off the outline
        // into the face.
        return screen->heapRect().topLeft() + frontFaceCorner(h.state.Drawing.QuizGeometry, { x, y, z })
            + QPoint(10, 10);
    }

    int pixelsOfColour(QRect area, Rgb colour) const
    {
        int count = 0;
        // QRect's bottom() and right() are the last row and column inside the area, so both loops
        // include them.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += screen->formImage().pixel(x, y) == colour ? 1 : 0;
        return count;
    }

    QRect planPanel() const
    {
        // The area is derived from the label, starting 10 pixels to its left and 20 below its top,
        // and so follows the label if that is moved.
        return QRect(control("frontViewLabel")->x() - 10, control("frontViewLabel")->y() + 20, 460, 90);
    }
};

TEST_F(TierViewScreen, aPaintedCubeIsRedInTheTierViewTheHeapAndThePlanViews)
{
    openWithHint(columns({ { 1, 1, 1 } }));
    EXPECT_EQ(formPixel(square(1, 1)), h.state.Drawing.TopColour) << "a standard cube is yellow from above";
    const Rgb red = rgb(255, 0, 0);
    // No red beforehand, so what is counted after the click can only come from the painted cube.
    EXPECT_EQ(pixelsOfColour(planPanel(), red), 0);
    h.prompter.chooseColour(red);
    clickForm(square(1, 1));
    EXPECT_EQ(h.state.Quiz.Grid.at(1, 1, 1).Colour, red);
    EXPECT_EQ(formPixel(square(1, 1)), red);
    EXPECT_EQ(formPixel(frontFaceOfCube(1, 1, 1)), red);
    EXPECT_GT(pixelsOfColour(planPanel(), red), 100);

    clickButton(*screen, QStringLiteral("standardColoursButton"));
    // A stored colour of 0 means the standard colours: the faces are drawn in TopColour and
    // FrontColour again while the cube itself stays in the grid.
    EXPECT_EQ(h.state.Quiz.Grid.at(1, 1, 1).Colour, 0u);
    EXPECT_EQ(formPixel(square(1, 1)), h.state.Drawing.TopColour);
    EXPECT_EQ(formPixel(frontFaceOfCube(1, 1, 1)), h.state.Drawing.FrontColour);
    EXPECT_TRUE(h.state.Quiz.Grid.filled(1, 1, 1));
    EXPECT_EQ(screen->focusWidget(), control("answerBox"));
}

// The parent's view tells answers given with help from answers without it;
// a turn after the answer belongs to no answer.
TEST_F(TierViewScreen, theHintPaintingAndTurningBeforeAnAnswerGoIntoTheLearningRecord)
{
    openWithHint(columns({ { 1, 1, 1 } }));
    h.prompter.chooseColour(rgb(255, 0, 0));
    clickForm(square(1, 1));
    clickButton(*screen, QStringLiteral("turnButton"));
    // The heap holds one cube, so 2 is one too many and is recorded as LittleOver. One turn comes
    // before this answer and one after it; the record must show 1 for this question and 0 for the
    // next.
    answer(QStringLiteral("2"));
    clickButton(*screen, QStringLiteral("turnButton"));
    clickButton(*screen, QStringLiteral("nextQuestionButton"));
    answer(QStringLiteral("1"));

    const std::vector<AnswerRecord> answers = h.history.answers.answersOf(QStringLiteral("Taro"));
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_TRUE(answers[0].hintOpened);
    EXPECT_TRUE(answers[0].cubesPainted);
    EXPECT_EQ(answers[0].turns, 1);
    EXPECT_EQ(answers[0].kind, MistakeKind::LittleOver);
    EXPECT_FALSE(answers[1].hintOpened);
    EXPECT_FALSE(answers[1].cubesPainted);
    EXPECT_EQ(answers[1].turns, 0);
    EXPECT_TRUE(answers[1].right);
}

// The arrow keys move through the tiers as clicks do, and the focus stays in
// the list so the next arrow works too.
TEST_F(TierViewScreen, theTierListFollowsTheArrowKeys)
{
    // Each triple is x, z and height: one cube at (1, 1) and a column of two at (2, 1). Tier 2
    // therefore holds a cube at (2, 1) only.
    openWithHint(columns({ { 1, 1, 1 }, { 2, 1, 2 } }));
    auto* tiers = control<QListWidget>("tierList");
    tiers->setFocus();
    EXPECT_EQ(formPixel(square(1, 1)), h.state.Drawing.TopColour);
    pressKey(tiers, Qt::Key_Down);
    EXPECT_EQ(tiers->currentRow(), 1);
    EXPECT_EQ(formPixel(square(1, 1)), White) << "tier 2 holds no cube at (1, 1)";
    EXPECT_EQ(formPixel(square(2, 1)), h.state.Drawing.TopColour) << "but one at (2, 1)";
    EXPECT_EQ(screen->focusWidget(), tiers);
    pressKey(tiers, Qt::Key_Up);
    EXPECT_EQ(formPixel(square(1, 1)), h.state.Drawing.TopColour);
}

// Hiding and showing the hint starts again at tier 1, in the list as in the view.
TEST_F(TierViewScreen, theListShowsTier1WheneverTheViewDoes)
{
    openWithHint(columns({ { 1, 1, 1 }, { 2, 1, 2 } }));
    auto* tiers = control<QListWidget>("tierList");
    tiers->setCurrentRow(1);
    // The first click hides the hint and the second shows it again; the row chosen above must not
    // survive this.
    clickButton(*screen, QStringLiteral("hintButton"));
    clickButton(*screen, QStringLiteral("hintButton"));
    EXPECT_EQ(tiers->currentRow(), 0);
    EXPECT_EQ(formPixel(square(1, 1)), h.state.Drawing.TopColour);
}

TEST_F(TierViewScreen, clicksThatMustNotPaintOpenNoChooser)
{
    openWithHint(columns({ { 1, 1, 1 } }));
    const QRect view = screen->tierViewRect();
    clickForm(square(2, 1)); // an empty square
    clickForm(view.topLeft() + QPoint(-5, 50)); // outside the view
    // The left and bottom edge lines belong to no cell, although they lie inside the view's
    // rectangle. The prompts are checked once at the end, so one chooser opened by any of these
    // clicks fails the case.
    clickForm(QPoint(view.left(), view.top() + 80)); // on its left edge line
    clickForm(QPoint(view.left() + 12, view.bottom())); // on its bottom edge line
    clickForm(square(1, 1), Qt::RightButton); // the right button
    answer(QStringLiteral("1"));
    clickForm(square(1, 1)); // after the answer
    EXPECT_TRUE(h.prompter.prompts().empty());
}

TEST_F(TierViewScreen, theRightmostPixelColumnCountsAsColumn4AndCancelChangesNothing)
{
    openWithHint(columns({ { 4, 2, 1 } }));
    h.prompter.cancelColour();
    // An offset of 100 would give 100 / 25 + 1 = 5, a column that does not exist; it has to count
    // as column 4. The one recorded prompt shows that the click reached the chooser.
    clickForm(QPoint(screen->tierViewRect().left() + 100, square(4, 2).y()));
    ASSERT_EQ(h.prompter.prompts().size(), 1u);
    EXPECT_EQ(h.state.Quiz.Grid.at(4, 1, 2).Colour, 0u);
}

TEST_F(TierViewScreen, blackIsRefusedAndTheColourStays)
{
    openWithHint(columns({ { 2, 2, 1 } }));
    h.prompter.chooseColour(Black);
    clickForm(square(2, 2));
    // The first prompt is the colour chooser, the second the message that refuses black.
    ASSERT_EQ(h.prompter.prompts().size(), 2u);
    EXPECT_EQ(h.prompter.prompts()[1].text, QStringLiteral("くろ の いろは していできません！"));
    EXPECT_EQ(h.prompter.prompts()[1].title, QStringLiteral("いろへんこう エラー"));
    EXPECT_EQ(h.state.Quiz.Grid.at(2, 1, 2).Colour, 0u);
}

TEST_F(TierViewScreen, theThirdItemShowsTier3WithTheFrontRowAtTheBottom)
{
    openWithHint(columns({ { 2, 1, 3 }, { 3, 4, 3 }, { 1, 1, 2 } }));
    auto* list = control<QListWidget>("tierList");
    // Without this check a short list would make item(2) null.
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("３だんめ"));
    // The slot takes the list's row, counted from 0, so 2 stands for tier 3.
    screen->tierChosen(2);
    EXPECT_EQ(formPixel(square(2, 1)), h.state.Drawing.TopColour);
    EXPECT_EQ(formPixel(square(3, 4)), h.state.Drawing.TopColour);
    EXPECT_EQ(formPixel(square(1, 1)), White) << "the column of two does not reach tier 3";
    // Written out with numbers instead of square(), so that the direction of the rows does not
    // rest on the helper alone. It is the point of cell (2, 1).
    const QPoint frontRowLeftSquare = screen->tierViewRect().topLeft() + QPoint(25 + 12, 75 + 12);
    EXPECT_EQ(formPixel(frontRowLeftSquare), h.state.Drawing.TopColour) << "row 1 is the bottom row";
}

} // namespace
} // namespace hakoron
