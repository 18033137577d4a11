/*
 * Finds the print preview module, loads it when printing is first asked for, and runs the dialog
 * it makes. showPrintPreview takes the module's function from loadPrintPreview, hands it the
 * pages, adds help to the finished dialog and blocks until it is closed. Without the module it
 * shows a message instead.
 */
#include "worksheet/PrintPreview.h"

#include "platform/Prompter.h"
#include "ui/HelpButton.h"
#include "worksheet/WorksheetDocument.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLibrary>
#include <QToolBar>

#include <memory>

#ifndef HAKORON_BUILD_MODULE_FOLDER
#define HAKORON_BUILD_MODULE_FOLDER ""
#endif

namespace hakoron {

namespace {

const QString ModuleFile = QStringLiteral("hakoron_print_preview.so");

} // namespace

// The order is the order of search: for /usr/bin the first is /usr/bin/../lib/hakoron/ with the
// module's name. An empty program folder leaves only the build tree.
QStringList printPreviewModuleCandidates(const QString& programFolder)
{
    QStringList candidates;
    if (!programFolder.isEmpty()) {
        candidates << programFolder + QStringLiteral("/../lib/hakoron/") + ModuleFile;
        candidates << programFolder + QStringLiteral("/") + ModuleFile;
    }
    candidates << QStringLiteral(HAKORON_BUILD_MODULE_FOLDER "/") + ModuleFile;
    return candidates;
}

MakePrintPreview loadPrintPreview()
{
    // Only success is kept; after a failure the next call searches again.
    static QLibrary module;
    static MakePrintPreview make = nullptr;
    if (make != nullptr)
        return make;
    const QString programFolder
        = QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath() : QString();
    for (const QString& candidate : printPreviewModuleCandidates(programFolder)) {
        if (!QFileInfo::exists(candidate))
            continue;
        module.setFileName(candidate);
        // resolve() loads the library if need be and gives null if that fails or the symbol is
        // absent; the next candidate is then tried.
        make = reinterpret_cast<MakePrintPreview>(module.resolve(MakePrintPreviewSymbol));
        if (make != nullptr)
            return make;
    }
    return nullptr;
}

void addPrintPreviewHelp(QDialog& preview, HelpService& help)
{
    addHelpKey(preview, help, HelpPage::Printing);
    // Without a toolbar the preview still has the F1 key added above.
    auto* toolbar = preview.findChild<QToolBar*>();
    if (toolbar == nullptr)
        return;
    toolbar->addSeparator();
    QAction* action = toolbar->addAction(QCoreApplication::translate("hakoron::PrintPreview", "ヘルプ"));
    action->setObjectName(QStringLiteral("helpAction"));
    QDialog* owner = &preview;
    QObject::connect(action, &QAction::triggered, owner, [owner, &help] { help.showHelp(owner, HelpPage::Printing); });
}

void showPrintPreview(QWidget* parent, Prompter& prompter, HelpService& help, const Worksheet& worksheet)
{
    const MakePrintPreview make = loadPrintPreview();
    // Only adults print: the editor and the parent's view ask for it.
    if (make == nullptr) {
        prompter.showMessage(
            parent,
            QCoreApplication::translate("hakoron::PrintPreview",
                                        "印刷の部品（hakoron_print_preview.so）が見つからないため、印刷できません。"
                                        "パッケージ hakoron を入れ直してください"
                                        "（sudo apt install --reinstall hakoron）。"),
            QCoreApplication::translate("hakoron::PrintPreview", "印刷できません"));
        return;
    }
    // Declared before the dialog, so destroyed after it: the dialog paints from these pages by
    // reference.
    const WorksheetPages pages(worksheet);
    const std::unique_ptr<QDialog> dialog(make(parent, pages));
    addPrintPreviewHelp(*dialog, help);
    dialog->exec();
}

} // namespace hakoron
