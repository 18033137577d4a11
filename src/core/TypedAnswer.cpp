/*
 * Reads a typed count in two ways: strictly, as text equal to the number's own digits, and
 * leniently, digit by digit with the value capped.
 */
#include "core/TypedAnswer.h"

#include <algorithm>

namespace hakoron {

namespace {

// Far past any heap, small enough that one more digit cannot overflow.
constexpr int LargestReading = 1'000'000;

std::optional<int> digitValue(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (code >= u'０' && code <= u'９')
        return code - u'０';
    return std::nullopt;
}

} // namespace

bool isPlainCount(const QString& typed, int count) { return typed == QString::number(count); }

std::optional<int> readTypedCount(const QString& typed)
{
    const QString digits = typed.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar character : digits) {
        const std::optional<int> digit = digitValue(character);
        if (!digit)
            return std::nullopt;
        // The cap holds once reached: 1234567 becomes 1000000, and a further digit gives at least
        // 10000000, which fits an int and is cut back again.
        value = std::min(value * 10 + *digit, LargestReading);
    }
    return value;
}

} // namespace hakoron
