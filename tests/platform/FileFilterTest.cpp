/*
 * Checks that nameFiltersFromPipeList turns a text of descriptions and patterns separated by pipes
 * into Qt name filters, one for each complete pair and in the same order.
 */
#include "platform/FileFilter.h"

#include <gtest/gtest.h>

namespace hakoron {
namespace {

struct FilterCase {
    // The pattern is put in brackets after its description, even if that already shows one. The
    // pattern *.* becomes *, which also matches names without a dot, so "*.txt;*.*" ends as
    // "(*.txt *)".
    const char* pipeFilter;
    QStringList nameFilters;
};

class PipeFilterConversion : public ::testing::TestWithParam<FilterCase> { };

TEST_P(PipeFilterConversion, givesQtNameFilters)
{
    EXPECT_EQ(nameFiltersFromPipeList(QString::fromUtf8(GetParam().pipeFilter)), GetParam().nameFilters);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, PipeFilterConversion,
    ::testing::Values(
        FilterCase { "MIDIﾌｧｲﾙ(*.mid)|*.mid|全てのﾌｧｲﾙ(*.*)|*.*",
                     { QStringLiteral("MIDIﾌｧｲﾙ(*.mid) (*.mid)"), QStringLiteral("全てのﾌｧｲﾙ(*.*) (*)") } },
        FilterCase { "WAVﾌｧｲﾙ(*.wav)|*.wav|全てのﾌｧｲﾙ(*.*)|*.*",
                     { QStringLiteral("WAVﾌｧｲﾙ(*.wav) (*.wav)"), QStringLiteral("全てのﾌｧｲﾙ(*.*) (*)") } },
        // Several patterns in one entry are separated by semicolons.
        FilterCase { "おんがく|*.mid;*.wav", { QStringLiteral("おんがく (*.mid *.wav)") } },
        FilterCase { "ぜんぶ|*.txt;*.*", { QStringLiteral("ぜんぶ (*.txt *)") } },
        // A description left without its pattern is dropped.
        FilterCase { "MIDI|*.mid|のこり", { QStringLiteral("MIDI (*.mid)") } }, FilterCase { "", {} }));

} // namespace
} // namespace hakoron
