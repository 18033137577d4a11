/*
 * Reads rows of the answers table and turns them into records, daily counts, mistake counts, level
 * points and totals. Statements about one child join the condition from childIs() with the values
 * from childValues(), and followedBy() adds further values in the order of their placeholders.
 * Whole records are read through answersWhere(), other columns through the member select(). Both
 * note a failed statement on the connection and go on without rows, so an empty result alone does
 * not tell failure from having no answers.
 */
#include "history/AnswerQueries.h"

#include "history/AnswerTable.h"
#include "history/HistoryConnection.h"

#include <QSqlRecord>

#include <initializer_list>
#include <limits>

namespace hakoron {

namespace {

// Takes the list by value, so the caller's own stays unchanged. The added values land behind the
// child's, so their placeholders must also come after childIs() in the statement.
QVariantList followedBy(QVariantList values, std::initializer_list<QVariant> more)
{
    for (const QVariant& value : more)
        values.append(value);
    return values;
}

// The day starts in the time zone of the computer that reads, not in the one the answer was given
// in.
qint64 startOfDayMilliseconds(QDate day) { return day.startOfDay().toMSecsSinceEpoch(); }

// The time as the child's clock showed it, as the answers table keeps it.
QDateTime clockTime(const QVariant& milliseconds, const QVariant& offset)
{
    // The offset is in seconds east of UTC: 0 milliseconds with 32400 reads as 09:00. The child's
    // clock time thus stays the same when read in another time zone.
    return QDateTime::fromMSecsSinceEpoch(milliseconds.toLongLong(), Qt::OffsetFromUTC, offset.toInt());
}

} // namespace

std::vector<AnswerRecord> answersWhere(HistoryConnection& connection, const QString& condition,
                                       const QVariantList& values)
{
    // The condition becomes part of the statement's text, so it should hold fixed SQL only, with
    // names and other data bound through values.
    std::optional<QSqlQuery> query = connection.select(selectAnswersFrom() + condition, values);
    if (!query) {
        connection.noteFailure();
        return {};
    }
    return AnswerReader::readAll(*query);
}

// The connection is kept by reference and has to outlive this object.
AnswerQueries::AnswerQueries(HistoryConnection& connection, std::optional<ClassScope> scope)
    : connection_(connection)
    , scope_(std::move(scope))
{
}

std::optional<QSqlQuery> AnswerQueries::select(const QString& statement, const QVariantList& values) const
{
    std::optional<QSqlQuery> query = connection_.select(statement, values);
    if (!query)
        connection_.noteFailure();
    return query;
}

// Has to match childValues() in number and order: one placeholder without a scope, three with one.
// Changing one method alone would bind values to the wrong columns.
QString AnswerQueries::childIs() const
{
    return scope_ ? QStringLiteral("child = ? AND class_name = ? AND computer = ?") : QStringLiteral("child = ?");
}

QVariantList AnswerQueries::childValues(const QString& child) const
{
    if (!scope_)
        return { textValue(child) };
    return { textValue(child), textValue(scope_->className), textValue(scope_->computer) };
}

std::vector<AnswerRecord> AnswerQueries::answersOf(const QString& child) const
{
    // The id settles the order of answers given in the same millisecond.
    return answersWhere(connection_, QStringLiteral("WHERE %1 ORDER BY answered_at_ms, id").arg(childIs()),
                        childValues(child));
}

std::vector<AnswerRecord> AnswerQueries::answersSince(const QString& child, QDate first) const
{
    return answersWhere(connection_,
                        QStringLiteral("WHERE %1 AND answered_at_ms >= ? ORDER BY answered_at_ms, id").arg(childIs()),
                        followedBy(childValues(child), { startOfDayMilliseconds(first) }));
}

std::vector<AnswerRecord> AnswerQueries::allAnswers() const
{
    // Repeats the scope's two conditions, because childIs() would also demand a child.
    if (scope_)
        return answersWhere(connection_,
                            QStringLiteral("WHERE class_name = ? AND computer = ? ORDER BY answered_at_ms, id"),
                            { textValue(scope_->className), textValue(scope_->computer) });
    return answersWhere(connection_, QStringLiteral("ORDER BY answered_at_ms, id"), {});
}

// The time range is half open: it ends before the start of the day after last, so the whole last
// day counts. An invalid date or a reversed range gives an empty list.
std::vector<DayCount> AnswerQueries::answersPerDay(const QString& child, QDate first, QDate last) const
{
    std::vector<DayCount> days;
    if (!first.isValid() || !last.isValid() || first > last)
        return days;
    // One entry per day in order, so a day's index is its distance from first; the third day has
    // index 2. Days without a row keep their entry.
    for (QDate day = first; day <= last; day = day.addDays(1))
        days.push_back(DayCount { day });
    // The range finds the rows through the index; the day is the local day
    // the answer was given on, as its text says.
    std::optional<QSqlQuery> query = select(
        QStringLiteral("SELECT substr(answered_at, 1, 10), sum(is_right), sum(1 - is_right) FROM answers"
                       " WHERE %1 AND answered_at_ms >= ? AND answered_at_ms < ? GROUP BY 1")
            .arg(childIs()),
        followedBy(childValues(child), { startOfDayMilliseconds(first), startOfDayMilliseconds(last.addDays(1)) }));
    // A failed statement still returns the full run of days, with no counts filled in.
    if (!query)
        return days;
    // The query arrives already standing on its first row, so the loop starts with isValid();
    // calling next() first would skip that row.
    for (bool row = query->isValid(); row; row = query->next()) {
        const qint64 index = first.daysTo(QDate::fromString(query->value(0).toString(), Qt::ISODate));
        // The range follows this computer's time zone, the text the clock where the answer was
        // given. Near midnight the text can therefore name a day just outside the range, which
        // must not be used as an index.
        if (index < 0 || index >= static_cast<qint64>(days.size()))
            continue;
        days[index].right = query->value(1).toInt();
        days[index].wrong = query->value(2).toInt();
    }
    return days;
}

std::map<MistakeKind, int> AnswerQueries::mistakeKinds(const QString& child, std::optional<QDate> since) const
{
    std::map<MistakeKind, int> counts;
    // Without a day the lowest possible number is bound, so the same statement with the same
    // placeholders serves both cases.
    const qint64 from = since ? startOfDayMilliseconds(*since) : std::numeric_limits<qint64>::min();
    std::optional<QSqlQuery> query
        = select(QStringLiteral("SELECT kind, count(*) FROM answers"
                                " WHERE %1 AND answered_at_ms >= ? AND is_right = 0 GROUP BY kind")
                     .arg(childIs()),
                 followedBy(childValues(child), { from }));
    if (!query)
        return counts;
    // A kind whose key mistakeKindFromKey() does not know is left out of the counts.
    for (bool row = query->isValid(); row; row = query->next())
        if (const std::optional<MistakeKind> kind = mistakeKindFromKey(query->value(0).toString()))
            counts[*kind] = query->value(1).toInt();
    return counts;
}

std::vector<LevelPoint> AnswerQueries::levelOverTime(const QString& child) const
{
    std::vector<LevelPoint> points;
    std::optional<QSqlQuery> query = select(QStringLiteral("SELECT answered_at_ms, utc_offset, level FROM answers"
                                                           " WHERE %1 AND mode = ? ORDER BY answered_at_ms, id")
                                                .arg(childIs()),
                                            followedBy(childValues(child), { quizModeKey(QuizMode::MagicBlocks) }));
    if (!query)
        return points;
    // Column positions are looked up once by name, so the loop does not depend on their order in
    // the SELECT.
    const QSqlRecord columns = query->record();
    const int milliseconds = columns.indexOf(QStringLiteral("answered_at_ms"));
    const int offset = columns.indexOf(QStringLiteral("utc_offset"));
    const int level = columns.indexOf(QStringLiteral("level"));
    for (bool row = query->isValid(); row; row = query->next())
        points.push_back(
            LevelPoint { clockTime(query->value(milliseconds), query->value(offset)), query->value(level).toInt() });
    return points;
}

HistoryTotals AnswerQueries::totals(const QString& child) const
{
    // sum() over no rows gives NULL, which coalesce turns into 0. An answer with both turns and an
    // opened hint counts once in turnedOrHint.
    HistoryTotals totals;
    std::optional<QSqlQuery> counts
        = select(QStringLiteral("SELECT count(*), coalesce(sum(is_right), 0),"
                                " coalesce(sum(CASE WHEN turns > 0 OR hint_opened <> 0 THEN 1 ELSE 0 END), 0)"
                                " FROM answers WHERE %1")
                     .arg(childIs()),
                 childValues(child));
    if (!counts || !counts->isValid())
        return totals;
    totals.answers = counts->value(0).toInt();
    totals.right = counts->value(1).toInt();
    totals.turnedOrHint = counts->value(2).toInt();
    if (totals.answers == 0)
        return totals;
    // The middle answer, or the two middle ones of an even count.
    const int middleCount = totals.answers % 2 == 0 ? 2 : 1;
    // Five answers read one row at offset 2, the third. Six read two rows at offset 5 / 2 = 2, the
    // third and fourth, and their mean is the median.
    std::optional<QSqlQuery> middle = select(
        QStringLiteral("SELECT seconds FROM answers WHERE %1 ORDER BY seconds LIMIT ? OFFSET ?").arg(childIs()),
        followedBy(childValues(child), { middleCount, (totals.answers - 1) / 2 }));
    if (!middle)
        return totals;
    double sum = 0;
    int found = 0;
    for (bool row = middle->isValid(); row; row = middle->next(), ++found)
        sum += middle->value(0).toDouble();
    // If the table changed between the two statements, fewer rows than expected may come back; the
    // median is then 0 instead of a mean over the wrong number.
    totals.medianSeconds = found == middleCount ? sum / middleCount : 0;
    return totals;
}

std::vector<AnswerRecord> AnswerQueries::lastWrongAnswers(const QString& child, int limit) const
{
    // A limit of zero or less is answered without a statement, so LIMIT never receives a negative
    // number.
    if (limit <= 0)
        return {};
    return answersWhere(
        connection_,
        QStringLiteral("WHERE %1 AND is_right = 0 ORDER BY answered_at_ms DESC, id DESC LIMIT ?").arg(childIs()),
        followedBy(childValues(child), { limit }));
}

} // namespace hakoron
