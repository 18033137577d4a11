/*
 * Settles the language of the program: a stored choice wins, and the locale variables of the
 * environment are the fallback. Stored codes and locale names both end in languageOfCode(), so
 * they are matched alike, ignoring case and outer spaces. An unknown code gives nothing there, and
 * each caller picks its own fallback.
 */
#include "core/ProgramLanguage.h"

#include <QProcessEnvironment>
#include <QSettings>
#include <QStringList>

namespace hakoron {

namespace {

const QString LanguageKey = QStringLiteral("Setting/Language");

// "en_GB.UTF-8", "en", "ja_JP" → the language, when it is one of ours.
std::optional<ProgramLanguage> languageOfLocaleName(const QString& name)
{
    // The second cut serves names without a territory: "en.UTF-8" has no underscore and still
    // gives "en".
    const QString language = name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0);
    return languageOfCode(language);
}

} // namespace

QString codeOf(ProgramLanguage language)
{
    return language == ProgramLanguage::English ? QStringLiteral("en") : QStringLiteral("ja");
}

std::optional<ProgramLanguage> languageOfCode(const QString& code)
{
    const QString lower = code.trimmed().toLower();
    if (lower == QLatin1String("en"))
        return ProgramLanguage::English;
    if (lower == QLatin1String("ja"))
        return ProgramLanguage::Japanese;
    return std::nullopt;
}

ProgramLanguage desktopLanguage(const QProcessEnvironment& environment)
{
    for (const QString& name :
         environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (const std::optional<ProgramLanguage> language = languageOfLocaleName(name))
            return *language;
    // The first variable set decides even when its language is unknown: LC_ALL=fr_FR with
    // LANG=en_GB gives Japanese.
    for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const QString name = environment.value(QLatin1String(variable));
        if (!name.isEmpty())
            return languageOfLocaleName(name).value_or(ProgramLanguage::Japanese);
    }
    return ProgramLanguage::Japanese;
}

std::optional<ProgramLanguage> loadLanguage(QSettings& store)
{
    return languageOfCode(store.value(LanguageKey).toString());
}

bool saveLanguage(QSettings& store, ProgramLanguage language)
{
    store.setValue(LanguageKey, codeOf(language));
    // setValue() may keep the value in memory, so sync() has to come before the status can tell of
    // a failed write.
    store.sync();
    return store.status() == QSettings::NoError;
}

ProgramLanguage chosenLanguage(QSettings& store, const QProcessEnvironment& environment)
{
    return loadLanguage(store).value_or(desktopLanguage(environment));
}

} // namespace hakoron
