/*
 * Builds the answers the history tests record, and prints the history types as readable text when
 * an expectation fails. Times come from at(), which works in the process's local zone, so that
 * zone is set before the first test runs. answerOf() makes a complete answer from a child, a time
 * and a kind, and a test then changes the fields it needs.
 */
#include "HistoryFixtures.h"

#include <gtest/gtest.h>

#include <ctime>

namespace hakoron::testing {

namespace {

// Local time is Japan's, a zone without summer time, so the times the
// files hold are the same on every machine.
class JapaneseTime final : public ::testing::Environment {
public:
    void SetUp() override
    {
        // POSIX counts the offset westwards, so JST-9 is nine hours ahead of UTC. The variable
        // must be set before tzset(), which reads it.
        qputenv("TZ", "JST-9");
        tzset();
    }
};

// Registered during static initialisation, before the tests run; gtest takes ownership of the
// object.
[[maybe_unused]] const ::testing::Environment* const environment
    = ::testing::AddGlobalTestEnvironment(new JapaneseTime);

} // namespace

QDateTime at(int day, int hour, int minute, int second, int millisecond, int month)
{
    return QDateTime(QDate(2025, month, day), QTime(hour, minute, second, millisecond));
}

QString heapWithCubesAt(std::initializer_list<int> indexes)
{
    // One character for each of 64 cells, so an index must lie in 0 to 63.
    QString cells(64, QLatin1Char('0'));
    for (int index : indexes)
        cells[index] = QLatin1Char('1');
    return cells;
}

AnswerRecord answerOf(const QString& child, const QDateTime& answeredAt, MistakeKind kind)
{
    AnswerRecord answer;
    answer.child = child;
    answer.answeredAt = answeredAt;
    answer.kind = kind;
    // Derived from the kind, so the two cannot disagree.
    answer.right = kind == MistakeKind::Right;
    answer.heap = heapWithCubesAt({ 0 });
    answer.seconds = 5;
    return answer;
}

} // namespace hakoron::testing

// Global, because argument-dependent lookup for QDateTime searches the global namespace.
void PrintTo(const QDateTime& time, std::ostream* out) { *out << hakoron::localTimeText(time).toStdString(); }

namespace hakoron {

void PrintTo(MistakeKind kind, std::ostream* out) { *out << mistakeKindKey(kind).toStdString(); }

void PrintTo(const AnswerRecord& answer, std::ostream* out)
{
    *out << "{ " << answer.child.toStdString() << ", " << localTimeText(answer.answeredAt).toStdString() << ", "
         << quizModeKey(answer.mode).toStdString() << ", level " << answer.level << ", question "
         << answer.questionNumber << ", set \"" << answer.setName.toStdString() << "\", heap "
         << answer.heap.toStdString() << ", turn " << answer.turn << ", typed \"" << answer.typedAnswer.toStdString()
         << "\", right count " << answer.rightCount << ", right " << answer.right << ", "
         << mistakeKindKey(answer.kind).toStdString() << ", turns " << answer.turns << ", hint " << answer.hintOpened
         << ", painted " << answer.cubesPainted << ", " << answer.seconds << " s }";
}

void PrintTo(const DayCount& count, std::ostream* out)
{
    *out << "{ " << count.day.toString(Qt::ISODate).toStdString() << ", right " << count.right << ", wrong "
         << count.wrong << " }";
}

void PrintTo(const LevelPoint& point, std::ostream* out)
{
    *out << "{ " << localTimeText(point.answeredAt).toStdString() << ", level " << point.level << " }";
}

void PrintTo(const HistoryTotals& totals, std::ostream* out)
{
    *out << "{ answers " << totals.answers << ", right " << totals.right << ", median " << totals.medianSeconds
         << " s, turned or hint " << totals.turnedOrHint << " }";
}

} // namespace hakoron
