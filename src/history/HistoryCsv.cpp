#include "history/HistoryCsv.h"
#include "core/AtomicSave.h"

#include <QStringList>

namespace hakoron {

namespace {

// The column names are English, one word each, so that formulas and
// scripts a parent writes against them keep working; the values of mode
// and kind are the same ASCII keys the store keeps.
const QStringList CsvColumns {
    QStringLiteral("child"),
    QStringLiteral("answered_at"),
    QStringLiteral("mode"),
    QStringLiteral("level"),
    QStringLiteral("question_number"),
    QStringLiteral("set_name"),
    QStringLiteral("heap"),
    QStringLiteral("turn"),
    QStringLiteral("typed_answer"),
    QStringLiteral("right_count"),
    QStringLiteral("right"),
    QStringLiteral("kind"),
    QStringLiteral("turns"),
    QStringLiteral("hint_opened"),
    QStringLiteral("cubes_painted"),
    QStringLiteral("seconds"),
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

QString flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

QString csvRow(const AnswerRecord& answer)
{
    const QStringList fields {
        userTextField(answer.child),
        localTimeText(answer.answeredAt),
        quizModeKey(answer.mode),
        QString::number(answer.level),
        QString::number(answer.questionNumber),
        userTextField(answer.setName),
        csvField(answer.heap),
        QString::number(answer.turn),
        userTextField(answer.typedAnswer),
        QString::number(answer.rightCount),
        flag(answer.right),
        mistakeKindKey(answer.kind),
        QString::number(answer.turns),
        flag(answer.hintOpened),
        flag(answer.cubesPainted),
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
    QString text = CsvColumns.join(QLatin1Char(',')) + RowEnd;
    for (const AnswerRecord& answer : answers)
        text += csvRow(answer);
    return replaceFileAtomically(filePath, ByteOrderMark + text.toUtf8()).ok();
}

} // namespace hakoron
