/*
 * Fills a desktop entry or metadata template with translated words. fillDesktopWords() goes
 * through the template line by line; a marker line's key is looked up in one table shared by both
 * kinds of file, and the marker is replaced by one line per language, in the syntax of that file.
 * Other lines pass through unchanged.
 */
#include "app/DesktopWords.h"

#include "core/TranslatableText.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

#include <array>

namespace hakoron {

namespace {

struct DesktopWord {
    const char* key;
    TranslatableText text;
};

// The desktop entry's Name, GenericName and Comment; the metadata's name and summary.
constexpr std::array<DesktopWord, 5> Words { {
    { "Name", { "hakoron::DesktopWords", QT_TRANSLATE_NOOP("hakoron::DesktopWords", "ハコロン？") } },
    { "GenericName",
      { "hakoron::DesktopWords", QT_TRANSLATE_NOOP("hakoron::DesktopWords", "ブロックの かず あそび") } },
    { "Comment",
      { "hakoron::DesktopWords",
        QT_TRANSLATE_NOOP("hakoron::DesktopWords",
                          "ブロックの かずを かぞえて、りったいを とらえる ちからを そだてる ゲーム") } },
    { "name", { "hakoron::DesktopWords", QT_TRANSLATE_NOOP("hakoron::DesktopWords", "ハコロン？") } },
    { "summary",
      { "hakoron::DesktopWords",
        QT_TRANSLATE_NOOP("hakoron::DesktopWords", "ブロックの数を数えて、立体をとらえる力を育てる学習ゲーム") } },
} };

// The comparison is case-sensitive, which keeps the desktop entry's "Name" apart from the
// metadata's "name".
const DesktopWord* wordOf(const QString& key)
{
    for (const DesktopWord& word : Words)
        if (key == QLatin1String(word.key))
            return &word;
    return nullptr;
}

// A language without a translator stands for the source text itself. A translator that has no
// entry gives an empty string, and the source text is used then too, so a missing translation does
// not leave a blank value.
QString textIn(const DesktopWord& word, const WordsLanguage& language)
{
    const QString source = QString::fromUtf8(word.text.source);
    if (language.words == nullptr)
        return source;
    const QString translated = language.words->translate(word.text.context, word.text.source);
    return translated.isEmpty() ? source : translated;
}

// An empty tag gives the plain line, such as Name=…, and the tag "en" gives Name[en]=…. Only the
// metadata is XML, so only there is the text escaped.
QString lineOf(WordsFile file, const DesktopWord& word, const WordsLanguage& language)
{
    const QString key = QString::fromLatin1(word.key);
    const QString text = textIn(word, language);
    if (file == WordsFile::DesktopEntry)
        return language.tag.isEmpty() ? QStringLiteral("%1=%2").arg(key, text)
                                      : QStringLiteral("%1[%2]=%3").arg(key, language.tag, text);
    return language.tag.isEmpty()
        ? QStringLiteral("<%1>%2</%1>").arg(key, text.toHtmlEscaped())
        : QStringLiteral("<%1 xml:lang=\"%2\">%3</%1>").arg(key, language.tag, text.toHtmlEscaped());
}

// The first group captures the indentation, which is repeated before each line written, and the
// second the key.
const QRegularExpression& wordsLinePattern(WordsFile file)
{
    static const QRegularExpression desktopEntry(QStringLiteral("^(\\s*)# words: (\\S+)\\s*$"));
    static const QRegularExpression metainfo(QStringLiteral("^(\\s*)<!-- words: (\\S+) -->\\s*$"));
    return file == WordsFile::DesktopEntry ? desktopEntry : metainfo;
}

} // namespace

std::optional<QString> fillDesktopWords(const QString& templateText, WordsFile file,
                                        const std::vector<WordsLanguage>& languages, QString& unknownKey)
{
    QStringList lines;
    for (const QString& line : templateText.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = wordsLinePattern(file).match(line);
        if (!match.hasMatch()) {
            lines << line;
            continue;
        }
        const DesktopWord* word = wordOf(match.captured(2));
        if (word == nullptr) {
            // One unknown key gives up the whole text; the key is handed back so that the caller
            // can name it.
            unknownKey = match.captured(2);
            return std::nullopt;
        }
        // The lines follow the order of the given languages; with an empty list the marker simply
        // disappears.
        for (const WordsLanguage& language : languages)
            lines << match.captured(1) + lineOf(file, *word, language);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace hakoron
