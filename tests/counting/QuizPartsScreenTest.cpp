/*
 * Checks the question screen's layout from outside and tests two widgets by themselves, the keypad
 * and the tier panel. The layout test switches on the optional parts, opens one question and
 * compares a table of places, fonts and captions with what the controls report. The keypad test
 * clicks keys and collects the signals that come back. The panel tests share a fixture that keeps
 * one shown panel and records its two signals in vectors, so a case can tell a change of tier from
 * a mere click; the last one draws the plan onto a Surface and reads single pixels.
 */
#include "counting/CountingScreenFixture.h"
#include "counting/Keypad.h"
#include "counting/TierPanel.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace hakoron {
namespace {

using testing::clickButton;
using testing::columns;
using testing::findControl;

class QuizScreenLayout : public testing::QuestionScreen {
protected:
    QRect formPlace(const char* name) const
    {
        // The corner is mapped into the central widget, so a control nested in a panel is measured
        // in the same coordinates as one that sits directly on the form. geometry() would count
        // from the nearest parent instead.
        QWidget* widget = control(name);
        return QRect(widget->mapTo(screen->centralWidget(), QPoint(0, 0)), widget->size());
    }
};

// Tests and people find the controls by name and by place: each control sits
// where it always has, in its size, font and caption, whichever part of the
// screen holds it.
TEST_F(QuizScreenLayout, everyControlSitsAtItsPlaceWithItsCaption)
{
    h.state.Child.Settings.hintButton = true;
    h.state.Child.Settings.keypad = true;
    openQuestions(QuizMode::QuestionSet, { columns({ { 1, 1, 1 } }) });
    // A pixels value of 0 leaves the font unchecked, as for the keypad's own frame. Keypad keys
    // are given in form coordinates: the keypad starts at (620, 334), so key 7 at (624, 338) lies
    // 4 pixels in and 4 down. Visibility is not compared, which is why checkAnswerButton and
    // countButton can both be listed at the same place.
    const struct {
        const char* name;
        QRect place;
        int pixels;
        const char* caption; // none where the text changes with the question
    } controls[] = {
        { "promptLabel", QRect(16, 8, 758, 60), 19, nullptr },
        { "questionHeading", QRect(20, 114, 110, 26), 16, "もんだいすう" },
        { "questionNumber", QRect(130, 114, 94, 26), 16, nullptr },
        { "scoreHeading", QRect(520, 82, 100, 30), 18, "とくてん" },
        { "scoreText", QRect(624, 78, 150, 38), 27, nullptr },
        { "blockPlayButton", QRect(20, 462, 150, 34), 15, "ブロックあそび(&B)" },
        { "countHeading", QRect(20, 506, 110, 24), 16, "カウント" },
        { "countBox", QRect(20, 532, 110, 44), 27, nullptr },
        { "tierViewHeading", QRect(510, 156, 130, 24), 14, "だんのじょうたい" },
        { "tierListHeading", QRect(630, 156, 100, 24), 14, "していだん" },
        { "tierList", QRect(630, 182, 90, 52), 11, nullptr },
        { "standardColoursButton", QRect(618, 242, 166, 30), 12, "ひょうじゅんのブロック(&C)" },
        { "recolourHint", QRect(510, 288, 274, 40), 12,
          "ブロックのいろをかえるときは、うえのブロックをクリックしてね！" },
        { "answerHeading", QRect(497, 330, 90, 24), 16, "こたえ" },
        { "answerBox", QRect(520, 370, 44, 50), 27, nullptr },
        { "rightAnswerHeading", QRect(650, 330, 90, 24), 16, "せいかい" },
        { "rightAnswerBox", QRect(650, 370, 90, 50), 27, nullptr },
        { "keypad", QRect(620, 334, 165, 154), 0, nullptr },
        { "keypadKey_7", QRect(624, 338, 51, 34), 20, "7" },
        { "keypadKey_9", QRect(730, 338, 51, 34), 20, "9" },
        { "keypadKey_1", QRect(624, 412, 51, 34), 20, "1" },
        { "keypadKey_0", QRect(677, 449, 51, 34), 20, "0" },
        { "keypadClear", QRect(624, 449, 51, 34), 15, "ｸﾘｱ" },
        { "keypadOk", QRect(730, 449, 51, 34), 15, "OK" },
        { "nextQuestionButton", QRect(20, 590, 145, 38), 15, "もんだい(&Q)" },
        { "hintButton", QRect(175, 590, 145, 38), 15, "ヒント(&H)" },
        { "turnButton", QRect(330, 590, 145, 38), 15, "かいてん(&R)" },
        { "checkAnswerButton", QRect(485, 590, 145, 38), 15, "こたえあわせ(&A)" },
        { "countButton", QRect(485, 590, 145, 38), 15, "かぞえる(&C)" },
        { "endButton", QRect(645, 590, 130, 38), 15, "おわり(&X)" },
    };
    for (const auto& c : controls) {
        EXPECT_EQ(formPlace(c.name), c.place) << c.name;
        if (c.pixels > 0) {
            EXPECT_EQ(control(c.name)->font().pixelSize(), c.pixels) << c.name;
            EXPECT_TRUE(control(c.name)->font().bold()) << c.name;
        }
        if (c.caption) {
            // Reading the caption as a property lets labels and buttons go through the same line,
            // without a cast to either class.
            EXPECT_EQ(control(c.name)->property("text").toString(), QString::fromUtf8(c.caption)) << c.name;
        }
    }
    // The tier view is painted, so its place comes from the screen and not from a named control.
    // Four squares of 25 pixels and one closing line make 101.
    EXPECT_EQ(screen->tierViewRect(), QRect(510, 182, 101, 101));
}

// The keypad tells what was pressed and never takes the focus from the answer box.
TEST(KeypadWidget, eachKeyTellsItsDigitAndNoKeyTakesTheFocus)
{
    Keypad keypad(nullptr);
    std::vector<int> digits;
    int clears = 0;
    int oks = 0;
    // These lambdas run directly when the signal is emitted, so the counts are complete after the
    // clicks without an event loop.
    QObject::connect(&keypad, &Keypad::digitPressed, [&digits](int digit) { digits.push_back(digit); });
    QObject::connect(&keypad, &Keypad::clearPressed, [&clears] { ++clears; });
    QObject::connect(&keypad, &Keypad::okPressed, [&oks] { ++oks; });
    // The order is neither ascending nor that of the layout and includes 0, so a key that told its
    // position instead of its digit would be noticed.
    for (int digit : { 3, 0, 9, 7, 1 })
        clickButton(keypad, QStringLiteral("keypadKey_%1").arg(digit));
    clickButton(keypad, QStringLiteral("keypadClear"));
    clickButton(keypad, QStringLiteral("keypadOk"));
    EXPECT_EQ(digits, (std::vector<int> { 3, 0, 9, 7, 1 }));
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(oks, 1);
    const QList<QPushButton*> keys = keypad.findChildren<QPushButton*>();
    // Ten digits, clear and OK. The count also keeps the loop below from passing on an empty list.
    EXPECT_EQ(keys.size(), 12);
    for (const QPushButton* key : keys)
        EXPECT_EQ(key->focusPolicy(), Qt::NoFocus) << key->objectName().toStdString();
}

// Holds one shown panel without a parent and writes down what it signals. The two vectors count
// differently: changes holds tiers from 1, clickedRows holds list rows from 0, so row 2 belongs to
// tier 3.
class TierPanelWidget : public ::testing::Test {
protected:
    TierPanelWidget()
    {
        panel.show();
        // The slot asks the panel for its tier while the signal is being sent. The panel must
        // therefore have taken over the new tier before it emits tierChanged, or the old one would
        // be recorded.
        QObject::connect(&panel, &TierPanel::tierChanged, [this] { changes.push_back(panel.shownTier()); });
        QObject::connect(&panel, &TierPanel::tierClicked, [this](int row) { clickedRows.push_back(row); });
    }

    template <typename Widget = QWidget>
    Widget* control(const char* name) const
    {
        return findControl<Widget>(panel, QLatin1String(name));
    }
    // isHidden() looks at the control's own flag, so the answer does not depend on whether the
    // windows around it are on screen.
    bool shown(const char* name) const { return !control(name)->isHidden(); }

    void clickRow(int row)
    {
        // An item view gets its mouse events through its viewport, and visualItemRect() uses
        // viewport coordinates too. The press and release go there one after the other; on the
        // release no button is held any more, as with a real click.
        auto* list = control<QListWidget>("tierList");
        const QPoint centre = list->visualItemRect(list->item(row)).center();
        for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            QMouseEvent event(type, centre, list->viewport()->mapToGlobal(centre), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &event);
        }
    }

    TierPanel panel { nullptr };
    std::vector<int> changes;
    std::vector<int> clickedRows;
};

TEST_F(TierPanelWidget, showsItsListWithTheHintAndRecolouringOnlyWhenAsked)
{
    // The rows run in turn on one panel, so row 2 also shows that the recolouring controls shown
    // by row 1 go away again. Hidden leaves the list enabled, whereas HiddenDisabled takes away
    // both.
    const struct {
        ControlState list, recolouring;
        bool listShown, listEnabled, recolouringShown;
    } cases[] = {
        { ControlState::Hidden, ControlState::Hidden, false, true, false },
        { ControlState::Enabled, ControlState::Enabled, true, true, true },
        { ControlState::Enabled, ControlState::Hidden, true, true, false },
        { ControlState::Disabled, ControlState::Hidden, true, false, false },
        { ControlState::HiddenDisabled, ControlState::Hidden, false, false, false },
    };
    for (const auto& c : cases) {
        panel.setControls(c.list, c.recolouring);
        // c refers into the array, so the difference of the addresses is the row number for the
        // failure message.
        const std::string row = std::to_string(&c - cases);
        for (const char* name : { "tierList", "tierViewHeading", "tierListHeading" })
            EXPECT_EQ(shown(name), c.listShown) << row << ": " << name;
        EXPECT_EQ(control("tierList")->isEnabled(), c.listEnabled) << row;
        for (const char* name : { "standardColoursButton", "recolourHint" })
            EXPECT_EQ(shown(name), c.recolouringShown) << row << ": " << name;
    }
}

TEST_F(TierPanelWidget, theListChoosesTheTierAndTier1ComesBackQuietly)
{
    panel.setControls(ControlState::Enabled, ControlState::Enabled);
    panel.showFirstTier();
    EXPECT_TRUE(changes.empty()) << "tier 1 again tells nobody";
    // Rows count from 0 and tiers from 1: a click on row 2 shows tier 3.
    clickRow(2);
    EXPECT_EQ(panel.shownTier(), 3);
    EXPECT_EQ(changes, (std::vector<int> { 3 }));
    EXPECT_EQ(clickedRows, (std::vector<int> { 2 }));
    clickRow(2);
    EXPECT_EQ(changes.size(), 1U) << "the same row again moves nothing";
    EXPECT_EQ(clickedRows, (std::vector<int> { 2, 2 })) << "but it is a click all the same";
    // Going back to tier 1 moves the list's row but sends no tierChanged, hence the size of 1
    // below. Whoever calls showFirstTier() has to refresh what depends on the tier.
    panel.showFirstTier();
    EXPECT_EQ(panel.shownTier(), 1);
    EXPECT_EQ(control<QListWidget>("tierList")->currentRow(), 0);
    EXPECT_EQ(changes.size(), 1U);
}

// The plan is drawn onto the form under the panel, where the screen's clicks find its cells.
TEST_F(TierPanelWidget, drawsTheShownTierOntoTheFormAndFindsItsCells)
{
    QuizGrid grid;
    // The order of the indices is x, tier, z: one cube in column 2 of the front row on tier 1, and
    // one in column 3 of the back row on tier 2.
    grid.at(2, 1, 1).Filled = 1;
    grid.at(3, 2, 4).Filled = 1;
    Surface form(789, 640);
    // A black form tells three cases apart: untouched stays black, an empty square turns white and
    // a filled one takes the top colour.
    form.setBackColour(Black);
    form.clear();
    const Rgb top = rgb(255, 255, 0);
    const QRect view = panel.pictureArea();
    // Squares are 25 pixels wide and 12 leads to the middle. Row 1 is drawn lowest, so column 2 of
    // row 1 starts at (25, 75), and column 3 of row 4 at (50, 0).
    const QPoint frontRowSecondSquare = view.topLeft() + QPoint(25 + 12, 75 + 12);
    const QPoint backRowThirdSquare = view.topLeft() + QPoint(50 + 12, 12);
    EXPECT_EQ(panel.drawOn(form, grid, top), view);
    EXPECT_EQ(form.pixel(frontRowSecondSquare.x(), frontRowSecondSquare.y()), top);
    EXPECT_EQ(form.pixel(backRowThirdSquare.x(), backRowThirdSquare.y()), White) << "tier 2 is not shown";
    EXPECT_EQ(form.pixel(view.left() - 1, view.top()), Black) << "nothing outside the view";
    panel.setShownTier(2);
    // The pixels are read after a second drawOn(), as the surface holds the plan of the tier that
    // was shown when it was drawn.
    panel.drawOn(form, grid, top);
    EXPECT_EQ(form.pixel(backRowThirdSquare.x(), backRowThirdSquare.y()), top);

    const std::optional<TierCellPick> pick = panel.cellAt(backRowThirdSquare);
    // Reading an empty optional is undefined, so the case stops here if no cell was found.
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(pick->x, 3);
    EXPECT_EQ(pick->z, 4);
    EXPECT_FALSE(panel.cellAt(view.topLeft() - QPoint(3, 3)).has_value());
}

} // namespace
} // namespace hakoron
