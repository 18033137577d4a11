#pragma once

#include "platform/Prompter.h"

#include <deque>
#include <vector>

namespace hakoron::testing {

enum class PromptKind { Message, Confirmation, Colour, OpenFile, SaveFile };

// One prompt as the program asked it.
struct RecordedPrompt {
    PromptKind kind = PromptKind::Message;
    QWidget* owner = nullptr;
    QString text; // message and confirmation
    QString title; // message, confirmation and file chooser
    Rgb startColour = 0; // colour chooser
    QString filter; // file choosers, in the pipe form the screen gave
    QString initialName; // file choosers
    QString defaultSuffix; // save chooser
};

// Records every prompt and answers confirmations and choosers from a script
// written beforehand, in order. A chooser or confirmation with no answer left,
// or of another kind than the next answer, fails the test; so does an answer
// still unused when the prompter ends. Message boxes have only OK and need no
// answer.
class ScriptedPrompter final : public Prompter {
public:
    ScriptedPrompter() = default;
    ~ScriptedPrompter() override;
    ScriptedPrompter(const ScriptedPrompter&) = delete;
    ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

    ScriptedPrompter& answerYes();
    ScriptedPrompter& answerNo();
    ScriptedPrompter& chooseColour(Rgb colour);
    ScriptedPrompter& cancelColour();
    ScriptedPrompter& chooseFile(const QString& path);
    ScriptedPrompter& cancelFile();
    ScriptedPrompter& saveAs(const QString& path);
    ScriptedPrompter& cancelSave();

    const std::vector<RecordedPrompt>& prompts() const { return prompts_; }
    std::size_t unusedAnswers() const { return answers_.size(); }

    void showMessage(QWidget* owner, const QString& text, const QString& title) override;
    Answer confirm(QWidget* owner, const QString& text, const QString& title) override;
    std::optional<Rgb> chooseColour(QWidget* owner, Rgb start) override;
    std::optional<QString> chooseFileToOpen(QWidget* owner, const OpenFileRequest& request) override;
    std::optional<QString> chooseFileToSave(QWidget* owner, const SaveFileRequest& request) override;

private:
    struct ScriptedAnswer {
        PromptKind kind;
        Answer answer = Answer::No;
        std::optional<Rgb> colour;
        std::optional<QString> path;
    };
    std::optional<ScriptedAnswer> nextAnswer(PromptKind kind);

    std::deque<ScriptedAnswer> answers_;
    std::vector<RecordedPrompt> prompts_;
};

const char* promptKindName(PromptKind kind);

} // namespace hakoron::testing
