#pragma once

#include <QString>

namespace hakoron {

// Numbers inside Japanese texts use the full-width digits "０".."９" (３/１０, ２だんめ).
QString fullWidthNumber(int number);

} // namespace hakoron
