/*
 * Answers QtPrompter's message, confirmation, colour and file dialogs from within. A prompter call
 * blocks until its dialog closes, so a test first queues its checks with whenShown and only then
 * makes the call. The queued function runs in the dialog's event loop, inspects the dialog and
 * closes it, which lets the call return a value to compare. Cancelling a colour or file dialog
 * gives std::nullopt.
 */
#include "platform/QtPrompter.h"
#include "platform/FileFilter.h"

#include "support/ScratchFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace hakoron {
namespace {

using testing::ScratchFolder;

// Runs `answer` on the modal dialog once it is up, from inside its own
// event loop, then makes sure it is gone so a failed check cannot hang.
template <typename Dialog>
void whenShown(std::function<void(Dialog&)> answer)
{
    // The timer can fire only once an event loop runs, which is the dialog's own, so whenShown
    // must come before the prompter call. The answer is copied because whenShown has returned by
    // then.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // An ASSERT would return at once and leave a dialog of another kind open, with the
        // prompter call still waiting for it.
        EXPECT_NE(dialog, nullptr) << "no dialog of the expected kind is up";
        if (dialog == nullptr) {
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                other->reject();
            return;
        }
        answer(*dialog);
        // A dialog that was answered is already hidden. Rejecting it again would replace its
        // result with a cancel.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// A key as the keyboard gives it: to the widget that has the focus.
void pressKey(QDialog& dialog, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // Uses the dialog's own focus widget, which is known even if the window is not active. A key
    // that widget ignores goes on to its parents, so Escape reaches the dialog.
    QWidget* target = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    QApplication::sendEvent(target, &press);
}

class QtPrompterTest : public ::testing::Test {
protected:
    void SetUp() override { owner.show(); }

    QWidget owner;
    QtPrompter prompter;
};

void expectOwnedAndModal(const QDialog& dialog, const QWidget& owner)
{
    EXPECT_EQ(dialog.parentWidget(), &owner);
    // Window modality blocks the owner's window and those above it, not every window of the
    // application.
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
}

TEST_F(QtPrompterTest, aMessageHasTheWarningIconAndOnlyOk)
{
    whenShown<QMessageBox>([this](QMessageBox& box) {
        expectOwnedAndModal(box, owner);
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_EQ(box.text(), QStringLiteral("なまえをいれてね！"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("なまえがはいってません"));
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        box.button(QMessageBox::Ok)->click();
    });
    prompter.showMessage(&owner, QStringLiteral("なまえをいれてね！"), QStringLiteral("なまえがはいってません"));
}

enum class Reply { ClickYes, ClickNo, PressEnter, PressEscape };

struct ConfirmCase {
    const char* name;
    Reply reply;
    Answer expected;
};

// Uses WithParamInterface because QtPrompterTest already brings the ::testing::Test base;
// TestWithParam would add a second one.
class Confirmation : public QtPrompterTest, public ::testing::WithParamInterface<ConfirmCase> { };

// No is the default, so Enter and Escape both leave everything unchanged.
TEST_P(Confirmation, answersAsTheUserReplied)
{
    const Reply reply = GetParam().reply;
    whenShown<QMessageBox>([this, reply](QMessageBox& box) {
        expectOwnedAndModal(box, owner);
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        switch (reply) {
        case Reply::ClickYes:
            box.button(QMessageBox::Yes)->click();
            break;
        case Reply::ClickNo:
            box.button(QMessageBox::No)->click();
            break;
        case Reply::PressEnter:
            pressKey(box, Qt::Key_Return);
            break;
        case Reply::PressEscape:
            // Escape does not follow the default button but the box's escape button, which for a
            // box with just Yes and No is No unless set otherwise.
            pressKey(box, Qt::Key_Escape);
            break;
        }
    });
    EXPECT_EQ(prompter.confirm(&owner, QStringLiteral("けしてもいいですか？"), QStringLiteral("かくにん")),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Replies, Confirmation,
                         ::testing::Values(ConfirmCase { "clickYes", Reply::ClickYes, Answer::Yes },
                                           ConfirmCase { "clickNo", Reply::ClickNo, Answer::No },
                                           ConfirmCase { "pressEnter", Reply::PressEnter, Answer::No },
                                           ConfirmCase { "pressEscape", Reply::PressEscape, Answer::No }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtPrompterTest, qtButtonsSpeakJapaneseOnceTheTranslationIsInstalled)
{
    QTranslator* translator = installJapaneseQtTranslation(*QCoreApplication::instance());
    // Checked before whenShown, so a failure here leaves no queued answer behind for a later
    // test's dialog.
    ASSERT_NE(translator, nullptr);
    whenShown<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
        EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
        box.button(QMessageBox::No)->click();
    });
    prompter.confirm(&owner, QStringLiteral("よろしいですか？"), QStringLiteral("かくにん"));
    // The translator works on the whole application; left installed, it would change the button
    // texts in later tests too.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

TEST_F(QtPrompterTest, theColourChooserStartsFromTheGivenColourAndReturnsTheChosenOne)
{
    whenShown<QColorDialog>([this](QColorDialog& dialog) {
        expectOwnedAndModal(dialog, owner);
        // Red is the lowest byte of the program's colours.
        EXPECT_EQ(dialog.currentColor(), QColor(10, 20, 30));
        dialog.setCurrentColor(QColor(200, 100, 50));
        dialog.accept();
    });
    // Swapping red and blue would be noticed both ways: the dialog would start at (30, 20, 10), or
    // the result would be rgb(50, 100, 200).
    EXPECT_EQ(prompter.chooseColour(&owner, rgb(10, 20, 30)), rgb(200, 100, 50));
}

TEST_F(QtPrompterTest, cancellingTheColourChooserGivesNoColour)
{
    whenShown<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    // The starting colour is not given back, so a cancel can be told from choosing the same colour
    // again.
    EXPECT_EQ(prompter.chooseColour(&owner, rgb(10, 20, 30)), std::nullopt);
}

class FileChooser : public QtPrompterTest {
protected:
    void SetUp() override
    {
        // This override hides the base SetUp, which shows the owner, so it has to be called by
        // hand.
        QtPrompterTest::SetUp();
        // Both files really exist, since a dialog for opening existing files does not accept a
        // name that is not there.
        scratch.write(QStringLiteral("song.mid"), "MThd");
        scratch.write(QStringLiteral("other.mid"), "MThd");
    }

    // Gives equal values on each call within a test, so the answer can call it again for what to
    // expect.
    OpenFileRequest request() const
    {
        return { QStringLiteral("ＢＧＭ ＭＩＤＩファイル名設定"),
                 QStringLiteral("MIDIﾌｧｲﾙ(*.mid)|*.mid|全てのﾌｧｲﾙ(*.*)|*.*"),
                 scratch.path(QStringLiteral("song.mid")) };
    }

    ScratchFolder scratch;
};

TEST_F(FileChooser, opensAtTheInitialFileWithTheConvertedFilters)
{
    whenShown<QFileDialog>([this](QFileDialog& dialog) {
        expectOwnedAndModal(dialog, owner);
        EXPECT_EQ(dialog.windowTitle(), request().title);
        // The list keeps the full form with the added "(*.mid)", while the selected filter comes
        // back without that addition.
        EXPECT_EQ(dialog.nameFilters(), nameFiltersFromPipeList(request().filter));
        // The first filter is chosen, shown with the description as the screen wrote it.
        EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("MIDIﾌｧｲﾙ(*.mid)"));
        EXPECT_EQ(dialog.directory().absolutePath(), QDir(scratch.folder()).absolutePath());
        EXPECT_EQ(dialog.selectedFiles(), QStringList { scratch.path(QStringLiteral("song.mid")) });
        dialog.selectFile(scratch.path(QStringLiteral("other.mid")));
        // QFileDialog makes accept protected, so the slot is called by name. On the same thread
        // this runs at once, before the answer returns.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(prompter.chooseFileToOpen(&owner, request()), scratch.path(QStringLiteral("other.mid")));
}

TEST_F(FileChooser, cancellingGivesNoFile)
{
    whenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(prompter.chooseFileToOpen(&owner, request()), std::nullopt);
}

class SaveChooser : public QtPrompterTest {
protected:
    SaveFileRequest request() const
    {
        return { QStringLiteral("CSVで書き出す"), QStringLiteral("CSVファイル(*.csv)|*.csv"),
                 scratch.path(QStringLiteral("たろう.csv")), QStringLiteral("csv") };
    }

    // Left empty: a file to save need not exist, and with no kiroku.csv there the dialog has no
    // reason to ask about overwriting.
    ScratchFolder scratch;
};

TEST_F(SaveChooser, opensAtTheInitialNameAndGivesTheChosenPath)
{
    whenShown<QFileDialog>([this](QFileDialog& dialog) {
        expectOwnedAndModal(dialog, owner);
        EXPECT_EQ(dialog.windowTitle(), request().title);
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.nameFilters(), nameFiltersFromPipeList(request().filter));
        EXPECT_EQ(dialog.directory().absolutePath(), QDir(scratch.folder()).absolutePath());
        EXPECT_EQ(dialog.selectedFiles(), QStringList { scratch.path(QStringLiteral("たろう.csv")) });
        dialog.selectFile(scratch.path(QStringLiteral("kiroku.csv")));
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(prompter.chooseFileToSave(&owner, request()), scratch.path(QStringLiteral("kiroku.csv")));
}

// A parent who types a name without ".csv" still gets a file a
// spreadsheet opens with a double click.
TEST_F(SaveChooser, aNameTypedWithoutSuffixGetsTheDefaultOne)
{
    whenShown<QFileDialog>([this](QFileDialog& dialog) {
        // "kiroku" has no suffix, so the request's "csv" is added after a dot. The test above
        // gives a name that already ends in .csv, and that one comes back unchanged.
        dialog.selectFile(scratch.path(QStringLiteral("kiroku")));
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(prompter.chooseFileToSave(&owner, request()), scratch.path(QStringLiteral("kiroku.csv")));
}

TEST_F(SaveChooser, cancellingGivesNoFile)
{
    whenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    // The proposed たろう.csv is not given back either, so a cancel cannot be taken for accepting
    // that name.
    EXPECT_EQ(prompter.chooseFileToSave(&owner, request()), std::nullopt);
}

} // namespace
} // namespace hakoron
