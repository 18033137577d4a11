// Numbers inside the program's words: written in the digits of the
// screen's language (full-width in Japanese, plain in English), and in
// English with the noun agreeing with the count.

#include "core/ScreenNumber.h"
#include "counting/CountingQuiz.h"
#include "counting/ProgressLabels.h"
#include "history/ClassSync.h"
#include "parent/DiagnosisReport.h"
#include "parent/ParentGate.h"
#include "platform/ProgramTranslation.h"
#include "support/ScriptedRandom.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace hakoron {
namespace {

using testing::ConstantRandom;
using testing::ScriptedRandom;

// One language with the exact texts expected in it. The char16_t literals keep full-width "１" and
// plain "1" apart, since they are different characters.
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
        // A fatal failure in SetUp() keeps the test body from running, so missing words show up as
        // this one message and not as several wrong texts.
        ASSERT_EQ(translation->language(), GetParam().language) << "the language's words are missing";
        translation->install(*QCoreApplication::instance());
    }
    void TearDown() override { translation.reset(); }

    std::optional<ProgramTranslation> translation;
};

TEST_P(ScreenNumbers, theCounterTheGateAndEveryNumberUseTheLanguagesDigits)
{
    EXPECT_EQ(screenNumber(102), QString::fromUtf16(GetParam().hundredAndTwo));

    SharedState state;
    // Ten empty records are enough here: the label shows only the position and the size of the
    // set.
    state.Quiz.Mode = QuizMode::QuestionSet;
    state.Quiz.Questions.records.resize(10);
    ConstantRandom random(0.5);
    CountingQuiz quiz(state, random);
    // open() stands at question 1 and each nextQuestion() moves on by one, so two calls give the 3
    // of "3/10".
    quiz.open();
    quiz.nextQuestion();
    quiz.nextQuestion();
    EXPECT_EQ(quiz.questionLabel(), QString::fromUtf16(GetParam().thirdOfTen));

    // The scripted draws fix both factors, so the two languages ask the same question and only the
    // digits and signs differ.
    ScriptedRandom gateDraws({ 0.25, 0.999 }); // 7 × 9
    EXPECT_EQ(ParentGate(gateDraws).question(), QString::fromUtf16(GetParam().gateQuestion));
}

// The last argument names each case by its language code. GoogleTest needs these names to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EachLanguage, ScreenNumbers,
    ::testing::Values(Digits { ProgramLanguage::Japanese, u"１０２", u"３/１０", u"７ × ９ ＝ ？" },
                      Digits { ProgramLanguage::English, u"102", u"3/10", u"7 × 9 = ?" }),
    [](const ::testing::TestParamInfo<Digits>& info) { return codeOf(info.param.language).toStdString(); });

// One answer, question or recording is "1 answer", never "1 answers".
TEST(EnglishCounts, aNounSaidOfOneIsSingularAndOfMoreIsPlural)
{
    ProgramTranslation english(ProgramLanguage::English);
    ASSERT_TRUE(english.loaded());
    english.install(*QCoreApplication::instance());
    ClassServerSetting classMode;
    classMode.given = true;
    classMode.className = QStringLiteral("1A");
    classMode.server = ClassServer {};
    // Builds the report's row for one kind of mistake and keeps only its evidence text. The count
    // "more" may be left out, as the MainKind and SeldomMade cases below do.
    const auto evidence = [](int made, int couldShow, KindFinding finding, int more = 0) {
        return diagnosisRowOf(KindEvidence { MistakeKind::OnlyCubesThatShow, made, couldShow, finding, more }).evidence;
    };
    struct Case {
        QString said;
        const char* expected;
    };
    // Each expected text is a fragment of the whole sentence. With CannotTellYet the number said
    // is couldShow, not made: (1, 3) gives "3 questions". When couldShow is 0, the sentence uses
    // "more" instead.
    std::vector<Case> cases {
        { classModeNote(classMode, ServerProblem::None, 1), "1 answer has not been sent" },
        { classModeNote(classMode, ServerProblem::None, 2), "2 answers have not been sent" },
        { evidence(0, 1, KindFinding::CannotTellYet, 7), "Only 1 question so far" },
        { evidence(1, 3, KindFinding::CannotTellYet, 5), "Only 3 questions so far" },
        { evidence(0, 0, KindFinding::CannotTellYet, 1), "After 1 more of them" },
        { evidence(2, 2, KindFinding::MainKind), "Made in 2 of 2 questions" },
        { evidence(0, 8, KindFinding::SeldomMade), "Not once in 8 questions" },
    };
    QWidget canvas;
    ProgressLabels progress(&canvas);
    const auto score = [&](int points) {
        progress.showScore(points);
        return canvas.findChild<QLabel*>(QStringLiteral("scoreText"))->text();
    };
    // Both scores are read from the same label, so each text is kept in its own QString before the
    // next showScore() replaces it.
    const QString oneQuestionOfAHundred = score(1);
    const QString half = score(50);
    cases.push_back({ oneQuestionOfAHundred, "1 point" });
    cases.push_back({ half, "50 points" });
    for (const auto& c : cases)
        EXPECT_TRUE(c.said.contains(QLatin1String(c.expected))) << c.said.toStdString() << "\n  wants: " << c.expected;
    // Undoes install(), since the application object outlives this test and is shared with the
    // tests that run after it.
    english.remove();
}

} // namespace
} // namespace hakoron
