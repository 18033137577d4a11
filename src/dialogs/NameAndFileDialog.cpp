#include "dialogs/NameAndFileDialog.h"

#include "core/DataFolder.h"
#include "core/QuestionFile.h"
#include "core/UserRecordFile.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace hakoron {

namespace {

    // The layout is given in twips; 15 twips are one pixel.
    constexpr int TwipsPerPixel = 15;

    QRect twips(int left, int top, int width, int height)
    {
        return QRect(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
    }

    // 6300 x 1680 twips was the outside of the old window; as a client area it
    // holds every control at its place with a margin to spare.
    const QSize ClientSize = twips(0, 0, 6300, 1680).size();
    const QColor Yellow(255, 255, 0);

    const QString RecordEnding = QStringLiteral(".dat");
    const QString QuestionEnding = QStringLiteral(".qes");
    const QString PatternEnding = QStringLiteral(".ptn");

    constexpr std::int16_t Confirmed = 0;

    int indexOf(DialogButton button) { return static_cast<int>(button); }

    template <typename Widget>
    Widget* place(Widget* widget, const char* name, const QRect& place)
    {
        widget->setObjectName(QLatin1String(name));
        widget->setGeometry(place);
        return widget;
    }

} // namespace

DialogRequest requestOf(const QString& dialogMode)
{
    static const std::pair<QLatin1String, DialogRequest> codes[] = {
        { QLatin1String("TD"), DialogRequest::AddChild },
        { QLatin1String("S"), DialogRequest::SavePattern },
        { QLatin1String("R"), DialogRequest::ReadPattern },
        { QLatin1String("QD"), DialogRequest::EditQuestions },
        { QLatin1String("QD2"), DialogRequest::ChooseQuestions },
    };
    for (const auto& [code, request] : codes)
        if (dialogMode == code)
            return request;
    return DialogRequest::Unknown;
}

NameAndFileDialog::NameAndFileDialog(SharedState& state, Prompter& prompter, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint)
    , state_(state)
    , prompter_(prompter)
{
    buildControls();
    switch (requestOf(state_.Dialog.DialogMode)) {
    case DialogRequest::AddChild:
        testDataInit();
        break;
    case DialogRequest::SavePattern:
        ptnDataSaveInit();
        break;
    case DialogRequest::ReadPattern:
        ptnDataLoadInit();
        break;
    case DialogRequest::EditQuestions:
        quesDataInit();
        break;
    case DialogRequest::ChooseQuestions:
        quesDataInit2();
        break;
    case DialogRequest::Unknown:
        unknownInit();
        break;
    }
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

    lblNM_IN = place(new QLabel(this), "lblNM_IN", twips(960, 120, 4695, 255));
    lblNM_IN->setAlignment(Qt::AlignCenter);
    txtNM_IN = place(new QLineEdit(this), "txtNM_IN", twips(1560, 360, 3735, 300));
    cmbNM_IN = place(new QComboBox(this), "cmbNM_IN", twips(1560, 360, 3735, 300));
    chkNM_IN = place(new QCheckBox(QStringLiteral("つかうブロックもきろくする"), this), "chkNM_IN",
                     twips(1680, 720, 3495, 255));
    chkNM_IN->setBackgroundRole(QPalette::Window); // yellow like the window, not a button's grey
    chkNM_IN->setAutoFillBackground(true);
    chkNM_IN->hide();

    cmdNM_IN[0] = place(new QPushButton(QStringLiteral("OK(&O)"), this), "cmdNM_IN_0", twips(480, 1200, 1095, 375));
    cmdNM_IN[1] = place(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this), "cmdNM_IN_1",
                        twips(2400, 1200, 1095, 375));
    cmdNM_IN[2] = place(new QPushButton(this), "cmdNM_IN_2", twips(4080, 1200, 2055, 375));
    cmdNM_IN[2]->hide();
    for (const DialogButton button : { DialogButton::Ok, DialogButton::Cancel, DialogButton::NewQuestionFile })
        connect(cmdNM_IN[indexOf(button)], &QPushButton::clicked, this, [this, button] { onButton(button); });

    txtNM_IN->installEventFilter(this);
    cmbNM_IN->installEventFilter(this);
}

// Only one of the text box and the list is there at a time; with neither,
// there is nothing to confirm and only cancel stays.
void NameAndFileDialog::showEntry(Entry entry)
{
    txtNM_IN->setVisible(entry == Entry::TextBox);
    cmbNM_IN->setVisible(entry == Entry::List);
    cmdNM_IN[indexOf(DialogButton::Ok)]->setVisible(entry != Entry::Nothing);
    switch (entry) {
    case Entry::TextBox:
        txtNM_IN->setFocus();
        break;
    case Entry::List:
        cmbNM_IN->setFocus();
        break;
    case Entry::Nothing:
        cmdNM_IN[indexOf(DialogButton::Cancel)]->setFocus();
        break;
    }
}

void NameAndFileDialog::reject() { press(DialogButton::Cancel); }

bool NameAndFileDialog::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == txtNM_IN || watched == cmbNM_IN) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            press(DialogButton::Ok);
            return true;
        }
        if (key == Qt::Key_Escape) {
            press(DialogButton::Cancel);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NameAndFileDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const QRect screenArea = screen()->geometry();
    const QSize outside = frameGeometry().size();
    move(screenArea.x() + (screenArea.width() - outside.width()) / 2,
         screenArea.y() + (screenArea.height() - outside.height()) / 2);
}

void NameAndFileDialog::closeEvent(QCloseEvent* event)
{
    finish(Rejected);
    event->accept();
}

// A key acts as a click, and only on a button the user could click.
void NameAndFileDialog::press(DialogButton button)
{
    QPushButton* target = cmdNM_IN[indexOf(button)];
    if (target->isVisibleTo(this) && target->isEnabled())
        target->click();
}

void NameAndFileDialog::onButton(DialogButton button)
{
    switch (requestOf(state_.Dialog.DialogMode)) {
    case DialogRequest::AddChild:
        testDataSyori(button);
        break;
    case DialogRequest::SavePattern:
    case DialogRequest::ReadPattern:
        ptnDataSyori(button);
        break;
    case DialogRequest::EditQuestions:
        quesDataSyori(button);
        break;
    case DialogRequest::ChooseQuestions:
        quesDataSyori2(button);
        break;
    case DialogRequest::Unknown:
        if (button == DialogButton::Cancel)
            finish(Rejected);
        break;
    }
}

// ---- "TD": adding a child

void NameAndFileDialog::testDataInit()
{
    setWindowTitle(QStringLiteral("ハコロン？--【なまえとうろく】"));
    lblNM_IN->setText(QStringLiteral("あなたの なまえ を いれてね！"));
    showEntry(Entry::TextBox);
}

void NameAndFileDialog::testDataSyori(DialogButton Index)
{
    if (Index == DialogButton::Cancel)
        finish(Rejected);
    else if (Index == DialogButton::Ok)
        addChild();
}

void NameAndFileDialog::addChild()
{
    const QString name = txtNM_IN->text();
    if (name.isEmpty()) {
        say(QStringLiteral("なまえをいれてね！"), QStringLiteral("なまえがはいってません"));
        return;
    }
    if (refusedByFileName(name, RecordEnding))
        return;
    const QStringList children = listChildren(state_.ProgramFolder);
    const bool known = QFileInfo::exists(state_.ProgramFolder + name + RecordEnding);
    if (known) {
        if (prompter_.confirm(this, QStringLiteral("このなまえはだれかがいれています。まえのデータをけしてもいいですか？"),
                              QStringLiteral("まえのデータをけしますよ"))
            == Answer::No)
            return;
        if (!deleteChildData(state_.ProgramFolder, name, children).ok()) {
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
    addedNewChild_ = !known;
    typedName_ = name;
    finish(Accepted);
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
    const ChildRecord fresh { UserRecord { FirstLevel, 0, 0, 0 }, MagicBlockList {}, state_.Settings };
    if (!writeUserRecordFile(file, fresh).ok())
        return false;
    state_.CurrentChild = name;
    state_.ChildFile = file;
    state_.UserRecord = fresh.UserRecord;
    state_.MagicBlockList = fresh.MagicBlockList;
    return true;
}

// ---- "S" and "R": naming and choosing block patterns

void NameAndFileDialog::ptnDataSaveInit()
{
    setWindowTitle(QStringLiteral("ハコロン？--【マジックブロックきろくパターンめい せってい】"));
    lblNM_IN->setText(QStringLiteral("きろくするパターンめい を いれてね！"));
    showEntry(Entry::TextBox);
    txtNM_IN->setText(state_.Dialog.PatternName);
    txtNM_IN->selectAll();
    chkNM_IN->setChecked(state_.Dialog.PatternWithBlocks == 1);
    chkNM_IN->show();
}

void NameAndFileDialog::ptnDataLoadInit()
{
    setWindowTitle(QStringLiteral("ハコロン？--【マジックブロックよみこみパターンめい せんたく】"));
    lblNM_IN->setText(QStringLiteral("よみこむパターンめい を せんたくしてね！"));
    fillList(listPatternsOf(state_.ProgramFolder, state_.CurrentChild, listChildren(state_.ProgramFolder)));
    if (cmbNM_IN->count() > 0) {
        cmbNM_IN->setCurrentIndex(0);
        showEntry(Entry::List);
    } else {
        lblNM_IN->setText(QStringLiteral("パターンは きろくされていません！"));
        showEntry(Entry::Nothing);
    }
}

void NameAndFileDialog::ptnDataSyori(DialogButton Index)
{
    if (Index == DialogButton::Cancel)
        finish(Rejected);
    else if (Index == DialogButton::Ok && naming())
        namePattern();
    else if (Index == DialogButton::Ok)
        choosePattern();
}

void NameAndFileDialog::namePattern()
{
    const QString name = txtNM_IN->text();
    if (name.isEmpty()) {
        say(QStringLiteral("パターンめいを いれてね！"), QStringLiteral("パターンめいが はいってません！"));
        return;
    }
    // The file name starts with the child's name, so the length counts it too.
    if (refusedByFileName(name, state_.CurrentChild + PatternEnding))
        return;
    if (const auto problem = patternNameProblem(state_.CurrentChild, name, listChildren(state_.ProgramFolder))) {
        say(*problem, NameRefusedTitle);
        return;
    }
    const QString path = state_.ProgramFolder + state_.CurrentChild + name + PatternEnding;
    if (QFileInfo::exists(path)
        && prompter_.confirm(this, QStringLiteral("このパターンめいに うわがきしてもいいですか？"),
                             QStringLiteral("まえのデータをけしますよ"))
            == Answer::No)
        return;
    state_.Dialog.PatternFilePath = path;
    state_.Dialog.PatternName = name;
    state_.Dialog.PatternWithBlocks = chkNM_IN->isChecked() ? 1 : 0;
    state_.Dialog.DialogResult = Confirmed;
    finish(Accepted);
}

void NameAndFileDialog::choosePattern()
{
    const QString name = chosenItem();
    if (name.isEmpty())
        return;
    state_.Dialog.PatternFilePath = state_.ProgramFolder + state_.CurrentChild + name + PatternEnding;
    state_.Dialog.PatternName = name;
    state_.Dialog.DialogResult = Confirmed;
    finish(Accepted);
}

// ---- "QD2": choosing a question file for a test

void NameAndFileDialog::quesDataInit2()
{
    fillList(listQuestionSets(state_.ProgramFolder));
    if (cmbNM_IN->count() > 0) {
        setWindowTitle(QStringLiteral("ハコロン？--【もんだい せんたく】"));
        lblNM_IN->setText(QStringLiteral("べんきょうする もんだいを えらんでね！"));
        cmbNM_IN->setCurrentIndex(0);
        showEntry(Entry::List);
    } else {
        lblNM_IN->setText(QStringLiteral("つくられた もんだいは ないよ！"));
        showEntry(Entry::Nothing);
    }
}

void NameAndFileDialog::quesDataSyori2(DialogButton Index)
{
    if (Index == DialogButton::Cancel)
        finish(Rejected);
    else if (Index == DialogButton::Ok)
        openChosenQuestionFile();
}

// ---- "QD": choosing a question file to edit, or naming a new one

void NameAndFileDialog::quesDataInit()
{
    fillList(listQuestionSets(state_.ProgramFolder));
    if (cmbNM_IN->count() > 0) {
        cmbNM_IN->setCurrentIndex(0);
        enterChoosingState();
    } else {
        enterNamingState();
    }
}

void NameAndFileDialog::enterChoosingState()
{
    setWindowTitle(QStringLiteral("ハコロン？--【問題ファイル名選択】"));
    lblNM_IN->setText(QStringLiteral("変更する問題ファイル名を 選択して下さい！"));
    showEntry(Entry::List);
    QPushButton* newFile = cmdNM_IN[indexOf(DialogButton::NewQuestionFile)];
    newFile->setText(QStringLiteral("新規問題登録(&A)"));
    newFile->setEnabled(true);
    newFile->show();
}

void NameAndFileDialog::enterNamingState()
{
    setWindowTitle(QStringLiteral("ハコロン？--【問題ファイル名登録】"));
    lblNM_IN->setText(QStringLiteral("登録する問題ファイル名を 入力して下さい！"));
    showEntry(Entry::TextBox);
    cmdNM_IN[indexOf(DialogButton::NewQuestionFile)]->hide();
}

void NameAndFileDialog::quesDataSyori(DialogButton Index)
{
    if (!naming()) {
        if (Index == DialogButton::Ok) {
            openChosenQuestionFile();
        } else if (Index == DialogButton::Cancel) {
            finish(Rejected);
        } else {
            enterNamingState();
            txtNM_IN->clear();
            txtNM_IN->setFocus();
        }
        return;
    }
    if (Index == DialogButton::Ok) {
        nameQuestionFile();
    } else if (Index == DialogButton::Cancel && cmbNM_IN->currentIndex() < 0) {
        // There was no question file to go back to.
        finish(Rejected);
    } else if (Index == DialogButton::Cancel) {
        enterChoosingState();
        cmdNM_IN[indexOf(DialogButton::Ok)]->setFocus();
    }
}

// Writes a file of one empty question under the typed name and goes back to
// choosing, so the user opens it, or another one, with OK.
void NameAndFileDialog::nameQuestionFile()
{
    const QString name = txtNM_IN->text();
    if (name.isEmpty()) {
        say(QStringLiteral("問題ファイル名を入力してください！"), QStringLiteral("問題ファイル名未入力"));
        return;
    }
    if (refusedByFileName(name, QuestionEnding))
        return;
    const QString path = state_.ProgramFolder + name + QuestionEnding;
    const bool exists = QFileInfo::exists(path);
    if (exists
        && prompter_.confirm(this,
                             QStringLiteral("この問題ファイル名は使用されています。前のデータを消して上書きしてもよろしいですか？"),
                             QStringLiteral("問題ファイル消去確認"))
            == Answer::No)
        return;
    QuestionList fresh;
    fresh.records.resize(1);
    fresh.QuestionFilePath = path;
    if (!writeQuestionFile(path, fresh).ok()) {
        say(QuestionFileUnwritableText, UnwritableTitle);
        return;
    }
    state_.QuestionList = std::move(fresh);
    // An overwritten file keeps the selection where it was.
    if (cmbNM_IN->findText(name) < 0) {
        const int added = insertSorted(name);
        if (!exists)
            cmbNM_IN->setCurrentIndex(added);
    }
    enterChoosingState();
    cmdNM_IN[indexOf(DialogButton::Ok)]->setFocus();
}

// A file that cannot be read leaves the list and its path as they were.
void NameAndFileDialog::openChosenQuestionFile()
{
    const QString name = chosenItem();
    if (name.isEmpty())
        return;
    const QString path = state_.ProgramFolder + name + QuestionEnding;
    if (!readQuestionFile(path, state_.QuestionList).ok()) {
        say(QuestionFileUnreadableText, UnreadableTitle);
        return;
    }
    state_.QuestionList.QuestionFilePath = path;
    state_.Dialog.DialogResult = Confirmed;
    finish(Accepted);
}

// ---- A DialogMode this dialog does not know: nothing to do but cancel.

void NameAndFileDialog::unknownInit() { showEntry(Entry::Nothing); }

// ---- Shared helpers

bool NameAndFileDialog::refusedByFileName(const QString& name, const QString& ending)
{
    const std::optional<QString> problem = fileNameProblem(name, ending);
    if (problem)
        say(*problem, NameRefusedTitle);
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
    while (index < cmbNM_IN->count() && cmbNM_IN->itemText(index) < name)
        ++index;
    cmbNM_IN->insertItem(index, name);
    return index;
}

QString NameAndFileDialog::chosenItem() const { return cmbNM_IN->currentIndex() < 0 ? QString() : cmbNM_IN->currentText(); }

bool NameAndFileDialog::naming() const { return txtNM_IN->isVisibleTo(this); }

void NameAndFileDialog::finish(DialogCode code) { QDialog::done(code); }

} // namespace hakoron
