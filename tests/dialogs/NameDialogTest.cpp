/*
 * Drives NameAndFileDialog through its modes on real files in a scratch folder and checks what it
 * shows, what it hands back through choice(), what it leaves in the shared state and what it
 * changes on disk. Stage holds the folder, state, prompter and dialog. The fixture inherits it, so
 * a simple case uses these members directly, while several of the table-driven cases build a fresh
 * Stage for each row. A case puts its files, the child's name and the scripted answers in place
 * first, then opens the dialog, then types, clicks or presses keys. Where nothing may change, a
 * snapshot of the folder taken beforehand is compared with one taken afterwards.
 */
#include "dialogs/NameAndFileDialog.h"

#include "core/DataFolder.h"
#include "core/QuestionFile.h"
#include "core/UserRecordFile.h"
#include "history/LocalHistory.h"
#include "support/ForeignWords.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace hakoron {
namespace {

using testing::bytesOf;
using testing::PromptKind;
using testing::RecordedPrompt;
using testing::ScratchFolder;
using testing::ScriptedPrompter;

// Used for failure messages alone, so the wording is free to change.
std::string modeName(NameDialogMode mode)
{
    // Having no default label lets the compiler warn when an enumerator is added without a text
    // here. The "?" below is reached just for values that no case names.
    switch (mode) {
    case NameDialogMode::AddChild:
        return "add child";
    case NameDialogMode::SavePattern:
        return "save pattern";
    case NameDialogMode::ReadPattern:
        return "read pattern";
    case NameDialogMode::EditQuestions:
        return "edit questions";
    case NameDialogMode::ChooseQuestions:
        return "choose questions";
    }
    return "?";
}

// Needed wherever a literal holds Japanese: read as Latin-1, each UTF-8 byte would become a
// character of its own.
QString utf8Text(const char* utf8) { return QString::fromUtf8(utf8); }

// Keeps the given order. Comparing QStringLists depends on order, so an expectation such as
// texts({ "a", "b" }) also checks how a list is sorted.
QStringList texts(std::initializer_list<const char*> utf8)
{
    QStringList texts;
    for (const char* text : utf8)
        texts << utf8Text(text);
    return texts;
}

// Every file below a folder with its bytes, to show that nothing was changed.
std::map<QString, QByteArray> snapshot(const QString& folder)
{
    // A map sorts by path, so two snapshots compare equal no matter in which order the folder was
    // walked.
    std::map<QString, QByteArray> files;
    // Folders themselves are not entries, so an empty folder goes unnoticed. Hidden files are
    // included, so a file whose name starts with a dot would show up too.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened still gets an entry, so its appearing or vanishing makes a
        // difference between snapshots.
        files[path] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }
    return files;
}

// A question list whose questions hold one cube each, in the given columns.
QuestionList questionsWithCubeIn(std::initializer_list<int> columns)
{
    // Different columns give different records, so a mixed-up file shows. The same column may be
    // repeated: { 3, 3, 3 } gives three equal questions and differs from { 3 } by its count. The
    // path of the list stays unset.
    QuestionList list;
    for (int x : columns) {
        QuestionRecord record;
        record.filled(x, 1, 1) = 1;
        list.records.push_back(record);
    }
    return list;
}

// The exact content expected of a newly named question file: the bytes 1 and 0, then 128 zero
// bytes, 130 in all. Comparing raw bytes also catches anything extra at the end.
QByteArray oneEmptyQuestion() { return bytesOf({ 1, 0 }) + QByteArray(128, '\0'); }

// The controls that a mode shows or hides, in a fixed order.
const char* const ChangingControls[]
    = { "nameBox", "nameList", "withBlocksBox", "okButton", "cancelButton", "newQuestionFileButton" };

// A data folder, a state, a prompter and the dialog on them; one per case.
class Stage {
public:
    // The dialog finds its files through state.ProgramFolder, so this has to be set before any
    // dialog is made.
    Stage() { state.ProgramFolder = folder.folder(); }

    // Each call replaces the dialog, so choice() starts out empty again, while state, the files
    // and the recorded prompts carry over from the call before. Opening returns at once instead of
    // waiting for an answer, which lets the test work the controls afterwards.
    void open(NameDialogMode mode)
    {
        dialog = std::make_unique<NameAndFileDialog>(mode, state, prompter);
        dialog->open();
    }
    // The save dialog as block play opens it, offering the last pattern.
    void openToSave(const QString& offeredName, bool offeredWithBlocks)
    {
        // The offer is made to a dialog that is already open, so it has to reach the visible text
        // box and check box.
        open(NameDialogMode::SavePattern);
        dialog->offerPattern(offeredName, offeredWithBlocks);
    }
    // False both when nothing was chosen and when a choice was made that adds no new name, such as
    // overwriting a known child. Cases that need to tell these apart check choice() or isOpen() as
    // well.
    bool addedNewChild() const { return dialog->choice() && dialog->choice()->newChild; }

    template <typename Widget>
    Widget* control(const char* name) const
    {
        // Both the object name and the widget type have to match. Asking for QWidget finds a
        // control by its name alone, which the loops over mixed controls use.
        Widget* widget = dialog->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* textBox() const { return control<QLineEdit>("nameBox"); }
    QComboBox* list() const { return control<QComboBox>("nameList"); }
    QCheckBox* checkBox() const { return control<QCheckBox>("withBlocksBox"); }
    QLabel* prompt() const { return control<QLabel>("prompt"); }
    // The index is 0 for OK, 1 for cancel and 2 for the new question file; no other value is
    // valid. Calls such as click(2) all over the tests depend on this order.
    QPushButton* button(int index) const
    {
        const char* const names[] = { "okButton", "cancelButton", "newQuestionFileButton" };
        return control<QPushButton>(names[index]);
    }

    // click() does nothing on a disabled button but does work on a hidden one, so a case that
    // cares about visibility checks shownControls() separately.
    void click(int index) { button(index)->click(); }
    // Replaces the whole text, so nothing of a name refused earlier is left when the next one is
    // tried.
    void typeAndConfirm(const QString& name)
    {
        textBox()->setText(name);
        click(0);
    }
    static void press(QWidget* target, Qt::Key key, const QString& text = QString())
    {
        // The event goes straight to the target, so the test needs neither an active window nor
        // keyboard focus. sendEvent() handles it before returning and does not take ownership,
        // which is why it may live on the stack. A line edit inserts the event's text, not its key
        // code, so typing a letter needs both.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &event);
    }

    bool isOpen() const { return dialog->isVisible(); }
    QStringList items() const
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts << list()->itemText(i);
        return texts;
    }
    // isVisibleTo() tells whether a control would show if the dialog did, so the result does not
    // depend on the dialog itself being on screen. The names come out in the order of
    // ChangingControls, and expected lists must follow that order.
    QStringList shownControls() const
    {
        QStringList shown;
        for (const char* name : ChangingControls)
            if (control<QWidget>(name)->isVisibleTo(dialog.get()))
                shown << QLatin1String(name);
        return shown;
    }
    // Adding a child shows the same three controls, so this tells the naming state from the
    // choosing state just within the dialog for editing questions.
    bool inNamingState() const { return shownControls() == texts({ "nameBox", "okButton", "cancelButton" }); }
    bool inChoosingState() const
    {
        return shownControls() == texts({ "nameList", "okButton", "cancelButton", "newQuestionFileButton" })
            && dialog->windowTitle() == utf8Text("ハコロン？--【問題ファイル名選択】");
    }

    // The dialog is still there, waiting for a name, and has handed back nothing.
    void expectStillAsking() const
    {
        // isVisible() is stricter here than isVisibleTo(): the text box counts only if the dialog
        // around it is on screen as well.
        EXPECT_TRUE(isOpen());
        EXPECT_TRUE(textBox()->isVisible());
        EXPECT_FALSE(dialog->choice());
    }
    void expectOnlyPrompt(PromptKind kind, const QString& text, const QString& title) const
    {
        // The size has to be checked before front(), which is undefined on an empty list. A
        // failing ASSERT leaves this helper but not the calling test, whose later checks still
        // run.
        ASSERT_EQ(prompter.prompts().size(), 1u);
        const RecordedPrompt& asked = prompter.prompts().front();
        EXPECT_EQ(asked.kind, kind);
        EXPECT_EQ(asked.text, text);
        EXPECT_EQ(asked.title, title);
        // Each prompt must name the dialog as its owner, not the window behind it or none at all.
        EXPECT_EQ(asked.owner, dialog.get());
    }

    // The block count goes into the record's second number and also sets the length of the list,
    // so the two agree. The colours differ in blue: 3 blocks give rgb(10, 20, 30), (10, 20, 31)
    // and (10, 20, 32). The return type must be void because ASSERT_TRUE returns from the function
    // when it fails.
    void writeRecord(const QString& name, std::int16_t level, int blocks) const
    {
        ChildRecord record;
        record.UserRecord = UserRecord { level, static_cast<std::int16_t>(blocks), 0, 0 };
        for (int i = 0; i < blocks; ++i)
            record.MagicBlockList.append(rgb(10, 20, 30 + i));
        ASSERT_TRUE(writeUserRecordFile(folder.path(name + QStringLiteral(".dat")), record).ok());
    }
    void writeQuestions(const QString& name, const QuestionList& list) const
    {
        ASSERT_TRUE(writeQuestionFile(folder.path(name + QStringLiteral(".qes")), list).ok());
    }
    // The content "x" is no valid record, pattern or question list. It serves cases where just the
    // name matters, or where the bytes must be found unchanged; use writeRecord() or
    // writeQuestions() when the dialog has to read the file.
    void makeFiles(const QStringList& names) const
    {
        for (const QString& name : names)
            folder.write(name, "x");
    }
    // A data folder inside a plain file: nothing can be written there.
    void useUnwritableFolder()
    {
        // Creating a file below a plain file fails whatever rights the user has, so this also
        // works for an administrator, where a read-only folder might not. Call it before open().
        folder.write(QStringLiteral("plain"), "x");
        state.ProgramFolder = folder.path(QStringLiteral("plain")) + QLatin1Char('/');
    }
    // A folder with a file inside where a file is expected: it cannot be
    // replaced or deleted.
    void putFolderAt(const QString& name) const
    {
        // The folder has to exist before the file goes into it. That file also makes the folder
        // show up in snapshot(), which lists files and not folders.
        ASSERT_TRUE(QDir(folder.path(QString())).mkpath(name));
        folder.write(name + QStringLiteral("/inside"), "x");
    }

    // Members are destroyed in reverse order, so the dialog goes first, while the state and the
    // prompter it was given still exist. Keep the dialog last.
    ScratchFolder folder;
    SharedState state;
    ScriptedPrompter prompter;
    std::unique_ptr<NameAndFileDialog> dialog;
};

// GoogleTest makes a new fixture for each test, so each starts with an empty folder and a fresh
// state. Test bodies are classes derived from this one, so protected inheritance still gives them
// the helpers and the name Stage.
class NameDialog : public ::testing::Test, protected Stage { };

// ---- Window and controls

TEST_F(NameDialog, controlsStandAtTheirPlacesInAYellowWindowThatHoldsThemAll)
{
    // One question file is enough to make this mode open with its list. Its content is not looked
    // at, as OK is not clicked.
    makeFiles(texts({ "a.qes" }));
    open(NameDialogMode::EditQuestions);
    // The text box and the list share one rectangle; a mode shows one of them at a time. As an
    // example of the unit, the prompt's left edge of 64 is 960 twips.
    const struct {
        const char* name;
        QRect place; // twips / 15
    } places[] = {
        { "prompt", QRect(64, 8, 313, 17) },
        { "nameBox", QRect(104, 24, 249, 20) },
        { "nameList", QRect(104, 24, 249, 20) },
        { "withBlocksBox", QRect(112, 48, 233, 17) },
        { "okButton", QRect(32, 80, 73, 25) },
        { "cancelButton", QRect(160, 80, 73, 25) },
        { "newQuestionFileButton", QRect(272, 80, 137, 25) },
    };
    EXPECT_EQ(dialog->size(), QSize(420, 112));
    // Equal smallest and largest sizes mean that the user cannot resize the window.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    for (const auto& expected : places) {
        const QWidget* widget = control<QWidget>(expected.name);
        EXPECT_EQ(widget->geometry(), expected.place) << expected.name;
        EXPECT_TRUE(dialog->rect().contains(widget->geometry())) << expected.name;
        // QFontInfo names the font really in use, not the one asked for, so this fails when the
        // font is not available and another is put in its place.
        EXPECT_EQ(QFontInfo(widget->font()).family(), QStringLiteral("IPAPGothic")) << expected.name;
        EXPECT_EQ(widget->font().pixelSize(), 12) << expected.name;
    }
    EXPECT_TRUE(dialog->autoFillBackground());
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(255, 255, 0));
    // Asks through the check box's own background role, since that need not be the role the window
    // paints with.
    EXPECT_EQ(checkBox()->palette().color(checkBox()->backgroundRole()), QColor(255, 255, 0));
    EXPECT_EQ(prompt()->alignment(), Qt::AlignCenter);
    EXPECT_FALSE(list()->isEditable());
    EXPECT_EQ(checkBox()->text(), utf8Text("つかうブロックもきろくする"));
    EXPECT_EQ(button(0)->text(), utf8Text("OK(&O)"));
    EXPECT_EQ(button(1)->text(), utf8Text("ｷｬﾝｾﾙ(&C)"));
    EXPECT_EQ(button(2)->text(), utf8Text("新規問題登録(&A)"));
    // The result is non-zero if either hint is set, so neither a minimize nor a maximize button is
    // allowed.
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(NameDialog, opensInTheMiddleOfTheScreenNotOverItsOwner)
{
    QWidget owner;
    // QDialog centres on its parent by default. A small owner in the corner puts that place far
    // from the middle of the screen, so the two cannot be confused.
    owner.setGeometry(0, 0, 200, 100);
    owner.show();
    NameAndFileDialog shown(NameDialogMode::AddChild, state, prompter, &owner);
    shown.open();
    // The whole screen counts, including parts that a task bar may cover, and the window is
    // measured with its frame. On a screen 800 wide, a frame 420 wide belongs at (800 - 420) / 2 =
    // 190 from the left.
    const QRect screen = shown.screen()->geometry();
    const QRect outside = shown.frameGeometry();
    EXPECT_EQ(outside.left() - screen.left(), (screen.width() - outside.width()) / 2);
    EXPECT_EQ(outside.top() - screen.top(), (screen.height() - outside.height()) / 2);
}

TEST_F(NameDialog, eachModeOpensWithItsCaptionPromptControlsAndList)
{
    // The files are given out of order, B before A and b before a, so the expected items also show
    // that the list is sorted. Files of another kind, such as c.dat, must not turn up. By its name
    // alone, たろうこX.ptn could also be たろう's pattern こX, which makes that row the hard one.
    const struct {
        NameDialogMode mode;
        QStringList files;
        const char* caption;
        const char* prompt;
        QStringList shown;
        QStringList items;
    } cases[] = {
        { NameDialogMode::AddChild,
          {},
          "ハコロン？--【なまえとうろく】",
          "あなたの なまえ を いれてね！",
          texts({ "nameBox", "okButton", "cancelButton" }),
          {} },
        { NameDialogMode::SavePattern,
          {},
          "ハコロン？--【マジックブロックきろくパターンめい せってい】",
          "きろくするパターンめい を いれてね！",
          texts({ "nameBox", "withBlocksBox", "okButton", "cancelButton" }),
          {} },
        // Only the playing child's patterns: たろうこX.ptn belongs to たろうこ.
        { NameDialogMode::ReadPattern,
          texts({ "たろう.dat", "たろうこ.dat", "たろうB.ptn", "たろうA.ptn", "たろうこX.ptn", "じろうC.ptn",
                  "たろう.wrg" }),
          "ハコロン？--【マジックブロックよみこみパターンめい せんたく】", "よみこむパターンめい を せんたくしてね！",
          texts({ "nameList", "okButton", "cancelButton" }), texts({ "A", "B" }) },
        { NameDialogMode::ReadPattern,
          texts({ "たろう.dat", "じろうC.ptn" }),
          "ハコロン？--【マジックブロックよみこみパターンめい せんたく】",
          "パターンは きろくされていません！",
          texts({ "cancelButton" }),
          {} },
        { NameDialogMode::ChooseQuestions, texts({ "b.qes", "a.qes", "c.dat" }), "ハコロン？--【もんだい せんたく】",
          "べんきょうする もんだいを えらんでね！", texts({ "nameList", "okButton", "cancelButton" }),
          texts({ "a", "b" }) },
        { NameDialogMode::ChooseQuestions,
          texts({ "c.dat" }),
          "",
          "つくられた もんだいは ないよ！",
          texts({ "cancelButton" }),
          {} },
        { NameDialogMode::EditQuestions, texts({ "b.qes", "a.qes" }), "ハコロン？--【問題ファイル名選択】",
          "変更する問題ファイル名を 選択して下さい！",
          texts({ "nameList", "okButton", "cancelButton", "newQuestionFileButton" }), texts({ "a", "b" }) },
        { NameDialogMode::EditQuestions,
          {},
          "ハコロン？--【問題ファイル名登録】",
          "登録する問題ファイル名を 入力して下さい！",
          texts({ "nameBox", "okButton", "cancelButton" }),
          {} },
    };
    for (const auto& c : cases) {
        // A new folder for each row keeps the files of one row from being listed in the next.
        Stage stage;
        stage.makeFiles(c.files);
        stage.state.Child.Name = utf8Text("たろう");
        stage.open(c.mode);
        // Several modes occur twice, with and without files, so the mode alone would not tell
        // which row failed.
        const std::string where = modeName(c.mode) + " with " + c.files.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(stage.dialog->windowTitle(), utf8Text(c.caption)) << where;
        EXPECT_EQ(stage.prompt()->text(), utf8Text(c.prompt)) << where;
        EXPECT_EQ(stage.shownControls(), c.shown) << where;
        EXPECT_EQ(stage.items(), c.items) << where;
        // The first entry is selected at once, so OK works without touching the list. Qt reports
        // -1 when there is nothing to select.
        EXPECT_EQ(stage.list()->currentIndex(), c.items.isEmpty() ? -1 : 0) << where;
        // Checked even where the button is hidden, so showing it later is enough to make it
        // usable.
        EXPECT_TRUE(stage.button(2)->isEnabled()) << where;
    }
}

TEST_F(NameDialog, savingOffersTheLastPatternNameAndCheckBoxState)
{
    const struct {
        const char* name;
        bool withBlocks;
    } cases[] = { { "", false }, { "おしろ", true }, { "とう", false } };
    // The last row follows one with a tick, so it also shows that the tick comes from the offer
    // and does not linger from the dialog before.
    for (const auto& c : cases) {
        openToSave(utf8Text(c.name), c.withBlocks);
        EXPECT_EQ(textBox()->text(), utf8Text(c.name));
        EXPECT_EQ(checkBox()->isChecked(), c.withBlocks) << c.name;
    }
}

// ---- Names that are refused: a message, the dialog stays, nothing is written

TEST_F(NameDialog, aRefusedNameShowsWhyAndChangesNothing)
{
    // With 60 letters for the pattern and 4 for ".ptn", the file name comes to 264 characters,
    // past the 255 that common file systems allow. Without the child's name it would be 64.
    const QString longChild(200, QLatin1Char('c'));
    // Taken from the program's own name check, so the case tests that the dialog passes this
    // message on and does not fix its wording. The dereference relies on a name of 300 letters
    // being refused. Rows below use the same approach.
    const QString tooLong = *fileNameProblem(QString(300, QLatin1Char('a')), QString());
    const struct {
        NameDialogMode mode;
        QString child;
        QStringList files;
        QString typed;
        QString text;
        QString title;
    } cases[] = {
        { NameDialogMode::AddChild, {}, {}, {}, utf8Text("なまえをいれてね！"), utf8Text("なまえがはいってません") },
        { NameDialogMode::SavePattern,
          utf8Text("たろう"),
          {},
          {},
          utf8Text("パターンめいを いれてね！"),
          utf8Text("パターンめいが はいってません！") },
        { NameDialogMode::EditQuestions,
          {},
          {},
          {},
          utf8Text("問題ファイル名を入力してください！"),
          utf8Text("問題ファイル名未入力") },
        // Spaces alone would be listed as a blank line.
        { NameDialogMode::AddChild,
          {},
          {},
          utf8Text(" "),
          utf8Text("なまえをいれてね！"),
          utf8Text("なまえがはいってません") },
        { NameDialogMode::SavePattern,
          utf8Text("たろう"),
          {},
          utf8Text("　"),
          utf8Text("パターンめいを いれてね！"),
          utf8Text("パターンめいが はいってません！") },
        { NameDialogMode::EditQuestions,
          {},
          {},
          utf8Text(" 　 "),
          utf8Text("問題ファイル名を入力してください！"),
          utf8Text("問題ファイル名未入力") },
        // So would names that only look blank: no-break, em and zero-width spaces, a byte order mark.
        { NameDialogMode::AddChild,
          {},
          {},
          QStringLiteral("\u00A0\u00A0"),
          utf8Text("なまえをいれてね！"),
          utf8Text("なまえがはいってません") },
        { NameDialogMode::AddChild,
          {},
          {},
          QStringLiteral("\u200B"),
          utf8Text("なまえをいれてね！"),
          utf8Text("なまえがはいってません") },
        { NameDialogMode::SavePattern,
          utf8Text("たろう"),
          {},
          QStringLiteral("\u2003\u200B\u3000"),
          utf8Text("パターンめいを いれてね！"),
          utf8Text("パターンめいが はいってません！") },
        { NameDialogMode::EditQuestions,
          {},
          {},
          QStringLiteral("\uFEFF \u00A0"),
          utf8Text("問題ファイル名を入力してください！"),
          utf8Text("問題ファイル名未入力") },
        { NameDialogMode::AddChild,
          {},
          {},
          utf8Text("../はなこ"),
          *fileNameProblem(utf8Text("../はなこ"), {}),
          NameRefusedTitle },
        { NameDialogMode::AddChild,
          {},
          {},
          utf8Text(".はなこ"),
          *fileNameProblem(utf8Text(".はなこ"), {}),
          NameRefusedTitle },
        { NameDialogMode::AddChild,
          {},
          {},
          utf8Text("はな\tこ"),
          utf8Text("その なまえには つかえない もじが はいっています。べつの なまえに してね！"),
          NameRefusedTitle },
        { NameDialogMode::AddChild, {}, {}, QString(300, QLatin1Char('a')), tooLong, NameRefusedTitle },
        { NameDialogMode::SavePattern,
          utf8Text("たろう"),
          {},
          utf8Text("a/b"),
          *fileNameProblem(utf8Text("a/b"), {}),
          NameRefusedTitle },
        // The pattern name alone would fit; with the child's name in front it does not.
        { NameDialogMode::SavePattern, longChild, {}, QString(60, QLatin1Char('p')), tooLong, NameRefusedTitle },
        // Tarokoab.ptn would read as Taroko's pattern "ab".
        { NameDialogMode::SavePattern, utf8Text("Taro"), texts({ "Taro.dat", "Taroko.dat" }), utf8Text("koab"),
          *patternNameProblem(utf8Text("Taro"), utf8Text("koab"), texts({ "Taro", "Taroko" })), NameRefusedTitle },
        { NameDialogMode::EditQuestions,
          {},
          {},
          utf8Text("x\\y"),
          *fileNameProblem(utf8Text("x\\y"), {}, Reader::Adult),
          QuestionFileNameRefusedTitle },
        // A new child Taroko would take over Taro's pattern "koab".
        { NameDialogMode::AddChild,
          {},
          texts({ "Taro.dat", "Tarokoab.ptn" }),
          utf8Text("Taroko"),
          NameTakesOthersPatternsText,
          NameRefusedTitle },
    };
    for (const auto& c : cases) {
        Stage stage;
        stage.makeFiles(c.files);
        // Has to come after makeFiles() and before the dialog opens, so that a change made while
        // opening would be caught too.
        const auto before = snapshot(stage.folder.folder());
        stage.state.Child.Name = c.child;
        stage.open(c.mode);
        stage.typeAndConfirm(c.typed);

        // Puts the mode and the start of the typed name on each failure below, also on those
        // inside the helpers. The cut at 20 characters keeps the 300-letter name out of the
        // output.
        SCOPED_TRACE(modeName(c.mode) + " \"" + c.typed.left(20).toStdString() + "\"");
        stage.expectStillAsking();
        EXPECT_EQ(stage.state.Child.Name, c.child);
        EXPECT_FALSE(stage.addedNewChild());
        EXPECT_EQ(snapshot(stage.folder.folder()), before);
        stage.expectOnlyPrompt(PromptKind::Message, c.text, c.title);
    }
}

// ---- Overwriting: No keeps everything, Yes goes on

TEST_F(NameDialog, answeringNoToOverwritingKeepsTheDialogOpenAndTheFilesAsTheyWere)
{
    const struct {
        NameDialogMode mode;
        QStringList files;
        const char* typed;
        const char* text;
        const char* title;
    } cases[] = {
        { NameDialogMode::AddChild, texts({ "Taro.dat", "Taro.wrg", "TaroA.ptn" }), "Taro",
          "このなまえはだれかがいれています。まえのデータをけしてもいいですか？", "まえのデータをけしますよ" },
        { NameDialogMode::SavePattern, texts({ "TaroA.ptn" }), "A", "このパターンめいに うわがきしてもいいですか？",
          "まえのデータをけしますよ" },
        { NameDialogMode::EditQuestions, texts({ "a.qes", "b.qes" }), "b",
          "この問題ファイル名は使用されています。前のデータを消して上書きしてもよろしいですか？",
          "問題ファイル消去確認" },
    };
    for (const auto& c : cases) {
        Stage stage;
        stage.makeFiles(c.files);
        const auto before = snapshot(stage.folder.folder());
        // The answer has to be waiting before OK is clicked, because the question is asked and
        // answered within that click.
        stage.prompter.answerNo();
        // Needed for the pattern row: the child Taro and the pattern A together make TaroA.ptn,
        // the file already there.
        stage.state.Child.Name = utf8Text("Taro");
        stage.open(c.mode);
        // As question files exist, this mode opens with the list; the new-file button has to be
        // clicked before a name can be typed.
        if (c.mode == NameDialogMode::EditQuestions)
            stage.click(2);
        stage.typeAndConfirm(utf8Text(c.typed));

        SCOPED_TRACE(modeName(c.mode));
        stage.expectStillAsking();
        EXPECT_TRUE(stage.state.Quiz.Questions.QuestionFilePath.isEmpty());
        EXPECT_EQ(stage.state.Child.Name, utf8Text("Taro"));
        EXPECT_FALSE(stage.addedNewChild());
        EXPECT_EQ(snapshot(stage.folder.folder()), before);
        stage.expectOnlyPrompt(PromptKind::Confirmation, utf8Text(c.text), utf8Text(c.title));
    }
}

// ---- "TD": adding a child

TEST_F(NameDialog, aNewChildGetsALevelOneRecordWithTheSettingsInForce)
{
    // The child before has values that differ from a fresh start, level 5, counters and two
    // blocks, so anything carried over to the new child would show.
    state.Child.Name = utf8Text("じろう");
    state.Child.UserRecord = UserRecord { 5, 2, 3, 1 };
    state.Child.MagicBlockList.append(rgb(1, 2, 3));
    state.Child.MagicBlockList.append(rgb(4, 5, 6));
    state.Child.Settings
        = Settings { HiddenCubes::Asked, true, false, true, MusicKind::Wave, QStringLiteral("/music/song.wav") };
    open(NameDialogMode::AddChild);
    typeAndConfirm(utf8Text("はなこ"));

    EXPECT_FALSE(isOpen());
    ASSERT_TRUE(dialog->choice());
    EXPECT_TRUE(addedNewChild());
    EXPECT_EQ(dialog->choice()->name, utf8Text("はなこ"));
    // The folder's path already ends in a slash, so the file name is joined on directly.
    EXPECT_EQ(dialog->choice()->filePath, folder.folder() + utf8Text("はなこ.dat"));
    EXPECT_EQ(state.Child.Name, utf8Text("はなこ"));
    EXPECT_EQ(state.Child.RecordFile, folder.folder() + utf8Text("はなこ.dat"));
    EXPECT_EQ(state.Child.UserRecord, (UserRecord { 1, 0, 0, 0 }));
    EXPECT_TRUE(state.Child.MagicBlockList.empty());
    const ReadResult<ChildRecord> written = readUserRecordFile(folder.path(utf8Text("はなこ.dat")));
    ASSERT_TRUE(written.ok());
    // Reading the file back shows that it is a valid record. Level, counters and blocks start
    // afresh, while the settings in the file must equal those in state.
    EXPECT_EQ(written.value(), (ChildRecord { UserRecord { 1, 0, 0, 0 }, MagicBlockList {}, state.Child.Settings }));
    EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(NameDialog, yesForAKnownNameDeletesOnlyThatChildsOldDataAndMakesTheRecordNew)
{
    // Taroko begins with the letters of Taro, so deleting everything that matches Taro* would take
    // Taroko's files along. The old level 5 and its 3 blocks differ from a new record, which shows
    // that Taro.dat was really replaced.
    writeRecord(QStringLiteral("Taro"), 5, 3);
    writeRecord(QStringLiteral("Taroko"), 4, 1);
    writeRecord(QStringLiteral("Jiro"), 2, 0);
    makeFiles(texts({ "Taro.wrg", "TaroA.ptn", "Taro1.ptn", "Taroko.wrg", "Taroko1.ptn", "JiroA.ptn", "notes.txt" }));
    const auto before = snapshot(folder.folder());
    prompter.answerYes();
    open(NameDialogMode::AddChild);
    typeAndConfirm(QStringLiteral("Taro"));

    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(addedNewChild()); // the title lists Taro already
    EXPECT_EQ(dialog->choice()->name, QStringLiteral("Taro"));
    EXPECT_EQ(state.Child.Name, QStringLiteral("Taro"));
    for (const char* gone : { "Taro.wrg", "TaroA.ptn", "Taro1.ptn" })
        EXPECT_FALSE(folder.exists(utf8Text(gone))) << gone;
    // The kept files must hold their old bytes, not merely exist. at() throws for a path that the
    // snapshot lacks, where operator[] would quietly add an empty entry.
    for (const char* kept : { "Taroko.dat", "Taroko.wrg", "Taroko1.ptn", "Jiro.dat", "JiroA.ptn", "notes.txt" })
        EXPECT_EQ(folder.read(utf8Text(kept)), before.at(folder.path(utf8Text(kept)))) << kept;
    const ReadResult<ChildRecord> record = readUserRecordFile(folder.path(QStringLiteral("Taro.dat")));
    ASSERT_TRUE(record.ok());
    EXPECT_EQ(record.value().UserRecord, (UserRecord { 1, 0, 0, 0 }));
    EXPECT_TRUE(record.value().MagicBlockList.empty());
}

// A name given again starts a new child: the learning record must not keep
// the answers of the child before.
class NameDialogWithHistory : public NameDialog {
protected:
    void recordAnswerOf(const QString& child)
    {
        // The answers differ in the child alone; the time and the heap are the same for each and
        // play no part in what is forgotten.
        AnswerRecord answer;
        answer.child = child;
        answer.answeredAt = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
        answer.heap = QString(64, QLatin1Char('0'));
        ASSERT_TRUE(history.recorder.record(answer));
    }
    // Taro's record has to be on disk already, otherwise no overwriting question comes up. The
    // dialog gets the recorder after open(), which creates it, and before OK, which uses it.
    void overwriteTaro()
    {
        prompter.answerYes();
        open(NameDialogMode::AddChild);
        dialog->forgetHistoryIn(history.recorder);
        typeAndConfirm(QStringLiteral("Taro"));
    }

    // The folder belongs to the base class and so exists before this member is made. Making it
    // must not create the file yet, because tests below first put a folder or a file of their own
    // at this path.
    LocalHistory history { historyFilePath(folder.folder()) };
};

TEST_F(NameDialogWithHistory, overwritingAChildForgetsExactlyThatChildsAnswers)
{
    writeRecord(QStringLiteral("Taro"), 5, 3);
    // Taro has two answers, and both must go. Taroko shares the beginning of the name and taro
    // differs just in case, so the child has to be matched by the whole name, case included.
    for (const QString& child : texts({ "Taro", "Taro", "Taroko", "taro" }))
        recordAnswerOf(child);
    overwriteTaro();

    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(history.answers.answersOf(QStringLiteral("Taro")).empty());
    EXPECT_EQ(history.answers.answersOf(QStringLiteral("Taroko")).size(), 1u);
    EXPECT_EQ(history.answers.answersOf(QStringLiteral("taro")).size(), 1u);
}

TEST_F(NameDialogWithHistory, answersThatCannotBeForgottenKeepTheOldChildWhole)
{
    writeRecord(QStringLiteral("Taro"), 5, 3);
    makeFiles(texts({ "Taro.wrg" }));
    // A folder stands where the learning record belongs, so the answers cannot be removed.
    // Taro.dat and Taro.wrg could be deleted, yet must survive: the history has to be dealt with
    // before any file is lost.
    putFolderAt(QStringLiteral("hakoron-history.sqlite"));
    const auto before = snapshot(folder.folder());
    overwriteTaro();

    EXPECT_TRUE(isOpen());
    // The first prompt is the overwriting question, answered with Yes; the second reports the
    // failure.
    ASSERT_EQ(prompter.prompts().size(), 2u);
    EXPECT_EQ(prompter.prompts()[1].text, OldDataUndeletableText);
    EXPECT_EQ(snapshot(folder.folder()), before);
    EXPECT_TRUE(state.Child.Name.isEmpty());
}

// A file in the record's place that is no database holds no answers of the
// child; it neither stops the new start nor is touched.
TEST_F(NameDialogWithHistory, aFileThatIsNoLearningRecordDoesNotStopTheNewStart)
{
    writeRecord(QStringLiteral("Taro"), 5, 3);
    // The file must not be empty, since SQLite takes an empty file for a new, empty database.
    folder.write(QStringLiteral("hakoron-history.sqlite"), "a shopping list");
    overwriteTaro();

    EXPECT_FALSE(isOpen());
    EXPECT_EQ(state.Child.Name, QStringLiteral("Taro"));
    EXPECT_EQ(folder.read(QStringLiteral("hakoron-history.sqlite")), QByteArray("a shopping list"));
}

// Nor does a record cut short, which the program never reads again.
TEST_F(NameDialogWithHistory, aDamagedLearningRecordDoesNotStopTheNewStart)
{
    writeRecord(QStringLiteral("Taro"), 5, 3);
    // A real learning record is made in a folder of its own and then copied over cut short, so the
    // history under test has not touched the file before.
    const ScratchFolder elsewhere;
    {
        // The inner block ends the history's life before its file is read, so that it no longer
        // has the file in use.
        LocalHistory earlier(historyFilePath(elsewhere.folder()));
        AnswerRecord answer;
        answer.child = QStringLiteral("Taro");
        answer.answeredAt = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
        ASSERT_TRUE(earlier.recorder.record(answer));
    }
    // The first 3000 bytes include the 100-byte header by which SQLite knows its files. This is
    // therefore a database with its end missing, unlike the plain text in the case above.
    const QByteArray cut = elsewhere.read(QStringLiteral("hakoron-history.sqlite")).left(3000);
    folder.write(QStringLiteral("hakoron-history.sqlite"), cut);
    overwriteTaro();

    EXPECT_FALSE(isOpen());
    EXPECT_EQ(state.Child.Name, QStringLiteral("Taro"));
    // Tells a damaged record apart from one that was simply absent, and the bytes compared next
    // show that it was not repaired or replaced.
    EXPECT_EQ(history.file.condition(), HistoryCondition::Damaged);
    EXPECT_EQ(folder.read(QStringLiteral("hakoron-history.sqlite")), cut);
}

TEST_F(NameDialog, aRecordThatCannotBeWrittenIsReportedAndTheCurrentChildStays)
{
    // Has to come before open(), as it redirects the folder the dialog works in.
    useUnwritableFolder();
    state.Child.Name = utf8Text("じろう");
    state.Child.UserRecord = UserRecord { 5, 0, 0, 0 };
    open(NameDialogMode::AddChild);
    typeAndConfirm(utf8Text("はなこ"));

    EXPECT_TRUE(isOpen());
    expectOnlyPrompt(PromptKind::Message, RecordUnwritableText, UnwritableTitle);
    EXPECT_FALSE(addedNewChild());
    // The state may switch to the new child just once the record is on disk. Otherwise the program
    // would go on with a child that has no file.
    EXPECT_EQ(state.Child.Name, utf8Text("じろう"));
    EXPECT_EQ(state.Child.UserRecord, (UserRecord { 5, 0, 0, 0 }));
    EXPECT_EQ(folder.read(QStringLiteral("plain")), QByteArray("x"));
}

TEST_F(NameDialog, oldDataThatCannotBeDeletedIsReportedAndNoRecordIsWritten)
{
    writeRecord(QStringLiteral("Taro"), 5, 3);
    // The folder makes one of Taro's files undeletable while TaroA.ptn and Taro.dat are ordinary
    // files. The snapshot below must still match, so a single failure may not leave a child half
    // deleted.
    putFolderAt(QStringLiteral("Taro.wrg"));
    makeFiles(texts({ "TaroA.ptn" }));
    const auto before = snapshot(folder.folder());
    prompter.answerYes();
    open(NameDialogMode::AddChild);
    typeAndConfirm(QStringLiteral("Taro"));

    EXPECT_TRUE(isOpen());
    // The overwriting question comes first and the report second, so the report is at index 1.
    ASSERT_EQ(prompter.prompts().size(), 2u);
    EXPECT_EQ(prompter.prompts()[1].text, OldDataUndeletableText);
    EXPECT_EQ(prompter.prompts()[1].title, UndeletableTitle);
    EXPECT_EQ(snapshot(folder.folder()), before);
    EXPECT_TRUE(state.Child.Name.isEmpty());
}

// ---- "S" and "R": patterns

TEST_F(NameDialog, savingHandsBackThePathTheNameAndTheCheckBoxAsLeft)
{
    // The offered tick and the one left at the end differ in two of the rows, so handing back the
    // offered value instead of the current one would fail.
    const struct {
        bool offered;
        bool taken;
    } cases[] = { { false, true }, { true, false }, { true, true } };
    for (const auto& c : cases) {
        state.Child.Name = utf8Text("たろう");
        openToSave(utf8Text("まえ"), c.offered);
        checkBox()->setChecked(c.taken);
        typeAndConfirm(utf8Text("いえ"));

        EXPECT_FALSE(isOpen());
        ASSERT_TRUE(dialog->choice());
        // The path joins the child's name, the pattern name and the ending: たろう and いえ give
        // たろういえ.ptn. The name handed back is the pattern's alone.
        EXPECT_EQ(dialog->choice()->filePath, folder.folder() + utf8Text("たろういえ.ptn"));
        EXPECT_EQ(dialog->choice()->name, utf8Text("いえ"));
        EXPECT_EQ(dialog->choice()->withBlocks, c.taken) << c.offered;
    }
    // The play screen writes the pattern; the dialog only names it.
    EXPECT_TRUE(snapshot(folder.folder()).empty());
}

TEST_F(NameDialog, yesToOverwritingAPatternConfirmsIt)
{
    state.Child.Name = utf8Text("たろう");
    makeFiles(texts({ "たろうA.ptn" }));
    prompter.answerYes();
    open(NameDialogMode::SavePattern);
    typeAndConfirm(QStringLiteral("A"));

    EXPECT_FALSE(isOpen());
    ASSERT_TRUE(dialog->choice());
    EXPECT_EQ(dialog->choice()->filePath, folder.folder() + utf8Text("たろうA.ptn"));
    // Yes is just a confirmation; the old pattern must stay intact until someone writes the new
    // one.
    EXPECT_EQ(folder.read(utf8Text("たろうA.ptn")), QByteArray("x"));
}

TEST_F(NameDialog, readingHandsBackThePathAndNameOfTheChosenPattern)
{
    state.Child.Name = utf8Text("たろう");
    makeFiles(texts({ "たろう.dat", "たろうA.ptn", "たろうB.ptn" }));
    open(NameDialogMode::ReadPattern);
    // Picks the second entry, as the first is selected from the start and would hide a dialog that
    // ignores the choice. The list is sorted, so index 1 is B.
    list()->setCurrentIndex(1);
    click(0);

    EXPECT_FALSE(isOpen());
    ASSERT_TRUE(dialog->choice());
    EXPECT_EQ(dialog->choice()->filePath, folder.folder() + utf8Text("たろうB.ptn"));
    EXPECT_EQ(dialog->choice()->name, QStringLiteral("B"));
}

// ---- "QD2" and "QD": question files

TEST_F(NameDialog, okReadsTheChosenQuestionFile)
{
    for (const NameDialogMode mode : { NameDialogMode::ChooseQuestions, NameDialogMode::EditQuestions }) {
        Stage stage;
        stage.writeQuestions(QStringLiteral("a"), questionsWithCubeIn({ 1 }));
        // The files differ in both count and columns, so records of one under the path of the
        // other would be noticed.
        stage.writeQuestions(QStringLiteral("b"), questionsWithCubeIn({ 2, 3, 4 }));
        stage.open(mode);
        stage.list()->setCurrentIndex(1);
        stage.click(0);

        EXPECT_FALSE(stage.isOpen()) << modeName(mode);
        ASSERT_TRUE(stage.dialog->choice()) << modeName(mode);
        EXPECT_EQ(stage.dialog->choice()->questions.QuestionFilePath, stage.folder.folder() + QStringLiteral("b.qes"))
            << modeName(mode);
        EXPECT_EQ(stage.dialog->choice()->questions.records, questionsWithCubeIn({ 2, 3, 4 }).records)
            << modeName(mode);
    }
}

TEST_F(NameDialog, aQuestionFileThatCannotBeReadIsReportedAndTheListIsKept)
{
    for (const NameDialogMode mode : { NameDialogMode::ChooseQuestions, NameDialogMode::EditQuestions }) {
        Stage stage;
        // The name is still listed, because the content is read when OK is clicked. As the single
        // entry it is already selected.
        stage.folder.write(QStringLiteral("broken.qes"), bytesOf({ 2, 0, 1 }));
        // The state holds a recognisable list and path beforehand, so a failed read that empties
        // or half fills it would show.
        stage.state.Quiz.Questions = questionsWithCubeIn({ 4, 4 });
        stage.state.Quiz.Questions.QuestionFilePath = QStringLiteral("before.qes");
        stage.open(mode);
        stage.click(0);

        SCOPED_TRACE(modeName(mode));
        EXPECT_TRUE(stage.isOpen());
        EXPECT_FALSE(stage.dialog->choice());
        EXPECT_EQ(stage.state.Quiz.Questions.records, questionsWithCubeIn({ 4, 4 }).records);
        EXPECT_EQ(stage.state.Quiz.Questions.QuestionFilePath, QStringLiteral("before.qes"));
        EXPECT_EQ(stage.folder.read(QStringLiteral("broken.qes")), bytesOf({ 2, 0, 1 }));
        // The editor's dialog speaks to the adult, the quiz's to the child.
        if (mode == NameDialogMode::EditQuestions)
            stage.expectOnlyPrompt(PromptKind::Message, QuestionFileUnreadableForAdultsText, UnreadableForAdultsTitle);
        else
            stage.expectOnlyPrompt(PromptKind::Message, QuestionFileUnreadableText, UnreadableTitle);
    }
}

// The editor's dialog is for the adult who makes question sets: both its
// states and each of its messages are Japanese, in kanji.
TEST_F(NameDialog, theQuestionFileDialogSpeaksToTheAdultInJapanese)
{
    Stage stage;
    stage.folder.write(QStringLiteral("かず.qes"), encodeQuestionRecords({ QuestionRecord {} }));
    stage.folder.write(QStringLiteral("こわれ.qes"), bytesOf({ 2, 0, 1 }));
    stage.prompter.answerNo();
    stage.open(NameDialogMode::EditQuestions);
    // The texts are collected twice, here in the choosing state and again after click(2) in the
    // naming state, because the two states have different captions and prompts.
    QStringList shown = testing::textsShownBy(*stage.dialog);
    // Looks the entry up by its text, so the case does not depend on how the two names are sorted.
    stage.list()->setCurrentIndex(stage.list()->findText(QStringLiteral("こわれ")));
    stage.click(0);
    stage.click(2);
    shown << testing::textsShownBy(*stage.dialog);
    // Each of these leaves the dialog waiting for a name, so the next can be typed at once. With
    // the unreadable file before, that makes 1 + 3 = 4 prompts: unreadable, no name, name refused,
    // and the overwriting question answered with No.
    for (const char* typed : { "", "x/y", "かず" })
        stage.typeAndConfirm(QString::fromUtf8(typed));
    ASSERT_EQ(stage.prompter.prompts().size(), 4u);
    for (const RecordedPrompt& prompt : stage.prompter.prompts()) {
        shown << prompt.text << prompt.title;
        // This wording belongs to the messages for the child.
        EXPECT_FALSE(prompt.text.contains(QStringLiteral("いれてね"))) << prompt.text.toStdString();
    }
    EXPECT_EQ(testing::foreignWordsReport(shown), "");
}

TEST_F(NameDialog, withNothingToChooseCancelClosesAndAnswersNothing)
{
    // Question editing opens in the naming state here. With no file there is no list to go back
    // to, so cancel must close the dialog instead of switching states as it does once a file
    // exists.
    for (const NameDialogMode mode :
         { NameDialogMode::EditQuestions, NameDialogMode::ChooseQuestions, NameDialogMode::ReadPattern }) {
        state.Child.Name = utf8Text("たろう");
        open(mode);
        click(1);
        EXPECT_FALSE(isOpen()) << modeName(mode);
        EXPECT_FALSE(dialog->choice()) << modeName(mode);
    }
    EXPECT_TRUE(snapshot(folder.folder()).empty());
}

TEST_F(NameDialog, aNewQuestionFileHoldsOneEmptyQuestionAndIsSelectedForOk)
{
    // The existing names b and d leave a gap for c, which shows that the new name is sorted in and
    // not put at the end.
    writeQuestions(QStringLiteral("b"), questionsWithCubeIn({ 1 }));
    writeQuestions(QStringLiteral("d"), questionsWithCubeIn({ 2 }));
    open(NameDialogMode::EditQuestions);
    click(2);
    EXPECT_TRUE(inNamingState());
    // focusWidget() works within the dialog and does not need its window to be active.
    EXPECT_EQ(dialog->focusWidget(), textBox());
    typeAndConfirm(QStringLiteral("c"));

    // The file is written as soon as the name is confirmed. This first OK goes back to the list
    // without choosing anything; a second OK then opens the file.
    EXPECT_EQ(folder.read(QStringLiteral("c.qes")), oneEmptyQuestion());
    EXPECT_EQ(items(), texts({ "b", "c", "d" }));
    EXPECT_EQ(list()->currentText(), QStringLiteral("c"));
    EXPECT_TRUE(inChoosingState());
    EXPECT_EQ(dialog->focusWidget(), button(0));
    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(dialog->choice());

    click(0);
    EXPECT_FALSE(isOpen());
    ASSERT_TRUE(dialog->choice());
    EXPECT_EQ(dialog->choice()->questions.QuestionFilePath, folder.folder() + QStringLiteral("c.qes"));
    ASSERT_EQ(dialog->choice()->questions.count(), 1);
    // record() counts from 1, so this is the first and only question.
    EXPECT_EQ(dialog->choice()->questions.record(1), QuestionRecord {});
}

TEST_F(NameDialog, withNoQuestionFileItOpensNamingAndTheFirstFileCanBeOpened)
{
    open(NameDialogMode::EditQuestions);
    EXPECT_TRUE(inNamingState());
    typeAndConfirm(utf8Text("さんすう"));
    // The first file turns naming into choosing, and with a single entry it is selected without
    // further clicks.
    EXPECT_TRUE(inChoosingState());
    EXPECT_EQ(items(), texts({ "さんすう" }));
    EXPECT_EQ(list()->currentIndex(), 0);

    click(0);
    ASSERT_TRUE(dialog->choice());
    EXPECT_EQ(dialog->choice()->questions.QuestionFilePath, folder.folder() + utf8Text("さんすう.qes"));
    EXPECT_EQ(dialog->choice()->questions.count(), 1);
}

TEST_F(NameDialog, overwritingAQuestionFileKeepsTheSelectionSoOkOpensTheSelectedFile)
{
    writeQuestions(QStringLiteral("a"), questionsWithCubeIn({ 1, 2 }));
    writeQuestions(QStringLiteral("b"), questionsWithCubeIn({ 3, 3, 3 }));
    prompter.answerYes();
    open(NameDialogMode::EditQuestions);
    click(2);
    typeAndConfirm(QStringLiteral("b"));

    EXPECT_EQ(folder.read(QStringLiteral("b.qes")), oneEmptyQuestion());
    EXPECT_TRUE(inChoosingState());
    EXPECT_EQ(items(), texts({ "a", "b" }));
    // Unlike a new name, an overwritten one does not take the selection. The list was on a when
    // naming began, so OK below opens a with its two questions and not the emptied b.
    EXPECT_EQ(list()->currentText(), QStringLiteral("a"));

    click(0);
    ASSERT_TRUE(dialog->choice());
    EXPECT_EQ(dialog->choice()->questions.QuestionFilePath, folder.folder() + QStringLiteral("a.qes"));
    EXPECT_EQ(dialog->choice()->questions.records, questionsWithCubeIn({ 1, 2 }).records);
}

TEST_F(NameDialog, cancelWhileNamingGoesBackToChoosingAndTheNextNamingStartsEmpty)
{
    writeQuestions(QStringLiteral("a"), questionsWithCubeIn({ 1 }));
    const auto before = snapshot(folder.folder());
    open(NameDialogMode::EditQuestions);
    click(2);
    textBox()->setText(QStringLiteral("zz"));
    click(1);

    // Cancel leaves just the naming state. The dialog stays open and no file zz is made.
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(inChoosingState());
    EXPECT_EQ(dialog->focusWidget(), button(0));
    EXPECT_FALSE(dialog->choice());
    EXPECT_EQ(snapshot(folder.folder()), before);

    click(2);
    // The abandoned "zz" must not be offered again when naming starts anew.
    EXPECT_TRUE(textBox()->text().isEmpty());
    EXPECT_EQ(dialog->focusWidget(), textBox());
}

TEST_F(NameDialog, aQuestionFileThatCannotBeWrittenIsReportedAndNotListed)
{
    // A folder in the way of an existing name, and a data folder that cannot hold files.
    for (const bool folderInTheWay : { true, false }) {
        Stage stage;
        // The folder x.qes counts as a name in use, so the overwriting question needs its Yes. It
        // is not listed as a question file, though, so both variants open in the naming state.
        if (folderInTheWay) {
            stage.putFolderAt(QStringLiteral("x.qes"));
            stage.prompter.answerYes();
        } else {
            stage.useUnwritableFolder();
        }
        const auto before = snapshot(stage.folder.folder());
        stage.open(NameDialogMode::EditQuestions);
        stage.typeAndConfirm(QStringLiteral("x"));

        SCOPED_TRACE(folderInTheWay ? "a folder in the way" : "a folder inside a file");
        stage.expectStillAsking();
        EXPECT_TRUE(stage.inNamingState());
        EXPECT_EQ(stage.list()->count(), 0);
        EXPECT_EQ(stage.state.Quiz.Questions.count(), 0);
        EXPECT_EQ(snapshot(stage.folder.folder()), before);
        // The number of prompts differs between the two variants, as one asks about overwriting
        // first. The report is therefore looked for at the end.
        ASSERT_FALSE(stage.prompter.prompts().empty());
        EXPECT_EQ(stage.prompter.prompts().back().text, QuestionFileUnwritableText);
        EXPECT_EQ(stage.prompter.prompts().back().title, UnwritableForAdultsTitle);
    }
}

// ---- Keys and the close box

TEST_F(NameDialog, enterActsAsOkAndEscapeAsCancelInTheTextBoxAndTheList)
{
    // Each row ends with the dialog closed, so it is the choice alone that tells OK from cancel.
    const struct {
        NameDialogMode mode;
        const char* target;
        Qt::Key key;
        bool staysOpen;
        bool chosen;
    } cases[] = {
        { NameDialogMode::SavePattern, "nameBox", Qt::Key_Return, false, true },
        { NameDialogMode::SavePattern, "nameBox", Qt::Key_Enter, false, true },
        { NameDialogMode::SavePattern, "nameBox", Qt::Key_Escape, false, false },
        { NameDialogMode::ReadPattern, "nameList", Qt::Key_Return, false, true },
        { NameDialogMode::ReadPattern, "nameList", Qt::Key_Escape, false, false },
        { NameDialogMode::ChooseQuestions, "nameList", Qt::Key_Enter, false, true },
        { NameDialogMode::ChooseQuestions, "nameList", Qt::Key_Escape, false, false },
        { NameDialogMode::EditQuestions, "nameList", Qt::Key_Return, false, true },
        { NameDialogMode::EditQuestions, "nameList", Qt::Key_Escape, false, false },
    };
    // The pattern fills the list for reading and the question file the lists of the question
    // modes. The typed いえ matches no existing pattern, so saving raises no overwriting question.
    makeFiles(texts({ "たろうA.ptn" }));
    writeQuestions(QStringLiteral("a"), questionsWithCubeIn({ 1 }));
    for (const auto& c : cases) {
        state.Child.Name = utf8Text("たろう");
        open(c.mode);
        textBox()->setText(utf8Text("いえ"));
        press(control<QWidget>(c.target), c.key);
        const std::string where = modeName(c.mode) + " " + c.target + " " + std::to_string(c.key);
        EXPECT_EQ(isOpen(), c.staysOpen) << where;
        EXPECT_EQ(dialog->choice().has_value(), c.chosen) << where;
    }
}

TEST_F(NameDialog, enterInTheTextBoxAddsTheChildAndEscapeAddsNoOne)
{
    open(NameDialogMode::AddChild);
    // The name is a valid one, so its missing file below shows that Escape really gave it up.
    textBox()->setText(utf8Text("はなこ"));
    press(textBox(), Qt::Key_Escape);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(folder.exists(utf8Text("はなこ.dat")));

    // A new dialog starts with an empty box, so the two typed letters make up the whole name "ha".
    open(NameDialogMode::AddChild);
    press(textBox(), Qt::Key_H, QStringLiteral("h"));
    press(textBox(), Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(textBox()->text(), QStringLiteral("ha")); // other keys type as usual
    press(textBox(), Qt::Key_Return);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(addedNewChild());
    EXPECT_TRUE(folder.exists(QStringLiteral("ha.dat")));
}

TEST_F(NameDialog, escapeWhileNamingGoesBackToChoosingButTheCloseBoxCloses)
{
    writeQuestions(QStringLiteral("a"), questionsWithCubeIn({ 1 }));
    open(NameDialogMode::EditQuestions);
    click(2);
    press(textBox(), Qt::Key_Escape);
    EXPECT_TRUE(inChoosingState());
    EXPECT_TRUE(isOpen());

    // Escape with the focus on a button acts as cancel too.
    click(2);
    // Sent to the dialog itself, because that is where a key ends up when the button holding the
    // focus does not handle it.
    press(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(inChoosingState());

    click(2);
    // Closing the window ends the dialog even from the naming state, where Escape goes back to the
    // list. Both can end up in the same QDialog handling, so a change to one must keep them apart.
    dialog->close();
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(dialog->choice());
    // a.qes is still the one file there: none of the abandoned namings has created anything.
    EXPECT_EQ(snapshot(folder.folder()).size(), 1u);
}

} // namespace
} // namespace hakoron
