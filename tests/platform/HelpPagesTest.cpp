/*
 * Checks the help pages the program ships, and how a folder and a page are chosen for a language.
 * The first tests read the real pages as text and follow their links with a pattern, comparing the
 * English pages with the Japanese ones. The HelpFolders tests build small folders of their own
 * instead, so the fallback to Japanese is checked whatever is shipped.
 */
#include "platform/HelpService.h"

#include "support/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::ScratchFolder;

// The pages the program ships, from where the program finds them.
QString shippedPage(const QString& fileName) { return QDir(helpFolder()).filePath(fileName); }

// A page that cannot be read gives an empty text and therefore no links, so a test that needs the
// page has to check for it separately.
QString textOf(const QString& path)
{
    QFile page(path);
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

QString pageText(const QString& fileName) { return textOf(shippedPage(fileName)); }

// Takes the link up to its ending and drops an anchor: href="10.html#top" gives 10.html, and
// href="#top" gives nothing. The ending is part of the pattern, so its dot must be escaped. Links
// used twice are counted once.
QSet<QString> linksOf(const QString& text, const QString& ending = QStringLiteral("\\.html"))
{
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]+%1)").arg(ending));
    QSet<QString> links;
    for (QRegularExpressionMatchIterator found = link.globalMatch(text); found.hasNext();)
        links.insert(found.next().captured(1));
    return links;
}

// Kept by hand: a page added to HelpPage is checked by the tests below only once it is listed here
// too.
constexpr HelpPage EveryPage[] = {
    HelpPage::Contents,        HelpPage::Title,  HelpPage::Editor,     HelpPage::MagicBlockQuiz, HelpPage::BlockPlay,
    HelpPage::QuestionSetQuiz, HelpPage::Review, HelpPage::ParentView, HelpPage::ClassView,      HelpPage::Printing,
};

// A screen's help button never lands on "not written yet", and every page
// is reachable from the contents.
TEST(HelpPages, everyPageIsShippedAndListedInTheContents)
{
    const QSet<QString> fromContents = linksOf(pageText(helpPageFileName(HelpPage::Contents)));
    for (const HelpPage page : EveryPage) {
        const QString fileName = helpPageFileName(page);
        SCOPED_TRACE(fileName.toStdString());
        EXPECT_TRUE(QFile::exists(shippedPage(fileName)));
        // The contents page need not link to itself.
        if (page != HelpPage::Contents) {
            EXPECT_TRUE(fromContents.contains(fileName));
        }
    }
}

TEST(HelpPages, everyLinkLeadsToAShippedPage)
{
    // Links are looked up in the help folder itself, as they are written relative to the pages
    // there.
    for (const HelpPage page : EveryPage)
        for (const QString& link : linksOf(pageText(helpPageFileName(page))))
            EXPECT_TRUE(QFile::exists(shippedPage(link)))
                << helpPageFileName(page).toStdString() << " -> " << link.toStdString();
}

// What the help says about the product, the data folder and a name given
// again, as a parent needs it.
TEST(HelpPages, sayWhatTheProductTrainsWhereTheRecordsAreAndWhatANewNameClears)
{
    const QString contents = pageText(QStringLiteral("0.html"));
    EXPECT_TRUE(contents.contains(QStringLiteral("立体をとらえる力")));
    EXPECT_FALSE(contents.contains(QStringLiteral("たてに")));
    EXPECT_TRUE(contents.contains(QStringLiteral("~/.local/share/Hakoron")));
    const QString title = pageText(QStringLiteral("10.html"));
    // Only the text after the first mention of registering the same name again is searched, so a
    // word used earlier on the page does not count as a warning that it is cleared.
    for (const char* cleared : { "レベル", "マジックブロック", "パターン", "復習する問題", "学習記録" })
        EXPECT_TRUE(title.contains(QStringLiteral("同じ名前で登録し直すと"))
                    && title.section(QStringLiteral("同じ名前で登録し直すと"), 1).contains(QString::fromUtf8(cleared)))
            << cleared;
}

// Every Japanese page the program ships, found in the folder rather than
// listed, so that a page added later needs its English one too.
QStringList japanesePages() { return QDir(helpFolder()).entryList({ QStringLiteral("*.html") }, QDir::Files); }

class EnglishHelpPages : public ::testing::Test {
protected:
    // Asked for in the same way as for a user's language, so it can turn out to be the Japanese
    // folder.
    const QDir english { helpFolderFor(QStringLiteral("en")) };
};

TEST_F(EnglishHelpPages, everyJapanesePageHasAnEnglishOneWithItsLinksAndStyle)
{
    // Without an English contents page the Japanese folder is returned, and the checks below would
    // compare the Japanese pages with themselves.
    ASSERT_EQ(english.path(), QDir(helpFolder()).filePath(QStringLiteral("en")));
    const QStringList pages = japanesePages();
    // An empty or wrong folder would let the loop pass without checking a single page.
    ASSERT_GE(pages.size(), 11);
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString text = textOf(english.filePath(page));
        ASSERT_FALSE(text.isEmpty());
        const QSet<QString> englishLinks = linksOf(text);
        // The English page may have more links than the Japanese one, but none may be lost.
        for (const QString& link : linksOf(pageText(page)))
            EXPECT_TRUE(englishLinks.contains(link)) << "the Japanese page links to " << link.toStdString();
        // Looked up from the English folder, so a style sheet has to be reachable from there and
        // not just from the Japanese pages.
        for (const QString& link : englishLinks + linksOf(text, QStringLiteral("\\.css")))
            EXPECT_TRUE(QFile::exists(english.filePath(link))) << link.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("<title>"))) << "the help window shows the title";
    }
    // QDir sorts both lists by name, so they are equal exactly when the same file names are in
    // both folders.
    EXPECT_EQ(english.entryList({ QStringLiteral("*.html") }, QDir::Files), pages) << "no page only in English";
}

// A Japanese word left in would be a gap in the translation; the program's
// name is the one Japanese the English pages keep.
TEST_F(EnglishHelpPages, holdNoJapaneseButTheProgramsName)
{
    // Covers Japanese punctuation, hiragana, katakana, kanji and the full-width forms. The plus
    // sign takes a whole run of them, so a failure shows the word and not just its first
    // character.
    static const QRegularExpression japanese(QStringLiteral(
        "[\\x{3000}-\\x{303F}\\x{3040}-\\x{309F}\\x{30A0}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]+"));
    for (const QString& page : english.entryList({ QStringLiteral("*.html"), QStringLiteral("*.css") }, QDir::Files)) {
        QString text = textOf(english.filePath(page));
        // Has to go before the search, since the name is itself katakana with a full-width
        // question mark.
        text.remove(QStringLiteral("ハコロン？"));
        const QRegularExpressionMatch found = japanese.match(text);
        EXPECT_FALSE(found.hasMatch()) << page.toStdString() << ": " << found.captured().toStdString();
    }
}

TEST(HelpFolders, aLanguageWithAContentsPageHasItsOwnFolderAndEveryOtherGetsTheJapanese)
{
    ScratchFolder help;
    help.write(QStringLiteral("0.html"), "もくじ");
    ASSERT_TRUE(QDir(help.folder()).mkpath(QStringLiteral("en")));
    help.write(QStringLiteral("en/0.html"), "Contents");
    ASSERT_TRUE(QDir(help.folder()).mkpath(QStringLiteral("fr")));
    // A folder with some pages but no 0.html does not count as a translation, so fr_FR below gets
    // the Japanese folder.
    help.write(QStringLiteral("fr/10.html"), "un début sans sommaire");
    const QString japanese = help.folder();
    const QString english = QDir(japanese).filePath(QStringLiteral("en"));
    // Only the language part of a locale code decides, whatever its case and whether an underscore
    // or a hyphen follows: en_GB.UTF-8 and EN-us both lead to en. Codes with path parts, such as
    // ../en, must not be used as a path and get the Japanese folder.
    const struct {
        const char* code;
        QString folder;
    } cases[] = {
        { "ja", japanese },         { "ja_JP.UTF-8", japanese }, { "en", english },
        { "en_GB.UTF-8", english }, { "EN-us", english },        { "", japanese },
        { "C", japanese },          { "fr_FR", japanese },       { "de", japanese },
        { "../en", japanese },      { "en/../..", japanese },
    };
    for (const auto& c : cases)
        EXPECT_EQ(helpFolderFor(QString::fromLatin1(c.code), japanese), c.folder) << '"' << c.code << '"';
}

TEST(HelpFolders, aPageNotTranslatedYetIsTheJapaneseOne)
{
    ScratchFolder japanese;
    ScratchFolder english;
    japanese.write(QStringLiteral("10.html"), "タイトル");
    japanese.write(QStringLiteral("20.html"), "問題作成");
    english.write(QStringLiteral("10.html"), "Title");
    // One page for each outcome: 10.html is in both folders and the English one wins, 20.html is
    // only in the Japanese one, and the block play page is in neither, which gives an empty path.
    const struct {
        HelpPage page;
        QString path;
    } cases[] = {
        { HelpPage::Title, english.path(QStringLiteral("10.html")) },
        { HelpPage::Editor, japanese.path(QStringLiteral("20.html")) },
        { HelpPage::BlockPlay, QString() },
    };
    for (const auto& c : cases)
        EXPECT_EQ(helpPagePath(c.page, english.folder(), japanese.folder()), c.path)
            << helpPageFileName(c.page).toStdString();
    // The page does exist in the Japanese folder, but that folder is not passed here, so it must
    // not be found.
    EXPECT_EQ(helpPagePath(HelpPage::Editor, english.folder(), QString()), QString()) << "no fallback, no page";
}

} // namespace
} // namespace hakoron
