#include "core/QuestionFile.h"
#include "editor/QuestionEditorWindow.h"
#include "title/TitleFixture.h"
#include "ui/ScreenMenus.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::bytesOf;
using testing::clickButton;
using testing::findControl;
using testing::pressKey;
using testing::PromptKind;
using testing::releaseMouse;
using testing::TitleScreen;
using testing::triggerMenu;

// The title with the editor wired in as the program wires it: the editor
// opens once the dialog has handed back a question set, and its closing
// gives the title its settings menus and its window back.
class EditorFromTitle : public TitleScreen {
protected:
    void loadWithEditor()
    {
        load();
        title->openEditor = [this] {
            editor = new QuestionEditorWindow(h.state, h.services);
            editor->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(editor, &QuestionEditorWindow::closed, title.get(), [this] {
                title->menus().showSettings();
                title->show();
            });
            editor->open();
            editor->show();
        };
    }

    void clickSquare(int column, int row, Qt::MouseButton button = Qt::LeftButton) const
    {
        releaseMouse(editor->centralWidget(),
                     editor->boardRect().topLeft() + QPoint(25 * (column - 1) + 12, 25 * (4 - row) + 12), button);
    }

    void answer(const QString& typed) const
    {
        auto* box = findControl<QLineEdit>(*title->quizScreen(), QStringLiteral("answerBox"));
        box->setText(typed);
        pressKey(box, Qt::Key_Return);
    }

    QPointer<QuestionEditorWindow> editor;
};

TEST_F(EditorFromTitle, aSetMadeAndSavedInTheEditorIsPlayedInTheCreatedQuestionsTest)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    loadWithEditor();
    answerDialog = [](QDialog& dialog) {
        typeAndConfirm(dialog, QStringLiteral("たし算")); // names a new set of one empty question
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click(); // and opens it
    };
    triggerMenu(*title, QStringLiteral("makeQuestions"));
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(title->isHidden());
    EXPECT_EQ(findControl<QLabel>(*editor, QStringLiteral("questionNumber"))->text(), QStringLiteral("１/１"));

    // Question 1: a column of three at the front left and one cube behind on the right.
    for (int cube = 0; cube < 3; ++cube)
        clickSquare(1, 1);
    clickSquare(3, 2);
    clickButton(*editor, QStringLiteral("addQuestionButton"));
    // Question 2: two cubes at the back right, turned a quarter before saving.
    clickSquare(4, 4);
    clickSquare(4, 4);
    clickButton(*editor, QStringLiteral("turnButton"));
    triggerMenu(*editor, QStringLiteral("hint_1"));
    clickButton(*editor, QStringLiteral("saveButton"));

    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull()) << "the closed editor is gone";
    EXPECT_FALSE(title->isHidden());
    EXPECT_TRUE(findControl<QAction>(*title, QStringLiteral("hint_1"))->isChecked())
        << "the editor's setting holds on the title";
    QuestionRecord first;
    first.filled(1, 1, 1) = 1;
    first.filled(1, 2, 1) = 1;
    first.filled(1, 3, 1) = 1;
    first.filled(3, 1, 2) = 1;
    QuestionRecord second; // (4, y, 4) turned to (1, y, 4)
    second.filled(1, 1, 4) = 1;
    second.filled(1, 2, 4) = 1;
    EXPECT_EQ(h.folder.read(QStringLiteral("たし算.qes")), encodeQuestionRecords({ first, second }));

    answerDialog = [](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click(); };
    clickButton(*title, QStringLiteral("questionSetQuizButton"));
    ASSERT_NE(title->quizScreen(), nullptr);
    EXPECT_EQ(h.state.Quiz.Mode, QuizMode::QuestionSet);
    EXPECT_EQ(findControl<QLabel>(*title->quizScreen(), QStringLiteral("questionNumber"))->text(),
              QStringLiteral("１/２"));
    answer(QStringLiteral("4"));
    clickButton(*title->quizScreen(), QStringLiteral("nextQuestionButton"));
    answer(QStringLiteral("3")); // two cubes stand on the second
    EXPECT_EQ(findControl<QLabel>(*title->quizScreen(), QStringLiteral("scoreText"))->text(),
              QStringLiteral("５０てん"));
    closeQuizScreen();
}

TEST_F(EditorFromTitle, aQuestionFileThatCannotBeReadOpensNoEditor)
{
    h.folder.write(QStringLiteral("こわれた.qes"), bytesOf({ 2, 0, 1 }));
    loadWithEditor();
    answerDialog = [](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        cancel(dialog);
    };
    triggerMenu(*title, QStringLiteral("makeQuestions"));
    EXPECT_TRUE(editor.isNull());
    EXPECT_FALSE(title->isHidden());
    ASSERT_EQ(h.prompter.prompts().size(), 1u);
    EXPECT_EQ(h.prompter.prompts()[0].kind, PromptKind::Message);
    EXPECT_EQ(h.folder.read(QStringLiteral("こわれた.qes")), bytesOf({ 2, 0, 1 }));
}

} // namespace
} // namespace hakoron
