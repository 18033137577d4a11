/*
 * Turns parts of an answer into the text that a record keeps or a person reads. A quiz heap
 * becomes a string of cells and a quiz mode becomes a key, and each has a function that reverses
 * it and gives an empty optional for text it does not recognise. Times and the Japanese mode names
 * go one way only, to text.
 */
#include "history/AnswerRecord.h"

#include <QCoreApplication>

namespace hakoron {

namespace {
constexpr int HeapSize = QuizGrid::Size;
constexpr int CellCount = HeapSize * HeapSize * HeapSize;
} // namespace

QString heapCellsText(const QuizGrid& heap)
{
    QString text;
    text.reserve(CellCount);
    for (int y = 1; y <= HeapSize; ++y)
        for (int z = 1; z <= HeapSize; ++z)
            for (int x = 1; x <= HeapSize; ++x)
                text.append(heap.filled(x, y, z) ? QLatin1Char('1') : QLatin1Char('0'));
    return text;
}

std::optional<QuizGrid> heapFromCellsText(const QString& text)
{
    if (text.size() != CellCount)
        return std::nullopt;
    QuizGrid heap;
    int index = 0;
    // The loops must nest as in heapCellsText, x fastest and y slowest, or a stored heap comes
    // back rearranged. With a size of 4, the cell x = 2, z = 1, y = 3 is character 32 + 0 + 1 =
    // 33.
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

QString localClockText(const QDateTime& time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

QString quizModeName(QuizMode mode)
{
    switch (mode) {
    case QuizMode::MagicBlocks:
        return QCoreApplication::translate("hakoron::AnswerRecord", "マジックブロック");
    case QuizMode::QuestionSet:
        return QCoreApplication::translate("hakoron::AnswerRecord", "作った問題");
    case QuizMode::Practice:
        return QCoreApplication::translate("hakoron::AnswerRecord", "練習");
    // Review leaves the switch to share the last return, which also serves a value outside the
    // enum.
    case QuizMode::Review:
        break;
    }
    return QCoreApplication::translate("hakoron::AnswerRecord", "復習");
}

QString quizModeKey(QuizMode mode)
{
    switch (mode) {
    case QuizMode::MagicBlocks:
        return QStringLiteral("magic-blocks");
    case QuizMode::QuestionSet:
        return QStringLiteral("question-set");
    case QuizMode::Review:
        return QStringLiteral("review");
    case QuizMode::Practice:
        return QStringLiteral("practice");
    }
    return {};
}

std::optional<QuizMode> quizModeFromKey(const QString& key)
{
    // A mode left out of this list could be written but not read back. Keys match exactly, case
    // included.
    for (QuizMode mode : { QuizMode::MagicBlocks, QuizMode::QuestionSet, QuizMode::Review, QuizMode::Practice })
        if (quizModeKey(mode) == key)
            return mode;
    return std::nullopt;
}

} // namespace hakoron
