/*
 * Makes worksheet headings from a path or a child's name; "a.b.qes" loses only its last ending.
 */
#include "worksheet/Worksheet.h"

#include <QFileInfo>

namespace hakoron {

QString worksheetTitleOf(const QString& questionFilePath) { return QFileInfo(questionFilePath).completeBaseName(); }

QString wrongQuestionsTitle(const QString& child) { return QStringLiteral("%1さんの まちがった もんだい").arg(child); }

} // namespace hakoron
