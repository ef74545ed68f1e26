#include "SkyRequest.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

#include "ShowReticleMessages.h"
#include "SkyInstant.h"

namespace {

QString Refusal(const char* option, const QString& value, const QString& problem)
{
    return QCoreApplication::translate("SkyRequest", "quarnel1: %1\u00a0: «\u00a0%2\u00a0»\u00a0: %3").arg(QLatin1String(option), value, problem);
}

QString NumberText(double value)
{
    return QString::number(value, 'g', 15);
}

QString StatusText(int status, std::int32_t southern)
{
    return ReticleMessageText(SkyStatusMessage(status, southern));
}

// The minutes from start to end on the UTC clock, a leap second counted as its minute's end.
double MinutesBetween(const UtcInstant& start, const UtcInstant& end)
{
    const auto seconds = [](const UtcInstant& t) {
        const QDateTime day(QDate(t.year, t.month, t.day), QTime(0, 0), QTimeZone::utc());
        return double(day.toSecsSinceEpoch()) + t.hour * 3600.0 + t.minute * 60.0 + std::min(t.second, 60.0);
    };
    return (seconds(end) - seconds(start)) / 60.0;
}

// The instants: --at (or now) and --until, read in --tz or else the machine's zone.
std::optional<QString> ReadInstants(const HeadlessOptions& options, SkyRequest* request)
{
    QTimeZone& zone = request->zone;
    QString problem;
    if (options.timeZone) {
        const std::optional<QTimeZone> named = ZoneNamed(*options.timeZone, &problem);
        if (!named)
            return Refusal("--tz", *options.timeZone, problem);
        zone = *named;
    }
    if (options.at) {
        const std::optional<UtcInstant> at = ParseIsoInstant(*options.at, zone, &problem);
        if (!at)
            return Refusal("--at", *options.at, problem);
        request->utc = *at;
    } else {
        request->utc = UtcInstantOf(QDateTime::currentDateTimeUtc());
    }
    if (options.until) {
        request->until = ParseIsoInstant(*options.until, zone, &problem);
        if (!request->until)
            return Refusal("--until", *options.until, problem);
    }
    return std::nullopt;
}

// The night's step, whole minutes, and its end: not before the start, within the rows allowed.
std::optional<QString> ReadNight(const HeadlessOptions& options, SkyRequest* request)
{
    if (options.everyMinutes) {
        const double every = *options.everyMinutes;
        if (every != std::floor(every) || every < 1 || every > kSkyNightMaxStep)
            return Refusal("--every", NumberText(every), StatusText(kSkyBadStep, 0));
        request->everyMinutes = static_cast<int>(every);
    }
    if (request->until) {
        if (CheckSkyInputs(*request->until, request->longitude, request->latitude, 0) == kSkyBadInstant)
            return Refusal("--until", *options.until, StatusText(kSkyBadInstant, 0));
        const double minutes = MinutesBetween(request->utc, *request->until);
        if (minutes < 0 || std::floor(minutes / request->everyMinutes) > kSkyNightMaxSteps)
            return Refusal("--until", *options.until, StatusText(kSkyBadEnd, 0));
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> ReadSkyRequest(const HeadlessOptions& options, SkyRequest* request)
{
    if (std::optional<QString> refusal = ReadInstants(options, request))
        return refusal;
    request->longitude = *options.longitude;
    request->latitude = *options.latitude;
    request->air = {options.pressure.value_or(kStandardAir.pressureHpa),
                    options.temperature.value_or(kStandardAir.temperatureC)};
    const std::int32_t southern = options.southern ? 1 : 0;
    const int status = CheckSkyInputs(request->utc, request->longitude, request->latitude, southern, request->air);
    if (status == kSkyBadInstant)
        return Refusal("--at", options.at.value_or(QString()), StatusText(status, southern));
    if (status == kSkyBadTemperature)
        return Refusal("--temperature", NumberText(request->air.temperatureC), StatusText(status, southern));
    if (status == kSkyBadPressure)
        return Refusal("--pressure", NumberText(request->air.pressureHpa), StatusText(status, southern));
    if (status < kSkyOk)
        return QStringLiteral("quarnel1: ") + StatusText(status, southern);
    if (options.format) {
        if (*options.format != QLatin1String("json") && *options.format != QLatin1String("csv"))
            return Refusal("--format", *options.format, QCoreApplication::translate("SkyRequest", "les formats sont json et csv"));
        request->csv = *options.format == QLatin1String("csv");
    }
    return ReadNight(options, request);
}
