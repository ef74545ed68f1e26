// The mirrored paper pass on the PNG export: every pixel of the drawing at its reflected place
// about the reticle centre, the labels with it, and nothing changed when no mirror is asked; on
// a sheet, each reticle reflected about its own centre.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <utility>
#include <vector>

#include "ComputeReticle.h"
#include "PdfPages.h"
#include "ReticleExport.h"
#include "ReticleSheet.h"
#include "view_support.h"

namespace {

// The PNG file exported with these settings, read back.
QImage Png(const PngSettings& settings)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("reticle.png"));
    QString reason;
    EXPECT_TRUE(ExportReticle(path, ExportFormat::Png, ScopeSettings, settings, &reason)) << reason.toStdString();
    return QImage(path).convertToFormat(QImage::Format_Grayscale8);
}

// How image a compares with image b reflected left to right: the pixels whose grey differs by
// more than tolerance, and the dark pixels of either with no dark pixel next to their place
// in the other (a figure drawn elsewhere).
struct Difference {
    int beyond = 0;
    int misplaced = 0;
    QPoint first{-1, -1};
};

bool DarkNear(const QImage& image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < image.width() && ny < image.height() && image.constScanLine(ny)[nx] < 128)
                return true;
        }
    return false;
}

Difference CompareReflected(const QImage& a, const QImage& b, int tolerance)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int reflected = a.width() - 1 - x;
            const int greyA = a.constScanLine(y)[x], greyB = b.constScanLine(y)[reflected];
            d.beyond += std::abs(greyA - greyB) > tolerance ? 1 : 0;
            if ((greyA < 128 && !DarkNear(b, reflected, y)) || (greyB < 128 && !DarkNear(a, x, y)))
                if (d.misplaced++ == 0)
                    d.first = {x, y};
        }
    return d;
}

TEST(ReticleMirror, EveryPixelLandsAtItsReflectedPlace)
{
    view_support::Application();
    // At these resolutions the centre, 30 mm in, falls on a pixel boundary: column x reflects
    // onto column side - 1 - x.
    const struct {
        int dpi;
        bool mono;
        int bandRows;
    } cases[] = {{254, false, 0}, {508, false, 37}, {508, true, 0}, {1016, false, 0}};
    for (const bool southern : {false, true}) {
        ASSERT_TRUE(view_support::ComputeSettings(2026, 300, 20, 35, southern));
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (southern ? "south, " : "north, ") << c.dpi << " dpi"
                                            << (c.mono ? ", 1 bit" : "") << ", bands of " << c.bandRows);
            const QImage plain = Png({.dpi = c.dpi, .mono = c.mono, .bandRows = c.bandRows});
            const QImage mirrored = Png({.dpi = c.dpi, .mono = c.mono, .bandRows = c.bandRows, .mirrored = true});
            ASSERT_EQ(plain.size(), mirrored.size());
            ASSERT_EQ(plain.width() % 2, 0);
            // The drawing is far from symmetric (the labels, the stars), so a reflection shows.
            EXPECT_GT(CompareReflected(plain, plain, 128).misplaced, 100);
            // Every dark pixel where the reflection puts it; the edges of a curve may be shaded
            // a little differently (in 1 bit, a pixel or two of a ring whose edge falls on a pixel's
            // middle), which changes few pixels by more than a tenth of the grey.
            const Difference d = CompareReflected(mirrored, plain, 24);
            EXPECT_EQ(d.misplaced, 0) << "first at (" << d.first.x() << ", " << d.first.y() << ")";
            EXPECT_LT(d.beyond, plain.width() * plain.height() / 5000);
            // Without the mirror, the same pixels as ever.
            EXPECT_EQ(Png({.dpi = c.dpi, .mono = c.mono, .bandRows = c.bandRows, .mirrored = false}), plain);
        }
    }
}

// The command line's PNG export, given --mirror: read back, it is the plain export reflected
// about the reticle centre, every ring, tick, star and label at its reflected place (so that the
// labels read right in a mirror), and its rings measure as before about the same centre.
TEST(ReticleMirror, TheCommandLinesMirrorIsThePlainExportReflected)
{
    const QTemporaryDir folder;
    const auto exported = [&folder](const QString& name, const QStringList& more) {
        const QString path = folder.filePath(name);
        QProcess process;
        process.start(QStringLiteral(QUARNEL1_PATH),
                      QStringList{QStringLiteral("--export"), path, QStringLiteral("--dpi"), QStringLiteral("508"),
                                  QStringLiteral("--year"), QStringLiteral("2031"), QStringLiteral("--focal"),
                                  QStringLiteral("250"), QStringLiteral("--inner"), QStringLiteral("22"),
                                  QStringLiteral("--outer"), QStringLiteral("36")}
                          + more);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QImage(path).convertToFormat(QImage::Format_Grayscale8);
    };
    for (const QStringList& more : {QStringList{}, QStringList{QStringLiteral("--south")}}) {
        SCOPED_TRACE(more.join(' ').toStdString());
        const QImage plain = exported(QStringLiteral("plain.png"), more);
        const QImage mirrored = exported(QStringLiteral("mirrored.png"), more + QStringList{QStringLiteral("--mirror")});
        ASSERT_FALSE(plain.isNull());
        ASSERT_EQ(plain.size(), mirrored.size());
        EXPECT_GT(CompareReflected(plain, plain, 128).misplaced, 100);
        const Difference d = CompareReflected(mirrored, plain, 24);
        EXPECT_EQ(d.misplaced, 0) << "first at (" << d.first.x() << ", " << d.first.y() << ")";
        EXPECT_LT(d.beyond, plain.width() * plain.height() / 5000);
        const std::optional<view_support::RingMeasure> a = view_support::MeasureRings(plain, 508);
        const std::optional<view_support::RingMeasure> b = view_support::MeasureRings(mirrored, 508);
        ASSERT_TRUE(a && b);
        EXPECT_NEAR(b->centreX, a->centreX, 0.03);
        EXPECT_NEAR(b->centreY, a->centreY, 0.03);
        EXPECT_NEAR(b->centreX, 30.0, 0.03);
        EXPECT_NEAR(b->outerWidth, 36.0, 0.06);
    }
}

TEST(ReticleMirror, TheCentreStaysWhereItIs)
{
    view_support::Application();
    ASSERT_TRUE(view_support::ComputeSettings(2026, 150, 20, 30, false));
    constexpr int kDpi = 600;
    const QImage mirrored = Png({.dpi = kDpi, .mirrored = true});
    const std::optional<view_support::RingMeasure> rings = view_support::MeasureRings(mirrored, kDpi);
    ASSERT_TRUE(rings.has_value());
    EXPECT_NEAR(rings->centreX, 30.0, 0.02);
    EXPECT_NEAR(rings->centreY, 30.0, 0.02);
    EXPECT_NEAR(rings->outerWidth, 30.0, 0.02);
}

// Where the centre falls between two pixels' edges (at 1100 dpi, 0.2 pixel left of the
// middle of the square), the labels are reflected with the rest of the drawing, about the
// centre, not moved to the pixel grid of the unmirrored image. Measured on the rows of the
// upper label, whose other lines (the ring, the cross-hair) are symmetric: the darkness's
// middle in the mirror is the plain one's reflected.
TEST(ReticleMirror, LabelsAreReflectedAboutTheCentreBetweenPixels)
{
    view_support::Application();
    ASSERT_TRUE(view_support::ComputeSettings(2026, 300, 20, 35, false));
    constexpr int kDpi = 1100;
    const double pixelsPerMm = kDpi / 25.4;
    const double centre = 30.0 * pixelsPerMm;
    const QImage plain = Png({.dpi = kDpi});
    const QImage mirrored = Png({.dpi = kDpi, .mirrored = true});
    ASSERT_EQ(plain.size(), mirrored.size());
    const auto middle = [&](const QImage& image) {
        double ink = 0.0, moment = 0.0;
        for (int y = int(centre - 9.05 * pixelsPerMm); y <= int(centre - 8.05 * pixelsPerMm); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const double dark = (255 - image.constScanLine(y)[x]) / 255.0;
                ink += dark;
                moment += dark * (x + 0.5);
            }
        return moment / ink;
    };
    const double plainMiddle = middle(plain);
    EXPECT_GT(std::abs(plainMiddle - centre), 5.0);
    EXPECT_NEAR(middle(mirrored), 2.0 * centre - plainMiddle, 0.05);
}

}  // namespace

namespace {

TEST(ReticleMirror, OnASheetEachReticleIsReflectedAboutItsOwnCentre)
{
    view_support::Application();
    QTemporaryDir folder;
    std::vector<ScopeSettingsRecord> records;
    for (const auto& [year, southern] : {std::pair(2026, false), std::pair(2031, true), std::pair(2035, false)}) {
        ReticleFields fields = DefaultReticleFields(year);
        fields.m_focalLength = 300;
        fields.m_southern = southern ? 1 : 0;
        const ReticleOutcome outcome = ComputeReticleFromFields(ScopeSettingsRecord{}, fields);
        ASSERT_TRUE(outcome.completed);
        records.push_back(outcome.settings);
    }
    constexpr double kDpi = 600.0;  // the thinnest line more than a pixel wide
    const double pixelsPerMm = kDpi / 25.4;
    QImage sheets[2];
    for (const bool mirrored : {false, true}) {
        const QString pdf = folder.filePath(mirrored ? QStringLiteral("mirrored.pdf") : QStringLiteral("plain.pdf"));
        QString reason;
        ASSERT_TRUE(ExportReticleSheet(pdf, records, {.mirrored = mirrored}, &reason)) << reason.toStdString();
        sheets[mirrored] = view_support::RasterisePdf(pdf, kDpi, 110.0, pdf).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(sheets[mirrored].isNull());
    }
    // Each 30 mm cell, less the millimetre along its edges where the cut marks lie, cut out
    // about its reticle's centre, so that its middle is the axis.
    const ReticleSheetLayout layout = LayOutSheetOf(records, {21000, 29700});
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].year);
        const QPoint shift = SheetCellShift(layout.cells[i], kPdfResolution);
        const QPointF centre = QPointF(30.0, 30.0) * pixelsPerMm + QPointF(shift) * kDpi / kPdfResolution;
        const int half = int(std::lround(14.0 * pixelsPerMm));
        const QRect cell(int(std::lround(centre.x())) - half, int(std::lround(centre.y())) - half, 2 * half, 2 * half);
        const QImage plain = sheets[0].copy(cell);
        const QImage mirrored = sheets[1].copy(cell);
        EXPECT_GT(CompareReflected(plain, plain, 128).misplaced, 100);
        const Difference d = CompareReflected(mirrored, plain, 128);
        EXPECT_EQ(d.misplaced, 0) << "first at (" << d.first.x() << ", " << d.first.y() << ")";
    }
}

}  // namespace
