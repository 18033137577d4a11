#pragma once

#include "core/Surface.h"

#include <QIcon>

namespace hakoron {

// The program's picture: three coloured cubes, two on the floor and one on
// top, drawn with the heap renderer's own cube.
Surface makeProgramIcon(const Surface& spriteSheet);
QIcon programWindowIcon(const Surface& spriteSheet);

} // namespace hakoron
