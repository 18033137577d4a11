// A school district's class server, as bench/district fills it: what the
// teacher waits for when opening クラスのようす and a child's view, and what a
// class computer's batch of answers takes, each through the program's own
// code and under the rights the guide gives each role.
//
//   class_server_benchmarks --make-tables   makes the tables as the owner
//   class_server_benchmarks --first-reads   times one class list and one
//                                           child's view, once each, as
//                                           the first reads of a server
//                                           whose caches are empty
//   class_server_benchmarks [benchmark options]
//
// The libpq terms come from HAKORON_DISTRICT_OWNER, HAKORON_DISTRICT_TEACHER
// (the teacher of クラス001) and HAKORON_DISTRICT_CLASS (the role クラス001's
// computers send with).

#include "GeneratedHistory.h"
#include "history/ClassServerConnection.h"
#include "history/ClassServerHistory.h"
#include "history/ClassServerSetting.h"
#include "history/ClassSync.h"
#include "parent/ClassReport.h"
#include "parent/ParentReport.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

namespace hakoron {
namespace {

const QString ClassName = QStringLiteral("クラス001");
const QString Child = QStringLiteral("こども01");
const QString Computer = QStringLiteral("pc-01");
constexpr int ChildrenPerClass = 30;
constexpr int AnswersPerChild = 500;
constexpr int BatchSize = 200;
// The day after the generated answers end, a Thursday.
const QDate Today(2026, 12, 10);

std::optional<ClassServer> serverFrom(const char* variable)
{
    QString problem;
    const std::optional<QString> options = connectOptionsFrom(qEnvironmentVariable(variable), problem);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n", variable, qPrintable(problem));
        return std::nullopt;
    }
    return ClassServer { *options, ClassName };
}

// The class list as the teacher's view reads it: a connection of its own,
// then the class's figures.
void teachersClassList(benchmark::State& run)
{
    const std::optional<ClassServer> teacher = serverFrom("HAKORON_DISTRICT_TEACHER");
    if (!teacher)
        return run.SkipWithError("HAKORON_DISTRICT_TEACHER is not usable");
    for (auto _ : run) {
        ClassServerConnection connection(*teacher);
        const ClassReport report(ClassServerHistory(connection), ClassName, Today);
        if (report.problem() != ServerProblem::None || report.rows().size() != ChildrenPerClass * 1U)
            return run.SkipWithError("the class did not come back whole");
    }
}

// The same figures on a connection that is already open: the queries alone.
void teachersClassListOnAnOpenConnection(benchmark::State& run)
{
    const std::optional<ClassServer> teacher = serverFrom("HAKORON_DISTRICT_TEACHER");
    if (!teacher)
        return run.SkipWithError("HAKORON_DISTRICT_TEACHER is not usable");
    ClassServerConnection connection(*teacher);
    const ClassServerHistory server(connection);
    for (auto _ : run) {
        const ClassReport report(server, ClassName, Today);
        if (report.problem() != ServerProblem::None || report.rows().size() != ChildrenPerClass * 1U)
            return run.SkipWithError("the class did not come back whole");
    }
}

// One child's view as the class window reads it: a connection of its own,
// the parent's view's figures and every answer of the child, for its CSV.
void oneChildsView(benchmark::State& run)
{
    const std::optional<ClassServer> teacher = serverFrom("HAKORON_DISTRICT_TEACHER");
    if (!teacher)
        return run.SkipWithError("HAKORON_DISTRICT_TEACHER is not usable");
    for (auto _ : run) {
        ClassServerConnection connection(*teacher);
        const AnswerQueries answers(connection, ClassScope { ClassName, Computer });
        const ParentReport report(answers, Child, Today, 20);
        const std::vector<AnswerRecord> all = answers.answersOf(Child);
        if (connection.serverProblem() != ServerProblem::None || all.size() != AnswersPerChild * 1U)
            return run.SkipWithError("the child's answers did not come back whole");
        benchmark::DoNotOptimize(report.wrongAnswers().data());
    }
}

// A batch of answers from a class computer, on the connection the sending
// thread keeps open between sends; each answer new to the server, so every
// row goes through the policy's check and the id's unique index.
void classComputersBatch(benchmark::State& run)
{
    const std::optional<ClassServer> classRole = serverFrom("HAKORON_DISTRICT_CLASS");
    if (!classRole)
        return run.SkipWithError("HAKORON_DISTRICT_CLASS is not usable");
    QTemporaryDir folder;
    LocalHistory local(historyFilePath(folder.path()));
    local.recorder.setClassIdentity(ClassScope { ClassName, QStringLiteral("pc-bench") });
    ClassServerConnection connection(*classRole);
    ClassServerHistory server(connection);
    int index = 0;
    const auto recordBatch = [&] {
        for (int answer = 0; answer < BatchSize; ++answer)
            local.recorder.record(generatedAnswer(QStringLiteral("ベンチ"), index++));
    };
    // The first send opens the connection.
    recordBatch();
    if (sendWaitingAnswers(local.queue, server, BatchSize).sent != BatchSize)
        return run.SkipWithError("the first batch was not sent");
    for (auto _ : run) {
        run.PauseTiming();
        recordBatch();
        run.ResumeTiming();
        const SendOutcome outcome = sendWaitingAnswers(local.queue, server, BatchSize);
        if (outcome.sent != BatchSize)
            return run.SkipWithError(qPrintable(serverProblemText(outcome.problem)));
    }
}

BENCHMARK(teachersClassList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(teachersClassListOnAnOpenConnection)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(oneChildsView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(classComputersBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The tables made by the program itself, as an owner's first start makes them.
int makeTables()
{
    const std::optional<ClassServer> owner = serverFrom("HAKORON_DISTRICT_OWNER");
    if (!owner)
        return 1;
    ClassServerConnection connection(*owner);
    ClassServerHistory(connection).classMembers(ClassName, QDateTime::currentDateTime());
    if (connection.serverProblem() != ServerProblem::None) {
        std::fprintf(stderr, "the tables were not made: %s\n",
                     qPrintable(serverProblemText(connection.serverProblem())));
        return 1;
    }
    return 0;
}

template <typename Work>
double millisecondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int timeFirstReads()
{
    const std::optional<ClassServer> teacher = serverFrom("HAKORON_DISTRICT_TEACHER");
    if (!teacher)
        return 1;
    std::size_t rows = 0;
    const double classList = millisecondsOf([&] {
        ClassServerConnection connection(*teacher);
        rows = ClassReport(ClassServerHistory(connection), ClassName, Today).rows().size();
    });
    std::size_t answers = 0;
    const double childsView = millisecondsOf([&] {
        ClassServerConnection connection(*teacher);
        const AnswerQueries queries(connection, ClassScope { ClassName, Computer });
        const ParentReport report(queries, Child, Today, 20);
        answers = queries.answersOf(Child).size();
    });
    std::printf("first class list: %.1f ms (%zu children); first child's view: %.1f ms (%zu answers)\n", classList,
                rows, childsView, answers);
    // The batch benchmark adds a child of its own to the class.
    return rows >= ChildrenPerClass && answers == AnswersPerChild ? 0 : 1;
}

} // namespace
} // namespace hakoron

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--make-tables") == 0)
        return hakoron::makeTables();
    if (argc == 2 && std::strcmp(argv[1], "--first-reads") == 0)
        return hakoron::timeFirstReads();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
