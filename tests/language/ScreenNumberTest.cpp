// Numbers inside the screens' texts are written in the digits of the
// screen's language: full-width in Japanese, plain in English.

#include "core/ScreenNumber.h"
#include "counting/CountingQuiz.h"
#include "parent/ParentGate.h"
#include "platform/ProgramTranslation.h"
#include "support/ScriptedRandom.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <optional>

namespace hakoron {
namespace {

using testing::ConstantRandom;
using testing::ScriptedRandom;

// The language asked for and the three texts it must produce, compared character by character,
// full-width forms included.
struct Digits {
    ProgramLanguage language;
    const char16_t* hundredAndTwo;
    const char16_t* thirdOfTen;
    const char16_t* gateQuestion;
};

class ScreenNumbers : public ::testing::TestWithParam<Digits> {
protected:
    void SetUp() override
    {
        translation.emplace(GetParam().language);
        // Compares the language obtained with the one requested. On a mismatch GoogleTest skips
        // the test body.
        ASSERT_EQ(translation->language(), GetParam().language) << "the language's words are missing";
        translation->install(*QCoreApplication::instance());
    }
    // Ends this language's translation before the next parameter makes its own.
    void TearDown() override { translation.reset(); }

    std::optional<ProgramTranslation> translation;
};

TEST_P(ScreenNumbers, theCounterTheGateAndEveryNumberUseTheLanguagesDigits)
{
    EXPECT_EQ(screenNumber(102), QString::fromUtf16(GetParam().hundredAndTwo));

    SharedState state;
    state.Quiz.Mode = QuizMode::QuestionSet;
    // Only the number of records matters to the label, so they stay empty; 10 becomes the total.
    state.Quiz.Questions.records.resize(10);
    ConstantRandom random(0.5);
    CountingQuiz quiz(state, random);
    // Opening shows question 1, and the two steps after it lead to question 3 of 10.
    quiz.open();
    quiz.nextQuestion();
    quiz.nextQuestion();
    EXPECT_EQ(quiz.questionLabel(), QString::fromUtf16(GetParam().thirdOfTen));

    // Fixed draws make the product the same in both languages, leaving only its writing to
    // compare.
    ScriptedRandom gateDraws({ 0.25, 0.999 }); // 7 × 9
    EXPECT_EQ(ParentGate(gateDraws).question(), QString::fromUtf16(GetParam().gateQuestion));
}

// The language code becomes the suffix of each test's name, so a failure tells which language it
// belongs to.
INSTANTIATE_TEST_SUITE_P(
    EachLanguage, ScreenNumbers,
    ::testing::Values(Digits { ProgramLanguage::Japanese, u"１０２", u"３/１０", u"７ × ９ ＝ ？" },
                      Digits { ProgramLanguage::English, u"102", u"3/10", u"7 × 9 = ?" }),
    [](const ::testing::TestParamInfo<Digits>& info) { return codeOf(info.param.language).toStdString(); });

} // namespace
} // namespace hakoron
