#pragma once

#include "core/Random.h"

#include <cstddef>
#include <vector>

namespace hakoron::testing {

// Hands out the given numbers in order and fails the test if asked for more.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values)
        : values_(std::move(values))
    {
    }
    double next() override;
    std::size_t used() const { return next_; }
    bool exhausted() const { return next_ == values_.size(); }

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

// Always answers the same number; for tests that care only about a threshold.
class ConstantRandom final : public RandomSource {
public:
    explicit ConstantRandom(double value)
        : value_(value)
    {
    }
    double next() override
    {
        ++draws;
        return value_;
    }
    int draws = 0;

private:
    double value_;
};

} // namespace hakoron::testing
