#pragma once

#include <QPageLayout>
#include <QString>

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace hakoron {

// What the print preview module shows and prints. The module knows nothing
// else of the program: the pages paint themselves on whatever paged device
// the preview or the printer hands them, laid out for its page.
class PrintedPages {
public:
    virtual ~PrintedPages() = default;
    virtual QString title() const = 0;
    // The page the preview starts with; the adult may choose another.
    virtual QPageLayout pageLayout() const = 0;
    virtual void print(QPagedPaintDevice& device) const = 0;
};

// The one function the module exports: a print preview dialog of the pages,
// made but not shown. The pages must outlive the dialog.
using MakePrintPreview = QDialog* (*)(QWidget* parent, const PrintedPages& pages);
inline constexpr char MakePrintPreviewSymbol[] = "hakoronMakePrintPreview";

} // namespace hakoron
