#pragma once

// The measurement of a reticle on real output: a rasterised PDF page, or what a CUPS queue
// printed, rasterised by Ghostscript; the rings' diameters and centre in millimetres.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "CalibrationPage.h"
#include "PrivateCupsServer.h"
#include "scoped_state.h"

namespace view_support {

// The rings' diameters and centre, in millimetres from the image's top-left corner, each ring
// fitted on its whole line to a small fraction of a pixel.
struct RingMeasure {
    double centreX = NAN, centreY = NAN;
    double outerWidth = NAN, outerHeight = NAN;  // outer ring, across and down
    double innerHeight = NAN;                    // inner ring, down (its arms hide it across)
};

struct Run {
    double middle;  // pixels
};

inline std::vector<Run> DarkRuns(const QImage& gray, bool alongRow, int index)
{
    std::vector<Run> runs;
    const int length = alongRow ? gray.width() : gray.height();
    double weight = 0.0, moment = 0.0;
    for (int i = 0; i <= length; ++i) {
        const int value = i < length ? (alongRow ? qGray(gray.pixel(i, index)) : qGray(gray.pixel(index, i))) : 255;
        if (value < 160) {
            weight += 255 - value;
            moment += (255 - value) * (i + 0.5);
        } else if (weight > 0.0) {
            runs.push_back({moment / weight});
            weight = moment = 0.0;
        }
    }
    return runs;
}

// The darkness (255 less the grey) of gray at (x, y) pixels from its top-left edge, read
// between the four nearest pixel centres; 0 outside.
inline double DarknessAt(const QImage& gray, double x, double y)
{
    const double u = x - 0.5, v = y - 0.5;
    const int i = int(std::floor(u)), j = int(std::floor(v));
    if (i < 0 || j < 0 || i + 1 >= gray.width() || j + 1 >= gray.height())
        return 0.0;
    const double fu = u - i, fv = v - j;
    const uchar* top = gray.constScanLine(j);
    const uchar* below = gray.constScanLine(j + 1);
    const double value = (top[i] * (1 - fu) + top[i + 1] * fu) * (1 - fv) + (below[i] * (1 - fu) + below[i + 1] * fu) * fv;
    return 255.0 - value;
}

// An axis-aligned ellipse: centre and the two diameters, in pixels.
struct Ellipse {
    double centreX, centreY, width, height;
};

// The ring line nearest to guess, fitted on rays from its centre: on each of 1440 rays the
// darkness-weighted middle of the line within a band of halfBand pixels about the guess, rays
// that meet anything else than the line (a cross-hair arm, a label: more ink than the line
// has) left out, then the least-squares ellipse A x^2 + B y^2 + C x + D y = 1 through them.
// Twice, the second time about the first fit.
inline std::optional<Ellipse> FitRingLine(const QImage& gray, Ellipse guess, double halfBand)
{
    constexpr int kRays = 1440;
    constexpr double kStep = 0.2;
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<QPointF> points;
        std::vector<double> inks;
        for (int k = 0; k < kRays; ++k) {
            const double angle = 2 * M_PI * k / kRays;
            const double c = std::cos(angle), s = std::sin(angle);
            // The guess's radius along this ray.
            const double r = 1.0 / std::sqrt(std::pow(2 * c / guess.width, 2) + std::pow(2 * s / guess.height, 2));
            double ink = 0.0, moment = 0.0;
            for (double t = r - halfBand; t <= r + halfBand; t += kStep) {
                const double d = DarknessAt(gray, guess.centreX + t * c, guess.centreY + t * s);
                ink += d;
                moment += d * t;
            }
            if (ink <= 0.0)
                continue;
            const double middle = moment / ink;
            points.emplace_back(middle * c, middle * s);
            inks.push_back(ink);
        }
        if (points.size() < kRays / 2)
            return std::nullopt;
        std::vector<double> sorted = inks;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        const double median = sorted[sorted.size() / 2];
        double n[4][5] = {};
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (inks[i] > 1.3 * median || inks[i] < 0.7 * median)
                continue;
            const double x = points[i].x(), y = points[i].y();
            const double row[5] = {x * x, y * y, x, y, 1.0};
            for (int a = 0; a < 4; ++a)
                for (int b = 0; b < 5; ++b)
                    n[a][b] += row[a] * row[b];
        }
        // Gaussian elimination of the normal equations.
        for (int a = 0; a < 4; ++a) {
            if (std::abs(n[a][a]) < 1e-30)
                return std::nullopt;
            for (int b = a + 1; b < 4; ++b) {
                const double f = n[b][a] / n[a][a];
                for (int col = a; col < 5; ++col)
                    n[b][col] -= f * n[a][col];
            }
        }
        double q[4];
        for (int a = 3; a >= 0; --a) {
            double sum = n[a][4];
            for (int b = a + 1; b < 4; ++b)
                sum -= n[a][b] * q[b];
            q[a] = sum / n[a][a];
        }
        const double cx = -q[2] / (2 * q[0]), cy = -q[3] / (2 * q[1]);
        const double f = 1.0 + q[2] * q[2] / (4 * q[0]) + q[3] * q[3] / (4 * q[1]);
        if (!(q[0] > 0 && q[1] > 0 && f > 0))
            return std::nullopt;
        guess = {guess.centreX + cx, guess.centreY + cy, 2 * std::sqrt(f / q[0]), 2 * std::sqrt(f / q[1])};
    }
    return guess;
}

// The rings, first found where they cross the lines through the drawing's middle, then each
// fitted on its whole line (FitRingLine) where the image holds it: the centre is the outer
// ring's.
inline std::optional<RingMeasure> MeasureRings(const QImage& image, double dotsPerInch)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    int left = gray.width(), right = -1, top = gray.height(), bottom = -1;
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) {
            if (line[x] < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return std::nullopt;
    const std::vector<Run> across = DarkRuns(gray, true, (top + bottom) / 2);
    const std::vector<Run> down = DarkRuns(gray, false, (left + right) / 2);
    if (across.size() < 2 || down.size() < 4)
        return std::nullopt;
    const double mm = 25.4 / dotsPerInch;
    const double centreX = (across.back().middle + across.front().middle) / 2;
    const double centreY = (down.back().middle + down.front().middle) / 2;
    const Ellipse outerGuess{centreX, centreY, across.back().middle - across.front().middle,
                             down.back().middle - down.front().middle};
    const double innerHeight = down[down.size() - 2].middle - down[1].middle;
    const Ellipse innerGuess{centreX, centreY, innerHeight * outerGuess.width / outerGuess.height, innerHeight};
    RingMeasure m;
    m.outerWidth = outerGuess.width * mm;
    m.outerHeight = outerGuess.height * mm;
    m.innerHeight = innerGuess.height * mm;
    m.centreX = centreX * mm;
    m.centreY = centreY * mm;
    // A band of 0.4 mm each side of the line on paper (a few pixels at least, for a screen's
    // thick lines), clear of the other ring and of the labels. A drawing that the image cuts
    // keeps the crossings.
    const double band = std::min(std::max(0.4 / mm, 3.0), (outerGuess.height - innerHeight) / 6);
    const std::optional<Ellipse> outer = FitRingLine(gray, outerGuess, band);
    const std::optional<Ellipse> inner = FitRingLine(gray, innerGuess, band);
    if (outer && inner) {
        m.outerWidth = outer->width * mm;
        m.outerHeight = outer->height * mm;
        m.innerHeight = inner->height * mm;
        m.centreX = outer->centreX * mm;
        m.centreY = outer->centreY * mm;
    }
    return m;
}

// The tests' reticle, its 35 mm outer ring and 20 mm inner ring, measured on image with its
// centre centreMm right of and below the top-left corner, all within tolerance mm. Gives the
// measure, or nothing when no ring is found.
inline std::optional<RingMeasure> ExpectReticleRings(const QImage& image, double dpi, double centreMm, double tolerance)
{
    EXPECT_FALSE(image.isNull());
    const std::optional<RingMeasure> m = image.isNull() ? std::nullopt : MeasureRings(image, dpi);
    EXPECT_TRUE(m.has_value());
    if (!m)
        return m;
    EXPECT_NEAR(m->outerWidth, 35.0, tolerance);
    EXPECT_NEAR(m->outerHeight, 35.0, tolerance);
    EXPECT_NEAR(m->innerHeight, 20.0, tolerance);
    EXPECT_NEAR(m->centreX, centreMm, tolerance);
    EXPECT_NEAR(m->centreY, centreMm, tolerance);
    return m;
}

// The top-left square of side millimetres of page 1 of a PDF, rasterised by pdftoppm.
inline QImage RasterisePdf(const QString& pdf, double dotsPerInch, double sideMm, const QString& prefix)
{
    const int side = int(std::lround(sideMm / 25.4 * dotsPerInch));
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-gray"), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                   QStringLiteral("1"), QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"),
                   QStringLiteral("0"), QStringLiteral("-W"), QString::number(side), QStringLiteral("-H"),
                   QString::number(side), pdf, prefix});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png"));
}

// A field of pdfinfo ("Title", "Pages", "Page size"): what follows its colon.
inline QString PdfInfoField(const QString& pdf, const QString& field)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed();
    return {};
}

// "Page size: 595.276 x 841.89 pts (A4)" of pdfinfo, in millimetres.
inline QSizeF PdfPageSizeMm(const QString& pdf)
{
    const QStringList words = PdfInfoField(pdf, QStringLiteral("Page size")).simplified().split(' ');
    if (words.size() < 3)
        return {};
    return {words[0].toDouble() * 25.4 / 72.0, words[2].toDouble() * 25.4 / 72.0};
}

// What a CUPS queue printed into its device file: Ghostscript turns it into pages at dpi, and
// the rings are measured on the top-left 100 mm square of the first, from the corner of the
// sheet, sheetHeightMm high.
struct PrintedSheet {
    int pages = 0;
    QSizeF sheetMm;  // the page as rasterised: whole pixels
    std::optional<RingMeasure> rings;
};

// How far below the top of a page rasterised by Ghostscript, imageHeightMm high, the top edge of
// its sheet lies: Ghostscript makes the page whole pixels and keeps its bottom edge.
inline double SheetTopInImage(double imageHeightMm, double sheetHeightMm)
{
    return imageHeightMm - sheetHeightMm;
}

inline PrintedSheet MeasurePrintedSheet(const QString& deviceFile, int dpi, const QString& prefix, double sheetHeightMm)
{
    PrintedSheet sheet;
    const std::vector<QString> pages = RasteriseWithGhostscript(deviceFile, dpi, prefix);
    sheet.pages = int(pages.size());
    if (pages.empty())
        return sheet;
    // A whole sheet at 600 dpi is past Qt's default image allocation limit.
    const ImageAllocationLimit limit(1024);
    const QImage page(pages.front());
    sheet.sheetMm = QSizeF(page.width(), page.height()) * (25.4 / dpi);
    const int side = int(std::lround(100 / 25.4 * dpi));
    sheet.rings = MeasureRings(page.copy(0, 0, side, side), dpi);
    if (sheet.rings)
        sheet.rings->centreY -= SheetTopInImage(sheet.sheetMm.height(), sheetHeightMm);
    return sheet;
}

// The middles, in millimetres, of the dark runs a row (or column) at atMm crosses between two
// places (mm), on an image of dpi.
inline std::vector<double> Crossings(const QImage& gray, bool alongRow, double atMm, double fromMm, double toMm, double dpi)
{
    const double mm = 25.4 / dpi;
    std::vector<double> middles;
    for (const Run& run : DarkRuns(gray, alongRow, int(std::lround(atMm / mm))))
        if (run.middle * mm > fromMm && run.middle * mm < toMm)
            middles.push_back(run.middle * mm);
    return middles;
}

// The lengths of a printed calibration page's two rulers, its printable corner at the image's
// corner: between their end ticks, read across the 10 mm ticks alone (on a page scaled by
// scaleX x scaleY, that line too). Empty unless each ruler shows its sixteen 10 mm ticks.
inline QSizeF CalibrationRulerLengths(const QImage& page, double dpi, double scaleX = 1.0, double scaleY = 1.0)
{
    const double start = kCalibrationRulerStart / 100.0;
    const double tickLine = kCalibrationLongTickLine / 100.0;
    const std::vector<double> across = Crossings(page, true, tickLine * scaleY, 0.0, (start + 151.0) * scaleX, dpi);
    const std::vector<double> down = Crossings(page, false, tickLine * scaleX, 0.0, (start + 151.0) * scaleY, dpi);
    if (across.size() != 16 || down.size() != 16)
        return {};
    return {across.back() - across.front(), down.back() - down.front()};
}

}  // namespace view_support
