/*
 * Drives the parent's window as a user would and reads back what it shows: labels, lists, charts,
 * pictures, exported files and print previews. A test first fills the harness's store, then opens
 * the window, which builds its report from the store at that moment. Controls are found by object
 * name, and file choosers and messages go to a prompter that is given its answers beforehand and
 * keeps a list of what was asked. The controls of the diagnosis page come into being only when
 * that page is shown, so tests about it switch to it first. Heap pictures are compared pixel by
 * pixel with a heap drawn directly by the same renderer.
 */
#include "HistoryFixtures.h"
#include "core/IsoRenderer.h"
#include "core/PracticeHeaps.h"
#include "core/QuestionFile.h"
#include "parent/ParentViewWindow.h"
#include "parent/PracticeWorksheet.h"
#include "support/ScreenHarness.h"
#include "worksheet/Worksheet.h"

#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <span>

namespace hakoron {
namespace {

using testing::answerOf;
using testing::at;
using testing::clickButton;
using testing::findControl;
using testing::heapWithCubesAt;
using testing::PromptKind;
using testing::ScreenHarness;

using testing::Hanako;
using testing::Taro;
// Handed to the reports as their last day, so the thirtieth bar of the daily chart is 3/20
// whatever the clock says.
const QDate Today(2025, 3, 20);

// Six cubes as posed: (1,1,1) (2,1,1) (1,1,2) (1,1,3) (1,2,1) (2,1,2), as
// (x, y, z) with x from the left, y up and z to the back.
const QString PosedHeap = heapWithCubesAt({ 0, 1, 4, 8, 16, 5 });
// The same heap after one quarter turn, (x, y, z) -> (5 - z, y, x), which is
// what the child looked at when answering.
const CellPosition HeapSeenAfterOneTurn[]
    = { { 4, 1, 1 }, { 4, 1, 2 }, { 3, 1, 1 }, { 2, 1, 1 }, { 4, 2, 1 }, { 3, 1, 2 } };
// A row of four along the front, answered without turning.
const QString RowOfFour = heapWithCubesAt({ 0, 1, 2, 3 });
// The cells of RowOfFour by coordinate. The index given to heapWithCubesAt grows by 1 along x, by
// 4 along z and by 16 along y, so 0 to 3 differ in x only.
const CellPosition RowOfFourCells[] = { { 1, 1, 1 }, { 2, 1, 1 }, { 3, 1, 1 }, { 4, 1, 1 } };

// Taro's four answers over two days, two of them wrong, and one of his
// sister's.
void fillHistory(LocalHistory& store)
{
    // The level here differs from today's, so the stored answers hold a rise from 2 to 3.
    AnswerRecord early = answerOf(Taro, at(17, 10, 0), MistakeKind::Right);
    early.level = 2;
    // A question from a set is listed by set name and number where other answers show their level.
    AnswerRecord fromSet = answerOf(Taro, at(17, 10, 5), MistakeKind::FarOff);
    fromSet.mode = QuizMode::QuestionSet;
    fromSet.setName = QStringLiteral("ふゆ");
    fromSet.questionNumber = 2;
    fromSet.heap = RowOfFour;
    fromSet.typedAnswer = QStringLiteral("9");
    fromSet.rightCount = 4;
    AnswerRecord today = answerOf(Taro, at(20, 9, 0), MistakeKind::Right);
    today.level = 3;
    // turn is how the heap stood when answered and selects the picture; turns is how often it was
    // turned and goes into the caption. Here both are 1.
    AnswerRecord hidden = answerOf(Taro, at(20, 9, 10), MistakeKind::OnlyCubesThatShow);
    hidden.level = 3;
    hidden.heap = PosedHeap;
    hidden.turn = 1;
    hidden.turns = 1;
    hidden.typedAnswer = QStringLiteral("5");
    hidden.rightCount = 6;
    // ASSERT_TRUE in the loop leaves only this function; the calling test goes on with whatever
    // was stored by then.
    for (const AnswerRecord& answer :
         { early, fromSet, today, hidden, answerOf(Hanako, at(19, 8, 0), MistakeKind::LittleOver) })
        ASSERT_TRUE(store.recorder.record(answer));
}

// Two answers with the cubes that show on a 2 x 2 x 2 block (8 cubes, 7
// show) and one practice of that kind, this week.
void fillHiddenCubeHistory(LocalHistory& store)
{
    // The eight corners of the block: 21 = 1 + 4 + 16 is one step along x, z and y, the cube at
    // (2, 2, 2).
    const QString block = heapWithCubesAt({ 0, 1, 4, 5, 16, 17, 20, 21 });
    for (int minute = 0; minute < 3; ++minute) {
        AnswerRecord answer = answerOf(Taro, at(19, 9, minute), MistakeKind::OnlyCubesThatShow);
        answer.heap = block;
        // The seven cubes that show, out of eight: the mistake this history is about.
        answer.typedAnswer = QStringLiteral("7");
        answer.rightCount = 8;
        // The third answer becomes a practice, marked by its mode and by the kind's key as set
        // name. It shades the week in the chart but does not count as evidence.
        if (minute == 2) {
            answer.mode = QuizMode::Practice;
            answer.setName = mistakeKindKey(MistakeKind::OnlyCubesThatShow);
            answer.questionNumber = 1;
        }
        ASSERT_TRUE(store.recorder.record(answer));
    }
}

// The store has to be filled before open, because the report reads it there. A test may call open
// again: the new window takes the place of the one before.
class ParentView : public ::testing::Test {
protected:
    // The practice, when given, is set before the view shows, as the module does.
    void open(const QString& child = Taro, std::function<void(MistakeKind)> practice = {})
    {
        view = std::make_unique<ParentViewWindow>(ParentReport(h.history.answers, child, Today, 3), h.prompter, h.help,
                                                  h.history.answers, h.spriteSheet);
        view->startPractice = std::move(practice);
        view->show();
    }

    void showDiagnosisPage() const
    {
        auto* pages = control<QTabWidget>("pages");
        // The diagnosis is the last page; the check of its title catches a page added after it.
        pages->setCurrentIndex(pages->count() - 1);
        ASSERT_EQ(pages->tabText(pages->currentIndex()), QStringLiteral("間違いの診断と練習"));
        // Controls added to a shown page show from the event loop.
        QCoreApplication::processEvents();
    }

    template <typename Widget = QWidget>
    Widget* control(const char* name) const
    {
        // Searches the current window, so open must have run before.
        return findControl<Widget>(*view, QLatin1String(name));
    }

    // The heap with these cubes drawn the way the test screen draws it.
    Surface heapDrawnDirectly(std::span<const CellPosition> cells, std::int16_t quarter) const
    {
        // A fresh state, so that nothing the window has set can colour the expected picture.
        SharedState seen;
        Surface picture(quizPictureWidth(seen.Drawing.QuizGeometry), quizPictureHeight(seen.Drawing.QuizGeometry));
        // The origin depends on the picture's size, so it has to be worked out after the picture
        // is made and before the heap is drawn.
        computeOrigin(seen.Drawing.QuizGeometry, QuizGrid::Size, picture.width(), picture.height());
        for (const CellPosition cell : cells)
            seen.Quiz.Grid.at(cell.x, cell.y, cell.z).Filled = 1;
        // Selects which way the heap's faces are drawn; the tests pass 1 for an unturned heap and
        // 2 after one turn. The cells have to be given already moved by the turn.
        seen.Quiz.RotationQuarter = quarter;
        drawHeap(picture, seen.Quiz.Grid, seen.Drawing.QuizGeometry, heapColoursOf(seen), h.spriteSheet);
        return picture;
    }

    // Declared before the window, which is built from its prompter, history and sprites, so that
    // the window is destroyed first.
    ScreenHarness h;
    std::unique_ptr<ParentViewWindow> view;
};

::testing::AssertionResult samePixels(const QImage& shown, const QImage& expected)
{
    // Both are brought to one format without transparency, so only visible colour can differ and
    // not the way the images are stored.
    const QImage left = shown.convertToFormat(QImage::Format_RGB32);
    const QImage right = expected.convertToFormat(QImage::Format_RGB32);
    // Sizes have to match before the loop, which reads both images at the same coordinates.
    if (left.size() != right.size())
        return ::testing::AssertionFailure() << "the picture is " << left.width() << " x " << left.height()
                                             << ", expected " << right.width() << " x " << right.height();
    // Stops at the first differing pixel, counted row by row from the top, so a failure gives one
    // place and two colours.
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            if (left.pixel(x, y) != right.pixel(x, y))
                return ::testing::AssertionFailure()
                    << "first difference at (" << x << ", " << y
                    << "): " << QColor(left.pixel(x, y)).name().toStdString() << " instead of "
                    << QColor(right.pixel(x, y)).name().toStdString();
    return ::testing::AssertionSuccess();
}

TEST_F(ParentView, listsTheWrongAnswersNewestFirstWithTheKindsJapaneseName)
{
    fillHistory(h.history);
    open();
    // Four are Taro's; the fifth stored answer is his sister's.
    EXPECT_EQ(control<QLabel>("totalAnswers")->text(), QStringLiteral("4問"));
    EXPECT_EQ(control<QLabel>("currentLevel")->text(), QStringLiteral("レベル 3"));
    auto* list = control<QTreeWidget>("wrongAnswerList");
    // Stops the test if an item is missing, since topLevelItem would then return null.
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const QStringList newest { QStringLiteral("2025/03/20 09:10"),
                               QStringLiteral("マジックブロック"),
                               QStringLiteral("レベル 3"),
                               QStringLiteral("5"),
                               QStringLiteral("6"),
                               mistakeKindName(MistakeKind::OnlyCubesThatShow) };
    for (int column = 0; column < newest.size(); ++column)
        EXPECT_EQ(list->topLevelItem(0)->text(column), newest[column]) << column;
    // The expected list takes the name from mistakeKindName, so this line holds the wording
    // itself.
    EXPECT_EQ(list->topLevelItem(0)->text(5), QStringLiteral("見えているブロックだけ"));
    EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("「ふゆ」 2問目"));
}

TEST_F(ParentView, choosingAWrongAnswerDrawsItsHeapAsTheChildSawIt)
{
    fillHistory(h.history);
    open();
    auto* list = control<QTreeWidget>("wrongAnswerList");
    auto* picture = control<QLabel>("answeredHeapPicture");
    EXPECT_TRUE(picture->pixmap().isNull()) << "nothing is drawn before an answer is chosen";

    // Making the item current is what draws the picture. The newest answer is the one with the
    // turn.
    list->setCurrentItem(list->topLevelItem(0));
    // Turned once: the cubes stand where the turn put them, front and right faces exchanged.
    EXPECT_TRUE(samePixels(picture->pixmap().toImage(), heapDrawnDirectly(HeapSeenAfterOneTurn, 2).image()));
    EXPECT_TRUE(control<QLabel>("answeredHeapCaption")->text().contains(QStringLiteral("1回まわした")));

    // The second choice must replace the picture. This answer was given without turning, so the
    // cells stay as posed and are drawn with quarter 1.
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_TRUE(samePixels(picture->pixmap().toImage(), heapDrawnDirectly(RowOfFourCells, 1).image()));
}

TEST_F(ParentView, theDailyChartHoldsTodaysWrongAnswerOnTheLastDay)
{
    fillHistory(h.history);
    open();
    QChart* chart = control<QChartView>("dailyChart")->chart();
    // A single stacked series holds both sets, so a day's right and wrong answers share one bar.
    ASSERT_EQ(chart->series().size(), 1);
    auto* series = qobject_cast<QStackedBarSeries*>(chart->series().first());
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->barSets().size(), 2);
    const QBarSet* right = series->barSets()[0];
    const QBarSet* wrong = series->barSets()[1];
    EXPECT_EQ(right->label(), QStringLiteral("正解"));
    EXPECT_EQ(wrong->label(), QStringLiteral("間違い"));
    // One value for each day, so index 29 is 3/20 and index 26 is three days earlier, 3/17.
    ASSERT_EQ(wrong->count(), 30);
    EXPECT_EQ(wrong->at(29), 1) << "today";
    EXPECT_EQ(right->at(29), 1);
    EXPECT_EQ(wrong->at(26), 1) << "3/17";
    // The two on 3/17 and 3/20. Hanako's mistake on 3/19 would stand at index 28 and make it 3.
    EXPECT_EQ(wrong->sum(), 2) << "his sister's wrong answer is not his";
}

TEST_F(ParentView, exportsTheChildsHistoryToTheChosenFile)
{
    fillHistory(h.history);
    const QString path = h.folder.path(QStringLiteral("kiroku.csv"));
    // The chooser's answer has to be set before the click that brings it up.
    h.prompter.saveAs(path);
    open();
    clickButton(*view, QStringLiteral("exportChildCsvButton"));

    ASSERT_EQ(h.prompter.prompts().size(), 1u);
    EXPECT_EQ(h.prompter.prompts()[0].kind, PromptKind::SaveFile);
    // Only the end of the proposed path is compared, as the folder in front of it depends on the
    // machine.
    EXPECT_TRUE(h.prompter.prompts()[0].initialName.endsWith(QStringLiteral("/たろうの学習記録.csv")));
    EXPECT_EQ(h.prompter.prompts()[0].defaultSuffix, QStringLiteral("csv"));
    // The first three bytes, the length of a UTF-8 byte order mark, are dropped before decoding.
    // The last line ends in a line break too, and the empty part after it is skipped.
    const QStringList lines = QString::fromUtf8(h.folder.read(QStringLiteral("kiroku.csv")).mid(3))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << "the header and Taro's four answers";
    // After the level 3 come two empty fields, as this answer is from no set. Behind the heap
    // stand the turn 1, the typed 5 and the right count 6, and after the kind the one turning.
    EXPECT_TRUE(lines.contains(QStringLiteral("たろう,2025/03/20 09:10:00,マジックブロック,3,,,") + PosedHeap
                               + QStringLiteral(",1,5,6,間違い,見えているブロックだけ,1,いいえ,いいえ,5.00")));
    // The status names the file alone, without its folder.
    EXPECT_EQ(control<QLabel>("exportStatus")->text(), QStringLiteral("「kiroku.csv」に書き出しました。"));
}

TEST_F(ParentView, exportsEveryChildsHistory)
{
    fillHistory(h.history);
    h.prompter.saveAs(h.folder.path(QStringLiteral("everyone.csv")));
    open();
    clickButton(*view, QStringLiteral("exportEveryoneCsvButton"));
    EXPECT_TRUE(h.prompter.prompts()[0].initialName.endsWith(QStringLiteral("/全員の学習記録.csv")));
    const QString text = QString::fromUtf8(h.folder.read(QStringLiteral("everyone.csv")));
    // Counts line ends and not lines: one header and five answers make six, so the last row has to
    // end with one as well.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 6) << "the header and five answers";
    // The line break in the pattern ties the name to the start of a row, so only rows that belong
    // to Hanako are counted.
    EXPECT_EQ(text.count(QStringLiteral("\r\nはなこ,")), 1);
}

TEST_F(ParentView, anExportThatCannotBeWrittenSaysSoAndACancelledOneDoesNothing)
{
    fillHistory(h.history);
    // Two answers are lined up: the first click gets a path in a folder that does not exist, the
    // second click a cancelled chooser.
    h.prompter.saveAs(h.folder.path(QStringLiteral("no-such-folder/kiroku.csv"))).cancelSave();
    open();
    clickButton(*view, QStringLiteral("exportChildCsvButton"));
    // The chooser comes first and the message about the failure second.
    ASSERT_EQ(h.prompter.prompts().size(), 2u);
    EXPECT_EQ(h.prompter.prompts()[1].kind, PromptKind::Message);
    EXPECT_EQ(h.prompter.prompts()[1].title, QStringLiteral("書き出せません"));
    EXPECT_TRUE(h.prompter.prompts()[1].text.startsWith(QStringLiteral("CSVファイルを書き出せませんでした。")));
    EXPECT_TRUE(control<QLabel>("exportStatus")->text().isEmpty());

    clickButton(*view, QStringLiteral("exportChildCsvButton"));
    // The list keeps the two prompts of the first click, so a third entry means that cancelling
    // brought up the chooser alone.
    EXPECT_EQ(h.prompter.prompts().size(), 3u) << "only the chooser, no message";
    EXPECT_TRUE(control<QLabel>("exportStatus")->text().isEmpty());
}

// The wrong questions the review asks from, on paper; nothing is written.
TEST_F(ParentView, printsTheChildsWrongQuestionsOrSaysWhyNot)
{
    // The second question is a copy of the first with one more cube, so the two differ and a
    // swapped order would be noticed.
    QuestionRecord one;
    one.filled(1, 1, 1) = 1;
    QuestionRecord two = one;
    two.filled(2, 1, 1) = 1;
    // The list of wrong answers may show some: the message says which
    // questions the review asks, not that there were no mistakes.
    const QString NothingToReview
        = QStringLiteral("さんが復習する問題はありません。復習する問題は、"
                         "マジックブロック獲得テストで間違えて、まだ復習で正解していない問題です。");
    // A null array stands for a file that does not exist. The empty file gets the same message as
    // no file, while the damaged one must be reported as unreadable and not as nothing to review.
    const struct {
        const char* why;
        QByteArray wrongQuestions; // null: no file
        bool previewed;
        QString said;
    } cases[] = {
        { "two wrong questions", encodeQuestionRecords({ one, two }), true, QString() },
        { "no file yet", QByteArray(), false, Taro + NothingToReview },
        { "an empty file", testing::bytesOf({ 0, 0 }), false, Taro + NothingToReview },
        { "a damaged file", testing::bytesOf({ 3, 0, 1 }), false,
          Taro + QStringLiteral("さんの復習する問題のファイルを読み込めませんでした。") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A harness for each case, so that files and recorded prompts do not carry over to the
        // next.
        ScreenHarness stage;
        if (!c.wrongQuestions.isNull())
            stage.folder.write(Taro + QStringLiteral(".wrg"), c.wrongQuestions);
        ParentViewWindow window(ParentReport(stage.history.answers, Taro, Today, 1), stage.prompter, stage.help,
                                stage.history.answers, stage.spriteSheet);
        std::vector<Worksheet> previews;
        // Takes the place of the real preview and keeps a copy of the worksheet, so the contents
        // can be checked without a dialog.
        window.openPrintPreview = [&previews](const Worksheet& worksheet) { previews.push_back(worksheet); };
        clickButton(window, QStringLiteral("printWrongQuestionsButton"));

        // Must hold before the preview is indexed, and shows as well that a case with a message
        // opens no preview.
        ASSERT_EQ(previews.size(), c.previewed ? 1u : 0u);
        if (c.previewed) {
            EXPECT_EQ(previews[0].Title, wrongQuestionsTitle(Taro));
            EXPECT_EQ(previews[0].Questions, (std::vector<QuestionRecord> { one, two }));
            EXPECT_TRUE(stage.prompter.prompts().empty());
        } else {
            ASSERT_EQ(stage.prompter.prompts().size(), 1u);
            EXPECT_EQ(stage.prompter.prompts()[0].text, c.said);
        }
        // The file is there afterwards exactly when it was there before: printing neither creates
        // nor removes it.
        EXPECT_EQ(stage.folder.exists(Taro + QStringLiteral(".wrg")), !c.wrongQuestions.isNull())
            << "nothing is created";
    }
}

TEST_F(ParentView, aChildWithoutAnswersGetsAMessageInsteadOfEmptyCharts)
{
    fillHistory(h.history);
    // The store holds answers, but none by this child, so it is the child's own history that is
    // empty.
    open(QStringLiteral("じろう"));
    EXPECT_TRUE(control<QLabel>("noHistoryNote")->text().startsWith(QStringLiteral("まだ記録がありません。")));
    // Looked up with findChild because finding nothing is the expected result.
    EXPECT_EQ(view->findChild<QChartView*>(), nullptr);
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("conditionNote")), nullptr);
    // This child has nothing to export, while the others' answers can still be written out.
    EXPECT_FALSE(control<QPushButton>("exportChildCsvButton")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("exportEveryoneCsvButton")->isEnabled());
}

// A file of that name that is not a database is named to the parent and
// left exactly as it was; the answer it cost is counted.
TEST_F(ParentView, aDamagedStoreIsNamedAndLeftUntouched)
{
    const QByteArray text("たろう,5\nはなこ,7\n");
    // Put in place before the store is first used, so that recording meets this file and not a new
    // database.
    h.folder.write(QStringLiteral("hakoron-history.sqlite"), text);
    // This refused answer is the one that the note counts further down.
    EXPECT_FALSE(h.history.recorder.record(answerOf(Taro, at(20, 9, 0), MistakeKind::Right)));
    open();
    const QString note = control<QLabel>("conditionNote")->text();
    EXPECT_TRUE(note.contains(QStringLiteral("「hakoron-history.sqlite」は学習記録のファイルではない")))
        << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("そのままにしてあります")));
    EXPECT_TRUE(note.contains(QStringLiteral("1問の答えを記録できませんでした"))) << note.toStdString();
    EXPECT_TRUE(control<QLabel>("noHistoryNote")->isVisible());
    // The store cannot be read, so not even the export for everyone has anything to offer.
    EXPECT_FALSE(control<QPushButton>("exportEveryoneCsvButton")->isEnabled());
    // The window is closed first, so the comparison also covers anything done to the file on
    // closing.
    view.reset();
    EXPECT_EQ(h.folder.read(QStringLiteral("hakoron-history.sqlite")), text);
}

// Class mode's line sits under the heading and the condition line, above
// the pages; at home there is none.
TEST_F(ParentView, classModesNoteComesUnderTheHeadingAndItsConditionLine)
{
    const QString waiting = QStringLiteral("クラスのサーバーへまだ送っていない答えが 2 件あります。");
    // The heading is item 0 of the layout. Without a condition line the note belongs at 1; with
    // one, that line takes 1 and the note moves to 2.
    for (const bool damaged : { false, true }) {
        SCOPED_TRACE(damaged ? "with a condition line" : "without one");
        ScreenHarness stage;
        if (damaged)
            stage.folder.write(QStringLiteral("hakoron-history.sqlite"), "not a database");
        else
            fillHistory(stage.history);
        ParentViewWindow window(ParentReport(stage.history.answers, Taro, Today, 3), stage.prompter, stage.help,
                                stage.history.answers, stage.spriteSheet);
        // An empty text must not leave an empty label behind.
        window.showClassNote(QString());
        EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("classNote")), nullptr);
        window.showClassNote(waiting);
        auto* layout = static_cast<QVBoxLayout*>(window.layout());
        const int expected = damaged ? 2 : 1;
        // itemAt returns null past the end, so the count has to be checked before the widget is
        // taken.
        ASSERT_GT(layout->count(), expected);
        auto* note = qobject_cast<QLabel*>(layout->itemAt(expected)->widget());
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->objectName(), QStringLiteral("classNote"));
        EXPECT_EQ(note->text(), waiting);
    }
}

// The recorder is offered where the family's own computer is: the teacher's
// view of a pupil makes no offer, and the button stays hidden.
TEST_F(ParentView, theVoiceRecorderButtonOpensTheRecorderOnlyWhereOffered)
{
    fillHistory(h.history);
    open();
    auto* button = control<QPushButton>("recordVoiceButton");
    EXPECT_FALSE(button->isVisible());
    int opened = 0;
    // The offer comes after the window is already showing, so the button has to appear at once and
    // not only at the next opening.
    view->offerVoiceRecorder([&opened] { ++opened; });
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("こえを ろくおんする"));
    clickButton(*view, QStringLiteral("recordVoiceButton"));
    EXPECT_EQ(opened, 1);
}

TEST_F(ParentView, theDiagnosisPageNamesTheMainKindWithItsEvidence)
{
    fillHiddenCubeHistory(h.history);
    open();
    // Looked for before the page is opened: counting the heaps waits until then.
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("diagnosisSummary")), nullptr)
        << "its heaps are counted when the page is first shown";
    showDiagnosisPage();
    EXPECT_EQ(control<QLabel>("diagnosisSummary")->text(),
              QStringLiteral("最近14日間の答えでは、たろうさんの主な間違いは「見えているブロックだけ」です。"));
    // These object names end in the key of the kind, the same key that the practice buttons carry.
    EXPECT_EQ(control<QLabel>("finding_only-cubes-that-show")->text(), QStringLiteral("主な間違いです。"));
    // Three such mistakes are stored, but the third is a practice, so the evidence is 2 of 2.
    EXPECT_EQ(control<QLabel>("evidence_only-cubes-that-show")->text(),
              QStringLiteral("この数え方では答えが合わなくなる問題2問のうち、2問でこの間違いをしました（100%）。"));
    // The same two answers are too few to rule another kind in or out.
    EXPECT_EQ(control<QLabel>("finding_faces-counted")->text(), QStringLiteral("まだ判断できません。"));
}

// This week: both answers wrong, the practice shaded; the weeks before have
// no heap, so no point.
TEST_F(ParentView, theWeeklyChartFollowsTheMainKindWithThePracticeWeekShaded)
{
    fillHiddenCubeHistory(h.history);
    open();
    showDiagnosisPage();
    QChart* chart = control<QChartView>("weeklyChart")->chart();
    EXPECT_TRUE(chart->title().contains(QStringLiteral("「見えているブロックだけ」")));
    // Both series are found by name among the chart's children, so they do not depend on the order
    // in which they were added.
    auto* line = chart->findChild<QLineSeries*>(QStringLiteral("weeklyShare"));
    auto* bands = chart->findChild<QAreaSeries*>(QStringLiteral("practiceWeeks"));
    ASSERT_NE(line, nullptr);
    ASSERT_NE(bands, nullptr);
    // The eight weeks are numbered from 0, so this week is x = 7; both answers outside practice
    // were wrong, so y = 100.
    EXPECT_EQ(line->points(), (QList<QPointF> { { 7, 100 } }));
    const QList<QPointF> top = bands->upperSeries()->points();
    // Two points for each of the eight weeks, its left and right edge.
    ASSERT_EQ(top.size(), 16);
    // Flat along the bottom until the last week rises to the top.
    for (int point = 0; point < 14; ++point)
        EXPECT_EQ(top[point].y(), bands->lowerSeries()->at(point).y()) << point;
    // Points 14 and 15 are the edges of week 7, half a step to each side of it, so the band is
    // centred on that week's point.
    EXPECT_EQ(top[14].x(), 6.5);
    EXPECT_EQ(top[15].x(), 7.5);
    // The band reaches above the highest share there can be, so a point at 100 still lies inside
    // it.
    EXPECT_GT(top[14].y(), 100);
    EXPECT_EQ(top[15].y(), top[14].y());
}

TEST_F(ParentView, withoutAFollowedKindThereIsANoteInsteadOfTheWeeklyChart)
{
    // Here the two mistakes are of different kinds, one each, which is not enough for a kind to be
    // followed.
    fillHistory(h.history);
    open();
    showDiagnosisPage();
    EXPECT_EQ(view->findChild<QChartView*>(QStringLiteral("weeklyChart")), nullptr);
    EXPECT_NE(view->findChild<QLabel*>(QStringLiteral("noWeeklyChartNote")), nullptr);
}

// The teacher's view of a child has no practice to start: no button offers it.
TEST_F(ParentView, thePracticeButtonsShowOnlyWhenPracticeCanStart)
{
    fillHiddenCubeHistory(h.history);
    for (const bool canStart : { true, false }) {
        SCOPED_TRACE(canStart ? "with practice" : "without");
        // The nullptr becomes an empty function, which is how a view without practice is opened.
        open(Taro, canStart ? std::function<void(MistakeKind)>([](MistakeKind) {}) : nullptr);
        showDiagnosisPage();
        // The buttons are there for each diagnosed kind, not just for the main one.
        for (const MistakeKind kind : DiagnosedKinds) {
            const QString key = mistakeKindKey(kind);
            auto* practise = findControl<QPushButton>(*view, QStringLiteral("practiceButton_") + key);
            auto* print = findControl<QPushButton>(*view, QStringLiteral("printPracticeButton_") + key);
            ASSERT_NE(practise, nullptr);
            ASSERT_NE(print, nullptr);
            // The button exists in both cases and is only hidden, so its presence alone says
            // nothing.
            EXPECT_EQ(practise->isVisible(), canStart) << key.toStdString();
            EXPECT_EQ(practise->text(), QStringLiteral("このまちがいの れんしゅう"));
            EXPECT_TRUE(print->isVisible()) << "paper needs no quiz screen";
        }
    }
}

TEST_F(ParentView, aPracticeButtonStartsItsKindsPracticeAndClosesTheView)
{
    fillHiddenCubeHistory(h.history);
    for (const MistakeKind kind : DiagnosedKinds) {
        const QString key = mistakeKindKey(kind);
        SCOPED_TRACE(key.toStdString());
        // New for each kind, so the comparison below also shows that the practice was started
        // exactly once.
        std::vector<MistakeKind> started;
        open(Taro, [&started](MistakeKind chosen) { started.push_back(chosen); });
        showDiagnosisPage();
        clickButton(*view, QStringLiteral("practiceButton_") + key);
        EXPECT_EQ(started, std::vector { kind });
        // The view closes as accepted, so whoever opened it can tell this from a plain close.
        EXPECT_FALSE(view->isVisible());
        EXPECT_EQ(view->result(), QDialog::Accepted);
    }
}

// Ten heaps that all suit the kind, made easy first: the same seed gives the
// heaps makePracticeHeap makes at difficulties 1, 1, 1, 2, 2, 3, 3, 3, 4, 4.
TEST_F(ParentView, printingAPracticeHandsTenHeapsMadeForTheKindToThePreview)
{
    fillHiddenCubeHistory(h.history);
    for (const MistakeKind kind : DiagnosedKinds) {
        SCOPED_TRACE(mistakeKindKey(kind).toStdString());
        open();
        showDiagnosisPage();
        std::vector<Worksheet> previews;
        view->openPrintPreview = [&previews](const Worksheet& worksheet) { previews.push_back(worksheet); };
        // Two generators with the same seed run side by side, this one for the window and the
        // other for the expected heaps.
        ClockSeededRandom printed(29);
        // The window keeps a pointer to the local generator, so it has to be set before the click
        // and used only while the generator lives.
        view->random = &printed;
        clickButton(*view, QStringLiteral("printPracticeButton_") + mistakeKindKey(kind));

        ASSERT_EQ(previews.size(), 1u);
        EXPECT_EQ(previews[0].Title, practiceWorksheetTitle(Taro, kind));
        // The loop below indexes ten questions, so the count has to be certain first.
        ASSERT_EQ(previews[0].Questions.size(), 10u);
        ClockSeededRandom same(29);
        int index = 0;
        for (const int difficulty : { 1, 1, 1, 2, 2, 3, 3, 3, 4, 4 }) {
            // The index moves on here, so the messages below count the heaps from 1.
            const QuestionRecord& heap = previews[0].Questions[static_cast<std::size_t>(index++)];
            EXPECT_TRUE(suitsPractice(kind, countQuizHeap(heap.toGrid()))) << index;
            // Each expected heap draws from the generator where the last one left off. The heaps
            // therefore have to be made in the same order, and one more or one fewer draw while
            // printing would change those that follow.
            EXPECT_EQ(heap, QuestionRecord::fromGrid(makePracticeHeap(kind, difficulty, same))) << index;
        }
        EXPECT_TRUE(view->isVisible()) << "the view stays open behind the preview";
        EXPECT_TRUE(h.prompter.prompts().empty());
    }
}

} // namespace
} // namespace hakoron
