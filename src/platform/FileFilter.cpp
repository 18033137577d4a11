/*
 * Turns a pipe-separated filter list into Qt's name filters by walking it in pairs, a description
 * and then its patterns.
 */
#include "platform/FileFilter.h"

namespace hakoron {

namespace {

QString qtPatterns(const QString& pipePatterns)
{
    // "*.mid; *.*" becomes "*.mid *": split at the semicolons, trimmed and joined with spaces.
    QStringList patterns = pipePatterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
        pattern = pattern.trimmed();
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
    }
    return patterns.join(QLatin1Char(' '));
}

} // namespace

QStringList nameFiltersFromPipeList(const QString& pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    // An empty text splits into one empty part, which makes no pair, so the result is an empty
    // list.
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[index], qtPatterns(parts[index + 1]));
    return filters;
}

} // namespace hakoron
