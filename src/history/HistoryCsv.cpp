#include "history/HistoryCsv.h"
#include "core/AtomicSave.h"

#include <QCoreApplication>
#include <QStringList>

namespace hakoron {

namespace {

// A parent opens the file in a spreadsheet and reads it: the column names
// and the values are in the program's language, as the parent's view shows them. The heap
// stays the store's 64 digits, the one field a person does not read. A
// program that needs the stable keys reads the store itself, whose mode and
// kind columns hold them (docs/file-formats.md).
const char* const CsvColumns[] = {
    QT_TRANSLATE_NOOP("hakoron::HistoryCsv", "名前"),         QT_TRANSLATE_NOOP("hakoron::HistoryCsv", "日時"),
    QT_TRANSLATE_NOOP("hakoron::HistoryCsv", "テスト"),       QT_TRANSLATE_NOOP("hakoron::HistoryCsv", "レベル"),
    QT_TRANSLATE_NOOP("hakoron::HistoryCsv", "問題の番号"),   QT_TRANSLATE_NOOP("hakoron::HistoryCsv", "問題集"),
    QT_TRANSLATE_NOOP("hakoron::HistoryCsv", "ブロックの山"), QT_TRANSLATE_NOOP("hakoron::HistoryCsv", "回した向き"),
    QT_TRANSLATE_NOOP("hakoron::HistoryCsv", "答え"),         QT_TRANSLATE_NOOP("hakoron::HistoryCsv", "正しい数"),
    QT_TRANSLATE_NOOP("hakoron::HistoryCsv", "正誤"),         QT_TRANSLATE_NOOP("hakoron::HistoryCsv", "間違いの種類"),
    QT_TRANSLATE_NOOP("hakoron::HistoryCsv", "回した回数"),   QT_TRANSLATE_NOOP("hakoron::HistoryCsv", "ヒントを見た"),
    QT_TRANSLATE_NOOP("hakoron::HistoryCsv", "色をぬった"),   QT_TRANSLATE_NOOP("hakoron::HistoryCsv", "かかった秒数"),
};

const QString RowEnd = QStringLiteral("\r\n");
const QByteArray ByteOrderMark("\xEF\xBB\xBF");

// RFC 4180: a field holding a comma, a quote or a line break is quoted,
// its quotes doubled.
QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Names and typed answers are the family's own text. A spreadsheet would
// run one starting like a formula, so it gets a leading apostrophe, which
// spreadsheets take as "show as text".
QString userTextField(const QString& text)
{
    static const QString FormulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && FormulaStarts.contains(text.front()))
        return csvField(QLatin1Char('\'') + text);
    return csvField(text);
}

QString yesOrNo(bool value)
{
    return value ? QCoreApplication::translate("hakoron::HistoryCsv", "はい")
                 : QCoreApplication::translate("hakoron::HistoryCsv", "いいえ");
}

// A level belongs to the magic-block test and a number to a listed
// question; where the answer has none the field stays empty, not 0.
QString numberOrNothing(int number) { return number > 0 ? QString::number(number) : QString(); }

QString csvRow(const AnswerRecord& answer)
{
    const QStringList fields {
        userTextField(answer.child),
        localClockText(answer.answeredAt),
        quizModeName(answer.mode),
        numberOrNothing(answer.level),
        numberOrNothing(answer.questionNumber),
        userTextField(answer.setName),
        csvField(answer.heap),
        QString::number(answer.turn),
        userTextField(answer.typedAnswer),
        QString::number(answer.rightCount),
        answer.right ? QCoreApplication::translate("hakoron::HistoryCsv", "正解")
                     : QCoreApplication::translate("hakoron::HistoryCsv", "間違い"),
        mistakeKindName(answer.kind),
        QString::number(answer.turns),
        yesOrNo(answer.hintOpened),
        yesOrNo(answer.cubesPainted),
        QString::number(answer.seconds, 'f', 2),
    };
    return fields.join(QLatin1Char(',')) + RowEnd;
}

} // namespace

bool writeCsvTable(const QString& filePath, const QStringList& header, const std::vector<QStringList>& rows)
{
    const auto line = [](const QStringList& fields) {
        QStringList cells;
        for (const QString& field : fields)
            cells.append(userTextField(field));
        return cells.join(QLatin1Char(',')) + RowEnd;
    };
    QString text = line(header);
    for (const QStringList& row : rows)
        text += line(row);
    return replaceFileAtomically(filePath, ByteOrderMark + text.toUtf8()).ok();
}

bool writeHistoryCsv(const QString& filePath, const std::vector<AnswerRecord>& answers)
{
    QStringList columns;
    for (const char* column : CsvColumns)
        columns << QCoreApplication::translate("hakoron::HistoryCsv", column);
    QString text = columns.join(QLatin1Char(',')) + RowEnd;
    for (const AnswerRecord& answer : answers)
        text += csvRow(answer);
    return replaceFileAtomically(filePath, ByteOrderMark + text.toUtf8()).ok();
}

} // namespace hakoron
