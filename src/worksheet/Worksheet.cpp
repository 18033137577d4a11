/*
 * Makes worksheet headings; completeBaseName cuts only the last ending, so "a.b.qes" gives "a.b".
 */
#include "worksheet/Worksheet.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace hakoron {

QString worksheetTitleOf(const QString& questionFilePath) { return QFileInfo(questionFilePath).completeBaseName(); }

QString wrongQuestionsTitle(const QString& child)
{
    return QCoreApplication::translate("hakoron::Worksheet", "%1さんの まちがった もんだい").arg(child);
}

} // namespace hakoron
