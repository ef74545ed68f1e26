#include "ComputeSkyPosition.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <cstdio>

#include "ReticleMessages.h"

namespace {

constexpr double kHoursPerRadian = 12.0 / ERFA_DPI;
constexpr double kDegreesPerHour = 15.0;

// Standard conditions for the refraction constants.
constexpr double kPressureHpa = 1013.25;
constexpr double kTemperatureC = 15.0;
constexpr double kRelativeHumidity = 0.0;
constexpr double kWavelengthMicrons = 0.55;

// The bounds ERFA puts on the cosine and sine of the altitude where it applies them.
constexpr double kCosAltitudeMin = 1e-6;
constexpr double kSinAltitudeMin = 0.05;

// A clock face: twelve hours of sixty minutes.
constexpr int kClockMinutes = 12 * 60;

double Wrap(double value, double period)
{
    const double wrapped = std::fmod(value, period);
    return wrapped < 0 ? wrapped + period : wrapped;
}

// The checks of the inputs, and the instant as a two-part UTC quasi Julian date.
int CheckedUtcDate(const UtcInstant& utc, double* utc1, double* utc2, double longitude, double latitude,
                   std::int32_t southern)
{
    // 1. The instant. ERFA knows which days have a leap second: +2 (time past the day's end)
    //    is a second 60 on a day without one. A second that is no number passes its range
    //    tests, so it is refused first.
    if (!std::isfinite(utc.second))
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
    return dateStatus == 1 ? kSkyDubiousYear : kSkyOk;
}

}  // namespace

int CheckSkyInputs(const UtcInstant& utc, double longitude, double latitude, std::int32_t southern)
{
    double utc1 = 0, utc2 = 0;
    return CheckedUtcDate(utc, &utc1, &utc2, longitude, latitude, southern);
}

const char* SkyStatusMessage(int status, std::int32_t southern)
{
    switch (status) {
    case kSkyBadInstant:
        return ReticleMessages::kBadInstant;
    case kSkyBadLongitude:
        return ReticleMessages::kLongitudeRange;
    case kSkyBadLatitude:
        return ReticleMessages::kLatitudeRange;
    case kSkyWrongHemisphere:
        return southern != 0 ? ReticleMessages::kSouthernLatitude : ReticleMessages::kNorthernLatitude;
    default:
        return nullptr;
    }
}

int ComputeSkyPosition(const UtcInstant& utc, double longitude, double latitude, std::int32_t southern,
                       const StarOffset stars[4], SkyPosition* sky)
{
    // 1, 2. The instant and the place.
    double utc1 = 0, utc2 = 0;
    const int status = CheckedUtcDate(utc, &utc1, &utc2, longitude, latitude, southern);
    if (status < 0)
        return status;

    // 3. TT from UTC through TAI, and UT1 as UTC (UT1 - UTC = 0). The UTC quasi Julian date
    //    of a day with a leap second has a longer day; ERFA's conversions handle it.
    double tai1 = 0, tai2 = 0, tt1 = 0, tt2 = 0, ut11 = 0, ut12 = 0;
    if (eraUtctai(utc1, utc2, &tai1, &tai2) < 0 || eraTaitt(tai1, tai2, &tt1, &tt2) != 0
        || eraUtcut1(utc1, utc2, 0.0, &ut11, &ut12) < 0)
        return kSkyBadInstant;
    sky->ttMinusUtcSeconds = ((tt1 - ut11) + (tt2 - ut12)) * ERFA_DAYSEC;

    // 4. Local apparent sidereal time.
    const double gast = eraGst06a(ut11, ut12, tt1, tt2);
    const double last = eraAnp(gast + longitude * ERFA_DD2R);
    const double lstHours = last * kHoursPerRadian;
    sky->localSiderealTimeHours = lstHours;

    // 5. The turn that lays the printed pattern over the inverted sky (see the header's notes).
    sky->patternRotationDegrees = Wrap(southern != 0 ? kDegreesPerHour * lstHours : 180.0 - kDegreesPerHour * lstHours, 360.0);

    // 6. Each star: its right ascension from its direction on the reticle, its hour angle, and
    //    where the inverted sky puts it in the scope.
    for (int i = 0; i < 4; ++i) {
        const double down = southern != 0 ? -stars[i].y : stars[i].y;
        const double raHours = eraAnp(std::atan2(stars[i].x, down)) * kHoursPerRadian;
        const double hourAngle = Wrap(lstHours - raHours, 24.0);
        const double skyAngle = southern != 0 ? kDegreesPerHour * hourAngle : -kDegreesPerHour * hourAngle;
        const double scopeAngle = Wrap(180.0 + skyAngle, 360.0);

        SkyStar& star = sky->stars[i];
        star.rightAscensionHours = raHours;
        star.hourAngleHours = hourAngle;
        star.scopeAngleDegrees = scopeAngle;
        const int minutes = static_cast<int>(std::lround(scopeAngle / 360.0 * kClockMinutes)) % kClockMinutes;
        const int hour = minutes / 60 == 0 ? 12 : minutes / 60;
        std::snprintf(star.clock, sizeof star.clock, "%d:%02d", hour, minutes % 60);
    }

    // 7. The pole's altitude and the refraction there, A tan z + B tan^3 z with one Newton
    //    step, the altitude's sine and cosine kept off zero as ERFA keeps them.
    const double altitude = std::fabs(latitude) * ERFA_DD2R;
    sky->poleAltitudeDegrees = std::fabs(latitude);
    double refa = 0, refb = 0;
    eraRefco(kPressureHpa, kTemperatureC, kRelativeHumidity, kWavelengthMicrons, &refa, &refb);
    const double cosAlt = std::fmax(std::cos(altitude), kCosAltitudeMin);
    const double sinAlt = std::fmax(std::sin(altitude), kSinAltitudeMin);
    const double tanZ = cosAlt / sinAlt;
    const double w = refb * tanZ * tanZ;
    const double refraction = (refa + w) * tanZ / (1.0 + (refa + 3.0 * w) / (sinAlt * sinAlt));
    sky->refractionArcmin = refraction * ERFA_DR2AS / 60.0;

    return status;
}
