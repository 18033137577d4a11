/*
 * Finds the HTML page for a help topic and shows it in a small window of its own.
 * HelpWindowService keeps two folders and searches them in order for each page, so a page absent
 * from the first can still come from the second. The free functions at the end choose such
 * folders: the installed help or the build's source folder, and within it a translation for the
 * user's language.
 */
#include "platform/HelpService.h"

#include "platform/AssetsFolder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

#ifndef HAKORON_SOURCE_HELP_FOLDER
// Used when the build does not define the folder, so that the code below still compiles.
#define HAKORON_SOURCE_HELP_FOLDER ""
#endif

namespace hakoron {

namespace {

// Qt's rich text does not follow a page's <link rel="stylesheet">: the
// folder's style.css becomes the document's own, for this page and every
// page reached from it.
void useFolderStyle(QTextBrowser& browser, const QString& pagePath)
{
    QFile style(QFileInfo(pagePath).dir().filePath(QStringLiteral("style.css")));
    // A folder without a style sheet is no error; the page is then shown with Qt's default look.
    if (style.open(QIODevice::ReadOnly))
        browser.document()->setDefaultStyleSheet(QString::fromUtf8(style.readAll()));
}

void showPage(QTextBrowser& browser, const QString& path)
{
    // helpPagePath returns an empty path when neither folder has the page.
    if (path.isEmpty()) {
        browser.setPlainText(QCoreApplication::translate("hakoron::HelpService", "この ページは まだ ありません"));
        return;
    }
    // The style has to be in place before the page loads, because a document's default style sheet
    // does not affect content it already holds.
    useFolderStyle(browser, path);
    browser.setSource(QUrl::fromLocalFile(path));
}

QDialog* makeHelpWindow(QWidget* owner)
{
    auto* window = new QDialog(owner);
    window->setObjectName(QStringLiteral("helpWindow"));
    window->setWindowTitle(QCoreApplication::translate("hakoron::HelpService", "ハコロン？--【ヘルプ】"));
    // Nobody keeps a pointer to the window, so it deletes itself when closed, or goes with its
    // owner if that is destroyed earlier.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::WindowModal);
    window->resize(640, 480);
    return window;
}

} // namespace

// The number of the enum value is the file name, so value 3 means "3.html". Renumbering HelpPage
// would require renaming the pages in every language.
QString helpPageFileName(HelpPage page) { return QStringLiteral("%1.html").arg(static_cast<int>(page)); }

HelpWindowService::HelpWindowService(QString helpFolder, QString fallbackFolder)
    : helpFolder_(std::move(helpFolder))
    , fallbackFolder_(std::move(fallbackFolder))
{
}

// Applies to help opened from now on; a window already open keeps the page it has loaded.
void HelpWindowService::useFolders(QString helpFolder, QString fallbackFolder)
{
    helpFolder_ = std::move(helpFolder);
    fallbackFolder_ = std::move(fallbackFolder);
}

QString helpPagePath(HelpPage page, const QString& helpFolder, const QString& fallbackFolder)
{
    for (const QString& folder : { helpFolder, fallbackFolder }) {
        const QString path = QDir(folder).filePath(helpPageFileName(page));
        // An empty folder must be skipped, since QDir takes it as the current directory and a page
        // lying there by chance would be found.
        if (!folder.isEmpty() && QFileInfo(path).isFile())
            return path;
    }
    return {};
}

void HelpWindowService::showHelp(QWidget* owner, HelpPage page)
{
    QDialog* window = makeHelpWindow(owner);
    auto* browser = new QTextBrowser(window);
    browser->setObjectName(QStringLiteral("helpBrowser"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    // The Close button has the reject role, so a click arrives as rejected, not accepted.
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    showPage(*browser, helpPagePath(page, helpFolder_, fallbackFolder_));
    // The page's own title in the title bar says which help is open, also
    // when several windows have one.
    if (!browser->documentTitle().isEmpty())
        window->setWindowTitle(window->windowTitle() + QLatin1Char(' ') + browser->documentTitle());
    // show returns at once, unlike exec, and the caller carries on while the help is open.
    window->show();
}

QString helpFolder()
{
    const QString installed = QDir(assetsFolder()).filePath(QStringLiteral("help"));
    return QFileInfo(installed).isDir() ? installed : QStringLiteral(HAKORON_SOURCE_HELP_FOLDER);
}

QString helpFolderFor(const QString& languageCode, const QString& japaneseFolder)
{
    // The language alone, without a region, code set or modifier; only
    // letters, so that a code can never name a folder elsewhere.
    static const QRegularExpression language(QStringLiteral("^([A-Za-z]{2,3})([_\\-.@]|$)"));
    // For example, "en_US.UTF-8" gives "en" and "pt-BR" gives "pt", while "C" and "english" do not
    // match and keep the Japanese folder.
    const QRegularExpressionMatch match = language.match(languageCode.trimmed());
    if (!match.hasMatch())
        return japaneseFolder;
    const QString code = match.captured(1).toLower();
    const QString translated = QDir(japaneseFolder).filePath(code);
    // Japanese pages lie in the base folder itself, not in a subfolder. A translation counts only
    // if it has its contents page, so an empty or barely started folder is not chosen.
    if (code == QLatin1String("ja")
        || !QFileInfo(QDir(translated).filePath(helpPageFileName(HelpPage::Contents))).isFile())
        return japaneseFolder;
    return translated;
}

} // namespace hakoron
