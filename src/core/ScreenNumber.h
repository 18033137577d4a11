#pragma once

#include <QString>

namespace hakoron {

// A number inside a text on screen, in the digits of the screen's language:
// full-width ones "０".."９" in Japanese (３/１０, ２だんめ), where narrow ones
// look lost between the kana; the translation names the digits of others.
QString screenNumber(int number);

} // namespace hakoron
