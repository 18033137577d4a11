/*
 * Checks how the program's settings travel between the Settings structure and a QSettings store,
 * and how each switch maps to the small number that stands for it. Loading judges each key by
 * itself: a missing or unusable value gives that setting's default and leaves its neighbours as
 * read. Each store test gets its own ini file in a scratch folder, while the code table is tested
 * without a store.
 */
#include "core/SettingsStore.h"
#include "support/ScratchFolder.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::ScratchFolder;

class SettingsStoreTest : public ::testing::Test {
protected:
    // The order of these members matters: they are initialised from top to bottom, the path needs
    // the folder and the store needs the path.
    ScratchFolder folder;
    QString file = folder.path(QStringLiteral("Hakoron.ini"));
    QSettings store { file, QSettings::IniFormat };
};

TEST_F(SettingsStoreTest, anEmptyStoreGivesTheFirstRunDefaults)
{
    const Settings settings = loadSettings(store);
    EXPECT_EQ(settings.hiddenCubes, HiddenCubes::AskedWithTurnPrompt);
    EXPECT_FALSE(settings.hintButton);
    EXPECT_TRUE(settings.countingVoice);
    EXPECT_FALSE(settings.keypad);
    EXPECT_EQ(settings.music, MusicKind::None);
    EXPECT_EQ(settings.musicFile, QString());
}

TEST_F(SettingsStoreTest, savedSettingsComeBackFromAFreshStoreAsPlainDigits)
{
    const Settings saved {
        HiddenCubes::ThinnedAway, true, false, true, MusicKind::Wave, QStringLiteral("/home/はなこ/うた.wav")
    };
    ASSERT_TRUE(saveSettings(store, saved));
    QSettings reopened(file, QSettings::IniFormat);
    EXPECT_EQ(loadSettings(reopened), saved);
    // Stored as the switch code in digits: Wave is code 2 of the BGM switch.
    EXPECT_EQ(reopened.value(QStringLiteral("Setting/BGM")).toString(), QStringLiteral("2"));
}

TEST_F(SettingsStoreTest, aValueThatNoMenuItemHasFallsBackToItsDefault)
{
    // Each value fails in its own way: not a number, above the largest code, below zero, empty,
    // and not a whole number. Hint 7 must not count as "on", and BGM 1.5 must not be cut to 1,
    // which would select Midi.
    store.setValue(QStringLiteral("Setting/Check"), QStringLiteral("abc"));
    store.setValue(QStringLiteral("Setting/Hint"), QStringLiteral("7"));
    store.setValue(QStringLiteral("Setting/Count"), QStringLiteral("-1"));
    store.setValue(QStringLiteral("Setting/Tenkey"), QStringLiteral(""));
    store.setValue(QStringLiteral("Setting/BGM"), QStringLiteral("1.5"));
    // The file name has no code to check, so it is kept even though the music kind beside it falls
    // back to None.
    store.setValue(QStringLiteral("Setting/BGM_FN"), QStringLiteral("/tmp/a.mid"));
    const Settings settings = loadSettings(store);
    EXPECT_EQ(settings,
              (Settings { HiddenCubes::AskedWithTurnPrompt, false, true, false, MusicKind::None,
                          QStringLiteral("/tmp/a.mid") }));
}

TEST_F(SettingsStoreTest, goodValuesNextToBadOnesAreKept)
{
    // 0 and the padded 1 both differ from the defaults of their switches, so the results show that
    // the stored values were taken. Spaces around a digit are accepted.
    store.setValue(QStringLiteral("Setting/Check"), QStringLiteral("0"));
    store.setValue(QStringLiteral("Setting/Hint"), QStringLiteral("x"));
    store.setValue(QStringLiteral("Setting/Tenkey"), QStringLiteral(" 1 "));
    const Settings settings = loadSettings(store);
    EXPECT_EQ(settings.hiddenCubes, HiddenCubes::ThinnedAway);
    EXPECT_FALSE(settings.hintButton);
    EXPECT_TRUE(settings.keypad);
}

// The numbers are what the record file, the store and the menu items hold:
// each switch's code must give the same value back and mean what it always meant.
TEST(SwitchCodes, everyCodeMeansItsValueAndComesBack)
{
    const struct {
        Switch which;
        std::int16_t code;
        Settings expected;
    } cases[] = {
        { Switch::Check, 0, { HiddenCubes::ThinnedAway, false, false, false, MusicKind::None, {} } },
        { Switch::Check, 1, { HiddenCubes::Asked, false, false, false, MusicKind::None, {} } },
        { Switch::Check, 2, { HiddenCubes::AskedWithTurnPrompt, false, false, false, MusicKind::None, {} } },
        { Switch::Hint, 1, { HiddenCubes::ThinnedAway, true, false, false, MusicKind::None, {} } },
        { Switch::Count, 1, { HiddenCubes::ThinnedAway, false, true, false, MusicKind::None, {} } },
        { Switch::Tenkey, 1, { HiddenCubes::ThinnedAway, false, false, true, MusicKind::None, {} } },
        { Switch::BGM, 1, { HiddenCubes::ThinnedAway, false, false, false, MusicKind::Midi, {} } },
        { Switch::BGM, 2, { HiddenCubes::ThinnedAway, false, false, false, MusicKind::Wave, {} } },
    };
    for (const auto& c : cases) {
        // Starts from zeroed settings, not from the first-run defaults, so a row differs from the
        // start just by the switch it sets.
        Settings settings {};
        setSwitchCode(settings, c.which, c.code);
        EXPECT_EQ(settings, c.expected) << static_cast<int>(c.which) << "=" << c.code;
        EXPECT_EQ(switchCode(settings, c.which), c.code) << static_cast<int>(c.which) << "=" << c.code;
        EXPECT_LE(c.code, largestCode(c.which));
    }
    // The loop shows that the listed codes stay within the limit; these lines also show that the
    // limit is no higher.
    EXPECT_EQ(largestCode(Switch::Check), 2);
    EXPECT_EQ(largestCode(Switch::Hint), 1);
    EXPECT_EQ(largestCode(Switch::BGM), 2);
}

} // namespace
} // namespace hakoron
