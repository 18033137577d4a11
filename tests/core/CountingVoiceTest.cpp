/*
 * Checks which sound files, and in what order, speak a number from 1 to 999 in Japanese and in
 * English. A table fixes the exact lists for chosen numbers, and a suite run once per language
 * sweeps the whole range to match the files in use against the declared set. Numbers outside the
 * range must give an empty list.
 */
#include "core/CountingVoice.h"

#include <QSet>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

struct NumberCase {
    VoiceLanguage language;
    int n;
    QStringList files;
};

TEST(CountingVoice, saysTheFilesTheLanguageBuildsANumberFrom)
{
    constexpr VoiceLanguage Japanese = VoiceLanguage::Japanese;
    constexpr VoiceLanguage English = VoiceLanguage::English;
    // The languages differ in when a hundred takes its "a" form: 105 starts with Wav100.wav in
    // Japanese but with Wav100a.wav in English, while 110 starts with Wav100a.wav in both.
    const NumberCase cases[] = {
        // Japanese, group by group, each leading on when another follows.
        { Japanese, 7, { "Wav7.wav" } },
        { Japanese, 20, { "Wav20.wav" } },
        { Japanese, 23, { "Wav20a.wav", "Wav3.wav" } },
        { Japanese, 100, { "Wav100.wav" } },
        { Japanese, 105, { "Wav100.wav", "Wav5.wav" } },
        { Japanese, 110, { "Wav100a.wav", "Wav10.wav" } },
        { Japanese, 123, { "Wav100a.wav", "Wav20a.wav", "Wav3.wav" } },
        { Japanese, 512, { "Wav500a.wav", "Wav10a.wav", "Wav2.wav" } },
        { Japanese, 999, { "Wav900a.wav", "Wav90a.wav", "Wav9.wav" } },
        // English, every number below a hundred whole, teens included.
        { English, 7, { "Wav7.wav" } },
        { English, 13, { "Wav13.wav" } },
        { English, 20, { "Wav20.wav" } },
        { English, 23, { "Wav23.wav" } },
        { English, 64, { "Wav64.wav" } },
        { English, 99, { "Wav99.wav" } },
        { English, 100, { "Wav100.wav" } },
        { English, 105, { "Wav100a.wav", "Wav5.wav" } },
        { English, 110, { "Wav100a.wav", "Wav10.wav" } },
        { English, 123, { "Wav100a.wav", "Wav23.wav" } },
        { English, 300, { "Wav300.wav" } },
        { English, 512, { "Wav500a.wav", "Wav12.wav" } },
        { English, 999, { "Wav900a.wav", "Wav99.wav" } },
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(countingVoiceFiles(c.n, c.language), c.files)
            << languageCodeOf(c.language).toStdString() << " " << c.n;
}

// A quiz's heap has 1 to 64 cubes: in English each count is one file.
TEST(CountingVoice, everyCountOfAQuizIsOneWholeWordInEnglish)
{
    for (int n = 1; n <= 64; ++n)
        EXPECT_EQ(countingVoiceFiles(n, VoiceLanguage::English), QStringList { QStringLiteral("Wav%1.wav").arg(n) });
}

struct LanguageCase {
    // Becomes part of the test's name, where GoogleTest accepts letters and digits but no spaces.
    const char* name;
    VoiceLanguage language;
    int files;
};

class CountingVoiceFileSet : public ::testing::TestWithParam<LanguageCase> { };

TEST_P(CountingVoiceFileSet, everyNumberFrom1To999UsesOnlyTheLanguagesFilesAndNeedsEachOfThem)
{
    const QStringList all = allCountingVoiceFiles(GetParam().language);
    const QSet<QString> known(all.begin(), all.end());
    ASSERT_EQ(all.size(), GetParam().files);
    // The set has dropped duplicates, so equal sizes mean that no file is listed twice.
    ASSERT_EQ(known.size(), GetParam().files);
    QSet<QString> used;
    for (int n = 1; n <= 999; ++n) {
        const QStringList files = countingVoiceFiles(n, GetParam().language);
        // An empty list would slip through the loop below unchecked.
        ASSERT_FALSE(files.isEmpty()) << n;
        for (const QString& file : files) {
            ASSERT_TRUE(known.contains(file)) << n << " " << file.toStdString();
            used.insert(file);
        }
    }
    // The loop showed that the used files are known; equality adds the other direction, that no
    // listed file is idle.
    EXPECT_EQ(used, known) << "each file is needed by some number";
}

TEST_P(CountingVoiceFileSet, numbersOutsideOneTo999SayNothing)
{
    for (int n : { 0, -5, 1000 })
        EXPECT_TRUE(countingVoiceFiles(n, GetParam().language).isEmpty()) << n;
}

// Japanese needs 9 units, 9 tens and 9 hundreds, the tens and hundreds in two forms: 9 + 18 + 18 =
// 45. English needs 99 whole numbers and 9 hundreds in two forms: 99 + 18 = 117.
INSTANTIATE_TEST_SUITE_P(Languages, CountingVoiceFileSet,
                         ::testing::Values(LanguageCase { "Japanese", VoiceLanguage::Japanese, 45 },
                                           LanguageCase { "English", VoiceLanguage::English, 117 }),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hakoron
