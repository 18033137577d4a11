// The English words: every entry translated, keeping what the program fills
// in and the letter each menu item is chosen with, and built into the
// program where the start finds them.

#include "platform/ProgramTranslation.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

namespace hakoron {
namespace {

// One message of the translation file, with the context it stands under.
struct Entry {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

std::vector<Entry> entriesOf(const QString& path)
{
    QFile file(path);
    // EXPECT is used because ASSERT needs a function that returns nothing. If the file does not
    // open, the list stays empty and the caller's check on its size fails.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Entry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The reading relies on the order in the file: a name sets the context for all sources
        // after it, a source starts an entry, and a translation completes the entry started last.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            entries.push_back(Entry { context, xml.readElementText(), QString(), false });
        } else if (xml.name() == QLatin1String("translation") && !entries.empty()) {
            // The attribute is read first, because readElementText() moves the reader on to the
            // closing tag, where the attributes are gone.
            entries.back().unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // A text said of a count has one form for each plural.
            entries.back().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

QSet<QString> placeholdersOf(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    // A set, so order and repetition do not count: "%2 of %1" matches a source that has %1 before
    // %2.
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    return found;
}

// A single "&" marks the letter a menu item or button is chosen with.
qsizetype acceleratorsOf(QString text)
{
    // "&&" is a shown sign and goes first, or it would count as two accelerators: "Q&&A &Now"
    // gives 1.
    text.remove(QStringLiteral("&&"));
    return text.count(QLatin1Char('&'));
}

QString where(const Entry& entry) { return entry.context + QStringLiteral(": ") + entry.source; }

TEST(EnglishTranslation, everyEntryIsTranslatedAndKeepsItsPlaceholdersAndAccelerator)
{
    const std::vector<Entry> entries = entriesOf(QStringLiteral(HAKORON_ENGLISH_TRANSLATION));
    // The loop below would pass with no entries at all, so a file that was hardly read has to fail
    // here.
    ASSERT_GT(entries.size(), 300u);
    // Hiragana and katakana, then the common CJK ideographs; one such character means that a text
    // was left in Japanese.
    static const QRegularExpression japanese(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
    for (const Entry& entry : entries) {
        SCOPED_TRACE(where(entry).toStdString());
        EXPECT_FALSE(entry.unfinished);
        EXPECT_FALSE(entry.translation.trimmed().isEmpty());
        EXPECT_EQ(placeholdersOf(entry.translation), placeholdersOf(entry.source));
        // Only the number of accelerators is compared, so the translation may choose another
        // letter.
        EXPECT_EQ(acceleratorsOf(entry.translation), acceleratorsOf(entry.source));
        EXPECT_FALSE(japanese.match(entry.translation).hasMatch()) << entry.translation.toStdString();
    }
}

TEST(EnglishTranslation, isBuiltIntoTheProgramAndAnswersWithoutAnApplication)
{
    {
        // install() is not called: making the translation is enough for early::translate(). The
        // block ends the English one before the Japanese one is made.
        const ProgramTranslation english(ProgramLanguage::English);
        ASSERT_TRUE(english.loaded());
        EXPECT_EQ(screenLanguage(), ProgramLanguage::English);
        EXPECT_EQ(early::translate("hakoron::QuestionGenerator", "ブロックは いくつ かな？"),
                  QStringLiteral("How many blocks?"));
        EXPECT_EQ(early::translate("hakoron::CommandLine", "バージョンを表示して終わります。"),
                  QStringLiteral("Show the version and end."));
    }
    const ProgramTranslation japanese(ProgramLanguage::Japanese);
    EXPECT_EQ(screenLanguage(), ProgramLanguage::Japanese);
    // The source texts are Japanese, so the answer here is the source itself.
    EXPECT_EQ(early::translate("hakoron::QuestionGenerator", "ブロックは いくつ かな？"),
              QStringLiteral("ブロックは いくつ かな？"));
}

} // namespace
} // namespace hakoron
