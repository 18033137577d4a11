#pragma once

#include "core/DataFolder.h"
#include "core/SharedState.h"
#include "core/TranslatableText.h"
#include "platform/Prompter.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hakoron {

class AnswerRecorder;

// What the dialog is asked to do.
enum class NameDialogMode {
    AddChild, // type a new child's name and write a fresh record
    SavePattern, // name the block pattern about to be kept
    ReadPattern, // choose one of the child's block patterns
    EditQuestions, // choose a question file to edit, or name a new one
    ChooseQuestions, // choose a question file for a quiz
};

// What the dialog hands back once OK was pressed and its work is done.
struct NameDialogChoice {
    QString name; // the child's, pattern's or question set's name
    QString filePath; // the file that name stands for in the data folder
    bool withBlocks = false; // SavePattern: keep the blocks' numbers too
    bool newChild = false; // AddChild: a name that had no record before
    QuestionList questions; // EditQuestions, ChooseQuestions: the file as read
};

// Messages for files that could not be read, written or deleted; the file
// layer leaves the disk as it was, and the dialog stays open. A child who
// is left with the consequence is told to fetch an adult; the question
// files' own messages, in the editor's dialog, are for the adult.
inline constexpr TranslatableText QuestionFileUnreadableText {
    "hakoron::NameAndFileDialog",
    QT_TRANSLATE_NOOP("hakoron::NameAndFileDialog",
                      "もんだいファイルを よみこめませんでした！ファイルが こわれているかもしれません。おうちの ひとに "
                      "みてもらってね。")
};
inline constexpr TranslatableText QuestionFileUnreadableForAdultsText {
    "hakoron::NameAndFileDialog",
    QT_TRANSLATE_NOOP("hakoron::NameAndFileDialog",
                      "問題ファイルを読み込めませんでした。ファイルが壊れているかもしれません。")
};
inline constexpr TranslatableText QuestionFileUnwritableText {
    "hakoron::NameAndFileDialog",
    QT_TRANSLATE_NOOP("hakoron::NameAndFileDialog",
                      "問題ファイルを作れませんでした。データフォルダーに書き込めるか確かめてください。")
};
inline constexpr TranslatableText RecordUnwritableText {
    "hakoron::NameAndFileDialog",
    QT_TRANSLATE_NOOP(
        "hakoron::NameAndFileDialog",
        "なまえを とうろく できませんでした！フォルダーに かきこめるか おうちの ひとに みてもらってね。")
};
inline constexpr TranslatableText OldDataUndeletableText {
    "hakoron::NameAndFileDialog",
    QT_TRANSLATE_NOOP(
        "hakoron::NameAndFileDialog",
        "まえの データを けせませんでした！なまえは とうろく していません。おうちの ひとに みてもらってね。")
};
inline constexpr TranslatableText UnreadableForAdultsTitle {
    "hakoron::NameAndFileDialog", QT_TRANSLATE_NOOP("hakoron::NameAndFileDialog", "読み込めません")
};
inline constexpr TranslatableText UnwritableForAdultsTitle {
    "hakoron::NameAndFileDialog", QT_TRANSLATE_NOOP("hakoron::NameAndFileDialog", "書き込めません")
};
inline constexpr TranslatableText UnreadableTitle { "hakoron::NameAndFileDialog",
                                                    QT_TRANSLATE_NOOP("hakoron::NameAndFileDialog", "よみこめません") };
inline constexpr TranslatableText UnwritableTitle { "hakoron::NameAndFileDialog",
                                                    QT_TRANSLATE_NOOP("hakoron::NameAndFileDialog", "かきこめません") };
inline constexpr TranslatableText UndeletableTitle { "hakoron::NameAndFileDialog",
                                                     QT_TRANSLATE_NOOP("hakoron::NameAndFileDialog", "けせません") };
// A new child's name that would make another child's pattern files look like its own.
inline constexpr TranslatableText NameTakesOthersPatternsText {
    "hakoron::NameAndFileDialog",
    QT_TRANSLATE_NOOP("hakoron::NameAndFileDialog",
                      "その なまえに すると ほかの ひとの パターンと まざって しまいます。べつの なまえに してね！")
};

// The small modal dialog through which a child is added, a block pattern is
// named or chosen, and a question file is chosen or created. Build one for
// each showing:
//
//     NameAndFileDialog dialog(NameDialogMode::ChooseQuestions, state, prompter, this);
//     if (const std::optional<NameDialogChoice> chosen = dialog.run())
//         state.Quiz.Questions = chosen->questions;
//
// Cancel, Escape and the close box choose nothing. Adding a child writes the
// new record and makes that child current in the state before it returns;
// the other modes only read the data folder and leave the state alone.
class NameAndFileDialog final : public QDialog {
    Q_OBJECT

public:
    NameAndFileDialog(NameDialogMode mode, SharedState& state, Prompter& prompter, QWidget* parent = nullptr);

    NameDialogMode mode() const { return mode_; }
    // A child's name that is given again is made new with its learning record
    // emptied in the same step.
    void forgetHistoryIn(AnswerRecorder& history) { history_ = &history; }
    // SavePattern starts from the name and switch of the pattern last kept or read.
    void offerPattern(const QString& name, bool withBlocks);

    // Shows the dialog modally and returns what was chosen.
    std::optional<NameDialogChoice> run();
    // What was chosen by the time the dialog closed; nothing on cancel.
    const std::optional<NameDialogChoice>& choice() const { return choice_; }

    // Escape outside the text box and the list acts as the cancel button.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The close box ends the dialog in every state, choosing nothing.
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Entry { TextBox, List, Nothing };

    void buildControls();
    void showEntry(Entry entry);
    void press(QPushButton* button);
    void confirm();
    void cancel();

    void startAddingChild();
    void startSavingPattern();
    void startReadingPattern();
    void startEditingQuestions();
    void startChoosingQuestions();

    void addChild();
    bool takesOthersPatterns(const QString& name, const QStringList& children) const;
    bool forgetChild(const QString& name, const QStringList& children);
    bool makeNewRecord(const QString& name);
    void namePattern();
    void choosePattern();
    void enterChoosingState();
    void enterNamingState();
    void startNamingQuestionFile();
    void nameQuestionFile();
    void openChosenQuestionFile();

    bool refusedByFileName(const QString& name, const QString& ending, Reader reader = Reader::Child);
    void say(const QString& text, const QString& title);
    void fillList(const QStringList& names);
    int insertSorted(const QString& name);
    QString chosenItem() const;
    bool naming() const;
    void finish(std::optional<NameDialogChoice> choice);

    NameDialogMode mode_;
    SharedState& state_;
    Prompter& prompter_;
    QLabel* prompt_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QComboBox* nameList_ = nullptr;
    QCheckBox* withBlocksBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* newQuestionFileButton_ = nullptr;
    AnswerRecorder* history_ = nullptr;
    std::optional<NameDialogChoice> choice_;
};

} // namespace hakoron
