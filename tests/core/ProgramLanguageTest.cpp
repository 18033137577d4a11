/*
 * Checks how the program picks Japanese or English from the desktop's environment variables and
 * from a saved setting. The desktop tests build an environment by hand and pass it to
 * desktopLanguage. The store tests use a settings file in a scratch folder, where a saved language
 * comes first and the desktop decides when none can be read.
 */
#include "core/ProgramLanguage.h"
#include "support/ScratchFolder.h"

#include <QProcessEnvironment>
#include <QSettings>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace hakoron {
namespace {

using testing::ScratchFolder;

// Starts from an empty environment, so the language settings of the machine running the tests
// cannot affect a case.
QProcessEnvironment environmentOf(std::initializer_list<std::pair<const char*, const char*>> variables)
{
    QProcessEnvironment environment;
    for (const auto& [name, value] : variables)
        environment.insert(QLatin1String(name), QString::fromUtf8(value));
    return environment;
}

// An initializer_list does not own its pairs. They last as long as the table the cases are written
// in, so a case copied out to outlive that table would refer to pairs that are gone.
struct DesktopCase {
    std::initializer_list<std::pair<const char*, const char*>> variables;
    ProgramLanguage expected;
};

TEST(ProgramLanguage, followsTheDesktopAsGettextReadsIt)
{
    // For "fr:en_US:ja", fr is passed over and en_US settles on English before ja or LANG is
    // reached. A LANGUAGE of just "fr" settles nothing, so LANG decides. Variables set to empty
    // text count as not set, and a desktop language the program lacks, such as German, ends in
    // Japanese.
    const DesktopCase cases[] = {
        { {}, ProgramLanguage::Japanese },
        { { { "LANG", "C.UTF-8" } }, ProgramLanguage::Japanese },
        { { { "LANG", "en_GB.UTF-8" } }, ProgramLanguage::English },
        { { { "LANG", "ja_JP.UTF-8" } }, ProgramLanguage::Japanese },
        { { { "LANG", "de_DE.UTF-8" } }, ProgramLanguage::Japanese },
        // LANGUAGE's list is read in order, skipping what the program cannot speak.
        { { { "LANGUAGE", "fr:en_US:ja" }, { "LANG", "ja_JP.UTF-8" } }, ProgramLanguage::English },
        { { { "LANGUAGE", "ja:en" }, { "LANG", "en_US.UTF-8" } }, ProgramLanguage::Japanese },
        { { { "LANGUAGE", "fr" }, { "LANG", "en_US.UTF-8" } }, ProgramLanguage::English },
        // LC_ALL wins over LC_MESSAGES, which wins over LANG.
        { { { "LC_ALL", "en_US.UTF-8" }, { "LANG", "ja_JP.UTF-8" } }, ProgramLanguage::English },
        { { { "LC_MESSAGES", "ja_JP" }, { "LANG", "en_US.UTF-8" } }, ProgramLanguage::Japanese },
        { { { "LANGUAGE", "" }, { "LC_ALL", "" }, { "LANG", "en" } }, ProgramLanguage::English },
    };
    for (const DesktopCase& c : cases) {
        const QProcessEnvironment environment = environmentOf(c.variables);
        EXPECT_EQ(desktopLanguage(environment), c.expected) << environment.toStringList().join(u' ').toStdString();
    }
}

class LanguageStore : public ::testing::Test {
protected:
    // The order of these members matters: the file path needs the folder and the store needs the
    // path. They are destroyed in reverse, so the store closes before the folder object goes.
    ScratchFolder folder;
    QString file = folder.path(QStringLiteral("Hakoron.ini"));
    QSettings store { file, QSettings::IniFormat };
};

TEST_F(LanguageStore, theFamilysChoiceWinsOverTheDesktopAndOutlastsTheStore)
{
    // The desktop stays English throughout, so a Japanese answer after saving can come only from
    // the stored choice.
    const QProcessEnvironment english = environmentOf({ { "LANG", "en_US.UTF-8" } });
    EXPECT_EQ(chosenLanguage(store, english), ProgramLanguage::English);
    ASSERT_TRUE(saveLanguage(store, ProgramLanguage::Japanese));
    QSettings reopened(file, QSettings::IniFormat);
    EXPECT_EQ(reopened.value(QStringLiteral("Setting/Language")).toString(), QStringLiteral("ja"));
    EXPECT_EQ(chosenLanguage(reopened, english), ProgramLanguage::Japanese);
}

TEST_F(LanguageStore, aValueThatNamesNoLanguageLeavesTheChoiceToTheDesktop)
{
    for (const char* value : { "", "fr", "english", "1" }) {
        store.setValue(QStringLiteral("Setting/Language"), QString::fromLatin1(value));
        EXPECT_EQ(loadLanguage(store), std::nullopt) << value;
    }
    // Spaces around the code and its letter case are ignored, while a whole word such as "english"
    // above is not understood.
    store.setValue(QStringLiteral("Setting/Language"), QStringLiteral(" EN "));
    EXPECT_EQ(loadLanguage(store), ProgramLanguage::English);
}

TEST_F(LanguageStore, theLanguageKeyLeavesTheOtherSettingsAlone)
{
    store.setValue(QStringLiteral("Setting/Check"), QStringLiteral("1"));
    ASSERT_TRUE(saveLanguage(store, ProgramLanguage::English));
    EXPECT_EQ(store.value(QStringLiteral("Setting/Check")).toString(), QStringLiteral("1"));
    // The two keys are the one set here and the language, so saving adds exactly one key.
    EXPECT_EQ(store.allKeys().size(), 2);
}

} // namespace
} // namespace hakoron
