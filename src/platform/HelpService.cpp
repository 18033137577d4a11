#include "platform/HelpService.h"

#include "platform/AssetsFolder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

#ifndef HAKORON_SOURCE_HELP_FOLDER
#define HAKORON_SOURCE_HELP_FOLDER ""
#endif

namespace hakoron {

namespace {

void showPage(QTextBrowser& browser, const QString& path)
{
    if (QFileInfo(path).isFile())
        browser.setSource(QUrl::fromLocalFile(path));
    else
        browser.setPlainText(QCoreApplication::translate("hakoron::HelpService", "この ページは まだ ありません"));
}

QDialog* makeHelpWindow(QWidget* owner)
{
    auto* window = new QDialog(owner);
    window->setObjectName(QStringLiteral("helpWindow"));
    window->setWindowTitle(QCoreApplication::translate("hakoron::HelpService", "ハコロン？--【ヘルプ】"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::WindowModal);
    window->resize(640, 480);
    return window;
}

} // namespace

QString helpPageFileName(HelpPage page) { return QStringLiteral("%1.html").arg(static_cast<int>(page)); }

HelpWindowService::HelpWindowService(QString helpFolder)
    : helpFolder_(std::move(helpFolder))
{
}

void HelpWindowService::showHelp(QWidget* owner, HelpPage page)
{
    QDialog* window = makeHelpWindow(owner);
    auto* browser = new QTextBrowser(window);
    browser->setObjectName(QStringLiteral("helpBrowser"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    showPage(*browser, QDir(helpFolder_).filePath(helpPageFileName(page)));
    // The page's own title in the title bar says which help is open, also
    // when several windows have one.
    if (!browser->documentTitle().isEmpty())
        window->setWindowTitle(window->windowTitle() + QLatin1Char(' ') + browser->documentTitle());
    window->show();
}

QString helpFolder()
{
    const QString installed = QDir(assetsFolder()).filePath(QStringLiteral("help"));
    return QFileInfo(installed).isDir() ? installed : QStringLiteral(HAKORON_SOURCE_HELP_FOLDER);
}

} // namespace hakoron
