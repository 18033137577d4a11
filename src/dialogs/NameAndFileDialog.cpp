#include "dialogs/NameAndFileDialog.h"

#include "core/DataFolder.h"
#include "core/QuestionFile.h"
#include "core/UserRecordFile.h"
#include "history/AnswerRecorder.h"
#include "history/HistoryFile.h"
#include "ui/WindowPlacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace hakoron {

namespace {

// The layout is given in twips; 15 twips are one pixel.
constexpr int TwipsPerPixel = 15;

QRect twips(int left, int top, int width, int height)
{
    return QRect(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
}

// 6300 x 1680 twips hold every control at its place with a margin to spare.
const QSize ClientSize = twips(0, 0, 6300, 1680).size();
const QColor Yellow(255, 255, 0);

const QString RecordEnding = QStringLiteral(".dat");
const QString QuestionEnding = QStringLiteral(".qes");
const QString PatternEnding = QStringLiteral(".ptn");

template <typename Widget>
Widget* place(Widget* widget, const char* name, const QRect& area)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(area);
    return widget;
}

} // namespace

NameAndFileDialog::NameAndFileDialog(NameDialogMode mode, SharedState& state, Prompter& prompter, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint)
    , mode_(mode)
    , state_(state)
    , prompter_(prompter)
{
    buildControls();
    switch (mode_) {
    case NameDialogMode::AddChild:
        startAddingChild();
        break;
    case NameDialogMode::SavePattern:
        startSavingPattern();
        break;
    case NameDialogMode::ReadPattern:
        startReadingPattern();
        break;
    case NameDialogMode::EditQuestions:
        startEditingQuestions();
        break;
    case NameDialogMode::ChooseQuestions:
        startChoosingQuestions();
        break;
    }
}

std::optional<NameDialogChoice> NameAndFileDialog::run()
{
    exec();
    return choice_;
}

void NameAndFileDialog::buildControls()
{
    setFixedSize(ClientSize);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12); // 9 points at 96 dots per inch
    setFont(font);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, Yellow);
    setPalette(yellow);
    setAutoFillBackground(true);

    prompt_ = place(new QLabel(this), "prompt", twips(960, 120, 4695, 255));
    prompt_->setAlignment(Qt::AlignCenter);
    nameBox_ = place(new QLineEdit(this), "nameBox", twips(1560, 360, 3735, 300));
    nameList_ = place(new QComboBox(this), "nameList", twips(1560, 360, 3735, 300));
    withBlocksBox_
        = place(new QCheckBox(tr("つかうブロックもきろくする"), this), "withBlocksBox", twips(1680, 720, 3495, 255));
    withBlocksBox_->setBackgroundRole(QPalette::Window); // yellow like the window, not a button's grey
    withBlocksBox_->setAutoFillBackground(true);
    withBlocksBox_->hide();

    okButton_ = place(new QPushButton(tr("OK(&O)"), this), "okButton", twips(480, 1200, 1095, 375));
    cancelButton_ = place(new QPushButton(tr("ｷｬﾝｾﾙ(&C)"), this), "cancelButton", twips(2400, 1200, 1095, 375));
    newQuestionFileButton_ = place(new QPushButton(this), "newQuestionFileButton", twips(4080, 1200, 2055, 375));
    newQuestionFileButton_->hide();
    connect(okButton_, &QPushButton::clicked, this, &NameAndFileDialog::confirm);
    connect(cancelButton_, &QPushButton::clicked, this, &NameAndFileDialog::cancel);
    connect(newQuestionFileButton_, &QPushButton::clicked, this, &NameAndFileDialog::startNamingQuestionFile);

    nameBox_->installEventFilter(this);
    nameList_->installEventFilter(this);
}

// Only one of the text box and the list is there at a time; with neither,
// there is nothing to confirm and only cancel stays.
void NameAndFileDialog::showEntry(Entry entry)
{
    nameBox_->setVisible(entry == Entry::TextBox);
    nameList_->setVisible(entry == Entry::List);
    okButton_->setVisible(entry != Entry::Nothing);
    switch (entry) {
    case Entry::TextBox:
        nameBox_->setFocus();
        break;
    case Entry::List:
        nameList_->setFocus();
        break;
    case Entry::Nothing:
        cancelButton_->setFocus();
        break;
    }
}

void NameAndFileDialog::reject() { press(cancelButton_); }

bool NameAndFileDialog::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == nameBox_ || watched == nameList_) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            press(okButton_);
            return true;
        }
        if (key == Qt::Key_Escape) {
            press(cancelButton_);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NameAndFileDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnItsScreen(*this);
}

void NameAndFileDialog::closeEvent(QCloseEvent* event)
{
    finish(std::nullopt);
    event->accept();
}

// A key acts as a click, and only on a button the user could click.
void NameAndFileDialog::press(QPushButton* button)
{
    if (button->isVisibleTo(this) && button->isEnabled())
        button->click();
}

void NameAndFileDialog::confirm()
{
    switch (mode_) {
    case NameDialogMode::AddChild:
        addChild();
        break;
    case NameDialogMode::SavePattern:
    case NameDialogMode::ReadPattern:
        naming() ? namePattern() : choosePattern();
        break;
    case NameDialogMode::EditQuestions:
        naming() ? nameQuestionFile() : openChosenQuestionFile();
        break;
    case NameDialogMode::ChooseQuestions:
        openChosenQuestionFile();
        break;
    }
}

// Cancel while naming a new question file goes back to choosing, when there
// is a file to go back to; everywhere else it ends the dialog.
void NameAndFileDialog::cancel()
{
    if (mode_ == NameDialogMode::EditQuestions && naming() && nameList_->currentIndex() >= 0) {
        enterChoosingState();
        okButton_->setFocus();
        return;
    }
    finish(std::nullopt);
}

// ---- Adding a child

void NameAndFileDialog::startAddingChild()
{
    setWindowTitle(tr("ハコロン？--【なまえとうろく】"));
    prompt_->setText(tr("あなたの なまえ を いれてね！"));
    showEntry(Entry::TextBox);
}

void NameAndFileDialog::addChild()
{
    const QString name = nameBox_->text();
    if (isBlankName(name)) {
        say(tr("なまえをいれてね！"), tr("なまえがはいってません"));
        return;
    }
    if (refusedByFileName(name, RecordEnding))
        return;
    const QStringList children = listChildren(state_.ProgramFolder);
    const bool known = QFileInfo::exists(state_.ProgramFolder + name + RecordEnding);
    if (known) {
        if (prompter_.confirm(this, tr("このなまえはだれかがいれています。まえのデータをけしてもいいですか？"),
                              tr("まえのデータをけしますよ"))
            == Answer::No)
            return;
        if (!forgetChild(name, children)) {
            say(OldDataUndeletableText, UndeletableTitle);
            return;
        }
    } else if (takesOthersPatterns(name, children)) {
        say(NameTakesOthersPatternsText, NameRefusedTitle);
        return;
    }
    if (!makeNewRecord(name)) {
        say(RecordUnwritableText, UnwritableTitle);
        return;
    }
    NameDialogChoice added;
    added.name = name;
    added.filePath = state_.Child.RecordFile;
    added.newChild = !known;
    finish(std::move(added));
}

// The learning record goes first: when it cannot be emptied, the old files
// stay too and nobody inherits the answers of the child before. A file in the
// record's place that is no database, or a damaged one, is never read again:
// it holds no answers to forget.
bool NameAndFileDialog::forgetChild(const QString& name, const QStringList& children)
{
    if (history_ != nullptr && !history_->removeChild(name)
        && history_->file().condition() != HistoryCondition::NotADatabase
        && history_->file().condition() != HistoryCondition::Damaged)
        return false;
    return deleteChildData(state_.ProgramFolder, name, children).ok();
}

// A pattern file belongs to the longest child name that begins it, so a new
// child "Taroko" would take over Taro's pattern "ko1" (Taroko1.ptn).
bool NameAndFileDialog::takesOthersPatterns(const QString& name, const QStringList& children) const
{
    for (const QString& pattern : listPatternsOf(state_.ProgramFolder, name, children))
        if (!ownerOfPattern(name + pattern, children).isEmpty())
            return true;
    return false;
}

// The record is written before the state changes, so a failed write leaves
// the child who was current as it was.
bool NameAndFileDialog::makeNewRecord(const QString& name)
{
    const QString file = state_.ProgramFolder + name + RecordEnding;
    const ChildRecord fresh { UserRecord { FirstLevel, 0, 0, 0 }, MagicBlockList {}, state_.Child.Settings };
    if (!writeUserRecordFile(file, fresh).ok())
        return false;
    state_.Child.Name = name;
    state_.Child.RecordFile = file;
    state_.Child.UserRecord = fresh.UserRecord;
    state_.Child.MagicBlockList = fresh.MagicBlockList;
    return true;
}

// ---- Naming and choosing block patterns

void NameAndFileDialog::startSavingPattern()
{
    setWindowTitle(tr("ハコロン？--【マジックブロックきろくパターンめい せってい】"));
    prompt_->setText(tr("きろくするパターンめい を いれてね！"));
    showEntry(Entry::TextBox);
    withBlocksBox_->show();
}

void NameAndFileDialog::offerPattern(const QString& name, bool withBlocks)
{
    nameBox_->setText(name);
    nameBox_->selectAll();
    withBlocksBox_->setChecked(withBlocks);
}

void NameAndFileDialog::startReadingPattern()
{
    setWindowTitle(tr("ハコロン？--【マジックブロックよみこみパターンめい せんたく】"));
    prompt_->setText(tr("よみこむパターンめい を せんたくしてね！"));
    fillList(listPatternsOf(state_.ProgramFolder, state_.Child.Name, listChildren(state_.ProgramFolder)));
    if (nameList_->count() > 0) {
        nameList_->setCurrentIndex(0);
        showEntry(Entry::List);
    } else {
        prompt_->setText(tr("パターンは きろくされていません！"));
        showEntry(Entry::Nothing);
    }
}

void NameAndFileDialog::namePattern()
{
    const QString name = nameBox_->text();
    if (isBlankName(name)) {
        say(tr("パターンめいを いれてね！"), tr("パターンめいが はいってません！"));
        return;
    }
    // The file name starts with the child's name, so the length counts it too.
    if (refusedByFileName(name, state_.Child.Name + PatternEnding))
        return;
    if (const auto problem = patternNameProblem(state_.Child.Name, name, listChildren(state_.ProgramFolder))) {
        say(*problem, NameRefusedTitle);
        return;
    }
    const QString path = state_.ProgramFolder + state_.Child.Name + name + PatternEnding;
    if (QFileInfo::exists(path)
        && prompter_.confirm(this, tr("このパターンめいに うわがきしてもいいですか？"), tr("まえのデータをけしますよ"))
            == Answer::No)
        return;
    NameDialogChoice named;
    named.name = name;
    named.filePath = path;
    named.withBlocks = withBlocksBox_->isChecked();
    finish(std::move(named));
}

void NameAndFileDialog::choosePattern()
{
    const QString name = chosenItem();
    if (name.isEmpty())
        return;
    NameDialogChoice chosen;
    chosen.name = name;
    chosen.filePath = state_.ProgramFolder + state_.Child.Name + name + PatternEnding;
    finish(std::move(chosen));
}

// ---- Choosing a question file for a quiz

void NameAndFileDialog::startChoosingQuestions()
{
    fillList(listQuestionSets(state_.ProgramFolder));
    if (nameList_->count() > 0) {
        setWindowTitle(tr("ハコロン？--【もんだい せんたく】"));
        prompt_->setText(tr("べんきょうする もんだいを えらんでね！"));
        nameList_->setCurrentIndex(0);
        showEntry(Entry::List);
    } else {
        prompt_->setText(tr("つくられた もんだいは ないよ！"));
        showEntry(Entry::Nothing);
    }
}

// ---- Choosing a question file to edit, or naming a new one

void NameAndFileDialog::startEditingQuestions()
{
    fillList(listQuestionSets(state_.ProgramFolder));
    if (nameList_->count() > 0) {
        nameList_->setCurrentIndex(0);
        enterChoosingState();
    } else {
        enterNamingState();
    }
}

void NameAndFileDialog::enterChoosingState()
{
    setWindowTitle(tr("ハコロン？--【問題ファイル名選択】"));
    prompt_->setText(tr("変更する問題ファイル名を 選択して下さい！"));
    showEntry(Entry::List);
    newQuestionFileButton_->setText(tr("新規問題登録(&A)"));
    newQuestionFileButton_->setEnabled(true);
    newQuestionFileButton_->show();
}

void NameAndFileDialog::enterNamingState()
{
    setWindowTitle(tr("ハコロン？--【問題ファイル名登録】"));
    prompt_->setText(tr("登録する問題ファイル名を 入力して下さい！"));
    showEntry(Entry::TextBox);
    newQuestionFileButton_->hide();
}

void NameAndFileDialog::startNamingQuestionFile()
{
    enterNamingState();
    nameBox_->clear();
    nameBox_->setFocus();
}

// Writes a file of one empty question under the typed name and goes back to
// choosing, so the user opens it, or another one, with OK.
void NameAndFileDialog::nameQuestionFile()
{
    const QString name = nameBox_->text();
    if (isBlankName(name)) {
        say(tr("問題ファイル名を入力してください！"), tr("問題ファイル名未入力"));
        return;
    }
    if (refusedByFileName(name, QuestionEnding, Reader::Adult))
        return;
    const QString path = state_.ProgramFolder + name + QuestionEnding;
    const bool exists = QFileInfo::exists(path);
    if (exists
        && prompter_.confirm(this,
                             tr("この問題ファイル名は使用されています。前のデータを消して上書きしてもよろしいですか？"),
                             tr("問題ファイル消去確認"))
            == Answer::No)
        return;
    QuestionList fresh;
    fresh.records.resize(1);
    if (!writeQuestionFile(path, fresh).ok()) {
        say(QuestionFileUnwritableText, UnwritableForAdultsTitle);
        return;
    }
    // An overwritten file keeps the selection where it was.
    if (nameList_->findText(name) < 0) {
        const int added = insertSorted(name);
        if (!exists)
            nameList_->setCurrentIndex(added);
    }
    enterChoosingState();
    okButton_->setFocus();
}

// A file that cannot be read is reported and the dialog stays open.
void NameAndFileDialog::openChosenQuestionFile()
{
    const QString name = chosenItem();
    if (name.isEmpty())
        return;
    NameDialogChoice chosen;
    chosen.name = name;
    chosen.filePath = state_.ProgramFolder + name + QuestionEnding;
    if (!readQuestionFile(chosen.filePath, chosen.questions).ok()) {
        // The editor's dialog is the adults'; a quiz's is the child's.
        if (mode_ == NameDialogMode::EditQuestions)
            say(QuestionFileUnreadableForAdultsText, UnreadableForAdultsTitle);
        else
            say(QuestionFileUnreadableText, UnreadableTitle);
        return;
    }
    chosen.questions.QuestionFilePath = chosen.filePath;
    finish(std::move(chosen));
}

// ---- Shared helpers

bool NameAndFileDialog::refusedByFileName(const QString& name, const QString& ending, Reader reader)
{
    const std::optional<QString> problem = fileNameProblem(name, ending, reader);
    if (problem)
        say(*problem, reader == Reader::Child ? NameRefusedTitle : QuestionFileNameRefusedTitle);
    return problem.has_value();
}

void NameAndFileDialog::say(const QString& text, const QString& title) { prompter_.showMessage(this, text, title); }

void NameAndFileDialog::fillList(const QStringList& names)
{
    for (const QString& name : names)
        insertSorted(name);
}

// The list keeps its items sorted, also when a new question file is added.
int NameAndFileDialog::insertSorted(const QString& name)
{
    int index = 0;
    while (index < nameList_->count() && nameList_->itemText(index) < name)
        ++index;
    nameList_->insertItem(index, name);
    return index;
}

QString NameAndFileDialog::chosenItem() const
{
    return nameList_->currentIndex() < 0 ? QString() : nameList_->currentText();
}

bool NameAndFileDialog::naming() const { return nameBox_->isVisibleTo(this); }

void NameAndFileDialog::finish(std::optional<NameDialogChoice> choice)
{
    choice_ = std::move(choice);
    QDialog::done(choice_ ? Accepted : Rejected);
}

} // namespace hakoron
