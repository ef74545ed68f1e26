// Printing through the real print loop: the print dialog, one page at 1:1 on a PDF printer,
// rasterised and measured; cancelling; a printer that cannot start; the print preview.
#include <gtest/gtest.h>

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

#include "ApplicationTables.h"
#include "CPrintInfo.h"
#include "CQuarnel1View.h"
#include "MessageBox.h"
#include "ResourceIds.h"
#include "ResourceTables.h"
#include "view_support.h"

namespace {

using view_support::ComputeSettings;

class PrintPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        view_support::Application();
        AfxSetResourceTables(kApplicationTables);  // as the application object does
        ScopeSettings = {};
        ASSERT_TRUE(m_dir.isValid());
        m_view = std::make_unique<CQuarnel1View>();
        m_view->OnInitialUpdate();
        m_previous = SetMessagePresenter([this](QWidget*, const QString& text, const QString&, MessageIcon) {
            m_messages << text;
        });
    }
    void TearDown() override { SetMessagePresenter(m_previous); }

    QString PrintToPdf(const QString& name, double marginMm, bool accept)
    {
        const QString path = m_dir.filePath(name);
        QPrinter& printer = DefaultPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setFullPage(false);
        printer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
        bool dialogSeen = false;
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            dialogSeen = dialog != nullptr;
            if (accept && dialog != nullptr)
                dialog->accept();
            else
                modal->close();
        });
        EXPECT_TRUE(m_view->OnCmdMsg(ID_FILE_PRINT));
        EXPECT_TRUE(dialogSeen);
        EXPECT_EQ(ScopeSettings.printing, 0);
        return path;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CQuarnel1View> m_view;
    QStringList m_messages;
    MessagePresenter m_previous;
};

struct PrintCase {
    double inner, outer;
    double innerMm, outerMm;  // the printed diameters: odd ones lose a millimetre
    double marginMm;
};

const PrintCase kPrints[] = {
    {20, 35, 20, 34, 0},
    {15, 40, 14, 40, 12.5},
};

// The page measures its rings at real size, about a centre 30 mm right of and below the
// printable area's top-left corner.
TEST_F(PrintPage, PrintedPageIsTrueSize)
{
    for (const PrintCase& c : kPrints) {
        SCOPED_TRACE(c.marginMm);
        ASSERT_TRUE(ComputeSettings(2000, 150, c.inner, c.outer, false));
        ScopeSettings.reticleReady = 1;
        const QString pdf = PrintToPdf(QStringLiteral("print-%1.pdf").arg(c.marginMm), c.marginMm, true);
        ASSERT_TRUE(QFileInfo::exists(pdf));
        const QSizeF page = view_support::PdfPageSizeMm(pdf);
        EXPECT_NEAR(page.width(), 210.0, 0.1);
        EXPECT_NEAR(page.height(), 297.0, 0.1);

        const double dpi = 1200;
        const QImage image = view_support::RasterisePdf(pdf, dpi, 100, m_dir.filePath(QStringLiteral("raster")));
        ASSERT_FALSE(image.isNull());
        const auto m = view_support::MeasureRings(image, dpi);
        ASSERT_TRUE(m.has_value());
        EXPECT_NEAR(m->outerWidth, c.outerMm, 0.05);
        EXPECT_NEAR(m->outerHeight, c.outerMm, 0.05);
        EXPECT_NEAR(m->innerHeight, c.innerMm, 0.05);
        // Qt's PDF printer places the printable area on whole points (12.5 mm becomes 35 pt,
        // 12.35 mm): its corner is the one the printer uses, near the margin asked for.
        const QPointF corner = QPointF(DefaultPrinter().pageLayout().paintRectPoints().topLeft()) * (25.4 / 72.0);
        EXPECT_NEAR(corner.x(), c.marginMm, 0.2);
        EXPECT_NEAR(corner.y(), c.marginMm, 0.2);
        EXPECT_NEAR(m->centreX, corner.x() + 30.0, 0.05);
        EXPECT_NEAR(m->centreY, corner.y() + 30.0, 0.05);
    }
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(PrintPage, CancelledDialogPrintsNothing)
{
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    const QString pdf = PrintToPdf(QStringLiteral("cancelled.pdf"), 0, false);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(m_messages.isEmpty());
}

// A job that cannot start is reported, not passed over in silence.
TEST_F(PrintPage, PrinterThatCannotStartIsReported)
{
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    const QString pdf = PrintToPdf(QStringLiteral("no-such-folder/page.pdf"), 0, true);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains(QStringLiteral("no-such-folder/page.pdf"))) << m_messages[0].toStdString();
}

// The preview skips the print dialog and shows one page drawn through the same hooks.
TEST_F(PrintPage, PreviewShowsOnePage)
{
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    ScopeSettings.reticleReady = 1;
    DefaultPrinter().setOutputFormat(QPrinter::PdfFormat);
    int pages = -1;
    bool preview = false;
    OnNextModal([&](QWidget* modal) {
        preview = qobject_cast<QPrintPreviewDialog*>(modal) != nullptr;
        if (auto* widget = modal->findChild<QPrintPreviewWidget*>()) {
            widget->updatePreview();
            pages = widget->pageCount();
        }
        modal->close();
    });
    EXPECT_TRUE(m_view->OnCmdMsg(ID_FILE_PRINT_PREVIEW));
    EXPECT_TRUE(preview);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(ScopeSettings.printing, 0);
}

}  // namespace
