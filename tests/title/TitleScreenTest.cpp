/*
 * Drives the title window through its buttons, list, menus and timer, and checks what reaches the
 * prompts, the shared state, the settings store and the child's files. Files and stored settings
 * are prepared before the title is loaded, since loading reads them. Opening a test screen puts
 * the child's settings into the shared state and closing it puts the title's back, so the moment
 * at which a setting is read decides whose it is.
 */
#include "core/QuestionFile.h"
#include "core/SettingsStore.h"
#include "core/UserRecordFile.h"
#include "title/TitleFixture.h"
#include "worksheet/Worksheet.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

#include <utility>

namespace hakoron {
namespace {

using testing::bytesOf;
using testing::clickButton;
using testing::findControl;
using testing::pressKey;
using testing::ScreenHarness;
using testing::TitleScreen;
using testing::triggerMenu;

// Each of these needs a selected child. The test of an unreadable record expects one prompt per
// entry, so its count of 3 has to follow a change here.
const char* const TestButtons[] = { "magicBlockQuizButton", "questionSetQuizButton", "reviewButton" };

TEST_F(TitleScreen, withoutAnyChildEveryTestButtonAsksToAddOneFirst)
{
    load();
    EXPECT_EQ(title->windowTitle(), QStringLiteral("ハコロン？--【タイトル】"));
    EXPECT_EQ(control<QListWidget>("childList")->count(), 0);
    // Prompts pile up in the harness, so the expected count grows with each button: 1, 2, 3.
    // Asserting it first also keeps back() from being called on an empty list.
    std::size_t asked = 0;
    for (const char* button : TestButtons) {
        clickButton(*title, QLatin1String(button));
        ASSERT_EQ(h.prompter.prompts().size(), ++asked);
        EXPECT_EQ(h.prompter.prompts().back().title, QStringLiteral("りようしゃ とうろく なし"));
        EXPECT_EQ(
            h.prompter.prompts().back().text,
            QStringLiteral(
                "りようしゃの なまえが とうろくされていません！りようしゃを とうろくしてから じっこうしてください！"));
        // For a window, focusWidget() gives the control that has the focus or will get it on
        // activation, so the check does not depend on the window being active.
        EXPECT_EQ(title->focusWidget(), control("addChildButton"));
        EXPECT_EQ(title->quizScreen(), nullptr);
    }
}

TEST_F(TitleScreen, listsEachRecordFileByItsNameAndSelectsTheFirst)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    h.addChild(QStringLiteral("Hanako"), UserRecord { 1, 0, 0, 0 });
    load();
    auto* list = control<QListWidget>("childList");
    ASSERT_EQ(list->count(), 2);
    // Taro was added first, yet Hanako stands in row 0: the list does not follow the order of
    // adding.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Hanako"));
    EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(TitleScreen, addingAChildWritesTheNewRecordAndSelectsTheName)
{
    load();
    answerDialog = [](QDialog& dialog) { typeAndConfirm(dialog, QStringLiteral("はなこ")); };
    clickButton(*title, QStringLiteral("addChildButton"));
    auto* list = control<QListWidget>("childList");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("はなこ"));
    // All twenty bytes are compared, so a change to any value written for a new child shows here.
    EXPECT_EQ(h.folder.read(QStringLiteral("はなこ.dat")),
              bytesOf({ 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0 }));
}

TEST_F(TitleScreen, aTestHidesTheTitleAndClosingItShowsTheTitleWithItsOwnSettings)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    load();
    // The title and the child need different values, or the checks could not tell whose settings
    // are in force: this menu gives the title Asked, while Taro's settings hold
    // AskedWithTurnPrompt.
    findControl<QAction>(*title, QStringLiteral("hiddenCubes_1"))->trigger();
    clickButton(*title, QStringLiteral("magicBlockQuizButton"));
    EXPECT_TRUE(title->isHidden());
    ASSERT_NE(title->quizScreen(), nullptr);
    EXPECT_EQ(h.state.Quiz.Mode, QuizMode::MagicBlocks);
    EXPECT_EQ(h.store->value(QStringLiteral("Setting/Check")).toString(), QStringLiteral("1"))
        << "the title's settings are saved before the child's are loaded";
    EXPECT_EQ(h.state.Child.Settings.hiddenCubes, HiddenCubes::AskedWithTurnPrompt)
        << "the child's own settings hold during the test";

    // Switched on from the test screen's menu, so it must end up in the child's record and not in
    // the title's settings.
    findControl<QAction>(*title->quizScreen(), QStringLiteral("hint_1"))->trigger();
    closeQuizScreen();
    EXPECT_FALSE(title->isHidden());
    EXPECT_EQ(h.state.Child.Settings.hiddenCubes, HiddenCubes::Asked);
    EXPECT_FALSE(h.state.Child.Settings.hintButton) << "the title keeps its own hint setting";
    EXPECT_TRUE(findControl<QAction>(*title, QStringLiteral("hiddenCubes_1"))->isChecked());
    EXPECT_FALSE(findControl<QAction>(*title, QStringLiteral("hint_1"))->isChecked());
    // By now the shared state holds the title's settings again, so only the file can show what was
    // kept for the child.
    const auto record = readUserRecordFile(h.state.Child.RecordFile);
    ASSERT_TRUE(record.ok());
    EXPECT_TRUE(record.value().Settings.hintButton) << "the change made in the test is the child's";
}

// The road of a question from the title: a child is added, the magic-block
// test answered by keyboard and keypad, right and wrong, and closed.
TEST_F(TitleScreen, aNewChildPlaysTheMagicBlockQuizAndTheRecordIsKept)
{
    load();
    answerDialog = [](QDialog& dialog) { typeAndConfirm(dialog, QStringLiteral("Taro")); };
    clickButton(*title, QStringLiteral("addChildButton"));
    clickButton(*title, QStringLiteral("magicBlockQuizButton"));
    CountingQuizWindow* test = title->quizScreen();
    ASSERT_NE(test, nullptr);
    // Both controls belong to the test screen, so they are used only until it is closed below.
    auto* typed = findControl<QLineEdit>(*test, QStringLiteral("answerBox"));
    auto* blocks = findControl<QLabel>(*test, QStringLiteral("blockCountNumber"));

    // The right answer is taken from the shared state, so the test works for whichever question
    // was made.
    typed->setText(QString::number(h.state.Quiz.Progress.AnswerCount));
    pressKey(typed, Qt::Key_Return);
    EXPECT_EQ(blocks->text(), QStringLiteral("1"));

    findControl<QAction>(*test, QStringLiteral("keypad_1"))->trigger();
    clickButton(*test, QStringLiteral("nextQuestionButton"));
    EXPECT_FALSE(findControl<QWidget>(*test, QStringLiteral("keypad"))->isHidden());
    // One click for each digit, from the left: an answer of 12 presses keypadKey_1 and then
    // keypadKey_2.
    for (const QChar digit : QString::number(h.state.Quiz.Progress.AnswerCount))
        clickButton(*test, QStringLiteral("keypadKey_%1").arg(digit));
    clickButton(*test, QStringLiteral("keypadOk"));
    EXPECT_EQ(blocks->text(), QStringLiteral("2"));

    clickButton(*test, QStringLiteral("nextQuestionButton"));
    // Taken before answering, so the expected record does not depend on what the answer does to
    // the grid.
    const QuestionRecord missed = QuestionRecord::fromGrid(h.state.Quiz.Grid);
    // One more than the right count is wrong for every question. The block count must then stay at
    // 2, and the question must go into the child's .wrg file.
    typed->setText(QString::number(h.state.Quiz.Progress.AnswerCount + 1));
    pressKey(typed, Qt::Key_Return);
    EXPECT_EQ(blocks->text(), QStringLiteral("2"));
    EXPECT_EQ(h.folder.read(QStringLiteral("Taro.wrg")), encodeQuestionRecords({ missed }));

    closeQuizScreen();
    EXPECT_FALSE(title->isHidden());
    // Three answers were given, two right and one wrong. The block list read from the file has two
    // entries, in step with the last number the screen showed.
    const auto record = readUserRecordFile(h.folder.path(QStringLiteral("Taro.dat")));
    ASSERT_TRUE(record.ok());
    EXPECT_EQ(record.value().UserRecord, (UserRecord { 1, 2, 1, 2 }));
    EXPECT_EQ(record.value().MagicBlockList.count(), 2);
    EXPECT_TRUE(record.value().Settings.keypad) << "the keypad was switched on in the test";
    EXPECT_FALSE(h.state.Child.Settings.keypad) << "the title has its own settings back";
}

TEST_F(TitleScreen, enterInTheListStartsTheMagicBlockQuiz)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    load();
    // No row is chosen here: loading has already selected the first child, and Return acts on that
    // one.
    pressKey(control("childList"), Qt::Key_Return);
    EXPECT_NE(title->quizScreen(), nullptr);
    closeQuizScreen();
}

TEST_F(TitleScreen, cancellingTheQuestionFileChoiceOpensNoTest)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    QuestionList list;
    // Two blank records are enough, because the set is only opened and its length shown as the
    // total.
    list.records.resize(2);
    ASSERT_TRUE(writeQuestionFile(h.folder.path(QStringLiteral("かず.qes")), list).ok());
    load();
    answerDialog = [](QDialog& dialog) { cancel(dialog); };
    clickButton(*title, QStringLiteral("questionSetQuizButton"));
    EXPECT_EQ(title->quizScreen(), nullptr);
    EXPECT_FALSE(title->isHidden());

    // The same title is asked again, this time with OK, which shows that a cancelled choice does
    // not keep a later one from starting.
    answerDialog = [](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click(); };
    clickButton(*title, QStringLiteral("questionSetQuizButton"));
    ASSERT_NE(title->quizScreen(), nullptr);
    EXPECT_EQ(h.state.Quiz.Mode, QuizMode::QuestionSet);
    EXPECT_EQ(findControl<QLabel>(*title->quizScreen(), QStringLiteral("questionNumber"))->text(),
              QStringLiteral("１/２"));
    closeQuizScreen();
}

// Choosing a child loads that child's settings; a test that then does not
// start gives the title its own back, and its menus show them.
TEST_F(TitleScreen, whenNoTestStartsTheTitlesOwnSettingsComeBack)
{
    const struct {
        const char* why;
        QByteArray wrongQuestions; // the child's .wrg file, when there is one
        bool cancelChoice;
        int questionsInSet;
    } cases[] = {
        { "the question set choice is cancelled", {}, true, 2 },
        { "the chosen set holds no question", {}, false, 0 },
        { "the review has nothing to ask", bytesOf({ 0, 0 }), false, 2 },
    };
    for (const auto& c : cases) {
        // Each case has its own harness and window, so no files, settings or prompts carry over
        // from the case before. The fixture's own window is not loaded in this test.
        ScreenHarness stage;
        stage.state.Child.Settings
            = Settings { HiddenCubes::ThinnedAway, true, false, true, MusicKind::None, QString() };
        stage.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
        // A null array means that there is no file, and it also picks the button further down. The
        // first two cases are null and go through the question set; the third holds two zero
        // bytes, which is not null, so the file is written and the review is asked for.
        if (!c.wrongQuestions.isNull())
            stage.folder.write(QStringLiteral("Taro.wrg"), c.wrongQuestions);
        QuestionList set;
        set.records.resize(static_cast<std::size_t>(c.questionsInSet));
        ASSERT_TRUE(writeQuestionFile(stage.folder.path(QStringLiteral("かず.qes")), set).ok());
        TitleWindow window(stage.state, stage.services);
        window.runDialog = [&c](NameAndFileDialog& dialog) {
            dialog.show();
            dialog
                .findChild<QPushButton*>(c.cancelChoice ? QStringLiteral("cancelButton") : QStringLiteral("okButton"))
                ->click();
        };
        window.load();
        // Taken after loading, which has put the title's settings in place of those assigned
        // above.
        const Settings titleSettings = stage.state.Child.Settings;
        // If both settings were equal, a swap that is never undone would pass unnoticed.
        ASSERT_NE(titleSettings,
                  (Settings { HiddenCubes::ThinnedAway, true, false, true, MusicKind::None, QString() }));
        clickButton(window, QLatin1String(c.wrongQuestions.isNull() ? "questionSetQuizButton" : "reviewButton"));

        SCOPED_TRACE(c.why);
        EXPECT_EQ(window.quizScreen(), nullptr);
        EXPECT_EQ(stage.state.Child.Settings, titleSettings);
        // The menu keeps its own check marks, so it is checked apart from the state.
        EXPECT_TRUE(findControl<QAction>(window, QStringLiteral("hint_0"))->isChecked());
    }
}

TEST_F(TitleScreen, aSetWithoutQuestionsSaysSoAndOpensNoTest)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    // The file can be read and merely holds no records, so it is the length of the set that stops
    // the test, not a failed read.
    ASSERT_TRUE(writeQuestionFile(h.folder.path(QStringLiteral("から.qes")), QuestionList {}).ok());
    load();
    answerDialog = [](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click(); };
    clickButton(*title, QStringLiteral("questionSetQuizButton"));
    ASSERT_EQ(h.prompter.prompts().size(), 1u);
    EXPECT_EQ(h.prompter.prompts()[0].text, QStringLiteral("この もんだいには まだ もんだいが ありません！"));
    EXPECT_EQ(h.prompter.prompts()[0].title, QStringLiteral("もんだい なし"));
    EXPECT_EQ(title->quizScreen(), nullptr);
}

TEST_F(TitleScreen, aDoubleClickOnAChildStartsTheMagicBlockQuiz)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    load();
    auto* list = control<QListWidget>("childList");
    // Emitting the signal directly checks what the title does with it, without depending on mouse
    // positions or double-click timing.
    emit list->itemDoubleClicked(list->item(0));
    ASSERT_NE(title->quizScreen(), nullptr);
    EXPECT_EQ(h.state.Quiz.Mode, QuizMode::MagicBlocks);
    EXPECT_EQ(h.state.Child.Name, QStringLiteral("Taro"));
    closeQuizScreen();
}

TEST_F(TitleScreen, aReviewWithoutWrongQuestionsCreatesTheEmptyFileAndSaysSo)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    load();
    clickButton(*title, QStringLiteral("reviewButton"));
    // The file is written although no test opens. Its content is the same two zero bytes that
    // stand for a review with nothing to ask in the settings test above.
    EXPECT_EQ(h.folder.read(QStringLiteral("Taro.wrg")), bytesOf({ 0, 0 }));
    ASSERT_EQ(h.prompter.prompts().size(), 1u);
    EXPECT_EQ(h.prompter.prompts()[0].title, QStringLiteral("ふくしゅう もんだい なし"));
    EXPECT_EQ(title->quizScreen(), nullptr);
}

TEST_F(TitleScreen, aReviewWithWrongQuestionsOpensTheReviewTest)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    QuestionRecord one;
    // One record with a single filled cell is enough to give the review something to ask.
    one.filled(1, 1, 1) = 1;
    h.folder.write(QStringLiteral("Taro.wrg"), encodeQuestionRecords({ one }));
    load();
    clickButton(*title, QStringLiteral("reviewButton"));
    ASSERT_NE(title->quizScreen(), nullptr);
    EXPECT_EQ(h.state.Quiz.Mode, QuizMode::Review);
    closeQuizScreen();
}

TEST_F(TitleScreen, aRecordThatCannotBeReadOpensNoTestAndStaysAsItWas)
{
    // Three bytes are too few for a record; the new child's file above has twenty. The child is
    // still listed, since the list goes by file names, so the buttons do find a selected child and
    // fail only on reading.
    h.folder.write(QStringLiteral("Ken.dat"), bytesOf({ 1, 0, 5 }));
    load();
    for (const char* button : TestButtons) {
        clickButton(*title, QLatin1String(button));
        EXPECT_EQ(title->quizScreen(), nullptr);
    }
    ASSERT_EQ(h.prompter.prompts().size(), 3u);
    EXPECT_TRUE(h.prompter.prompts()[0].text.contains(QStringLiteral("Ken")));
    // A failed read must not put a fresh record over the file. Nor may the review button leave an
    // empty .wrg file behind, as it does for a child whose record can be read.
    EXPECT_EQ(h.folder.read(QStringLiteral("Ken.dat")), bytesOf({ 1, 0, 5 }));
    EXPECT_FALSE(h.folder.exists(QStringLiteral("Ken.wrg")));
}

TEST_F(TitleScreen, theTimerRedrawsTheBackdropAndRestartsMusicThatEnded)
{
    // Both keys are stored before loading, because loading is what starts the music from them.
    h.store->setValue(QStringLiteral("Setting/BGM"), QStringLiteral("2"));
    h.store->setValue(QStringLiteral("Setting/BGM_FN"), QStringLiteral("/music/loop.wav"));
    load();
    EXPECT_EQ(h.musicDevice.loaded, QStringLiteral("/music/loop.wav"));
    EXPECT_TRUE(h.musicDevice.playing);
    h.musicDevice.finish();
    // Held as a QImage of its own, so it keeps the old picture while the timer draws a new one.
    const QImage before = title->formImage().image();
    title->timerStep();
    EXPECT_TRUE(h.musicDevice.playing) << "the music loops";
    // A single step need not change the picture. After the step above up to five more are allowed,
    // six in all, and the loop ends at the first difference.
    for (int step = 0; step < 5 && title->formImage().image() == before; ++step)
        title->timerStep();
    EXPECT_NE(title->formImage().image(), before) << "a new palette within a few seconds";
}

// The start makes the title's white picture ahead, on another thread; the
// title draws on that very picture, just as on one of its own.
TEST(TitlePicture, isDrawnOnTheWhitePictureItIsGivenAsOnOneOfItsOwn)
{
    ScreenHarness givenHarness;
    QImage white = makeWhitePicture(TitleWindow::FormWidth, TitleWindow::FormHeight);
    // constBits() does not detach the image, and moving a QImage hands over its memory, so this
    // address must still be the form's. A copy made on the way would give another one.
    const uchar* const memory = white.constBits();
    TitleWindow given(givenHarness.state, givenHarness.services, std::move(white));
    given.load();
    // A separate harness lets the second window start from the same state as the first, without
    // which the two pictures could not be expected to match.
    ScreenHarness ownHarness;
    TitleWindow own(ownHarness.state, ownHarness.services);
    own.load();
    EXPECT_EQ(given.formImage().image().constBits(), memory);
    EXPECT_EQ(given.formImage().image(), own.formImage().image());
    EXPECT_NE(given.formImage().image(), makeWhitePicture(TitleWindow::FormWidth, TitleWindow::FormHeight))
        << "the backdrop is drawn";
}

TEST_F(TitleScreen, closingTheTitleSavesTheSettingsAndStopsTheMusic)
{
    h.store->setValue(QStringLiteral("Setting/BGM"), QStringLiteral("1"));
    h.store->setValue(QStringLiteral("Setting/BGM_FN"), QStringLiteral("/music/song.mid"));
    load();
    findControl<QAction>(*title, QStringLiteral("keypad_1"))->trigger();
    bool unloaded = false;
    // The lambda runs directly while the signal is emitted, so the flag is already set when the
    // click returns.
    QObject::connect(title.get(), &TitleWindow::unloaded, [&unloaded] { unloaded = true; });
    clickButton(*title, QStringLiteral("endButton"));
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(h.musicDevice.playing);
    // Read back from the store and not from the shared state, which proves that the setting was
    // written.
    EXPECT_TRUE(loadSettings(*h.store).keypad);
}

} // namespace
} // namespace hakoron
