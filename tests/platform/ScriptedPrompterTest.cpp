/*
 * Exercises a prompter that answers dialogs from a script queued in advance. A test queues
 * answers, raises prompts as a program would, then compares the returned values and the recorded
 * prompts. The misuse cases run inside EXPECT_NONFATAL_FAILURE, which turns an expected test
 * failure into a pass and checks its wording. Together they fix the rule that a script must match
 * the prompts raised, in kind and in number.
 */
#include "support/ScriptedPrompter.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::PromptKind;
using testing::ScriptedPrompter;

TEST(ScriptedPrompterTest, answersInScriptOrderAndRecordsEveryPrompt)
{
    ScriptedPrompter prompter;
    // Four answers serve the five prompts below: the message needs none, so the queued yes is
    // still there for the confirmation that follows it.
    prompter.answerYes().chooseColour(rgb(255, 0, 0)).cancelFile().saveAs(QStringLiteral("/tmp/a.csv"));
    prompter.showMessage(nullptr, QStringLiteral("なまえをいれてね！"), QStringLiteral("なまえがはいってません"));
    EXPECT_EQ(prompter.confirm(nullptr, QStringLiteral("けしますか？"), QStringLiteral("かくにん")), Answer::Yes);
    EXPECT_EQ(prompter.chooseColour(nullptr, rgb(0, 0, 255)), rgb(255, 0, 0));
    EXPECT_EQ(prompter.chooseFileToOpen(
                  nullptr, { QStringLiteral("BGM"), QStringLiteral("MIDI|*.mid"), QStringLiteral("a.mid") }),
              std::nullopt);
    EXPECT_EQ(prompter.chooseFileToSave(nullptr,
                                        { QStringLiteral("CSV"), QStringLiteral("CSV|*.csv"), QStringLiteral("b.csv"),
                                          QStringLiteral("csv") }),
              QStringLiteral("/tmp/a.csv"));

    // This has to be an ASSERT, because the lines below index up to prompts()[4] and must not run
    // on a shorter list.
    ASSERT_EQ(prompter.prompts().size(), 5u);
    EXPECT_EQ(prompter.prompts()[0].kind, PromptKind::Message);
    EXPECT_EQ(prompter.prompts()[0].title, QStringLiteral("なまえがはいってません"));
    EXPECT_EQ(prompter.prompts()[1].text, QStringLiteral("けしますか？"));
    EXPECT_EQ(prompter.prompts()[2].startColour, rgb(0, 0, 255));
    EXPECT_EQ(prompter.prompts()[3].filter, QStringLiteral("MIDI|*.mid"));
    EXPECT_EQ(prompter.prompts()[3].initialName, QStringLiteral("a.mid"));
    EXPECT_EQ(prompter.prompts()[4].kind, PromptKind::SaveFile);
    EXPECT_EQ(prompter.prompts()[4].initialName, QStringLiteral("b.csv"));
    EXPECT_EQ(prompter.prompts()[4].defaultSuffix, QStringLiteral("csv"));
}

TEST(ScriptedPrompterTest, anUnscriptedQuestionFailsTheTestAndChangesNothing)
{
    ScriptedPrompter prompter;
    // Starts as Yes so that the No checked at the end can only have come from the unanswered
    // confirm.
    Answer answer = Answer::Yes;
    EXPECT_NONFATAL_FAILURE(answer
                            = prompter.confirm(nullptr, QStringLiteral("くずしますか？"), QStringLiteral("かくにん")),
                            "unscripted prompt");
    EXPECT_EQ(answer, Answer::No);
}

TEST(ScriptedPrompterTest, anAnswerForAnotherKindOfPromptFailsTheTest)
{
    ScriptedPrompter prompter;
    prompter.answerYes();
    // Holds a colour beforehand, so finding nullopt afterwards proves that the mismatched prompt
    // returned "cancelled" and not the start colour.
    std::optional<Rgb> colour = rgb(1, 2, 3);
    EXPECT_NONFATAL_FAILURE(colour = prompter.chooseColour(nullptr, rgb(1, 2, 3)),
                            "where the script answers a confirmation");
    EXPECT_EQ(colour, std::nullopt);
}

// An open chooser's answer never answers a save chooser: a test that
// scripted the wrong one would otherwise write where it meant to read.
TEST(ScriptedPrompterTest, anOpenChoosersAnswerDoesNotAnswerASaveChooser)
{
    ScriptedPrompter prompter;
    prompter.chooseFile(QStringLiteral("/tmp/a.csv"));
    std::optional<QString> path;
    EXPECT_NONFATAL_FAILURE(path = prompter.chooseFileToSave(nullptr, {}), "where the script answers a file chooser");
    EXPECT_EQ(path, std::nullopt);
}

TEST(ScriptedPrompterTest, anAnswerNeverAskedForFailsTheTest)
{
    // The prompter lives in its own block so that its lifetime ends inside the macro. Only then is
    // it certain that the queued no will not be used, and the failure has to be raised while the
    // macro is still catching failures.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompter;
            prompter.answerNo();
        },
        "never asked for");
}

} // namespace
} // namespace hakoron
