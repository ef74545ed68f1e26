// The sky at an instant: sidereal time against ERFA's own test value and an independent formula,
// leap seconds, the place, where the stars stand in the polar scope (against the horizon
// geometry of the sky), the refraction, refused inputs, and a worked example for Polaris.
#include <gtest/gtest.h>

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <cstring>
#include <string>

#include "ComputeSkyPosition.h"
#include "ComputeStarOffsets.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;

// A star of the pattern at right ascension raHours, 2 mm from the centre, as the reticle
// places it: 0 h up in the north, down in the south, 6 h right in both.
StarOffset StarAt(double raHours, int southern)
{
    const double a = raHours * 15 * kDeg;
    return {2 * std::sin(a), southern != 0 ? -2 * std::cos(a) : 2 * std::cos(a)};
}

struct Pattern {
    StarOffset stars[4];
};

Pattern ReticleOf(int year, int southern)
{
    StarPlacement placement[4];
    ComputeStarOffsets(year, 150, 1, southern, placement);
    Pattern p{};
    for (int i = 0; i < 4; ++i)
        p.stars[i] = placement[i].offset;
    return p;
}

SkyPosition Sky(const UtcInstant& utc, double longitude, double latitude, int southern, const Pattern& p)
{
    SkyPosition sky{};
    EXPECT_GE(ComputeSkyPosition(utc, longitude, latitude, southern, p.stars, &sky), 0);
    return sky;
}

double AngleBetween(double a, double b)  // degrees, either way round
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::fmin(d, 360.0 - d);
}

// Julian date of a Gregorian calendar date and time (Meeus, Astronomical Algorithms, ch. 7),
// written out here so that the reference owes nothing to ERFA.
double JulianDate(int y, int m, int d, double hours)
{
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    const int a = y / 100;
    const int b = 2 - a + a / 4;
    return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + d + b - 1524.5 + hours / 24;
}

// Greenwich apparent sidereal time in hours from the IAU 1982 mean sidereal time (Meeus
// eq. 12.4) and the equation of the equinoxes from the four largest nutation terms (Meeus
// ch. 22, good to 0.5", that is 0.03 s of time).
double IndependentGastHours(double jd)
{
    const double t = (jd - 2451545.0) / 36525;
    const double gmst = 280.46061837 + 360.98564736629 * (jd - 2451545.0) + 0.000387933 * t * t - t * t * t / 38710000;
    const double omega = (125.04452 - 1934.136261 * t) * kDeg;
    const double l = (280.4665 + 36000.7698 * t) * kDeg;
    const double lm = (218.3165 + 481267.8813 * t) * kDeg;
    const double dpsi = -17.20 * std::sin(omega) - 1.32 * std::sin(2 * l) - 0.23 * std::sin(2 * lm) + 0.21 * std::sin(2 * omega);
    const double deps = 9.20 * std::cos(omega) + 0.57 * std::cos(2 * l) + 0.10 * std::cos(2 * lm) - 0.09 * std::cos(2 * omega);
    const double eps = (23.0 + 26.0 / 60 + 21.448 / 3600 - 46.8150 / 3600 * t + deps / 3600) * kDeg;
    const double gast = gmst + dpsi / 3600 * std::cos(eps);
    return std::fmod(std::fmod(gast, 360.0) + 360.0, 360.0) / 15;
}

double HoursApartInSeconds(double a, double b)
{
    double d = std::fmod(a - b, 24.0);
    if (d > 12)
        d -= 24;
    if (d < -12)
        d += 24;
    return d * 3600;
}

TEST(SkySiderealTime, MatchesErfasOwnTestValue)
{
    // ERFA's test of eraGst06a: UT1 = TT = MJD 53736.0 (2006-01-01 0 h) gives 1.754166137675019159
    // rad. Here UT1 is UTC and TT is 65.184 s later, which moves the value by about 1e-9 rad.
    const SkyPosition sky = Sky({2006, 1, 1, 0, 0, 0.0}, 0.0, 10.0, 0, ReticleOf(2006, 0));
    EXPECT_NEAR(sky.localSiderealTimeHours * kPi / 12, 1.754166137675019159, 2e-9);
    EXPECT_DOUBLE_EQ(sky.ttMinusUtcSeconds, 32.184 + 33);
}

TEST(SkySiderealTime, WithinFiftyMillisecondsOfAnIndependentFormula)
{
    const struct {
        UtcInstant utc;
        double longitude;
    } cases[] = {
        {{1972, 7, 1, 0, 0, 0.0}, 0.0},       {{1987, 4, 10, 19, 21, 0.0}, -77.0},
        {{2000, 1, 1, 12, 0, 0.0}, 2.35},     {{2012, 6, 30, 23, 59, 59.0}, 139.7},
        {{2026, 12, 22, 20, 30, 0.0}, 2.35},  {{2038, 1, 19, 3, 14, 8.0}, -180.0},
        {{2049, 12, 31, 23, 59, 30.5}, 180.0}, {{2019, 3, 20, 21, 58, 0.0}, -70.4},
    };
    double worst = 0;
    for (const auto& c : cases) {
        const SkyPosition sky = Sky(c.utc, c.longitude, 0.0, 0, ReticleOf(2000, 0));
        const UtcInstant& u = c.utc;
        const double jd = JulianDate(u.year, u.month, u.day, u.hour + u.minute / 60.0 + u.second / 3600);
        const double expected = IndependentGastHours(jd) + c.longitude / 15;
        const double apart = std::fabs(HoursApartInSeconds(sky.localSiderealTimeHours, expected));
        worst = std::fmax(worst, apart);
        EXPECT_LT(apart, 0.05) << u.year << "-" << u.month << "-" << u.day;
    }
    RecordProperty("worst_seconds", std::to_string(worst));
    std::printf("largest difference from the IAU 1982 formula: %.4f s\n", worst);
}

TEST(SkySiderealTime, LeapSecondsCountInTerrestrialTimeButNotInTheSky)
{
    const Pattern p = ReticleOf(2016, 0);
    const SkyPosition before = Sky({2016, 12, 31, 23, 59, 59.0}, 0.0, 45.0, 0, p);
    const SkyPosition leap = Sky({2016, 12, 31, 23, 59, 60.5}, 0.0, 45.0, 0, p);
    const SkyPosition after = Sky({2017, 1, 1, 0, 0, 0.0}, 0.0, 45.0, 0, p);
    EXPECT_NEAR(before.ttMinusUtcSeconds, 68.184, 1e-6);
    EXPECT_NEAR(leap.ttMinusUtcSeconds, 68.184, 1e-6);
    EXPECT_NEAR(after.ttMinusUtcSeconds, 69.184, 1e-6);
    // One second of the clock, one of UT1 (taken as UTC): 1.0027379 sidereal seconds.
    EXPECT_NEAR(HoursApartInSeconds(after.localSiderealTimeHours, before.localSiderealTimeHours), 1.0027379, 1e-4);

    SkyPosition untouched{};
    EXPECT_EQ(ComputeSkyPosition({2015, 6, 30, 23, 59, 60.0}, 0.0, 45.0, 0, p.stars, &untouched), kSkyOk);
    EXPECT_EQ(ComputeSkyPosition({2016, 12, 30, 23, 59, 60.0}, 0.0, 45.0, 0, p.stars, &untouched), kSkyBadInstant);
}

TEST(SkyPlace, LongitudeShiftsTheSiderealTimeAndBothEndsOfTheDateLineAgree)
{
    const Pattern p = ReticleOf(2026, 0);
    const UtcInstant utc{2026, 12, 22, 20, 30, 0.0};
    const double greenwich = Sky(utc, 0.0, 10.0, 0, p).localSiderealTimeHours;
    for (const double longitude : {-180.0, -97.5, -0.001, 2.35, 120.0, 180.0}) {
        const double lst = Sky(utc, longitude, 10.0, 0, p).localSiderealTimeHours;
        EXPECT_GE(lst, 0.0);
        EXPECT_LT(lst, 24.0);
        EXPECT_NEAR(HoursApartInSeconds(lst, greenwich + longitude / 15), 0.0, 1e-6) << longitude;
    }
    const SkyPosition east = Sky(utc, 180.0, 10.0, 0, p);
    const SkyPosition west = Sky(utc, -180.0, 10.0, 0, p);
    EXPECT_NEAR(HoursApartInSeconds(east.localSiderealTimeHours, west.localSiderealTimeHours), 0.0, 1e-6);
    EXPECT_STREQ(east.stars[0].clock, west.stars[0].clock);
}

// Where a star of hour angle h stands for someone who faces the pole with the zenith up, then
// half a turn for the polar scope: worked out in the horizon frame with ERFA's hour angle to
// azimuth and altitude, independently of the reticle's conventions.
double ScopeAngleFromTheHorizon(double hourAngleHours, double latitude, int southern)
{
    const double phi = latitude * kDeg;
    const double pole = southern != 0 ? -kPi / 2 : kPi / 2;
    const double dec = southern != 0 ? -89.3 * kDeg : 89.3 * kDeg;
    auto enu = [phi](double ha, double d, double v[3]) {
        double az = 0, el = 0;
        eraHd2ae(ha, d, phi, &az, &el);  // azimuth from the north through the east
        v[0] = std::cos(el) * std::sin(az);
        v[1] = std::cos(el) * std::cos(az);
        v[2] = std::sin(el);
    };
    double p[3], s[3];
    enu(0.0, pole, p);
    enu(hourAngleHours * 15 * kDeg, dec, s);
    // Up: the zenith's direction across the line of sight; right: the line of sight crossed
    // with up (east when facing north, west when facing south).
    const double zp = p[2];
    double up[3] = {-zp * p[0], -zp * p[1], 1 - zp * p[2]};
    const double n = std::sqrt(up[0] * up[0] + up[1] * up[1] + up[2] * up[2]);
    for (double& c : up)
        c /= n;
    const double right[3] = {p[1] * up[2] - p[2] * up[1], p[2] * up[0] - p[0] * up[2], p[0] * up[1] - p[1] * up[0]};
    const double x = s[0] * right[0] + s[1] * right[1] + s[2] * right[2];
    const double y = s[0] * up[0] + s[1] * up[1] + s[2] * up[2];
    const double seen = std::atan2(x, y) / kDeg;
    return std::fmod(seen + 180 + 720, 360.0);
}

TEST(SkyStars, StandWhereTheInvertedSkyPutsThemInBothHemispheres)
{
    const UtcInstant utc{2026, 12, 22, 20, 30, 0.0};
    const struct {
        double latitude;
        int southern;
    } places[] = {{48.85, 0}, {5.0, 0}, {0.0, 0}, {75.0, 0}, {-33.9, 1}, {-60.0, 1}, {0.0, 1}};
    for (const auto& [latitude, southern] : places) {
        const double lst = Sky(utc, 2.35, latitude, southern, ReticleOf(2026, southern)).localSiderealTimeHours;
        for (const double hourAngle : {0.0, 1.5, 5.75, 9.0, 13.25, 18.0, 23.9}) {
            Pattern p{};
            for (StarOffset& star : p.stars)
                star = StarAt(lst - hourAngle, southern);
            const SkyPosition sky = Sky(utc, 2.35, latitude, southern, p);
            EXPECT_NEAR(sky.stars[0].hourAngleHours, hourAngle, 1e-9);
            EXPECT_LT(AngleBetween(sky.stars[0].scopeAngleDegrees, ScopeAngleFromTheHorizon(hourAngle, latitude, southern)), 1e-6)
                << "latitude " << latitude << " hour angle " << hourAngle;
        }
    }
}

TEST(SkyStars, ClockReadingsOfTheScopeView)
{
    // Through the inverting polar scope a star at upper culmination (hour angle 0) is at
    // 6 o'clock; in the north it then moves anticlockwise (towards 3), in the south clockwise.
    const struct {
        int southern;
        double hourAngle;
        const char* clock;
    } cases[] = {
        {0, 0.0, "6:00"},  {0, 3.0, "4:30"},  {0, 6.0, "3:00"},  {0, 12.0, "12:00"}, {0, 18.0, "9:00"},
        {0, 11.99, "12:00"}, {0, 11.97, "12:01"}, {0, 12.02, "11:59"}, {1, 0.0, "6:00"}, {1, 3.0, "7:30"},  {1, 6.0, "9:00"},
        {1, 12.0, "12:00"}, {1, 18.0, "3:00"},  {1, 20.5, "4:15"},
    };
    const UtcInstant utc{2030, 3, 1, 4, 0, 0.0};
    for (const auto& c : cases) {
        const double latitude = c.southern != 0 ? -30.0 : 30.0;
        const double lst = Sky(utc, 0.0, latitude, c.southern, ReticleOf(2030, c.southern)).localSiderealTimeHours;
        Pattern p{};
        for (StarOffset& star : p.stars)
            star = StarAt(lst - c.hourAngle, c.southern);
        EXPECT_STREQ(Sky(utc, 0.0, latitude, c.southern, p).stars[0].clock, c.clock)
            << (c.southern ? "south " : "north ") << c.hourAngle;
    }
}

TEST(SkyStars, ThePatternTurnedByTheRotationLiesOverEveryStar)
{
    for (int southern = 0; southern <= 1; ++southern) {
        for (const int year : {1900, 1966, 2026, 2050}) {
            const Pattern p = ReticleOf(year, southern);
            const SkyPosition sky = Sky({year, 9, 14, 2, 45, 10.0}, -71.5, southern ? -24.6 : 31.9, southern, p);
            EXPECT_GE(sky.patternRotationDegrees, 0.0);
            EXPECT_LT(sky.patternRotationDegrees, 360.0);
            for (int i = 0; i < 4; ++i) {
                const double onReticle = std::atan2(p.stars[i].x, p.stars[i].y) / kDeg;
                EXPECT_LT(AngleBetween(onReticle + sky.patternRotationDegrees, sky.stars[i].scopeAngleDegrees), 1e-9)
                    << year << (southern ? " south " : " north ") << i;
            }
        }
    }
}

TEST(SkyPole, AltitudeAndRefraction)
{
    const Pattern north = ReticleOf(2026, 0);
    const Pattern south = ReticleOf(2026, 1);
    const UtcInstant utc{2026, 6, 21, 22, 0, 0.0};
    // Bennett's formula (J. Navigation 35, 1982) for 10 degrees C and 1010 hPa, brought to
    // 15 degrees C and 1013.25 hPa: an empirical fit that holds to about 0.1'.
    for (const double latitude : {15.0, 30.0, 48.85, 70.0, 89.0, -20.0, -45.0, -80.0}) {
        const Pattern& p = latitude < 0 ? south : north;
        const SkyPosition sky = Sky(utc, 0.0, latitude, latitude < 0 ? 1 : 0, p);
        const double h = std::fabs(latitude);
        EXPECT_EQ(sky.poleAltitudeDegrees, h);
        const double bennett = 1 / std::tan((h + 7.31 / (h + 4.4)) * kDeg) * (1013.25 / 1010) * (283.0 / 288.15);
        EXPECT_NEAR(sky.refractionArcmin, bennett, 0.1) << latitude;
    }
    const SkyPosition atPole = Sky(utc, 0.0, 90.0, 0, north);
    EXPECT_EQ(atPole.poleAltitudeDegrees, 90.0);
    EXPECT_LT(atPole.refractionArcmin, 1e-4);
    // On the equator the pole is on the horizon: a finite value, larger than anywhere above.
    for (const int southern : {0, 1}) {
        const SkyPosition equator = Sky(utc, 0.0, 0.0, southern, southern ? south : north);
        EXPECT_EQ(equator.poleAltitudeDegrees, 0.0);
        EXPECT_TRUE(std::isfinite(equator.refractionArcmin));
        EXPECT_GT(equator.refractionArcmin, Sky(utc, 0.0, southern ? -5.0 : 5.0, southern, southern ? south : north).refractionArcmin);
    }
}

TEST(SkyInputs, RefusedInOrderAndNothingWritten)
{
    const Pattern p = ReticleOf(2026, 0);
    const double nan = std::nan("");
    const struct {
        UtcInstant utc;
        double longitude, latitude;
        int southern;
        int status;
    } cases[] = {
        {{2026, 13, 1, 0, 0, 0.0}, 0, 45, 0, kSkyBadInstant},
        {{2026, 2, 29, 0, 0, 0.0}, 0, 45, 0, kSkyBadInstant},
        {{2026, 12, 22, 24, 0, 0.0}, 0, 45, 0, kSkyBadInstant},
        {{2026, 12, 22, 12, 60, 0.0}, 0, 45, 0, kSkyBadInstant},
        {{2026, 12, 31, 23, 59, 60.0}, 0, 45, 0, kSkyBadInstant},
        {{2026, 12, 22, 12, 0, -1.0}, 0, 45, 0, kSkyBadInstant},
        {{2026, 12, 22, 12, 0, nan}, 0, 45, 0, kSkyBadInstant},
        {{2026, 12, 22, 12, 0, 0.0}, 180.0001, 45, 0, kSkyBadLongitude},
        {{2026, 12, 22, 12, 0, 0.0}, -181, 45, 0, kSkyBadLongitude},
        {{2026, 12, 22, 12, 0, 0.0}, nan, 45, 0, kSkyBadLongitude},
        {{2026, 12, 22, 12, 0, 0.0}, 0, 90.5, 0, kSkyBadLatitude},
        {{2026, 12, 22, 12, 0, 0.0}, 0, nan, 1, kSkyBadLatitude},
        {{2026, 12, 22, 12, 0, 0.0}, 0, -0.01, 0, kSkyWrongHemisphere},
        {{2026, 12, 22, 12, 0, 0.0}, 0, 33.9, 1, kSkyWrongHemisphere},
        {{2026, 2, 30, 12, 0, 0.0}, 500, 500, 1, kSkyBadInstant},
        {{2026, 12, 22, 12, 0, 0.0}, 500, 500, 1, kSkyBadLongitude},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckSkyInputs(c.utc, c.longitude, c.latitude, c.southern), c.status);
        SkyPosition sky;
        std::memset(&sky, 0x5a, sizeof sky);
        const SkyPosition before = sky;
        EXPECT_EQ(ComputeSkyPosition(c.utc, c.longitude, c.latitude, c.southern, p.stars, &sky), c.status);
        EXPECT_EQ(std::memcmp(&sky, &before, sizeof sky), 0);
    }
    // The ends of the ranges and the equator in either hemisphere are places.
    for (const double latitude : {90.0, 0.0})
        EXPECT_EQ(CheckSkyInputs({2026, 12, 22, 12, 0, 0.0}, 180.0, latitude, 0), kSkyOk);
    for (const double latitude : {-90.0, 0.0})
        EXPECT_EQ(CheckSkyInputs({2026, 12, 22, 12, 0, 0.0}, -180.0, latitude, 1), kSkyOk);
    // Leap seconds are known only from 1960 to ERFA's table: computed, with a warning.
    EXPECT_EQ(CheckSkyInputs({1950, 6, 1, 0, 0, 0.0}, 0, 45, 0), kSkyDubiousYear);
}

TEST(SkyWorkedExample, PolarisSeenFromParisOnTheEveningOfTheSolstice)
{
    // 2026-12-22 21:30 Paris time (20:30 UTC) at 2.35 E, 48.85 N. Reference, worked out here
    // without this program: Polaris's catalogue place (SIMBAD, from the Hipparcos new
    // reduction, van Leeuwen 2007: RA 02h31m49.09s, Dec +89d15'50.8", proper motion +44.48 and
    // -11.85 mas/yr, parallax 7.54 mas, radial velocity -16.42 km/s) brought to its apparent
    // place of the date by ERFA, and the sidereal time of the IAU 1982 formula above.
    // The apparent right ascension is 3h08m49.5s, the local apparent sidereal time 2h45m02.4s,
    // so the hour angle is 23h36m13s (-23.8 min): Polaris is 24 min before its upper
    // culmination, at 185.9 degrees (6:12) in the polar scope.
    const double ra = 37.95456067 * kDeg, dec = 89.26410897 * kDeg;
    double utc1, utc2, tai1, tai2, tt1, tt2, ri, di, eo;
    ASSERT_EQ(eraDtf2d("UTC", 2026, 12, 22, 20, 30, 0.0, &utc1, &utc2), 0);
    eraUtctai(utc1, utc2, &tai1, &tai2);
    eraTaitt(tai1, tai2, &tt1, &tt2);
    eraAtci13(ra, dec, 44.48e-3 * ERFA_DAS2R / std::cos(dec), -11.85e-3 * ERFA_DAS2R, 7.54e-3, -16.42, tt1, tt2,
              &ri, &di, &eo);
    const double apparentRaHours = eraAnp(ri - eo) * 12 / kPi;
    const double lst = IndependentGastHours(JulianDate(2026, 12, 22, 20.5)) + 2.35 / 15;
    const double referenceHourAngle = std::fmod(lst - apparentRaHours + 48, 24.0);
    EXPECT_NEAR(apparentRaHours, 3 + 8 / 60.0 + 49.5 / 3600, 0.5 / 3600);
    EXPECT_NEAR(referenceHourAngle, 23 + 36 / 60.0 + 13 / 3600.0, 2.0 / 3600);
    const double referenceScope = std::fmod(180 - 15 * referenceHourAngle + 720, 360.0);

    // The reticle carries the mean places of the start of its year: by late December Polaris
    // has turned 0.7 degree further about the pole (its right ascension grows by 3 min a
    // year), so the 2026 reticle reads it 0.75 degree short (6:10). The apparent place also
    // holds aberration and nutation, some 20" at 0.62 degree from the pole, up to 0.5 degree
    // about it: even the 2027 reticle, nine days off, is 0.36 degree away.
    const SkyPosition of2026 = Sky({2026, 12, 22, 20, 30, 0.0}, 2.35, 48.85, 0, ReticleOf(2026, 0));
    EXPECT_STREQ(of2026.stars[0].clock, "6:10");
    EXPECT_NEAR(of2026.stars[0].hourAngleHours, 23.6534, 1e-4);
    EXPECT_LT(AngleBetween(of2026.stars[0].scopeAngleDegrees, referenceScope), 0.8);
    const SkyPosition of2027 = Sky({2026, 12, 22, 20, 30, 0.0}, 2.35, 48.85, 0, ReticleOf(2027, 0));
    EXPECT_LT(AngleBetween(of2027.stars[0].scopeAngleDegrees, referenceScope), 0.5);
    std::printf("Polaris in the scope: reference %.3f deg, reticle 2026 %.3f, reticle 2027 %.3f\n", referenceScope,
                of2026.stars[0].scopeAngleDegrees, of2027.stars[0].scopeAngleDegrees);
}

}  // namespace
