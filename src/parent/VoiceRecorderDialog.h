#pragma once

#include "core/RecordedVoices.h"
#include "core/VoiceLanguage.h"
#include "core/VoiceRecording.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;

namespace hakoron {

class ClipPlayer;
class Microphone;
class Prompter;

// こえを ろくおんする: a parent records the counting voice in their own voice,
// one number after another, hears each one back and redoes any of them.
// The clips become the language's voice files in the data folder only when
// the parent saves them; going back to the made voice removes only the
// files the recorder wrote.
class VoiceRecorderDialog : public QDialog {
    Q_OBJECT
public:
    VoiceRecorderDialog(VoiceLanguage language, const QString& dataFolder, Microphone& microphone, ClipPlayer& player,
                        Prompter& prompter, QWidget* parent = nullptr);
    ~VoiceRecorderDialog() override;

    const VoiceRecording& recording() const { return recording_; }

    // One function per button; listenTick is the recording timer's.
    void startRecording();
    void stopRecording();
    void listenTick();
    void playBack();
    void showPrevious();
    void showNext();
    void showPrompt(int index);
    void save();
    void goBackToMadeVoice();
    // Closing asks first when some clips are not saved.
    void reject() override;

    // How often the microphone is read while recording.
    static constexpr int ListenInterval = 100; // milliseconds

private:
    QWidget* createPromptPanel();
    QWidget* createBottomRow();
    QString itemText(int index) const;
    void refresh();
    void setRecorderControls(RecorderPhase phase);
    void giveFocus();

    VoiceRecording recording_;
    RecordedVoices recorded_;
    Microphone& microphone_;
    ClipPlayer& player_;
    Prompter& prompter_;
    QTimer* listenTimer_ = nullptr;
    QListWidget* promptList_ = nullptr;
    QLabel* positionLabel_ = nullptr;
    QLabel* numberLabel_ = nullptr;
    QLabel* readingLabel_ = nullptr;
    QLabel* leadingNote_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* levelMeter_ = nullptr;
    QLabel* saveStatus_ = nullptr;
    QPushButton* recordButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QPushButton* previousButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* goBackButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace hakoron
