#pragma once

#include <QFont>

namespace hakoron {

// The program's Japanese face, IPA P Gothic, at a size in pixels so that
// every screen looks the same at any screen density. In a language written
// in Latin letters the letters come from SIL Andika, drawn for children who
// are learning to read; what Andika lacks (a Japanese name) still comes from
// IPA P Gothic.
QFont screenFont(int pixelSize, QFont::Weight weight = QFont::Normal);

} // namespace hakoron
