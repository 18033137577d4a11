/*
 * Exercises the quiz window through its controls, menus and drawn pixels: marking an answer, the
 * keypad, the input method, hints, turning, counting, closing, and which controls each phase
 * shows. The QuizScreen fixture holds a harness with the shared state and services and builds the
 * window on them, so a test prepares the child, settings and questions first and opens the screen
 * afterwards. Drawings are checked by comparing the form image with the sprite sheet or the
 * backdrop image. Derived fixtures add a review from disk, a table of phases and parameterised
 * menu checks.
 */
#include "core/Backdrop.h"
#include "core/PlanViews.h"
#include "core/QuestionFile.h"
#include "core/SpriteSheet.h"
#include "core/UserRecordFile.h"
#include "counting/CountingQuizWindow.h"
#include "support/QuestionFixtures.h"
#include "support/ScreenHarness.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hakoron {
namespace {

using testing::frontRow;

using testing::clickButton;
using testing::findControl;
using testing::pressKey;
using testing::ScreenHarness;
using testing::triggerMenu;

// Tests that need a record of their own add the child and call open(); the others call
// openQuestions(), which does both.
class QuizScreen : public ::testing::Test {
protected:
    void open(QuizMode mode)
    {
        // The mode has to be in the state before open(), which poses the first question by it.
        h.state.Quiz.Mode = mode;
        screen = std::make_unique<CountingQuizWindow>(h.state, h.services);
        screen->show();
        screen->open();
    }

    void openQuestions(QuizMode mode, std::vector<QuestionRecord> questions)
    {
        h.addChild(QStringLiteral("Taro"), UserRecord { 3, 0, 1, 2 });
        h.state.Quiz.Questions.records = std::move(questions);
        open(mode);
    }

    template <typename Widget = QWidget>
    Widget* control(const char* name) const
    {
        return findControl<Widget>(*screen, QLatin1String(name));
    }

    // isHidden() reports the widget's own hide state, so the result does not depend on whether its
    // parents are on screen.
    bool shown(const char* name) const { return !control(name)->isHidden(); }
    bool enabled(const char* name) const { return control(name)->isEnabled(); }
    QString text(const char* name) const { return control<QLabel>(name)->text(); }

    void answer(const QString& typed)
    {
        control<QLineEdit>("answerBox")->setText(typed);
        pressKey(control("answerBox"), Qt::Key_Return);
    }

    // Read from the question on screen, so it changes with each new question.
    QString rightAnswer() const { return QString::number(h.state.Quiz.Progress.AnswerCount); }

    // Declared before the window and so destroyed after it; the window works on the harness's
    // state and services.
    ScreenHarness h;
    std::unique_ptr<CountingQuizWindow> screen;
};

// The mark stamped over the answer box: at a point outside the white box where
// this mark is opaque and the other one is not, the form shows this mark.
enum class Mark { Right, Wrong };

// A white mask pixel means that the sprite is opaque there. The scan stops at the first point
// where only the expected mark is opaque, since one such point settles which mark was drawn;
// finding none is a failure, so the check cannot pass without comparing anything.
void expectMark(const Surface& form, const Surface& sheet, QRect ring, QRect answerBox, Mark mark)
{
    const Sprite& shown = mark == Mark::Right ? RightMarkSprite : WrongMarkSprite;
    const Sprite& other = mark == Mark::Right ? WrongMarkSprite : RightMarkSprite;
    const QPoint corner = ring.topLeft();
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            // The box is widened by one pixel to the right and below, so a point on its very edge
            // is not mistaken for part of the mark.
            if (answerBox.adjusted(0, 0, 1, 1).contains(corner + QPoint(x, y)))
                continue;
            const bool opaque = sheet.pixel(shown.Mask.x() + x, shown.Mask.y() + y) == White;
            const bool otherOpaque = sheet.pixel(other.Mask.x() + x, other.Mask.y() + y) == White;
            if (opaque && !otherOpaque) {
                EXPECT_EQ(form.pixel(corner.x() + x, corner.y() + y),
                          sheet.pixel(shown.Image.x() + x, shown.Image.y() + y));
                return;
            }
        }
    ADD_FAILURE() << "no point tells the marks apart";
}

TEST_F(QuizScreen, aRightAnswerByKeyboardIsMarkedAndEarnsABlockAtOnce)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    open(QuizMode::MagicBlocks);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("ハコロン？--【マジックブロックかくとくテスト】"));
    EXPECT_EQ(text("levelNumber"), QStringLiteral("1"));
    EXPECT_EQ(text("questionNumber"), QStringLiteral("1"));
    EXPECT_EQ(text("blockCountNumber"), QStringLiteral("0"));
    answer(rightAnswer());
    EXPECT_EQ(text("blockCountNumber"), QStringLiteral("1"));
    EXPECT_TRUE(shown("wonBlockHeading"));
    EXPECT_EQ(control<QLineEdit>("rightAnswerBox")->text(), rightAnswer());

    expectMark(screen->formImage(), h.spriteSheet, screen->markSquare(), screen->answerBoxRect(), Mark::Right);

    const QRect square = screen->wonBlockSquare();
    const Rgb block = h.state.Child.MagicBlockList[1].Colour;
    // The block picture is 75 by 62 and centred in a square, so the width serves for both
    // directions; a half left over is rounded to even. From the picture's corner, 10 right and 31
    // down lies on the front face.
    const QPoint frontFace(roundHalfEven(square.left() + (square.width() - 75) / 2.0) + 10,
                           roundHalfEven(square.top() + (square.width() - 62) / 2.0) + 31);
    EXPECT_EQ(screen->formImage().pixel(frontFace.x(), frontFace.y()), block) << "the won block in its colour";
}

TEST_F(QuizScreen, aWrongAnswerIsKeptForTheReviewAndTheNextQuestionCountsOn)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    open(QuizMode::MagicBlocks);
    // Taken while the question is still posed; this is what the wrong-question file has to
    // contain.
    const QuestionRecord posed = QuestionRecord::fromGrid(h.state.Quiz.Grid);
    answer(QString::number(h.state.Quiz.Progress.AnswerCount + 1));
    EXPECT_EQ(text("blockCountNumber"), QStringLiteral("0"));
    EXPECT_FALSE(shown("wonBlockHeading"));
    const auto kept = readUserRecordFile(h.state.Child.RecordFile); // untouched until closing
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(kept.value().UserRecord.WrongN, 0);
    // The wrong question is on disk at once, while the record waits until closing.
    EXPECT_EQ(h.folder.read(QStringLiteral("Taro.wrg")), encodeQuestionRecords({ posed }));

    expectMark(screen->formImage(), h.spriteSheet, screen->markSquare(), screen->answerBoxRect(), Mark::Wrong);
    // The corner of an 80 by 80 area, 18 left of and 15 above the answer box; it is worked out
    // before the next question.
    const QPoint corner = screen->answerBoxRect().topLeft() - QPoint(18, 15);

    clickButton(*screen, QStringLiteral("nextQuestionButton"));
    EXPECT_EQ(text("questionNumber"), QStringLiteral("2"));
    // Every pixel of the area has to match the backdrop again. ASSERT stops at the first
    // difference instead of reporting up to 6400.
    for (int y = corner.y(); y < corner.y() + 80; ++y)
        for (int x = corner.x(); x < corner.x() + 80; ++x)
            ASSERT_EQ(screen->formImage().pixel(x, y), screen->backdropImage().pixel(x, y))
                << "the last mark is gone at " << x << "," << y;
}

TEST_F(QuizScreen, theKeypadAppendsToWhatWasTypedClearsAndAnswers)
{
    // Set before the screen opens, so the first question already shows the keypad.
    h.state.Child.Settings.keypad = true;
    openQuestions(QuizMode::QuestionSet, { frontRow(2), frontRow(1) });
    EXPECT_TRUE(shown("keypad"));
    auto* typed = control<QLineEdit>("answerBox");
    typed->setText(QStringLiteral("1"));
    // The key adds to the typed 1 and gives 12; it does not start a new number.
    clickButton(*screen, QStringLiteral("keypadKey_2"));
    EXPECT_EQ(typed->text(), QStringLiteral("12"));
    clickButton(*screen, QStringLiteral("keypadClear"));
    EXPECT_EQ(typed->text(), QString());
    clickButton(*screen, QStringLiteral("keypadKey_2"));
    clickButton(*screen, QStringLiteral("keypadOk"));
    EXPECT_EQ(h.state.Child.UserRecord.RightN, 1);
    EXPECT_FALSE(shown("keypad"));
}

// Typing stops at two digits, the keypad does not: 1, 2, 3 is judged as 123,
// wrong for a heap of 12, and the next question's box takes two typed digits again.
TEST_F(QuizScreen, aThirdKeypadDigitIsKeptAndJudged)
{
    QuestionRecord twelve;
    // Four columns in each of three rows, one cube high: 4 * 3 = 12.
    for (int x = 1; x <= 4; ++x)
        for (int z = 1; z <= 3; ++z)
            twelve.filled(x, 1, z) = 1;
    h.state.Child.Settings.keypad = true;
    openQuestions(QuizMode::QuestionSet, { twelve, twelve });
    auto* typed = control<QLineEdit>("answerBox");
    for (const char* key : { "keypadKey_1", "keypadKey_2", "keypadKey_3" })
        clickButton(*screen, QLatin1String(key));
    EXPECT_EQ(typed->text(), QStringLiteral("123"));
    clickButton(*screen, QStringLiteral("keypadOk"));
    EXPECT_EQ(h.state.Child.UserRecord.RightN, 0) << "123 is not 12";

    clickButton(*screen, QStringLiteral("nextQuestionButton"));
    typed->setFocus();
    for (const Qt::Key key : { Qt::Key_1, Qt::Key_2, Qt::Key_3 }) {
        // The line edit inserts the event's text, not its key code, so each event carries its
        // digit: Key_3 - Key_1 = 2 makes '3'. Sent as key presses, the digits meet the two-digit
        // limit and the third is dropped.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(u'1' + (key - Qt::Key_1))));
        QApplication::sendEvent(typed, &press);
    }
    EXPECT_EQ(typed->text(), QStringLiteral("12"));
}

// Hiding the plan views with the hint button gives the answer box the focus
// back, from wherever it was.
TEST_F(QuizScreen, hidingThePlanViewsHandsTheFocusBackToTheAnswerBox)
{
    h.state.Child.Settings.hintButton = true;
    openQuestions(QuizMode::QuestionSet, { frontRow(2), frontRow(1) });
    clickButton(*screen, QStringLiteral("hintButton"));
    ASSERT_TRUE(shown("frontViewLabel"));
    // Focus is moved away on purpose; otherwise the last check could pass without the button doing
    // anything.
    control("hintButton")->setFocus();
    ASSERT_EQ(screen->focusWidget(), control("hintButton"));
    clickButton(*screen, QStringLiteral("hintButton"));
    EXPECT_FALSE(shown("frontViewLabel"));
    EXPECT_EQ(screen->focusWidget(), control("answerBox"));
}

// The ring goes round the typed number, one digit, two or three from the
// keypad, right or wrong: the number stays inside its box, box and number sit
// in the ring's middle, nothing but ring and box is drawn in the ring's square
// and no control covers it; and the next question leaves nothing of box or ring.
TEST_F(QuizScreen, theRingGoesRoundTheAnswerAndLeavesNoTrace)
{
    // The heap is 2, so only "2" is right. The numbers run from one digit to three, with narrow
    // and wide figures among them.
    const struct {
        const char* typed;
        bool right;
    } cases[] = { { "2", true }, { "7", false }, { "12", false }, { "99", false }, { "123", false }, { "888", false } };
    // One question more than the cases, so the test never ends on the way.
    std::vector<QuestionRecord> questions(std::size(cases) + 1, frontRow(2));
    h.state.Child.Settings.keypad = true;
    openQuestions(QuizMode::QuestionSet, questions);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // More than two digits do not get past the typing limit, so these go in through the
        // keypad.
        if (std::strlen(c.typed) > 2) {
            for (const char* digit = c.typed; *digit != '\0'; ++digit)
                clickButton(*screen, QStringLiteral("keypadKey_%1").arg(QLatin1Char(*digit)));
            clickButton(*screen, QStringLiteral("keypadOk"));
        } else {
            answer(QLatin1String(c.typed));
        }
        // Stored while the mark is up; the same place is searched for remains after the next
        // question.
        const QRect ring = screen->markSquare();
        const QRect box = screen->answerBoxRect();
        // A reference, so it also shows the form as redrawn later in this round.
        const Surface& form = screen->formImage();
        expectMark(form, h.spriteSheet, ring, box, c.right ? Mark::Right : Mark::Wrong);
        EXPECT_EQ(ring.center(), box.center());
        // The black pixels of the printed number, inside the box's outline.
        QRect digits;
        // QRect::bottom() and right() name the last row and column inside, so stopping short of
        // them leaves out the outline, as starting one in does.
        for (int y = box.top() + 1; y < box.bottom(); ++y)
            for (int x = box.left() + 1; x < box.right(); ++x)
                if (form.pixel(x, y) == Black)
                    digits |= QRect(x, y, 1, 1);
        // Stops here when no number was printed; the position checks below need one.
        ASSERT_FALSE(digits.isEmpty());
        EXPECT_TRUE(box.adjusted(2, 2, -2, -2).contains(digits)) << "the number touches its box";
        // The ink of a figure need not be exactly centred, so a few pixels are allowed.
        EXPECT_LE(std::abs(digits.center().x() - ring.center().x()), 2);
        EXPECT_LE(std::abs(digits.center().y() - ring.center().y()), 3);
        const Sprite& mark = c.right ? RightMarkSprite : WrongMarkSprite;
        for (int y = 0; y < ring.height(); ++y)
            for (int x = 0; x < ring.width(); ++x) {
                const QPoint point = ring.topLeft() + QPoint(x, y);
                const bool underMark = h.spriteSheet.pixel(mark.Mask.x() + x, mark.Mask.y() + y) == White;
                // A point under neither mark nor box still has to show the backdrop, so a mark
                // painted with a filled square around it would fail here.
                if (!underMark && !box.contains(point)) {
                    ASSERT_EQ(form.pixel(point.x(), point.y()), screen->backdropImage().pixel(point.x(), point.y()))
                        << "drawn outside box and ring at " << point.x() << "," << point.y();
                }
            }
        // geometry() is relative to the parent, so only direct children of the central widget
        // share the coordinates of the ring.
        for (QWidget* child : screen->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) {
                EXPECT_FALSE(child->geometry().intersects(ring)) << child->objectName().toStdString();
            }
        }

        clickButton(*screen, QStringLiteral("nextQuestionButton"));
        // Four pixels wider on each side than the ring, to catch remains just outside it.
        const QRect around = ring.adjusted(-4, -4, 4, 4);
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                ASSERT_EQ(form.pixel(x, y), screen->backdropImage().pixel(x, y)) << x << "," << y;
    }
}

// The dark columns of what a line edit shows inside its frame, as runs of
// columns: one run a digit, or the number cut at an edge.
std::vector<std::pair<int, int>> inkRuns(QWidget* box)
{
    const QImage shown = box->grab().toImage();
    // Each pair is the first and last dark column: ink in columns 5 to 9 and 13 to 17 gives { 5, 9
    // } and { 13, 17 }.
    std::vector<std::pair<int, int>> runs;
    bool inRun = false;
    // The two outermost pixels on each side are taken as the frame and skipped.
    for (int x = 2; x < shown.width() - 2; ++x) {
        bool ink = false;
        for (int y = 2; y < shown.height() - 2; ++y)
            ink = ink || qGray(shown.pixel(x, y)) < 128;
        // Ink after a blank column starts a new run; the step below then extends it until the ink
        // stops.
        if (ink && !inRun)
            runs.emplace_back(x, x);
        if (ink)
            runs.back().second = x;
        inRun = ink;
    }
    return runs;
}

// Three keypad presses show three whole digits, none cut at the box's edge; a
// fourth press is not taken, and the next question's box is as before.
TEST_F(QuizScreen, threeKeypadDigitsAllShowInTheAnswerBox)
{
    h.state.Child.Settings.keypad = true;
    openQuestions(QuizMode::QuestionSet, { frontRow(2), frontRow(1) });
    auto* box = control<QLineEdit>("answerBox");
    const QRect before = screen->answerBoxRect();
    // The fourth key is refused, because the keypad stops at three digits.
    for (const char* key : { "keypadKey_1", "keypadKey_2", "keypadKey_3", "keypadKey_4" })
        clickButton(*screen, QLatin1String(key));
    EXPECT_EQ(box->text(), QStringLiteral("123"));
    control("endButton")->setFocus(); // no text cursor in the picture
    const auto runs = inkRuns(box);
    // Three runs mean three separate figures; two that touched would merge into one.
    ASSERT_EQ(runs.size(), 3U);
    // inkRuns() begins at column 2 and ends at width - 3, so a run reaching either one may go on
    // under the frame.
    EXPECT_GT(runs.front().first, 2) << "the first digit is cut";
    EXPECT_LT(runs.back().second, box->width() - 3) << "the last digit is cut";
    // A box that grows has to keep its centre, because the ring is placed round it.
    EXPECT_EQ(screen->answerBoxRect().center(), before.center());

    clickButton(*screen, QStringLiteral("keypadOk"));
    clickButton(*screen, QStringLiteral("nextQuestionButton"));
    EXPECT_EQ(screen->answerBoxRect(), before);
}

// Digits come from the keys or the keypad. The input method is told the box
// takes nothing from it, and what one sends anyway is not composed in the box:
// neither the text being composed nor a finished text other than plain digits.
TEST_F(QuizScreen, theAnswerBoxTakesNoInputMethodComposition)
{
    openQuestions(QuizMode::QuestionSet, { frontRow(2), frontRow(1) });
    auto* box = control<QLineEdit>("answerBox");
    // This is the query by which an input method learns whether the widget accepts its text.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(box, &query);
    EXPECT_FALSE(query.value(Qt::ImEnabled).toBool());
    // Each row sends text still being composed, finished text, or both; kept is what the box
    // should hold afterwards.
    const struct {
        const char* what;
        QString composing;
        QString finished;
        QString kept;
    } cases[] = {
        { "kana being composed", QStringLiteral("に"), {}, {} },
        { "full-width digits", {}, QStringLiteral("２"), {} },
        { "kana", {}, QStringLiteral("に"), {} },
        { "a full-width digit while more is composed", QStringLiteral("ご"), QStringLiteral("１"), {} },
        { "plain digits", {}, QStringLiteral("2"), QStringLiteral("2") },
    };
    control("endButton")->setFocus(); // no text cursor in the picture
    for (const auto& c : cases) {
        box->clear();
        // The event takes the composing text at construction and the finished text through
        // setCommitString(); a row may fill both.
        QInputMethodEvent composition(c.composing, {});
        composition.setCommitString(c.finished);
        QApplication::sendEvent(box, &composition);
        EXPECT_EQ(box->text(), c.kept) << c.what;
        // Composing text is not part of text(), so the picture is checked as well: no ink may show
        // unless something was kept.
        EXPECT_EQ(inkRuns(box).empty(), c.kept.isEmpty()) << c.what << ": nothing shows in the box";
    }
    // The last row left "2" in the box, the right answer for this heap.
    pressKey(box, Qt::Key_Return);
    EXPECT_EQ(h.state.Child.UserRecord.RightN, 1) << "the digit that came in is judged";
}

// Each caption starts where its view does.
TEST_F(QuizScreen, thePlanViewLabelsLineUpWithTheirViews)
{
    h.state.Child.Settings.hintButton = true;
    openQuestions(QuizMode::QuestionSet, { frontRow(2), frontRow(1) });
    clickButton(*screen, QStringLiteral("hintButton"));
    const PlanPanelLayout layout = planPanelLayoutOf(GridKind::Quiz);
    for (const PlanView view : PlanViewsInOrder) {
        const QWidget* label = control(planViewLabelName(view).toLatin1().constData());
        EXPECT_EQ(label->x(), screen->planViewRect().left() + layout.viewLeft(view))
            << label->objectName().toStdString();
        // bottom() is the last row of the label, so one more is the first row of the view: they
        // touch without a gap.
        EXPECT_EQ(label->geometry().bottom() + 1, screen->planViewRect().top());
    }
}

// A child types the number, presses Enter to answer and Enter again for the next question.
TEST_F(QuizScreen, enterAnswersAndEnterAgainPosesTheNextQuestion)
{
    openQuestions(QuizMode::QuestionSet, { frontRow(2), frontRow(1) });
    auto* typed = control<QLineEdit>("answerBox");
    typed->setText(QStringLiteral("2"));
    pressKey(typed, Qt::Key_Return);
    EXPECT_EQ(h.state.Child.UserRecord.RightN, 1);
    // The answer moves the focus to the next-question button, which is what lets a second Enter go
    // on.
    ASSERT_EQ(screen->focusWidget(), control("nextQuestionButton"));
    pressKey(control("nextQuestionButton"), Qt::Key_Return);
    EXPECT_EQ(text("questionNumber"), QStringLiteral("２/２"));
    EXPECT_TRUE(shown("answerBox"));
    // Qt::Key_Enter is the key on the numeric keypad, Qt::Key_Return the main one. A turn from
    // quarter 1 leads to quarter 2.
    pressKey(control("turnButton"), Qt::Key_Enter);
    EXPECT_EQ(h.state.Quiz.RotationQuarter, 2) << "the keypad's Enter presses the focused button too";
}

TEST_F(QuizScreen, theFourthRightAnswerPassesLevel1AndTheLabelsFollow)
{
    // With 2 wrong answers and none right the first number is 2 + 0 + 1 = 3, matching 2 + right
    // for right = 1.
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 2, 0 });
    open(QuizMode::MagicBlocks);
    for (int right = 1; right <= 4; ++right) {
        EXPECT_EQ(text("questionNumber"), QString::number(2 + right));
        answer(rightAnswer());
        EXPECT_EQ(text("blockCountNumber"), QString::number(right));
        clickButton(*screen, QStringLiteral("nextQuestionButton"));
    }
    EXPECT_EQ(text("levelNumber"), QStringLiteral("2"));
    EXPECT_EQ(text("questionNumber"), QStringLiteral("1"));
}

TEST_F(QuizScreen, closingWritesTheRecordWithTheSettingsOfTheTestsMenus)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    open(QuizMode::MagicBlocks);
    answer(rightAnswer());
    // Both choices are made after the screen opened, so finding them in the file shows that
    // closing saves the settings in force at the end.
    triggerMenu(*screen, QStringLiteral("hint_1"));
    triggerMenu(*screen, QStringLiteral("hiddenCubes_0"));
    bool closedSignal = false;
    // Connected before the click, since the signal comes while closing.
    QObject::connect(screen.get(), &CountingQuizWindow::closed, [&closedSignal] { closedSignal = true; });
    clickButton(*screen, QStringLiteral("endButton"));
    EXPECT_TRUE(closedSignal);
    const auto record = readUserRecordFile(h.state.Child.RecordFile);
    ASSERT_TRUE(record.ok());
    EXPECT_EQ(record.value().UserRecord.MyBlockN, 1);
    EXPECT_EQ(record.value().MagicBlockList.count(), 1);
    EXPECT_TRUE(record.value().Settings.hintButton);
    EXPECT_EQ(record.value().Settings.hiddenCubes, HiddenCubes::ThinnedAway);
}

TEST_F(QuizScreen, createdQuestionsShowTheirPositionAndTwoOfThreeScore66)
{
    openQuestions(QuizMode::QuestionSet, { frontRow(1), frontRow(2), frontRow(3) });
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("ハコロン？--【つくったもんだいによるテスト】"));
    EXPECT_TRUE(shown("questionNumber"));
    for (const char* hidden :
         { "levelHeading", "levelNumber", "blockCountHeading", "blockCountNumber", "blockPlayButton" })
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_EQ(text("questionNumber"), QStringLiteral("１/３"));
    answer(QStringLiteral("1"));
    clickButton(*screen, QStringLiteral("nextQuestionButton"));
    EXPECT_EQ(text("questionNumber"), QStringLiteral("２/３"));
    answer(QStringLiteral("5"));
    clickButton(*screen, QStringLiteral("nextQuestionButton"));
    answer(QStringLiteral("3"));
    EXPECT_TRUE(shown("scoreHeading"));
    EXPECT_EQ(text("scoreText"), QStringLiteral("６６てん"));
    // The harness records the prompts, so the end message can be read afterwards.
    ASSERT_FALSE(h.prompter.prompts().empty());
    EXPECT_EQ(h.prompter.prompts().back().title, QStringLiteral("おわり"));
    // 66 lies in the band from 50 to 79, hence this message.
    EXPECT_EQ(
        h.prompter.prompts().back().text,
        QStringLiteral(
            "もんだいは おわりました！がんばりましたね。もうすこし きをつけて このちょうしで がんばりましょう！"));
    EXPECT_FALSE(shown("nextQuestionButton"));
    EXPECT_FALSE(enabled("nextQuestionButton"));
    EXPECT_EQ(screen->focusWidget(), control("endButton"));
    EXPECT_FALSE(h.folder.exists(QStringLiteral("Taro.wrg")));
}

// Each test has its own colour: yellow for blocks, green for a made set, blue for the review.
TEST(QuizScreenBackdrop, eachModeHasItsOwnBackdropColour)
{
    const struct {
        QuizMode mode;
        BackdropPalette palette;
    } cases[] = {
        { QuizMode::MagicBlocks, BackdropPalette::Yellow },
        { QuizMode::QuestionSet, BackdropPalette::Green },
        { QuizMode::Review, BackdropPalette::Blue },
    };
    for (const auto& c : cases) {
        ScreenHarness h;
        h.addChild(QStringLiteral("Taro"), UserRecord { 3, 0, 0, 0 });
        h.state.Quiz.Questions.records = { frontRow(1) };
        h.state.Quiz.Mode = c.mode;
        CountingQuizWindow screen(h.state, h.services);
        // The window is never shown; opening alone has to paint the backdrop.
        screen.open();
        Surface expected(screen.backdropImage().width(), screen.backdropImage().height());
        drawBackdrop(expected, c.palette, Lettering::Without);
        EXPECT_EQ(screen.backdropImage().image(), expected.image()) << static_cast<int>(c.mode);
    }
}

// The Hint and Tenkey menus show or hide the hint button and the keypad at
// once while a question waits for its answer. From the answer on, through the
// counting and after the last question, "used" only keeps the choice for the
// next question: there is nothing left to hint at or to type.
enum class Count { None, Running, Done };

// One point in the life of a quiz, described by how to get there and what the menus should do
// there.
struct MenuStage {
    const char* name;
    int answered; // of the two listed questions; -1 opens on a child past the last level instead
    Count count;
    // Counting leaves the phase as the answer set it, so the running rows check the timer only.
    std::optional<QuizPhase> phase;
    bool menusShow;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MenuStage; failures then show the name instead of raw bytes.
void PrintTo(const MenuStage& stage, std::ostream* out) { *out << stage.name; }

class HintAndKeypadMenus : public QuizScreen, public ::testing::WithParamInterface<MenuStage> {
protected:
    void reach(const MenuStage& stage)
    {
        // Level 22 is past the last one, so the quiz opens with all levels passed and no question
        // to answer.
        if (stage.answered < 0) {
            h.addChild(QStringLiteral("Taro"), UserRecord { 22, 0, 0, 0 }, 3);
            open(QuizMode::MagicBlocks);
            return;
        }
        openQuestions(QuizMode::QuestionSet, { frontRow(2), frontRow(1) });
        for (int question = 1; question <= stage.answered; ++question) {
            // Pressed only between questions, so the last answer is still on screen at the end: 1
            // leaves the quiz answered, 2 finishes it.
            if (question > 1)
                clickButton(*screen, QStringLiteral("nextQuestionButton"));
            answer(rightAnswer());
        }
        if (stage.count == Count::None)
            return;
        clickButton(*screen, QStringLiteral("countButton"));
        // One tick for each cube ends the count by itself. AnswerCount keeps the original size
        // while the cubes go, so it can serve as the bound.
        if (stage.count == Count::Done)
            for (int tick = 0; tick < h.state.Quiz.Progress.AnswerCount; ++tick)
                screen->countTick();
    }
};

TEST_P(HintAndKeypadMenus, showTheHintButtonAndTheKeypadOnlyWhileAQuestionIsAsked)
{
    const MenuStage& stage = GetParam();
    reach(stage);
    ASSERT_EQ(screen->countingRunning(), stage.count == Count::Running);
    if (stage.phase) {
        ASSERT_EQ(screen->quiz().phase(), *stage.phase);
    }
    // Each menu goes on, off and on again. Off hides the control at each stage, on shows it only
    // while a question waits; ending on leaves both settings true for the checks below.
    const struct {
        const char* item;
        const char* control;
        bool shown;
    } switches[] = {
        { "hint_1", "hintButton", stage.menusShow },
        { "hint_0", "hintButton", false },
        { "hint_1", "hintButton", stage.menusShow },
        { "keypad_1", "keypad", stage.menusShow },
        { "keypad_0", "keypad", false },
        { "keypad_1", "keypad", stage.menusShow },
    };
    for (const auto& s : switches) {
        triggerMenu(*screen, QLatin1String(s.item));
        EXPECT_EQ(shown(s.control), s.shown) << s.item;
    }
    EXPECT_TRUE(h.state.Child.Settings.hintButton) << "the choice is kept whatever the screen shows";
    EXPECT_TRUE(h.state.Child.Settings.keypad);
}

// Counting out the heap gives Counted after an ordinary answer, but Finished after the last one.
// The stage names also become test names, so they have to be unique and made of plain letters or
// digits.
INSTANTIATE_TEST_SUITE_P(EveryPhase, HintAndKeypadMenus,
                         ::testing::Values(MenuStage { "asking", 0, Count::None, QuizPhase::Asking, true },
                                           MenuStage { "answered", 1, Count::None, QuizPhase::Answered, false },
                                           MenuStage { "counting", 1, Count::Running, std::nullopt, false },
                                           MenuStage { "counted", 1, Count::Done, QuizPhase::Counted, false },
                                           MenuStage { "finished", 2, Count::None, QuizPhase::Finished, false },
                                           MenuStage { "countingAfterTheEnd", 2, Count::Running, std::nullopt, false },
                                           MenuStage { "countedAfterTheEnd", 2, Count::Done, QuizPhase::Finished,
                                                       false },
                                           MenuStage { "allPassed", -1, Count::None, QuizPhase::AllPassed, false }),
                         [](const ::testing::TestParamInfo<MenuStage>& info) { return std::string(info.param.name); });

TEST_F(QuizScreen, theThirdOfTenQuestionsReadsInFullWidthDigits)
{
    openQuestions(QuizMode::QuestionSet, std::vector<QuestionRecord>(10, frontRow(1)));
    for (int question = 1; question <= 2; ++question) {
        answer(QStringLiteral("1"));
        clickButton(*screen, QStringLiteral("nextQuestionButton"));
    }
    EXPECT_EQ(text("questionNumber"), QStringLiteral("３/１０"));
}

class ReviewScreen : public QuizScreen {
protected:
    // The work is in SetUp() because the fatal ASSERT macros return from the function and cannot
    // be used in a constructor. The file has to be read into the state before open(), which then
    // asks the questions found there.
    void SetUp() override
    {
        h.addChild(QStringLiteral("Hanako"), UserRecord { 4, 2, 1, 3 }, 2);
        h.folder.write(QStringLiteral("Hanako.wrg"), encodeQuestionRecords({ frontRow(1), frontRow(2), frontRow(3) }));
        ASSERT_TRUE(readWrongQuestions(h.state).ok());
        open(QuizMode::Review);
    }
};

TEST_F(ReviewScreen, firstAndThirdRightLeaveTheSecondAndTheRecordAsItWas)
{
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("ハコロン？--【まちがったもんだいのふくしゅう】"));
    answer(QStringLiteral("1"));
    clickButton(*screen, QStringLiteral("nextQuestionButton"));
    answer(QStringLiteral("9"));
    clickButton(*screen, QStringLiteral("nextQuestionButton"));
    answer(QStringLiteral("3"));
    EXPECT_EQ(h.prompter.prompts().back().text,
              QStringLiteral("よく がんばりましたね。ふくしゅうもんだいは おわりました！おつかれさまです"));
    clickButton(*screen, QStringLiteral("endButton"));
    // Question 2 was answered with 9, so it alone stays for another review.
    EXPECT_EQ(h.folder.read(QStringLiteral("Hanako.wrg")), encodeQuestionRecords({ frontRow(2) }));
    const auto record = readUserRecordFile(h.state.Child.RecordFile);
    ASSERT_TRUE(record.ok());
    // The two right answers of the review do not reach the stored counters.
    EXPECT_EQ(record.value().UserRecord, (UserRecord { 4, 2, 1, 3 }));
    EXPECT_EQ(record.value().MagicBlockList.count(), 2);
}

TEST_F(ReviewScreen, closingEarlyKeepsTheQuestionsNotAsked)
{
    answer(QStringLiteral("1"));
    clickButton(*screen, QStringLiteral("endButton"));
    EXPECT_EQ(h.folder.read(QStringLiteral("Hanako.wrg")), encodeQuestionRecords({ frontRow(2), frontRow(3) }));
}

// What each phase shows: -1 hidden, 0 shown but disabled, 1 shown and enabled.
struct PhaseRow {
    const char* phase;
    int question, hint, turn, check, count;
    bool answerBox;
    bool keypad;
    bool prompt;
    // Without a value this is not checked; the same goes for a null focus and an empty caption.
    std::optional<bool> othersEnabled; // block play, the tier list and the end button
    const char* focus;
    QString countCaption;
};

class PhaseTable : public QuizScreen {
protected:
    void expectRow(const PhaseRow& row)
    {
        // The two arrays run in parallel, so a new button needs its entry at the same place in
        // both, and a higher loop bound.
        const char* buttons[]
            = { "nextQuestionButton", "hintButton", "turnButton", "checkAnswerButton", "countButton" };
        const int expected[] = { row.question, row.hint, row.turn, row.check, row.count };
        for (int index = 0; index < 5; ++index) {
            // Hidden is tested first, so a hidden button gives -1 whatever its enabled state.
            const int actual = !shown(buttons[index]) ? -1 : (enabled(buttons[index]) ? 1 : 0);
            EXPECT_EQ(actual, expected[index]) << row.phase << ": " << buttons[index];
        }
        EXPECT_EQ(shown("answerBox"), row.answerBox) << row.phase;
        // The two boxes take turns: a row expects exactly one of them to be shown.
        EXPECT_EQ(shown("rightAnswerBox"), !row.answerBox) << row.phase;
        EXPECT_EQ(shown("keypad"), row.keypad) << row.phase;
        EXPECT_EQ(shown("promptLabel"), row.prompt) << row.phase;
        for (const char* other : { "blockPlayButton", "tierList", "endButton" })
            EXPECT_TRUE(!row.othersEnabled || enabled(other) == *row.othersEnabled) << row.phase << ": " << other;
        EXPECT_TRUE(!row.focus || screen->focusWidget() == control(row.focus)) << row.phase << ": focus";
        EXPECT_TRUE(row.countCaption.isEmpty() || control<QPushButton>("countButton")->text() == row.countCaption)
            << row.phase << ": caption";
    }
};

// Follows one question through asking, answered, counting and counted. The order matters, as each
// step starts from the phase the one before it left.
TEST_F(PhaseTable, everyPhaseShowsItsControls)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    h.state.Child.Settings.hintButton = true;
    h.state.Child.Settings.keypad = true;
    open(QuizMode::MagicBlocks);
    expectRow({ "asking", -1, 1, 1, 1, -1, true, true, true, true, "answerBox", QString() });
    answer(rightAnswer());
    expectRow({ "answered", 1, -1, 1, -1, 1, false, false, false, true, "nextQuestionButton",
                QStringLiteral("かぞえる(&C)") });
    clickButton(*screen, QStringLiteral("countButton"));
    EXPECT_TRUE(screen->countingRunning());
    // While counting, the count button is the only one of the five that works: it now stops the
    // run.
    expectRow({ "counting", 0, -1, 0, -1, 1, false, false, false, false, nullptr, QStringLiteral("とめる") });
    for (int tick = 0; tick < h.state.Quiz.Progress.AnswerCount; ++tick)
        screen->countTick();
    EXPECT_FALSE(screen->countingRunning());
    // The heap is gone, so turning and counting disappear and the next-question button takes the
    // focus.
    expectRow({ "counted", 1, -1, -1, -1, -1, false, false, false, true, "nextQuestionButton",
                QStringLiteral("かぞえる(&C)") });
}

TEST_F(PhaseTable, theLastAnswerFinishesAndCountingStaysOpen)
{
    // A list of one makes the first answer the last.
    openQuestions(QuizMode::QuestionSet, { frontRow(2) });
    answer(QStringLiteral("2"));
    // No value for the other controls, because the end button is checked on its own below.
    expectRow({ "finished", -1, -1, 1, -1, 1, false, false, false, std::nullopt, "endButton", QString() });
    EXPECT_TRUE(enabled("endButton"));
    clickButton(*screen, QStringLiteral("countButton"));
    screen->countTick();
    screen->countTick();
    EXPECT_FALSE(enabled("nextQuestionButton")) << "the question button stays off after the end";
    EXPECT_TRUE(enabled("endButton"));
}

// After the last answer the heap can still be counted; the question button
// stays away throughout, and turning and counting go once the heap is gone.
TEST_F(PhaseTable, countingAfterTheLastAnswerNeverBringsTheQuestionButtonBack)
{
    openQuestions(QuizMode::QuestionSet, { frontRow(2) });
    answer(QStringLiteral("2"));
    clickButton(*screen, QStringLiteral("countButton"));
    expectRow(
        { "countingAfterTheEnd", -1, -1, 0, -1, 1, false, false, false, false, nullptr, QStringLiteral("とめる") });
    // One of the two cubes is counted before the stop, so a single tick after the restart ends the
    // count.
    screen->countTick();
    clickButton(*screen, QStringLiteral("countButton"));
    expectRow({ "stoppedAfterTheEnd", -1, -1, 1, -1, 1, false, false, false, std::nullopt, nullptr,
                QStringLiteral("かぞえる(&C)") });
    EXPECT_TRUE(shown("countBox")) << "the count so far stays";
    clickButton(*screen, QStringLiteral("countButton"));
    screen->countTick();
    expectRow({ "countedAfterTheEnd", -1, -1, -1, -1, -1, false, false, false, std::nullopt, "endButton",
                QStringLiteral("かぞえる(&C)") });
    EXPECT_TRUE(enabled("endButton"));
}

TEST_F(PhaseTable, allLevelsPassedShowsNoHeapAndADisabledQuestionButton)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 22, 0, 0, 0 }, 3);
    open(QuizMode::MagicBlocks);
    EXPECT_EQ(text("blockCountNumber"), QStringLiteral("3"));
    EXPECT_TRUE(shown("nextQuestionButton"));
    EXPECT_FALSE(enabled("nextQuestionButton"));
    for (const char* hidden : { "hintButton", "turnButton", "checkAnswerButton", "countButton", "answerBox" })
        EXPECT_FALSE(shown(hidden)) << hidden;
    const QRect heap = screen->heapRect();
    // Every seventh pixel in both directions is sampled, close enough to notice a drawn heap.
    for (int y = heap.top(); y <= heap.bottom(); y += 7)
        for (int x = heap.left(); x <= heap.right(); x += 7)
            ASSERT_EQ(screen->formImage().pixel(x, y), screen->backdropImage().pixel(x, y));
    EXPECT_TRUE(enabled("endButton"));
}

TEST_F(QuizScreen, theHintShowsThenRemovesThePlanViewsAndTheTierView)
{
    h.state.Child.Settings.hintButton = true;
    openQuestions(QuizMode::QuestionSet, { frontRow(3) });
    clickButton(*screen, QStringLiteral("hintButton"));
    for (const char* name : { "frontViewLabel", "rightViewLabel", "backViewLabel", "leftViewLabel", "topViewLabel",
                              "tierList", "tierViewHeading", "standardColoursButton" })
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_EQ(screen->focusWidget(), control("answerBox"));
    clickButton(*screen, QStringLiteral("hintButton"));
    for (const char* name : { "frontViewLabel", "rightViewLabel", "backViewLabel", "leftViewLabel", "topViewLabel",
                              "tierList", "tierViewHeading", "standardColoursButton" })
        EXPECT_FALSE(shown(name)) << name;
    const QRect tier = screen->tierViewRect();
    EXPECT_EQ(screen->formImage().pixel(tier.center().x(), tier.center().y()),
              screen->backdropImage().pixel(tier.center().x(), tier.center().y()));
}

// copy() makes an independent image, so a region kept from before still shows the old pixels after
// a redraw.
QImage region(const Surface& surface, QRect area) { return surface.image().copy(area); }

TEST_F(QuizScreen, fourTurnsGiveBackTheHeapAndThePlanViewsFollowEachTurn)
{
    h.state.Child.Settings.hintButton = true;
    QuestionRecord corner;
    // Two cubes in one corner: turning the heap moves them, so each turn changes the plan views.
    corner.filled(1, 1, 1) = 1;
    corner.filled(1, 2, 1) = 1;
    openQuestions(QuizMode::QuestionSet, { corner });
    const QuizGrid posed = h.state.Quiz.Grid;
    const QImage heapBefore = region(screen->formImage(), screen->heapRect());
    clickButton(*screen, QStringLiteral("hintButton"));
    // The panel is placed from the front label: it starts 10 pixels to the label's left and is 460
    // wide and 110 high.
    const QRect panel(control("frontViewLabel")->x() - 10, control("frontViewLabel")->y(), 460, 110);
    QImage panelBefore = region(screen->formImage(), panel);
    for (int turn = 1; turn <= 4; ++turn) {
        clickButton(*screen, QStringLiteral("turnButton"));
        // Quarters run from 1 to 4: turns 1, 2, 3 and 4 lead to 2, 3, 4 and 1.
        EXPECT_EQ(h.state.Quiz.RotationQuarter, turn % 4 + 1);
        const QImage panelNow = region(screen->formImage(), panel);
        // Compared with the picture after the previous turn, not with the first one, which the
        // fourth turn brings back.
        EXPECT_NE(panelNow, panelBefore) << "turn " << turn << " redraws the plan views";
        panelBefore = panelNow;
        EXPECT_FALSE(shown("turnArrow"));
    }
    EXPECT_EQ(h.state.Quiz.Grid, posed);
    EXPECT_EQ(h.state.Quiz.RotationQuarter, 1);
    EXPECT_EQ(region(screen->formImage(), screen->heapRect()), heapBefore);
    clickButton(*screen, QStringLiteral("hintButton"));
    clickButton(*screen, QStringLiteral("turnButton"));
    EXPECT_FALSE(shown("frontViewLabel")) << "turning with the plan views hidden leaves them hidden";
}

TEST_F(QuizScreen, onlyThePlainDigitsOfTheAnswerAreRight)
{
    // Five questions for four answers, so the list never finishes. Of "01", " 1", an empty text
    // and "1", only the last counts.
    openQuestions(QuizMode::QuestionSet, std::vector<QuestionRecord>(5, frontRow(1)));
    for (const QString& typed : { QStringLiteral("01"), QStringLiteral(" 1"), QString(), QStringLiteral("1") }) {
        answer(typed);
        clickButton(*screen, QStringLiteral("nextQuestionButton"));
    }
    EXPECT_EQ(h.state.Child.UserRecord.RightN, 1);
}

// The screen comes up first; the learning record opens as soon as the event
// loop is back, so the first answer pays nothing for opening the file or
// starting the run's log.
TEST_F(QuizScreen, theRecordIsOpenOnceTheScreenIsShownAndBeforeAnyAnswer)
{
    const QString path = historyFilePath(h.folder.folder());
    // SQLite keeps its write-ahead log beside the database under this suffix; here it shows
    // whether the history is in use.
    const QString log = path + QStringLiteral("-wal");
    {
        AnswerRecord yesterdays;
        yesterdays.child = QStringLiteral("Taro");
        yesterdays.answeredAt = QDateTime::currentDateTime().addDays(-1);
        // Closed at the end of this block, which removes the log again and leaves one answer in
        // the file.
        LocalHistory earlierRun(path);
        ASSERT_TRUE(earlierRun.recorder.record(yesterdays));
    }
    ASSERT_FALSE(QFileInfo::exists(log)) << "an earlier run closed its history";
    openQuestions(QuizMode::QuestionSet, { frontRow(2), frontRow(3) });
    EXPECT_FALSE(QFileInfo::exists(log)) << "opening waits for the screen";
    // Runs what the screen queued while opening, the opening of the history among it.
    QApplication::processEvents();
    EXPECT_GT(QFileInfo(log).size(), 0) << "the log is started before the first answer";
    // Yesterday's answer is the one found; the next answer makes two.
    EXPECT_EQ(h.history.answers.allAnswers().size(), 1U);
    answer(QStringLiteral("2"));
    EXPECT_EQ(h.history.answers.allAnswers().size(), 2U);
}

} // namespace
} // namespace hakoron
