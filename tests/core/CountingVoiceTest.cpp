/*
 * Checks how a number from 1 to 999 is split into hundreds, tens and units and turned into a list
 * of sound files, first with chosen examples and then over the whole range.
 */
#include "core/CountingVoice.h"

#include <QSet>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

TEST(CountingVoice, saysEachGroupAndLeadsOnWhenAnotherFollows)
{
    const struct {
        int n;
        QStringList files;
    } cases[] = {
        { 7, { "Wav7.wav" } },
        { 20, { "Wav20.wav" } },
        { 23, { "Wav20a.wav", "Wav3.wav" } },
        { 100, { "Wav100.wav" } },
        { 105, { "Wav100.wav", "Wav5.wav" } },
        { 110, { "Wav100a.wav", "Wav10.wav" } },
        { 123, { "Wav100a.wav", "Wav20a.wav", "Wav3.wav" } },
        { 512, { "Wav500a.wav", "Wav10a.wav", "Wav2.wav" } },
        { 999, { "Wav900a.wav", "Wav90a.wav", "Wav9.wav" } },
    };
    // A hundreds file takes the "a" form only when a tens file follows: 110 starts with
    // Wav100a.wav, but 105 with plain Wav100.wav. A tens file takes it when units follow, as in
    // 23.
    for (const auto& c : cases)
        EXPECT_EQ(countingVoiceFiles(c.n), c.files) << c.n;
}

TEST(CountingVoice, everyNumberFrom1To999UsesOnlyThe45Files)
{
    const QStringList all = allCountingVoiceFiles();
    const QSet<QString> known(all.begin(), all.end());
    ASSERT_EQ(all.size(), 45);
    // The set has as many entries as the list, so no file name is listed twice.
    ASSERT_EQ(known.size(), 45);
    QSet<QString> used;
    for (int n = 1; n <= 999; ++n) {
        const QStringList files = countingVoiceFiles(n);
        ASSERT_FALSE(files.isEmpty()) << n;
        for (const QString& file : files) {
            ASSERT_TRUE(known.contains(file)) << n << " " << file.toStdString();
            used.insert(file);
        }
    }
    EXPECT_EQ(used, known) << "each of the 45 files is needed by some number";
}

TEST(CountingVoice, numbersOutsideOneTo999SayNothing)
{
    for (int n : { 0, -5, 1000 })
        EXPECT_TRUE(countingVoiceFiles(n).isEmpty()) << n;
}

} // namespace
} // namespace hakoron
