// quarnel1 --print: the real executable prints through a private CUPS server into its queues'
// device files, which are rasterised and measured; every failure is one line, exit 3, and
// nothing printed.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "ReticleSheetLayout.h"
#include "print_queues.h"
#include "scoped_state.h"
#include "view_support.h"

namespace {

// Each test runs the built executable as a child process and judges it from outside, by its exit
// code, its error lines, the PDF spooled by CUPS and the pages left in a queue's device file.
// PrintCli gives each test a server and a folder of its own, and Print() hands that server's
// environment to the child. A successful run is followed in a fixed order: exit code, wait for the
// job count, then the job and its output, since CUPS works on after the client has gone.
// FakePrintServer takes the place of CUPS where the server itself has to misbehave.
struct Outcome {
    // -1 stands for a child that crashed; no normal exit gives it on Unix, where codes run from 0
    // to 255.
    int exitCode;
    // Standard error cut at the newlines, blank lines dropped, so an empty list means the run
    // printed no message.
    QStringList errorLines;
};

Outcome Quarnel(const QStringList& args, const QProcessEnvironment& env)
{
    QProcess process;
    // The xcb platform needs an X display and both display variables are gone, so a run that
    // relied on that platform would find nothing to connect to. Printing has to work without a
    // screen.
    QProcessEnvironment noDisplay = env;
    noDisplay.remove(QStringLiteral("DISPLAY"));
    noDisplay.remove(QStringLiteral("WAYLAND_DISPLAY"));
    noDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(noDisplay);
    process.start(QStringLiteral(QUARNEL1_PATH), args);
    process.waitForFinished(60000);
    // exitCode() means something only after a normal exit, so the exit status is asked first.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts)};
}


// GoogleTest builds a new fixture for each test, so the server's job list starts empty each time.
// That is why the tests can count jobs from one and expect an unused queue to have no device file.
class PrintCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        view_support::Application();
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test goes on
        // without its folder or its queues.
        ASSERT_TRUE(m_dir.isValid());
        QString error;
        ASSERT_TRUE(StartWithTestQueues(m_cups, &error)) << error.toStdString();
    }

    // Puts --print before the test's own arguments. Tests that need another environment, or a
    // command line without a plain --print, call Quarnel() directly.
    Outcome Print(const QStringList& args) { return Quarnel(QStringList{QStringLiteral("--print")} + args, m_cups.ClientEnvironment()); }

    QTemporaryDir m_dir;
    PrivateCupsServer m_cups;
};

// The sizes are held twice: inner and outer as typed on the command line, innerMm and outerMm as
// expected on paper. The two must be changed together, "15" with 15.
struct PrintCase {
    const TestQueue* queue;
    const char* inner;
    const char* outer;
    double innerMm, outerMm;  // printed: the diameters the record holds, odd ones too
};

// What the queue printed and how its sheet measures, at 1200 dpi, from the sheet's corner.
view_support::PrintedSheet Printed(const PrivateCupsServer& cups, const TestQueue& queue, const QString& prefix)
{
    // At 1200 dpi a pixel is 25.4 / 1200 = 0.021 mm, about the 0.02 mm that the ring checks allow.
    return view_support::MeasurePrintedSheet(cups.DeviceFile(QString::fromUtf8(queue.name)), 1200, prefix,
                                             queue.sheetMm.height());
}

// One page named "Réticule" on the queue's own paper and printable area, whatever the paper:
// the rings at their size, the centre 30 mm from the printable area's corner, measured on what
// the printer receives. A4 described to the hundredth of a point is placed to the hundredth of
// a millimetre too, though Qt's page is whole points.
TEST_F(PrintCli, OnePageAtTrueSizeOnTheQueuesPaper)
{
    std::vector<PrintCase> cases;
    for (const TestQueue* queue : kTestQueues)
        cases.push_back({queue, "20", "30", 20, 30});
    // 15 and 35 give radii of 7.5 and 17.5 mm, so this case fails if a radius is rounded to whole
    // millimetres.
    cases.push_back({&kMarginsQueue, "15", "35", 15, 35});
    // The server lives through the whole loop, so this is a running total: the third case waits
    // for three jobs in all, not for one more.
    std::size_t jobs = 0;
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(std::string(c.queue->name) + " " + c.inner + "/" + c.outer);
        const QString queue = QString::fromUtf8(c.queue->name);
        // A file left by an earlier case on the same queue could otherwise be measured in place of
        // this run's page.
        QFile::remove(m_cups.DeviceFile(queue));
        const Outcome run = Print({QStringLiteral("--printer"), queue, QStringLiteral("--year"), QStringLiteral("2000"),
                                   QStringLiteral("--inner"), QString::fromUtf8(c.inner), QStringLiteral("--outer"),
                                   QString::fromUtf8(c.outer)});
        // After a failed run there may be no job to wait for or to read. The ASSERT leaves the
        // whole test, so the remaining cases are not run either.
        ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
        EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
        ASSERT_TRUE(m_cups.WaitForJobs(++jobs)) << m_cups.ErrorLog().toStdString();
        // The runs follow one another, so the last job listed is taken as this run's; the checks
        // of queue and title below would show a mix-up.
        const PrivateCupsServer::Job job = m_cups.Jobs().back();
        EXPECT_TRUE(job.completed) << m_cups.ErrorLog().toStdString();
        EXPECT_EQ(job.queue, queue);
        EXPECT_EQ(job.title, QStringLiteral("Réticule"));
        // The PDF that Qt handed CUPS carries the same title, and one page.
        EXPECT_EQ(view_support::PdfInfoField(m_cups.SpooledDocument(job.id), QStringLiteral("Title")), QStringLiteral("Réticule"));
        EXPECT_EQ(view_support::PdfInfoField(m_cups.SpooledDocument(job.id), QStringLiteral("Pages")), QStringLiteral("1"));
        // CUPS took it as it is: neither scaled nor cropped onto other paper.
        EXPECT_FALSE(m_cups.ErrorLog().contains(QStringLiteral("[Job %1] pdftopdf: Page 1 too large").arg(job.id)));

        // The job number in the prefix gives each case raster files with names of their own.
        const view_support::PrintedSheet sheet = Printed(m_cups, *c.queue, m_dir.filePath(QStringLiteral("sheet-%1").arg(jobs)));
        EXPECT_EQ(sheet.pages, 1);
        // The raster has whole pixels, so a sheet's side can be out by up to one of them. That is
        // 0.021 mm, inside 0.03 but outside the 0.02 used for the rings.
        EXPECT_NEAR(sheet.sheetMm.width(), c.queue->sheetMm.width(), 0.03);
        EXPECT_NEAR(sheet.sheetMm.height(), c.queue->sheetMm.height(), 0.03);
        ASSERT_TRUE(sheet.rings.has_value());
        // Width and height are checked apart, so a page stretched along one axis fails even if the
        // other is right.
        EXPECT_NEAR(sheet.rings->outerWidth, c.outerMm, 0.02);
        EXPECT_NEAR(sheet.rings->outerHeight, c.outerMm, 0.02);
        EXPECT_NEAR(sheet.rings->innerHeight, c.innerMm, 0.02);
        // Positions are measured from the sheet's corner, so the printable area's own corner is
        // added: with an area that starts 5 mm in, the centre is due at 35 mm.
        EXPECT_NEAR(sheet.rings->centreX, c.queue->cornerMm.x() + 30.0, 0.02);
        EXPECT_NEAR(sheet.rings->centreY, c.queue->cornerMm.y() + 30.0, 0.02);
        std::printf("%s %s/%s: outer %.4f x %.4f, inner %.4f, centre (%.4f, %.4f) mm from the printable corner\n",
                    c.queue->name, c.inner, c.outer, sheet.rings->outerWidth, sheet.rings->outerHeight,
                    sheet.rings->innerHeight, sheet.rings->centreX - c.queue->cornerMm.x(),
                    sheet.rings->centreY - c.queue->cornerMm.y());
    }
}

// The calibration page, on every paper, at 1:1 from the printable corner: its rulers 150 mm.
TEST_F(PrintCli, TheCalibrationPageIsTrueOnEveryPaper)
{
    constexpr int kDpi = 1200;
    std::size_t jobs = 0;
    // Each queue comes once, so no device file has to be removed between runs.
    for (const TestQueue* queue : {&kLetterMarginsQueue, &kLegalQueue, &kExactA4Queue}) {
        SCOPED_TRACE(queue->name);
        const QString name = QString::fromUtf8(queue->name);
        const Outcome run = Print({QStringLiteral("--printer"), name, QStringLiteral("--calibration-page")});
        ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
        ASSERT_TRUE(m_cups.WaitForJobs(++jobs)) << m_cups.ErrorLog().toStdString();
        const std::vector<QString> pages =
            RasteriseWithGhostscript(m_cups.DeviceFile(name), kDpi, m_dir.filePath(QStringLiteral("calibration-%1").arg(jobs)));
        ASSERT_EQ(pages.size(), 1u);
        // A Legal page at 1200 dpi is 10200 x 16800 pixels, about 685 MB at four bytes each, and
        // Qt's image reader can refuse an image of that size. The limit therefore has to be set
        // before the page is loaded.
        const ImageAllocationLimit limit(4096);
        const QImage page = QImage(pages.front()).convertToFormat(QImage::Format_Grayscale8);
        // top is where the sheet begins in the image, in millimetres. It is added to vertical
        // positions only; horizontally the sheet is taken to start at the image's left edge.
        const double top = view_support::SheetTopInImage(page.height() * 25.4 / kDpi, queue->sheetMm.height());
        // Millimetres become pixels here: a corner 5 mm in is 5 / 25.4 * 1200 = 236.2, so pixel
        // 236. The crop keeps the full page size, so with a corner inside the page it runs past
        // the right and bottom edges, where QImage::copy fills in zeros, black in this format.
        const QImage area = page.copy(int(std::lround(queue->cornerMm.x() / 25.4 * kDpi)),
                                      int(std::lround((queue->cornerMm.y() + top) / 25.4 * kDpi)), page.width(), page.height());
        const QSizeF rulers = view_support::CalibrationRulerLengths(area, kDpi);
        std::printf("%s: rulers %.4f x %.4f mm\n", queue->name, rulers.width(), rulers.height());
        // 0.02 mm in 150 is about one part in 7500; a scale wrong by a tenth of a percent would
        // give 150.15 mm and fail.
        EXPECT_NEAR(rulers.width(), 150.0, 0.02);
        EXPECT_NEAR(rulers.height(), 150.0, 0.02);
    }
}

// A sheet of reticles printed: as many pages as its layout on the queue's printable area
// needs, and on every page the first cell's reticle where the single page has its own, 30 mm
// from the printable area's corner, at true size.
TEST_F(PrintCli, ASheetOfYearsFillsThePaperOfItsQueue)
{
    // The number of pages is not written here but worked out below, from the years, the outer
    // diameter and the queue's area.
    const struct {
        const TestQueue* queue;
        const char* years;
        const char* outer;
        double outerMm;
    } cases[] = {{&kMarginsQueue, "2026-2035", "20", 20},
                 {&kMarginsQueue, "2026-2050", "40", 40},
                 {&kLetterMarginsQueue, "2026-2050", "30", 30},
                 {&kLegalQueue, "2026-2050", "30", 30},
                 {&kExactA4Queue, "2026-2050", "30", 30}};
    constexpr int kDpi = 1200;
    std::size_t jobs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.queue->name) + " " + c.years + ", outer " + c.outer);
        const QString queue = QString::fromUtf8(c.queue->name);
        // The margins queue prints twice in this loop, and its first sheet must not be measured as
        // its second.
        QFile::remove(m_cups.DeviceFile(queue));
        const Outcome run = Print({QStringLiteral("--printer"), queue, QStringLiteral("--years"), QString::fromUtf8(c.years),
                                   QStringLiteral("--focal"), QStringLiteral("300"), QStringLiteral("--inner"),
                                   QStringLiteral("15"), QStringLiteral("--outer"), QString::fromUtf8(c.outer)});
        ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
        ASSERT_TRUE(m_cups.WaitForJobs(++jobs)) << m_cups.ErrorLog().toStdString();
        const PrivateCupsServer::Job job = m_cups.Jobs().back();
        EXPECT_TRUE(job.completed) << m_cups.ErrorLog().toStdString();
        EXPECT_EQ(job.queue, queue);

        // The layout the sheet must have on this queue's printable area.
        const QStringList years = QString::fromUtf8(c.years).split('-');
        // Both ends count: 2026-2035 is 2035 - 2026 + 1 = 10 reticles.
        const int count = years[1].toInt() - years[0].toInt() + 1;
        // The layout works in hundredths of a millimetre. Rounding down keeps it from being given
        // more room than the printable area has: 199.996 mm becomes 19999, not 20000.
        const auto side = std::int32_t(std::floor(c.queue->areaMm.width() * 100));
        const auto height = std::int32_t(std::floor(c.queue->areaMm.height() * 100));
        // One diameter for each year, all equal: 30 mm is 3000. The pair {3000, 3000} is the same
        // 30 mm from the printable corner that the expected centres below start from.
        const ReticleSheetLayout layout =
            LayOutReticleSheet(std::vector<std::int32_t>(count, std::int32_t(c.outerMm * 100)), side, height, {3000, 3000});
        ASSERT_GE(layout.pageCount, 1);
        EXPECT_EQ(view_support::PdfInfoField(m_cups.SpooledDocument(job.id), QStringLiteral("Pages")),
                  QString::number(layout.pageCount));

        const std::vector<QString> pages =
            RasteriseWithGhostscript(m_cups.DeviceFile(queue), kDpi, m_dir.filePath(QStringLiteral("years-%1").arg(jobs)));
        // The pages are indexed by cell.page below, so a missing one has to stop the test here.
        ASSERT_EQ(int(pages.size()), layout.pageCount);
        const ImageAllocationLimit limit(4096);
        // On every page its first cell, and on the first its last (at the far corner of the
        // paper), each measured inside the cell, clear of its cut marks.
        std::vector<SheetCell> measured;
        // A cell is taken when its page differs from that of the last one taken. This gives one
        // cell a page as long as the layout lists its cells page by page.
        for (const SheetCell& cell : layout.cells)
            if (measured.empty() || cell.page != measured.back().page)
                measured.push_back(cell);
        // Searching from the end, the first match is the last cell of page 0. If that page holds a
        // single cell, it is simply measured twice.
        const SheetCell lastOnFirst = *std::find_if(layout.cells.rbegin(), layout.cells.rend(),
                                                    [](const SheetCell& cell) { return cell.page == 0; });
        measured.push_back(lastOnFirst);
        const double cellMm = layout.cellSide / 100.0;
        for (const SheetCell& cell : measured) {
            SCOPED_TRACE(QStringLiteral("page %1, cell at (%2, %3)").arg(cell.page + 1).arg(cell.offset.x).arg(cell.offset.y).toStdString());
            const QImage page(pages[std::size_t(cell.page)]);
            const double top = view_support::SheetTopInImage(page.height() * 25.4 / kDpi, c.queue->sheetMm.height());
            // A cell's offset counts from the first cell's centre, not from the paper: an offset
            // of 4200 puts the centre at 30 + 42 = 72 mm from the printable corner.
            const QPointF centre = c.queue->cornerMm + QPointF(30.0 + cell.offset.x / 100.0, 30.0 + cell.offset.y / 100.0);
            // The crop stays 1 mm inside the cell on each side. A 42 mm cell gives a 40 mm crop,
            // starting 20 mm left of and above the centre and 1890 pixels wide.
            const QPointF from = centre - QPointF(cellMm / 2 - 1.0, cellMm / 2 - 1.0);
            const int cropSide = int(std::lround((cellMm - 2.0) / 25.4 * kDpi));
            const QImage inside = page.copy(int(std::lround(from.x() / 25.4 * kDpi)),
                                            int(std::lround((from.y() + top) / 25.4 * kDpi)), cropSide, cropSide);
            // The crop starts on a whole pixel, up to 0.011 mm from the place asked for, which
            // would use up half the tolerance. So the real start is worked back from the pixel: 15
            // mm is 708.66 pixels, the crop starts at 709, and that is 15.007 mm.
            const double cropX = std::lround(from.x() / 25.4 * kDpi) * 25.4 / kDpi;
            // top is taken off again, which leaves cropY measured from the sheet's corner, as
            // centre is.
            const double cropY = std::lround((from.y() + top) / 25.4 * kDpi) * 25.4 / kDpi - top;
            const std::optional<view_support::RingMeasure> rings = view_support::MeasureRings(inside, kDpi);
            ASSERT_TRUE(rings.has_value());
            EXPECT_NEAR(cropX + rings->centreX, centre.x(), 0.02);
            EXPECT_NEAR(cropY + rings->centreY, centre.y(), 0.02);
            EXPECT_NEAR(rings->outerWidth, c.outerMm, 0.02);
            EXPECT_NEAR(rings->outerHeight, c.outerMm, 0.02);
        }
        std::printf("%s %s outer %s: %d x %d cells a page, %d page(s)\n", c.queue->name, c.years, c.outer, layout.columns,
                    layout.rows, layout.pageCount);
    }
}

// --export and --print in one run do both jobs in one process and end: the file is written,
// then the page printed; with --stars the JSON comes first. A run that does not end within
// its bound is killed and fails here.
TEST_F(PrintCli, ExportAndPrintInOneRun)
{
    const struct {
        const char* file;
        bool stars;
    } cases[] = {{"r.svg", false}, {"r.png", true}, {"r.pdf", false}};
    std::size_t jobs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = m_dir.filePath(QString::fromLatin1(c.file));
        // The positions matter, because --dpi and its value are removed by index below. They stand
        // at 5 and 6, and --stars is appended after them.
        QStringList args = {QStringLiteral("--export"), file, QStringLiteral("--print"), QStringLiteral("--printer"),
                            QString::fromUtf8(kFullSheetQueue.name), QStringLiteral("--dpi"), QStringLiteral("300")};
        if (c.stars)
            args << QStringLiteral("--stars");
        // Only the PNG export keeps a resolution. An argument added ahead of --dpi would shift the
        // pair and this index with it.
        if (!file.endsWith(QLatin1String(".png")))
            args.remove(5, 2);
        // Quarnel() is not used here: it does not return standard output, and this run has a
        // shorter time limit of its own.
        QProcess process;
        QProcessEnvironment env = m_cups.ClientEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QUARNEL1_PATH), args);
        const bool ended = process.waitForFinished(20000);
        // The second wait collects the killed child before the ASSERT below leaves the test.
        if (!ended) {
            process.kill();
            process.waitForFinished(5000);
        }
        ASSERT_TRUE(ended) << "the run did not end";
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        // QFileInfo gives size 0 for a file that does not exist, so this one check covers a
        // missing file and an empty one.
        EXPECT_GT(QFileInfo(file).size(), 0);
        // Comparing with c.stars tests both ways: the JSON must open standard output with --stars,
        // and must not without it.
        EXPECT_EQ(process.readAllStandardOutput().startsWith("{\"year\":"), c.stars);
        ASSERT_TRUE(m_cups.WaitForJobs(++jobs)) << m_cups.ErrorLog().toStdString();
        EXPECT_TRUE(m_cups.Jobs().back().completed) << m_cups.ErrorLog().toStdString();
    }
}

// The night's card: one page named after it on the queue's printable area, its table beside
// the view, and the night's own place and zone.
TEST_F(PrintCli, TheNightsCardIsOnePage)
{
    const QString queue = QString::fromUtf8(kMarginsQueue.name);
    // The night runs past midnight, so start and end fall on different dates.
    const Outcome run = Print({QStringLiteral("--printer"), queue, QStringLiteral("--sky"), QStringLiteral("--longitude"),
                               QStringLiteral("2.3522"), QStringLiteral("--latitude"), QStringLiteral("48.8566"),
                               QStringLiteral("--tz"), QStringLiteral("Europe/Paris"), QStringLiteral("--at"),
                               QStringLiteral("2026-12-22T21:00"), QStringLiteral("--until"), QStringLiteral("2026-12-23T09:00")});
    ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
    ASSERT_TRUE(m_cups.WaitForJobs(1)) << m_cups.ErrorLog().toStdString();
    const PrivateCupsServer::Job job = m_cups.Jobs().back();
    EXPECT_TRUE(job.completed) << m_cups.ErrorLog().toStdString();
    EXPECT_EQ(job.title, QStringLiteral("La nuit au viseur polaire"));
    const QString spooled = m_cups.SpooledDocument(job.id);
    EXPECT_EQ(view_support::PdfInfoField(spooled, QStringLiteral("Pages")), QStringLiteral("1"));
    QProcess text;
    // The dash sends the text to standard output. pdftotext has to be installed, or the wait below
    // fails and ends the test.
    text.start(QStringLiteral("pdftotext"), {spooled, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(words.contains(QStringLiteral("Europe/Paris"))) << words.toStdString();
    // The times are looked for anywhere in the page's text, so this shows that both ends of the
    // night are printed, not where.
    EXPECT_TRUE(words.contains(QStringLiteral("21:00"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("09:00"))) << words.toStdString();
}

// Without --printer the job goes to the server's default queue.
TEST_F(PrintCli, WithoutAPrinterNameTheDefaultPrinterPrints)
{
    QString error;
    ASSERT_TRUE(m_cups.SetDefault(kMarginsQueue.name, &error)) << error.toStdString();
    // --print is the only argument, so nothing on the command line names a queue.
    const Outcome run = Print({});
    ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
    ASSERT_TRUE(m_cups.WaitForJobs(1));
    const std::vector<PrivateCupsServer::Job> jobs = m_cups.Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].queue, QString::fromUtf8(kMarginsQueue.name));
    EXPECT_TRUE(jobs[0].completed);
    EXPECT_FALSE(QFileInfo::exists(m_cups.DeviceFile(kFullSheetQueue.name)));
}

// No printer to be had, an unknown queue, a queue that refuses the job: one French line that
// names the printer and the reason, exit 3, and no job anywhere.
TEST_F(PrintCli, APrinterThatCannotPrintIsOneLineAndExitThree)
{
    QString error;
    // The queue still exists on the server but takes no jobs, so its message must differ from the
    // one for an unknown name.
    ASSERT_TRUE(m_cups.RejectJobs(kFullSheetQueue.name, &error)) << error.toStdString();
    QProcessEnvironment noServer = m_cups.ClientEnvironment();
    // Nothing is ever created at this path, so a connection to it fails at once, unlike one to a
    // server that accepts and stays silent.
    noServer.insert(QStringLiteral("CUPS_SERVER"), m_dir.filePath(QStringLiteral("no-server.sock")));
    const struct {
        const char* what;
        QStringList args;
        QProcessEnvironment env;
        QString line;
    } cases[] = {
        {"no default printer", {}, m_cups.ClientEnvironment(),
         QStringLiteral("quarnel1: imprimante par défaut\u00a0: aucune n'est définie (--printer NOM en choisit une)")},
        {"unknown queue", {QStringLiteral("--printer"), QStringLiteral("nulle-part")}, m_cups.ClientEnvironment(),
         QStringLiteral("quarnel1: imprimante «\u00a0nulle-part\u00a0»\u00a0: cette file d'impression n'existe pas")},
        {"queue refusing jobs", {QStringLiteral("--printer"), QString::fromUtf8(kFullSheetQueue.name)}, m_cups.ClientEnvironment(),
         QStringLiteral("quarnel1: imprimante «\u00a0plein\u00a0»\u00a0: la file d'impression n'accepte pas de travaux")},
        {"no server", {QStringLiteral("--printer"), QString::fromUtf8(kMarginsQueue.name)}, noServer,
         QStringLiteral("quarnel1: imprimante «\u00a0marges\u00a0»\u00a0: le serveur d'impression «\u00a0%1\u00a0» ne répond pas")
             .arg(m_dir.filePath(QStringLiteral("no-server.sock")))},
        {"no server, default printer", {}, noServer,
         QStringLiteral("quarnel1: imprimante par défaut\u00a0: le serveur d'impression «\u00a0%1\u00a0» ne répond pas")
             .arg(m_dir.filePath(QStringLiteral("no-server.sock")))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case brings its own environment, which Print() could not pass on.
        const Outcome run = Quarnel(QStringList{QStringLiteral("--print")} + c.args, c.env);
        EXPECT_EQ(run.exitCode, 3);
        // Comparing the whole list checks the wording, the no-break spaces and that there is just
        // one line.
        EXPECT_EQ(run.errorLines, QStringList{c.line});
    }
    EXPECT_TRUE(m_cups.Jobs().empty());
    EXPECT_FALSE(QFileInfo::exists(m_cups.DeviceFile(kFullSheetQueue.name)));
    EXPECT_FALSE(QFileInfo::exists(m_cups.DeviceFile(kMarginsQueue.name)));
}

// The checks come first, as for --export: refused parameters or a usage error print nothing.
TEST_F(PrintCli, RefusedParametersAndUsageErrorsPrintNothing)
{
    // "plein" is the name of kFullSheetQueue, which accepts jobs in this test. What stops these
    // runs must be the program's own checks: exit 1 for a refused value, 2 for a command line that
    // makes no sense.
    const struct {
        QStringList args;
        int exitCode;
        QString line;
    } cases[] = {
        {{QStringLiteral("--print"), QStringLiteral("--printer"), QStringLiteral("plein"), QStringLiteral("--year"), QStringLiteral("3000")},
         1, QStringLiteral("Réticule: L'année doit être comprise entre 1900 et 2050 !")},
        {{QStringLiteral("--print"), QStringLiteral("--printer")}, 2, QStringLiteral("quarnel1: l'option --printer attend une valeur")},
        {{QStringLiteral("--printer"), QStringLiteral("plein")}, 2, QStringLiteral("quarnel1: --printer ne sert qu'avec --print, --calibrate ou --calibration-page")},
        {{QStringLiteral("--export"), QStringLiteral("r.pdf"), QStringLiteral("--printer"), QStringLiteral("plein")}, 2,
         QStringLiteral("quarnel1: --printer ne sert qu'avec --print, --calibrate ou --calibration-page")},
        {{QStringLiteral("--print=oui")}, 2, QStringLiteral("quarnel1: l'option --print ne prend pas de valeur")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome run = Quarnel(c.args, m_cups.ClientEnvironment());
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.errorLines, QStringList{c.line});
    }
    EXPECT_TRUE(m_cups.Jobs().empty());
}

// A print server of the test's own on a Unix socket in a temporary folder: it takes every
// connection, then never answers, or answers each request with bytes that are not HTTP.
class FakePrintServer {
public:
    enum class Manner { Silent, Junk };

    // A failed socket, bind or listen is not reported from here: no thread starts and Listening()
    // stays false, so a test has to ask it first.
    explicit FakePrintServer(Manner manner) : m_manner(manner)
    {
        m_path = m_dir.filePath(QStringLiteral("cups.sock"));
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The structure starts zeroed and the last byte is never written, so the path ends in a
        // null.
        std::strncpy(address.sun_path, QFile::encodeName(m_path).constData(), sizeof address.sun_path - 1);
        // Each call is made only if the one before it worked. Once listen() has succeeded clients
        // can connect, even before the thread reaches its first accept.
        m_listening = m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
                      && ::listen(m_socket, 16) == 0;
        if (m_listening)
            m_thread = std::thread([this] { Serve(); });
    }
    ~FakePrintServer()
    {
        // The order matters: the thread must have ended before its list of connections is read and
        // before the socket it polls is closed.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        for (int connection : m_connections)
            ::close(connection);
        if (m_socket >= 0)
            ::close(m_socket);
    }
    bool Listening() const { return m_listening; }
    QString Path() const { return m_path; }

private:
    void Serve()
    {
        while (!m_stop) {
            pollfd ready{m_socket, POLLIN, 0};
            // Waiting 50 ms at a time lets the idle loop notice m_stop soon; a blocking accept
            // would leave the destructor stuck in join().
            if (::poll(&ready, 1, 50) <= 0)
                continue;
            // Close-on-exec keeps the connection out of the programs the test starts, where an
            // inherited copy would hold it open.
            const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            if (m_manner == Manner::Junk) {
                char request[4096];
                pollfd readable{connection, POLLIN, 0};
                // The junk is sent only once some of a request has been read, so it comes as an
                // answer. A client that sends nothing for two seconds gets none.
                if (::poll(&readable, 1, 2000) > 0 && ::read(connection, request, sizeof request) > 0) {
                    const char junk[] = "\x01\x02 ceci n'est pas du HTTP\r\n\r\n";
                    // The size less one leaves out the string's final null. The result is not
                    // used, since the client may already have gone.
                    [[maybe_unused]] const ssize_t written = ::write(connection, junk, sizeof junk - 1);
                }
            }
            // The connection is kept open, in both manners, until the destructor runs. Closing it
            // would tell the client that the answer had ended, which is not the same as silence.
            m_connections.push_back(connection);
        }
    }

    Manner m_manner;
    QTemporaryDir m_dir;
    QString m_path;
    int m_socket = -1;
    bool m_listening = false;
    // Atomic because the destructor sets it while the thread is reading it.
    std::atomic<bool> m_stop = false;
    // Only the thread adds to this, and the destructor reads it after join(), so it needs no lock.
    std::vector<int> m_connections;
    std::thread m_thread;
};

// Every wait on the print server is bounded: one that takes the connection and never answers,
// or answers junk, is named with what it did, in a few seconds, and nothing is printed.
TEST(PrintCliServer, AServerThatDoesNotAnswerProperlyIsNamed)
{
    const struct {
        FakePrintServer::Manner manner;
        const char* what;
    } cases[] = {{FakePrintServer::Manner::Silent, "ne répond pas"},
                 {FakePrintServer::Manner::Junk, "répond de façon incompréhensible"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakePrintServer server(c.manner);
        ASSERT_TRUE(server.Listening());
        // The server is met both when a queue is named and when the default has to be asked for,
        // and each way has its own opening words in the message.
        for (const QStringList& printer : {QStringList{QStringLiteral("--printer"), QStringLiteral("file")}, QStringList{}}) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("CUPS_SERVER"), server.Path());
            QElapsedTimer clock;
            clock.start();
            const Outcome run = Quarnel(QStringList{QStringLiteral("--print")} + printer, env);
            // This is the limit on the program. The 60 seconds in Quarnel() only keep a stuck run
            // from holding up the test.
            EXPECT_LT(clock.elapsed(), 15000);
            EXPECT_EQ(run.exitCode, 3);
            ASSERT_EQ(run.errorLines.size(), 1) << run.errorLines.join('\n').toStdString();
            // Passing both values in one arg() call replaces them in a single pass, so a percent
            // sign in the path is not taken for a place marker.
            const QString expected = QStringLiteral("le serveur d'impression «\u00a0%1\u00a0» %2").arg(server.Path(), QString::fromUtf8(c.what));
            EXPECT_TRUE(run.errorLines[0].endsWith(expected)) << run.errorLines[0].toStdString();
            EXPECT_TRUE(run.errorLines[0].startsWith(printer.isEmpty() ? QStringLiteral("quarnel1: imprimante par défaut\u00a0: ")
                                                                       : QStringLiteral("quarnel1: imprimante «\u00a0file\u00a0»\u00a0: ")))
                << run.errorLines[0].toStdString();
        }
    }
}

}  // namespace
