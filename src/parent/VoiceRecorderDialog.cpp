/*
 * Lets a parent record the counting voice number by number, with takes kept in memory until they
 * are saved. A take starts when the microphone opens; a timer then feeds its samples to
 * recording_, which reports when the speaker has finished, and the take is closed and played back.
 * The widgets hold no state of their own: after a change to recording_ or recorded_, refresh
 * rewrites them from those two objects. Where the focus moves too, giveFocus must follow refresh,
 * because it relies on which buttons refresh has enabled.
 */
#include "parent/VoiceRecorderDialog.h"

#include "core/TranslatableText.h"
#include "parent/CsvExport.h"
#include "platform/Microphone.h"
#include "platform/Prompter.h"
#include "ui/ScreenFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace hakoron {

namespace {

constexpr int WindowWidth = 760;
constexpr int WindowHeight = 560;
constexpr int ListWidth = 270;

// The macro only marks the text for the translation tools; a constant has no translator to ask, so
// the lookup is left to the place where the title is used.
constexpr TranslatableText MicrophoneTitle { "hakoron::VoiceRecorderDialog",
                                             QT_TRANSLATE_NOOP("hakoron::VoiceRecorderDialog", "マイクが使えません") };

QString microphoneMessage(MicrophoneProblem problem)
{
    // Each message whole, so that a translation puts the space between its sentences.
    if (problem == MicrophoneProblem::Missing)
        return VoiceRecorderDialog::tr(
            "マイクが見つかりません。マイクをつないでから、もう一度「録音する」を押してください。"
            "声のファイルは何も変わっていません。");
    // Any problem other than a missing microphone ends up here, so the text names the two usual
    // causes, another program and a denied permission.
    return VoiceRecorderDialog::tr("マイクを使えませんでした。ほかのプログラムがマイクを使っていないか、"
                                   "このコンピューターでマイクの使用が許可されているかを確かめてください。"
                                   "声のファイルは何も変わっていません。");
}

// Dividing by 1000.0 keeps the fraction that an integer division would drop: 1460 milliseconds
// become "1.5".
QString seconds(int milliseconds) { return QString::number(milliseconds / 1000.0, 'f', 1); }

QPushButton* addButton(const QString& text, const char* name, QWidget* parent, QLayout* layout)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter would then
    // press one of them. Turning that off leaves Enter without a button to trigger by accident.
    button->setAutoDefault(false);
    layout->addWidget(button);
    return button;
}

} // namespace

VoiceRecorderDialog::VoiceRecorderDialog(VoiceLanguage language, const QString& dataFolder, Microphone& microphone,
                                         ClipPlayer& player, Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , recording_(voicePromptsOf(language), RecordingSampleRate)
    , recorded_(voiceFolderIn(dataFolder, language), language)
    , microphone_(microphone)
    , player_(player)
    , prompter_(prompter)
{
    setObjectName(QStringLiteral("VoiceRecorderDialog"));
    setWindowTitle(tr("ハコロン？--【おうちのかたへ】 声を録音する"));
    setFixedSize(WindowWidth, WindowHeight);
    listenTimer_ = new QTimer(this);
    // The timer is only set up here. It runs from startRecording to stopRecording, so nothing is
    // polled while the dialog waits.
    listenTimer_->setInterval(ListenInterval);
    connect(listenTimer_, &QTimer::timeout, this, &VoiceRecorderDialog::listenTick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrappedLabel(
        // Broken where a sentence ends, not where the window does.
        tr("数を一つずつ録音すると、数をかぞえるときに、その声が流れます。\n"
           "「録音する」を押して表示された数を言うと、言い終わったところで録音が止まり、"
           "録音した声が流れます。\n"
           "録音していない数は、今までの声のままです。「録音した声を保存する」を押すまでは、何も変わりません。"),
        "explanation", this));
    layout->addWidget(createPromptPanel(), 1);
    layout->addWidget(createBottomRow());
    layout->addWidget(wrappedLabel(tr("「もとの声にもどす」は、ここで録音して保存したファイルだけを消します。"
                                      "手で置いた声のファイルは消しません。"),
                                   "goBackNote", this));
    // refresh writes to widgets of both the prompt panel and the bottom row, so it can run only
    // once both have been created.
    refresh();
    giveFocus();
}

// The microphone is borrowed and goes on existing after the dialog. Stopping it here covers a
// dialog that is destroyed in the middle of a take, when stopRecording never ran.
VoiceRecorderDialog::~VoiceRecorderDialog() { microphone_.stop(); }

QWidget* VoiceRecorderDialog::createPromptPanel()
{
    auto* panel = new QWidget(this);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    promptList_ = new QListWidget(panel);
    promptList_->setObjectName(QStringLiteral("promptList"));
    promptList_->setFixedWidth(ListWidth);
    for (int index = 0; index < static_cast<int>(recording_.prompts().size()); ++index)
        promptList_->addItem(itemText(index));
    // Connected after the list is filled, so that adding items cannot reach showPrompt, whose
    // refresh uses labels and buttons that do not exist yet.
    connect(promptList_, &QListWidget::currentRowChanged, this, &VoiceRecorderDialog::showPrompt);
    layout->addWidget(promptList_);

    auto* side = new QVBoxLayout;
    positionLabel_ = wrappedLabel(QString(), "positionLabel", panel);
    side->addWidget(positionLabel_);
    numberLabel_ = new QLabel(panel);
    numberLabel_->setObjectName(QStringLiteral("numberLabel"));
    numberLabel_->setFont(screenFont(72, QFont::Bold));
    numberLabel_->setAlignment(Qt::AlignCenter);
    side->addWidget(numberLabel_);
    readingLabel_ = new QLabel(panel);
    readingLabel_->setObjectName(QStringLiteral("readingLabel"));
    readingLabel_->setFont(screenFont(28));
    readingLabel_->setAlignment(Qt::AlignCenter);
    side->addWidget(readingLabel_);
    leadingNote_ = wrappedLabel(QString(), "leadingNote", panel);
    side->addWidget(leadingNote_);
    side->addStretch(1);
    status_ = wrappedLabel(QString(), "recorderStatus", panel);
    status_->setFont(screenFont(14));
    // Room for three lines is reserved from the start, so that the controls below do not jump when
    // a short status text gives way to a longer one.
    status_->setMinimumHeight(3 * status_->fontMetrics().height());
    side->addWidget(status_);
    // Moves while recording, so a parent sees that the microphone hears them.
    auto* meterRow = new QHBoxLayout;
    meterRow->addWidget(new QLabel(tr("マイクの音"), panel));
    levelMeter_ = new QProgressBar(panel);
    levelMeter_->setObjectName(QStringLiteral("levelMeter"));
    // loudness() is written to the meter unscaled, so it has to stay within 0 to 100; QProgressBar
    // ignores values outside its range.
    levelMeter_->setRange(0, 100);
    levelMeter_->setTextVisible(false);
    levelMeter_->setMaximumHeight(status_->fontMetrics().height() / 2 + 4);
    meterRow->addWidget(levelMeter_, 1);
    side->addLayout(meterRow);

    auto* takeRow = new QHBoxLayout;
    recordButton_ = addButton(tr("録音する"), "recordButton", panel, takeRow);
    connect(recordButton_, &QPushButton::clicked, this, &VoiceRecorderDialog::startRecording);
    stopButton_ = addButton(tr("止める"), "stopButton", panel, takeRow);
    connect(stopButton_, &QPushButton::clicked, this, &VoiceRecorderDialog::stopRecording);
    playButton_ = addButton(tr("聞く"), "playButton", panel, takeRow);
    connect(playButton_, &QPushButton::clicked, this, &VoiceRecorderDialog::playBack);
    side->addLayout(takeRow);
    auto* moveRow = new QHBoxLayout;
    previousButton_ = addButton(tr("← 前の数"), "previousButton", panel, moveRow);
    connect(previousButton_, &QPushButton::clicked, this, &VoiceRecorderDialog::showPrevious);
    nextButton_ = addButton(tr("次の数 →"), "nextButton", panel, moveRow);
    connect(nextButton_, &QPushButton::clicked, this, &VoiceRecorderDialog::showNext);
    side->addLayout(moveRow);
    layout->addLayout(side, 1);
    return panel;
}

QWidget* VoiceRecorderDialog::createBottomRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    saveButton_ = addButton(tr("録音した声を保存する"), "saveButton", row, layout);
    connect(saveButton_, &QPushButton::clicked, this, &VoiceRecorderDialog::save);
    goBackButton_ = addButton(tr("もとの声にもどす…"), "goBackButton", row, layout);
    connect(goBackButton_, &QPushButton::clicked, this, &VoiceRecorderDialog::goBackToMadeVoice);
    saveStatus_ = wrappedLabel(QString(), "saveStatus", row);
    layout->addWidget(saveStatus_, 1);
    closeButton_ = addButton(tr("閉じる"), "closeButton", row, layout);
    connect(closeButton_, &QPushButton::clicked, this, &VoiceRecorderDialog::reject);
    return row;
}

// Builds one row of the list: number and reading, then the example for a prompt that leads on,
// then a tick if recording_ holds a clip for it. The tick speaks of the clip in memory, not of a
// file on disk. The index must be a valid row, as it is used on the prompts unchecked.
QString VoiceRecorderDialog::itemText(int index) const
{
    const VoicePrompt& prompt = recording_.prompts()[static_cast<std::size_t>(index)];
    QString text = tr("%1　%2").arg(prompt.number).arg(prompt.reading);
    if (prompt.leadsOn)
        text += tr("…（%1）").arg(prompt.example);
    if (recording_.hasClip(index))
        text += tr("　✔");
    return text;
}

void VoiceRecorderDialog::startRecording()
{
    // The microphone is opened before recording_ hears of the take. If it fails, the phase stays
    // as it was and no timer runs, so the parent can simply press the button again.
    if (const std::optional<MicrophoneProblem> problem = microphone_.start()) {
        prompter_.showMessage(this, microphoneMessage(*problem), MicrophoneTitle);
        return;
    }
    recording_.startRecording();
    listenTimer_->start();
    refresh();
    giveFocus();
}

// Passes on what the microphone has collected since the last tick, roughly a tenth of a second.
// Only the meter is updated here; a full refresh would rewrite every row of the list ten times a
// second.
void VoiceRecorderDialog::listenTick()
{
    // A tick that arrives outside a take must not touch the microphone or feed samples to a
    // finished clip.
    if (recording_.phase() != RecorderPhase::Recording)
        return;
    const bool ended = recording_.hear(microphone_.takeSamples());
    levelMeter_->setValue(recording_.loudness());
    if (ended)
        stopRecording();
}

// Ends a take, whether the stop button was pressed or listenTick noticed that the speaker had
// finished. The phase check makes a second call harmless, since the first one has already left the
// recording phase.
void VoiceRecorderDialog::stopRecording()
{
    if (recording_.phase() != RecorderPhase::Recording)
        return;
    listenTimer_->stop();
    // Fetches the samples gathered since the last tick before the microphone is stopped, so that
    // the end of the word is not cut off. The returned value does not matter, as the take is
    // ending anyway.
    recording_.hear(microphone_.takeSamples());
    microphone_.stop();
    const TakeOutcome outcome = recording_.finishRecording();
    refresh();
    giveFocus();
    // This text has to be set after refresh, which writes the status line itself and would replace
    // the message with the ordinary one for this prompt.
    if (outcome == TakeOutcome::NothingHeard) {
        status_->setText(
            tr("声が聞こえませんでした。\nマイクの音量を確かめて、もう一度「録音する」を押してください。"));
        return;
    }
    // The microphone has already been stopped, so the playback cannot be recorded into the take.
    playBack();
}

void VoiceRecorderDialog::playBack()
{
    const QByteArray wave = recording_.waveOf(recording_.current());
    // There is nothing to play for a prompt without a clip; the play button is disabled then, but
    // the function can also be called directly.
    if (wave.isEmpty())
        return;
    player_.playAndWait(wave);
}

void VoiceRecorderDialog::showPrevious()
{
    // The button is enabled only above row 0, so a click never asks for row -1. The next button is
    // limited in the same way at the last row.
    showPrompt(recording_.current() - 1);
    giveFocus();
}

void VoiceRecorderDialog::showNext()
{
    showPrompt(recording_.current() + 1);
    giveFocus();
}

// Makes a prompt the current one, for the two move buttons and for a row chosen in the list. It
// leaves the focus alone on purpose of the list: taking it away here would stop the arrow keys
// from walking through the rows.
void VoiceRecorderDialog::showPrompt(int index)
{
    recording_.choose(index);
    refresh();
}

void VoiceRecorderDialog::save()
{
    const RecordedVoices::SaveOutcome outcome = recorded_.save(recording_.unsavedClips());
    // Only the clips that were really written are marked. Those skipped because of a hand-placed
    // file, or lost to an error, are not marked, so a partly failed save does not pass them off as
    // saved.
    recording_.markSaved(outcome.saved);
    QStringList lines;
    if (!outcome.saved.isEmpty())
        lines << tr("%n個の声を保存しました。数をかぞえるときに、この声が流れます。", nullptr,
                    static_cast<int>(outcome.saved.size()));
    for (const QString& fileName : outcome.leftAlone)
        lines << tr("「%1」は手で置かれたファイルなので、置きかえませんでした。").arg(fileName);
    saveStatus_->setText(lines.join(QLatin1Char('\n')));
    refresh();
    // An error can come together with successful saves. The status line has by then named what was
    // saved, and the message adds that something failed.
    if (outcome.error)
        prompter_.showMessage(this,
                              tr("声のファイルを保存できませんでした。データのフォルダーに書き込めるか、"
                                 "ディスクに空きがあるかを確かめてください。"),
                              tr("保存できません"));
}

void VoiceRecorderDialog::goBackToMadeVoice()
{
    const int count = static_cast<int>(recorded_.files().size());
    const QString question = tr("ここで録音して保存した声のファイル（%1個）を消して、"
                                "ハコロン？の声にもどします。よろしいですか？")
                                 .arg(count);
    // Any answer but Yes leaves the files as they are, including a question closed without a
    // choice if that is reported as another answer.
    if (prompter_.confirm(this, question, tr("もとの声にもどす")) != Answer::Yes)
        return;
    const RecordedVoices::RemoveOutcome outcome = recorded_.removeAll();
    // Counts the files actually removed, which can be fewer than the question announced: if four
    // of five go, the line says four and the error message follows.
    saveStatus_->setText(tr("録音した声のファイルを%n個消して、もとの声にもどしました。", nullptr,
                            static_cast<int>(outcome.removed.size())));
    refresh();
    if (outcome.error)
        prompter_.showMessage(this,
                              tr("消せなかった声のファイルがあります。データのフォルダーに書き込めるかを"
                                 "確かめてください。"),
                              tr("もどせません"));
}

// Escape, the window's close box and the close button all arrive here, so this one override guards
// every usual way out.
void VoiceRecorderDialog::reject()
{
    // During a take the request is dropped without a question; the parent has to stop the
    // recording first.
    if (recording_.phase() == RecorderPhase::Recording)
        return;
    const auto unsaved = recording_.unsavedClips().size();
    if (unsaved != 0
        && prompter_.confirm(
               this,
               tr("保存していない録音が%n個あります。保存しないで閉じますか？", nullptr, static_cast<int>(unsaved)),
               tr("声を録音する"))
            != Answer::Yes)
        return;
    QDialog::reject();
}

// Brings every widget in line with recording_ and recorded_. It is called after each change of
// phase, prompt, clips or files, and may be repeated freely because it changes neither object.
void VoiceRecorderDialog::refresh()
{
    const int current = recording_.current();
    const VoicePrompt& prompt = recording_.currentPrompt();
    for (int index = 0; index < promptList_->count(); ++index)
        promptList_->item(index)->setText(itemText(index));
    {
        // Selecting the row would otherwise emit currentRowChanged, which leads to showPrompt and
        // from there back into refresh. The block ends with this scope, so clicks in the list
        // still get through.
        const QSignalBlocker quiet(promptList_);
        promptList_->setCurrentRow(current);
    }
    // Rows count from 0 but people from 1, so the first of ten prompts shows as "1 / 10".
    positionLabel_->setText(
        QStringLiteral("%1 / %2").arg(current + 1).arg(static_cast<int>(recording_.prompts().size())));
    numberLabel_->setText(QString::number(prompt.number));
    readingLabel_->setText(prompt.leadsOn ? prompt.reading + QStringLiteral("…") : prompt.reading);
    // The first arg fills %1 with the example; the two-string arg then fills the markers left
    // over, %2 with the example's reading and %3 with the prompt's own. Other prompts clear the
    // note.
    leadingNote_->setText(prompt.leadsOn ? tr("「%1」を「%2」と言うときの、あとに数が続く「%3」です。\n"
                                              "下げずに、続けるように言ってください。")
                                               .arg(prompt.example)
                                               .arg(prompt.exampleReading, prompt.reading)
                                         : QString());
    // The first case that holds decides the text. A running take comes before a clip, and a clip
    // before the note on a hand-placed file, so after recording over such a number the parent
    // learns of the file again only from save.
    if (recording_.phase() == RecorderPhase::Recording)
        status_->setText(
            tr("録音しています。「%1」と言ってください。\n言い終わると自動で止まります。").arg(prompt.reading));
    else if (recording_.hasClip(current))
        status_->setText(tr("録音しました（%1秒）。「聞く」で、もう一度聞けます。\n"
                            "よければ「次の数」へ進んでください。")
                             .arg(seconds(recording_.clipMilliseconds(current))));
    else if (recorded_.isSomeoneElses(prompt.fileName))
        status_->setText(tr("この数には、手で置いた声のファイル「%1」があります。\n"
                            "録音して保存しても、そのファイルは置きかえません。")
                             .arg(prompt.fileName));
    else
        status_->setText(
            tr("まだ録音していません。\n「録音する」を押して、「%1」と言ってください。").arg(prompt.reading));
    recordButton_->setText(recording_.hasClip(current) ? tr("録音しなおす") : tr("録音する"));
    levelMeter_->setValue(recording_.loudness());
    setRecorderControls(recording_.phase());
}

// Every control for the phase, in one place.
void VoiceRecorderDialog::setRecorderControls(RecorderPhase phase)
{
    // While recording, the stop button and the meter are the only controls enabled. Moving, saving
    // or playing in mid-take would change or use the clips while one is still being made.
    const bool waiting = phase == RecorderPhase::Waiting;
    const int current = recording_.current();
    // Index of the last prompt: with ten prompts it is 9, so the next button works up to row 8 and
    // is disabled on row 9.
    const int last = static_cast<int>(recording_.prompts().size()) - 1;
    promptList_->setEnabled(waiting);
    levelMeter_->setEnabled(!waiting);
    recordButton_->setEnabled(waiting);
    stopButton_->setEnabled(!waiting);
    playButton_->setEnabled(waiting && recording_.hasClip(current));
    previousButton_->setEnabled(waiting && current > 0);
    nextButton_->setEnabled(waiting && current < last);
    saveButton_->setEnabled(waiting && recording_.hasUnsavedClips());
    // Asks for the recorder's files at each refresh, so the button turns on after a first save and
    // off once all of them have been removed.
    goBackButton_->setEnabled(waiting && !recorded_.files().isEmpty());
    closeButton_->setEnabled(waiting);
}

// Space alone walks through the numbers: record, and once a take is kept, on
// to the next number.
void VoiceRecorderDialog::giveFocus()
{
    // On the last prompt the next button is disabled, so the focus goes to the record button even
    // when a clip exists.
    if (recording_.phase() == RecorderPhase::Recording)
        stopButton_->setFocus();
    else if (recording_.hasClip(recording_.current()) && nextButton_->isEnabled())
        nextButton_->setFocus();
    else
        recordButton_->setFocus();
}

} // namespace hakoron
