/*
 * Plays the user's side of a dialogue from a queue. The scripting methods append answers and
 * return the prompter for chaining; the overridden prompt methods record what was asked, then take
 * the front answer through nextAnswer. Recording has to come before taking, because nextAnswer
 * quotes the last recorded prompt when the script has run out.
 */
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace hakoron::testing {

// A non-fatal check, since a destructor cannot report failure by returning early.
ScriptedPrompter::~ScriptedPrompter() { EXPECT_EQ(answers_.size(), 0u) << "scripted answers were never asked for"; }

ScriptedPrompter& ScriptedPrompter::answerYes()
{
    answers_.push_back({ PromptKind::Confirmation, Answer::Yes, {}, {} });
    return *this;
}

ScriptedPrompter& ScriptedPrompter::answerNo()
{
    answers_.push_back({ PromptKind::Confirmation, Answer::No, {}, {} });
    return *this;
}

ScriptedPrompter& ScriptedPrompter::chooseColour(Rgb colour)
{
    // For choosers the Answer field is only filler; the result is carried by the optional colour
    // or path.
    answers_.push_back({ PromptKind::Colour, Answer::No, colour, {} });
    return *this;
}

ScriptedPrompter& ScriptedPrompter::cancelColour()
{
    // An empty colour is a scripted cancel. It still takes a place in the queue, unlike having no
    // answer at all.
    answers_.push_back({ PromptKind::Colour, Answer::No, std::nullopt, {} });
    return *this;
}

ScriptedPrompter& ScriptedPrompter::chooseFile(const QString& path)
{
    answers_.push_back({ PromptKind::OpenFile, Answer::No, {}, path });
    return *this;
}

ScriptedPrompter& ScriptedPrompter::cancelFile()
{
    answers_.push_back({ PromptKind::OpenFile, Answer::No, {}, std::nullopt });
    return *this;
}

ScriptedPrompter& ScriptedPrompter::saveAs(const QString& path)
{
    answers_.push_back({ PromptKind::SaveFile, Answer::No, {}, path });
    return *this;
}

ScriptedPrompter& ScriptedPrompter::cancelSave()
{
    answers_.push_back({ PromptKind::SaveFile, Answer::No, {}, std::nullopt });
    return *this;
}

void ScriptedPrompter::showMessage(QWidget* owner, const QString& text, const QString& title)
{
    // Takes nothing from the queue, so a message between two questions does not shift the script.
    prompts_.push_back({ PromptKind::Message, owner, text, title, 0, {}, {}, {} });
}

Answer ScriptedPrompter::confirm(QWidget* owner, const QString& text, const QString& title)
{
    prompts_.push_back({ PromptKind::Confirmation, owner, text, title, 0, {}, {}, {} });
    const auto scripted = nextAnswer(PromptKind::Confirmation);
    // No is returned both for a scripted No and for a failed lookup; the recorded test failure
    // tells them apart.
    return scripted ? scripted->answer : Answer::No;
}

// Shares its name with the scripting overload; the owner argument selects this one.
std::optional<Rgb> ScriptedPrompter::chooseColour(QWidget* owner, Rgb start)
{
    prompts_.push_back({ PromptKind::Colour, owner, {}, {}, start, {}, {}, {} });
    const auto scripted = nextAnswer(PromptKind::Colour);
    return scripted ? scripted->colour : std::nullopt;
}

std::optional<QString> ScriptedPrompter::chooseFileToOpen(QWidget* owner, const OpenFileRequest& request)
{
    // Choosers have no text of their own, so the title identifies them in the record.
    prompts_.push_back({ PromptKind::OpenFile, owner, {}, request.title, 0, request.filter, request.initialName, {} });
    const auto scripted = nextAnswer(PromptKind::OpenFile);
    return scripted ? scripted->path : std::nullopt;
}

std::optional<QString> ScriptedPrompter::chooseFileToSave(QWidget* owner, const SaveFileRequest& request)
{
    prompts_.push_back({ PromptKind::SaveFile,
                         owner,
                         {},
                         request.title,
                         0,
                         request.filter,
                         request.initialName,
                         request.defaultSuffix });
    const auto scripted = nextAnswer(PromptKind::SaveFile);
    return scripted ? scripted->path : std::nullopt;
}

// A missing or mismatched answer fails the test and is treated as a cancel
// (or No), the answer that changes nothing.
std::optional<ScriptedPrompter::ScriptedAnswer> ScriptedPrompter::nextAnswer(PromptKind kind)
{
    if (answers_.empty()) {
        ADD_FAILURE() << "unscripted prompt: " << promptKindName(kind) << " \"" << prompts_.back().text.toStdString()
                      << "\" \"" << prompts_.back().title.toStdString() << "\"";
        return std::nullopt;
    }
    // Copied, because pop_front destroys the element that front() refers to.
    const ScriptedAnswer answer = answers_.front();
    answers_.pop_front();
    // A mismatched answer is already used up here. With Yes and then a file scripted, a colour
    // prompt fails and drops the Yes, and a following file prompt still gets its file.
    if (answer.kind != kind) {
        ADD_FAILURE() << "the program asked a " << promptKindName(kind) << " where the script answers a "
                      << promptKindName(answer.kind);
        return std::nullopt;
    }
    return answer;
}

const char* promptKindName(PromptKind kind)
{
    // Without a default label, compilers can warn when a new PromptKind has no case; the return
    // after the switch serves values outside the enumerators.
    switch (kind) {
    case PromptKind::Message:
        return "message";
    case PromptKind::Confirmation:
        return "confirmation";
    case PromptKind::Colour:
        return "colour chooser";
    case PromptKind::OpenFile:
        return "file chooser";
    case PromptKind::SaveFile:
        return "save chooser";
    }
    return "prompt";
}

} // namespace hakoron::testing
