#include "ExportCommand.h"

#include <QCoreApplication>
#include <QDate>

#include "CalibrationPage.h"
#include "CommandLineUsage.h"
#include "GerberExport.h"
#include "NightCard.h"
#include "ReticleSheet.h"
#include "StandardStreams.h"

namespace {

// The exit code of an export to path, and the one line that says why when it was not written.
int ExportExitCode(bool written, const QString& path, const QString& reason)
{
    if (written)
        return kDone;
    PrintError(QCoreApplication::translate("ExportCommand", "quarnel1: %1\u00a0: %2").arg(path, reason));
    return kFileError;
}

}  // namespace

std::optional<QString> ReadExportTarget(const HeadlessOptions& options, std::optional<ExportFormat>* format)
{
    if (options.exportPath) {
        *format = ExportFormatOf(*options.exportPath);
        if (!*format)
            return QCoreApplication::translate("ExportCommand", "quarnel1: --export\u00a0: «\u00a0%1\u00a0»\u00a0: l'extension doit être .pdf, .svg, .png ou .gbr")
                .arg(*options.exportPath);
    }
    // The PNG's own options would be dropped on any other output: refused rather than ignored.
    if (options.mono && *format != ExportFormat::Png)
        return QCoreApplication::translate("ExportCommand", "quarnel1: --mono ne vaut que pour --export FICHIER.png");
    if (options.dpi && *format != ExportFormat::Png)
        return QCoreApplication::translate("ExportCommand", "quarnel1: --dpi ne vaut que pour --export FICHIER.png");
    if (options.negative && *format != ExportFormat::Gerber)
        return QCoreApplication::translate("ExportCommand", "quarnel1: --negative ne vaut que pour --export FICHIER.gbr");
    // A sheet goes on pages (a PDF's) or on one film; the calibration page is a PDF's.
    if (*format && *format != ExportFormat::Pdf && *format != ExportFormat::Gerber && AsksForSheet(options))
        return QStringLiteral("quarnel1: ")
               + QCoreApplication::translate("SheetRun", "une planche de réticules ne s'exporte qu'en PDF ou en Gerber "
                                                         "(--export FICHIER.pdf ou FICHIER.gbr)");
    if (*format && *format != ExportFormat::Pdf && options.calibrationPage)
        return QStringLiteral("quarnel1: ")
               + QCoreApplication::translate("SheetRun", "la page d'étalonnage ne s'exporte qu'en PDF (--export FICHIER.pdf)");
    return std::nullopt;
}

int WriteExport(const QString& path, ExportFormat format, std::span<const ScopeSettingsRecord> records,
                const PngSettings& png, bool negative)
{
    QString reason;
    // One record is the single export, the same bytes as ever; several make a sheet. A film
    // takes either.
    bool written = false;
    if (format == ExportFormat::Gerber)
        written = ExportReticleGerber(path, records, {.negative = negative, .mirrored = png.mirrored}, &reason);
    else if (records.size() == 1)
        written = ExportReticle(path, format, records.front(), png, &reason);
    else
        written = ExportReticleSheet(path, records, {.mirrored = png.mirrored}, &reason);
    return ExportExitCode(written, path, reason);
}

int WriteCalibrationPage(const QString& path, const QString& printer)
{
    QString reason;
    const bool written = ExportCalibrationPage(path, {printer, QDate::currentDate()}, &reason);
    return ExportExitCode(written, path, reason);
}

int WriteNightCardExport(const QString& path, ExportFormat format, const NightCard& card, int dpi)
{
    QString reason;
    const bool written = ExportNightCard(path, format, card, dpi, &reason);
    return ExportExitCode(written, path, reason);
}
