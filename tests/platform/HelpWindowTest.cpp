/*
 * Checks that HelpWindowService shows a page in a window-modal dialog belonging to the widget that
 * asked, and returns while the dialog is still open. The test finds the dialog and its text
 * browser by object name, so those names are part of what is checked.
 */
#include "platform/HelpService.h"

#include "support/ScratchFolder.h"

#include <QDialog>
#include <QTextBrowser>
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
        // Only this page is written. HelpPage::Title shows its text, while HelpPage::Editor has no
        // file here and must show a notice in place of the page.
        help.write(QStringLiteral("10.html"),
                   QStringLiteral("<html><body><h1>タイトルの がめん</h1><p>なまえを えらんでね。</p></body></html>")
                       .toUtf8());
        owner.show();
    }

    ScratchFolder help;
    QWidget owner;
};

TEST_P(HelpWindow, opensOverTheScreenThatAskedWithoutWaiting)
{
    HelpWindowService service(help.folder());
    service.showHelp(&owner, GetParam().page);

    // Reached only because showHelp does not wait: a dialog run with exec would hold the call
    // until someone closed it.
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

} // namespace
} // namespace hakoron
