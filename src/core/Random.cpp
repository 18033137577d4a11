#include "core/Random.h"

#include <chrono>
#include <cmath>

namespace hakoron {

// With k = 6 a draw of 0.5 gives floor(3.0) + 1 = 4. The cap matters when the product rounds up to
// k itself, which would otherwise give k + 1.
int RandomSource::between1And(int k)
{
    const int value = static_cast<int>(std::floor(next() * k)) + 1;
    return value > k ? k : value;
}

ClockSeededRandom::ClockSeededRandom()
    : engine_(static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count()))
{
}

// The same seed repeats the same sequence of draws.
ClockSeededRandom::ClockSeededRandom(unsigned long long seed)
    : engine_(seed)
{
}

double ClockSeededRandom::next()
{
    double value = uniform_(engine_);
    // uniform_real_distribution may return its upper bound through rounding.
    return value < 1.0 ? value : std::nextafter(1.0, 0.0);
}

} // namespace hakoron
