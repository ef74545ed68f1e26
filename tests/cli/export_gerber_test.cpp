// quarnel1 --export FILE.gbr: the film read back by another program, gerbv, rendered at 4800 dpi:
// the rings at their diameters, the centre at the film's, and the dark pixels those of the
// program's own 4800 dpi PNG export (see kMinimumIoU), positive, negative, mirrored, and a sheet
// cell by cell.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <optional>
#include <vector>

#include "cli_test_support.h"
#include "page_measure.h"
#include "scoped_state.h"

namespace {

using cli_test::Quarnel;

constexpr double kDpi = 4800.0;
constexpr double kMmPerPixel = 25.4 / kDpi;
// The program's PNG: the 60 mm square, the reticle centre 30 mm from its left and top edges.
const int kSquare = int(std::lround(60.0 / 25.4 * kDpi));

const QStringList kReticle = {"--year", "2000", "--focal", "150", "--inner", "20", "--outer", "35"};

// The dark pixels of the film as gerbv draws it against the PNG's, both antialiased and a pixel
// dark when at least half covered: 0.987 over the whole square, 0.99 about the labels. What is
// left is gerbv's: it rounds every line's width to whole pixels (the 0.07 mm lines, 13.2
// pixels, come out 13) and moves the ends of straight lines and the flashes to the pixel grid.
// Without antialiasing gerbv also draws each ring up to 0.35 pixel inside its radius, by an
// amount that changes with the radius, and the figure falls to 0.967.
constexpr double kMinimumIoU = 0.98;
constexpr double kMinimumLabelIoU = 0.985;

// A square of side pixels of what gerbv draws of gbr, its top-left corner at (left, top) mm on
// the film (y up), grey and antialiased, as the PNG it is held against. gerbv says nothing, on its standard error or its log, of a file it
// reads without a fault.
QImage RenderGerber(const QString& gbr, double leftMm, double topMm, int side, const QString& png)
{
    // Its window takes four decimals of an inch: a whole number of pixels (a multiple of 12 at
    // 4800 dpi) a little larger than the square, its lower left corner placed so that its
    // top-left corner is the square's, on the pixel grid.
    const double window = (side + 11) / 12 * 12 / kDpi;
    const QString log = png + QStringLiteral(".log");
    QProcess gerbv;
    gerbv.start(QStringLiteral("gerbv"),
                {"-x", "png", "-a", "-B", "0", "-D", QString::number(kDpi), "-b", "#FFFFFF", "-f", "#000000FF",
                 QStringLiteral("-W%1x%1").arg(window, 0, 'f', 4),
                 QStringLiteral("-O%1x%2").arg(leftMm / 25.4, 0, 'f', 6).arg(topMm / 25.4 - window, 0, 'f', 6),
                 "-l", log, "-o", png, gbr});
    if (!gerbv.waitForFinished(120000) || gerbv.exitCode() != 0)
        return {};
    EXPECT_EQ(QString::fromUtf8(gerbv.readAllStandardError()).trimmed(), QString());
    QFile logFile(log);
    if (logFile.open(QIODevice::ReadOnly)) {
        EXPECT_EQ(QString::fromUtf8(logFile.readAll()).trimmed(), QString());
    }
    const QImage image(png);
    if (image.width() < side || image.height() < side)
        return {};
    return image.convertToFormat(QImage::Format_Grayscale8).copy(0, 0, side, side);
}

bool Dark(const QImage& gray, int x, int y)
{
    return gray.constScanLine(y)[x] < 128;
}

// Intersection over union of the dark pixels of two grey images of one size, in a rectangle
// of pixels (the whole image when empty).
double DarkIoU(const QImage& a, const QImage& b, QRect area = {})
{
    if (area.isEmpty())
        area = a.rect();
    long both = 0, either = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool inA = Dark(a, x, y), inB = Dark(b, x, y);
            both += inA && inB;
            either += inA || inB;
        }
    }
    return either == 0 ? 0.0 : double(both) / double(either);
}

// The labels' boxes inside the inner ring of radius ri (mm), in pixels of a square whose
// centre is the reticle's: the parameter label under the ring's top, the year and the
// initials over its bottom.
std::vector<QRect> LabelBoxes(double ri, const QPointF& centre)
{
    const auto box = [&](double left, double top, double right, double bottom) {
        return QRect(QPoint(int((centre.x() + left / kMmPerPixel)), int(centre.y() - top / kMmPerPixel)),
                     QPoint(int(centre.x() + right / kMmPerPixel), int(centre.y() - bottom / kMmPerPixel)));
    };
    return {box(-3.2, ri - 0.95, 3.8, ri - 1.95), box(-2.0, -ri + 2.35, 2.0, -ri + 0.35)};
}

QImage Inverted(QImage gray)
{
    gray.invertPixels();
    return gray;
}

class GerberExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // The program's own PNG of the reticle at 4800 dpi, grey.
    QImage OwnPng(const QStringList& options, const QString& name)
    {
        const QString png = Path(name);
        const auto run = Quarnel(QStringList{"--export", png, "--dpi", "4800"} + options);
        EXPECT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
        return QImage(png).convertToFormat(QImage::Format_Grayscale8);
    }

    QTemporaryDir m_dir;
    // A 60 mm square at 4800 dpi in RGB is past Qt's default allocation limit.
    const ImageAllocationLimit m_limit{2048};
};

// The rings, the centre and the dark pixels against the PNG: the negative read with its film
// inverted, the mirrored film against the mirrored PNG.
TEST_F(GerberExport, FilmIsThePaperDrawingAtTrueSize)
{
    struct Case {
        const char* name;
        QStringList options;
        bool negative;
        bool mirrored;
    };
    const Case cases[] = {
        {"positive", {}, false, false},
        {"negative", {"--negative"}, true, false},
        {"mirrored", {"--mirror"}, false, true},
        {"southern negative mirrored", {"--south", "--negative", "--mirror"}, true, true},
    };
    const QImage northern = OwnPng(kReticle, "own.png");
    const QImage northernMirrored = OwnPng(kReticle + QStringList{"--mirror"}, "own-mirrored.png");
    const QImage southernMirrored = OwnPng(kReticle + QStringList{"--south", "--mirror"}, "own-south.png");
    ASSERT_EQ(northern.width(), kSquare);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString gbr = Path(QString::fromLatin1(c.name) + ".gbr");
        const auto run = Quarnel(QStringList{"--export", gbr} + kReticle + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
        EXPECT_TRUE(run.errLines.isEmpty());

        QFile file(gbr);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(file.readAll());
        for (const char* statement : {"%FSLAX46Y46*%", "%MOMM*%", "G75*", "G04 #@! TF.GenerationSoftware,Quarnel,quarnel1,",
                                      "G04 #@! TF.FileFunction,Other,", "outer ring diameter 35.000 mm", "M02*"})
            EXPECT_TRUE(text.contains(QLatin1String(statement))) << statement;
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\nG04 #@! TF.CreationDate,\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d\\*\n"))));
        EXPECT_TRUE(text.contains(c.negative ? QLatin1String("TF.FilePolarity,Negative") : QLatin1String("TF.FilePolarity,Positive")));
        // Each ring is one arc about the centre, the whole circle: 17.5 mm and 10 mm.
        EXPECT_TRUE(text.contains(QLatin1String("\nX17500000Y0D02*\nG0"))) << "outer ring";
        EXPECT_TRUE(text.contains(QLatin1String("X17500000Y0I-17500000J0D01*"))) << "outer ring";
        EXPECT_TRUE(text.contains(QLatin1String("X10000000Y0I-10000000J0D01*"))) << "inner ring";
        // No text of the format's own: the labels are regions.
        EXPECT_FALSE(text.contains(QLatin1String("%AM")));
        EXPECT_GT(text.count(QLatin1String("G36*")), 20);

        const QImage film = RenderGerber(gbr, -30.0, 30.0, kSquare, Path(QString::fromLatin1(c.name) + ".png"));
        ASSERT_FALSE(film.isNull());
        const QImage ink = c.negative ? Inverted(film) : film;
        const auto m = view_support::ExpectReticleRings(ink, kDpi, 30.0, 0.005);
        ASSERT_TRUE(m.has_value());
        // The negative is exposed to the square's edges.
        if (c.negative) {
            EXPECT_TRUE(Dark(film, 2, 2) && Dark(film, kSquare - 3, kSquare - 3));
        }

        const QImage& own = c.options.contains("--south") ? southernMirrored : c.mirrored ? northernMirrored : northern;
        const double iou = DarkIoU(ink, own);
        EXPECT_GE(iou, kMinimumIoU);
        const QPointF centre(30.0 / kMmPerPixel, 30.0 / kMmPerPixel);
        for (const QRect& labels : LabelBoxes(10.0, centre)) {
            // Mirrored, the labels stand on the other side of the centre.
            const QRect box = c.mirrored ? QRect(QPoint(2 * int(centre.x()) - labels.right(), labels.top()),
                                                 QPoint(2 * int(centre.x()) - labels.left(), labels.bottom()))
                                         : labels;
            EXPECT_GE(DarkIoU(ink, own, box), kMinimumLabelIoU) << "labels at " << box.x() << ", " << box.y();
        }
        std::printf("%s: outer %.4f x %.4f mm, inner %.4f mm, centre (%.4f, %.4f) mm, IoU %.4f\n", c.name,
                    m->outerWidth, m->outerHeight, m->innerHeight, m->centreX, m->centreY, iou);
    }
}

// Ten years on one film: the cells stand a cell apart, and a cell, found where the file says it
// is, is the single PNG of its year. Rendering at 4800 dpi is the cost, so three cells are
// rendered: the first, the first after the row break and the last, which between them meet
// every way a cell's place is worked out.
TEST_F(GerberExport, SheetOfTenYearsCellsInPlaceThreeRendered)
{
    const QStringList shared = {"--focal", "300", "--inner", "20", "--outer", "35"};
    const QString gbr = Path("sheet.gbr");
    const auto run = Quarnel(QStringList{"--export", gbr, "--years", "2026-2035"} + shared);
    ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
    QFile file(gbr);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    const QRegularExpression stated(QStringLiteral("Reticle (\\d+) centred at \\((-?\\d+\\.\\d+), (-?\\d+\\.\\d+)\\) mm: year (\\d+),"));
    std::vector<QPointF> centres;
    for (auto match = stated.globalMatch(text); match.hasNext();) {
        const auto m = match.next();
        EXPECT_EQ(m.captured(1).toInt(), int(centres.size()) + 1);
        EXPECT_EQ(m.captured(4).toInt(), 2026 + int(centres.size()));
        centres.emplace_back(m.captured(2).toDouble(), m.captured(3).toDouble());
    }
    ASSERT_EQ(centres.size(), 10u);
    // Cells 45 mm square (the 35 mm ring and 10 mm), four across an A4 width, row by row.
    for (std::size_t i = 1; i < centres.size(); ++i) {
        const QPointF step = centres[i] - centres[i - 1];
        if (i % 4 != 0) {
            EXPECT_NEAR(step.x(), 45.0, 1e-9) << i;
            EXPECT_NEAR(step.y(), 0.0, 1e-9) << i;
        } else {
            EXPECT_NEAR(centres[i].y() - centres[i - 4].y(), -45.0, 1e-9) << i;
        }
    }

    // The middle 40 mm of each cell: the ring and its margin, short of the cut marks.
    const int side = int(std::lround(40.0 / 25.4 * kDpi));
    const int crop = (kSquare - side) / 2;
    for (const std::size_t i : {std::size_t(0), std::size_t(4), centres.size() - 1}) {
        SCOPED_TRACE(i);
        const QImage cell = RenderGerber(gbr, centres[i].x() - 30.0 + crop * kMmPerPixel,
                                         centres[i].y() + 30.0 - crop * kMmPerPixel, side,
                                         Path(QStringLiteral("cell%1.png").arg(i)));
        ASSERT_FALSE(cell.isNull());
        const auto m = view_support::ExpectReticleRings(cell, kDpi, 20.0, 0.005);
        ASSERT_TRUE(m.has_value());
        const QImage own = OwnPng(QStringList{"--year", QString::number(2026 + int(i))} + shared,
                                  QStringLiteral("own%1.png").arg(i))
                               .copy(crop, crop, side, side);
        const double iou = DarkIoU(cell, own);
        EXPECT_GE(iou, kMinimumIoU);
        std::printf("cell %zu: outer %.4f mm, inner %.4f mm, centre (%.4f, %.4f) mm, IoU %.4f\n", i + 1, m->outerWidth,
                    m->innerHeight, m->centreX, m->centreY, iou);
        const QPointF centre(side / 2.0, side / 2.0);
        for (const QRect& labels : LabelBoxes(10.0, centre))
            EXPECT_GE(DarkIoU(cell, own, labels), kMinimumLabelIoU);
    }
}

// The film's errors are the other exports': usage errors and refused parameters write
// nothing, an unwritable place is a file error with its French reason.
TEST_F(GerberExport, RefusalsWriteNothing)
{
    struct Case {
        QStringList args;
        int exitCode;
        const char* says;
    };
    const QString gbr = Path("r.gbr");
    const Case cases[] = {
        {{"--export", gbr, "--dpi", "4800"}, 2, "--dpi ne vaut que pour --export FICHIER.png"},
        {{"--export", gbr, "--mono"}, 2, "--mono ne vaut que pour --export FICHIER.png"},
        {{"--export", Path("r.pdf"), "--negative"}, 2, "--negative ne vaut que pour --export FICHIER.gbr"},
        {{"--stars", "--negative"}, 2, "--negative ne vaut que pour --export FICHIER.gbr"},
        {{"--export", gbr, "--focal", "50"}, 1, "Réticule: "},
        {{"--export", gbr, "--years", "2026-2027", "--focal", "50"}, 1, "jeu 1 sur 2"},
        {{"--export", Path("no/such/folder/r.gbr")}, 3, "quarnel1: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const auto run = Quarnel(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        ASSERT_FALSE(run.errLines.isEmpty());
        EXPECT_TRUE(run.errLines.join('\n').contains(QString::fromUtf8(c.says))) << run.errLines.join('\n').toStdString();
        EXPECT_FALSE(QFile::exists(gbr));
        EXPECT_FALSE(QFile::exists(Path("r.pdf")));
    }
    const auto missing = Quarnel({"--export", Path("no/such/folder/r.gbr")});
    ASSERT_EQ(missing.errLines.size(), 1);
    EXPECT_TRUE(missing.errLines[0].contains(QStringLiteral("dossier"))) << missing.errLines[0].toStdString();
}

}  // namespace
