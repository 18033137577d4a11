#pragma once

#include <random>

namespace hakoron {

// Every random draw of the program goes through one of these, so tests can
// hand in the exact numbers they want.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform number in [0, 1).
    virtual double next() = 0;
    // A whole number from 1 to k, as floor(r * k) + 1.
    int between1And(int k);
};

class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom();
    explicit ClockSeededRandom(unsigned long long seed);
    double next() override;

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> uniform_ { 0.0, 1.0 };
};

} // namespace hakoron
