#pragma once

#include "core/SharedState.h"
#include "platform/Prompter.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hakoron {

// The buttons of the dialog, numbered as their object names: cmdNM_IN_0..2.
enum class DialogButton { Ok = 0, Cancel = 1, NewQuestionFile = 2 };

// What a DialogMode code asks for.
enum class DialogRequest {
    AddChild,        // "TD"
    SavePattern,     // "S"
    ReadPattern,     // "R"
    EditQuestions,   // "QD": choose a question file or name a new one
    ChooseQuestions, // "QD2"
    Unknown,
};

DialogRequest requestOf(const QString& dialogMode);

// Messages for files that could not be read, written or deleted; the file
// layer leaves the disk as it was, and the dialog stays open.
inline const QString QuestionFileUnreadableText
    = QStringLiteral("もんだいファイルを よみこめませんでした！ファイルが こわれているかもしれません。");
inline const QString QuestionFileUnwritableText
    = QStringLiteral("もんだいファイルを つくれませんでした！フォルダに かきこめるか たしかめてください。");
inline const QString RecordUnwritableText
    = QStringLiteral("なまえを とうろく できませんでした！フォルダに かきこめるか おうちの ひとに みてもらってね。");
inline const QString OldDataUndeletableText
    = QStringLiteral("まえの データを けせませんでした！なまえは とうろく していません。おうちの ひとに みてもらってね。");
inline const QString UnreadableTitle = QStringLiteral("よみこめません");
inline const QString UnwritableTitle = QStringLiteral("かきこめません");
inline const QString UndeletableTitle = QStringLiteral("けせません");
// A new child's name that would make another child's pattern files look like its own.
inline const QString NameTakesOthersPatternsText
    = QStringLiteral("その なまえに すると ほかの ひとの パターンと まざって しまいます。べつの なまえに してね！");

// The small modal dialog through which a child is added, a block pattern is
// named or chosen, and a question file is chosen or created. Build one for
// each showing; it reads the request from the state when it is built.
//
//     state.Dialog.DialogMode = QStringLiteral("QD2"); // "TD", "S", "R", "QD", "QD2"
//     state.Dialog.DialogResult = 9;
//     NameAndFileDialog dialog(state, prompter, this);
//     dialog.exec();
//     if (state.Dialog.DialogResult == 0) ... // OK confirmed and its work done
//
// The answer comes back in the state: PatternName, PatternFilePath and
// PatternWithBlocks ("S", "R"); QuestionList with its QuestionFilePath ("QD",
// "QD2"); CurrentChild, ChildFile, UserRecord and MagicBlockList ("TD", once
// the new record is written). Cancel, Escape and the close box leave
// DialogResult as it was.
//
// "TD" never touches DialogResult. After exec() the title asks
// addedNewChild(): when true it appends typedName() to its list of children
// and selects it. A name that already had a record was confirmed and made new;
// it is in the list already, so addedNewChild() is false.
class NameAndFileDialog final : public QDialog {
    Q_OBJECT

public:
    NameAndFileDialog(SharedState& state, Prompter& prompter, QWidget* parent = nullptr);

    bool addedNewChild() const { return addedNewChild_; }
    // The name whose record "TD" wrote; empty until one is written.
    QString typedName() const { return typedName_; }

    // Escape outside the text box and the list acts as the cancel button.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The close box ends the dialog in every state, leaving DialogResult alone.
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Entry { TextBox, List, Nothing };

    void buildControls();
    void showEntry(Entry entry);
    void press(DialogButton button);
    void onButton(DialogButton button);

    void testDataInit();
    void testDataSyori(DialogButton Index);
    void ptnDataSaveInit();
    void ptnDataLoadInit();
    void ptnDataSyori(DialogButton Index);
    void quesDataInit();
    void quesDataSyori(DialogButton Index);
    void quesDataInit2();
    void quesDataSyori2(DialogButton Index);
    void unknownInit();

    void addChild();
    bool takesOthersPatterns(const QString& name, const QStringList& children) const;
    bool makeNewRecord(const QString& name);
    void namePattern();
    void choosePattern();
    void enterChoosingState();
    void enterNamingState();
    void nameQuestionFile();
    void openChosenQuestionFile();

    bool refusedByFileName(const QString& name, const QString& ending);
    void say(const QString& text, const QString& title);
    void fillList(const QStringList& names);
    int insertSorted(const QString& name);
    QString chosenItem() const;
    bool naming() const;
    void finish(DialogCode code);

    SharedState& state_;
    Prompter& prompter_;
    QLabel* lblNM_IN = nullptr;
    QLineEdit* txtNM_IN = nullptr;
    QComboBox* cmbNM_IN = nullptr;
    QCheckBox* chkNM_IN = nullptr;
    std::array<QPushButton*, 3> cmdNM_IN {};
    bool addedNewChild_ = false;
    QString typedName_;
};

} // namespace hakoron
