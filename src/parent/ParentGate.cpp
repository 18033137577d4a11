/*
 * Draws two factors once, at construction, and checks typed text against their product, so the
 * question shown and the answer expected stay matched.
 */
#include "parent/ParentGate.h"

#include "core/Random.h"
#include "core/ScreenNumber.h"
#include "core/TypedAnswer.h"

#include <QCoreApplication>

namespace hakoron {

namespace {

int drawFactor(RandomSource& random)
{
    // The range holds 9 - 6 + 1 = 4 numbers; a draw of 1 to 4 added to 5 gives 6 to 9.
    return ParentGate::Smallest - 1 + random.between1And(ParentGate::Largest - ParentGate::Smallest + 1);
}

} // namespace

ParentGate::ParentGate(RandomSource& random)
    : first_(drawFactor(random))
    , second_(drawFactor(random))
{
}

QString ParentGate::question() const
{
    return QCoreApplication::translate("hakoron::ParentGate", "%1 × %2 ＝ ？")
        .arg(screenNumber(first_), screenNumber(second_));
}

bool ParentGate::accepts(const QString& typed) const
{
    const std::optional<int> answer = readTypedCount(typed);
    return answer && *answer == first_ * second_;
}

} // namespace hakoron
