#include "WorksheetFixtures.h"

#include "worksheet/PrintPreview.h"
#include "worksheet/WorksheetDocument.h"

#include <QDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <gtest/gtest.h>

#include <memory>

namespace hakoron {
namespace {

// The module the editor and the title load: its dialog shows the worksheet's
// pages on A4, made without being shown.
TEST(PrintPreviewModule, previewsTheWorksheetsPagesOnA4)
{
    const MakePrintPreview make = loadPrintPreview();
    ASSERT_NE(make, nullptr) << "no module at " << printPreviewModuleCandidates(QString()).join(' ').toStdString();
    const WorksheetPages pages(Worksheet { QStringLiteral("かず"), testing::sevenQuestions(), {} });
    const std::unique_ptr<QDialog> dialog(make(nullptr, pages));
    auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog.get());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->windowTitle().endsWith(QStringLiteral("かず")));
    EXPECT_EQ(preview->printer()->pageLayout().pageSize().id(), QPageSize::A4);

    auto* widget = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(widget, nullptr);
    widget->updatePreview();
    EXPECT_EQ(widget->pageCount(), 3);
}

} // namespace
} // namespace hakoron
