/*
 * Plays whole practice runs by answering the posed heap and moving on, and checks how the run
 * adapts. Answers are worked out from the heap the run shows at that moment, either its true count
 * or the count its kind of mistake gives. Strings of letters script the answers, and what the run
 * offered before each one is gathered into a second string to compare. The order is fixed: read
 * the state, open the help if wanted, answer, then ask for the next question.
 */
#include "core/PracticeRun.h"
#include "core/MistakeDiagnosis.h"

#include <gtest/gtest.h>

#include <string>

namespace hakoron {
namespace {

// Reads the heap posed now, so it must be called before nextQuestion puts another in its place.
QString rightAnswerTo(const PracticeRun& run) { return QString::number(run.heap().countFilled()); }

// The count a child who makes the run's mistake gives.
QString mistakeTo(const PracticeRun& run)
{
    // The count is dereferenced without a test, so the run's kind must be one that countOfKind has
    // a count for.
    return QString::number(*countOfKind(run.kind(), countQuizHeap(run.heap())));
}

// Answers 'R' right and 'W' with the run's mistake, moving on after each.
PracticeAnswer answerInTurn(PracticeRun& run, char answer)
{
    // Any letter other than 'R' gives the mistake, so a caller with letters of its own must
    // translate them first. The result of nextQuestion is dropped because after the last answer it
    // is false by design.
    const PracticeAnswer outcome = run.answer(answer == 'R' ? rightAnswerTo(run) : mistakeTo(run));
    run.nextQuestion();
    return outcome;
}

// The difficulty each heap was made at, one digit per question.
TEST(PracticeRun, stepsUpAfterThreeRightInARowAndDownAfterTwoWrongWithinOneToFour)
{
    // In "RRRRRRWWWW" the first three right answers lift question 4 to 2, the next three lift
    // question 7 to 3, and two wrong ones drop question 9 to 2. The count starts again after each
    // step, so the third wrong answer leaves question 10 at 2. In "RRRWRW" a right answer between
    // the wrong ones breaks the row and the difficulty stays at 2.
    const struct {
        const char* answers;
        const char* difficulties;
    } cases[] = {
        { "RRRR", "1112" },
        { "WWWW", "1111" },
        { "RRWRRRR", "1111112" },
        { "RRRWW", "11122" },
        { "RRRWWR", "111221" },
        { "RRRWRW", "111222" },
        { "RRRRRRWWWW", "1112223322" },
        { "RRRRRRRRRRRRR", "1112223334444" },
    };
    for (const auto& c : cases) {
        ClockSeededRandom random(5);
        const std::string answers = c.answers;
        PracticeRun run(MistakeKind::OnlySeenFromAbove, random, static_cast<int>(answers.size()));
        std::string difficulties;
        for (const char answer : answers) {
            // Read before answering, since the answer may already change the difficulty for the
            // next heap.
            difficulties += std::to_string(run.difficulty());
            const int posedAt = run.difficulty();
            const PracticeAnswer outcome = answerInTurn(run, answer);
            EXPECT_EQ(outcome.right, answer == 'R') << c.answers;
            // After the last answer there is no next heap, so the difficulty stays where that heap
            // was posed, even when the answer would complete a row.
            if (run.finished()) {
                EXPECT_EQ(run.difficulty(), posedAt) << c.answers;
            } else {
                EXPECT_EQ(outcome.nextDifficulty, run.difficulty()) << c.answers;
            }
        }
        EXPECT_EQ(difficulties, c.difficulties) << c.answers;
    }
}

// 'R' right alone, 'H' right with the help opened first, 'W' the mistake;
// one letter per question of whether the help was offered before it.
TEST(PracticeRun, helpShowsAfterEveryWrongAnswerAndFadesAfterTwoRightWithoutIt)
{
    // In "RHRRR" the first right answer counts towards fading, but opening the help on the second
    // question starts the count again. The two unaided answers that follow make the help fade on
    // the fifth.
    const struct {
        const char* answers;
        const char* offered;
    } cases[] = {
        { "RRR", "yyn" }, { "RRRW", "yynn" }, { "RRWRR", "yynyy" }, { "RRWRRR", "yynyyn" },
        { "HRR", "yyy" }, { "RHRR", "yyyy" }, { "RHRRR", "yyyyn" }, { "WWRR", "yyyy" },
    };
    for (const auto& c : cases) {
        ClockSeededRandom random(6);
        const std::string answers = c.answers;
        PracticeRun run(MistakeKind::OnlyCubesThatShow, random, static_cast<int>(answers.size()));
        std::string offered;
        for (const char answer : answers) {
            // Noted before the help is opened or the heap answered, because both affect what is
            // offered.
            offered += run.helpOffered() ? 'y' : 'n';
            if (answer == 'H') {
                EXPECT_TRUE(run.useHelp()) << c.answers;
            }
            const PracticeAnswer outcome = answerInTurn(run, answer == 'H' ? 'R' : answer);
            EXPECT_EQ(outcome.showHelp, answer == 'W') << c.answers;
        }
        EXPECT_EQ(offered, c.offered) << c.answers;
    }
}

TEST(PracticeRun, helpCannotBeOpenedOnceTheHeapIsAnsweredOrWhenFaded)
{
    ClockSeededRandom random(8);
    PracticeRun run(MistakeKind::FacesCounted, random);
    // The help is still on offer at the first question, so the refusals that follow come from the
    // heap being answered. After a second unaided right answer they come from fading.
    run.answer(rightAnswerTo(run));
    EXPECT_FALSE(run.helpOffered());
    EXPECT_FALSE(run.useHelp());
    run.nextQuestion();
    run.answer(rightAnswerTo(run));
    run.nextQuestion();
    EXPECT_FALSE(run.helpOffered());
    EXPECT_FALSE(run.useHelp());
    // Not opened, so the next right answer keeps the help faded.
    run.answer(rightAnswerTo(run));
    run.nextQuestion();
    EXPECT_FALSE(run.helpOffered());
}

TEST(PracticeRun, poseTenHeapsByDefaultAndEndAfterTheLastAnswer)
{
    ClockSeededRandom random(9);
    PracticeRun run(MistakeKind::FacesCounted, random);
    EXPECT_EQ(run.questions(), PracticeRun::DefaultQuestions);
    EXPECT_EQ(PracticeRun::DefaultQuestions, 10);
    // Seven of the ten letters are 'R', which is the total of right answers expected at the end.
    const char answers[] = "RWRRWRRRWR";
    for (int question = 1; question <= 10; ++question) {
        EXPECT_EQ(run.questionNumber(), question);
        EXPECT_FALSE(run.finished());
        // This early call must be refused and must not advance the run; the question number
        // checked on the next pass would show a skipped heap.
        EXPECT_FALSE(run.nextQuestion()) << "moved on before answering " << question;
        const PracticeAnswer outcome = answerInTurn(run, answers[question - 1]);
        EXPECT_EQ(outcome.runOver, question == 10);
    }
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(run.questionNumber(), 10);
    EXPECT_EQ(run.rightAnswers(), 7);
    EXPECT_FALSE(run.nextQuestion());
}

// The mistake counted on a practice heap is recorded as that mistake, and a
// second answer to the same heap is not judged again.
TEST(PracticeRun, judgesEachHeapOnceAndRecordsTheKindOfTheMistake)
{
    for (const MistakeKind kind : DiagnosedKinds) {
        ClockSeededRandom random(10);
        PracticeRun run(kind, random);
        // A copy of the grid, kept to show that answering again leaves the same heap posed.
        const QuizGrid posed = run.heap();
        const PracticeAnswer wrong = run.answer(mistakeTo(run));
        EXPECT_FALSE(wrong.right);
        EXPECT_EQ(wrong.kind, kind);
        EXPECT_EQ(wrong.counts.cubes, posed.countFilled());
        // The second answer is the right one, yet the first outcome comes back unchanged and no
        // right answer is added.
        EXPECT_EQ(run.answer(rightAnswerTo(run)), wrong);
        EXPECT_EQ(run.heap(), posed);
        EXPECT_EQ(run.rightAnswers(), 0);
        ASSERT_TRUE(run.nextQuestion());
        const PracticeAnswer right = run.answer(rightAnswerTo(run));
        EXPECT_TRUE(right.right);
        EXPECT_EQ(right.kind, MistakeKind::Right);
        EXPECT_FALSE(right.showHelp);
    }
}

TEST(PracticeRun, judgesAsTheQuizDoesOnTheHeapAsTurned)
{
    ClockSeededRandom random(11);
    PracticeRun run(MistakeKind::OnlyCubesThatShow, random);
    // The child saw the heap half a turn on, where other cubes show.
    const HeapCounts turnedCounts = countAnsweredHeap(run.heap(), 2);
    // If both views gave the same counts, the checks below would pass even with the turn ignored,
    // so the test stops here.
    ASSERT_NE(turnedCounts, countQuizHeap(run.heap()));
    const PracticeAnswer turned = run.answer(QString::number(turnedCounts.cubesThatShow), 2);
    EXPECT_EQ(turned.counts, turnedCounts);
    // Written with a leading zero, the right count is a slip in writing.
    run.nextQuestion();
    // For a heap of 7 cubes this sends "07": the number is right, but it is not accepted as a
    // right answer.
    const PracticeAnswer zero = run.answer(QStringLiteral("0") + rightAnswerTo(run));
    EXPECT_FALSE(zero.right);
    EXPECT_EQ(zero.kind, MistakeKind::WrittenDifferently);
}

TEST(HelpFor, eachKindHasTheHelpThatFitsIt)
{
    const struct {
        MistakeKind kind;
        PracticeHelp help;
    } cases[] = {
        { MistakeKind::OnlyCubesThatShow, PracticeHelp::TierByTier },
        { MistakeKind::OnlySeenFromAbove, PracticeHelp::SideViews },
        { MistakeKind::FacesCounted, PracticeHelp::FacesThenCubes },
        { MistakeKind::FarOff, PracticeHelp::TierByTier },
    };
    // Each kind is asked for twice, directly and through a run built for it, so the two cannot
    // drift apart.
    for (const auto& c : cases) {
        EXPECT_EQ(helpFor(c.kind), c.help) << mistakeKindKey(c.kind).toStdString();
        ClockSeededRandom random(12);
        EXPECT_EQ(PracticeRun(c.kind, random).help(), c.help) << mistakeKindKey(c.kind).toStdString();
    }
}

} // namespace
} // namespace hakoron
