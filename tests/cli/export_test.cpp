// quarnel1 --export: the real executable writes PDF, SVG and PNG at 1:1, measured after
// rasterising; usage errors, refused parameters and failed writes leave no file behind.
#include <gtest/gtest.h>

#include <csignal>

#include <QJsonDocument>
#include <QJsonObject>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <vector>

#include "file_test_support.h"
#include "view_support.h"

namespace {

struct Outcome {
    int exitCode;
    QString out;
    QStringList errorLines;
};

Outcome Quarnel(const QStringList& args, const QString& shellPrefix = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display at all, and a platform that would need one: the export must not use it.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(env);
    if (shellPrefix.isEmpty()) {
        process.start(QStringLiteral(QUARNEL1_PATH), args);
    } else {
        QString command = shellPrefix + QStringLiteral(" exec '") + QStringLiteral(QUARNEL1_PATH) + '\'';
        for (const QString& arg : args)
            command += QStringLiteral(" '") + arg + '\'';
        process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    }
    process.waitForFinished(60000);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), err.split('\n', Qt::SkipEmptyParts)};
}

const QStringList kReticle = {QStringLiteral("--year"), QStringLiteral("2000"), QStringLiteral("--focal"),
                              QStringLiteral("150"),    QStringLiteral("--inner"), QStringLiteral("20"),
                              QStringLiteral("--outer"), QStringLiteral("35")};

class ExportCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        view_support::Application();
        ASSERT_TRUE(m_dir.isValid());
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QStringList Entries() const { return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System); }

    // The 35 mm outer ring, the 20 mm inner ring and the centre at (30 mm, 30 mm) from the
    // top-left corner, all within 0.05 mm.
    static void ExpectTrueSize(const QImage& image, double dpi) { view_support::ExpectReticleRings(image, dpi, 30.0, 0.05); }

    QTemporaryDir m_dir;
};

TEST_F(ExportCli, PdfIsAnA4PageAtTrueSize)
{
    const QString pdf = Path(QStringLiteral("reticle.pdf"));
    const Outcome run = Quarnel(QStringList{QStringLiteral("--export"), pdf} + kReticle);
    ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
    EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
    const QSizeF page = view_support::PdfPageSizeMm(pdf);
    EXPECT_NEAR(page.width(), 210.0, 0.1);
    EXPECT_NEAR(page.height(), 297.0, 0.1);
    ExpectTrueSize(view_support::RasterisePdf(pdf, 1200, 60, Path(QStringLiteral("raster"))), 1200);
}

// With focal 270 or 280 the stars need an inner ring of 16.2 or 16.7 mm and the checks raise it
// to 17: the page draws it 17 mm across, clear of the star circles it is there to clear.
TEST_F(ExportCli, ARaisedInnerRingIsDrawnAtItsDiameter)
{
    for (const char* focal : {"270", "280"}) {
        SCOPED_TRACE(focal);
        const QStringList values = {QStringLiteral("--year"), QStringLiteral("2026"), QStringLiteral("--focal"),
                                    QString::fromLatin1(focal), QStringLiteral("--inner"), QStringLiteral("15"),
                                    QStringLiteral("--outer"), QStringLiteral("30")};
        const QString pdf = Path(QStringLiteral("f%1.pdf").arg(focal));
        const Outcome run = Quarnel(QStringList{QStringLiteral("--stars"), QStringLiteral("--export"), pdf} + values);
        ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
        const QJsonObject stars = QJsonDocument::fromJson(run.out.toUtf8()).object();
        const double required = stars.value(QStringLiteral("requiredInnerDiameter")).toDouble();
        EXPECT_GT(required, 16.0);
        EXPECT_EQ(stars.value(QStringLiteral("innerDiameter")).toInt(), 17);
        const QImage page = view_support::RasterisePdf(pdf, 1200, 60, Path(QStringLiteral("raster%1").arg(focal)));
        const auto m = view_support::MeasureRings(page, 1200);
        ASSERT_TRUE(m.has_value());
        EXPECT_NEAR(m->innerHeight, 17.0, 0.05);
        EXPECT_GT(m->innerHeight, required);
    }
}

TEST_F(ExportCli, SvgIsSixtyMillimetresSquareAtTrueSize)
{
    const QString svg = Path(QStringLiteral("reticle.svg"));
    const Outcome run = Quarnel(QStringList{QStringLiteral("--export"), svg} + kReticle);
    ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("width=\"60mm\"")) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains("height=\"60mm\""));
    // The labels are outlines, so a reader without the face still shows them as drawn.
    EXPECT_FALSE(text.contains("<text"));

    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    const double dpi = 1200;
    const int side = int(std::lround(60 / 25.4 * dpi));
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, 60 / 25.4 * dpi, 60 / 25.4 * dpi));
    }
    ExpectTrueSize(image, dpi);
}

// What a second reader, pngcheck, says of a PNG: its one-line summary, empty if it finds a fault.
QString PngCheck(const QString& png)
{
    QProcess process;
    process.start(QStringLiteral("pngcheck"), {png});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PngCase {
    QStringList extraArgs;
    int dpi;
    const char* kind;  // as pngcheck names it
};

// Both kinds keep their resolution and their size; the 1-bit one has no grey pixel at all.
TEST_F(ExportCli, PngKeepsItsResolutionAndTrueSize)
{
    const PngCase cases[] = {
        {{}, 1200, "8-bit grayscale"},
        {{QStringLiteral("--dpi"), QStringLiteral("600")}, 600, "8-bit grayscale"},
        {{QStringLiteral("--mono")}, 1200, "1-bit grayscale"},
        {{QStringLiteral("--mono"), QStringLiteral("--dpi=2400")}, 2400, "1-bit grayscale"},
    };
    for (const PngCase& c : cases) {
        SCOPED_TRACE(c.extraArgs.join(' ').toStdString());
        const QString png = Path(QStringLiteral("reticle-%1.png").arg(c.extraArgs.join(QString())));
        const Outcome run = Quarnel(QStringList{QStringLiteral("--export"), png} + kReticle + c.extraArgs);
        ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
        const QString check = PngCheck(png);
        EXPECT_TRUE(check.contains(QStringLiteral("OK: "))) << check.toStdString();
        EXPECT_TRUE(check.contains(QString::fromLatin1(c.kind))) << check.toStdString();

        const QImage image = QImage(png).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), int(std::lround(60 / 25.4 * c.dpi)));
        EXPECT_EQ(image.height(), image.width());
        EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, c.dpi, 0.01);
        EXPECT_NEAR(image.dotsPerMeterY() * 0.0254, c.dpi, 0.01);
        EXPECT_EQ(qGray(image.pixel(1, 1)), 255);
        if (c.extraArgs.contains(QStringLiteral("--mono"))) {
            bool onlyInkAndWhite = true;
            for (int y = 0; y < image.height() && onlyInkAndWhite; ++y)
                for (const uchar grey : QByteArrayView(image.constScanLine(y), image.width()))
                    onlyInkAndWhite = onlyInkAndWhite && (grey == 0 || grey == 255);
            EXPECT_TRUE(onlyInkAndWhite);
        }
        ExpectTrueSize(image, image.dotsPerMeterX() * 0.0254);
    }
}

// A resolution past the limit, or --mono or --dpi for an output that has no pixels, is refused
// before anything is computed, written or printed; the message names the limit.
TEST_F(ExportCli, ResolutionPastTheLimitAndPngOptionsOutsideAPngAreUsageErrors)
{
    const struct {
        QStringList args;
        QString message;
    } cases[] = {
        {{QStringLiteral("--export"), Path(QStringLiteral("fine.png")), QStringLiteral("--dpi"), QStringLiteral("19201")},
         QStringLiteral("quarnel1: --dpi\u00a0: «\u00a019201\u00a0» dépasse la limite de 19200 points par pouce (45354 × 45354\u00a0"
                        "pixels\u00a0; une image plus grande ne s'ouvrirait pas dans bien des logiciels)")},
        {{QStringLiteral("--export"), Path(QStringLiteral("zero.png")), QStringLiteral("--dpi"), QStringLiteral("0")},
         QStringLiteral("quarnel1: --dpi\u00a0: «\u00a00\u00a0» n'est pas un entier entre 1 et 19200")},
        {{QStringLiteral("--export"), Path(QStringLiteral("mono.pdf")), QStringLiteral("--mono")},
         QStringLiteral("quarnel1: --mono ne vaut que pour --export FICHIER.png")},
        {{QStringLiteral("--stars"), QStringLiteral("--mono")},
         QStringLiteral("quarnel1: --mono ne vaut que pour --export FICHIER.png")},
        {{QStringLiteral("--stars"), QStringLiteral("--dpi"), QStringLiteral("300")},
         QStringLiteral("quarnel1: --dpi ne vaut que pour --export FICHIER.png")},
        {{QStringLiteral("--export"), Path(QStringLiteral("dpi.pdf")), QStringLiteral("--dpi=300")},
         QStringLiteral("quarnel1: --dpi ne vaut que pour --export FICHIER.png")},
        {{QStringLiteral("--export"), Path(QStringLiteral("dpi.svg")), QStringLiteral("--dpi"), QStringLiteral("1200")},
         QStringLiteral("quarnel1: --dpi ne vaut que pour --export FICHIER.png")},
        {{QStringLiteral("--print"), QStringLiteral("--dpi"), QStringLiteral("300")},
         QStringLiteral("quarnel1: --dpi ne vaut que pour --export FICHIER.png")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome run = Quarnel(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.errorLines, QStringList{c.message});
        EXPECT_TRUE(Entries().isEmpty()) << Entries().join(' ').toStdString();
    }
}

// The extension names the format, in either case; anything else is a usage error, found before
// any computation and with no file written.
TEST_F(ExportCli, ExtensionChoosesTheFormatOrIsAUsageError)
{
    const struct {
        const char* name;
        int exitCode;
        const char* magic;
    } cases[] = {
        {"upper.PDF", 0, "%PDF"}, {"mixed.Svg", 0, "<?xml"}, {"image.png", 0, "\x89PNG"},
        {"notes.txt", 2, nullptr}, {"noextension", 2, nullptr}, {"reticle.pdf.bak", 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(QString::fromUtf8(c.name));
        // --dpi is a PNG's only: beside another format it is refused.
        const QStringList dpi = path.endsWith(QStringLiteral(".png")) ? QStringList{QStringLiteral("--dpi"), QStringLiteral("100")}
                                                                     : QStringList{};
        const Outcome run = Quarnel(QStringList{QStringLiteral("--export"), path, QStringLiteral("--year"), QStringLiteral("3000")} + dpi);
        if (c.exitCode == 2) {
            EXPECT_EQ(run.exitCode, 2);
            ASSERT_EQ(run.errorLines.size(), 1);
            EXPECT_TRUE(run.errorLines[0].contains(path));
            EXPECT_FALSE(QFileInfo::exists(path));
            continue;
        }
        // The year is refused: exit 1, the message, and still no file.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errorLines, QStringList{QStringLiteral("Réticule: L'année doit être comprise entre 1900 et 2050 !")});
        EXPECT_FALSE(QFileInfo::exists(path));
        const Outcome good = Quarnel(QStringList{QStringLiteral("--export"), path} + dpi);
        EXPECT_EQ(good.exitCode, 0);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(8).startsWith(c.magic));
    }
}

// An exported calibration page names the printer it is meant for, as the help shows the form;
// --printer beside a reticle export is still no request.
TEST_F(ExportCli, TheExportedCalibrationPageNamesItsPrinter)
{
    const struct {
        QStringList printer;
        const char* line;
    } cases[] = {
        {{QStringLiteral("--printer"), QStringLiteral("Laser A4")}, "Imprimante : « Laser A4 »"},
        {{}, "Imprimante : aucune, page exportée"},  // pdftotext gives the "fi" of "fichier" as a ligature
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QString pdf = Path(QStringLiteral("cal.pdf"));
        const Outcome run = Quarnel(QStringList{QStringLiteral("--export"), pdf} + c.printer
                                    + QStringList{QStringLiteral("--calibration-page")});
        ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
        EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        EXPECT_TRUE(words.contains(QString::fromUtf8(c.line))) << words.toStdString();
    }
    const Outcome reticle = Quarnel({QStringLiteral("--export"), Path(QStringLiteral("r.pdf")), QStringLiteral("--printer"),
                                     QStringLiteral("Laser")});
    EXPECT_EQ(reticle.exitCode, 2);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("r.pdf"))));
}

// Told to end (Ctrl+C, kill, the terminal closed) at the instant a sheet is put in place from
// its temporary name, the program first finishes putting it there, then ends by that signal:
// the folder holds the new sheet, whole, and no temporary file.
TEST_F(ExportCli, ASignalWhileTheFileIsPutInPlaceLeavesNoTemporaryFile)
{
    const QString sheet = Path(QStringLiteral("sheet.pdf"));
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        // An old sheet is there, so that the new one goes to a temporary name first.
        {
            QFile file(sheet);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("the previous sheet");
        }
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUARNEL_SIGNAL_AT_RENAME));
        env.insert(QStringLiteral("QUARNEL_TEST_SIGNAL"), QString::number(signal));
        env.insert(QStringLiteral("QUARNEL_TEST_RENAMED"), QStringLiteral("/sheet.pdf"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QUARNEL1_PATH), {QStringLiteral("--export"), sheet, QStringLiteral("--years"),
                                                      QStringLiteral("2026-2040")});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(process.exitCode(), signal);
        EXPECT_EQ(Entries(), QStringList{QStringLiteral("sheet.pdf")});
        EXPECT_EQ(view_support::PdfInfoField(sheet, QStringLiteral("Pages")), QStringLiteral("1"));
    }
}

TEST_F(ExportCli, StarsAndExportTogether)
{
    const QString pdf = Path(QStringLiteral("both.pdf"));
    const Outcome run = Quarnel(QStringList{QStringLiteral("--stars"), QStringLiteral("--export"), pdf} + kReticle);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("{\"year\":2000,")));
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
}

// A write that fails prints one line naming the file, exits 3, leaves no partial or temporary
// file, and leaves a file that was there as it was.
TEST_F(ExportCli, FailedWriteLeavesNothingHalfWritten)
{
    const QByteArray old = "the previous reticle";
    const QString kept = Path(QStringLiteral("kept.pdf"));
    const QString keptPng = Path(QStringLiteral("kept.png"));
    for (const QString& path : {kept, keptPng}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.pdf")));
    // A link whose file would go into a folder that is not there: the write follows the link.
    ASSERT_TRUE(QFile::link(QStringLiteral("no/such/folder/out.svg"), Path(QStringLiteral("link.svg"))));

    const struct {
        const char* what;
        QString path;
        QString shellPrefix;
        QString reason;  // said in French, not in the system's English
    } cases[] = {
        {"missing folder", Path(QStringLiteral("no/such/folder/out.pdf")), {}, QStringLiteral("le dossier n'existe pas")},
        {"a folder in the way", Path(QStringLiteral("folder.pdf")), {}, QStringLiteral("c'est un dossier")},
        {"a link into a missing folder", Path(QStringLiteral("link.svg")), {}, QStringLiteral("le dossier n'existe pas")},
        // A file where the name needs a folder: the folder is not missing, that file is no folder.
        {"a file as the folder", Path(QStringLiteral("kept.png/x.png")), {},
         QStringLiteral("«\u00a0%1\u00a0» n'est pas un dossier").arg(keptPng)},
        {"a file above the folder", Path(QStringLiteral("kept.pdf/sub/x.svg")), {},
         QStringLiteral("«\u00a0%1\u00a0» n'est pas un dossier").arg(kept)},
        // A file-size limit of 2 KiB makes the write fail as a full disk does; the program
        // itself ignores the signal that would end it without a word.
        {"no room", kept, QStringLiteral("ulimit -f 2;"),
         QStringLiteral("écriture impossible (fichier trop grand pour cet emplacement)")},
        // The PNG is streamed as it is painted: at 20 KiB the limit stops it after a few bands.
        {"no room for a PNG", keptPng, QStringLiteral("ulimit -f 40;"),
         QStringLiteral("écriture impossible (fichier trop grand pour cet emplacement)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome run = Quarnel(QStringList{QStringLiteral("--export"), c.path}, c.shellPrefix);
        EXPECT_EQ(run.exitCode, 3);
        ASSERT_EQ(run.errorLines.size(), 1) << run.errorLines.join('\n').toStdString();
        EXPECT_EQ(run.errorLines[0], QStringLiteral("quarnel1: ") + c.path + QStringLiteral("\u00a0: ") + c.reason);
        EXPECT_EQ(Entries(),
                  (QStringList{QStringLiteral("folder.pdf"), QStringLiteral("kept.pdf"), QStringLiteral("kept.png"),
                               QStringLiteral("link.svg")}));
        for (const QString& path : {kept, keptPng}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), old);
        }
    }
}

// A name that is not a regular file, to read the parameters from or to export to, is refused
// at once with exit 3, before anything is read or written, and stays as it was: a pipe with no
// writer or no reader would keep the program waiting for ever, one whose writer sent 8 bytes
// and stays would keep it waiting for the rest, and a finished file renamed over a device, a
// pipe or a loop of links would take its place.
TEST_F(ExportCli, NamesThatAreNotRegularFilesAreRefusedAtOnce)
{
    const NamedPipe noReader(Path(QStringLiteral("tube.pdf")));
    const NamedPipe noWriter(Path(QStringLiteral("tube.qnl")));
    const NamedPipe heldOpen(Path(QStringLiteral("tube-ouvert.qnl")), QByteArray(8, '\0'));
    ASSERT_TRUE(noReader.Made() && noWriter.Made() && heldOpen.Made());
    ASSERT_TRUE(MakeLinkLoop(Path(QStringLiteral("boucle.pdf"))));
    ASSERT_TRUE(MakeLinkLoop(Path(QStringLiteral("boucle.qnl"))));
    const QString notRegular = QStringLiteral("ce n'est pas un fichier ordinaire");
    const QString loop = QStringLiteral("trop de liens symboliques à suivre (une boucle de liens\u00a0?)");
    struct Case {
        QString option;
        QString path;
        QString reason;
    };
    std::vector<Case> cases = {
        {QStringLiteral("--export"), Path(QStringLiteral("tube.pdf")), notRegular},
        {QStringLiteral("--export"), Path(QStringLiteral("boucle.pdf")), loop},
        {QStringLiteral("--params"), Path(QStringLiteral("tube.qnl")), notRegular},
        {QStringLiteral("--params"), Path(QStringLiteral("tube-ouvert.qnl")), notRegular},
        {QStringLiteral("--params"), QStringLiteral("/dev/zero"), notRegular},
        {QStringLiteral("--params"), Path(QStringLiteral("boucle.qnl")), loop},
    };
    // A private copy of /dev/full, when this process may make one.
    if (MakeFullDevice(Path(QStringLiteral("full.pdf"))))
        cases.push_back({QStringLiteral("--export"), Path(QStringLiteral("full.pdf")), notRegular});
    const QStringList before = Entries();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.option + ' ' + c.path).toStdString());
        QElapsedTimer clock;
        clock.start();
        QStringList args{c.option, c.path};
        if (c.option == QLatin1String("--params"))
            args << QStringLiteral("--stars");
        const Outcome run = Quarnel(args);
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.errorLines, QStringList{QStringLiteral("quarnel1: ") + c.path + QStringLiteral("\u00a0: ") + c.reason});
        EXPECT_FALSE(QFileInfo(c.path).isFile()) << "replaced by a file";
    }
    EXPECT_EQ(Entries(), before);
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("boucle.pdf"))).isSymLink());
    EXPECT_FALSE(noReader.HadToUnblock() || noWriter.HadToUnblock() || heldOpen.HadToUnblock());
}

}  // namespace
