/*
 * Finds the parent's view module on disk and returns its entry function. Candidate paths are tried
 * in order and the first file that loads and has the entry wins; one that does not is logged and
 * the search goes on.
 */
#include "parent/ParentViewLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>

namespace hakoron {

QStringList parentViewModulePaths(const QString& programFolder)
{
    const QDir folder(programFolder);
    const QString name = QString::fromLatin1(ParentViewModuleFileName);
    // A program in /opt/app/bin gives /opt/app/bin/ and /opt/app/lib/hakoron/, each with the
    // module's name.
    return { folder.filePath(name), QDir::cleanPath(folder.filePath(QStringLiteral("../lib/hakoron/") + name)) };
}

OpenParentView loadParentView(const QString& programFolder)
{
    for (const QString& path : parentViewModulePaths(programFolder)) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path);
        // Its windows' code must outlive any QLibrary object.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (auto entry = reinterpret_cast<OpenParentView>(module.resolve(ParentViewEntryName)))
            return entry;
        qWarning().noquote() << "the parent's view module did not load:" << module.errorString();
    }
    return nullptr;
}

} // namespace hakoron
