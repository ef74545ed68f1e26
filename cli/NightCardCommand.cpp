#include "NightCardCommand.h"

#include <QCoreApplication>

#include <vector>

#include "CommandLineUsage.h"
#include "ExportCommand.h"
#include "NightCard.h"
#include "PrintCommand.h"
#include "ShowReticleMessages.h"
#include "StandardStreams.h"

namespace {

// The PNG card's resolution when --dpi is not given: a page at 300 dpi prints sharp.
constexpr int kCardPngDpi = 300;

}  // namespace

int WriteNightCard(const ReticleOutcome& outcome, const SkyRequest& request, const HeadlessOptions& options,
                   const std::optional<ExportFormat>& format)
{
    if (options.dpi && *options.dpi > kCardMaxDpi) {
        PrintError(QCoreApplication::translate("NightCardCommand",
                                               "quarnel1: --dpi\u00a0: la carte de la nuit s'écrit à %1 points par pouce au plus")
                       .arg(kCardMaxDpi));
        return kUsageError;
    }
    const ScopeSettingsRecord& record = outcome.settings;
    std::vector<SkyNightRow> rows;
    const int status = ComputeSkyNight(request.utc, *request.until, request.everyMinutes, request.longitude,
                                       request.latitude, record.southern, record.stars,
                                       static_cast<double>(record.focalLength) * record.magnification, request.air, &rows);
    if (const char* refused = SkyStatusMessage(status, record.southern)) {
        PrintError(QStringLiteral("quarnel1: ") + ReticleMessageText(refused));
        return kUsageError;
    }
    const int capacity = NightCardCapacity(kCardPageMm);
    if (int(rows.size()) > capacity) {
        PrintError(QCoreApplication::translate("NightCardCommand",
                                               "quarnel1: --until\u00a0: la nuit compte %1 lignes et la carte en tient %2\u00a0: "
                                               "prenez un pas --every plus long ou une nuit plus courte")
                       .arg(rows.size())
                       .arg(capacity));
        return kUsageError;
    }
    const NightCard card = MakeNightCard(record, rows, request.zone, request.longitude, request.latitude, request.air);
    if (format)
        if (const int written = WriteNightCardExport(*options.exportPath, *format, card, options.dpi.value_or(kCardPngDpi));
            written != kDone)
            return written;
    if (options.print)
        return PrintNightCardOnPrinter(card, options.printerName.value_or(QString()));
    return kDone;
}
