#include "StarsCommand.h"

#include <algorithm>
#include <string>

#include "CommandLineUsage.h"
#include "ReticleYear.h"
#include "ShowReticleMessages.h"
#include "SkyNotes.h"
#include "StandardStreams.h"
#include "StarsJson.h"

namespace {

// What the sky's figures are worth, gathered over the rows written: said on standard error,
// as the window says it, without changing the exit status.
struct SkyQuality {
    bool dubiousYear = false;
    bool farFromReticle = false;
    double farResidualArcmin = 0;
    bool belowHorizon = false;

    void Take(std::int32_t reticleYear, const SkyNightRow& row)
    {
        if (ReticleYearIsFar(reticleYear, row.utc)) {
            farFromReticle = true;
            farResidualArcmin = std::max(farResidualArcmin, row.sky.stars[0].residualArcmin);
        }
        belowHorizon = belowHorizon || row.sky.poleStarBelowHorizon;
    }

    void Print(std::int32_t reticleYear) const
    {
        if (dubiousYear)
            PrintError(QStringLiteral("quarnel1: ") + DubiousYearText());
        if (farFromReticle)
            PrintError(QStringLiteral("quarnel1: ") + FarReticleText(reticleYear, farResidualArcmin));
        if (belowHorizon)
            PrintError(QStringLiteral("quarnel1: ") + PoleStarBelowHorizonText());
    }
};

}  // namespace

int WriteStars(const ReticleOutcome& outcome, const std::optional<SkyRequest>& request)
{
    const ScopeSettingsRecord& record = outcome.settings;
    if (!request)
        return WriteOutput(StarsJson(record, outcome.placements, std::nullopt));
    const double focalLength = static_cast<double>(record.focalLength) * record.magnification;
    SkyQuality quality;
    int status = kSkyOk;
    int written = kDone;
    if (request->until) {
        // The rows are written as they are computed: a long night takes no more memory than
        // one instant.
        std::string pending;
        bool started = false;
        const auto write = [&](const std::string& text) {
            written = WriteOutput(text);
            return written == kDone;
        };
        status = ComputeSkyNight(request->utc, *request->until, request->everyMinutes, request->longitude,
                                 request->latitude, record.southern, record.stars, focalLength, request->air,
                                 [&](const SkyNightRow& row) {
                                     quality.Take(record.year, row);
                                     if (request->csv)
                                         return (started || (started = true, write(NightCsvHeader(*request))))
                                                && write(NightCsvLine(record, outcome.placements, *request, row));
                                     SkyReport report{*request, row.sky};
                                     report.request.utc = row.utc;
                                     const bool ok = (started ? write(pending) : (started = true, write("[")));
                                     pending = StarsJson(record, outcome.placements, report);
                                     pending.back() = ',';
                                     pending += '\n';
                                     return ok;
                                 });
        if (status >= kSkyOk && written == kDone && !request->csv && started) {
            pending[pending.size() - 2] = ']';
            write(pending);
        }
    } else {
        SkyNightRow row{request->utc, {}};
        status = ComputeSkyPosition(request->utc, request->longitude, request->latitude, record.southern, record.stars,
                                    focalLength, request->air, &row.sky);
        if (status >= kSkyOk) {
            quality.Take(record.year, row);
            written = WriteOutput(request->csv ? NightCsvHeader(*request) + NightCsvLine(record, outcome.placements, *request, row)
                                               : StarsJson(record, outcome.placements, SkyReport{*request, row.sky}));
        }
    }
    if (const char* refused = SkyStatusMessage(status, record.southern)) {
        PrintError(QStringLiteral("quarnel1: ") + ReticleMessageText(refused));
        return kUsageError;
    }
    quality.dubiousYear = status == kSkyDubiousYear;
    quality.Print(record.year);
    return written;
}
