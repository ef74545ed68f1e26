// A user's session on the real program: the menu-bar item "Quarnel" opens the parameters
// dialog, OK draws the reticle, the step toolbars change it, Ctrl+P prints it on the queues of
// a private CUPS server.

#include <QDialog>
#include <QFile>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>

#include "CDocument.h"
#include "CPrintInfo.h"
#include "LocalTime.h"
#include "print_queues.h"
#include "ResourceIds.h"
#include "ScopeSettings.h"
#include "shell_test_support.h"
#include "page_measure.h"

using namespace shell_test;

namespace {

class EndToEndTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ScopeSettings = ScopeSettingsRecord{};
        ASSERT_TRUE(Start({QStringLiteral("-Embedding")}));
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        ScopeSettings = ScopeSettingsRecord{};
    }

    static QImage ViewPicture()
    {
        auto* view = qobject_cast<QAbstractScrollArea*>(Frame()->GetActiveViewWidget());
        return view->viewport()->grab().toImage();
    }

    static int DarkPixels(const QImage& image)
    {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return dark;
    }

    // "Quarnel" on the menu bar, then OK in the parameters dialog with its defaults.
    static void ConfirmParameters()
    {
        QString caption;
        OnNextModal([&](QWidget* dialog) {
            caption = dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QAction* quarnel = Frame()->menuBar()->actions().at(1);
        ASSERT_EQ(quarnel->text(), QStringLiteral("Quarnel"));
        quarnel->trigger();
        EXPECT_EQ(caption, QStringLiteral("  Réticule de viseur polaire"));
        // Back to the main window (the window manager's part on a desktop).
        Frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    }
};

TEST_F(EndToEndTest, QuarnelOnTheMenuBarThenOkDrawsTheReticle)
{
    MessageRecorder boxes;
    EXPECT_EQ(DarkPixels(ViewPicture()), 0);
    ConfirmParameters();
    EXPECT_EQ(ScopeSettings.reticleReady, 1);
    EXPECT_EQ(ScopeSettings.year, CurrentLocalYear());
    EXPECT_EQ(ScopeSettings.focalLength, 150);
    EXPECT_EQ(ScopeSettings.outerDiameter, 20);
    EXPECT_EQ(ScopeSettings.southern, 0);
    EXPECT_GT(DarkPixels(ViewPicture()), 500);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(EndToEndTest, StepToolbarsChangeTheReticle)
{
    MessageRecorder boxes;
    ConfirmParameters();
    const int year = ScopeSettings.year;
    struct Step {
        unsigned button;
        std::function<bool()> changed;
    };
    const Step steps[] = {
        {ID_YEAR_PLUS, [&] { return ScopeSettings.year == year + 1; }},
        {ID_YEAR_MINUS, [&] { return ScopeSettings.year == year; }},
        {ID_FOCAL_MINUS, [] { return ScopeSettings.focalLength == 149; }},
        {ID_FOCAL_PLUS, [] { return ScopeSettings.focalLength == 150; }},
        {ID_OUTER_MINUS, [] { return ScopeSettings.outerDiameter == 19; }},
        {ID_OUTER_PLUS, [] { return ScopeSettings.outerDiameter == 20; }},
        {ID_INNER_PLUS, [] { return ScopeSettings.innerDiameter == 16; }},
        {ID_INNER_MINUS, [] { return ScopeSettings.innerDiameter == 15; }},
        {ID_HEMISPHERE, [] { return ScopeSettings.southern == 1; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        QToolButton* button = Button(step.button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        const QImage before = ViewPicture();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(step.changed());
        if (step.button != ID_YEAR_MINUS && step.button != ID_YEAR_PLUS) {
            EXPECT_NE(ViewPicture(), before);
        }
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// Ctrl+P with the print dialog accepted on the queue the test chose: one page named after the
// document, its rings at true size about a centre 30 mm from the queue's printable corner, as
// measured on what the queue receives.
class CtrlPTest : public EndToEndTest {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(StartWithTestQueues(m_cups, &error)) << error.toStdString();
        m_cups.UseInThisProcess();
        EndToEndTest::SetUp();
    }

    // Ctrl+P on the view, the dialog accepted on queue; gives the printer the dialog printed on.
    static QString PressCtrlP(const QString& queue)
    {
        DefaultPrinter().setPrinterName(queue);
        QString accepted;
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->printer(), &DefaultPrinter());
            dialog->accept();
            accepted = dialog->printer()->printerName();
        });
        // Back to the main window after the last dialog (the window manager's part on a desktop).
        Frame()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Frame()));
        QTest::keyClick(Frame()->GetActiveViewWidget(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(ScopeSettings.printing, 0);
        return accepted;
    }

    PrivateCupsServer m_cups;
};

TEST_F(CtrlPTest, PrintsOnePageAtTrueSizeNamedAfterTheDocument)
{
    MessageRecorder boxes;
    ConfirmParameters();
    const struct {
        const TestQueue* queue;
        const char* openedFile;  // the document's file, or none: a new document
        const char* title;
    } cases[] = {
        {&kFullSheetQueue, nullptr, "Réticule"},
        {&kMarginsQueue, nullptr, "Réticule"},
        {&kLetterMarginsQueue, nullptr, "Réticule"},
        {&kLegalQueue, nullptr, "Réticule"},
        {&kExactA4Queue, nullptr, "Réticule"},
        {&kFullSheetQueue, "viseur-nord.qnl", "viseur-nord.qnl"},
    };
    std::size_t jobs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.queue->name) + " " + c.title);
        if (c.openedFile != nullptr)
            Frame()->GetActiveDocument()->SetPathName(m_tempDir.filePath(QString::fromUtf8(c.openedFile)), false);
        const QString queue = QString::fromUtf8(c.queue->name);
        QFile::remove(m_cups.DeviceFile(queue));
        EXPECT_EQ(PressCtrlP(queue), queue);
        ASSERT_TRUE(m_cups.WaitForJobs(++jobs)) << m_cups.ErrorLog().toStdString();
        const PrivateCupsServer::Job job = m_cups.Jobs().back();
        EXPECT_TRUE(job.completed) << m_cups.ErrorLog().toStdString();
        EXPECT_EQ(job.queue, queue);
        EXPECT_EQ(job.title, QString::fromUtf8(c.title));
        EXPECT_EQ(view_support::PdfInfoField(m_cups.SpooledDocument(job.id), QStringLiteral("Title")), QString::fromUtf8(c.title));

        const view_support::PrintedSheet sheet = view_support::MeasurePrintedSheet(
            m_cups.DeviceFile(queue), 1200, m_tempDir.filePath(QStringLiteral("sheet-%1").arg(jobs)), c.queue->sheetMm.height());
        EXPECT_EQ(sheet.pages, 1);
        // The queue chosen in the dialog brings its paper: never the one of the queue before.
        EXPECT_NEAR(sheet.sheetMm.width(), c.queue->sheetMm.width(), 0.03);
        EXPECT_NEAR(sheet.sheetMm.height(), c.queue->sheetMm.height(), 0.03);
        ASSERT_TRUE(sheet.rings.has_value());
        // The dialog's defaults: rings of 20 and 15 mm, printed at those diameters.
        EXPECT_NEAR(sheet.rings->outerWidth, 20.0, 0.02);
        EXPECT_NEAR(sheet.rings->outerHeight, 20.0, 0.02);
        EXPECT_NEAR(sheet.rings->innerHeight, 15.0, 0.02);
        EXPECT_NEAR(sheet.rings->centreX, c.queue->cornerMm.x() + 30.0, 0.02);
        EXPECT_NEAR(sheet.rings->centreY, c.queue->cornerMm.y() + 30.0, 0.02);
        std::printf("Ctrl+P on %s: outer %.4f x %.4f, inner %.4f, centre (%.4f, %.4f) mm from the printable corner\n",
                    c.queue->name, sheet.rings->outerWidth, sheet.rings->outerHeight, sheet.rings->innerHeight,
                    sheet.rings->centreX - c.queue->cornerMm.x(), sheet.rings->centreY - c.queue->cornerMm.y());
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// A job the queue refuses is reported in a box that names the printer and the reason.
TEST_F(CtrlPTest, AJobTheQueueRefusesIsReported)
{
    MessageRecorder boxes;
    ConfirmParameters();
    QString error;
    ASSERT_TRUE(m_cups.RejectJobs(QStringLiteral("plein"), &error)) << error.toStdString();
    PressCtrlP(QStringLiteral("plein"));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("L'impression sur « plein » a échoué.\nLa file d'impression n'accepte pas de travaux."));
    EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Impression"));
    EXPECT_TRUE(m_cups.Jobs().empty());
    EXPECT_FALSE(QFileInfo::exists(m_cups.DeviceFile(QStringLiteral("plein"))));
}

}  // namespace
