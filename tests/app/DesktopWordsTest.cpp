// The desktop entry and the software-centre metadata are written from their
// templates with the program's name and summary in each language.

#include "app/DesktopWords.h"

#include <QFile>
#include <QTranslator>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

// The folder macro is a string literal that the compiler joins with the slash. A function that
// returns a value cannot use ASSERT, so a file that does not open is reported and yields an empty
// text, which the caller's checks then refuse as well.
QString templateOf(const char* name)
{
    QFile file(QStringLiteral(HAKORON_ASSETS_FOLDER "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

class DesktopWordsTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test compares against a
    // translator that loaded nothing.
    void SetUp() override { ASSERT_TRUE(english.load(QStringLiteral(":/i18n/hakoron_en.qm"))); }

    // The order of this list is the order of the lines written. An empty language code gives the
    // plain key, "Name=", and "ja" gives "Name[ja]=". A null translator means the source words,
    // which are Japanese. The list points at the fixture's translator and must not outlive it.
    std::vector<WordsLanguage> englishThenJapanese() const
    {
        return { { QString(), &english }, { QStringLiteral("ja"), nullptr } };
    }

    QTranslator english;
};

TEST_F(DesktopWordsTest, eachWordsLineBecomesALineAPerLanguageAndTheRestStays)
{
    // The indentation before a words line is repeated for each language, as the two spaces before
    // both summaries show. Other comments stay, and a text without a final line break does not
    // gain one.
    const struct {
        WordsFile file;
        const char* templateText;
        const char* filled;
    } cases[] = {
        { WordsFile::DesktopEntry, "[Desktop Entry]\n# words: Name\nExec=hakoron\n",
          "[Desktop Entry]\nName=Hakoron\nName[ja]=ハコロン？\nExec=hakoron\n" },
        { WordsFile::Metainfo, "<component>\n  <!-- words: summary -->\n  <!-- a comment -->\n</component>",
          "<component>\n  <summary>Count the cubes of a heap and learn to see solid shapes</summary>\n"
          "  <summary xml:lang=\"ja\">ブロックの数を数えて、立体をとらえる力を育てる学習ゲーム</summary>\n"
          "  <!-- a comment -->\n</component>" },
        // A desktop entry's comment line is not a metadata words line, nor the other way round.
        { WordsFile::Metainfo, "# words: Name\n", "# words: Name\n" },
    };
    for (const auto& c : cases) {
        QString unknown;
        const std::optional<QString> filled
            = fillDesktopWords(QString::fromUtf8(c.templateText), c.file, englishThenJapanese(), unknown);
        ASSERT_TRUE(filled.has_value()) << c.templateText;
        EXPECT_EQ(filled->toStdString(), c.filled);
    }
}

TEST_F(DesktopWordsTest, aLanguageWithoutTheWordsSaysTheSourceAndAnUnknownKeyIsRefused)
{
    // A translator with nothing loaded finds no words, so the Japanese source is written, still
    // under the key for French.
    const QTranslator none;
    QString unknown;
    EXPECT_EQ(fillDesktopWords(QStringLiteral("# words: GenericName"), WordsFile::DesktopEntry,
                               { { QStringLiteral("fr"), &none } }, unknown),
              QStringLiteral("GenericName[fr]=ブロックの かず あそび"));
    // One unknown key refuses the whole text, although its first line is fine, and the key alone
    // is handed back for the message.
    EXPECT_FALSE(fillDesktopWords(QStringLiteral("Type=Application\n# words: Keywords\n"), WordsFile::DesktopEntry,
                                  englishThenJapanese(), unknown)
                     .has_value());
    EXPECT_EQ(unknown, QStringLiteral("Keywords"));
}

// The shipped templates name only known words and leave no words line.
TEST_F(DesktopWordsTest, theShippedTemplatesFillWhole)
{
    for (const auto& [name, file] : { std::pair { "org.hakoron.hakoron.desktop.in", WordsFile::DesktopEntry },
                                      std::pair { "org.hakoron.hakoron.metainfo.xml.in", WordsFile::Metainfo } }) {
        QString unknown;
        const std::optional<QString> filled = fillDesktopWords(templateOf(name), file, englishThenJapanese(), unknown);
        ASSERT_TRUE(filled.has_value()) << name << " names " << unknown.toStdString();
        // Both kinds of words line contain "words:", so this one search finds a leftover in either
        // template.
        EXPECT_FALSE(filled->contains(QLatin1String("words:"))) << name;
        EXPECT_TRUE(filled->contains(QStringLiteral("ハコロン？"))) << name;
        // The English name ends at a tag in the metadata and at a line break in the desktop entry,
        // so either form will do.
        EXPECT_TRUE(filled->contains(QLatin1String("Hakoron<")) || filled->contains(QLatin1String("Name=Hakoron\n")))
            << name;
    }
}

} // namespace
} // namespace hakoron
