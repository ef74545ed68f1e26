#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

#include "ComputeSkyPosition.h"

// Instants for the sky computation, from the command line's ISO 8601 text or a QDateTime.

// "2026-12-22T21:30", with optional seconds (and their decimals), then "Z", an offset
// ("+01:00", "-0530", "+01") or nothing for the machine's local time; a blank may stand for
// the "T". Second 60 is a leap second: it is read, and the computation decides whether that
// day has one. Nothing for any other text, or a local time that the clocks skip.
std::optional<UtcInstant> ParseIsoInstant(const QString& text);

// The UTC calendar fields of moment, to the millisecond.
UtcInstant UtcInstantOf(const QDateTime& moment);

// "2026-12-22T20:30:00Z", with the second's decimals when it has any.
QString FormatUtcInstant(const UtcInstant& instant);
