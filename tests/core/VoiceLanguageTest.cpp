/*
 * Pins down how a language code picks the counting voice and where that voice's files are looked
 * for. The first test feeds raw codes to voiceLanguageFor; the second takes each voice's own code
 * back through the same function, then asks for its folder in the child's data and in the bundled
 * assets. Both are tables of cases with no shared state.
 */
#include "core/VoiceLanguage.h"

#include <gtest/gtest.h>

namespace hakoron {
namespace {

TEST(VoiceLanguage, followsTheLanguageCodeAndIsJapaneseForAnyOther)
{
    const struct {
        const char* code;
        VoiceLanguage voice;
    } cases[] = {
        { "ja", VoiceLanguage::Japanese },
        { "ja_JP.UTF-8", VoiceLanguage::Japanese },
        { "en", VoiceLanguage::English },
        { "EN", VoiceLanguage::English },
        { "en_GB.UTF-8", VoiceLanguage::English },
        { "en-US", VoiceLanguage::English },
        { "en@quot", VoiceLanguage::English },
        { " en ", VoiceLanguage::English },
        // Languages without a voice, and codes that only look like English.
        { "", VoiceLanguage::Japanese },
        { "C", VoiceLanguage::Japanese },
        { "de_DE", VoiceLanguage::Japanese },
        { "eng", VoiceLanguage::Japanese },
        { "fr_en", VoiceLanguage::Japanese },
    };
    for (const auto& c : cases)
        EXPECT_EQ(voiceLanguageFor(QString::fromLatin1(c.code)), c.voice) << '"' << c.code << '"';
}

TEST(VoiceLanguage, japaneseStaysWhereItWasAndEveryOtherLanguageHasAFolderOfItsOwn)
{
    // The data path ends in a slash and the assets path does not, so the expected folders below
    // are joined differently.
    const QString data = QStringLiteral("/home/kid/.local/share/Hakoron/");
    const QString assets = QStringLiteral("/usr/share/hakoron");
    const struct {
        VoiceLanguage language;
        const char* code;
        QString inData;
        QString bundled;
    } cases[] = {
        { VoiceLanguage::Japanese, "ja", data, assets + QStringLiteral("/voices") },
        { VoiceLanguage::English, "en", data + QStringLiteral("voices/en"), assets + QStringLiteral("/voices/en") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(languageCodeOf(c.language), QLatin1String(c.code));
        // Japanese is also the fallback, so it is the English round trip that shows a code being
        // recognised.
        EXPECT_EQ(voiceLanguageFor(languageCodeOf(c.language)), c.language);
        EXPECT_EQ(voiceFolderIn(data, c.language), c.inData);
        EXPECT_EQ(bundledVoiceFolderIn(assets, c.language), c.bundled);
    }
}

} // namespace
} // namespace hakoron
