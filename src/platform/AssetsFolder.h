#pragma once

#include <QString>

namespace hakoron {

// The folder of the program's own files (voices, help pages, icon).
// Installed, they sit in <program folder>/../share/hakoron, and the build tree
// mirrors that for the program it builds; programs elsewhere in the build tree,
// such as the tests, fall back to the build tree's share/hakoron.
QString assetsFolder();

// The rule behind AssetsFolder, with both places given.
QString assetsFolderFor(const QString& programFolder, const QString& buildTreeFolder);

} // namespace hakoron
