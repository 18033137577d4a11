#pragma once

#include <QString>

namespace hakoron {

class RandomSource;

// The question that keeps children out of the parent's view: the product of
// two numbers from 6 to 9, drawn afresh for every opening. A child who knows
// the answer by heart is old enough to see their own record.
class ParentGate {
public:
    static constexpr int Smallest = 6;
    static constexpr int Largest = 9;

    explicit ParentGate(RandomSource& random);

    int first() const { return first_; }
    int second() const { return second_; }
    // "7 × 8 ＝ ？", in full-width figures like the rest of the program's texts.
    QString question() const;
    // Whether the typed text is the product: digits only, half-width or
    // full-width, spaces around them allowed. An empty answer is wrong.
    bool accepts(const QString& typed) const;

private:
    int first_ = 0;
    int second_ = 0;
};

} // namespace hakoron
