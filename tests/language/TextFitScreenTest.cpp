// Every screen, dialog and menu in each language: no text wider than its
// control, no two controls on top of each other.

#include "TextFit.h"

#include "HistoryFixtures.h"
#include "counting/CountingQuizWindow.h"
#include "dialogs/NameAndFileDialog.h"
#include "editor/QuestionEditorWindow.h"
#include "parent/ClassViewWindow.h"
#include "parent/ParentGateDialog.h"
#include "parent/ParentViewWindow.h"
#include "parent/VoiceRecorderDialog.h"
#include "platform/ProgramTranslation.h"
#include "play/BlockPlayWindow.h"
#include "support/ScreenHarness.h"
#include "support/ScriptedMicrophone.h"
#include "title/TitleWindow.h"
#include "ui/AboutDialog.h"
#include "ui/ScreenFont.h"

#include "core/QuestionFile.h"
#include "core/SettingsStore.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace hakoron {
namespace {

using testing::findControl;
using testing::ScreenHarness;
using testing::textProblemsIn;

// Serves as the child's name and as the start of the pattern file's name, so the two belong
// together.
const QString Child = QStringLiteral("Taro");

// A question of columns, each { x, z, height }.
QuestionRecord columns(std::initializer_list<std::array<int, 3>> columns)
{
    // The height runs along the middle index and starts at 1: { 1, 1, 2 } fills (1, 1, 1) and (1,
    // 2, 1). A height of 0 fills nothing.
    QuestionRecord record;
    for (const auto& column : columns)
        for (int y = 1; y <= column[2]; ++y)
            record.filled(column[0], y, column[1]) = 1;
    return record;
}

// The screens are built in the language of the translation made last, as
// the program builds them after its start.
class TextFit : public ::testing::TestWithParam<ProgramLanguage> {
protected:
    void SetUp() override
    {
        translation.emplace(GetParam());
        ASSERT_EQ(translation->language(), GetParam()) << "the language's words are missing";
        // The source texts are Japanese already, so only another language needs its translation
        // installed in the application.
        if (GetParam() != ProgramLanguage::Japanese)
            translation->install(*QCoreApplication::instance());
        // As the program sets it once its translation is in.
        QApplication::setFont(screenFont(13));
    }
    void TearDown() override
    {
        // The windows are locals of the test bodies and are gone by now, so none is left on screen
        // when its words go. The font is set afterwards, so that the next test does not start with
        // the one chosen under this translation.
        translation.reset();
        QApplication::setFont(screenFont(13));
    }

    // A child with every helper on, so that the hint, the keypad and the
    // counting controls show.
    void addChild(int blocks = 12)
    {
        h.addChild(Child, UserRecord { 3, 0, 0, 0 }, blocks);
        h.state.Child.Settings.hintButton = true;
        h.state.Child.Settings.keypad = true;
    }

    void expectEveryTextFits(const QWidget& window, const char* what)
    {
        // The check is not fatal, so a test that looks at several states goes on to the later
        // ones; "what" tells them apart in the message.
        const QStringList problems = textProblemsIn(window);
        EXPECT_TRUE(problems.isEmpty()) << what << ":\n" << problems.join(QLatin1Char('\n')).toStdString();
    }

    std::optional<ProgramTranslation> translation;
    ScreenHarness h;
};

// The menus need not be opened: textProblemsIn() finds them as children of the window and measures
// their size hints.
TEST_P(TextFit, theTitleAndItsMenus)
{
    addChild();
    TitleWindow title(h.state, h.services);
    title.load();
    title.show();
    expectEveryTextFits(title, "title");
}

TEST_P(TextFit, theCountingQuizInEveryModeBeforeAndAfterAnAnswer)
{
    addChild();
    // One question of three cubes, two in the first column and one in the second.
    h.state.Quiz.Questions.records = { columns({ { 1, 1, 2 }, { 2, 1, 1 } }) };
    for (const QuizMode mode : { QuizMode::MagicBlocks, QuizMode::QuestionSet, QuizMode::Review, QuizMode::Practice }) {
        // The descriptions passed below are the same for every mode, so the trace adds the mode's
        // number to a failure.
        SCOPED_TRACE(static_cast<int>(mode));
        // The mode is set before the window is made, and each mode gets a new window, so nothing
        // shown for one is left over in the next.
        h.state.Quiz.Mode = mode;
        CountingQuizWindow quiz(h.state, h.services);
        quiz.show();
        quiz.open();
        expectEveryTextFits(quiz, "a question");
        quiz.toggleHint();
        expectEveryTextFits(quiz, "the hint");
        auto* answer = findControl<QLineEdit>(quiz, QStringLiteral("answerBox"));
        // The prepared question has 3 cubes, so 99 is a wrong answer to it. Return is pressed as a
        // user would, which brings up the screen's own response.
        answer->setText(QStringLiteral("99"));
        testing::pressKey(answer, Qt::Key_Return);
        expectEveryTextFits(quiz, "a wrong answer");
    }
}

TEST_P(TextFit, theQuestionEditor)
{
    const QString file = QStringLiteral("かず.qes");
    // The question goes through a real file, encoded and read back, so that the state holds both
    // the path and the records when the editor is made.
    h.folder.write(file, encodeQuestionRecords({ columns({ { 1, 1, 3 } }) }));
    h.state.Quiz.Questions.QuestionFilePath = h.folder.path(file);
    // Fatal, because an editor without its question would show less than the test is meant to
    // measure.
    ASSERT_TRUE(readQuestionFile(h.folder.path(file), h.state.Quiz.Questions).ok());
    QuestionEditorWindow editor(h.state, h.services);
    editor.open();
    editor.show();
    expectEveryTextFits(editor, "editor");
}

TEST_P(TextFit, blockPlayWhileBuildingAndWhileCounting)
{
    addChild(20);
    BlockPlayWindow play(h.state, h.services);
    play.show();
    play.open();
    expectEveryTextFits(play, "block play");
    // The plan views add to the same window, so the texts are measured a second time with them
    // switched.
    play.togglePlanViews();
    expectEveryTextFits(play, "block play with its views");
}

TEST_P(TextFit, theNameAndFileDialogInEveryMode)
{
    addChild();
    // The files are written before any dialog is made, so that pattern and question names are
    // there to be listed. The dialogs are only shown and nothing is chosen.
    h.folder.write(Child + QStringLiteral("1.ptn"), QByteArray(4, '\0'));
    h.folder.write(QStringLiteral("かず.qes"), encodeQuestionRecords({ columns({ { 1, 1, 3 } }) }));
    for (const NameDialogMode mode :
         { NameDialogMode::AddChild, NameDialogMode::SavePattern, NameDialogMode::ReadPattern,
           NameDialogMode::EditQuestions, NameDialogMode::ChooseQuestions }) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The mode is fixed when the dialog is made, so each one needs a dialog of its own.
        NameAndFileDialog dialog(mode, h.state, h.prompter);
        dialog.show();
        expectEveryTextFits(dialog, "name and file dialog");
    }
}

TEST_P(TextFit, theAboutBoxAndTheGate)
{
    AboutDialog about(h.random, h.spriteSheet, nullptr);
    about.show();
    expectEveryTextFits(about, "about box");
    // The context must match the one the text is filed under: translate() returns the source text
    // when it finds no entry, and the English run would then measure Japanese words.
    ParentGateDialog gate(h.random, h.help, QCoreApplication::translate("hakoron::TitleWindow", "おうちのかたへ"),
                          HelpPage::ParentView);
    gate.show();
    expectEveryTextFits(gate, "gate");
}

TEST_P(TextFit, theAdultsViewsAndTheVoiceRecorder)
{
    // A fixed day keeps the report's texts the same whenever the test is run.
    const QDate today(2025, 3, 20);
    // One answer of every kind gives the report something to say about each. A failed recording
    // stops the test, since the views would then be measured with less in them.
    for (const MistakeKind kind : AllMistakeKinds)
        ASSERT_TRUE(h.history.recorder.record(testing::answerOf(testing::Taro, testing::at(19, 9, 0), kind)));
    ParentViewWindow parentView(ParentReport(h.history.answers, testing::Taro, today, 4), h.prompter, h.help,
                                h.history.answers, h.spriteSheet);
    parentView.show();
    expectEveryTextFits(parentView, "parent's view");
    // The class name is data and not one of the program's words, so it stays Japanese in the
    // English run too.
    ClassViewWindow classView(ClassServer { QStringLiteral("host=127.0.0.1 port=1"), QStringLiteral("3年1組") },
                              h.prompter, h.help, h.spriteSheet);
    classView.show();
    expectEveryTextFits(classView, "class view");
    // Microphone and player are declared before the recorder that is given them, so they are
    // destroyed after it.
    testing::ScriptedMicrophone microphone;
    testing::RecordingClipPlayer player;
    VoiceRecorderDialog recorder(VoiceLanguage::Japanese, h.folder.folder(), microphone, player, h.prompter);
    recorder.show();
    expectEveryTextFits(recorder, "voice recorder");
}

// Runs every test above once for each language, with the language code as the suffix of its name.
INSTANTIATE_TEST_SUITE_P(EachLanguage, TextFit, ::testing::Values(ProgramLanguage::Japanese, ProgramLanguage::English),
                         [](const ::testing::TestParamInfo<ProgramLanguage>& info) {
                             return codeOf(info.param).toStdString();
                         });

} // namespace
} // namespace hakoron
