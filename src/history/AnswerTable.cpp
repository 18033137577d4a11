/*
 * Describes the answers table once, as a list of columns with their types in both databases and
 * the functions that write and read their values, and derives the rest from that list: the
 * statements that create and extend the table, the insert, the select, and the way back from rows
 * to answers. Writing goes by position, so names, placeholders and values must come from the same
 * list in the same order. Reading goes by name, through positions that an AnswerReader looks up
 * once for a whole result.
 */
#include "history/AnswerTable.h"

#include <QSqlRecord>

#include <array>

namespace hakoron {

namespace {

using Answer = AnswerRecord;
using Identity = ClassScope;

// The time keeps the offset from UTC it was given with. A fixed offset costs
// nothing to apply, where local time looks up the time zone for every
// answer, which alone would take most of the time a long history takes to
// read. The instant and the offset are two columns, read in either order.
bool readMilliseconds(Answer& answer, const QVariant& milliseconds)
{
    // An offset that was read earlier is kept. Without one, 0 stands in until readOffset replaces
    // it, which leaves the instant as it is.
    const int offset = answer.answeredAt.isValid() ? answer.answeredAt.offsetFromUtc() : 0;
    answer.answeredAt = QDateTime::fromMSecsSinceEpoch(milliseconds.toLongLong(), Qt::OffsetFromUTC, offset);
    return true;
}

bool readOffset(Answer& answer, const QVariant& offset)
{
    // The counterpart of readMilliseconds: it keeps the instant and changes only the offset. After
    // 1000 ms and then an offset of 32400 seconds, the time is still 1000 ms after the epoch, now
    // shown as 09:00:01 at +09:00.
    const qint64 milliseconds = answer.answeredAt.isValid() ? answer.answeredAt.toMSecsSinceEpoch() : 0;
    answer.answeredAt = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::OffsetFromUTC, offset.toInt());
    return true;
}

// The table as it stands at the current version. A column is never changed
// once released; a new version adds columns at the end.
const std::array<AnswerColumn, 22> Columns { {
    { "id", 1, "INTEGER PRIMARY KEY", "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY", nullptr, nullptr },
    { "child", 1, "TEXT NOT NULL", "TEXT NOT NULL", [](const Answer& a, const Identity&) { return textValue(a.child); },
      [](Answer& a, const QVariant& v) {
          a.child = v.toString();
          return true;
      } },
    // ISO 8601 local time, for people reading the file.
    { "answered_at", 1, "TEXT NOT NULL", "TEXT NOT NULL",
      [](const Answer& a, const Identity&) -> QVariant { return localTimeText(a.answeredAt.toLocalTime()); }, nullptr },
    // Milliseconds since 1970 UTC, for order and ranges.
    { "answered_at_ms", 1, "INTEGER NOT NULL", "BIGINT NOT NULL",
      [](const Answer& a, const Identity&) -> QVariant { return a.answeredAt.toLocalTime().toMSecsSinceEpoch(); },
      readMilliseconds },
    // Seconds ahead of UTC on the clock the child saw.
    { "utc_offset", 1, "INTEGER NOT NULL", "INTEGER NOT NULL",
      [](const Answer& a, const Identity&) -> QVariant { return a.answeredAt.toLocalTime().offsetFromUtc(); },
      readOffset },
    { "mode", 1, "TEXT NOT NULL", "TEXT NOT NULL",
      [](const Answer& a, const Identity&) -> QVariant { return quizModeKey(a.mode); },
      [](Answer& a, const QVariant& v) {
          // An unknown key leaves the mode at its default and returns false, on which answerFrom
          // drops the whole row.
          const std::optional<QuizMode> mode = quizModeFromKey(v.toString());
          a.mode = mode.value_or(a.mode);
          return mode.has_value();
      } },
    { "level", 1, "INTEGER NOT NULL", "INTEGER NOT NULL",
      [](const Answer& a, const Identity&) -> QVariant { return a.level; },
      [](Answer& a, const QVariant& v) {
          a.level = v.toInt();
          return true;
      } },
    { "question_number", 1, "INTEGER NOT NULL", "INTEGER NOT NULL",
      [](const Answer& a, const Identity&) -> QVariant { return a.questionNumber; },
      [](Answer& a, const QVariant& v) {
          a.questionNumber = v.toInt();
          return true;
      } },
    { "set_name", 1, "TEXT NOT NULL", "TEXT NOT NULL",
      [](const Answer& a, const Identity&) { return textValue(a.setName); },
      [](Answer& a, const QVariant& v) {
          a.setName = v.toString();
          return true;
      } },
    { "heap", 1, "TEXT NOT NULL", "TEXT NOT NULL", [](const Answer& a, const Identity&) { return textValue(a.heap); },
      [](Answer& a, const QVariant& v) {
          a.heap = v.toString();
          return true;
      } },
    { "turn", 1, "INTEGER NOT NULL", "INTEGER NOT NULL",
      [](const Answer& a, const Identity&) -> QVariant { return a.turn; },
      [](Answer& a, const QVariant& v) {
          a.turn = v.toInt();
          return true;
      } },
    { "typed_answer", 1, "TEXT NOT NULL", "TEXT NOT NULL",
      [](const Answer& a, const Identity&) { return textValue(a.typedAnswer); },
      [](Answer& a, const QVariant& v) {
          a.typedAnswer = v.toString();
          return true;
      } },
    { "right_count", 1, "INTEGER NOT NULL", "INTEGER NOT NULL",
      [](const Answer& a, const Identity&) -> QVariant { return a.rightCount; },
      [](Answer& a, const QVariant& v) {
          a.rightCount = v.toInt();
          return true;
      } },
    { "is_right", 1, "INTEGER NOT NULL", "INTEGER NOT NULL",
      [](const Answer& a, const Identity&) -> QVariant { return a.right ? 1 : 0; },
      [](Answer& a, const QVariant& v) {
          a.right = v.toBool();
          return true;
      } },
    { "kind", 1, "TEXT NOT NULL", "TEXT NOT NULL",
      [](const Answer& a, const Identity&) -> QVariant { return mistakeKindKey(a.kind); },
      [](Answer& a, const QVariant& v) {
          // The default kind is MistakeKind::Right, so a row with an unknown key has to be refused
          // here, or a mistake would pass for a right answer.
          const std::optional<MistakeKind> kind = mistakeKindFromKey(v.toString());
          a.kind = kind.value_or(a.kind);
          return kind.has_value();
      } },
    { "turns", 1, "INTEGER NOT NULL", "INTEGER NOT NULL",
      [](const Answer& a, const Identity&) -> QVariant { return a.turns; },
      [](Answer& a, const QVariant& v) {
          a.turns = v.toInt();
          return true;
      } },
    { "hint_opened", 1, "INTEGER NOT NULL", "INTEGER NOT NULL",
      [](const Answer& a, const Identity&) -> QVariant { return a.hintOpened ? 1 : 0; },
      [](Answer& a, const QVariant& v) {
          a.hintOpened = v.toBool();
          return true;
      } },
    { "cubes_painted", 1, "INTEGER NOT NULL", "INTEGER NOT NULL",
      [](const Answer& a, const Identity&) -> QVariant { return a.cubesPainted ? 1 : 0; },
      [](Answer& a, const QVariant& v) {
          a.cubesPainted = v.toBool();
          return true;
      } },
    { "seconds", 1, "REAL NOT NULL", "DOUBLE PRECISION NOT NULL",
      [](const Answer& a, const Identity&) -> QVariant { return a.seconds; },
      [](Answer& a, const QVariant& v) {
          a.seconds = v.toDouble();
          return true;
      } },
    // The answer's own id, the same on this computer and on the class's
    // server. The server's step fills the rows it has before it makes the
    // column NOT NULL.
    { "answer_id", 2, "TEXT NOT NULL DEFAULT ''", "TEXT", nullptr, nullptr },
    // The class and computer the answer was given on; empty at home.
    { "class_name", 2, "TEXT NOT NULL DEFAULT ''", "TEXT NOT NULL DEFAULT ''",
      [](const Answer&, const Identity& i) { return textValue(i.className); }, nullptr },
    { "computer", 2, "TEXT NOT NULL DEFAULT ''", "TEXT NOT NULL DEFAULT ''",
      [](const Answer&, const Identity& i) { return textValue(i.computer); }, nullptr },
} };

const char* typeIn(SqlEngine engine, const AnswerColumn& column)
{
    return engine == SqlEngine::SQLite ? column.sqliteType : column.postgresType;
}

QString declaration(SqlEngine engine, const AnswerColumn& column)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(column.name), QLatin1String(typeIn(engine, column)));
}

// The names come out in the table's order, which the callers rely on to match them with values.
// The filter is a plain function pointer, so a lambda passed here cannot capture anything.
QStringList namesOf(bool (*wanted)(const AnswerColumn&))
{
    QStringList names;
    for (const AnswerColumn& column : Columns)
        if (wanted(column))
            names.append(QLatin1String(column.name));
    return names;
}

} // namespace

std::span<const AnswerColumn> answerColumns() { return Columns; }

QStringList answerTableStatements(SqlEngine engine, int version)
{
    // Takes only the columns of exactly this version, so a new table needs the statement of
    // version 1 and then those of each later version in turn. Version 1 gives one CREATE TABLE
    // with 19 columns, version 2 gives three ALTER TABLE statements, and a version that added no
    // column gives an empty list.
    QStringList declarations;
    for (const AnswerColumn& column : Columns)
        if (column.version == version)
            declarations.append(declaration(engine, column));
    if (version == 1)
        return { QStringLiteral("CREATE TABLE answers ( %1)").arg(declarations.join(QStringLiteral(", "))) };
    // SQLite's ALTER TABLE adds one column at a time, hence a statement for each. It also takes a
    // NOT NULL column only with a default other than NULL, so a column added later needs one in
    // its SQLite type.
    QStringList statements;
    for (const QString& added : declarations)
        statements.append(QStringLiteral("ALTER TABLE answers ADD COLUMN ") + added);
    return statements;
}

QStringList transferColumns()
{
    // Having a value function is what makes a column travel. Giving one to a column, or taking it
    // away, changes the length of a transfer row, and ClassServerHistory::receive refuses rows
    // whose length differs from this list's.
    return namesOf([](const AnswerColumn& column) { return column.value != nullptr; });
}

QVariantList transferValues(const AnswerRecord& answer, const ClassScope& identity)
{
    QVariantList values;
    // The test must stay the same as in transferColumns. The values are bound by position, so one
    // column more or less here would shift those after it into the wrong columns.
    for (const AnswerColumn& column : Columns)
        if (column.value != nullptr)
            values.append(column.value(answer, identity));
    return values;
}

QString insertAnswerStatement()
{
    const QStringList columns = transferColumns();
    // Every transfer column brings its own ", ?" to follow the first placeholder, which is for
    // answer_id. With 20 transfer columns that makes 21 placeholders: the id at position 0 and the
    // values at 1 to 20. Nothing may follow the closing bracket, as the server's side appends its
    // ON CONFLICT clause there.
    const QString placeholders = QStringLiteral(", ?").repeated(columns.size());
    return QStringLiteral("INSERT INTO answers (answer_id, %1) VALUES (?%2)")
        .arg(columns.join(QStringLiteral(", ")), placeholders);
}

QString selectAnswersFrom()
{
    // The readable answered_at is not fetched, because answered_at_ms and utc_offset already give
    // the time. The class and the computer are not fetched either, so an answer read back does not
    // tell where it was given.
    const QStringList columns = namesOf([](const AnswerColumn& column) { return column.read != nullptr; });
    return QStringLiteral("SELECT %1 FROM answers ").arg(columns.join(QStringLiteral(", ")));
}

AnswerReader::AnswerReader(const QSqlRecord& columns)
{
    // Columns that are not read get an entry too, which keeps indexes_ parallel to Columns.
    // QSqlRecord::indexOf also gives -1 for a name the result lacks, so such a column is skipped
    // and its field keeps AnswerRecord's default.
    for (const AnswerColumn& column : Columns)
        indexes_.push_back(column.read != nullptr ? columns.indexOf(QLatin1String(column.name)) : -1);
}

std::optional<AnswerRecord> AnswerReader::answerFrom(const QSqlQuery& row) const
{
    AnswerRecord answer;
    // Stops at the first value its read function refuses. The half-filled answer is then
    // discarded, never returned.
    for (std::size_t index = 0; index < Columns.size(); ++index)
        if (indexes_[index] >= 0 && !Columns[index].read(answer, row.value(indexes_[index])))
            return std::nullopt;
    return answer;
}

std::vector<AnswerRecord> AnswerReader::readAll(QSqlQuery& query)
{
    std::vector<AnswerRecord> answers;
    const AnswerReader reader(query.record());
    // The query must already stand on its first row, since calling next() first would skip that
    // one. A query that stands on no row gives an empty list. Rows with unknown keys are left out,
    // so there can be fewer answers than rows.
    for (bool row = query.isValid(); row; row = query.next())
        if (std::optional<AnswerRecord> answer = reader.answerFrom(query))
            answers.push_back(std::move(*answer));
    return answers;
}

// Only a null string is replaced. It reads back as an empty one, which QString compares as equal
// to null, so the answer still equals the one that was written.
QVariant textValue(const QString& text) { return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text); }

} // namespace hakoron
