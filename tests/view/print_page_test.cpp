// Printing through the real print loop: the print dialog, one page at 1:1 on a PDF printer,
// rasterised and measured; cancelling; a printer that cannot start; the print preview; the
// page layout every job starts with, on the queues of a private CUPS server.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QLabel>
#include <QCheckBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <cups/ipp.h>

#include "PrintJob.h"
#include "ApplicationTables.h"
#include "CPrintDialog.h"
#include "CPrintInfo.h"
#include "NightVision.h"
#include "CQuarnel1View.h"
#include "MessageBox.h"
#include "ResourceIds.h"
#include "ResourceTables.h"
#include "print_queues.h"
#include "view_support.h"

namespace {

using view_support::ComputeSettings;

// In the print dialog: "Propriétés", then the margins in millimetres, then OK there.
void SetMarginsInProperties(QPrintDialog* dialog, double marginMm)
{
    auto* properties = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
    ASSERT_NE(properties, nullptr);
    bool set = false;
    OnNextModal([&](QWidget* window) {
        auto* units = window->findChild<QComboBox*>(QStringLiteral("unitCombo"));
        if (units != nullptr)
            units->setCurrentIndex(units->findData(QVariant::fromValue(QPageLayout::Millimeter)));
        for (const char* name : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"}) {
            auto* field = window->findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
            if (field != nullptr && units != nullptr && units->currentIndex() >= 0) {
                field->setValue(marginMm);
                set = true;
            }
        }
        qobject_cast<QDialog*>(window)->accept();
    });
    QTest::mouseClick(properties, Qt::LeftButton);
    EXPECT_TRUE(set);
}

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

    // Ctrl+P's command with the print dialog accepted (margins set in its properties when
    // marginMm is not 0) or cancelled; the session printer writes the PDF file name.
    QString PrintToPdf(const QString& name, double marginMm, bool accept)
    {
        const QString path = m_dir.filePath(name);
        QPrinter& printer = DefaultPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        Print([&](QPrintDialog* dialog) {
            if (marginMm != 0)
                SetMarginsInProperties(dialog, marginMm);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        return path;
    }

    // Ctrl+P's command; inDialog acts on the print dialog and closes it.
    void Print(const std::function<void(QPrintDialog*)>& inDialog)
    {
        bool dialogSeen = false;
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            dialogSeen = dialog != nullptr;
            if (dialog != nullptr)
                inDialog(dialog);
            else
                modal->close();
        });
        EXPECT_TRUE(m_view->OnCmdMsg(ID_FILE_PRINT));
        EXPECT_TRUE(dialogSeen);
        EXPECT_EQ(ScopeSettings.printing, 0);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CQuarnel1View> m_view;
    QStringList m_messages;
    MessagePresenter m_previous;
};

struct PrintCase {
    double inner, outer;
    double innerMm, outerMm;  // the printed diameters: the ones the record holds, odd ones too
    double marginMm;
};

const PrintCase kPrints[] = {
    {20, 35, 20, 35, 0},
    {15, 40, 15, 40, 12.5},
};

// The page measures its rings at real size, about a centre 30 mm right of and below the
// printable area's top-left corner: the whole sheet of a PDF file, or what the margins set in
// the print dialog's properties leave of it.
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
        EXPECT_NEAR(m->outerWidth, c.outerMm, 0.02);
        EXPECT_NEAR(m->outerHeight, c.outerMm, 0.02);
        EXPECT_NEAR(m->innerHeight, c.innerMm, 0.02);
        // Qt paints from the margins rounded to whole points (12.5 mm becomes 35 pt, 12.35 mm);
        // the reticle stands from the margins asked for.
        EXPECT_NEAR(m->centreX, c.marginMm + 30.0, 0.02);
        EXPECT_NEAR(m->centreY, c.marginMm + 30.0, 0.02);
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

// Printing into a file whose name leads to a named pipe or a folder: the dialog says why and
// stays open, whether "Imprimer" is clicked or Return pressed in the field, instead of waiting
// on the pipe for a reader (here one is there, so that a dialog without the check goes on to
// print into it and the test fails rather than hangs).
TEST_F(PrintPage, AFileThatIsNotARegularOneIsRefusedInTheDialog)
{
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    ScopeSettings.reticleReady = 1;
    const QString pipe = m_dir.filePath(QStringLiteral("tube.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ::fcntl(reader, F_SETPIPE_SZ, 1 << 20);  // room for a whole page
    const QString folder = m_dir.filePath(QStringLiteral("dossier.pdf"));
    ASSERT_TRUE(QDir().mkdir(folder));

    const struct {
        QString path;
        QString reason;
        bool byKeyboard;
    } cases[] = {
        {pipe, QStringLiteral("ce n'est pas un fichier ordinaire"), false},
        {pipe, QStringLiteral("ce n'est pas un fichier ordinaire"), true},
        {folder, QStringLiteral("c'est un dossier"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + (c.byKeyboard ? ", Return" : ", click"));
        m_messages.clear();
        DefaultPrinter().setOutputFormat(QPrinter::PdfFormat);
        DefaultPrinter().setOutputFileName(m_dir.filePath(QStringLiteral("page.pdf")));
        bool stayedOpen = false;
        Print([&](QPrintDialog* dialog) {
            auto* output = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QPushButton* print = buttons != nullptr ? buttons->button(QDialogButtonBox::Ok) : nullptr;
            if (output != nullptr && output->isEnabled() && print != nullptr) {
                output->setText(c.path);
                // Without the check, Qt asks whether to replace the file that is there; "No".
                QTimer::singleShot(500, dialog, [] {
                    for (QWidget* window : QApplication::topLevelWidgets())
                        if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible())
                            box->reject();
                });
                if (c.byKeyboard)
                    QTest::keyClick(output, Qt::Key_Return);
                else
                    QTest::mouseClick(print, Qt::LeftButton);
                stayedOpen = dialog->isVisible() && dialog->result() != QDialog::Accepted;
            }
            if (dialog->isVisible())
                dialog->reject();
        });
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(m_messages.size(), 1);
        EXPECT_EQ(m_messages[0], QStringLiteral("Impossible d'imprimer dans le fichier « %1 » : %2.").arg(c.path, c.reason));
    }
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0);  // nothing was written into the pipe
    ::close(reader);
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("page.pdf"))));
}

// Night vision is for the screen: the page printed while it is on is black on white, as always.
TEST_F(PrintPage, NightVisionNeverReachesThePage)
{
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    ScopeSettings.reticleReady = 1;
    SetNightVision(true);
    const QString pdf = PrintToPdf(QStringLiteral("night.pdf"), 0, true);
    SetNightVision(false);
    const double dpi = 300;
    const QImage image = view_support::RasterisePdf(pdf, dpi, 100, m_dir.filePath(QStringLiteral("raster")));
    ASSERT_FALSE(image.isNull());
    int coloured = 0, ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            coloured += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p) ? 1 : 0;
            ink += qGray(p) < 64 ? 1 : 0;
        }
    EXPECT_EQ(coloured, 0);
    EXPECT_GT(ink, 100);
    EXPECT_EQ(qGray(image.pixel(2, 2)), 255);
    const auto m = view_support::MeasureRings(image, dpi);
    ASSERT_TRUE(m.has_value());
    EXPECT_NEAR(m->outerWidth, 30, 0.2);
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

// The mirror kept from the last print dialog is said in the preview, beside its buttons.
TEST_F(PrintPage, PreviewSaysWhenItIsMirrored)
{
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    ScopeSettings.reticleReady = 1;
    DefaultPrinter().setOutputFormat(QPrinter::PdfFormat);
    DefaultPrinter().setOutputFileName(m_dir.filePath(QStringLiteral("page.pdf")));
    const auto setMirror = [](bool on) {
        CPrintDialog dialog(&DefaultPrinter(), nullptr);
        dialog.findChild<QCheckBox*>(QStringLiteral("mirror"))->setChecked(on);
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
        dialog.exec();
        ASSERT_EQ(CPrintDialog::SessionMirror(), on);
    };
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        setMirror(mirrored);
        QString said = QStringLiteral("(none)");
        OnNextModal([&](QWidget* modal) {
            if (auto* state = modal->findChild<QLabel*>(QStringLiteral("mirrorState")))
                said = state->isVisibleTo(modal) ? state->text() : QStringLiteral("(hidden)");
            modal->close();
        });
        EXPECT_TRUE(m_view->OnCmdMsg(ID_FILE_PRINT_PREVIEW));
        EXPECT_EQ(said, mirrored ? QStringLiteral("Imprimé en miroir") : QStringLiteral("(none)"));
    }
    setMirror(false);
}

// Jobs on the test queues of a private CUPS server.
class PrintThroughCups : public PrintPage {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(StartWithTestQueues(m_cups, &error)) << error.toStdString();
        m_cups.UseInThisProcess();
        PrintPage::SetUp();
    }

    static QMarginsF MarginsMm(const QPrinter& printer) { return printer.pageLayout().margins(QPageLayout::Millimeter); }

    PrivateCupsServer m_cups;
};

void ExpectMargins(const QMarginsF& margins, double mm)
{
    EXPECT_NEAR(margins.left(), mm, 0.01);
    EXPECT_NEAR(margins.top(), mm, 0.01);
    EXPECT_NEAR(margins.right(), mm, 0.01);
    EXPECT_NEAR(margins.bottom(), mm, 0.01);
}

// The page's paper, whole points as Qt has it, in millimetres.
QSizeF PaperMm(const QPrinter& printer)
{
    return printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
}

void ExpectPaper(const QPrinter& printer, const TestQueue& queue)
{
    EXPECT_NEAR(PaperMm(printer).width(), queue.sheetMm.width(), 0.2);
    EXPECT_NEAR(PaperMm(printer).height(), queue.sheetMm.height(), 0.2);
}

// The print dialog and the preview start on the queue's own paper and printable area, whatever
// paper and margins an earlier job left on the session printer (A4 is offered by the Letter
// queue too, and kept by Qt when the queue changes).
TEST_F(PrintThroughCups, EveryJobStartsOnTheQueuesPaperAndPrintableArea)
{
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    ScopeSettings.reticleReady = 1;
    for (const TestQueue& c : {kFullSheetQueue, kMarginsQueue, kLetterMarginsQueue}) {
        SCOPED_TRACE(c.name);
        QPrinter& printer = DefaultPrinter();
        printer.setPrinterName(QString::fromUtf8(c.name));
        ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        Print([&](QPrintDialog* dialog) {
            EXPECT_EQ(dialog->printer()->printerName(), QString::fromUtf8(c.name));
            ExpectPaper(*dialog->printer(), c);
            ExpectMargins(MarginsMm(*dialog->printer()), c.cornerMm.x());
            dialog->reject();
        });

        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        bool previewed = false;
        OnNextModal([&](QWidget* modal) {
            previewed = qobject_cast<QPrintPreviewDialog*>(modal) != nullptr;
            ExpectPaper(printer, c);
            ExpectMargins(MarginsMm(printer), c.cornerMm.x());
            modal->close();
        });
        EXPECT_TRUE(m_view->OnCmdMsg(ID_FILE_PRINT_PREVIEW));
        EXPECT_TRUE(previewed);
    }
    EXPECT_TRUE(m_cups.Jobs().empty());
    EXPECT_TRUE(m_messages.isEmpty());
}

// Margins set in the print dialog's properties move the printable corner for that job, as
// measured on what the queue receives; the next dialog starts on the queue's own area again.
TEST_F(PrintThroughCups, MarginsSetInThePropertiesHoldForThatJob)
{
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    DefaultPrinter().setPrinterName(QStringLiteral("marges"));
    QPointF corner;
    Print([&](QPrintDialog* dialog) {
        SetMarginsInProperties(dialog, 10.0);
        dialog->accept();
        EXPECT_EQ(dialog->printer()->printerName(), QStringLiteral("marges"));
        // Qt puts the printable area on whole points: 10 mm is 28 pt, 9.88 mm.
        corner = QPointF(dialog->printer()->pageLayout().paintRectPoints().topLeft()) * (25.4 / 72.0);
    });
    EXPECT_NEAR(corner.x(), 10.0, 0.2);
    EXPECT_NEAR(corner.y(), 10.0, 0.2);
    ASSERT_TRUE(m_cups.WaitForJobs(1)) << m_cups.ErrorLog().toStdString();
    ASSERT_TRUE(m_cups.Jobs().front().completed) << m_cups.ErrorLog().toStdString();
    const view_support::PrintedSheet sheet = view_support::MeasurePrintedSheet(
        m_cups.DeviceFile(QStringLiteral("marges")), 1200, m_dir.filePath(QStringLiteral("sheet")), kMarginsQueue.sheetMm.height());
    EXPECT_EQ(sheet.pages, 1);
    ASSERT_TRUE(sheet.rings.has_value());
    EXPECT_NEAR(sheet.rings->outerWidth, 30.0, 0.02);
    EXPECT_NEAR(sheet.rings->innerHeight, 20.0, 0.02);
    // The printable corner is where the margins put it, to the hundredth, not Qt's whole point.
    EXPECT_NEAR(sheet.rings->centreX, 10.0 + 30.0, 0.02);
    EXPECT_NEAR(sheet.rings->centreY, 10.0 + 30.0, 0.02);

    Print([&](QPrintDialog* dialog) {
        ExpectMargins(MarginsMm(*dialog->printer()), 6.35);
        dialog->reject();
    });
    EXPECT_TRUE(m_messages.isEmpty());
}

// A paper other than the queue's default chosen in the print dialog's properties: the job is
// on it, measured from its printable corner, and the next dialog on that queue starts on it
// again; another queue keeps its own default.
TEST_F(PrintThroughCups, APaperChosenForAQueueIsKeptForIt)
{
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    DefaultPrinter().setPrinterName(QString::fromUtf8(kLegalQueue.name));
    bool chosen = false;
    Print([&](QPrintDialog* dialog) {
        auto* properties = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
        ASSERT_NE(properties, nullptr);
        OnNextModal([&](QWidget* window) {
            auto* papers = window->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
            const int letter = papers != nullptr ? papers->findText(QStringLiteral("US Letter")) : -1;
            if (letter >= 0) {
                papers->setCurrentIndex(letter);
                chosen = true;
            }
            qobject_cast<QDialog*>(window)->accept();
        });
        QTest::mouseClick(properties, Qt::LeftButton);
        dialog->accept();
    });
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(m_cups.WaitForJobs(1)) << m_cups.ErrorLog().toStdString();
    const view_support::PrintedSheet sheet = view_support::MeasurePrintedSheet(
        m_cups.DeviceFile(QString::fromUtf8(kLegalQueue.name)), 1200, m_dir.filePath(QStringLiteral("sheet")), 792 * kMmPerPoint);
    EXPECT_NEAR(sheet.sheetMm.width(), 612 * kMmPerPoint, 0.03);
    EXPECT_NEAR(sheet.sheetMm.height(), 792 * kMmPerPoint, 0.03);
    ASSERT_TRUE(sheet.rings.has_value());
    EXPECT_NEAR(sheet.rings->outerWidth, 30.0, 0.02);
    EXPECT_NEAR(sheet.rings->centreX, kLegalQueue.cornerMm.x() + 30.0, 0.02);
    EXPECT_NEAR(sheet.rings->centreY, kLegalQueue.cornerMm.y() + 30.0, 0.02);

    Print([&](QPrintDialog* dialog) {
        EXPECT_NEAR(PaperMm(*dialog->printer()).height(), 792 * kMmPerPoint, 0.2);
        dialog->reject();
    });
    DefaultPrinter().setPrinterName(QString::fromUtf8(kLetterMarginsQueue.name));
    DefaultPrinter().setPageSize(QPageSize(QPageSize::A4));
    Print([&](QPrintDialog* dialog) {
        ExpectPaper(*dialog->printer(), kLetterMarginsQueue);
        dialog->reject();
    });
    EXPECT_TRUE(m_messages.isEmpty());
}

// Another queue chosen in the dialog, margins left alone: the job takes that queue's own
// printable area, not the margins of the queue the dialog opened on.
TEST_F(PrintThroughCups, AnotherQueueChosenInTheDialogPrintsOnItsOwnArea)
{
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    DefaultPrinter().setPrinterName(QStringLiteral("marges"));
    Print([&](QPrintDialog* dialog) {
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        const int full = printers->findText(QStringLiteral("plein"));
        ASSERT_GE(full, 0);
        printers->setCurrentIndex(full);
        dialog->accept();
    });
    EXPECT_EQ(DefaultPrinter().printerName(), QStringLiteral("plein"));
    ASSERT_TRUE(m_cups.WaitForJobs(1)) << m_cups.ErrorLog().toStdString();
    EXPECT_EQ(m_cups.Jobs().front().queue, QStringLiteral("plein"));
    const view_support::PrintedSheet sheet = view_support::MeasurePrintedSheet(
        m_cups.DeviceFile(QStringLiteral("plein")), 1200, m_dir.filePath(QStringLiteral("sheet")), kFullSheetQueue.sheetMm.height());
    ASSERT_TRUE(sheet.rings.has_value());
    EXPECT_NEAR(sheet.rings->centreX, 30.0, 0.02);
    EXPECT_NEAR(sheet.rings->centreY, 30.0, 0.02);
    EXPECT_TRUE(m_messages.isEmpty());
}

// The print system's statuses reach the user in French, by name for those CUPS gives, by class
// and code for the others, never as CUPS's English names.
TEST(PrintStatusReasons, FrenchWhateverTheStatus)
{
    const struct {
        int status;
        const char* reason;
    } cases[] = {
        {IPP_STATUS_ERROR_INTERNAL, "erreur interne du serveur d'impression"},
        {IPP_STATUS_ERROR_BAD_REQUEST, "le serveur d'impression n'a pas compris la demande"},
        {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, "la file d'impression n'accepte pas de travaux"},
        {IPP_STATUS_ERROR_TOO_MANY_DOCUMENTS, "le serveur d'impression a échoué (code IPP 0x050c)"},
        {IPP_STATUS_ERROR_ACCOUNT_CLOSED, "le serveur d'impression a refusé la demande (code IPP 0x041d)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintStatusReason(c.status), QString::fromUtf8(c.reason)) << c.status;
    for (int status = IPP_STATUS_ERROR_BAD_REQUEST; status <= IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED; ++status) {
        const QString reason = PrintStatusReason(status);
        EXPECT_FALSE(reason.contains(QLatin1String("error"))) << reason.toStdString();
        EXPECT_FALSE(reason.contains(QLatin1String("client-"))) << reason.toStdString();
        EXPECT_FALSE(reason.contains(QLatin1String("server-"))) << reason.toStdString();
    }
}

}  // namespace
