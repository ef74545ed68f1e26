#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "NightCard.h"
#include "ScopeSettings.h"

// `quarnel1 --print` draws on Qt PrintSupport, which loads Qt Widgets and CUPS: they are kept
// out of the executable, whose --stars and --export start without them, in the module
// quarnel1-print, loaded only for --print and --calibrate. These are its entry points.

// What a --print job prints: the calibration page, the night's card, or the reticles of
// records, one page at 1:1 for one record and a sheet of them for more, each mirrored when asked.
struct PrintRequest {
    std::vector<ScopeSettingsRecord> records;
    bool calibrationPage = false;
    bool mirrored = false;
    std::optional<NightCard> card;
};

extern "C" {

// Prints request as a job named title on the CUPS queue printer (empty: the default printer),
// its pages on the printer's printable area, under the queue's stored correction (never the
// calibration page's). True once CUPS has taken the job, with the correction applied in
// words in applied (empty when none, and a warning when the stored one could not be read and
// was not applied); otherwise false and, in failure, one French sentence naming the printer
// and the reason.
bool Quarnel1PrintReticle(const PrintRequest& request, const QString& printer, const QString& title, QString* applied,
                          QString* failure);

// Whether the print server answers and has the queue printer, named with its letters in any
// case as CUPS finds it: if so, CUPS's own name of it in queue (the name its correction is
// stored under); if not, false and, in failure, one French sentence naming the printer and
// the reason.
bool Quarnel1CheckQueue(const QString& printer, QString* queue, QString* failure);

}

using PrintEntryFunction = bool (*)(const PrintRequest& request, const QString& printer, const QString& title,
                                    QString* applied, QString* failure);
using QueueCheckFunction = bool (*)(const QString& printer, QString* queue, QString* failure);
inline constexpr char kPrintEntryName[] = "Quarnel1PrintReticle";
inline constexpr char kQueueCheckName[] = "Quarnel1CheckQueue";
