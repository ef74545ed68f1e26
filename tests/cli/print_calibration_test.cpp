// A printer that does not print at true size, corrected: a private CUPS queue whose filter
// prints every page 0.99 times as wide and 1.01 times as tall. Its calibration page, measured on
// what it printed, gives those factors; stored with `quarnel1 --calibrate`, they bring
// `--print` back to true size on that queue. Refused measurements and queues store nothing; a
// stored line that cannot be read is said and not applied; a file that cannot be written is
// kept and its reason said; calibrations in parallel all stay.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <csignal>
#include <memory>
#include <sys/resource.h>

#include "CalibrationPage.h"
#include "PrinterCalibration.h"
#include "ProfileText.h"
#include "print_queues.h"
#include "scoped_state.h"
#include "view_support.h"

namespace {

constexpr double kScaleX = 0.99, kScaleY = 1.01;  // what the filter does to a page
constexpr int kDpi = 600;                          // the printed sheets rasterised
constexpr int kFineDpi = 1200;                     // those measured to the hundredth of a mm
const QString kScaled = QStringLiteral("etiree");

// A queue whose engine prints every page scaleX times as wide and scaleY times as tall, on the
// paper of a test queue.
struct ScaledQueue {
    QString name;
    const TestQueue* paper;
    double scaleX, scaleY;
};

// On US Letter, its name in capitals and small letters.
const ScaledQueue kScaledLetter{QStringLiteral("Etiree-Lettre"), &kLetterQueue, 0.987, 1.013};

struct Outcome {
    int exitCode;
    QString out;
    QStringList errorLines;
};

class PrintCalibration : public ::testing::Test {
protected:
    void SetUp() override
    {
        view_support::Application();
        ASSERT_TRUE(m_dir.isValid());
        QString error;
        ASSERT_TRUE(StartWithTestQueues(m_cups, &error)) << error.toStdString();
        for (const ScaledQueue& queue : {ScaledQueue{kScaled, &kFullSheetQueue, kScaleX, kScaleY}, kScaledLetter})
            ASSERT_TRUE(m_cups.AddFilteredQueue(queue.name, QStringLiteral(QUARNEL_TEST_DATA "/") + queue.paper->ppd,
                                                QStringLiteral(QUARNEL_TEST_DATA "/quarnel-scale-filter"),
                                                QStringLiteral("*QuarnelEngineScale: \"%1 %2\"\n").arg(queue.scaleX).arg(queue.scaleY),
                                                &error))
                << error.toStdString();
    }

    // The real executable, its settings file in the test's folder, no display; started, with
    // modify run in the child before the program.
    std::unique_ptr<QProcess> Start(const QStringList& args, const std::function<void()>& modify = {})
    {
        QProcessEnvironment env = m_cups.ClientEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        if (modify)
            process->setChildProcessModifier(modify);
        process->start(QStringLiteral(QUARNEL1_PATH), args);
        return process;
    }

    static Outcome Finished(QProcess& process)
    {
        process.waitForFinished(60000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts)};
    }

    Outcome Quarnel(const QStringList& args, const std::function<void()>& modify = {})
    {
        return Finished(*Start(args, modify));
    }

    QString SettingsFile() const { return m_dir.filePath(QStringLiteral("config/quarnel1.ini")); }

    void WriteSettings(const QByteArray& text) const
    {
        QDir().mkpath(QFileInfo(SettingsFile()).absolutePath());
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(text), text.size());
    }

    QByteArray Settings() const
    {
        QFile file(SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Prints args on queue (named as typed, its device file under CUPS's name device) and gives
    // the first page the queue's device received, rasterised at dpi.
    QImage Printed(const QString& queue, const QStringList& args, Outcome* run, int dpi = kDpi, QString device = {})
    {
        if (device.isEmpty())
            device = queue;
        QFile::remove(m_cups.DeviceFile(device));
        *run = Quarnel(QStringList{QStringLiteral("--print"), QStringLiteral("--printer"), queue} + args);
        if (run->exitCode != 0 || !m_cups.WaitForJobs(++m_jobs))
            return {};
        const std::vector<QString> pages = RasteriseWithGhostscript(m_cups.DeviceFile(device), dpi,
                                                                     m_dir.filePath(QStringLiteral("job%1").arg(m_jobs)));
        const ImageAllocationLimit limit(4096);
        return pages.empty() ? QImage() : QImage(pages.front()).convertToFormat(QImage::Format_Grayscale8);
    }

    // The reticle of 30 and 20 mm printed on the calibrated queue, its name typed so: the
    // queue's correction said under CUPS's name of it, the rings and the centre at true size.
    void ExpectCorrectedToTrueSize(const QString& typed, const QString& queue)
    {
        const int dpi = kFineDpi;
        SCOPED_TRACE(typed.toStdString());
        Outcome run;
        const QStringList reticle{QStringLiteral("--inner"), QStringLiteral("20"), QStringLiteral("--outer"), QStringLiteral("30")};
        const QImage corrected = Printed(typed, reticle, &run, dpi, queue);
        ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
        ASSERT_EQ(run.errorLines.size(), 1);
        EXPECT_TRUE(run.errorLines[0].startsWith(QStringLiteral("quarnel1: imprimante «\u00a0%1\u00a0»\u00a0: correction ×1,01").arg(queue)))
            << run.errorLines[0].toStdString();
        const int side = int(std::lround(100 / 25.4 * dpi));
        const std::optional<view_support::RingMeasure> rings = view_support::MeasureRings(corrected.copy(0, 0, side, side), dpi);
        ASSERT_TRUE(rings.has_value());
        std::printf("%s corrected: outer %.4f x %.4f, inner %.4f, centre (%.4f, %.4f) mm\n", queue.toUtf8().constData(),
                    rings->outerWidth, rings->outerHeight, rings->innerHeight, rings->centreX, rings->centreY);
        EXPECT_NEAR(rings->outerWidth, 30.0, 0.02);
        EXPECT_NEAR(rings->outerHeight, 30.0, 0.02);
        EXPECT_NEAR(rings->innerHeight, 20.0, 0.02);
        EXPECT_NEAR(rings->centreX, 30.0, 0.02);
        EXPECT_NEAR(rings->centreY, 30.0, 0.02);
    }

    QTemporaryDir m_dir;
    PrivateCupsServer m_cups;
    std::size_t m_jobs = 0;
};

QString Decimal(double value)
{
    return QString::number(value, 'f', 3);
}

TEST_F(PrintCalibration, TheMeasuredPageCorrectsLaterPrintsToTrueSize)
{
    // The calibration page on the queue measures the queue's own scale.
    Outcome run;
    const QImage page = Printed(kScaled, {QStringLiteral("--calibration-page")}, &run);
    ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
    EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
    ASSERT_FALSE(page.isNull()) << m_cups.ErrorLog().toStdString();
    EXPECT_EQ(m_cups.Jobs().back().title, QStringLiteral("Étalonnage de l'imprimante"));
    const QSizeF rulers = view_support::CalibrationRulerLengths(page, kDpi, kScaleX, kScaleY);
    std::printf("rulers printed %.3f x %.3f mm\n", rulers.width(), rulers.height());
    EXPECT_NEAR(rulers.width(), 150.0 * kScaleX, 0.05);
    EXPECT_NEAR(rulers.height(), 150.0 * kScaleY, 0.05);
    EXPECT_NEAR(150.0 / rulers.width(), 1.0 / kScaleX, 0.0005);
    EXPECT_NEAR(150.0 / rulers.height(), 1.0 / kScaleY, 0.0005);

    // Uncorrected, the reticle comes out as the queue prints it: too narrow, too tall.
    const QStringList reticle{QStringLiteral("--inner"), QStringLiteral("20"), QStringLiteral("--outer"), QStringLiteral("30")};
    const int side = int(std::lround(100 / 25.4 * kDpi));
    const QImage uncorrected = Printed(kScaled, reticle, &run);
    ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
    EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
    const std::optional<view_support::RingMeasure> off = view_support::MeasureRings(uncorrected.copy(0, 0, side, side), kDpi);
    ASSERT_TRUE(off.has_value());
    EXPECT_NEAR(off->outerWidth, 30.0 * kScaleX, 0.05);
    EXPECT_NEAR(off->outerHeight, 30.0 * kScaleY, 0.05);

    // The measurements stored for the queue, in its own section of the settings file.
    const Outcome calibrated = Quarnel({QStringLiteral("--calibrate"), QStringLiteral("--printer"), kScaled,
                                        QStringLiteral("--measured-x"), Decimal(rulers.width()),
                                        QStringLiteral("--measured-y"), Decimal(rulers.height())});
    ASSERT_EQ(calibrated.exitCode, 0) << calibrated.errorLines.join('\n').toStdString();
    EXPECT_TRUE(calibrated.out.startsWith(QStringLiteral("imprimante «\u00a0etiree\u00a0»\u00a0: correction ×1,01"))) << calibrated.out.toStdString();
    EXPECT_TRUE(Settings().startsWith("[Printer Calibration]\netiree=")) << Settings().toStdString();

    // Corrected: rings and centre at true size, and the correction said.
    ExpectCorrectedToTrueSize(kScaled, kScaled);

    // The calibration page itself is never corrected.
    const QImage again = Printed(kScaled, {QStringLiteral("--calibration-page")}, &run);
    EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
    const QSizeF rulersAgain = view_support::CalibrationRulerLengths(again, kDpi, kScaleX, kScaleY);
    EXPECT_NEAR(rulersAgain.width(), 150.0 * kScaleX, 0.05);
    EXPECT_NEAR(rulersAgain.height(), 150.0 * kScaleY, 0.05);

    // Another queue keeps printing uncorrected, and says nothing.
    const QImage other = Printed(QString::fromUtf8(kFullSheetQueue.name), reticle, &run);
    EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
    const std::optional<view_support::RingMeasure> plain = view_support::MeasureRings(other.copy(0, 0, side, side), kDpi);
    ASSERT_TRUE(plain.has_value());
    EXPECT_NEAR(plain->outerWidth, 30.0, 0.05);
    EXPECT_NEAR(plain->outerHeight, 30.0, 0.05);

    // --reset removes it: the queue prints as it did, and nothing is said.
    const Outcome reset = Quarnel({QStringLiteral("--calibrate"), QStringLiteral("--printer"), kScaled, QStringLiteral("--reset")});
    ASSERT_EQ(reset.exitCode, 0) << reset.errorLines.join('\n').toStdString();
    EXPECT_EQ(Settings(), QByteArray("[Printer Calibration]\n"));
    const QImage afterReset = Printed(kScaled, reticle, &run);
    EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
    const std::optional<view_support::RingMeasure> back = view_support::MeasureRings(afterReset.copy(0, 0, side, side), kDpi);
    ASSERT_TRUE(back.has_value());
    EXPECT_NEAR(back->outerWidth, 30.0 * kScaleX, 0.05);
}

// On a Letter queue whose engine scales x0.987 x1.013, named in whatever case: the calibration
// page measures the scale, the correction is stored under CUPS's own name of the queue, and
// every later print on it, however its name is typed, comes out at true size from the
// printable corner, within 0.02 mm.
TEST_F(PrintCalibration, OnLetterPaperTheCorrectionBringsTheRingsToTrueSize)
{
    const ScaledQueue& queue = kScaledLetter;
    Outcome run;
    const QImage page = Printed(QStringLiteral("etiree-lettre"), {QStringLiteral("--calibration-page")}, &run, kFineDpi, queue.name);
    ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
    ASSERT_FALSE(page.isNull()) << m_cups.ErrorLog().toStdString();
    EXPECT_NEAR(page.height() * 25.4 / kFineDpi, queue.paper->sheetMm.height(), 0.03);
    const QSizeF rulers = view_support::CalibrationRulerLengths(page, kFineDpi, queue.scaleX, queue.scaleY);
    std::printf("Letter rulers printed %.4f x %.4f mm\n", rulers.width(), rulers.height());
    EXPECT_NEAR(rulers.width(), 150.0 * queue.scaleX, 0.02);
    EXPECT_NEAR(rulers.height(), 150.0 * queue.scaleY, 0.02);

    const Outcome calibrated = Quarnel({QStringLiteral("--calibrate"), QStringLiteral("--printer"), QStringLiteral("etiree-LETTRE"),
                                        QStringLiteral("--measured-x"), Decimal(rulers.width()),
                                        QStringLiteral("--measured-y"), Decimal(rulers.height())});
    ASSERT_EQ(calibrated.exitCode, 0) << calibrated.errorLines.join('\n').toStdString();
    EXPECT_TRUE(calibrated.out.startsWith(QStringLiteral("imprimante «\u00a0Etiree-Lettre\u00a0»\u00a0: correction ×1,01"))) << calibrated.out.toStdString();
    EXPECT_TRUE(Settings().startsWith("[Printer Calibration]\nEtiree-Lettre=")) << Settings().toStdString();
    EXPECT_EQ(Settings().count("\n"), 2) << Settings().toStdString();

    for (const QString& typed : {QStringLiteral("ETIREE-LETTRE"), QStringLiteral("Etiree-Lettre")})
        ExpectCorrectedToTrueSize(typed, queue.name);

    // Reset in another case removes the one entry too.
    const Outcome reset = Quarnel({QStringLiteral("--calibrate"), QStringLiteral("--printer"), QStringLiteral("ETIREE-lettre"),
                                   QStringLiteral("--reset")});
    ASSERT_EQ(reset.exitCode, 0) << reset.errorLines.join('\n').toStdString();
    EXPECT_TRUE(reset.out.startsWith(QStringLiteral("imprimante «\u00a0Etiree-Lettre\u00a0»\u00a0: correction ×1,01"))) << reset.out.toStdString();
    EXPECT_EQ(Settings(), QByteArray("[Printer Calibration]\n"));
}

// A measurement that far off, a queue the server does not have, a request without its lengths:
// one French line, exit 2 or 3, and the settings file not touched.
TEST_F(PrintCalibration, RefusedCalibrationsStoreNothing)
{
    const QByteArray userFile = "; à moi\n[Lieu]\nLongitude=2.35\n";
    ASSERT_NO_FATAL_FAILURE(WriteSettings(userFile));
    const struct {
        QStringList args;
        int exitCode;
        const char* line;
    } cases[] = {
        {{"--printer", kScaled, "--measured-x", "140", "--measured-y", "150"}, 2,
         "quarnel1: imprimante «\u00a0etiree\u00a0»\u00a0: la règle horizontale mesurée à 140\u00a0mm donnerait une correction de ×1,0714"},
        {{"--printer", kScaled, "--measured-x", "150", "--measured-y", "-3"}, 2,
         "quarnel1: imprimante «\u00a0etiree\u00a0»\u00a0: la longueur de la règle verticale doit être un nombre positif"},
        {{"--printer", "absente", "--measured-x", "150", "--measured-y", "150.5"}, 3,
         "quarnel1: imprimante «\u00a0absente\u00a0»\u00a0: cette file d'impression n'existe pas"},
        {{"--printer", "absente", "--reset"}, 3, "quarnel1: imprimante «\u00a0absente\u00a0»\u00a0: cette file d'impression n'existe pas"},
        {{"--printer", kScaled, "--measured-x", "150"}, 2,
         "quarnel1: --calibrate attend les deux longueurs, --measured-x et --measured-y"},
        {{"--printer", kScaled, "--measured-x", "150", "--measured-y", "150", "--reset"}, 2,
         "quarnel1: --calibrate attend soit --measured-x et --measured-y, soit --reset"},
        {{"--measured-x", "150", "--measured-y", "150"}, 2, "quarnel1: --calibrate attend --printer NOM"},
        {{"--printer", kScaled, "--measured-x", "1 5 0", "--measured-y", "150"}, 2,
         "quarnel1: --measured-x\u00a0: «\u00a01 5 0\u00a0» n'est pas un nombre"},
        // Just past the bound, the factor shows the digit that puts it outside.
        {{"--printer", kScaled, "--measured-x", "142.857", "--measured-y", "150"}, 2,
         "quarnel1: imprimante «\u00a0etiree\u00a0»\u00a0: la règle horizontale mesurée à 142,857\u00a0mm donnerait une correction de "
         "×1,050001, hors de 0,95 à 1,05"},
        {{"--printer", kScaled, "--measured-x", "150", "--measured-y", "157,8948"}, 2,
         "quarnel1: imprimante «\u00a0etiree\u00a0»\u00a0: la règle verticale mesurée à 157,8948\u00a0mm donnerait une correction de "
         "×0,9499996, hors de 0,95 à 1,05"},
        {{"--printer", kScaled, "--measured-x", "1e400", "--measured-y", "150"}, 2,
         "quarnel1: --measured-x\u00a0: «\u00a01e400\u00a0» n'est pas un nombre fini"},
        {{"--printer", kScaled, "--measured-x", "-0", "--measured-y", "150"}, 2,
         "quarnel1: imprimante «\u00a0etiree\u00a0»\u00a0: la longueur de la règle horizontale doit être un nombre positif"},
        {{"--printer", kScaled, "--measured-x", "150", "--measured-y", "1e-400"}, 2,
         "quarnel1: imprimante «\u00a0etiree\u00a0»\u00a0: la longueur de la règle verticale doit être un nombre positif"},
        {{"--printer", kScaled, "--measured-x", "0,0", "--measured-y", "150"}, 2,
         "quarnel1: imprimante «\u00a0etiree\u00a0»\u00a0: la longueur de la règle horizontale doit être un nombre positif"},
        // Of two values neither wins; an option of the reticle has nothing to do here.
        {{"--printer", kScaled, "--measured-x", "149", "--measured-y", "150", "--measured-x", "151"}, 2,
         "quarnel1: l'option --measured-x est donnée deux fois"},
        {{"--printer", kScaled, "--printer", "plein", "--reset"}, 2, "quarnel1: l'option --printer est donnée deux fois"},
        {{"--printer", kScaled, "--measured-x", "149", "--measured-y", "150", "--year", "2030"}, 2,
         "quarnel1: --year ne sert pas avec --calibrate"},
        {{"--printer", kScaled, "--reset", "--focal", "300"}, 2, "quarnel1: --focal ne sert pas avec --calibrate"},
        {{"--printer", kScaled, "--reset", "--south"}, 2, "quarnel1: --south ne sert pas avec --calibrate"},
        {{"--printer", kScaled, "--reset", "--params", "a.qnl"}, 2, "quarnel1: --params ne sert pas avec --calibrate"},
        {{"--printer", kScaled, "--reset", "--years", "2026-2030"}, 2, "quarnel1: --years ne sert pas avec --calibrate"},
        {{"--printer", kScaled, "--reset", "--longitude", "2,35"}, 2,
         "quarnel1: --longitude, --latitude et --at ne servent qu'avec --sky"},
        {{"--printer", kScaled, "--reset", "--every", "15"}, 2, "quarnel1: --every ne sert qu'avec --sky"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome run = Quarnel(QStringList{QStringLiteral("--calibrate")} + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        ASSERT_EQ(run.errorLines.size(), 1) << run.errorLines.join('\n').toStdString();
        EXPECT_TRUE(run.errorLines[0].startsWith(QString::fromUtf8(c.line))) << run.errorLines[0].toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(Settings(), userFile);
    }
    // Accepted, the queue's line goes in a section of its own after the user's lines.
    const Outcome run = Quarnel({QStringLiteral("--calibrate"), QStringLiteral("--printer"), kScaled,
                                 QStringLiteral("--measured-x"), QStringLiteral("149.4"), QStringLiteral("--measured-y"),
                                 QStringLiteral("150.6")});
    ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
    EXPECT_EQ(run.out, QStringLiteral("imprimante «\u00a0etiree\u00a0»\u00a0: correction ×1,0040 en largeur, ×0,9960 en hauteur enregistrée\n"));
    EXPECT_EQ(Settings(), userFile + "\n[Printer Calibration]\netiree=1.00401606426 0.996015936255\n");
}

// A line edited by hand that is no correction, or a file too large to be settings: the reticle
// prints as the queue prints it, and standard error says that the stored correction was not
// applied and how to mend it.
TEST_F(PrintCalibration, AStoredCorrectionThatCannotBeReadIsSaidAndNotApplied)
{
    const QStringList reticle{QStringLiteral("--inner"), QStringLiteral("20"), QStringLiteral("--outer"), QStringLiteral("30")};
    const QString said = QStringLiteral("quarnel1: imprimante «\u00a0etiree\u00a0»\u00a0: la correction enregistrée est illisible et n'est "
                                        "pas appliquée\u00a0: étalonnez de nouveau l'imprimante (--calibrate) ou effacez sa "
                                        "correction (--calibrate --reset)");
    const int side = int(std::lround(100 / 25.4 * kDpi));
    for (const QByteArray& settings : {QByteArray("[Printer Calibration]\netiree=1.0500001 1\n"),
                                       "[Printer Calibration]\netiree=1.01 0.99\n;" + QByteArray(1 << 20, 'x') + "\n"}) {
        SCOPED_TRACE(settings.size());
        WriteSettings(settings);
        Outcome run;
        const QImage printed = Printed(kScaled, reticle, &run);
        ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
        EXPECT_EQ(run.errorLines, QStringList{said});
        const std::optional<view_support::RingMeasure> rings = view_support::MeasureRings(printed.copy(0, 0, side, side), kDpi);
        ASSERT_TRUE(rings.has_value());
        EXPECT_NEAR(rings->outerWidth, 30.0 * kScaleX, 0.05);
        EXPECT_NEAR(rings->outerHeight, 30.0 * kScaleY, 0.05);
    }
    // A file too large is not replaced, and --reset says why; a line that cannot be read is
    // removed by it.
    const Outcome tooLarge = Quarnel({QStringLiteral("--calibrate"), QStringLiteral("--printer"), kScaled, QStringLiteral("--reset")});
    EXPECT_EQ(tooLarge.exitCode, 3);
    EXPECT_EQ(tooLarge.errorLines, QStringList{QStringLiteral("quarnel1: imprimante «\u00a0etiree\u00a0»\u00a0: le fichier de réglages «\u00a0%1\u00a0» "
                                                              "ne peut pas être lu\u00a0: il dépasse 1048576\u00a0octets, ce ne sont pas "
                                                              "des réglages")
                                                   .arg(SettingsFile())});
    WriteSettings("[Printer Calibration]\netiree=abc\n");
    const Outcome reset = Quarnel({QStringLiteral("--calibrate"), QStringLiteral("--printer"), kScaled, QStringLiteral("--reset")});
    ASSERT_EQ(reset.exitCode, 0) << reset.errorLines.join('\n').toStdString();
    EXPECT_EQ(Settings(), QByteArray("[Printer Calibration]\n"));
}

// No room for the new file (a file-size limit of 0 or 1 KiB, as on a full disk): the old file
// stays as it was, the reason is said and the run exits 3, where it used to say "enregistrée"
// over an emptied file.
TEST_F(PrintCalibration, ACalibrationThatCannotBeWrittenKeepsTheFileAndExitsThree)
{
    const QByteArray userFile = "[Printer Calibration]\nplein=1.01 0.99\n; " + QByteArray(3000, 'x') + "\n";
    WriteSettings(userFile);
    for (const rlim_t limit : {rlim_t(0), rlim_t(1024)}) {
        SCOPED_TRACE(limit);
        const Outcome run = Quarnel({QStringLiteral("--calibrate"), QStringLiteral("--printer"), kScaled,
                                     QStringLiteral("--measured-x"), QStringLiteral("149.4"), QStringLiteral("--measured-y"),
                                     QStringLiteral("150.6")},
                                    [limit] {
                                        std::signal(SIGXFSZ, SIG_IGN);
                                        const rlimit full{limit, limit};
                                        ::setrlimit(RLIMIT_FSIZE, &full);
                                    });
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(run.errorLines, QStringList{QStringLiteral("quarnel1: imprimante «\u00a0etiree\u00a0»\u00a0: le fichier de réglages «\u00a0%1\u00a0» "
                                                             "n'a pas pu être écrit\u00a0: écriture impossible (fichier trop grand "
                                                             "pour cet emplacement)")
                                                  .arg(SettingsFile())});
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_EQ(Settings(), userFile);
    }
}

// Fifty calibrations at once, each of its own queue, beside the user's line: fifty lines.
TEST_F(PrintCalibration, CalibrationsInParallelAreAllStored)
{
    constexpr int kQueues = 50;
    const auto queue = [](int i) { return QStringLiteral("file-%1").arg(i); };
    QString error;
    for (int i = 0; i < kQueues; ++i)
        ASSERT_TRUE(m_cups.AddQueue(queue(i), QStringLiteral(QUARNEL_TEST_DATA "/quarnel-a4-full-sheet.ppd"), &error))
            << error.toStdString();
    WriteSettings("; à moi\n");
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int i = 0; i < kQueues; ++i)
        runs.push_back(Start({QStringLiteral("--calibrate"), QStringLiteral("--printer"), queue(i),
                              QStringLiteral("--measured-x"), QString::number(145 + 0.1 * i, 'f', 1),
                              QStringLiteral("--measured-y"), QStringLiteral("150")}));
    for (int i = 0; i < kQueues; ++i) {
        SCOPED_TRACE(i);
        const Outcome run = Finished(*runs[std::size_t(i)]);
        EXPECT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
    }
    const QByteArray stored = Settings();
    EXPECT_TRUE(stored.startsWith("; à moi\n")) << stored.toStdString();
    EXPECT_EQ(stored.count("\nfile-"), kQueues) << stored.toStdString();
    const ProfileText text(stored);
    for (int i = 0; i < kQueues; ++i) {
        SCOPED_TRACE(i);
        const std::optional<PrinterCalibration> read = ReadPrinterCalibration(text, queue(i)).Applied();
        ASSERT_TRUE(read.has_value());
        EXPECT_NEAR(read->x, 150.0 / (145 + 0.1 * i), 1e-9);
        EXPECT_EQ(read->y, 1.0);
    }
}

// Lengths written as French writes them, with a decimal comma, store what the point gives, in
// either language.
TEST_F(PrintCalibration, MeasuredLengthsTakeADecimalComma)
{
    for (const char* language : {"fr", "en"}) {
        SCOPED_TRACE(language);
        const Outcome run = Quarnel({QStringLiteral("--lang"), QString::fromLatin1(language), QStringLiteral("--calibrate"),
                                     QStringLiteral("--printer"), kScaled, QStringLiteral("--measured-x"),
                                     QStringLiteral(" 149,4"), QStringLiteral("--measured-y=150,6")});
        ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
        EXPECT_EQ(Settings(), QByteArray("[Printer Calibration]\netiree=1.00401606426 0.996015936255\n"));
        ASSERT_EQ(Quarnel({QStringLiteral("--calibrate"), QStringLiteral("--printer"), kScaled, QStringLiteral("--reset")}).exitCode, 0);
    }
}

// The correction of a queue that the server no longer has can still be removed: --reset takes
// the stale entry away and says what it was; a name that has neither queue nor entry stays an
// error, most likely a name mistyped.
TEST_F(PrintCalibration, ResetRemovesTheEntryOfAQueueThatIsGone)
{
    ASSERT_NO_FATAL_FAILURE(WriteSettings("[Printer Calibration]\ndisparue=1.004 0.996\netiree=1.01 0.99\n"));
    const Outcome run = Quarnel({QStringLiteral("--calibrate"), QStringLiteral("--printer"), QStringLiteral("disparue"),
                                 QStringLiteral("--reset")});
    EXPECT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
    EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
    EXPECT_EQ(run.out, QStringLiteral("imprimante «\u00a0disparue\u00a0»\u00a0: correction ×1,0040 en largeur, ×0,9960 en hauteur retirée, "
                                      "plus aucune correction\n"));
    EXPECT_EQ(Settings(), QByteArray("[Printer Calibration]\netiree=1.01 0.99\n"));

    const Outcome again = Quarnel({QStringLiteral("--calibrate"), QStringLiteral("--printer"), QStringLiteral("disparue"),
                                   QStringLiteral("--reset")});
    EXPECT_EQ(again.exitCode, 3);
    EXPECT_EQ(again.errorLines, QStringList{QStringLiteral("quarnel1: imprimante «\u00a0disparue\u00a0»\u00a0: cette file d'impression n'existe pas")});
    EXPECT_EQ(Settings(), QByteArray("[Printer Calibration]\netiree=1.01 0.99\n"));
}

}  // namespace
