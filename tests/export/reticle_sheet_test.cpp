// A sheet of reticles exported to PDF and rasterised (exported here and by the command line's
// --years): each cell is, pixel for pixel, the single export of its parameters moved by the
// cell's shift, the cut marks stand on the cells'
// corners, and one reticle is the single page itself.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <vector>

#include "ComputeReticle.h"
#include "PdfPages.h"
#include "ReticleSheet.h"
#include "scoped_state.h"
#include "view_support.h"

namespace {

// The sheets are rasterised on the PDF's own grid, where the cells' shifts are whole pixels.
constexpr double kDpi = kPdfResolution;

int Px(double mm, double dpi = kDpi)
{
    return int(std::lround(mm / 25.4 * dpi));
}

ScopeSettingsRecord Checked(int year, int focal)
{
    ReticleFields fields = DefaultReticleFields(year);
    fields.m_focalLength = focal;
    const ReticleOutcome outcome = ComputeReticleFromFields(ScopeSettingsRecord{}, fields);
    EXPECT_TRUE(outcome.completed);
    return outcome.settings;
}

// A rectangle of a PDF page (pixels from its top-left corner at dpi) rasterised by pdftoppm,
// with smooth edges or, for pixels that are ink or not, without.
enum class Edges { Smooth, Sharp };

QImage Rasterise(const QString& pdf, int page, QRect pixels, const QString& prefix, Edges edges = Edges::Smooth,
                 double dpi = kDpi)
{
    QProcess process;
    const QString antialias = edges == Edges::Smooth ? QStringLiteral("yes") : QStringLiteral("no");
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-aa"), antialias, QStringLiteral("-aaVector"), antialias, QStringLiteral("-r"),
                   QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                   QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                   QStringLiteral("-x"), QString::number(pixels.x()), QStringLiteral("-y"), QString::number(pixels.y()),
                   QStringLiteral("-W"), QString::number(pixels.width()), QStringLiteral("-H"),
                   QString::number(pixels.height()), pdf, prefix});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    // A sheet at the PDF's resolution is past Qt's default image allocation limit.
    const ImageAllocationLimit limit(1024);
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// The command line's export of path with args.
void ExportWithCommandLine(const QString& path, const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(QUARNEL1_PATH), QStringList{QStringLiteral("--export"), path} + args);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// The single export of the command line.
QString ExportSingle(const QString& folder, int year, int focal)
{
    const QString path = folder + QStringLiteral("/single-%1.pdf").arg(year);
    ExportWithCommandLine(path, {QStringLiteral("--year"), QString::number(year), QStringLiteral("--focal"), QString::number(focal)});
    return path;
}

// A cell of the sheet, its top-left pixel at origin, against the same square of a single page,
// but for the corners where the cut marks are.
struct CellDifference {
    int differing = 0;
    int largest = 0;
    int dark = 0;
    QPoint first{-1, -1};
};

CellDifference CompareCell(const QImage& single, const QImage& sheet, QPoint origin, int markReach)
{
    CellDifference d;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x) {
            const bool nearCornerX = x < markReach || x >= single.width() - markReach;
            const bool nearCornerY = y < markReach || y >= single.height() - markReach;
            if (nearCornerX && nearCornerY)
                continue;
            const int a = single.constScanLine(y)[x];
            const int b = sheet.constScanLine(origin.y() + y)[origin.x() + x];
            if (a != b && d.differing++ == 0)
                d.first = {x, y};
            d.largest = std::max(d.largest, std::abs(a - b));
            d.dark += a < 128 ? 1 : 0;
        }
    return d;
}

bool Dark(const QImage& image, int x, int y)
{
    return image.constScanLine(y)[x] < 128;
}

// A sheet of ten years: three of its cells stand for all, the first, the first after the row
// break and the last of the page, each against the single export of its year.
TEST(ReticleSheet, ThreeOfTenYearsEachCellIsItsSingleExportMoved)
{
    view_support::Application();
    QTemporaryDir folder;
    std::vector<ScopeSettingsRecord> records;
    for (int year = 2026; year <= 2035; ++year)
        records.push_back(Checked(year, 300));
    const QString sheet = folder.filePath(QStringLiteral("sheet.pdf"));
    QString reason;
    ASSERT_TRUE(ExportReticleSheet(sheet, records, {}, &reason)) << reason.toStdString();
    EXPECT_EQ(view_support::PdfInfoField(sheet, QStringLiteral("Pages")), QStringLiteral("1"));

    const ReticleSheetLayout layout = LayOutSheetOf(records, {21000, 29700});
    ASSERT_EQ(layout.cellSide, 3000);  // the 20 mm outer ring and 10 mm
    // The first cell, 15 mm to 45 mm on both axes about the single page's centre; cut marks
    // within an arm of its corners.
    const QRect firstCell(QPoint(Px(15), Px(15)), QPoint(Px(45) - 1, Px(45) - 1));
    const int markReach = Px((kCutMarkArm + kCutMarkWidth) / 100.0) + 2;
    ASSERT_LT(std::size_t(layout.columns), records.size() - 1);
    const std::size_t compared[] = {0, std::size_t(layout.columns), records.size() - 1};
    std::map<std::size_t, QString> singles;
    for (const std::size_t i : compared)
        singles[i] = ExportSingle(folder.path(), records[i].year, 300);

    // The same sheet from the command line: `--export s.pdf --years 2026-2035 --focal 300`.
    const QString commandLineSheet = folder.filePath(QStringLiteral("years.pdf"));
    ExportWithCommandLine(commandLineSheet, {QStringLiteral("--years"), QStringLiteral("2026-2035"),
                                             QStringLiteral("--focal"), QStringLiteral("300")});
    EXPECT_EQ(view_support::PdfInfoField(commandLineSheet, QStringLiteral("Pages")), QStringLiteral("1"));

    // Rasterised with sharp edges and with smooth ones, every pixel of a cell of either sheet is
    // its single page's. Each cell is rasterised on its own, on the grid of the whole page.
    for (const Edges edges : {Edges::Sharp, Edges::Smooth}) {
        SCOPED_TRACE(edges == Edges::Sharp ? "sharp edges" : "smooth edges");
        const QString name = edges == Edges::Sharp ? QStringLiteral("sharp") : QStringLiteral("smooth");
        for (const std::size_t i : compared) {
            SCOPED_TRACE(records[i].year);
            const QPoint shift = SheetCellShift(layout.cells[i], kPdfResolution);
            EXPECT_EQ(shift, QPoint(Px(layout.cells[i].offset.x / 100.0), Px(layout.cells[i].offset.y / 100.0)));
            const QImage single =
                Rasterise(singles[i], 1, firstCell, folder.filePath(name + QString::number(records[i].year)), edges);
            ASSERT_EQ(single.size(), firstCell.size());
            for (const QString& pdf : {sheet, commandLineSheet}) {
                SCOPED_TRACE(pdf == sheet ? "sheet exported" : "sheet of the command line");
                const QString prefix = folder.filePath(QStringLiteral("%1-%2-%3").arg(name).arg(i).arg(pdf == sheet));
                const QImage cell = Rasterise(pdf, 1, firstCell.translated(shift), prefix, edges);
                ASSERT_EQ(cell.size(), firstCell.size());
                const CellDifference d = CompareCell(single, cell, QPoint(0, 0), markReach);
                EXPECT_GT(d.dark, 10000);  // a reticle was there to compare
                EXPECT_EQ(d.differing, 0) << "first at (" << d.first.x() << ", " << d.first.y() << ") of the cell, by "
                                          << d.largest;
            }
        }
    }

    // A cross on every corner of the cells used, and on nothing else: row 2 ends after four.
    const QRect sheetArea(0, 0, Px(200), Px(80));
    const QImage sheetImage = Rasterise(sheet, 1, sheetArea, folder.filePath(QStringLiteral("marks")));
    ASSERT_EQ(layout.cutMarks.size(), 1u);
    EXPECT_EQ(layout.cutMarks[0].size(), 7u + 7u + 5u);
    for (const SheetPoint& mark : layout.cutMarks[0]) {
        SCOPED_TRACE(testing::Message() << mark.x << ", " << mark.y);
        const int x = Px(mark.x / 100.0), y = Px(mark.y / 100.0);
        const int reach = Px(kCutMarkArm / 100.0) - 3;
        EXPECT_TRUE(Dark(sheetImage, x - reach, y) && Dark(sheetImage, x + reach, y));
        EXPECT_TRUE(Dark(sheetImage, x, y - reach) && Dark(sheetImage, x, y + reach));
        EXPECT_FALSE(Dark(sheetImage, x - reach - 12, y) || Dark(sheetImage, x, y + reach + 12));
    }
    // Below the second row, where a third would begin, the page is blank.
    for (int y = Px(78); y < sheetImage.height(); ++y)
        for (int x = 0; x < sheetImage.width(); ++x)
            ASSERT_FALSE(Dark(sheetImage, x, y)) << x << ", " << y;
}


TEST(ReticleSheet, OneReticleIsTheSingleExportsPage)
{
    view_support::Application();
    QTemporaryDir folder;
    const ScopeSettingsRecord record = Checked(2030, 300);
    const QString sheet = folder.filePath(QStringLiteral("one.pdf"));
    QString reason;
    ASSERT_TRUE(ExportReticleSheet(sheet, {&record, 1}, {}, &reason)) << reason.toStdString();
    const QString single = ExportSingle(folder.path(), 2030, 300);

    // The same bytes but for the moment each was made.
    const auto bytes = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray all = file.readAll();
        const qsizetype at = all.indexOf("/CreationDate (D:");
        EXPECT_GE(at, 0);
        return all.left(at) + all.mid(all.indexOf(')', at) + 1);
    };
    EXPECT_EQ(bytes(sheet), bytes(single));
    const QRect page(0, 0, Px(210, 300), Px(297, 300));
    const QImage sheetPage = Rasterise(sheet, 1, page, folder.filePath(QStringLiteral("a")), Edges::Smooth, 300);
    EXPECT_FALSE(sheetPage.isNull());
    EXPECT_EQ(sheetPage, Rasterise(single, 1, page, folder.filePath(QStringLiteral("b")), Edges::Smooth, 300));
}

// The cells are as wide as the largest outer ring as it is drawn, odd diameters included, and
// 10 mm more.
TEST(ReticleSheet, CellsAreTheLargestOuterRingAndTenMillimetres)
{
    const struct {
        std::vector<int> outerDiameters;
        std::int32_t cellSide;
    } cases[] = {{{20}, 3000}, {{35}, 4500}, {{20, 35, 30}, 4500}, {{21, 20}, 3100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outerDiameters.size() << " rings, the first " << c.outerDiameters[0] << " mm");
        std::vector<ScopeSettingsRecord> records;
        for (const int outer : c.outerDiameters) {
            ReticleFields fields = DefaultReticleFields(2030);
            fields.m_outerDiameter = outer;
            const ReticleOutcome outcome = ComputeReticleFromFields(ScopeSettingsRecord{}, fields);
            ASSERT_TRUE(outcome.completed) << outer;
            records.push_back(outcome.settings);
        }
        EXPECT_EQ(LayOutSheetOf(records, {21000, 29700}).cellSide, c.cellSide);
    }
}

TEST(ReticleSheet, MoreThanAPageHoldsGoesToFurtherPages)
{
    view_support::Application();
    QTemporaryDir folder;
    // 40 mm rings: cells of 50 mm, four across and five down an A4 page.
    ReticleFields fields = DefaultReticleFields(2030);
    fields.m_outerDiameter = 40;
    const ReticleOutcome outcome = ComputeReticleFromFields(ScopeSettingsRecord{}, fields);
    ASSERT_TRUE(outcome.completed);
    const std::vector<ScopeSettingsRecord> records(21, outcome.settings);
    const QString sheet = folder.filePath(QStringLiteral("two.pdf"));
    QString reason;
    ASSERT_TRUE(ExportReticleSheet(sheet, records, {}, &reason)) << reason.toStdString();
    EXPECT_EQ(view_support::PdfInfoField(sheet, QStringLiteral("Pages")), QStringLiteral("2"));
    // Page 2 holds the 21st alone, in the first cell, with its four marks: its rings measure
    // as the single page's, 30 mm in.
    constexpr double kMeasureDpi = 600;
    const QImage second = Rasterise(sheet, 2, QRect(0, 0, Px(100, kMeasureDpi), Px(100, kMeasureDpi)),
                                    folder.filePath(QStringLiteral("p2")), Edges::Smooth, kMeasureDpi);
    const int inside = Px(6, kMeasureDpi), across = Px(48, kMeasureDpi);
    const std::optional<view_support::RingMeasure> rings =
        view_support::MeasureRings(second.copy(inside, inside, across, across), kMeasureDpi);
    ASSERT_TRUE(rings.has_value());
    EXPECT_NEAR(rings->centreX + 6, 30.0, 0.05);
    EXPECT_NEAR(rings->centreY + 6, 30.0, 0.05);
    EXPECT_NEAR(rings->outerWidth, 40.0, 0.05);
    for (const QPoint corner : {QPoint(5, 5), QPoint(55, 5), QPoint(5, 55), QPoint(55, 55)})
        EXPECT_TRUE(Dark(second, Px(corner.x() + 1.5, kMeasureDpi), Px(corner.y(), kMeasureDpi)));
    EXPECT_FALSE(Dark(second, Px(85, kMeasureDpi), Px(55, kMeasureDpi)));  // no second cell
}

TEST(ReticleSheet, ASheetThatCannotBeMadeIsRefusedAndNothingWritten)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("none.pdf"));
    QString reason;
    EXPECT_FALSE(ExportReticleSheet(path, {}, {}, &reason));
    EXPECT_EQ(reason, QStringLiteral("aucun réticule à mettre sur la feuille"));
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
