/*
 * Finds the print preview module at run time, resolves its one exported function and opens the
 * dialog it makes. The function pointer is kept after the first success, so later previews skip
 * the search. When no candidate gives the function, the user gets a message instead.
 */
#include "worksheet/PrintPreview.h"

#include "platform/Prompter.h"
#include "worksheet/WorksheetDocument.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLibrary>

#include <memory>

#ifndef HAKORON_BUILD_MODULE_FOLDER
#define HAKORON_BUILD_MODULE_FOLDER ""
#endif

namespace hakoron {

namespace {

const QString ModuleFile = QStringLiteral("hakoron_print_preview.so");

} // namespace

QStringList printPreviewModuleCandidates(const QString& programFolder)
{
    // The order is the search order: an installed module wins over one in the build tree.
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
    // Only a success is remembered; after a failed search the next call looks again.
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
        // resolve() loads the library itself and gives null if loading or lookup fails, so the
        // loop goes on to the next candidate.
        make = reinterpret_cast<MakePrintPreview>(module.resolve(MakePrintPreviewSymbol));
        if (make != nullptr)
            return make;
    }
    return nullptr;
}

void showPrintPreview(QWidget* parent, Prompter& prompter, const Worksheet& worksheet)
{
    const MakePrintPreview make = loadPrintPreview();
    if (make == nullptr) {
        prompter.showMessage(parent,
                             QStringLiteral("いんさつの ぶひんが みつかりません。ハコロンを いれなおしてください。"),
                             QStringLiteral("いんさつ できません"));
        return;
    }
    // Must stay declared before the dialog: locals die in reverse order, and the dialog paints
    // from these pages.
    const WorksheetPages pages(worksheet);
    const std::unique_ptr<QDialog> dialog(make(parent, pages));
    dialog->exec();
}

} // namespace hakoron
