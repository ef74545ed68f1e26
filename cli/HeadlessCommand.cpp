#include "HeadlessCommand.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>
#include <vector>

#include "ArgumentText.h"
#include "CalibrateCommand.h"
#include "CommandLineUsage.h"
#include "ComputeReticle.h"
#include "ExportCommand.h"
#include "GpsPlace.h"
#include "HeadlessApplication.h"
#include "LanguageChoice.h"
#include "LocalTime.h"
#include "NightCardCommand.h"
#include "OptionParser.h"
#include "ParameterFile.h"
#include "PrintCommand.h"
#include "ReticleYear.h"
#include "ShowReticleMessages.h"
#include "SkyRequest.h"
#include "StandardStreams.h"
#include "StarsCommand.h"
#include "YearRange.h"

namespace {

// One parameter set of the run: the dialog's defaults, a --params file (if any) over them,
// a year of --years (if any), then the number options and --south. place names it in a run
// of several sets (empty for one).
struct ParameterSource {
    std::optional<QString> paramsPath;
    std::optional<int> year;
    QString place;
};

// The sets the options ask for: each --params file for each year of the run, in that order.
std::vector<ParameterSource> ParameterSources(const HeadlessOptions& options, const std::optional<YearRange>& years)
{
    std::vector<std::optional<QString>> files(options.paramsPaths.begin(), options.paramsPaths.end());
    if (files.empty())
        files.emplace_back();
    std::vector<std::optional<int>> runYears;
    if (years)
        for (int year = years->first; year <= years->last; ++year)
            runYears.emplace_back(year);
    else
        runYears.emplace_back();
    std::vector<ParameterSource> sources;
    for (const std::optional<QString>& file : files)
        for (const std::optional<int>& year : runYears)
            sources.push_back({file, year, {}});
    if (sources.size() > 1)
        for (std::size_t i = 0; i < sources.size(); ++i) {
            QStringList what;
            if (sources[i].paramsPath)
                what << *sources[i].paramsPath;
            if (sources[i].year)
                what << QCoreApplication::translate("SheetRun", "année %1").arg(*sources[i].year);
            sources[i].place = QCoreApplication::translate("SheetRun", "jeu %1 sur %2 (%3)")
                                   .arg(i + 1)
                                   .arg(sources.size())
                                   .arg(what.join(QStringLiteral(", ")));
        }
    return sources;
}

int ComputeSource(const HeadlessOptions& options, const ParameterSource& source, ReticleOutcome* outcome)
{
    const QString prefix = source.place.isEmpty() ? QStringLiteral("quarnel1: ")
                                                  : QCoreApplication::translate("SheetRun", "quarnel1: %1\u00a0: ").arg(source.place);
    ReticleFields fields = DefaultReticleFields(CurrentLocalYear());
    if (source.paramsPath) {
        QString reason;
        const std::optional<ParameterSet> set = ReadParameterFile(*source.paramsPath, &reason);
        if (!set) {
            PrintError(prefix + QCoreApplication::translate("SheetRun", "%1\u00a0: %2").arg(*source.paramsPath, reason));
            return kFileError;
        }
        ApplyParameterSet(*set, fields);
    }
    fields.m_year = source.year ? double(*source.year) : options.year.value_or(fields.m_year);
    fields.m_focalLength = options.focalLength.value_or(fields.m_focalLength);
    fields.m_innerDiameter = options.innerDiameter.value_or(fields.m_innerDiameter);
    fields.m_outerDiameter = options.outerDiameter.value_or(fields.m_outerDiameter);
    fields.m_southern = options.southern ? 1 : 0;

    // The command line starts from an empty record of its own. No owner: the command line's
    // presenter prints each message as a "caption: text" line, after the line that names the
    // set when there are several.
    *outcome = ComputeReticleFromFields(ScopeSettingsRecord{}, fields);
    if (!source.place.isEmpty() && !outcome->messages.empty())
        PrintError(prefix + (outcome->completed ? QCoreApplication::translate("SheetRun", "messages des contrôles")
                                                : QCoreApplication::translate("SheetRun", "refusé par les contrôles")));
    ShowReticleMessages(*outcome, nullptr);
    return outcome->completed ? kDone : kCheckFailed;
}

// The parameters as the dialog's OK takes them: its defaults, then the values of --params,
// then the number options and --south, then the checks, on a record of the command line's own;
// once for each set the options ask for (each --params file for each year of years; one set
// without either). Gives the runs in outcomes, in that order, and prints each message as a
// "caption: text" line on standard error, after a line that names the set among several.
// Gives kDone when every check of every set passed, kCheckFailed when one stopped a run,
// kFileError (said why) when a --params file cannot be read.
int ComputeFromOptions(const HeadlessOptions& options, const std::optional<YearRange>& years,
                       std::vector<ReticleOutcome>* outcomes)
{
    // Every set is checked, so that each refusal is said; the first failure gives the exit code.
    int exitCode = kDone;
    for (const ParameterSource& source : ParameterSources(options, years)) {
        ReticleOutcome outcome;
        const int checked = ComputeSource(options, source, &outcome);
        if (exitCode == kDone)
            exitCode = checked;
        outcomes->push_back(std::move(outcome));
    }
    return exitCode;
}

// What the options ask, read whole before anything is computed.
struct HeadlessRequest {
    std::optional<ExportFormat> exportFormat;
    std::optional<SkyRequest> sky;
    std::optional<YearRange> years;
    HeadlessOptions reticleOptions;  // the options, with the sky's year when --year is not given
};

// The request that options make, checked whole: the export's target, the place (from the GPS
// with --gps), the sky's instants, the reticle's year and the run of years. The GPS gives what
// the place options left out, and the instant with --gps-time; the rest of the request is
// checked first, on a stand-in place of the hemisphere, so that a usage error is said before
// the GPS is waited for. Gives kDone, or the exit code after the line that says why.
int ReadRequest(HeadlessOptions* options, HeadlessRequest* request)
{
    std::optional<QString> refusal = ReadExportTarget(*options, &request->exportFormat);
    std::optional<SkyGps> gps;
    if (!refusal && options->gps) {
        HeadlessOptions standIn = *options;
        standIn.longitude = options->longitude.value_or(0.0);
        standIn.latitude = options->latitude.value_or(options->southern ? -45.0 : 45.0);
        SkyRequest checked;
        refusal = ReadSkyRequest(standIn, &checked);
    }
    if (!refusal && options->gps)
        if (const int read = ReadGpsPlace(options, &gps); read != kDone)
            return read;
    if (!refusal && options->sky) {
        refusal = ReadSkyRequest(*options, &request->sky.emplace());
        request->sky->gps = gps;
    }
    // Without --year, the sky is shown on the reticle of the instant's year.
    request->reticleOptions = *options;
    if (!refusal && request->sky && !options->year) {
        QString problem;
        if (const std::optional<std::int32_t> year = ReticleYearOfInstant(request->sky->utc, &problem))
            request->reticleOptions.year = *year;
        else
            refusal = QCoreApplication::translate("HeadlessCommand", "quarnel1: --sky\u00a0: %1").arg(problem);
    }
    if (!refusal)
        refusal = ReadYearRun(*options, &request->years);
    if (refusal) {
        PrintError(*refusal);
        return kUsageError;
    }
    return kDone;
}

// --calibration-page: the page exported, printed, or both.
int WriteCalibrationPages(const HeadlessOptions& options, const HeadlessRequest& request)
{
    int exitCode = kDone;
    if (request.exportFormat)
        exitCode = WriteCalibrationPage(*options.exportPath, options.printerName.value_or(QString()));
    if (exitCode == kDone && options.print)
        exitCode = PrintCalibrationPage(options.printerName.value_or(QString()));
    return exitCode;
}

// The reticle of each set the options ask for, then what is done with it: the night's card
// (the sky with a file or a printer), the stars' JSON, the export, the print. Gives the exit
// code of the first step that failed.
int WriteReticles(const HeadlessOptions& options, const HeadlessRequest& request)
{
    std::vector<ReticleOutcome> outcomes;
    if (const int checked = ComputeFromOptions(request.reticleOptions, request.years, &outcomes); checked != kDone)
        return checked;
    std::vector<ScopeSettingsRecord> records;
    for (const ReticleOutcome& outcome : outcomes)
        records.push_back(outcome.settings);

    if (request.sky && (request.exportFormat || options.print))
        return WriteNightCard(outcomes.front(), *request.sky, options, request.exportFormat);
    int exitCode = kDone;
    if (options.stars || options.sky)
        exitCode = WriteStars(outcomes.front(), request.sky);
    if (exitCode == kDone && request.exportFormat)
        exitCode = WriteExport(*options.exportPath, *request.exportFormat, records,
                               {.dpi = options.dpi.value_or(PngSettings{}.dpi), .mono = options.mono,
                                .mirrored = options.mirror},
                               options.negative);
    if (exitCode == kDone && options.print)
        exitCode = PrintOnPrinter({.records = records, .calibrationPage = false, .mirrored = options.mirror, .card = std::nullopt}, options.printerName.value_or(QString()));
    return exitCode;
}

}  // namespace

int RunHeadless(int argc, char** argv)
{
    const QStringList args = ArgumentTexts(argc, argv);
    const CommandLineWords words = OptionWords(args);
    // The language is known before anything is said, a refused option included; the
    // application that speaks it is the run's one.
    const std::optional<QString> code = words.Value(kLanguageOption);
    const Language language = ChooseLanguage(code ? LanguageOfCode(*code) : std::nullopt, ProcessLocaleVariables());
    const HeadlessApplication application(language, words);

    HeadlessOptions options;
    if (const std::optional<QString> error = ParseOptions(args, &options)) {
        PrintError(*error);
        return kUsageError;
    }
    if (options.help)
        return WriteOutput(HelpText());
    if (options.version)
        return WriteOutput("quarnel1 " QUARNEL_VERSION " (1.0.0.1)\n");
    HeadlessRequest request;
    if (const int read = ReadRequest(&options, &request); read != kDone)
        return read;
    if (options.calibrate)
        return Calibrate(options);
    if (options.calibrationPage)
        return WriteCalibrationPages(options, request);
    return WriteReticles(options, request);
}
