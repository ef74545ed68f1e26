// A printer's correction: factors from the measured rulers, kept per CUPS queue in the
// program's settings file, described in French, and the
// transform that corrects a page, measured on a painted reticle.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <sys/stat.h>

#include <cmath>
#include <limits>

#include "PrinterCalibration.h"
#include "ProfileFile.h"
#include "ReticleExport.h"
#include "view_support.h"

namespace {

TEST(PrinterCalibration, MeasuredRulersGiveTheFactorsOrTheReasonTheyAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double width, height;
        bool accepted;
        const char* reasonHas;
        const char* reasonLacks;
    } cases[] = {
        {149.4, 150.6, true, "", ""},
        {150.0, 150.0, true, "", ""},
        {143.0, 157.0, true, "", ""},  // 1.0490 and 0.9554: within 5 %
        {140.0, 150.0, false, "la règle horizontale mesurée à 140\u00a0mm donnerait une correction de ×1,0714, hors de 0,95 à 1,05",
         "verticale"},
        {150.0, 160.0, false, "la règle verticale mesurée à 160\u00a0mm donnerait une correction de ×0,9375", "horizontale"},
        {100.0, 200.0, false, "horizontale mesurée à 100\u00a0mm", ""},
        {15.0, 150.0, false, "règle mal lue", ""},  // centimetres typed
        // Just outside the range: the measurement as typed, and the factor to the digit that
        // shows it outside, never rounded onto the bound.
        {142.857, 150.0, false, "mesurée à 142,857\u00a0mm donnerait une correction de ×1,050001, hors de", ""},
        {150.0, 157.8948, false, "mesurée à 157,8948\u00a0mm donnerait une correction de ×0,9499996, hors de", ""},
        {1e-320, 150.0, false, "donnerait une correction de ×∞", ""},
        {0.0, 150.0, false, "la longueur de la règle horizontale doit être un nombre positif de millimètres", ""},
        {-0.0, 150.0, false, "la longueur de la règle horizontale doit être un nombre positif de millimètres", ""},
        {150.0, -150.0, false, "la longueur de la règle verticale doit être un nombre positif", ""},
        {nan, 150.0, false, "la longueur de la règle horizontale n'est pas un nombre fini de millimètres", ""},
        {150.0, inf, false, "la longueur de la règle verticale n'est pas un nombre fini de millimètres", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " × " << c.height);
        QString reason;
        const std::optional<PrinterCalibration> calibration = CalibrationFromMeasurements(c.width, c.height, &reason);
        ASSERT_EQ(calibration.has_value(), c.accepted) << reason.toStdString();
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(calibration->x, 150.0 / c.width);
            EXPECT_DOUBLE_EQ(calibration->y, 150.0 / c.height);
            continue;
        }
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reasonHas))) << reason.toStdString();
        if (*c.reasonLacks) {
            EXPECT_FALSE(reason.contains(QString::fromUtf8(c.reasonLacks))) << reason.toStdString();
        }
        EXPECT_FALSE(reason.contains(QLatin1Char('\n')));
    }
    // Both refused: both named, on one line.
    QString reason;
    CalibrationFromMeasurements(100.0, 200.0, &reason);
    EXPECT_TRUE(reason.contains(QStringLiteral("horizontale")) && reason.contains(QStringLiteral("verticale")));
}

TEST(PrinterCalibration, DescriptionHasFourDecimalsWithAComma)
{
    const struct {
        PrinterCalibration calibration;
        const char* text;
    } cases[] = {
        {{0.996, 1.004}, "correction ×0,9960 en largeur, ×1,0040 en hauteur"},
        {{150.0 / 149.4, 150.0 / 150.6}, "correction ×1,0040 en largeur, ×0,9960 en hauteur"},
        {{1.0, 1.0}, "correction ×1,0000 en largeur, ×1,0000 en hauteur"},
        {{0.95, 1.05}, "correction ×0,9500 en largeur, ×1,0500 en hauteur"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribePrinterCalibration(c.calibration), QString::fromUtf8(c.text));
}

// Names a CUPS queue may have that a settings key would bend: group separators, what the
// program's own format reads as a comment, a section or the end of a key, escapes, blanks,
// letters beyond ASCII, and two names that differ only in case.
const char* const kQueueNames[] = {
    "Laser_A4", "laser_a4", "Bureau/Étage 2", "back\\slash", "a=b", ";commentaire", "[section]", "100%25", "#1",
    " espaces ", "Imprimante-Épson", "日本",
};

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// The file's inode: a file replaced all at once is a new one.
ino_t FileNode(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// The program's own settings file (a test home of HermeticMain's): each queue its own entry in a
// section of its own, the user's lines kept, nothing written when nothing changes.
TEST(PrinterCalibration, EachQueueKeepsItsOwnFactorsInTheSettingsFile)
{
    view_support::Application();
    const QString path = ProfilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray userLines = "; mes réglages\r\n[Recent File List]\r\nFile1=/tmp/a.qnl\r\n\r\n[Lieu]\r\nLongitude=2.35\r\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(userLines);
    }
    for (std::size_t i = 0; i < std::size(kQueueNames); ++i)
        ASSERT_TRUE(SavePrinterCalibration(QString::fromUtf8(kQueueNames[i]), PrinterCalibration{0.96 + 0.005 * double(i), 1.04 - 0.005 * double(i)}));
    const QByteArray stored = FileBytes(path);
    EXPECT_TRUE(stored.startsWith(userLines)) << stored.toStdString();
    EXPECT_TRUE(stored.contains("\n[Printer Calibration]\n")) << stored.toStdString();

    for (std::size_t i = 0; i < std::size(kQueueNames); ++i) {
        SCOPED_TRACE(kQueueNames[i]);
        const std::optional<PrinterCalibration> read = StoredPrinterCalibration(QString::fromUtf8(kQueueNames[i])).Applied();
        ASSERT_TRUE(read.has_value());
        EXPECT_NEAR(read->x, 0.96 + 0.005 * double(i), 1e-12);
        EXPECT_NEAR(read->y, 1.04 - 0.005 * double(i), 1e-12);
    }
    EXPECT_FALSE(StoredPrinterCalibration(QStringLiteral("Bureau")).Applied().has_value());
    EXPECT_FALSE(StoredPrinterCalibration(QStringLiteral("Laser_A4 ")).Applied().has_value());

    // The same factors again, or a queue without calibration reset: the file is not written.
    const ino_t written = FileNode(path);
    EXPECT_TRUE(SavePrinterCalibration(QStringLiteral("Laser_A4"), PrinterCalibration{0.96, 1.04}));
    EXPECT_TRUE(SavePrinterCalibration(QStringLiteral("jamais étalonnée"), std::nullopt));
    EXPECT_EQ(FileBytes(path), stored);
    EXPECT_EQ(FileNode(path), written);

    // Reset removes that queue's line alone.
    ASSERT_TRUE(SavePrinterCalibration(QStringLiteral("Bureau/Étage 2"), std::nullopt));
    EXPECT_FALSE(StoredPrinterCalibration(QStringLiteral("Bureau/Étage 2")).Applied().has_value());
    EXPECT_TRUE(StoredPrinterCalibration(QStringLiteral("Laser_A4")).Applied().has_value());
    EXPECT_TRUE(StoredPrinterCalibration(QStringLiteral("日本")).Applied().has_value());
    QByteArray withoutOne = stored;
    withoutOne.replace(QByteArray(QByteArray("Bureau/Étage 2").toPercentEncoding()) + "=0.97 1.03\n", "");
    EXPECT_EQ(FileBytes(path), withoutOne);

    // Nothing is stored for an empty name or factors out of range; an entry edited out of range
    // is not applied.
    ProfileText text(FileBytes(path));
    EXPECT_FALSE(StorePrinterCalibration(text, QString(), {1.0, 1.0}));
    EXPECT_FALSE(StorePrinterCalibration(text, QStringLiteral("Bureau"), {1.06, 1.0}));
    EXPECT_FALSE(RemovePrinterCalibration(text, QString()));
    EXPECT_EQ(text.Text(), withoutOne);
    ASSERT_TRUE(text.SetValue("Printer Calibration", "Bureau", "0.9 1.0"));
    EXPECT_EQ(ReadPrinterCalibration(text, QStringLiteral("Bureau")).state, StoredCalibration::State::Unreadable);
    ASSERT_TRUE(text.SetValue("Printer Calibration", "Bureau", "1.01"));
    EXPECT_EQ(ReadPrinterCalibration(text, QStringLiteral("Bureau")).state, StoredCalibration::State::Unreadable);
    QFile::remove(path);
}

// What a line of the file holds: factors to apply, or what cannot be read as them, which is
// said rather than taken for no correction at all.
TEST(PrinterCalibration, AStoredLineIsFactorsNothingOrUnreadable)
{
    using State = StoredCalibration::State;
    const struct {
        QByteArray line;  // empty: no line for the queue
        State state;
    } cases[] = {
        {"", State::None},
        {"Laser=1.01 0.99", State::Factors},
        {"Laser =  0.95\t1.05 ", State::Factors},
        {"Laser=abc", State::Unreadable},
        {"Laser=nan nan", State::Unreadable},
        {"Laser=inf 1", State::Unreadable},
        {"Laser=1e400 1", State::Unreadable},
        {"Laser=0 0", State::Unreadable},
        {"Laser=1.01", State::Unreadable},
        {"Laser=1.01 0.99 1", State::Unreadable},
        {QByteArray("Laser=1.01\0 0.99", 17), State::Unreadable},
        {QByteArray("Laser=1.01 0.99\0", 16), State::Unreadable},
        {"Laser=1.0500001 1", State::Unreadable},
        {"Laser=1,01 0,99", State::Unreadable},
        {"Laser=", State::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const ProfileText text("; à moi\n[Printer Calibration]\n" + c.line + "\nJet=1.02 0.98\n");
        const StoredCalibration stored = ReadPrinterCalibration(text, QStringLiteral("Laser"));
        EXPECT_EQ(stored.state, c.state);
        EXPECT_EQ(stored.Applied().has_value(), c.state == State::Factors);
        // Another queue's line is read as it is.
        EXPECT_EQ(ReadPrinterCalibration(text, QStringLiteral("Jet")).Applied(), (PrinterCalibration{1.02, 0.98}));
    }
}

// The paper pass of a 20/30 mm reticle painted at 600 dpi under a transform, its rings and
// centre measured in millimetres from the image's corner.
view_support::RingMeasure PaintedRings(const QTransform& transform, QPointF corner)
{
    constexpr double kDpi = 600.0;
    EXPECT_TRUE(view_support::ComputeSettings(2026, 150, 20, 30, false));
    const int side = int(std::lround(80 / 25.4 * kDpi));
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The printer's printable area starts at corner: its painter's origin.
        painter.setWorldTransform(QTransform::fromTranslate(corner.x(), corner.y()) * transform);
        PaintPaperPass(painter, kDpi, ScopeSettings);
    }
    const std::optional<view_support::RingMeasure> rings = view_support::MeasureRings(image, kDpi);
    EXPECT_TRUE(rings.has_value());
    return rings.value_or(view_support::RingMeasure{});
}

TEST(PrinterCalibration, ThePageIsScaledAboutThePrintableCorner)
{
    view_support::Application();
    const double dotsPerMm = 600.0 / 25.4;
    const struct {
        PrinterCalibration calibration;
        QPointF cornerMm;
    } cases[] = {
        {{1.0, 1.0}, {0.0, 0.0}}, {{0.99, 1.01}, {0.0, 0.0}}, {{1.04, 0.96}, {0.0, 0.0}}, {{0.99, 1.01}, {6.35, 4.2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.calibration.x << " × " << c.calibration.y << " from (" << c.cornerMm.x()
                                        << ", " << c.cornerMm.y() << ") mm");
        const QPointF corner = c.cornerMm * dotsPerMm;
        const QTransform corrected = PrinterCalibrationTransform(c.calibration, corner);
        EXPECT_EQ(corrected.isIdentity(), c.calibration == PrinterCalibration{});

        // Sent to the printer: the centre at 30 mm × factor from the corner, the rings scaled.
        const view_support::RingMeasure sent = PaintedRings(corrected, corner);
        EXPECT_NEAR(sent.centreX - c.cornerMm.x(), 30.0 * c.calibration.x, 0.02);
        EXPECT_NEAR(sent.centreY - c.cornerMm.y(), 30.0 * c.calibration.y, 0.02);
        EXPECT_NEAR(sent.outerWidth, 30.0 * c.calibration.x, 0.02);
        EXPECT_NEAR(sent.outerHeight, 30.0 * c.calibration.y, 0.02);
        EXPECT_NEAR(sent.innerHeight, 20.0 * c.calibration.y, 0.02);

        // A printer that prints 150 mm as 150 / factor from that corner gives true size back.
        const QTransform printer = QTransform::fromTranslate(corner.x(), corner.y())
                                       .scale(1.0 / c.calibration.x, 1.0 / c.calibration.y)
                                       .translate(-corner.x(), -corner.y());
        const view_support::RingMeasure printed = PaintedRings(corrected * printer, corner);
        EXPECT_NEAR(printed.centreX - c.cornerMm.x(), 30.0, 0.02);
        EXPECT_NEAR(printed.centreY - c.cornerMm.y(), 30.0, 0.02);
        EXPECT_NEAR(printed.outerWidth, 30.0, 0.02);
        EXPECT_NEAR(printed.outerHeight, 30.0, 0.02);
    }
}

}  // namespace
