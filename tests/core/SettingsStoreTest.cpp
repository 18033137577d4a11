#include "core/SettingsStore.h"
#include "support/ScratchFolder.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::ScratchFolder;

class SettingsStoreTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    QString file = folder.path(QStringLiteral("Hakoron.ini"));
    QSettings store { file, QSettings::IniFormat };
};

TEST_F(SettingsStoreTest, anEmptyStoreGivesTheFirstRunDefaults)
{
    const Settings settings = loadSettings(store);
    EXPECT_EQ(settings.Check, 2);
    EXPECT_EQ(settings.Hint, 0);
    EXPECT_EQ(settings.Count, 1);
    EXPECT_EQ(settings.Tenkey, 0);
    EXPECT_EQ(settings.BGM, 0);
    EXPECT_EQ(settings.BGM_FN, QString());
}

TEST_F(SettingsStoreTest, savedSettingsComeBackFromAFreshStoreAsPlainDigits)
{
    const Settings saved { 0, 1, 0, 1, 2, QStringLiteral("/home/はなこ/うた.wav") };
    ASSERT_TRUE(saveSettings(store, saved));
    QSettings reopened(file, QSettings::IniFormat);
    EXPECT_EQ(loadSettings(reopened), saved);
    EXPECT_EQ(reopened.value(QStringLiteral("Setting/BGM")).toString(), QStringLiteral("2"));
}

TEST_F(SettingsStoreTest, aValueThatNoMenuItemHasFallsBackToItsDefault)
{
    store.setValue(QStringLiteral("Setting/Check"), QStringLiteral("abc"));
    store.setValue(QStringLiteral("Setting/Hint"), QStringLiteral("7"));
    store.setValue(QStringLiteral("Setting/Count"), QStringLiteral("-1"));
    store.setValue(QStringLiteral("Setting/Tenkey"), QStringLiteral(""));
    store.setValue(QStringLiteral("Setting/BGM"), QStringLiteral("1.5"));
    store.setValue(QStringLiteral("Setting/BGM_FN"), QStringLiteral("/tmp/a.mid"));
    const Settings settings = loadSettings(store);
    EXPECT_EQ(settings, (Settings { 2, 0, 1, 0, 0, QStringLiteral("/tmp/a.mid") }));
}

TEST_F(SettingsStoreTest, goodValuesNextToBadOnesAreKept)
{
    store.setValue(QStringLiteral("Setting/Check"), QStringLiteral("0"));
    store.setValue(QStringLiteral("Setting/Hint"), QStringLiteral("x"));
    store.setValue(QStringLiteral("Setting/Tenkey"), QStringLiteral(" 1 "));
    const Settings settings = loadSettings(store);
    EXPECT_EQ(settings.Check, 0);
    EXPECT_EQ(settings.Hint, 0);
    EXPECT_EQ(settings.Tenkey, 1);
}

} // namespace
} // namespace hakoron
