#pragma once

#include "parent/ParentViewEntry.h"

#include <QStringList>

namespace hakoron {

// The module's file name; src/CMakeLists.txt builds it under this name.
inline constexpr char ParentViewModuleFileName[] = "hakoron-parent-view.so";

// Where the module is looked for, for a program in this folder: beside it,
// as in the build tree, then in ../lib/hakoron, where it is installed.
QStringList parentViewModulePaths(const QString& programFolder);

// Loads the parent's view module and resolves its entry. The module holds Qt
// Charts, which costs every start several milliseconds of library loading,
// so the program loads it only when a parent first asks for the view. It
// stays loaded until the program ends. Null when no place holds a module
// that loads and has the entry.
OpenParentView loadParentView(const QString& programFolder);

} // namespace hakoron
