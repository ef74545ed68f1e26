#include "ComputeSkyPosition.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "SkyStarCatalogue.h"

namespace {

constexpr double kHoursPerRadian = 12.0 / ERFA_DPI;
constexpr double kDegreesPerHour = 15.0;
constexpr double kArcminPerRadian = ERFA_DR2AS / 60.0;

// The ranges of the air accepted.
constexpr double kPressureMinHpa = 300.0;
constexpr double kPressureMaxHpa = 1100.0;
constexpr double kTemperatureMinC = -60.0;
constexpr double kTemperatureMaxC = 50.0;

// A clock face: twelve hours of sixty minutes; a day of minutes.
constexpr int kClockMinutes = 12 * 60;
constexpr int kDayMinutes = 24 * 60;
constexpr double kMinuteSeconds = 60.0;

double Wrap(double value, double period)
{
    const double wrapped = std::fmod(value, period);
    return wrapped < 0 ? wrapped + period : wrapped;
}

// One catalogue row as ERFA takes it: ICRS place at J2000.0 and proper motion, radians and
// radians a Julian year (right ascension's rate, not times cos dec), parallax in arcseconds and
// radial velocity in km/s.
struct CatalogueRow {
    double rightAscension;
    double declination;
    double rightAscensionRate;
    double declinationRate;
    double parallax;
    double radialVelocity;
};

// The catalogue's part of the computation, the same at every instant.
struct SkyCatalogue {
    CatalogueRow rows[4];
};

SkyCatalogue CatalogueOf(std::int32_t southern)
{
    const SkyCatalogueStar* table = southern != 0 ? southernSkyStars : northernSkyStars;
    constexpr double kMasToRadians = ERFA_DAS2R / 1000.0;
    SkyCatalogue catalogue{};
    for (int i = 0; i < 4; ++i) {
        const SkyCatalogueStar& star = table[i];
        const double declination = star.declinationDegrees * ERFA_DD2R;
        catalogue.rows[i] = {star.rightAscensionDegrees * ERFA_DD2R, declination,
                             star.properMotionRaMasPerYear * kMasToRadians / std::cos(declination),
                             star.properMotionDecMasPerYear * kMasToRadians, star.parallaxMas / 1000.0,
                             star.radialVelocityKms};
    }
    return catalogue;
}

// The star-independent astrometry of the instant is ERFA's (eraApci13's parts) at nodes every
// kNodeDays of TT, taken between them by three-point interpolation: the fastest term that
// matters, the fortnightly nutation of 0.23", is then followed to 0.0001", and a night costs a
// few nodes instead of one full evaluation per row.
constexpr double kNodeDays = 0.25;
constexpr int kNodeValues = 13;

// The values at one node, in this order: Earth's barycentric position and velocity (au,
// au/day), its heliocentric position (au), the CIP's X and Y, the CIO locator s and the
// equation of the origins (radians).
struct AstrometryNode {
    double values[kNodeValues];
};

// The nodes met so far, by their number from J2000.0.
using NodeCache = std::map<long, AstrometryNode>;

const AstrometryNode& NodeAt(long k, NodeCache* cache)
{
    if (const auto found = cache->find(k); found != cache->end())
        return found->second;
    const double date1 = ERFA_DJ00, date2 = k * kNodeDays;
    double pvh[2][3], pvb[2][3], rnpb[3][3], x = 0, y = 0;
    eraEpv00(date1, date2, pvh, pvb);
    eraPnm06a(date1, date2, rnpb);
    eraBpn2xy(rnpb, &x, &y);
    const double s = eraS06(date1, date2, x, y);
    const AstrometryNode node = {{pvb[0][0], pvb[0][1], pvb[0][2], pvb[1][0], pvb[1][1], pvb[1][2], pvh[0][0], pvh[0][1],
                                  pvh[0][2], x, y, s, eraEors(rnpb, s)}};
    return cache->emplace(k, node).first->second;
}

// The astrometry parameters of TT tt1 + tt2 and the equation of the origins, as eraApci13
// gives them, from the nodes either side.
void AstrometryAt(double tt1, double tt2, NodeCache* cache, eraASTROM* astrom, double* eo)
{
    const double days = (tt1 - ERFA_DJ00) + tt2;
    const long k = std::lround(days / kNodeDays);
    const double u = (days - k * kNodeDays) / kNodeDays;
    const double weights[3] = {u * (u - 1) / 2, 1 - u * u, u * (u + 1) / 2};
    double v[kNodeValues] = {};
    for (int j = 0; j < 3; ++j) {
        const AstrometryNode& node = NodeAt(k - 1 + j, cache);
        for (int n = 0; n < kNodeValues; ++n)
            v[n] += weights[j] * node.values[n];
    }
    double ebpv[2][3] = {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}};
    double ehp[3] = {v[6], v[7], v[8]};
    eraApci(tt1, tt2, ebpv, ehp, v[9], v[10], v[11], astrom);
    *eo = v[12];
}

// The checks of the inputs, and the instant as a two-part UTC quasi Julian date.
int CheckedUtcDate(const UtcInstant& utc, double* utc1, double* utc2, double longitude, double latitude,
                   std::int32_t southern, const SkyAir& air)
{
    // 1. The instant. ERFA knows which days have a leap second: +2 (time past the day's end)
    //    is a second 60 on a day without one. A second that is no number passes its range
    //    tests, so it is refused first, and so is a year the series do not reach.
    if (!std::isfinite(utc.second) || utc.year < kSkyFirstYear || utc.year > kSkyLastYear)
        return kSkyBadInstant;
    const int dateStatus = eraDtf2d("UTC", utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second, utc1, utc2);
    if (dateStatus < 0 || dateStatus >= 2)
        return kSkyBadInstant;

    // 2. The place.
    if (!(longitude >= -180.0 && longitude <= 180.0))
        return kSkyBadLongitude;
    if (!(latitude >= -90.0 && latitude <= 90.0))
        return kSkyBadLatitude;
    if ((southern != 0 && latitude > 0) || (southern == 0 && latitude < 0))
        return kSkyWrongHemisphere;

    // 3. The air.
    if (!(air.temperatureC >= kTemperatureMinC && air.temperatureC <= kTemperatureMaxC))
        return kSkyBadTemperature;
    if (!(air.pressureHpa >= kPressureMinHpa && air.pressureHpa <= kPressureMaxHpa))
        return kSkyBadPressure;
    return dateStatus == 1 ? kSkyDubiousYear : kSkyOk;
}

/*
 * SkyAt
 *
 * The sky at an instant whose inputs CheckedUtcDate has passed: ComputeSkyPosition's work
 * after its checks.
 *
 * Given:
 *   utc1, utc2   the instant, a two-part UTC quasi Julian date (from eraDtf2d)
 *   longitude, latitude, southern, stars, focalLength, air   as for ComputeSkyPosition
 *   catalogue    the hemisphere's catalogue rows as ERFA takes them (CatalogueOf)
 *
 * Given and returned:
 *   nodes        the astrometry nodes met so far; those the instant needs are added
 *
 * Returned:
 *   sky          every field
 *
 * Notes:
 *   1) The steps follow ComputeSkyPosition's notes 1 to 9 (in its header), which say what
 *      each figure is and where its model comes from.
 *   2) The same instant gives the same figures whatever nodes are already held.
 */
void SkyAt(double utc1, double utc2, double longitude, double latitude, std::int32_t southern,
           const StarOffset stars[4], double focalLength, const SkyAir& air, const SkyCatalogue& catalogue,
           NodeCache* nodes, SkyPosition* sky)
{
    // 1. TT from UTC through TAI, and UT1 as UTC (UT1 - UTC = 0). The UTC quasi Julian date
    //    of a day with a leap second has a longer day; ERFA's conversions handle it.
    double tai1 = 0, tai2 = 0, tt1 = 0, tt2 = 0, ut11 = 0, ut12 = 0;
    eraUtctai(utc1, utc2, &tai1, &tai2);
    eraTaitt(tai1, tai2, &tt1, &tt2);
    eraUtcut1(utc1, utc2, 0.0, &ut11, &ut12);
    sky->ttMinusUtcSeconds = ((tt1 - ut11) + (tt2 - ut12)) * ERFA_DAYSEC;

    // 2. The star-independent astrometry of the instant (Earth's motion, the CIP, the CIO
    //    locator, the equation of the origins) and from it the Greenwich apparent sidereal
    //    time, the Earth rotation angle less the equation of the origins: ERFA's IAU
    //    2006/2000A value, the same for the stars and the clock.
    eraASTROM astrom{};
    double eo = 0;
    AstrometryAt(tt1, tt2, nodes, &astrom, &eo);
    const double era = eraEra00(ut11, ut12);
    const double elong = longitude * ERFA_DD2R;
    const double last = eraAnp(eraAnp(era - eo) + elong);
    const double lstHours = last * kHoursPerRadian;
    sky->localSiderealTimeHours = lstHours;

    // 3. The observer's frame: diurnal aberration, no refraction (added below, where ERFA's
    //    model does not reach the horizon).
    const double phi = latitude * ERFA_DD2R;
    eraASTROM observer = astrom;
    eraApio(eraSp00(tt1, tt2), era, elong, phi, 0.0, 0.0, 0.0, 0.0, 0.0, &observer);

    // 4. Each star: apparent place, then as seen from the place (diurnal aberration), its hour
    //    angle and where the inverted sky puts it; the mark's right ascension from its direction
    //    on the reticle, and where it stands.
    double fitSin = 0, fitCos = 0;
    double patternAngle[4], markTan[4], starTan[4], poleHour = 0, poleDec = 0;
    for (int i = 0; i < 4; ++i) {
        const CatalogueRow& row = catalogue.rows[i];
        double ri = 0, di = 0;
        eraAtciq(row.rightAscension, row.declination, row.rightAscensionRate, row.declinationRate, row.parallax,
                 row.radialVelocity, &astrom, &ri, &di);
        double azimuth = 0, zenith = 0, hob = 0, dob = 0, rob = 0;
        eraAtioq(ri, di, &observer, &azimuth, &zenith, &hob, &dob, &rob);
        if (i == 0) {
            poleHour = hob;
            poleDec = dob;
        }

        SkyStar& star = sky->stars[i];
        star.apparentRightAscensionHours = eraAnp(ri - eo) * kHoursPerRadian;
        star.apparentDeclinationDegrees = di * ERFA_DR2D;
        star.hourAngleHours = eraAnp(hob) * kHoursPerRadian;
        star.scopeAngleDegrees = ScopeAngleOfHourAngle(star.hourAngleHours, southern);
        ClockReading(star.scopeAngleDegrees, star.clock);
        star.altitudeDegrees = 90.0 - zenith * ERFA_DR2D;

        const double down = southern != 0 ? -stars[i].y : stars[i].y;
        star.rightAscensionHours = eraAnp(std::atan2(stars[i].x, down)) * kHoursPerRadian;
        star.markHourAngleHours = Wrap(lstHours - star.rightAscensionHours, 24.0);
        star.markScopeAngleDegrees = ScopeAngleOfHourAngle(star.markHourAngleHours, southern);

        // The fit's sums: on the focal plane (tangents of the polar distances), the mark at
        // its pattern angle against the star at its scope angle.
        patternAngle[i] = std::atan2(stars[i].x, stars[i].y);
        markTan[i] = focalLength > 0 ? std::hypot(stars[i].x, stars[i].y) / focalLength : 0.0;
        starTan[i] = std::tan(ERFA_DPI / 2 - std::fabs(dob));
        const double apart = star.scopeAngleDegrees * ERFA_DD2R - patternAngle[i];
        fitSin += markTan[i] * starTan[i] * std::sin(apart);
        fitCos += markTan[i] * starTan[i] * std::cos(apart);
    }

    // 5. The turn that lays the printed pattern best over the stars (ComputeSkyPosition's
    //    note 6), and each star's residual on the sky.
    const double turn = eraAnp(std::atan2(fitSin, fitCos));
    sky->patternRotationDegrees = turn * ERFA_DR2D;
    for (int i = 0; i < 4; ++i) {
        SkyStar& star = sky->stars[i];
        star.residualArcmin = eraSeps(patternAngle[i] + turn, ERFA_DPI / 2 - std::atan(markTan[i]),
                                      star.scopeAngleDegrees * ERFA_DD2R, ERFA_DPI / 2 - std::atan(starTan[i]))
                              * kArcminPerRadian;
    }

    // 6. The pole's altitude and the refraction there.
    sky->poleAltitudeDegrees = std::fabs(latitude);
    sky->refractionArcmin = RefractionArcmin(sky->poleAltitudeDegrees, air);

    // 7. The pole star through the air: lifted by the refraction at its altitude, then its
    //    observed hour angle and declination, against the true pole.
    double azimuth = 0, altitude = 0, hObserved = 0, dObserved = 0;
    eraHd2ae(poleHour, poleDec, phi, &azimuth, &altitude);
    const double seen = altitude + RefractionArcmin(altitude * ERFA_DR2D, air) / kArcminPerRadian;
    eraAe2hd(azimuth, seen, phi, &hObserved, &dObserved);
    sky->observedScopeAngleDegrees = ScopeAngleOfHourAngle(eraAnp(hObserved) * kHoursPerRadian, southern);
    sky->observedDistanceArcmin = (ERFA_DPI / 2 - std::fabs(dObserved)) * kArcminPerRadian;
    sky->observedAltitudeDegrees = seen * ERFA_DR2D;
    sky->poleStarBelowHorizon = seen < 0;
}

// The UTC clock reading k steps after start (the header's note 1 of ComputeSkyNight).
UtcInstant StepFrom(const UtcInstant& start, long minutes)
{
    if (minutes == 0)
        return start;
    UtcInstant at = start;
    long ofDay = start.hour * 60L + start.minute + minutes;
    // A leap second's minute has 61 seconds: a minute after second 60 is second 59 of the next.
    if (at.second >= kMinuteSeconds)
        at.second -= 1.0;
    const long days = ofDay >= 0 ? ofDay / kDayMinutes : -((kDayMinutes - 1 - ofDay) / kDayMinutes);
    ofDay -= days * kDayMinutes;
    double djm0 = 0, djm = 0, fraction = 0;
    eraCal2jd(start.year, start.month, start.day, &djm0, &djm);
    eraJd2cal(djm0, djm + static_cast<double>(days), &at.year, &at.month, &at.day, &fraction);
    at.hour = static_cast<int>(ofDay / 60);
    at.minute = static_cast<int>(ofDay % 60);
    return at;
}

}  // namespace

int CheckSkyInputs(const UtcInstant& utc, double longitude, double latitude, std::int32_t southern, const SkyAir& air)
{
    double utc1 = 0, utc2 = 0;
    return CheckedUtcDate(utc, &utc1, &utc2, longitude, latitude, southern, air);
}

double ScopeAngleOfHourAngle(double hourAngleHours, std::int32_t southern)
{
    const double skyAngle = southern != 0 ? kDegreesPerHour * hourAngleHours : -kDegreesPerHour * hourAngleHours;
    return Wrap(180.0 + skyAngle, 360.0);
}

void ClockReading(double scopeAngleDegrees, char clock[8])
{
    const int minutes = static_cast<int>(std::lround(Wrap(scopeAngleDegrees, 360.0) / 360.0 * kClockMinutes)) % kClockMinutes;
    const int hour = minutes / 60 == 0 ? 12 : minutes / 60;
    std::snprintf(clock, 8, "%d:%02d", hour, minutes % 60);
}

int ComputeSkyPosition(const UtcInstant& utc, double longitude, double latitude, std::int32_t southern,
                       const StarOffset stars[4], double focalLength, const SkyAir& air, SkyPosition* sky)
{
    // 1. The instant, the place and the air.
    double utc1 = 0, utc2 = 0;
    const int status = CheckedUtcDate(utc, &utc1, &utc2, longitude, latitude, southern, air);
    if (status < 0)
        return status;

    // 2. The sky then.
    NodeCache nodes;
    SkyAt(utc1, utc2, longitude, latitude, southern, stars, focalLength, air, CatalogueOf(southern), &nodes, sky);
    return status;
}

int ComputeSkyNight(const UtcInstant& start, const UtcInstant& end, int everyMinutes, double longitude,
                    double latitude, std::int32_t southern, const StarOffset stars[4], double focalLength,
                    const SkyAir& air, const std::function<bool(const SkyNightRow&)>& take)
{
    // 1. The start, the place and the air, then the step and the end.
    double utc1 = 0, utc2 = 0;
    int status = CheckedUtcDate(start, &utc1, &utc2, longitude, latitude, southern, air);
    if (status < 0)
        return status;
    if (everyMinutes < 1 || everyMinutes > kSkyNightMaxStep)
        return kSkyBadStep;
    double end1 = 0, end2 = 0;
    if (CheckedUtcDate(end, &end1, &end2, longitude, latitude, southern, air) < 0
        || (end1 - utc1) + (end2 - utc2) < 0)
        return kSkyBadEnd;

    // 2. The instants, each checked as ComputeSkyPosition checks it, until the end: counted
    //    first, so that a night too long gives no row at all.
    const auto instant = [&](long k, double* at1, double* at2) -> std::optional<UtcInstant> {
        const UtcInstant at = StepFrom(start, k * everyMinutes);
        const int atStatus = eraDtf2d("UTC", at.year, at.month, at.day, at.hour, at.minute, at.second, at1, at2);
        if (atStatus < 0 || atStatus >= 2 || (end1 - *at1) + (end2 - *at2) < 0)
            return std::nullopt;
        if (atStatus == 1)
            status = kSkyDubiousYear;
        return at;
    };
    long steps = 0;
    while (instant(steps + 1, &utc1, &utc2))
        if (++steps > kSkyNightMaxSteps)
            return kSkyBadEnd;

    // 3. The rows, one at a time.
    const SkyCatalogue catalogue = CatalogueOf(southern);
    NodeCache nodes;
    SkyNightRow row{};
    for (long k = 0; k <= steps; ++k) {
        row.utc = *instant(k, &utc1, &utc2);
        SkyAt(utc1, utc2, longitude, latitude, southern, stars, focalLength, air, catalogue, &nodes, &row.sky);
        // The nodes behind the row are no longer needed: a long night keeps a few.
        while (nodes.size() > 4)
            nodes.erase(nodes.begin());
        if (!take(row))
            break;
    }
    return status;
}

int ComputeSkyNight(const UtcInstant& start, const UtcInstant& end, int everyMinutes, double longitude,
                    double latitude, std::int32_t southern, const StarOffset stars[4], double focalLength,
                    const SkyAir& air, std::vector<SkyNightRow>* rows)
{
    rows->clear();
    return ComputeSkyNight(start, end, everyMinutes, longitude, latitude, southern, stars, focalLength, air,
                           [rows](const SkyNightRow& row) {
                               rows->push_back(row);
                               return true;
                           });
}
