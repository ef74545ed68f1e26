// The night on one card, as the command line writes it: the pole star's hour marks measured on
// the rasterised page against the scope angles of the same night's rows, in PDF, PNG and SVG.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <vector>

#include "NightCard.h"
#include "OffscreenApplication.h"
#include "cli_test_support.h"
#include "page_measure.h"

using namespace cli_test;

namespace {

constexpr double kDpi = 300;

QStringList NightOverParis()
{
    return {"--sky", "--longitude", "2.3522", "--latitude", "48.8566", "--tz", "Europe/Paris",
            "--at", "2026-12-22T21:00", "--until", "2026-12-23T09:00"};
}

// The rows of the night as the CSV gives them: the pole star's scope angle and clock reading.
struct Row {
    QString utc;
    double scopeAngle;
    QString clock;
};

std::vector<Row> CsvRows(const QStringList& args)
{
    const Outcome run = Quarnel(QStringList(args) << "--format" << "csv");
    EXPECT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return {};
    const QStringList header = lines[0].split(',');
    std::vector<Row> rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(',');
        rows.push_back({cells[header.indexOf("utc")], cells[header.indexOf("star1ScopeAngleDegrees")].toDouble(),
                        cells[header.indexOf("star1Clock")]});
    }
    return rows;
}

// The angles, clockwise from the top, of the dark marks crossing the circle of radius mm about
// centre (mm from the page's top-left corner), each the darkness-weighted middle of its run.
std::vector<double> MarksOnCircle(const QImage& page, QPointF centreMm, double radiusMm)
{
    const QImage gray = page.convertToFormat(QImage::Format_Grayscale8);
    const double pxPerMm = kDpi / 25.4;
    constexpr int kSteps = 36000;
    std::vector<double> marks;
    double weight = 0, moment = 0;
    for (int i = 0; i <= kSteps + 1; ++i) {
        const double degrees = 360.0 * (i % kSteps) / kSteps;
        const double a = degrees * std::numbers::pi / 180;
        const int x = int(std::lround((centreMm.x() + radiusMm * std::sin(a)) * pxPerMm));
        const int y = int(std::lround((centreMm.y() - radiusMm * std::cos(a)) * pxPerMm));
        const int value = gray.valid(x, y) ? gray.constScanLine(y)[x] : 255;
        if (value < 160) {
            weight += 255 - value;
            moment += (255 - value) * 360.0 * i / kSteps;
        } else if (weight > 0) {
            marks.push_back(std::fmod(moment / weight, 360.0));
            weight = moment = 0;
        }
    }
    return marks;
}

double AngleBetween(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

// Every marked row (every step-th from the first) has its mark where its scope angle says,
// within 0.5 degree, and there is no other mark.
void ExpectMarksOfTheRows(const QImage& page, const std::vector<Row>& rows, std::size_t step = 4)
{
    ASSERT_FALSE(page.isNull());
    const NightCardLayout layout = LayOutNightCard(kCardPageMm);
    // Between the rings, where only the marks' leaders cross.
    const std::vector<double> marks = MarksOnCircle(page, layout.viewCentre, 0.8 * layout.dialRadius);
    std::vector<double> expected;
    for (std::size_t i = 0; i < rows.size(); i += step)
        expected.push_back(rows[i].scopeAngle);
    ASSERT_EQ(marks.size(), expected.size());
    for (double angle : expected) {
        double nearest = 360;
        for (double mark : marks)
            nearest = std::min(nearest, AngleBetween(mark, angle));
        EXPECT_LT(nearest, 0.5) << "row at " << angle << " degrees";
    }
}

TEST(NightCard, ThePdfCardsMarksStandAtTheRowsScopeAngles)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("nuit.pdf");
    const Outcome run = Quarnel(NightOverParis() << "--export" << pdf);
    ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(view_support::PdfInfoField(pdf, "Pages"), "1");
    const std::vector<Row> rows = CsvRows(NightOverParis());
    ASSERT_EQ(rows.size(), 49u);
    ExpectMarksOfTheRows(view_support::RasterisePdf(pdf, kDpi, 210, folder.filePath("page")), rows);

    // The table beside it holds every row's clock reading, and the page the place and zone.
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    for (const Row& row : rows)
        EXPECT_TRUE(words.contains(row.clock)) << row.utc.toStdString() << " " << row.clock.toStdString();
    EXPECT_TRUE(words.contains("Europe/Paris"));
    EXPECT_TRUE(words.contains(QString::fromUtf8("48,8566° N, 2,3522° E")));
    EXPECT_TRUE(words.contains(QString::fromUtf8("22 décembre 2026")));
}

TEST(NightCard, ThePngAndTheSvgAreTheSamePage)
{
    QTemporaryDir folder;
    const std::vector<Row> rows = CsvRows(NightOverParis());
    const QString png = folder.filePath("nuit.png");
    const Outcome pngRun = Quarnel(NightOverParis() << "--export" << png);
    ASSERT_EQ(pngRun.exitCode, 0) << pngRun.errLines.join('\n').toStdString();
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(2480, 3508));  // A4 at 300 dpi
    EXPECT_NEAR(image.dotsPerMeterX(), kDpi / 0.0254, 1);
    ExpectMarksOfTheRows(image, rows);

    const QString svg = folder.filePath("nuit.svg");
    const Outcome svgRun = Quarnel(NightOverParis() << "--export" << svg);
    ASSERT_EQ(svgRun.exitCode, 0) << svgRun.errLines.join('\n').toStdString();
    const OffscreenApplication application;
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QImage drawn(2480, 3508, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    ExpectMarksOfTheRows(drawn, rows);
}

// The rows from 21:00 every 15 minutes are on the hour every fourth one; a night of rows that
// miss the hours, in the south, marks each of its rows, labelled with its time.
TEST(NightCard, ANightOffTheHourMarksEachRow)
{
    QTemporaryDir folder;
    const QStringList santiago = {"--sky", "--south", "--longitude", "-70.65", "--latitude", "-33.45", "--tz",
                                  "America/Santiago", "--at", "2026-06-21T19:30", "--until", "2026-06-22T05:30",
                                  "--every", "60"};
    const QString pdf = folder.filePath("nuit.pdf");
    const Outcome run = Quarnel(QStringList(santiago) << "--export" << pdf);
    ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
    const std::vector<Row> rows = CsvRows(santiago);
    ASSERT_EQ(rows.size(), 11u);
    ExpectMarksOfTheRows(view_support::RasterisePdf(pdf, kDpi, 210, folder.filePath("page")), rows, 1);
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_GE(words.count(QStringLiteral("19:30")), 2) << words.toStdString();  // the mark's label and the row
    EXPECT_TRUE(words.contains(QString::fromUtf8("σ Octantis à chaque heure")));
}

TEST(NightCard, WhatACardCannotHoldIsRefused)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("nuit.pdf");
    ExpectUsageError(Quarnel(NightOverParis() << "--every" << "5" << "--export" << pdf), "la carte en tient",
                     "too many rows");
    EXPECT_FALSE(QFile::exists(pdf));
    ExpectUsageError(Quarnel({"--sky", "--longitude", "2", "--latitude", "48", "--export", pdf}), "attend --until",
                     "no night");
    ExpectUsageError(Quarnel(NightOverParis() << "--mirror" << "--export" << pdf), "ni --mono ni --mirror", "mirror");
    ExpectUsageError(Quarnel(NightOverParis() << "--dpi" << "2400" << "--export" << folder.filePath("nuit.png")),
                     "1200 points par pouce au plus", "dpi");
    EXPECT_FALSE(QFile::exists(folder.filePath("nuit.png")));
}

}  // namespace
