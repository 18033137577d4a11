// How often the diagnosis names the right kind, and how often a wrong one,
// for simulated children playing the magic-block quiz's heaps.
//
// A child with a habit counts the heap its own way on a share p of the heaps
// where that way gives a wrong count; on every other heap it answers right,
// or slips by one either way at 10 %. A child without a habit only slips, at
// 10 % and, to see how much room the rule leaves, at 20 %. Each child starts at a level drawn from the levels given and
// goes up as the quiz does after the level's right answers. The answers are judged by classifyAnswer on the heap's
// counts, as the quiz records them.
//
//   diagnosis_benchmark [children per row] [first level] [last level]
//
// prints a sweep of rules and the table of the chosen rule.

#include "core/MistakeDiagnosis.h"
#include "core/QuestionGenerator.h"
#include "core/Random.h"
#include "core/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

using namespace hakoron;

namespace {

constexpr double SlipRate = 0.1;
constexpr double HeavySlipRate = 0.2;
constexpr int MostAnswers = 40;
constexpr int AnswersLooked[] = { 10, 20, 40 };
constexpr double HabitShares[] = { 0.3, 0.5, 0.8 };

struct Child {
    std::optional<MistakeKind> habit;
    double share = 0;
    double slipRate = SlipRate;
};

struct Options {
    int children = 2000;
    int firstLevel = 8;
    int lastLevel = 13;
};

// countHeap draws every cube into a buffer; children meet the same small
// heaps again and again.
class HeapCounter {
public:
    HeapCounts countsOf(const QuizGrid& heap)
    {
        const std::uint64_t key = keyOf(heap);
        const auto found = known_.find(key);
        if (found != known_.end())
            return found->second;
        const HeapCounts counts = countQuizHeap(heap);
        known_.emplace(key, counts);
        return counts;
    }

private:
    static std::uint64_t keyOf(const QuizGrid& heap)
    {
        std::uint64_t key = 0;
        for (int x = 1; x <= QuizGrid::Size; ++x)
            for (int y = 1; y <= QuizGrid::Size; ++y)
                for (int z = 1; z <= QuizGrid::Size; ++z)
                    key = (key << 1) | (heap.filled(x, y, z) ? 1U : 0U);
        return key;
    }

    std::unordered_map<std::uint64_t, HeapCounts> known_;
};

int answerOf(const Child& child, const HeapCounts& counts, RandomSource& random)
{
    if (child.habit) {
        const int habitCount = *countOfKind(*child.habit, counts);
        if (habitCount != counts.cubes && random.next() < child.share)
            return habitCount;
    }
    if (random.next() < child.slipRate)
        return counts.cubes + (random.next() < 0.5 ? -1 : 1);
    return counts.cubes;
}

std::vector<DiagnosedAnswer> play(const Child& child, const Options& options, RandomSource& random,
                                  HeapCounter& counter)
{
    const int levels = options.lastLevel - options.firstLevel + 1;
    int level = options.firstLevel + random.between1And(levels) - 1;
    LevelParameters parameters;
    setLevelParameters(level, parameters);
    int rightAtLevel = 0;
    std::vector<DiagnosedAnswer> answers;
    for (int question = 0; question < MostAnswers; ++question) {
        QuizGrid heap;
        std::int16_t rotation = 1;
        buildRandomHeap(heap, rotation, parameters, random);
        applyHiddenRule(heap, Settings::defaults().hiddenCubes, random);
        const HeapCounts counts = counter.countsOf(heap);
        const int answer = answerOf(child, counts, random);
        answers.push_back({ counts, classifyAnswer(QString::number(answer), counts) });
        if (answer == counts.cubes && ++rightAtLevel >= parameters.PassCount) {
            rightAtLevel = 0;
            setLevelParameters(++level, parameters);
        }
    }
    return answers;
}

struct Population {
    Child child;
    std::vector<std::vector<DiagnosedAnswer>> answers; // one list per child
};

std::vector<Population> simulate(const Options& options)
{
    std::vector<Child> kinds;
    for (const MistakeKind kind : DiagnosedKinds)
        for (const double share : HabitShares)
            kinds.push_back({ kind, share, SlipRate });
    kinds.push_back({ std::nullopt, 0, SlipRate });
    kinds.push_back({ std::nullopt, 0, HeavySlipRate });

    HeapCounter counter;
    std::vector<Population> populations;
    unsigned long long seed = 1;
    for (const Child& child : kinds) {
        Population population { child, {} };
        for (int index = 0; index < options.children; ++index) {
            ClockSeededRandom random(seed++);
            population.answers.push_back(play(child, options, random, counter));
        }
        populations.push_back(std::move(population));
    }
    return populations;
}

struct Shares {
    double right = 0; // the habit named
    double wrong = 0; // another kind named
    double ruledOut = 0; // the habit found seldom made
};

Shares namingShares(const Population& population, int answersLooked, const DiagnosisRule& rule)
{
    int right = 0;
    int wrong = 0;
    int ruledOut = 0;
    const std::optional<MistakeKind> habit = population.child.habit;
    for (const std::vector<DiagnosedAnswer>& answers : population.answers) {
        const std::vector<DiagnosedAnswer> first(answers.begin(), answers.begin() + answersLooked);
        const MistakeDiagnosis diagnosis(first, rule);
        const std::optional<MistakeKind> named = diagnosis.mainKind();
        right += named && named == habit ? 1 : 0;
        wrong += named && named != habit ? 1 : 0;
        ruledOut += habit && diagnosis.evidenceOf(*habit).finding == KindFinding::SeldomMade ? 1 : 0;
    }
    const double children = static_cast<double>(population.answers.size());
    return { right / children, wrong / children, ruledOut / children };
}

const Population& populationOf(const std::vector<Population>& populations, const Child& child)
{
    for (const Population& population : populations)
        if (population.child.habit == child.habit && population.child.share == child.share
            && population.child.slipRate == child.slipRate)
            return population;
    return populations.back();
}

// The fewest heaps at which every share of mistakes is decided by the share alone.
int enoughHeapsFor(int leastMistakes, double leastShare)
{
    return static_cast<int>(std::ceil(leastMistakes / leastShare - 1e-9));
}

// The goals: p = 0.5 named right for 95 % after 20 answers; a child who
// only slips named for at most 5 %, after 20 answers and after 40.
void printSweep(const std::vector<Population>& populations)
{
    std::printf("rules: least mistakes m, least share s -> worst right share (p 0.5, 20 answers), "
                "slips-only named (20, 40 answers; 20 %% slips at 40)\n");
    std::printf("%3s %5s %12s %10s %10s %14s %6s\n", "m", "s", "right p0.5", "slips 20", "slips 40", "20 % slips 40",
                "goals");
    const Population& slips = populationOf(populations, { std::nullopt, 0, SlipRate });
    const Population& heavySlips = populationOf(populations, { std::nullopt, 0, HeavySlipRate });
    for (const int leastMistakes : { 1, 2, 3 })
        for (const double leastShare : { 0.2, 0.25, 0.3, 0.35, 0.4, 0.5 }) {
            const DiagnosisRule rule { leastMistakes, leastShare, enoughHeapsFor(leastMistakes, leastShare) };
            double worstRight = 1;
            for (const MistakeKind kind : DiagnosedKinds)
                worstRight = std::min(worstRight,
                                      namingShares(populationOf(populations, { kind, 0.5, SlipRate }), 20, rule).right);
            const double slips20 = namingShares(slips, 20, rule).wrong;
            const double slips40 = namingShares(slips, 40, rule).wrong;
            const double heavySlips40 = namingShares(heavySlips, 40, rule).wrong;
            const bool met = worstRight >= 0.95 && slips20 <= 0.05 && slips40 <= 0.05;
            std::printf("%3d %5.2f %11.1f%% %9.1f%% %9.1f%% %13.1f%% %6s\n", leastMistakes, leastShare,
                        100 * worstRight, 100 * slips20, 100 * slips40, 100 * heavySlips40, met ? "met" : "-");
        }
}

// How many heaps the chosen m and s want before a kind not named is found
// seldom made: a child with the habit at p = 0.5 found so after 20 answers,
// and a child who only slips still told "cannot tell yet" after 20.
void printEnoughSweep(const std::vector<Population>& populations)
{
    std::printf("\nenough heaps n (m %d, s %.2f) -> worst ruled out (p 0.5, 20 answers), slips-only undecided (20)\n",
                ChosenDiagnosisRule.leastMistakes, ChosenDiagnosisRule.leastShare);
    std::printf("%3s %12s %10s\n", "n", "ruled out", "undecided");
    const int fewest = enoughHeapsFor(ChosenDiagnosisRule.leastMistakes, ChosenDiagnosisRule.leastShare);
    for (int enoughHeaps = fewest; enoughHeaps <= fewest + 6; enoughHeaps += 2) {
        const DiagnosisRule rule { ChosenDiagnosisRule.leastMistakes, ChosenDiagnosisRule.leastShare, enoughHeaps };
        double worstRuledOut = 0;
        for (const MistakeKind kind : DiagnosedKinds)
            worstRuledOut = std::max(
                worstRuledOut, namingShares(populationOf(populations, { kind, 0.5, SlipRate }), 20, rule).ruledOut);
        int undecided = 0;
        const Population& slips = populationOf(populations, { std::nullopt, 0, SlipRate });
        for (const std::vector<DiagnosedAnswer>& answers : slips.answers)
            undecided += MistakeDiagnosis({ answers.begin(), answers.begin() + 20 }, rule).cannotTellYet() ? 1 : 0;
        std::printf("%3d %11.1f%% %9.1f%%\n", enoughHeaps, 100 * worstRuledOut,
                    100.0 * undecided / static_cast<double>(slips.answers.size()));
    }
}

std::string habitName(const Child& child)
{
    if (child.habit)
        return mistakeKindKey(*child.habit).toStdString();
    return "slips only (" + std::to_string(static_cast<int>(100 * child.slipRate + 0.5)) + " %)";
}

void printTable(const std::vector<Population>& populations, const DiagnosisRule& rule)
{
    std::printf("\nrule: m %d, s %.2f, enough heaps %d\n", rule.leastMistakes, rule.leastShare, rule.enoughHeaps);
    std::printf("%-22s %5s %8s %12s %13s %10s\n", "kind", "p", "answers", "named right", "named wrongly", "ruled out");
    for (const Population& population : populations)
        for (const int answers : AnswersLooked) {
            const Shares shares = namingShares(population, answers, rule);
            const bool habit = population.child.habit.has_value();
            const std::string share = habit ? std::to_string(population.child.share).substr(0, 3) : "-";
            std::printf("%-22s %5s %8d %11.1f%% %12.1f%%", habitName(population.child).c_str(), share.c_str(), answers,
                        100 * shares.right, 100 * shares.wrong);
            if (habit)
                std::printf(" %9.1f%%\n", 100 * shares.ruledOut);
            else
                std::printf(" %10s\n", "-");
        }
}

Options optionsFrom(int argc, char** argv)
{
    Options options;
    if (argc > 1)
        options.children = std::atoi(argv[1]);
    if (argc > 3) {
        options.firstLevel = std::atoi(argv[2]);
        options.lastLevel = std::atoi(argv[3]);
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = optionsFrom(argc, argv);
    if (options.children < 1 || options.firstLevel < 1 || options.lastLevel > LastLevelWithQuestions
        || options.firstLevel > options.lastLevel) {
        std::fprintf(stderr, "usage: diagnosis_benchmark [children per row] [first level] [last level]\n");
        return 2;
    }
    std::printf("%d children per row, levels %d to %d, slips %.0f %%\n\n", options.children, options.firstLevel,
                options.lastLevel, 100 * SlipRate);
    const std::vector<Population> populations = simulate(options);
    printSweep(populations);
    printEnoughSweep(populations);
    printTable(populations, ChosenDiagnosisRule);
    return 0;
}
