/*
 * Picks the folder of the program's data files: the installed one beside the program's folder if
 * it exists, else the one from the build.
 */
#include "platform/AssetsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef HAKORON_BUILD_ASSETS_FOLDER
#define HAKORON_BUILD_ASSETS_FOLDER ""
#endif

namespace hakoron {

QString assetsFolderFor(const QString& programFolder, const QString& buildTreeFolder)
{
    // A program in /usr/bin gives /usr/share/hakoron.
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/../share/hakoron"));
    // With no program folder the path would start at the root of the file system, so it is not
    // considered.
    if (!programFolder.isEmpty() && QFileInfo(installed).isDir())
        return installed;
    return buildTreeFolder;
}

QString assetsFolder()
{
    // applicationDirPath needs an application object; without one the build tree's folder is used.
    const QString programFolder
        = QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath() : QString();
    return assetsFolderFor(programFolder, QStringLiteral(HAKORON_BUILD_ASSETS_FOLDER));
}

} // namespace hakoron
