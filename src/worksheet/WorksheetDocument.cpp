#include "worksheet/WorksheetDocument.h"

#include "core/AtomicSave.h"
#include "worksheet/WorksheetLayout.h"
#include "worksheet/WorksheetPainter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace hakoron {

namespace {

constexpr double PointsPerInch = 72.0;
constexpr double MarginMillimetres = 15.0;

} // namespace

QPageLayout defaultWorksheetPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
                       QPageLayout::Millimeter);
}

bool printWorksheet(QPagedPaintDevice& device, const Worksheet& worksheet)
{
    // The painter starts at the printable area's corner in device pixels;
    // the pages are laid out in points.
    const QSizeF printable = device.pageLayout().paintRect(QPageLayout::Point).size();
    const std::vector<WorksheetPage> pages
        = layOutWorksheet(printable, worksheet.Options, static_cast<int>(worksheet.Questions.size()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // At 1200 dots per inch this is about 16.7, so 72 points cover 1200 device pixels, one inch.
    const double scale = device.logicalDpiX() / PointsPerInch;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        // begin() has already opened the first page; calling newPage() for it would leave a blank
        // sheet.
        if (index > 0)
            device.newPage();
        // Without save and restore the scale would multiply from page to page.
        painter.save();
        painter.scale(scale, scale);
        paintWorksheetPage(painter, worksheet, pages[index]);
        painter.restore();
    }
    return painter.end();
}

FileStatus writeWorksheetPdf(const QString& path, const Worksheet& worksheet)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(defaultWorksheetPageLayout());
        writer.setTitle(worksheet.Title);
        writer.setCreator(QCoreApplication::translate("hakoron::WorksheetDocument", "ハコロン？"));
        if (!printWorksheet(writer, worksheet))
            return FileError { FileProblem::CannotWrite, path,
                               QCoreApplication::translate("hakoron::WorksheetDocument", "PDF を描けませんでした") };
    }
    return replaceFileAtomically(path, bytes);
}

} // namespace hakoron
