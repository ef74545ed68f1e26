#pragma once

#include <QString>

#include <optional>
#include <span>

#include "HeadlessOptions.h"
#include "ReticleExport.h"

struct NightCard;

// What --export is to write, read from its options before anything is computed: the format
// its extension names; --mono and --dpi only with a PNG, --negative only with a Gerber film; a
// sheet (--years, several --params) only in a PDF or a Gerber film, the calibration page only in
// a PDF. Gives nothing and sets format (left
// empty without --export), or the line that refuses them: a usage error.
std::optional<QString> ReadExportTarget(const HeadlessOptions& options, std::optional<ExportFormat>* format);

// Writes the reticle of the one record to path in format, or the sheet of several records (a
// PDF or a Gerber film; negative: the film's lines clear on dark); on failure says why on
// standard error. Gives the exit code.
int WriteExport(const QString& path, ExportFormat format, std::span<const ScopeSettingsRecord> records,
                const PngSettings& png, bool negative);

// --export FILE.pdf --calibration-page: the page written to path, naming printer (empty: a
// page exported to a file). On failure says why on standard error. Gives the exit code.
int WriteCalibrationPage(const QString& path, const QString& printer);

// --sky --until --export: the night's card written to path in format, a PNG at dpi. On failure
// says why on standard error. Gives the exit code.
int WriteNightCardExport(const QString& path, ExportFormat format, const NightCard& card, int dpi);
