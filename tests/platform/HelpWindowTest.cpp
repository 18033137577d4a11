/*
 * Asks HelpWindowService for pages and reads the outcome back from the widget tree. Each test
 * writes HTML pages into scratch folders, calls showHelp with a visible owner, then looks for the
 * dialog "helpWindow" under that owner and the browser "helpBrowser" inside it. The tests reach
 * the window through those two object names, so renaming either in the service breaks them. The
 * page written as 10.html answers for HelpPage::Title and 20.html for HelpPage::Editor.
 */
#include "platform/HelpService.h"

#include "support/ScratchFolder.h"

#include <QColor>
#include <QDialog>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::ScratchFolder;

struct PageCase {
    const char* name;
    HelpPage page;
    const char* shownText;
};

class HelpWindow : public ::testing::TestWithParam<PageCase> {
protected:
    void SetUp() override
    {
        // Just 10.html is written, so the Title case finds its page while the Editor case has no
        // file and must get the notice instead.
        help.write(QStringLiteral("10.html"),
                   QStringLiteral("<html><body><h1>タイトルの がめん</h1><p>なまえを えらんでね。</p></body></html>")
                       .toUtf8());
        owner.show();
    }

    // The owner is declared last and so destroyed first, taking its child dialog with it while the
    // help folder object still exists.
    ScratchFolder help;
    QWidget owner;
};

TEST_P(HelpWindow, opensOverTheScreenThatAskedWithoutWaiting)
{
    HelpWindowService service(help.folder());
    // This call has to return with the window still open: nothing here would close a dialog that
    // waited for the user, and the test would hang.
    service.showHelp(&owner, GetParam().page);

    auto* window = owner.findChild<QDialog*>(QStringLiteral("helpWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
    auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QString::fromUtf8(GetParam().shownText)))
        << browser->toPlainText().toStdString();
    window->close();
}

INSTANTIATE_TEST_SUITE_P(Pages, HelpWindow,
                         ::testing::Values(PageCase { "writtenPage", HelpPage::Title, "なまえを えらんでね。" },
                                           PageCase { "pageNotWrittenYet", HelpPage::Editor,
                                                      "この ページは まだ ありません" }),
                         [](const auto& info) { return std::string(info.param.name); });

// The pages' look is their folder's style.css, which Qt's rich text would
// not read by itself: here the heading's colour, on the page opened and on
// one reached through a link.
TEST(HelpWindowStyle, theFoldersStyleSheetShapesEveryPageShown)
{
    ScratchFolder help;
    help.write(QStringLiteral("style.css"), "h1 { color: #b00000; }");
    help.write(QStringLiteral("10.html"),
               "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head>"
               "<body><h1>Title</h1><a href=\"20.html\">next</a></body></html>");
    // This page has no link to style.css, so its red heading can come only from the folder's
    // sheet, not from its own head.
    help.write(QStringLiteral("20.html"), "<html><body><h1>Editor</h1></body></html>");
    QWidget owner;
    owner.show();
    // The service is a temporary that is gone after this statement; the window must go on styling
    // pages without it.
    HelpWindowService(help.folder()).showHelp(&owner, HelpPage::Title);
    auto* window = owner.findChild<QDialog*>(QStringLiteral("helpWindow"));
    ASSERT_NE(window, nullptr);
    auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    // The heading is the first block of both pages. The document is looked up on each call, so the
    // same lambda serves after the page has changed.
    const auto headingColour
        = [browser] { return QTextCursor(browser->document()->firstBlock()).charFormat().foreground().color(); };
    EXPECT_EQ(headingColour(), QColor(0xb0, 0x00, 0x00));
    browser->setSource(QUrl::fromLocalFile(help.path(QStringLiteral("20.html"))));
    // Without this check a page that failed to load could leave the old red heading in place and
    // pass the next line.
    ASSERT_TRUE(browser->toPlainText().contains(QLatin1String("Editor")));
    EXPECT_EQ(headingColour(), QColor(0xb0, 0x00, 0x00));
    delete window;
}

// The English help of a page not translated yet is the Japanese page, and
// the window follows a change of folders from the next page on.
TEST(HelpWindowLanguage, showsTheLanguagesPageElseTheFallbacks)
{
    ScratchFolder japanese;
    ScratchFolder english;
    japanese.write(QStringLiteral("10.html"), "<html><body><p>なまえを えらんでね。</p></body></html>");
    japanese.write(QStringLiteral("20.html"), "<html><body><p>問題作成</p></body></html>");
    english.write(QStringLiteral("10.html"), "<html><body><p>Choose your name.</p></body></html>");
    QWidget owner;
    owner.show();
    HelpWindowService service(english.folder(), japanese.folder());
    const auto shown = [&owner, &service](HelpPage page) {
        service.showHelp(&owner, page);
        auto* window = owner.findChild<QDialog*>(QStringLiteral("helpWindow"));
        const QString text = window->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"))->toPlainText();
        // The window goes before the next call, so findChild cannot return a leftover one; the
        // text is taken first because the browser dies with it.
        delete window;
        return text.toStdString();
    };
    EXPECT_EQ(shown(HelpPage::Title), "Choose your name.");
    EXPECT_EQ(shown(HelpPage::Editor), "問題作成");
    service.useFolders(japanese.folder());
    EXPECT_EQ(shown(HelpPage::Title), "なまえを えらんでね。");
}

} // namespace
} // namespace hakoron
