// The print preview, built as a module of its own: Qt Print Support is loaded
// only when an adult asks to print, not with every start of the game.

#include "worksheet/PrintedPages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <type_traits>

extern "C" Q_DECL_EXPORT QDialog* hakoronMakePrintPreview(QWidget* parent, const hakoron::PrintedPages& pages)
{
    auto* dialog = new QPrintPreviewDialog(parent);
    dialog->setObjectName(QStringLiteral("printPreview"));
    dialog->setWindowTitle(
        QCoreApplication::translate("hakoron::PrintPreviewModule", "ハコロン？--【印刷】%1").arg(pages.title()));
    QPrinter* printer = dialog->printer();
    printer->setPageLayout(pages.pageLayout());
    printer->setDocName(pages.title());
    // Large enough for the whole toolbar, print button included, and a page
    // that can be read.
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr)
        dialog->resize(QSize(880, 760).boundedTo(screen->availableSize() * 0.9));
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [&pages](QPrinter* device) { pages.print(*device); });
    return dialog;
}

// The dialog's type is checked against the symbol the host resolves.
static_assert(std::is_same_v<decltype(&hakoronMakePrintPreview), hakoron::MakePrintPreview>);
