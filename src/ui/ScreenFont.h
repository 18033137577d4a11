#pragma once

#include <QFont>

namespace hakoron {

// The program's Japanese face, IPA P Gothic, at a size in pixels so that
// every screen looks the same at any screen density.
QFont screenFont(int pixelSize, QFont::Weight weight = QFont::Normal);

} // namespace hakoron
