#pragma once

#include <QString>

#include <optional>

class QProcessEnvironment;
class QSettings;

namespace hakoron {

// The languages the program's words are in. Japanese is the source text of
// every word; the others are translations of it.
enum class ProgramLanguage { Japanese, English };

// "ja" or "en", as the settings store keeps it and a translation file is named.
QString codeOf(ProgramLanguage language);
std::optional<ProgramLanguage> languageOfCode(const QString& code);

// The language the desktop asks for, as gettext reads it: the first of
// LANGUAGE's list that the program speaks, else LC_ALL, LC_MESSAGES or LANG,
// the first that is set. English when that names English, Japanese otherwise.
ProgramLanguage desktopLanguage(const QProcessEnvironment& environment);

// The family's choice in the settings menu, under the key "Language" of the
// settings group; nothing when none was made or the value names no language.
std::optional<ProgramLanguage> loadLanguage(QSettings& store);
// Returns false when the store could not be written.
bool saveLanguage(QSettings& store, ProgramLanguage language);

// The family's choice, else the desktop's.
ProgramLanguage chosenLanguage(QSettings& store, const QProcessEnvironment& environment);

} // namespace hakoron
