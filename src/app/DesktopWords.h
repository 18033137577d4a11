#pragma once

#include <QString>

#include <optional>
#include <vector>

class QTranslator;

namespace hakoron {

// The words desktops and software centres show of the program (the desktop
// entry's name and comment, the metadata's name and summary) are the
// program's own words, translated with the others. Their files are written at
// build time from a template where a line "# words: Key" (desktop entry) or
// "<!-- words: key -->" (metadata) stands for that key in every language.

enum class WordsFile { DesktopEntry, Metainfo };

struct WordsLanguage {
    QString tag; // "ja", "en", ...; empty for the untagged words, which desktops take as English
    const QTranslator* words = nullptr; // none: the source text, Japanese
};

// The template with each words line replaced by one line per language, in
// the order given and indented as the words line was; nothing when a words
// line names a key that is not known, with the key in unknownKey.
std::optional<QString> fillDesktopWords(const QString& templateText, WordsFile file,
                                        const std::vector<WordsLanguage>& languages, QString& unknownKey);

} // namespace hakoron
