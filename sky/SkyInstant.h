#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

#include "ComputeSkyPosition.h"

// Instants for the sky computation, from the command line's ISO 8601 text or a QDateTime, and
// the time zones a local time is read in.

// "2026-12-22T21:30", with optional seconds (and their decimals), then "Z" (or "z"), an offset
// ("+01:00", "-0530", "+01") or nothing for a local time in zone (a QTimeZone() that is not
// valid: the machine's zone, read only then); a blank may stand for the
// "T". Second 60 is a leap second: it is read, and the computation decides whether that day
// has one. Nothing for a refused text, with the French reason in *problem: not that form, a
// date or time of day that does not exist, an offset beyond 18 hours, a local time that the
// change of time skips (the change named) or repeats (both readings offered).
std::optional<UtcInstant> ParseIsoInstant(const QString& text, const QTimeZone& zone, QString* problem);

// The time zone of an IANA name ("Europe/Paris"), or nothing with the French reason.
std::optional<QTimeZone> ZoneNamed(const QString& name, QString* problem);

// The UTC calendar fields of moment, to the millisecond.
UtcInstant UtcInstantOf(const QDateTime& moment);

// "2026-12-22T20:30:00Z", with the second's decimals when it has any.
QString FormatUtcInstant(const UtcInstant& instant);
