#pragma once

#include "core/FileResult.h"
#include "worksheet/PrintedPages.h"
#include "worksheet/Worksheet.h"

#include <QPageLayout>

#include <utility>

class QPagedPaintDevice;

namespace hakoron {

// A4 portrait with 15 mm margins: the page until a printer asks for another.
QPageLayout defaultWorksheetPageLayout();

// Lays the worksheet out for the device's printable area and paints every
// page; false when the device cannot be painted on.
bool printWorksheet(QPagedPaintDevice& device, const Worksheet& worksheet);

// Writes the worksheet as a PDF on the default page. The file appears whole
// or not at all.
FileStatus writeWorksheetPdf(const QString& path, const Worksheet& worksheet);

// A worksheet as pages for the print preview.
class WorksheetPages final : public PrintedPages {
public:
    explicit WorksheetPages(Worksheet worksheet)
        : worksheet_(std::move(worksheet))
    {
    }
    QString title() const override { return worksheet_.Title; }
    QPageLayout pageLayout() const override { return defaultWorksheetPageLayout(); }
    void print(QPagedPaintDevice& device) const override { printWorksheet(device, worksheet_); }
    const Worksheet& worksheet() const { return worksheet_; }

private:
    Worksheet worksheet_;
};

} // namespace hakoron
