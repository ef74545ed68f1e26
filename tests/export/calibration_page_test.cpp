// The calibration page: read exactly on the recording device context, then exported to PDF,
// rasterised and measured: rulers of 150 mm, a square of 100 mm.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <vector>

#include "CRecordingDC.h"
#include "CalibrationPage.h"
#include "PrinterCalibration.h"
#include "view_support.h"

namespace {

using Primitive = CRecordingDC::Primitive;

constexpr int kStart = kCalibrationRulerStart;

std::vector<Primitive> Record(const CalibrationPageText& text)
{
    CRecordingDC dc;
    dc.SetMapMode(MM_HIMETRIC);
    DrawCalibrationPage(dc, text);
    return dc.Primitives();
}

const CalibrationPageText kText{QStringLiteral("Laser A4"), QDate(2026, 12, 25)};

TEST(CalibrationPage, TicksEveryMillimetreLongerEveryFiveAndTen)
{
    // Page coordinates (y down) of every line, keyed by where it starts.
    std::map<std::pair<int, int>, QPoint> lines;
    for (const Primitive& p : Record(kText)) {
        if (p.kind != CRecordingDC::Kind::Line)
            continue;
        EXPECT_EQ(p.windowOrg, QPoint());
        EXPECT_EQ(p.penWidth, 10);
        lines[{p.a.x(), -p.a.y()}] = QPoint(p.b.x(), -p.b.y());
    }
    for (int mm = 0; mm <= 150; ++mm) {
        SCOPED_TRACE(mm);
        const int length = mm % 10 == 0 ? 500 : mm % 5 == 0 ? 350 : 200;
        const int along = kStart + 100 * mm;
        // The horizontal ruler's ticks rise from its line; the vertical ruler's reach left.
        if (mm > 0) {
            EXPECT_EQ((lines[{along, kStart}]), QPoint(along, kStart - length));
            EXPECT_EQ((lines[{kStart, along}]), QPoint(kStart - length, along));
        }
    }
    // The two lines from the common corner: the rulers themselves, and the zero ticks.
    int fromCorner = 0;
    for (const Primitive& p : Record(kText))
        if (p.kind == CRecordingDC::Kind::Line && p.a == QPoint(kStart, -kStart)) {
            ++fromCorner;
            const QPoint end(p.b.x(), -p.b.y());
            EXPECT_TRUE(end == QPoint(kStart + 15000, kStart) || end == QPoint(kStart, kStart + 15000)
                        || end == QPoint(kStart, kStart - 500) || end == QPoint(kStart - 500, kStart))
                << end.x() << ", " << end.y();
        }
    EXPECT_EQ(fromCorner, 4);
    // The square: four sides of 100 mm.
    int squareSides = 0;
    for (const auto& [from, to] : lines) {
        const QPoint a(from.first, from.second);
        if (a.x() >= 4500 && a.y() >= 4500 && (a - to).manhattanLength() == 10000)
            ++squareSides;
    }
    EXPECT_EQ(squareSides, 4);
}

TEST(CalibrationPage, NumbersPrinterAndDateAreWritten)
{
    const struct {
        CalibrationPageText text;
        const char* printerLine;
    } cases[] = {
        {kText, "Imprimante : « Laser A4 »"},
        {{QString(), QDate(2030, 1, 2)}, "Imprimante : aucune, page exportée dans un fichier"},
    };
    for (const auto& c : cases) {
        QStringList texts;
        int numbers = 0;
        for (const Primitive& p : Record(c.text)) {
            if (p.kind != CRecordingDC::Kind::Text)
                continue;
            texts << p.text;
            bool isNumber = false;
            const int value = p.text.toInt(&isNumber);
            if (isNumber) {
                EXPECT_EQ(value % 10, 0);
                ++numbers;
            }
            // Every word inside the extent a printable area must hold.
            EXPECT_GE(p.a.x(), 0);
            EXPECT_LE(-p.a.y(), kCalibrationPageExtent.height());
        }
        EXPECT_EQ(numbers, 2 * 16);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.printerLine))) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Date : ") + c.text.date.toString(QStringLiteral("dd/MM/yyyy"))));
    }
    EXPECT_TRUE(CalibrationPageFits({19730, 28430}));  // A4 less 6.35 mm margins
    EXPECT_TRUE(CalibrationPageFits(kCalibrationPageExtent));
    EXPECT_FALSE(CalibrationPageFits({kCalibrationPageExtent.width() - 1, 29700}));
    EXPECT_FALSE(CalibrationPageFits({21000, kCalibrationPageExtent.height() - 1}));
}

TEST(CalibrationPage, ExportedPageMeasuresTrueLengthsWithEveryLineWhole)
{
    view_support::Application();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("cal.pdf"));
    QString reason;
    ASSERT_TRUE(ExportCalibrationPage(pdf, kText, &reason)) << reason.toStdString();
    EXPECT_EQ(view_support::PdfInfoField(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    const QSizeF page = view_support::PdfPageSizeMm(pdf);
    EXPECT_NEAR(page.width(), 210.0, 0.1);  // pdfinfo gives whole points
    EXPECT_NEAR(page.height(), 297.0, 0.1);

    constexpr double kDpi = 600.0;
    const QImage image = view_support::RasterisePdf(pdf, kDpi, 200.0, folder.filePath(QStringLiteral("cal")))
                             .convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(image.isNull());
    const double start = kCalibrationRulerStart / 100.0;
    const double tickLine = kCalibrationLongTickLine / 100.0;

    // Across the 10 mm ticks alone, up to the ruler's end (its caption lies beyond): sixteen of
    // them, the end ones 150 mm apart.
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal ruler" : "vertical ruler");
        const std::vector<double> ticks = view_support::Crossings(image, horizontal, tickLine, 0.0, start + 151.0, kDpi);
        ASSERT_EQ(ticks.size(), 16u);
        EXPECT_NEAR(ticks.front(), start, 0.05);
        EXPECT_NEAR(ticks.back() - ticks.front(), 150.0, 0.05);
        for (std::size_t i = 1; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i] - ticks[i - 1], 10.0, 0.05);
    }
    // The square's sides, crossed between two millimetre ticks, 100 mm apart both ways.
    for (const bool alongRow : {true, false}) {
        const std::vector<double> sides = view_support::Crossings(image, alongRow, 72.5, 30.0, 150.0, kDpi);
        ASSERT_EQ(sides.size(), 2u);
        EXPECT_NEAR(sides[0], 45.0, 0.05);
        EXPECT_NEAR(sides[1] - sides[0], 100.0, 0.05);
    }

    // No number covers a line of either ruler: each ruler's line is dark from end to end and
    // its ticks whole, the corner's first millimetres included, where the other ruler's "0"
    // once stood on its opaque cell.
    const auto pixel = [&](double mm) { return int(std::lround(mm / 25.4 * kDpi)); };
    // Whether the page is dark at (across, down) mm on a horizontal ruler, or at (down, across)
    // on the vertical one: the same figure turned a quarter.
    const auto dark = [&](bool horizontal, double along, double off) {
        const int x = pixel(horizontal ? along : off), y = pixel(horizontal ? off : along);
        return qGray(image.pixel(x, y)) < 160;
    };
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal ruler" : "vertical ruler");
        int gaps = 0;
        for (double along = start; along <= start + 150.0; along += 0.05)
            gaps += dark(horizontal, along, start) ? 0 : 1;
        EXPECT_EQ(gaps, 0) << "places where the ruler's line is hidden";
        // The first 20 mm of ticks, every one from the line to its end.
        for (int mm = 0; mm <= 20; ++mm) {
            const double length = mm % 10 == 0 ? 5.0 : mm % 5 == 0 ? 3.5 : 2.0;
            for (double out = 0.0; out <= length - 0.1; out += 0.05)
                EXPECT_TRUE(dark(horizontal, start + mm, start - out)) << mm << " mm tick, " << out << " mm from the line";
        }
    }
}

}  // namespace
