// The reading of gpsd's JSON lines: the receivers (DEVICES), the fixes (TPV), the satellites
// (SKY), the last of both (POLL).
#include "GpsdReport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace {

// A number of the report, when it is one.
std::optional<double> Number(const QJsonObject& object, const char* name)
{
    // An absent key gives an undefined value, which is not a double, so a missing number and one
    // written as a string ("48.8") both come out as nothing.
    const QJsonValue value = object.value(QLatin1String(name));
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

GpsdReport Report(GpsdReport::Kind kind, const QString& problem = {})
{
    GpsdReport report;
    report.kind = kind;
    report.problem = problem;
    return report;
}

GpsdReport Malformed(const QString& problem)
{
    return Report(GpsdReport::Malformed, problem);
}

// Ends in one of three ways: Malformed; Tpv without a fix, with a problem only when the place is
// off Earth; or Tpv with its fix. A caller has to look at kind, fix and problem together.
GpsdReport ReadTpv(const QJsonObject& object)
{
    GpsdReport report = Report(GpsdReport::Tpv);
    const QJsonValue mode = object.value(QLatin1String("mode"));
    // JSON numbers arrive as doubles, so 2.5 or 4 is refused here, and toInt below converts a
    // whole number from 0 to 3 exactly.
    if (!mode.isDouble() || mode.toDouble() != std::floor(mode.toDouble()) || mode.toDouble() < 0 || mode.toDouble() > 3)
        return Malformed(QCoreApplication::translate("GpsdClient", "un rapport de position (TPV) de gpsd n'a pas de mode valable"));
    report.mode = mode.toInt();
    // gpsd sends the mode before the place of a new fix: such a report is passed over.
    const bool hasPlace = object.contains(QLatin1String("lat")) || object.contains(QLatin1String("lon"));
    if (report.mode < 2 || !hasPlace)
        return report;
    // One coordinate alone is enough for hasPlace, so a report with a latitude and no longitude
    // gets this far and is refused rather than passed over.
    const std::optional<double> latitude = Number(object, "lat");
    const std::optional<double> longitude = Number(object, "lon");
    if (!latitude || !longitude || !std::isfinite(*latitude) || !std::isfinite(*longitude))
        return Malformed(QCoreApplication::translate("GpsdClient", "gpsd donne une position dont la latitude ou la longitude n'est pas un nombre"));
    // The limits themselves are places: 90 and 180 pass, 90.1 does not. The report stays a Tpv
    // with its mode of 2 or 3, and only the empty fix and the problem mark it.
    if (std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180) {
        report.problem = QCoreApplication::translate("GpsdClient", "gpsd donne une position hors de la Terre (latitude %1°, longitude %2°)\u00a0: elle n'est pas prise")
                             .arg(*latitude, 0, 'g', 10)
                             .arg(*longitude, 0, 'g', 10);
        return report;
    }
    GpsFix fix;
    fix.mode = report.mode;
    fix.latitude = *latitude;
    fix.longitude = *longitude;
    // eph is preferred; when it is missing, negative or not finite, the two axes' errors are
    // combined instead: epx 3 and epy 4 give 5 m. With neither usable the error stays empty and
    // the fix is still given.
    if (const std::optional<double> eph = Number(object, "eph"); eph && std::isfinite(*eph) && *eph >= 0)
        fix.errorMeters = eph;
    else if (const std::optional<double> x = Number(object, "epx"), y = Number(object, "epy");
             x && y && std::isfinite(*x) && std::isfinite(*y) && *x >= 0 && *y >= 0)
        fix.errorMeters = std::hypot(*x, *y);
    // A fix without a time, or with one that is not a string, is kept without it; a time string
    // that does not read refuses the whole report, its place included.
    const QJsonValue time = object.value(QLatin1String("time"));
    if (time.isString()) {
        QDateTime at = QDateTime::fromString(time.toString(), Qt::ISODateWithMs);
        // Qt reads a time without "Z" as local time, and one ending in "+02:00" as an offset from
        // UTC; both are valid dates, so the time spec must be checked too.
        if (!at.isValid() || at.timeSpec() != Qt::UTC)
            return Malformed(QCoreApplication::translate("GpsdClient", "gpsd donne une heure illisible\u00a0: «\u00a0%1\u00a0»").arg(time.toString().left(40)));
        fix.time = at;
    }
    // The moment of reception and the satellite counts are not filled in here. ClockOffsetSeconds
    // needs the first: Qt's msecsTo gives 0 when either date is invalid, which would pass for an
    // exact clock.
    report.fix = fix;
    return report;
}

GpsdReport ReadSky(const QJsonObject& object)
{
    GpsdReport report = Report(GpsdReport::Sky);
    // Without a list or the two totals below, the counts stay empty, which is not the same as 0
    // satellites.
    const QJsonValue satellites = object.value(QLatin1String("satellites"));
    if (satellites.isArray()) {
        int used = 0;
        // An entry without a true "used" still counts as seen.
        for (const QJsonValue& satellite : satellites.toArray())
            used += satellite.toObject().value(QLatin1String("used")).toBool() ? 1 : 0;
        report.used = used;
        report.seen = int(satellites.toArray().size());
    }
    // gpsd's own totals, when present, replace those counted from the list. The upper bound also
    // keeps the conversion to int in range.
    if (const std::optional<double> u = Number(object, "uSat"); u && *u >= 0 && *u < 1000)
        report.used = int(*u);
    if (const std::optional<double> n = Number(object, "nSat"); n && *n >= 0 && *n < 1000)
        report.seen = int(*n);
    return report;
}

}  // namespace

std::optional<double> GpsFix::ClockOffsetSeconds() const
{
    if (!time)
        return std::nullopt;
    // Positive when the machine's clock is behind: received at 12:00:00.0 with a receiver's time
    // of 12:00:02.5 gives 2.5.
    return received.msecsTo(*time) / 1000.0;
}

GpsdReport ParseGpsdLine(const QByteArray& line)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    // Valid JSON is not enough: an array at the top level is refused as well.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Malformed(QCoreApplication::translate("GpsdClient", "gpsd a envoyé une ligne qui n'est pas un objet JSON"));
    const QJsonObject object = document.object();
    const QString kind = object.value(QLatin1String("class")).toString();
    if (kind == QLatin1String("VERSION"))
        return Report(GpsdReport::Version);
    if (kind == QLatin1String("DEVICES")) {
        GpsdReport report = Report(GpsdReport::Devices);
        // A missing list reads as an empty one, hence 0 receivers.
        report.devices = int(object.value(QLatin1String("devices")).toArray().size());
        return report;
    }
    if (kind == QLatin1String("TPV"))
        return ReadTpv(object);
    if (kind == QLatin1String("SKY"))
        return ReadSky(object);
    // The last fix and sky of the receivers, as a TPV with the SKY's counts.
    if (kind == QLatin1String("POLL")) {
        const QJsonArray tpv = object.value(QLatin1String("tpv")).toArray();
        const QJsonArray sky = object.value(QLatin1String("sky")).toArray();
        // With no TPV the answer counts as Other, even if it holds a sky.
        if (tpv.isEmpty())
            return {};
        GpsdReport report = ReadTpv(tpv.first().toObject());
        // A malformed TPV is returned as it is, without counts; one without a fix still gets them,
        // so the satellites in view can be told.
        if (report.kind == GpsdReport::Tpv && !sky.isEmpty()) {
            const GpsdReport counts = ReadSky(sky.first().toObject());
            report.used = counts.used;
            report.seen = counts.seen;
        }
        return report;
    }
    if (kind == QLatin1String("ERROR"))
        return Report(GpsdReport::Error, QCoreApplication::translate("GpsdClient", "gpsd refuse la demande\u00a0: «\u00a0%1\u00a0»")
                                             .arg(object.value(QLatin1String("message")).toString().left(200)));
    // A class not handled above, or none at all, gives kind Other with no problem: it is not an
    // error.
    return {};
}
