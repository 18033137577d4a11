#include "platform/HelpService.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

// The pages the program ships, from where the program finds them.
QString shippedPage(const QString& fileName) { return QDir(helpFolder()).filePath(fileName); }

QString pageText(const QString& fileName)
{
    QFile page(shippedPage(fileName));
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

QSet<QString> linksOf(const QString& text)
{
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+\\.html)"));
    QSet<QString> links;
    for (QRegularExpressionMatchIterator found = link.globalMatch(text); found.hasNext();)
        links.insert(found.next().captured(1));
    return links;
}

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
        if (page != HelpPage::Contents) {
            EXPECT_TRUE(fromContents.contains(fileName));
        }
    }
}

TEST(HelpPages, everyLinkLeadsToAShippedPage)
{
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
    for (const char* cleared : { "レベル", "マジックブロック", "パターン", "復習する問題", "学習記録" })
        EXPECT_TRUE(title.contains(QStringLiteral("同じ名前で登録し直すと"))
                    && title.section(QStringLiteral("同じ名前で登録し直すと"), 1).contains(QString::fromUtf8(cleared)))
            << cleared;
}

} // namespace
} // namespace hakoron
