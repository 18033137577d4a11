#include "history/AnswerRecord.h"

namespace hakoron {

namespace {
constexpr int HeapSize = TestGrid::Size;
constexpr int CellCount = HeapSize * HeapSize * HeapSize;
} // namespace

QString heapCellsText(const TestGrid& heap)
{
    QString text;
    text.reserve(CellCount);
    for (int y = 1; y <= HeapSize; ++y)
        for (int z = 1; z <= HeapSize; ++z)
            for (int x = 1; x <= HeapSize; ++x)
                text.append(heap.filled(x, y, z) ? QLatin1Char('1') : QLatin1Char('0'));
    return text;
}

std::optional<TestGrid> heapFromCellsText(const QString& text)
{
    if (text.size() != CellCount)
        return std::nullopt;
    TestGrid heap;
    int index = 0;
    for (int y = 1; y <= HeapSize; ++y)
        for (int z = 1; z <= HeapSize; ++z)
            for (int x = 1; x <= HeapSize; ++x) {
                const QChar cell = text.at(index++);
                if (cell != QLatin1Char('0') && cell != QLatin1Char('1'))
                    return std::nullopt;
                heap.at(x, y, z).Filled = cell == QLatin1Char('1') ? 1 : 0;
            }
    return heap;
}

QString localTimeText(const QDateTime& time)
{
    const QDateTime local = time.toLocalTime();
    // Local time itself prints without its offset; the offset tells the two
    // hours apart that share a clock time when summer time ends.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

QString testModeKey(TestMode mode)
{
    switch (mode) {
    case TestMode::MagicBlocks:
        return QStringLiteral("magic-blocks");
    case TestMode::QuestionSet:
        return QStringLiteral("question-set");
    case TestMode::Review:
        return QStringLiteral("review");
    }
    return {};
}

std::optional<TestMode> testModeFromKey(const QString& key)
{
    for (TestMode mode : { TestMode::MagicBlocks, TestMode::QuestionSet, TestMode::Review })
        if (testModeKey(mode) == key)
            return mode;
    return std::nullopt;
}

} // namespace hakoron
