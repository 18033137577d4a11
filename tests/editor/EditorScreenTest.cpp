/*
 * Drives the question editor window with button clicks, menu triggers and mouse releases, then
 * compares the drawn form, the shared state and the bytes of the question file. A stage writes a
 * set to a scratch folder, reads it into the shared state and builds the window on that state, so
 * the window exists only after open(). Edits live on screen and in the shared state until Save,
 * which is why many tests read the file again to see that it has not changed. Prompts, help
 * requests and print previews are recorded rather than shown, and answers to confirmations are
 * queued before the click that asks for them.
 */
#include "core/QuestionFile.h"
#include "editor/QuestionEditorWindow.h"
#include "support/ForeignWords.h"
#include "support/QuestionFixtures.h"
#include "support/ScreenHarness.h"
#include "worksheet/Worksheet.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace hakoron {
namespace {

using testing::frontRow;

using testing::bytesOf;
using testing::clickButton;
using testing::expectUncoveredFormColours;
using testing::findControl;
using testing::PromptKind;
using testing::releaseMouse;
using testing::ScreenHarness;
using testing::triggerMenu;

// The part before the extension matters too: the print test expects it as the worksheet's title.
const QString SetFile = QStringLiteral("かず.qes");

// The editor opened on a question file of the scratch folder, as the name and
// file dialog leaves the list: read from the file, path set.
struct EditorStage {
    // Returns void because ASSERT_TRUE can only be used in a function without a return value.
    void open(const std::vector<QuestionRecord>& questions)
    {
        // The list is read back from the written file rather than filled directly, so the tests
        // start from what the file format really yields. Path and list must both be in the state
        // before the window is built on it.
        h.folder.write(SetFile, encodeQuestionRecords(questions));
        h.state.Quiz.Questions.QuestionFilePath = h.folder.path(SetFile);
        ASSERT_TRUE(readQuestionFile(h.folder.path(SetFile), h.state.Quiz.Questions).ok());
        screen = std::make_unique<QuestionEditorWindow>(h.state, h.services);
        // Connected before the window opens, so that no closing can go uncounted. The lambda
        // captures the stage, which owns the window and therefore lives as long as the connection
        // is needed.
        QObject::connect(screen.get(), &QuestionEditorWindow::closed, [this] { ++closedSignals; });
        screen->open();
        screen->show();
    }

    // The default type is enough for what every widget has, such as its geometry or enabled state;
    // text or list access needs the concrete class named.
    template <typename Widget = QWidget>
    Widget* control(const char* name) const
    {
        return findControl<Widget>(*screen, QLatin1String(name));
    }
    bool enabled(const char* name) const { return control(name)->isEnabled(); }
    QString usedBlocks() const { return control<QLineEdit>("usedBlocksBox")->text(); }
    QString position() const { return control<QLabel>("questionNumber")->text(); }

    // A mouse release at a point of the board, as the window receives it.
    void release(QPoint onBoard, Qt::MouseButton button = Qt::LeftButton) const
    {
        // The board is no widget of its own, so its offset is added to reach the coordinates of
        // the central widget.
        releaseMouse(screen->centralWidget(), screen->boardRect().topLeft() + onBoard, button);
    }
    void clickSquare(int column, int row, Qt::MouseButton button = Qt::LeftButton) const
    {
        // Squares are 25 pixels wide and 12 leads to the middle of one. Rows count from the front,
        // which is the bottom of the board, hence 4 - row: column 2, row 3 gives (37, 37), and
        // column 1, row 1 gives (12, 87).
        release(QPoint(25 * (column - 1) + 12, 25 * (4 - row) + 12), button);
    }
    Rgb squareColour(int column, int row) const
    {
        // The same centre as clickSquare uses, but read from the drawn form: this tells what the
        // user sees, while columnHeight tells what the grid holds.
        const QPoint centre = screen->boardRect().topLeft() + QPoint(25 * (column - 1) + 12, 25 * (4 - row) + 12);
        return screen->formImage().pixel(centre.x(), centre.y());
    }
    // Counts filled cells from the bottom tier up to the first gap. The grid is addressed as
    // column, tier, row, and the limit of 4 is tested first so that no tier above the top one is
    // read.
    int columnHeight(int column, int row) const
    {
        int height = 0;
        while (height < 4 && h.state.Quiz.Grid.filled(column, height + 1, row))
            ++height;
        return height;
    }
    // The squares of the board that show a cube, as (column, row).
    std::vector<std::pair<int, int>> squaresShown() const
    {
        // The order is fixed: back row first, then left to right. A cube at (4, 4) therefore comes
        // before one at (1, 1) in an expected list.
        std::vector<std::pair<int, int>> shown;
        for (int row = 4; row >= 1; --row)
            for (int column = 1; column <= 4; ++column)
                if (squareColour(column, row) != White)
                    shown.emplace_back(column, row);
        return shown;
    }
    // The texts of the question chooser from top to bottom, one for each question of the set.
    std::vector<QString> listItems() const
    {
        std::vector<QString> items;
        auto* list = control<QComboBox>("questionChooser");
        for (int index = 0; index < list->count(); ++index)
            items.push_back(list->itemText(index));
        return items;
    }
    // Demands exactly one prompt since the stage was made, so it also fails if an earlier step
    // asked or reported something. The size check is an ASSERT because the lines after it index
    // the first prompt.
    void expectOnlyPrompt(PromptKind kind, const QString& text, const QString& title) const
    {
        ASSERT_EQ(h.prompter.prompts().size(), 1u);
        EXPECT_EQ(h.prompter.prompts()[0].kind, kind);
        EXPECT_EQ(h.prompter.prompts()[0].text, text);
        EXPECT_EQ(h.prompter.prompts()[0].title, title);
        EXPECT_EQ(h.prompter.prompts()[0].owner, screen.get());
    }

    // Declared before the window, so it is destroyed after it: the window works on this state and
    // these services to its end.
    ScreenHarness h;
    std::unique_ptr<QuestionEditorWindow> screen;
    int closedSignals = 0;
};

// The stage is a separate struct so that a plain TEST can make a fresh one for each case of a
// table; here it is mixed in for tests that need a single window.
class EditorScreen : public ::testing::Test, protected EditorStage { };

TEST_F(EditorScreen, aFileOfNoQuestionsOpensAsOneEmptyQuestion)
{
    // The set has no records at all, yet the editor needs a heap to work on, so it supplies an
    // empty question in memory. The file keeps the two zero bytes that an empty set encodes to.
    open({});
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("ハコロン？--【問題作成】"));
    EXPECT_EQ(position(), QStringLiteral("１/１"));
    EXPECT_EQ(listItems(), std::vector<QString> { QStringLiteral("１問目") });
    EXPECT_EQ(control<QComboBox>("questionChooser")->currentIndex(), 0);
    EXPECT_EQ(usedBlocks(), QStringLiteral("0"));
    // With one question there is nowhere to move to, and deleting it would leave the set empty.
    for (const char* off : { "nextQuestionButton", "previousQuestionButton", "deleteQuestionButton" })
        EXPECT_FALSE(enabled(off)) << off;
    for (const char* on : { "addQuestionButton", "clearQuestionButton", "saveButton", "cancelButton", "turnButton" })
        EXPECT_TRUE(enabled(on)) << on;
    EXPECT_TRUE(squaresShown().empty());
    EXPECT_EQ(h.folder.read(SetFile), bytesOf({ 0, 0 })) << "opening writes nothing";
}

TEST_F(EditorScreen, controlsKeepTheirPlacesInsideTheWindowWithoutOverlapping)
{
    open({ frontRow(1) });
    // Twips over 15; the question chooser's heading has grown two pixels upwards to hold a line of its font.
    const struct {
        const char* name;
        QRect place;
    } controls[] = {
        { "questionHeading", QRect(10, 10, 60, 20) },
        { "boardHeading", QRect(414, 43, 101, 17) },
        { "turnButton", QRect(400, 216, 129, 33) },
        { "usedBlocksHeading", QRect(416, 290, 113, 20) },
        { "usedBlocksBox", QRect(472, 310, 57, 36) },
        { "questionChooserHeading", QRect(8, 342, 121, 18) },
        { "questionChooser", QRect(8, 360, 121, 20) },
        { "addQuestionButton", QRect(8, 400, 130, 33) },
        { "nextQuestionButton", QRect(144, 360, 120, 33) },
        { "previousQuestionButton", QRect(144, 400, 120, 33) },
        { "clearQuestionButton", QRect(272, 360, 120, 33) },
        { "deleteQuestionButton", QRect(272, 400, 120, 33) },
        { "saveButton", QRect(400, 360, 129, 33) },
        { "cancelButton", QRect(400, 400, 129, 33) },
        { "turnArrow", QRect(184, 296, 33, 33) },
        { "questionNumber", QRect(70, 10, 94, 20) },
    };
    // The positions are relative to the central widget, the same coordinates that boardRect and
    // heapRect use.
    for (const auto& c : controls)
        EXPECT_EQ(control(c.name)->geometry(), c.place) << c.name;
    EXPECT_EQ(screen->boardRect(), QRect(416, 60, 101, 101));
    EXPECT_EQ(screen->heapRect(), QRect(26, 60, 321, 269)) << "centred in the left two thirds, level with the board";
    // The origin from which the heap is drawn inside its 321 x 269 picture, not a position in the
    // window.
    EXPECT_EQ(h.state.Drawing.QuizGeometry.OriginX, 10);
    EXPECT_EQ(h.state.Drawing.QuizGeometry.OriginY, 208);

    const QRect client = screen->centralWidget()->rect();
    // Board and heap are painted on the form and would not be found among the child widgets, so
    // they are entered by hand.
    std::vector<std::pair<QString, QRect>> places { { QStringLiteral("board"), screen->boardRect() },
                                                    { QStringLiteral("heap"), screen->heapRect() } };
    // Direct children only: the inner parts of a combo box lie inside it by design, and their
    // geometry is relative to the box rather than to the form.
    for (const QWidget* child : screen->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->objectName() != QLatin1String("turnArrow")) // it stands over the heap while it turns
            places.emplace_back(child->objectName(), child->geometry());
    // The inner loop starts one past the outer, so each pair is compared once and nothing with
    // itself. Rectangles that merely touch pass: the chooser's heading covers rows 342 to 359 and
    // the chooser starts at 360.
    for (std::size_t one = 0; one < places.size(); ++one) {
        EXPECT_TRUE(client.contains(places[one].second)) << places[one].first.toStdString() << " is cut";
        for (std::size_t other = one + 1; other < places.size(); ++other)
            EXPECT_FALSE(places[one].second.intersects(places[other].second))
                << places[one].first.toStdString() << " overlaps " << places[other].first.toStdString();
    }
}

// The editor's backdrop runs from black at the top to red at the bottom, 256
// bands over the 440 rows. Sampled where neither a control nor a picture stands.
TEST_F(EditorScreen, theBackdropRunsFromBlackToRedRoundTheControls)
{
    open({ frontRow(1) });
    // The red value is the row times 256 over 440, rounded down: row 200 gives 116 and row 439
    // gives 255. Board and heap are passed along because they are painted into the form and hide
    // the backdrop there.
    expectUncoveredFormColours(*screen, screen->formImage(), { screen->boardRect(), screen->heapRect() },
                               { { QPoint(4, 4), { 2, 0, 0 } },
                                 { QPoint(545, 30), { 17, 0, 0 } },
                                 { QPoint(370, 200), { 116, 0, 0 } },
                                 { QPoint(200, 341), { 198, 0, 0 } },
                                 { QPoint(555, 439), { 255, 0, 0 } } });
}

TEST_F(EditorScreen, theNumbersOfALongSetWidenTheirLabelRatherThanBeingCut)
{
    open({ frontRow(1) });
    // Enlarged directly in the shared state; the one added by the button makes 32767, which gives
    // the label its longest text, five digits on both sides.
    h.state.Quiz.Questions.records.resize(32766);
    clickButton(*screen, QStringLiteral("addQuestionButton"));
    auto* label = control<QLabel>("questionNumber");
    EXPECT_EQ(label->text(), QStringLiteral("３２７６７/３２７６７"));
    EXPECT_GE(label->width(), label->sizeHint().width());
    // right() is the last column the label covers, so being less than the heading's x means they
    // share no pixel. The label starts at 70 and the heading at 414, which leaves room for 344
    // pixels.
    EXPECT_LT(label->geometry().right(), control("boardHeading")->x());
}

TEST_F(EditorScreen, clicksStackOnAColumnUntilItIsFullAndARightClickTakesTheTopAway)
{
    open({});
    // Kept as the reference for both ends of the test: the first cube must change the heap's part
    // of it, and taking the last one away must bring back the same pixels.
    const Surface emptyHeap = screen->formImage();
    clickSquare(2, 3);
    EXPECT_EQ(columnHeight(2, 3), 1);
    EXPECT_EQ(usedBlocks(), QStringLiteral("1"));
    EXPECT_EQ(squaresShown(), (std::vector<std::pair<int, int>> { { 2, 3 } }));
    EXPECT_EQ(squareColour(2, 3), h.state.Drawing.TopColour);
    const QRect heap = screen->heapRect();
    // Only the heap's rectangle is compared, since the board changes as well and would hide a heap
    // that was not redrawn.
    EXPECT_NE(screen->formImage().image().copy(heap), emptyHeap.image().copy(heap)) << "the heap shows the cube";
    for (int tier = 2; tier <= 4; ++tier) {
        clickSquare(2, 3);
        EXPECT_EQ(columnHeight(2, 3), tier);
    }
    // Four cubes went on without a word, so the single prompt checked next belongs to the fifth
    // click.
    EXPECT_TRUE(h.prompter.prompts().empty());
    clickSquare(2, 3);
    expectOnlyPrompt(PromptKind::Message, QStringLiteral("ここにはブロックは積めません！"),
                     QStringLiteral("ブロックフル！"));
    EXPECT_EQ(columnHeight(2, 3), 4);
    EXPECT_EQ(usedBlocks(), QStringLiteral("4"));

    clickSquare(2, 3, Qt::RightButton);
    EXPECT_EQ(columnHeight(2, 3), 3);
    EXPECT_EQ(usedBlocks(), QStringLiteral("3"));
    clickSquare(1, 1, Qt::RightButton); // an empty column: nothing happens
    EXPECT_EQ(usedBlocks(), QStringLiteral("3"));
    // Still the one from the full column: a right click on an empty square is ignored silently.
    EXPECT_EQ(h.prompter.prompts().size(), 1u);
    for (int tier = 3; tier >= 1; --tier)
        clickSquare(2, 3, Qt::RightButton);
    EXPECT_TRUE(squaresShown().empty());
    // Pixel for pixel the empty picture again, so no trace of a removed cube stays behind.
    EXPECT_EQ(screen->formImage().image().copy(heap), emptyHeap.image().copy(heap));
}

// The editor is the adults' screen: its menus, buttons and messages are
// Japanese beyond file kinds and names.
TEST_F(EditorScreen, itsMenusButtonsAndMessagesAreJapanese)
{
    // Two questions, because the delete button is off when there is only one and its confirmation
    // could not be collected.
    open({ frontRow(1), frontRow(2) });
    QStringList shown = testing::textsShownBy(*screen);
    // The fifth click on the same square brings up the message about the full column, the first of
    // the three prompts expected below.
    for (int tier = 1; tier <= 5; ++tier)
        clickSquare(4, 4);
    h.prompter.answerNo().answerNo();
    clickButton(*screen, QStringLiteral("clearQuestionButton"));
    clickButton(*screen, QStringLiteral("deleteQuestionButton"));
    ASSERT_EQ(h.prompter.prompts().size(), 3u);
    for (const testing::RecordedPrompt& prompt : h.prompter.prompts())
        shown << prompt.text << prompt.title;
    // These two show that menu captions were really collected; a list without them could pass the
    // language check for lack of words.
    EXPECT_TRUE(shown.contains(QStringLiteral("印刷(&I)")));
    EXPECT_TRUE(shown.contains(QStringLiteral("数える問題(&C)…")));
    EXPECT_EQ(testing::foreignWordsReport(shown), "");
}

TEST_F(EditorScreen, theBoardsCornerPixelsPickTheCornerSquaresAndItsLeftAndTopEdgesNothing)
{
    // Column 0 stands for no square. Four squares of 25 pixels leave one line over in a board of
    // 101, and it lies at the left and top: 1 already picks the first column and 100 still picks
    // the last.
    const struct {
        QPoint onBoard;
        int column;
        int row;
    } picks[] = { { { 100, 100 }, 4, 1 }, { { 1, 1 }, 1, 4 }, { { 0, 50 }, 0, 0 }, { { 50, 0 }, 0, 0 } };
    open({});
    for (const auto& pick : picks) {
        release(pick.onBoard, Qt::MiddleButton); // any button but the right one stacks
        if (pick.column == 0) {
            EXPECT_EQ(h.state.Quiz.Grid.countFilled(), 0) << pick.onBoard.x() << "," << pick.onBoard.y();
            continue;
        }
        EXPECT_EQ(columnHeight(pick.column, pick.row), 1) << pick.onBoard.x() << "," << pick.onBoard.y();
        // Takes the cube away again, because later picks expect an empty grid or a column of
        // exactly one.
        release(pick.onBoard, Qt::RightButton);
    }
}

TEST_F(EditorScreen, turningCarriesACornerCubeRoundTheBoardAndLeavingShowsItTurned)
{
    QuestionRecord corner;
    corner.filled(1, 1, 1) = 1;
    h.services.turnPauseMilliseconds = 1; // the pause runs, but briefly
    // The second question is only there to be visited, so that the first can be left and entered
    // again.
    open({ corner, QuestionRecord() });
    // A quarter turn takes (column, row) to (5 - row, column): (1, 1) goes to (4, 1), then (4, 4),
    // (1, 4) and back to (1, 1). The quarter starts at 1 and wraps from 4 to 1; the fifth turn
    // goes past the wrap.
    const struct {
        int column;
        int row;
        int quarter;
    } turns[] = { { 4, 1, 2 }, { 4, 4, 3 }, { 1, 4, 4 }, { 1, 1, 1 }, { 4, 1, 2 } };
    for (const auto& turn : turns) {
        clickButton(*screen, QStringLiteral("turnButton"));
        EXPECT_EQ(columnHeight(turn.column, turn.row), 1) << "quarter " << turn.quarter;
        EXPECT_EQ(h.state.Quiz.RotationQuarter, turn.quarter);
        EXPECT_EQ(squaresShown(), (std::vector<std::pair<int, int>> { { turn.column, turn.row } }));
        EXPECT_TRUE(control("turnArrow")->isHidden());
        EXPECT_EQ(usedBlocks(), QStringLiteral("1"));
    }
    // Leaving stores the cubes where the turns have put them, not the number of turns. On return
    // the cube is at (4, 1) and the quarter is 1 again, although it was 2 before.
    clickButton(*screen, QStringLiteral("nextQuestionButton"));
    clickButton(*screen, QStringLiteral("previousQuestionButton"));
    EXPECT_EQ(columnHeight(4, 1), 1);
    EXPECT_EQ(h.state.Quiz.Grid.countFilled(), 1);
    EXPECT_EQ(h.state.Quiz.RotationQuarter, 1);
    EXPECT_EQ(squaresShown(), (std::vector<std::pair<int, int>> { { 4, 1 } }));
}

TEST_F(EditorScreen, nextPreviousAndTheListMoveThroughTheSetAndKeepTheEdits)
{
    open({ frontRow(1), frontRow(2), frontRow(3) });
    EXPECT_EQ(listItems(),
              (std::vector<QString> { QStringLiteral("１問目"), QStringLiteral("２問目"), QStringLiteral("３問目") }));
    // Not stored by any button: moving to another question has to carry it into the list.
    clickSquare(4, 4);
    clickButton(*screen, QStringLiteral("nextQuestionButton"));
    EXPECT_EQ(position(), QStringLiteral("２/３"));
    EXPECT_EQ(usedBlocks(), QStringLiteral("2"));
    EXPECT_TRUE(enabled("previousQuestionButton"));
    auto* list = control<QComboBox>("questionChooser");
    EXPECT_EQ(list->currentIndex(), 1);
    // Setting the current index from code does not emit activated, so the signal is emitted by
    // hand. Its index counts from 0.
    list->activated(2); // as when the user picks the third item
    EXPECT_EQ(position(), QStringLiteral("３/３"));
    EXPECT_FALSE(enabled("nextQuestionButton"));
    EXPECT_EQ(squaresShown(), (std::vector<std::pair<int, int>> { { 1, 1 }, { 2, 1 }, { 3, 1 } }));
    list->activated(0);
    EXPECT_EQ(usedBlocks(), QStringLiteral("2")) << "the cube put on question 1 was kept";
    EXPECT_EQ(squaresShown(), (std::vector<std::pair<int, int>> { { 4, 4 }, { 1, 1 } }));
    EXPECT_EQ(h.folder.read(SetFile), encodeQuestionRecords({ frontRow(1), frontRow(2), frontRow(3) }))
        << "moving between questions writes nothing";
}

TEST(EditorDeleting, asksFirstAndLeavesTheNeighbourCurrent)
{
    // Deleting the last question makes the one before it current; deleting the first lets the
    // second move up into its number. In both cases the set ends on frontRow(2), which is why the
    // two cubes expected below hold for either.
    const struct {
        int deleted;
        QString question;
        std::vector<QuestionRecord> left;
        QString position;
        QString item;
    } cases[] = {
        { 3,
          QStringLiteral("この３問目の問題を削除します！よろしいですか？"),
          { frontRow(1), frontRow(2) },
          QStringLiteral("２/２"),
          QStringLiteral("２問目") },
        { 1,
          QStringLiteral("この１問目の問題を削除します！よろしいですか？"),
          { frontRow(2), frontRow(3) },
          QStringLiteral("１/２"),
          QStringLiteral("１問目") },
    };
    for (const auto& c : cases) {
        EditorStage stage;
        stage.open({ frontRow(1), frontRow(2), frontRow(3) });
        stage.control<QComboBox>("questionChooser")->activated(c.deleted - 1);
        // The answers are used in order: the first click on delete gets No, the second Yes.
        stage.h.prompter.answerNo().answerYes();
        clickButton(*stage.screen, QStringLiteral("deleteQuestionButton"));
        EXPECT_EQ(stage.h.state.Quiz.Questions.count(), 3) << "No keeps the question";
        clickButton(*stage.screen, QStringLiteral("deleteQuestionButton"));
        ASSERT_EQ(stage.h.prompter.prompts().size(), 2u);
        // Both prompts must read the same, which also shows that the refusal did not move to
        // another question.
        for (const auto& prompt : stage.h.prompter.prompts()) {
            EXPECT_EQ(prompt.kind, PromptKind::Confirmation);
            EXPECT_EQ(prompt.text, c.question);
            EXPECT_EQ(prompt.title, QStringLiteral("現問題削除確認"));
        }
        EXPECT_EQ(stage.h.state.Quiz.Questions.records, c.left) << "deleting " << c.deleted;
        EXPECT_EQ(stage.position(), c.position);
        EXPECT_EQ(stage.usedBlocks(), QStringLiteral("2"));
        EXPECT_EQ(stage.listItems().size(), 2u);
        EXPECT_EQ(stage.control<QComboBox>("questionChooser")->currentText(), c.item);
    }
}

TEST_F(EditorScreen, deletingDownToOneQuestionSwitchesDeleteOff)
{
    open({ frontRow(1), frontRow(2) });
    h.prompter.answerYes();
    clickButton(*screen, QStringLiteral("deleteQuestionButton"));
    EXPECT_EQ(position(), QStringLiteral("１/１"));
    for (const char* off : { "nextQuestionButton", "previousQuestionButton", "deleteQuestionButton" })
        EXPECT_FALSE(enabled(off)) << off;
}

TEST_F(EditorScreen, aNewQuestionIsAddedLastAndShownEmpty)
{
    open({ frontRow(1), frontRow(2) });
    // Put on question 1 and left unsaved; adding a question must store it before the empty heap
    // replaces it on screen.
    clickSquare(3, 3);
    clickButton(*screen, QStringLiteral("addQuestionButton"));
    EXPECT_EQ(position(), QStringLiteral("３/３"));
    EXPECT_EQ(listItems().size(), 3u);
    EXPECT_EQ(listItems().back(), QStringLiteral("３問目"));
    EXPECT_EQ(control<QComboBox>("questionChooser")->currentIndex(), 2);
    EXPECT_EQ(usedBlocks(), QStringLiteral("0"));
    EXPECT_TRUE(squaresShown().empty());
    EXPECT_FALSE(enabled("nextQuestionButton"));
    EXPECT_TRUE(enabled("previousQuestionButton"));
    EXPECT_TRUE(enabled("deleteQuestionButton"));
    // The front row's cube plus the clicked one, at tier 1 of column 3, row 3.
    QuestionRecord edited = frontRow(1);
    edited.filled(3, 1, 3) = 1;
    EXPECT_EQ(h.state.Quiz.Questions.record(1), edited) << "the question left was stored";
}

TEST_F(EditorScreen, aNewQuestionPastTheLargestCountIsRefusedWithAMessage)
{
    open({ frontRow(1) });
    // Filled up behind the window, which must therefore look at the list's count when the button
    // is pressed.
    h.state.Quiz.Questions.records.resize(MaxQuestionCount);
    clickButton(*screen, QStringLiteral("addQuestionButton"));
    expectOnlyPrompt(
        PromptKind::Message,
        QStringLiteral("これ以上、新しい問題は作れません！１つの問題ファイルに入る問題は３２７６７問までです。"),
        QStringLiteral("問題数オーバー"));
    // A refusal leaves everything as it was: count, current question and the heap on screen.
    EXPECT_EQ(h.state.Quiz.Questions.count(), MaxQuestionCount);
    EXPECT_EQ(h.state.Quiz.Questions.current, 1);
    EXPECT_EQ(usedBlocks(), QStringLiteral("1"));
}

TEST_F(EditorScreen, clearingAsksFirstAndCancelLeavesTheFileAsItWas)
{
    // The second question, the one cleared here, holds three cubes; that is the count expected
    // after the refusal.
    open({ frontRow(1), frontRow(3), frontRow(2) });
    const QByteArray before = h.folder.read(SetFile);
    clickButton(*screen, QStringLiteral("nextQuestionButton"));
    h.prompter.answerNo().answerYes();
    clickButton(*screen, QStringLiteral("clearQuestionButton"));
    EXPECT_EQ(usedBlocks(), QStringLiteral("3")) << "No keeps the cubes";
    clickButton(*screen, QStringLiteral("clearQuestionButton"));
    ASSERT_EQ(h.prompter.prompts().size(), 2u);
    EXPECT_EQ(h.prompter.prompts()[1].text, QStringLiteral("この２問目の問題をクリアします！よろしいですか？"));
    EXPECT_EQ(h.prompter.prompts()[1].title, QStringLiteral("現問題クリア確認"));
    EXPECT_EQ(usedBlocks(), QStringLiteral("0"));
    EXPECT_TRUE(squaresShown().empty());
    EXPECT_EQ(h.state.Quiz.Grid.countFilled(), 0);

    // The heap is already empty in memory at this point, so the unchanged file shows that Cancel
    // throws the clearing away.
    clickButton(*screen, QStringLiteral("cancelButton"));
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(closedSignals, 1);
    EXPECT_EQ(h.folder.read(SetFile), before);
}

TEST_F(EditorScreen, savingWritesTheHeapOnScreenAndCloses)
{
    open({ frontRow(1), frontRow(2) });
    clickButton(*screen, QStringLiteral("nextQuestionButton"));
    clickSquare(2, 1); // on top of the front row's second cube
    clickButton(*screen, QStringLiteral("saveButton"));
    QuestionRecord edited = frontRow(2);
    // Tier 2 of column 2 in the front row. Question 2 is never left after the click, so Save
    // itself has to store the heap on screen before writing.
    edited.filled(2, 2, 1) = 1;
    EXPECT_EQ(h.folder.read(SetFile), encodeQuestionRecords({ frontRow(1), edited }));
    EXPECT_TRUE(h.prompter.prompts().empty()) << "no message on success";
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(closedSignals, 1);
}

TEST_F(EditorScreen, aSetThatCannotBeWrittenKeepsTheEditorOpenAndNothingIsLost)
{
    open({ frontRow(1) });
    // A folder has taken the file's place: it cannot be replaced.
    ASSERT_TRUE(QFile::remove(h.folder.path(SetFile)));
    // Creates a folder under the very name of the question file.
    ASSERT_TRUE(QDir(h.folder.path(QString())).mkpath(SetFile));
    // Read again after the failed save, to show that what stood in the way was left untouched.
    h.folder.write(SetFile + QStringLiteral("/inside"), "x");
    clickSquare(4, 4);
    clickButton(*screen, QStringLiteral("saveButton"));
    expectOnlyPrompt(PromptKind::Message,
                     QStringLiteral("問題ファイルを保存できませんでした！フォルダーに書き込めるか確かめてください。"
                                    "作った問題はそのまま残っています。"),
                     QStringLiteral("問題ファイル保存エラー"));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(closedSignals, 0);
    EXPECT_EQ(h.folder.read(SetFile + QStringLiteral("/inside")), QByteArray("x"));
    EXPECT_EQ(usedBlocks(), QStringLiteral("2"));

    // With the obstacle gone, the same window saves the cube clicked before the failure, without
    // any further editing.
    ASSERT_TRUE(QDir(h.folder.path(SetFile)).removeRecursively());
    clickButton(*screen, QStringLiteral("saveButton"));
    QuestionRecord edited = frontRow(1);
    edited.filled(4, 1, 4) = 1;
    EXPECT_EQ(h.folder.read(SetFile), encodeQuestionRecords({ edited }));
    EXPECT_EQ(closedSignals, 1);
}

TEST_F(EditorScreen, theCloseBoxSavesNothingAndSignalsOnce)
{
    open({ frontRow(1) });
    clickSquare(3, 2);
    // Closes the window itself rather than pressing Cancel; the unsaved cube must be dropped in
    // the same way.
    screen->close();
    EXPECT_EQ(closedSignals, 1);
    EXPECT_EQ(h.folder.read(SetFile), encodeQuestionRecords({ frontRow(1) }));
}

TEST_F(EditorScreen, theMenusSetTheSharedSettingsAndOpenThisScreensHelp)
{
    // Set before the window opens, because the menu takes its check mark from the state it finds
    // then.
    h.state.Child.Settings.hintButton = true;
    open({ frontRow(1) });
    EXPECT_TRUE(findControl<QAction>(*screen, QStringLiteral("hint_1"))->isChecked());
    auto* makeQuestions = findControl<QAction>(*screen, QStringLiteral("makeQuestions"));
    EXPECT_EQ(makeQuestions->text(), QStringLiteral("問題を作る(&M)"));
    // The entry that leads to the editor is switched off while the editor is the screen on show.
    EXPECT_FALSE(makeQuestions->isEnabled());
    const Surface drawn = screen->formImage();
    triggerMenu(*screen, QStringLiteral("hiddenCubes_0"));
    EXPECT_EQ(h.state.Child.Settings.hiddenCubes, HiddenCubes::ThinnedAway);
    EXPECT_TRUE(findControl<QAction>(*screen, QStringLiteral("hiddenCubes_0"))->isChecked());
    EXPECT_EQ(screen->formImage().image(), drawn.image()) << "nothing here depends on a setting";
    triggerMenu(*screen, QStringLiteral("screenHelp"));
    triggerMenu(*screen, QStringLiteral("helpContents"));
    ASSERT_EQ(h.help.requests.size(), 2u);
    EXPECT_EQ(h.help.requests[0].page, HelpPage::Editor);
    EXPECT_EQ(h.help.requests[1].page, HelpPage::Contents);
    EXPECT_EQ(h.help.requests[0].owner, screen.get());
}

// The worksheets the print menu asked for, kept instead of a modal preview.
struct KeptPreviews {
    // The callback captures this object, so it has to stay in place and outlive every print
    // command of the test. It needs a finished window and is therefore made after open(). The
    // worksheet arrives by reference and is stored as a copy.
    explicit KeptPreviews(QuestionEditorWindow& screen)
    {
        screen.openPrintPreview = [this](const Worksheet& worksheet) { shown.push_back(worksheet); };
    }
    std::vector<Worksheet> shown;
};

TEST_F(EditorScreen, thePrintMenuStandsBeforeHelpAndPrintsTheSetAsItIsOnScreen)
{
    open({ frontRow(1), frontRow(2) });
    KeptPreviews previews(*screen);
    QStringList menus;
    for (QAction* action : screen->menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus,
              (QStringList { QStringLiteral("設定(&S)"), QStringLiteral("問題を作る(&M)"), QStringLiteral("印刷(&I)"),
                             QStringLiteral("ヘルプ(&H)") }));
    const QByteArray before = h.folder.read(SetFile);
    clickSquare(4, 4); // not stored yet: the heap is only on screen

    triggerMenu(*screen, QStringLiteral("printCounting"));
    ASSERT_EQ(previews.shown.size(), 1u);
    const Worksheet& worksheet = previews.shown[0];
    EXPECT_EQ(worksheet.Title, QStringLiteral("かず"));
    QuestionRecord edited = frontRow(1);
    edited.filled(4, 1, 4) = 1;
    // The list still holds question 1 without the new cube, so the worksheet must take the current
    // question from the screen and the others from the set.
    EXPECT_EQ(worksheet.Questions, (std::vector<QuestionRecord> { edited, frontRow(2) }));
    // What applies when nothing has been chosen in the print menu: two columns, in colour.
    EXPECT_EQ(worksheet.Options, (WorksheetOptions { WorksheetKind::Counting, 2, Shading::Colour }));
    EXPECT_EQ(h.folder.read(SetFile), before) << "printing saves nothing";
    EXPECT_EQ(usedBlocks(), QStringLiteral("2"));
    EXPECT_TRUE(h.prompter.prompts().empty());
}

// A menu title sharing a button's Alt key would take the key from the button.
TEST_F(EditorScreen, thePrintMenusAltKeyIsNoButtonsAltKey)
{
    open({ frontRow(1) });
    // The character after the first mark, in upper case so that the two cases count as one key:
    // "印刷(&I)" gives I. A caption without a mark gives a null character.
    const auto altKey = [](const QString& caption) {
        const qsizetype mark = caption.indexOf(QLatin1Char('&'));
        return mark < 0 ? QChar() : caption.at(mark + 1).toUpper();
    };
    const QChar printKey = altKey(findControl<QMenu>(*screen, QStringLiteral("printMenu"))->title());
    // Needed for the loop to mean anything: without a key of its own the menu could not clash with
    // a button.
    ASSERT_FALSE(printKey.isNull());
    for (const QPushButton* button : screen->findChildren<QPushButton*>())
        EXPECT_NE(altKey(button->text()), printKey) << button->text().toStdString();
}

TEST_F(EditorScreen, thePrintMenusChoicesHoldForEveryWorksheetAfterThem)
{
    open({ frontRow(3) });
    KeptPreviews previews(*screen);
    triggerMenu(*screen, QStringLiteral("printColumns_3"));
    // This entry is a switch: chosen once it makes the first worksheet grey, and chosen again
    // further down it brings colour back for the second.
    triggerMenu(*screen, QStringLiteral("printGrey"));
    triggerMenu(*screen, QStringLiteral("printViews"));
    triggerMenu(*screen, QStringLiteral("printColumns_1"));
    triggerMenu(*screen, QStringLiteral("printColumns_1")); // chosen again: still the one checked
    triggerMenu(*screen, QStringLiteral("printGrey"));
    triggerMenu(*screen, QStringLiteral("printCounting"));
    ASSERT_EQ(previews.shown.size(), 2u);
    EXPECT_EQ(previews.shown[0].Options, (WorksheetOptions { WorksheetKind::Views, 3, Shading::Grey }));
    EXPECT_EQ(previews.shown[1].Options, (WorksheetOptions { WorksheetKind::Counting, 1, Shading::Colour }));
    // The column entries exclude each other: after 3 and then 1, only 1 is checked.
    for (int columns = 1; columns <= 3; ++columns)
        EXPECT_EQ(findControl<QAction>(*screen, QStringLiteral("printColumns_%1").arg(columns))->isChecked(),
                  columns == 1);
}

} // namespace
} // namespace hakoron
