/*
 * Checks the multiplication that guards the parent's view: how its two numbers are drawn, how the
 * question is written and which typed answers pass. Scripted random values fix the numbers, so
 * each expected product is known beforehand.
 */
#include "parent/ParentGate.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::ScriptedRandom;

// Each number is floor(r * 4) + 6, so the ends of [0, 1) give 6 and 9.
TEST(ParentGate, drawsBothNumbersFromSixToNineInTurn)
{
    // The middle rows sit on both sides of a step: 0.749 * 4 is 2.996 and gives 8, while 0.75 * 4
    // is exactly 3 and gives 9.
    const struct {
        double firstDraw, secondDraw;
        int first, second;
    } cases[] = {
        { 0.0, 0.999, 6, 9 },
        { 0.25, 0.5, 7, 8 },
        { 0.749, 0.75, 8, 9 },
        { 0.999, 0.0, 9, 6 },
    };
    for (const auto& c : cases) {
        ScriptedRandom random({ c.firstDraw, c.secondDraw });
        const ParentGate gate(random);
        EXPECT_EQ(gate.first(), c.first) << c.firstDraw;
        EXPECT_EQ(gate.second(), c.second) << c.secondDraw;
        // The gate takes both its draws while it is built and leaves none over.
        EXPECT_TRUE(random.exhausted());
    }
}

TEST(ParentGate, asksForTheProductInFullWidthFigures)
{
    ScriptedRandom random({ 0.25, 0.999 });
    EXPECT_EQ(ParentGate(random).question().toStdString(), "７ × ９ ＝ ？");
}

TEST(ParentGate, acceptsOnlyTheProductTypedAsDigits)
{
    ScriptedRandom random({ 0.0, 0.999 }); // 6 × 9
    const ParentGate gate(random);
    // Full-width digits, outer spaces and a leading zero pass; an inner space, a sign or the sum
    // itself does not.
    const struct {
        const char16_t* typed;
        bool accepted;
    } cases[] = {
        { u"54", true },  { u"５４", true }, { u" 54 ", true }, { u"054", true },  { u"", false },    { u"55", false },
        { u"45", false }, { u"5 4", false }, { u"54a", false }, { u"-54", false }, { u"6×9", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(gate.accepts(QString::fromUtf16(c.typed)), c.accepted) << QString::fromUtf16(c.typed).toStdString();
}

} // namespace
} // namespace hakoron
