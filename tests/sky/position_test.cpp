// The sky at an instant: sidereal time against ERFA's own test value and an independent formula,
// leap seconds, the place, where the stars and the marks stand in the polar scope (against the
// horizon geometry of the sky), the pattern's turn, the refraction and the pole star through the
// air, refused inputs, the pole stars against a published ephemeris and a catalogue, a worked
// example for Polaris, and the rows of a night.
#include <gtest/gtest.h>

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ComputeSkyPosition.h"
#include "ComputeStarOffsets.h"
#include "SkyStarCatalogue.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;
constexpr double kFocal = 150;  // the reticles of ReticleOf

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
    EXPECT_GE(ComputeSkyPosition(utc, longitude, latitude, southern, p.stars, kFocal, kStandardAir, &sky), 0);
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
    EXPECT_EQ(ComputeSkyPosition({2015, 6, 30, 23, 59, 60.0}, 0.0, 45.0, 0, p.stars, kFocal, kStandardAir, &untouched), kSkyOk);
    EXPECT_EQ(ComputeSkyPosition({2016, 12, 30, 23, 59, 60.0}, 0.0, 45.0, 0, p.stars, kFocal, kStandardAir, &untouched),
              kSkyBadInstant);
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

// Where a star of hour angle h and declination d stands for someone who faces the pole with the
// zenith up, then half a turn for the polar scope: worked out in the horizon frame with ERFA's
// hour angle to azimuth and altitude, independently of the reticle's conventions.
double ScopeAngleFromTheHorizon(double hourAngleHours, double latitude, int southern, double decDegrees = 0)
{
    const double phi = latitude * kDeg;
    const double pole = southern != 0 ? -kPi / 2 : kPi / 2;
    const double dec = (decDegrees != 0 ? decDegrees : southern != 0 ? -89.3 : 89.3) * kDeg;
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

TEST(SkyStars, MarksStandWhereTheInvertedSkyPutsThemInBothHemispheres)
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
            EXPECT_NEAR(sky.stars[0].markHourAngleHours, hourAngle, 1e-9);
            EXPECT_LT(AngleBetween(sky.stars[0].markScopeAngleDegrees, ScopeAngleFromTheHorizon(hourAngle, latitude, southern)), 1e-6)
                << "latitude " << latitude << " hour angle " << hourAngle;
        }
    }
}

TEST(SkyStars, ApparentPlacesStandWhereTheInvertedSkyPutsThem)
{
    // Whatever the pattern, the stars' own figures come from the catalogue: the hour angle is
    // the sidereal time less the apparent right ascension, to within the diurnal aberration
    // (0.32" cos latitude on the sky, under 2 s of time about the pole at these polar
    // distances), and the scope angle and the altitude follow from the horizon frame.
    for (const int southern : {0, 1}) {
        const double latitude = southern != 0 ? -33.45 : 48.85;
        for (const UtcInstant& utc : {UtcInstant{2026, 12, 22, 20, 30, 0.0}, UtcInstant{2031, 5, 3, 2, 15, 0.0}}) {
            const SkyPosition sky = Sky(utc, -70.65, latitude, southern, ReticleOf(2026, southern));
            for (int i = 0; i < 4; ++i) {
                const SkyStar& star = sky.stars[i];
                const double polarDistance = (90 - std::fabs(star.apparentDeclinationDegrees)) * kDeg;
                const double diurnal = 0.32 * std::cos(latitude * kDeg) / polarDistance * ERFA_DAS2R * 12 / kPi * 3600;
                EXPECT_NEAR(HoursApartInSeconds(star.hourAngleHours, sky.localSiderealTimeHours - star.apparentRightAscensionHours),
                            0.0, diurnal);
                EXPECT_LT(AngleBetween(star.scopeAngleDegrees,
                                       ScopeAngleFromTheHorizon(star.hourAngleHours, latitude, southern, star.apparentDeclinationDegrees)),
                          1e-6);
                double az = 0, el = 0;
                eraHd2ae(star.hourAngleHours * 15 * kDeg, star.apparentDeclinationDegrees * kDeg, latitude * kDeg, &az, &el);
                EXPECT_NEAR(star.altitudeDegrees, el / kDeg, 0.32 / 3600);
                EXPECT_GT(std::fabs(star.apparentDeclinationDegrees), 88.0);
            }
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
        {1, 12.0, "12:00"}, {1, 18.0, "3:00"},  {1, 20.5, "4:15"}, {0, 23.999, "6:00"}, {1, -0.001, "6:00"},
    };
    for (const auto& c : cases) {
        char clock[8];
        ClockReading(ScopeAngleOfHourAngle(c.hourAngle, c.southern), clock);
        EXPECT_STREQ(clock, c.clock) << (c.southern ? "south " : "north ") << c.hourAngle;
    }
    // A star's own clock reading is that of its scope angle.
    const SkyPosition sky = Sky({2030, 3, 1, 4, 0, 0.0}, 0.0, 30.0, 0, ReticleOf(2030, 0));
    for (const SkyStar& star : sky.stars) {
        char clock[8];
        ClockReading(star.scopeAngleDegrees, clock);
        EXPECT_STREQ(star.clock, clock);
    }
}

// The turn and the residuals worked out on the focal plane, apart from the routine: the mark at
// its pattern angle plus the turn, at the tangent of its polar distance, against the star.
double SquaredResidualsOnThePlane(const Pattern& p, const SkyPosition& sky, double turnDegrees, double residuals[4])
{
    double sum = 0;
    for (int i = 0; i < 4; ++i) {
        const double markAngle = std::atan2(p.stars[i].x, p.stars[i].y) + turnDegrees * kDeg;
        const double markTan = std::hypot(p.stars[i].x, p.stars[i].y) / kFocal;
        const double starAngle = sky.stars[i].scopeAngleDegrees * kDeg;
        const double starTan = std::tan((90 - std::fabs(sky.stars[i].apparentDeclinationDegrees)) * kDeg);
        const double dx = markTan * std::sin(markAngle) - starTan * std::sin(starAngle);
        const double dy = markTan * std::cos(markAngle) - starTan * std::cos(starAngle);
        residuals[i] = std::hypot(dx, dy) / kDeg * 60;
        sum += residuals[i] * residuals[i];
    }
    return sum;
}

TEST(SkyStars, ThePatternIsTurnedToLieBestOverTheStars)
{
    for (int southern = 0; southern <= 1; ++southern) {
        for (const int year : {1900, 1966, 2026, 2050}) {
            const Pattern p = ReticleOf(year, southern);
            const SkyPosition sky = Sky({year, 9, 14, 2, 45, 10.0}, -71.5, southern ? -24.6 : 31.9, southern, p);
            EXPECT_GE(sky.patternRotationDegrees, 0.0);
            EXPECT_LT(sky.patternRotationDegrees, 360.0);
            // The marks: the pattern turned by 180 - 15 LST (north) or 15 LST (south) lies on each.
            const double markTurn = southern != 0 ? 15 * sky.localSiderealTimeHours : 180 - 15 * sky.localSiderealTimeHours;
            for (int i = 0; i < 4; ++i) {
                const double onReticle = std::atan2(p.stars[i].x, p.stars[i].y) / kDeg;
                EXPECT_LT(AngleBetween(onReticle + markTurn, sky.stars[i].markScopeAngleDegrees), 1e-9)
                    << year << (southern ? " south " : " north ") << i;
            }
            // The stars: no other turn lays the pattern closer, and the residuals are the
            // distances on the sky (the plane's tangents agree to a part in a thousand; the
            // plane here takes the geocentric declination, the routine the place seen from the
            // observer, up to 0.32" apart).
            double residuals[4], other[4];
            const double best = SquaredResidualsOnThePlane(p, sky, sky.patternRotationDegrees, residuals);
            for (const double off : {-0.05, -0.001, 0.001, 0.05})
                EXPECT_GT(SquaredResidualsOnThePlane(p, sky, sky.patternRotationDegrees + off, other), best) << off;
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(sky.stars[i].residualArcmin, residuals[i], 1e-3 * residuals[i] + 0.32 / 60);
            // In the reticle's own year the pattern lies within a few arc minutes of the sky
            // (the mean places of 1 January, not the apparent places of September).
            for (const SkyStar& star : sky.stars)
                EXPECT_LT(star.residualArcmin, 3.0) << year;
        }
    }
}

TEST(SkyStars, AnOldReticleLeavesTheStarsAwayFromTheirMarks)
{
    // The pattern follows the pole star's turn, but the four stars drift apart: a reticle made
    // years before the instant leaves residuals that grow with its age.
    const UtcInstant utc{2026, 1, 1, 0, 0, 0.0};
    double previous = 0;
    for (const int year : {2026, 2016, 2000, 1950, 1900}) {
        const SkyPosition sky = Sky(utc, 2.35, 48.85, 0, ReticleOf(year, 0));
        double worst = 0;
        for (const SkyStar& star : sky.stars)
            worst = std::fmax(worst, star.residualArcmin);
        EXPECT_GT(worst, previous) << year;
        previous = worst;
    }
    EXPECT_GT(previous, 10.0);
}

TEST(SkyPole, AltitudeAndRefraction)
{
    const Pattern north = ReticleOf(2026, 0);
    const Pattern south = ReticleOf(2026, 1);
    const UtcInstant utc{2026, 6, 21, 22, 0, 0.0};
    // Bennett's formula (J. Navigation 35, 1982) for 10 degrees C and 1010 hPa, brought to the
    // air given by the usual factor P / 1010 x 283 / (273 + T): an empirical fit that holds to
    // about 0.1'.
    const struct {
        double latitude;
        SkyAir air;
    } cases[] = {
        {15.0, kStandardAir},  {30.0, kStandardAir},      {48.85, kStandardAir},     {70.0, kStandardAir},
        {89.0, kStandardAir},  {-20.0, kStandardAir},     {-45.0, kStandardAir},     {-80.0, kStandardAir},
        {30.0, {780.0, -5.0}}, {48.85, {1030.0, -20.0}}, {-24.6, {744.0, 10.0}},   {60.0, {1013.25, 35.0}},
    };
    for (const auto& c : cases) {
        const Pattern& p = c.latitude < 0 ? south : north;
        SkyPosition sky{};
        ASSERT_EQ(ComputeSkyPosition(utc, 0.0, c.latitude, c.latitude < 0 ? 1 : 0, p.stars, kFocal, c.air, &sky), kSkyOk);
        const double h = std::fabs(c.latitude);
        EXPECT_EQ(sky.poleAltitudeDegrees, h);
        const double bennett =
            1 / std::tan((h + 7.31 / (h + 4.4)) * kDeg) * (c.air.pressureHpa / 1010) * (283.0 / (273.15 + c.air.temperatureC));
        EXPECT_NEAR(sky.refractionArcmin, bennett, 0.1) << c.latitude << " " << c.air.pressureHpa;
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

// The pole star through the air, worked out apart from the routine: its apparent hour angle and
// declination to azimuth and altitude, the altitude raised by Bennett's refraction for the air
// given, and back; then where that place stands about the true pole.
void ObservedByBennett(const SkyStar& star, double latitude, int southern, const SkyAir& air, double* scopeAngle,
                       double* distanceArcmin)
{
    double az = 0, el = 0, ha = 0, dec = 0;
    eraHd2ae(star.hourAngleHours * 15 * kDeg, star.apparentDeclinationDegrees * kDeg, latitude * kDeg, &az, &el);
    const double h = el / kDeg;
    const double refraction = 1 / std::tan((h + 7.31 / (h + 4.4)) * kDeg) / 60 * (air.pressureHpa / 1010)
                              * (283.0 / (273.15 + air.temperatureC));
    eraAe2hd(az, el + refraction * kDeg, latitude * kDeg, &ha, &dec);
    *scopeAngle = ScopeAngleFromTheHorizon(ha / kDeg / 15, latitude, southern, dec / kDeg);
    *distanceArcmin = (90 - std::fabs(dec / kDeg)) * 60;
}

TEST(SkyPole, ThePoleStarThroughTheAirAgainstTheTruePole)
{
    const struct {
        UtcInstant utc;
        double latitude;
        int southern;
        SkyAir air;
    } cases[] = {
        {{2026, 12, 22, 20, 30, 0.0}, 48.85, 0, kStandardAir}, {{2026, 12, 23, 8, 30, 0.0}, 48.85, 0, kStandardAir},
        {{2027, 3, 1, 1, 0, 0.0}, 20.0, 0, kStandardAir},      {{2027, 3, 1, 7, 0, 0.0}, 20.0, 0, {600.0, -15.0}},
        {{2026, 6, 1, 3, 0, 0.0}, 65.0, 0, {1030.0, -30.0}},   {{2026, 6, 1, 3, 0, 0.0}, -33.45, 1, kStandardAir},
        {{2026, 6, 1, 9, 0, 0.0}, -24.6, 1, {744.0, 8.0}},     {{2026, 6, 1, 15, 0, 0.0}, -15.0, 1, kStandardAir},
    };
    for (const auto& c : cases) {
        SkyPosition sky{};
        const Pattern p = ReticleOf(2026, c.southern);
        ASSERT_GE(ComputeSkyPosition(c.utc, -70.65, c.latitude, c.southern, p.stars, kFocal, c.air, &sky), kSkyOk);
        double angle = 0, distance = 0;
        ObservedByBennett(sky.stars[0], c.latitude, c.southern, c.air, &angle, &distance);
        const std::string at = std::to_string(c.utc.hour) + "h, latitude " + std::to_string(c.latitude);
        // Bennett's fit holds to 0.07' itself, and both models part further near the horizon;
        // on a displacement of 1' to 4' from the star's true place, they agree to 4 % of it.
        const double tolerance = 0.04 * sky.refractionArcmin + 0.02;
        EXPECT_NEAR(sky.observedDistanceArcmin, distance, tolerance) << at;
        EXPECT_LT(AngleBetween(sky.observedScopeAngleDegrees, angle) * kDeg * distance, tolerance) << at;
        // The air raises the star: higher than its true place by about the pole's refraction
        // (the star stands up to a degree and a quarter above or below the pole).
        EXPECT_NEAR(sky.observedAltitudeDegrees - sky.stars[0].altitudeDegrees, sky.refractionArcmin / 60, 0.1 * sky.refractionArcmin / 60)
            << at;
        // Against the true pole the observed place is not the true one: the pole and the star
        // are raised by different amounts.
        const double trueDistance = (90 - std::fabs(sky.stars[0].apparentDeclinationDegrees)) * 60;
        EXPECT_GT(std::fabs(sky.observedDistanceArcmin - trueDistance) + AngleBetween(sky.observedScopeAngleDegrees, sky.stars[0].scopeAngleDegrees), 0.01) << at;
    }
    // Thinner, warmer air bends less.
    const UtcInstant utc{2026, 12, 23, 8, 30, 0.0};
    const Pattern p = ReticleOf(2026, 0);
    SkyPosition sea{}, mountain{};
    ASSERT_EQ(ComputeSkyPosition(utc, 2.35, 48.85, 0, p.stars, kFocal, kStandardAir, &sea), kSkyOk);
    ASSERT_EQ(ComputeSkyPosition(utc, 2.35, 48.85, 0, p.stars, kFocal, {620.0, 25.0}, &mountain), kSkyOk);
    const double trueDistance = (90 - sea.stars[0].apparentDeclinationDegrees) * 60;
    EXPECT_LT(std::fabs(mountain.observedDistanceArcmin - trueDistance), std::fabs(sea.observedDistanceArcmin - trueDistance));
    EXPECT_LT(mountain.refractionArcmin, 0.6 * sea.refractionArcmin);
}

TEST(SkyInputs, RefusedInOrderAndNothingWritten)
{
    const Pattern p = ReticleOf(2026, 0);
    const double nan = std::nan("");
    const struct {
        UtcInstant utc;
        double longitude, latitude;
        int southern;
        SkyAir air;
        int status;
    } cases[] = {
        {{2026, 13, 1, 0, 0, 0.0}, 0, 45, 0, kStandardAir, kSkyBadInstant},
        {{2026, 2, 29, 0, 0, 0.0}, 0, 45, 0, kStandardAir, kSkyBadInstant},
        {{2026, 12, 22, 24, 0, 0.0}, 0, 45, 0, kStandardAir, kSkyBadInstant},
        {{2026, 12, 22, 12, 60, 0.0}, 0, 45, 0, kStandardAir, kSkyBadInstant},
        {{2026, 12, 31, 23, 59, 60.0}, 0, 45, 0, kStandardAir, kSkyBadInstant},
        {{2026, 12, 22, 12, 0, -1.0}, 0, 45, 0, kStandardAir, kSkyBadInstant},
        {{2026, 12, 22, 12, 0, nan}, 0, 45, 0, kStandardAir, kSkyBadInstant},
        // Years the series do not reach (past them they give no number).
        {{kSkyLastYear + 1, 1, 1, 0, 0, 0.0}, 0, 45, 0, kStandardAir, kSkyBadInstant},
        {{2623490, 2, 28, 12, 0, 0.0}, 0, 0, 0, kStandardAir, kSkyBadInstant},
        {{kSkyFirstYear - 1, 12, 31, 0, 0, 0.0}, 0, 45, 0, kStandardAir, kSkyBadInstant},
        {{2026, 12, 22, 12, 0, 0.0}, 180.0001, 45, 0, kStandardAir, kSkyBadLongitude},
        {{2026, 12, 22, 12, 0, 0.0}, -181, 45, 0, kStandardAir, kSkyBadLongitude},
        {{2026, 12, 22, 12, 0, 0.0}, nan, 45, 0, kStandardAir, kSkyBadLongitude},
        {{2026, 12, 22, 12, 0, 0.0}, 0, 90.5, 0, kStandardAir, kSkyBadLatitude},
        {{2026, 12, 22, 12, 0, 0.0}, 0, nan, 1, kStandardAir, kSkyBadLatitude},
        {{2026, 12, 22, 12, 0, 0.0}, 0, -0.01, 0, kStandardAir, kSkyWrongHemisphere},
        {{2026, 12, 22, 12, 0, 0.0}, 0, 33.9, 1, kStandardAir, kSkyWrongHemisphere},
        {{2026, 2, 30, 12, 0, 0.0}, 500, 500, 1, kStandardAir, kSkyBadInstant},
        {{2026, 12, 22, 12, 0, 0.0}, 500, 500, 1, kStandardAir, kSkyBadLongitude},
        {{2026, 12, 22, 12, 0, 0.0}, 0, 45, 0, {1013.25, -60.01}, kSkyBadTemperature},
        {{2026, 12, 22, 12, 0, 0.0}, 0, 45, 0, {1013.25, 50.5}, kSkyBadTemperature},
        {{2026, 12, 22, 12, 0, 0.0}, 0, 45, 0, {1013.25, nan}, kSkyBadTemperature},
        {{2026, 12, 22, 12, 0, 0.0}, 0, 45, 0, {299.0, 15.0}, kSkyBadPressure},
        {{2026, 12, 22, 12, 0, 0.0}, 0, 45, 0, {1100.5, 15.0}, kSkyBadPressure},
        {{2026, 12, 22, 12, 0, 0.0}, 0, 45, 0, {nan, 15.0}, kSkyBadPressure},
        {{2026, 12, 22, 12, 0, 0.0}, 0, 45, 0, {nan, nan}, kSkyBadTemperature},
        {{2026, 12, 22, 12, 0, 0.0}, 0, -45, 0, {nan, nan}, kSkyWrongHemisphere},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckSkyInputs(c.utc, c.longitude, c.latitude, c.southern, c.air), c.status);
        EXPECT_NE(SkyStatusMessage(c.status, c.southern), nullptr);
        SkyPosition sky;
        std::memset(&sky, 0x5a, sizeof sky);
        const SkyPosition before = sky;
        EXPECT_EQ(ComputeSkyPosition(c.utc, c.longitude, c.latitude, c.southern, p.stars, kFocal, c.air, &sky), c.status);
        EXPECT_EQ(std::memcmp(&sky, &before, sizeof sky), 0);
    }
    // The ends of the ranges and the equator in either hemisphere are places; the ends of the
    // air's ranges are air.
    for (const double latitude : {90.0, 0.0})
        EXPECT_EQ(CheckSkyInputs({2026, 12, 22, 12, 0, 0.0}, 180.0, latitude, 0), kSkyOk);
    for (const double latitude : {-90.0, 0.0})
        EXPECT_EQ(CheckSkyInputs({2026, 12, 22, 12, 0, 0.0}, -180.0, latitude, 1), kSkyOk);
    for (const SkyAir air : {SkyAir{300.0, -60.0}, SkyAir{1100.0, 50.0}})
        EXPECT_EQ(CheckSkyInputs({2026, 12, 22, 12, 0, 0.0}, 0, 45, 0, air), kSkyOk);
    // Leap seconds are known only from 1960 to ERFA's table: computed, with a warning.
    EXPECT_EQ(CheckSkyInputs({1950, 6, 1, 0, 0, 0.0}, 0, 45, 0), kSkyDubiousYear);
    // A reticle not yet computed (no focal length, the stars at the centre) gives finite figures.
    SkyPosition blank{};
    const Pattern none{};
    ASSERT_EQ(ComputeSkyPosition({2026, 12, 22, 12, 0, 0.0}, 0, 45, 0, none.stars, 0.0, kStandardAir, &blank), kSkyOk);
    EXPECT_TRUE(std::isfinite(blank.patternRotationDegrees));
    EXPECT_TRUE(std::isfinite(blank.stars[0].residualArcmin));
}

// The pole star's Greenwich hour angle and declination at 0h UT1 from a published ephemeris:
// J. L. Wahl, "Sun and Polaris Ephemeris for Land Surveyors", cadastral.com, the monthly pages
// 1999sep.htm, 2009nov.htm and 2013jan.htm, columns "Polaris, 0 hrs UT: Declination, GHA".
struct PublishedPolaris {
    int year, month, day;
    int ghaDeg, ghaMin;
    double ghaSec;
    int decMin;
    double decSec;  // the declination is +89 deg decMin' decSec"
};
constexpr PublishedPolaris kWahl[] = {
    {1999, 9, 1, 301, 37, 56.1, 15, 21.67},  {1999, 9, 15, 315, 20, 44.9, 15, 25.17},
    {2009, 11, 1, 359, 4, 37.5, 18, 30.1},   {2009, 11, 15, 12, 51, 31.3, 18, 35.2},
    {2013, 1, 1, 58, 27, 46.8, 19, 28.3},    {2013, 1, 15, 72, 21, 0.5, 19, 30.9},
};

TEST(SkyAccuracy, ThePoleStarAgainstAPublishedEphemeris)
{
    double worst = 0;
    for (const PublishedPolaris& w : kWahl) {
        // At longitude 0 the local hour angle is the Greenwich one; the reticle of the year. At
        // the pole the observer does not move, so the place seen is the geocentric one the
        // ephemeris gives (no diurnal aberration).
        const SkyPosition sky = Sky({w.year, w.month, w.day, 0, 0, 0.0}, 0.0, 90.0, 0, ReticleOf(w.year, 0));
        const double gha = w.ghaDeg + w.ghaMin / 60.0 + w.ghaSec / 3600;
        const double apart = AngleBetween(sky.stars[0].hourAngleHours * 15, gha);
        worst = std::fmax(worst, apart);
        EXPECT_LT(apart, 0.01) << w.year << "-" << w.month << "-" << w.day;
        EXPECT_NEAR(sky.stars[0].apparentDeclinationDegrees, 89 + w.decMin / 60.0 + w.decSec / 3600, 0.5 / 3600) << w.year;
        // The mark of the same reticle, from the mean place of 1 January, is what was given
        // before: it is 0.4 to 0.75 degree away.
        EXPECT_GT(AngleBetween(sky.stars[0].markHourAngleHours * 15, gha), 0.3) << w.year;
    }
    std::printf("pole star hour angle, largest difference from the published ephemeris: %.4f deg\n", worst);

    // The published upper culminations (column TUC, Greenwich): the star reads 6:00 in the
    // polar scope. 2009-11-01 has two, at 0h03m40.9s and 23h59m45.5s.
    for (const UtcInstant& culmination : {UtcInstant{1999, 9, 1, 3, 52, 50.0}, UtcInstant{2009, 11, 1, 0, 3, 40.9},
                                          UtcInstant{2009, 11, 1, 23, 59, 45.5}, UtcInstant{2013, 1, 1, 20, 2, 51.3}}) {
        const SkyPosition sky = Sky(culmination, 0.0, 90.0, 0, ReticleOf(culmination.year, 0));
        EXPECT_LT(std::fabs(HoursApartInSeconds(sky.stars[0].hourAngleHours, 0.0)) / 3600 * 15, 0.01) << culmination.hour;
        EXPECT_STREQ(sky.stars[0].clock, "6:00") << culmination.year;
    }
}

// Polaris's apparent places at 0 h from a national yearbook: Hvezdarska rocenka (Astronomical
// Institute of the Czech Academy of Sciences and Prague Observatory), editions 2017 and 2020,
// table "Zdanlive polohy Polarky" (rocenka.observatory.cz/2017/hvezdy-polarka-zdanlive_polohy
// (kveten).html and /2020/...(unor).html): right ascension 2 h + min s, declination 89 deg + ' ".
struct YearbookPolaris {
    int year, month, day;
    int raMin;
    double raSec;
    int decMin;
    double decSec;
};
constexpr YearbookPolaris kRocenka[] = {
    {2017, 5, 1, 51, 49.33, 20, 5.96},  {2017, 5, 15, 51, 53.94, 20, 1.72}, {2017, 5, 31, 52, 7.15, 19, 57.51},
    {2020, 2, 1, 57, 1.28, 21, 8.68},   {2020, 2, 15, 56, 34.40, 21, 8.88}, {2020, 2, 29, 56, 8.04, 21, 7.78},
};

TEST(SkyAccuracy, ThePoleStarAgainstANationalYearbook)
{
    double worst = 0;
    for (const YearbookPolaris& r : kRocenka) {
        const SkyPosition sky = Sky({r.year, r.month, r.day, 0, 0, 0.0}, 0.0, 90.0, 0, ReticleOf(r.year, 0));
        const double raHours = 2 + r.raMin / 60.0 + r.raSec / 3600;
        // As an hour angle: a second of time in right ascension is 15" of turn about the pole.
        const double apart = std::fabs(HoursApartInSeconds(sky.stars[0].apparentRightAscensionHours, raHours)) * 15 / 3600;
        worst = std::fmax(worst, apart);
        EXPECT_LT(apart, 0.01) << r.year << "-" << r.month << "-" << r.day;
        EXPECT_NEAR(sky.stars[0].apparentDeclinationDegrees, 89 + r.decMin / 60.0 + r.decSec / 3600, 0.5 / 3600) << r.year;
    }
    std::printf("pole star right ascension, largest difference from the yearbook: %.4f deg of hour angle\n", worst);
}

// The pole stars' catalogue values, typed here from their sources (see SkyStarCatalogue.cpp):
// Polaris, Hipparcos new reduction; sigma Octantis, Gaia DR3.
struct PoleStarSource {
    double ra, dec, pmRaCosDec, pmDec, parallax, radialVelocity;  // deg, deg, mas/yr, mas/yr, mas, km/s
};
constexpr PoleStarSource kPolarisHip2 = {(2 + 31 / 60.0 + 49.09 / 3600) * 15, 89 + 15 / 60.0 + 50.8 / 3600,
                                         44.48, -11.85, 7.54, -17.0};
constexpr PoleStarSource kSigmaOctGaia = {(21 + 8 / 60.0 + 46.86357 / 3600) * 15, -(88 + 57 / 60.0 + 23.3983 / 3600),
                                          26.323, 4.721, 11.1005, 11.9};
// Two neighbours, typed the same way: HR 286 as the Hipparcos new reduction gives it, in radians
// at its epoch J1991.25; BQ Octantis, Gaia DR3 at J2000.0 as SIMBAD gives it.
constexpr PoleStarSource kHr286Hip2AtJ1991 = {0.4093170889 / kDeg, 1.5536173669 / kDeg, 65.28, -32.63, 9.70, 0.0};
constexpr PoleStarSource kBqOctGaia = {(14 + 35 / 60.0 + 29.6633 / 3600) * 15, -(89 + 46 / 60.0 + 18.176 / 3600),
                                       -8.022, -8.668, 1.8237, -3.5};

void ExpectRowIs(const SkyCatalogueStar& row, const PoleStarSource& c, double pmTolerance, const char* name)
{
    const double apart = eraSeps(row.rightAscensionDegrees * kDeg, row.declinationDegrees * kDeg, c.ra * kDeg, c.dec * kDeg);
    EXPECT_LT(apart / ERFA_DAS2R, 1e-4) << name;  // arcseconds on the sky
    EXPECT_NEAR(row.properMotionRaMasPerYear, c.pmRaCosDec, pmTolerance) << name;
    EXPECT_NEAR(row.properMotionDecMasPerYear, c.pmDec, pmTolerance) << name;
    EXPECT_DOUBLE_EQ(row.parallaxMas, c.parallax) << name;
    EXPECT_DOUBLE_EQ(row.radialVelocityKms, c.radialVelocity) << name;
}

TEST(SkyCatalogue, ItsRowsAreTheirSourcesBroughtToJ2000)
{
    ExpectRowIs(northernSkyStars[0], kPolarisHip2, 1e-9, "Polaris");
    ExpectRowIs(southernSkyStars[0], kSigmaOctGaia, 1e-9, "sigma Octantis");
    ExpectRowIs(southernSkyStars[2], kBqOctGaia, 1e-9, "BQ Octantis");

    // HR 286 moved by ERFA from the Hipparcos epoch (JD 2448349.0625 TT) to J2000.0; its
    // proper motion turns with it by a few thousandths of a mas a year, this near the pole.
    const PoleStarSource& h = kHr286Hip2AtJ1991;
    const double dec = h.dec * kDeg;
    double ra2, dec2, pmr2, pmd2, px2, rv2;
    ASSERT_EQ(eraPmsafe(h.ra * kDeg, dec, h.pmRaCosDec / 1000 * ERFA_DAS2R / std::cos(dec), h.pmDec / 1000 * ERFA_DAS2R,
                        h.parallax / 1000, h.radialVelocity, 2448349.0625, 0.0, ERFA_DJ00, 0.0, &ra2, &dec2, &pmr2, &pmd2,
                        &px2, &rv2),
              0);
    const PoleStarSource atJ2000 = {eraAnp(ra2) / kDeg,
                                    dec2 / kDeg,
                                    pmr2 * std::cos(dec2) / ERFA_DAS2R * 1000,
                                    pmd2 / ERFA_DAS2R * 1000,
                                    h.parallax,
                                    h.radialVelocity};
    ExpectRowIs(northernSkyStars[1], atJ2000, 0.001, "HR 286");
    // Left at its epoch, the place would be 0.58" away: the test tells the two apart.
    EXPECT_GT(eraSeps(h.ra * kDeg, dec, ra2, dec2) / ERFA_DAS2R, 0.5);
}

TEST(SkyAccuracy, ThePoleStarsAgainstAnIndependentErfaReductionFrom1900To2050)
{
    // ERFA's whole chain at each instant, apart from the routine: eraAtco13 (ICRS to observed,
    // everything evaluated at the instant, no refraction when the pressure is 0), UT1 as UTC.
    // Its hour angle is the place seen from the observer, as the routine's.
    double worst[2] = {0, 0};
    for (int southern = 0; southern <= 1; ++southern) {
        const PoleStarSource& c = southern != 0 ? kSigmaOctGaia : kPolarisHip2;
        const double dec = c.dec * kDeg;
        const Pattern p = ReticleOf(2000, southern);
        std::vector<UtcInstant> instants = {{1900, 1, 1, 0, 0, 0.0}, {2050, 12, 31, 23, 59, 59.0}};
        for (int year = 1900; year <= 2050; year += 5)
            instants.push_back({year, 1 + year % 12, 1 + year % 28, year % 24, (year * 7) % 60, 17.0});
        for (const UtcInstant& utc : instants) {
            const double latitude = (southern != 0 ? -1 : 1) * (5.0 + (utc.year % 80));
            const double longitude = -170.0 + (utc.year * 13) % 340;
            const SkyPosition sky = Sky(utc, longitude, latitude, southern, p);
            double utc1, utc2, aob, zob, hob, dob, rob, eo;
            ASSERT_GE(eraDtf2d("UTC", utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second, &utc1, &utc2), 0);
            ASSERT_GE(eraAtco13(c.ra * kDeg, dec, c.pmRaCosDec / 1000 * ERFA_DAS2R / std::cos(dec), c.pmDec / 1000 * ERFA_DAS2R,
                                c.parallax / 1000, c.radialVelocity, utc1, utc2, 0.0, longitude * kDeg, latitude * kDeg, 0.0,
                                0.0, 0.0, 0.0, 15.0, 0.0, 0.55, &aob, &zob, &hob, &dob, &rob, &eo),
                      0);
            const double apart = AngleBetween(sky.stars[0].hourAngleHours * 15, eraAnp(hob) / kDeg);
            worst[southern] = std::fmax(worst[southern], apart);
            EXPECT_LT(apart, 0.005) << utc.year << (southern ? " south" : " north");
            EXPECT_NEAR(sky.stars[0].altitudeDegrees, 90 - zob / kDeg, 0.1 / 3600) << utc.year;
        }
    }
    std::printf("pole star hour angle against ERFA's own reduction, 1900-2050: north %.1e deg, south %.1e deg\n",
                worst[0], worst[1]);
}

// A standard refraction table by apparent altitude, 0 to 5 degrees every half degree, for sea
// level at 10 degrees C and 1010 hPa: F. E. Reed, NavList, March 2006 ("a refraction table
// prepared for ocean conditions"), and the horizontal refraction of the Pulkovo tables,
// 1977.97" at 15 degrees C and 1013.25 hPa (quoted in "Astronomical Refraction for the HP-41",
// hp41programs.yolasite.com/refraction.php).
TEST(SkyRefraction, WithinAnArcMinuteOfTheTablesDownToTheHorizon)
{
    constexpr double kReed[] = {33.8, 28.3, 24.1, 20.8, 18.2, 16.1, 14.3, 12.9, 11.7, 10.7, 9.8};
    const SkyAir nautical{1010.0, 10.0};
    for (int i = 0; i < 11; ++i) {
        const double apparent = 0.5 * i;
        const double trueAltitude = apparent - kReed[i] / 60;
        EXPECT_NEAR(RefractionArcmin(trueAltitude, nautical), kReed[i], 1.0) << apparent;
    }
    const double horizon = 1977.97 / 60;
    EXPECT_NEAR(RefractionArcmin(-horizon / 60, kStandardAir), horizon, 1.0);
    // ERFA's model alone flattens near 11' at the horizon: the value there is over twice that.
    EXPECT_GT(RefractionArcmin(0.0, kStandardAir), 25.0);
    // No step where the two models meet, and the refraction falls as the star rises.
    double previous = RefractionArcmin(-1.0, kStandardAir);
    for (double h = -0.99; h < 20; h += 0.01) {
        const double r = RefractionArcmin(h, kStandardAir);
        EXPECT_LT(r, previous) << h;
        EXPECT_GT(r, previous - 0.2) << h;
        previous = r;
    }
}

TEST(SkyRefraction, ThePoleStarBelowTheHorizonIsSaidSo)
{
    // On the equator the pole star is 0.66 degree below the horizon at its lower culmination
    // and as much above it at the upper one: the air lifts it by about 33', not enough below.
    const Pattern p = ReticleOf(2026, 0);
    bool below = false, above = false;
    for (int hour = 0; hour < 24; ++hour) {
        const SkyPosition sky = Sky({2026, 3, 1, hour, 0, 0.0}, 0.0, 0.0, 0, p);
        EXPECT_EQ(sky.poleStarBelowHorizon, sky.observedAltitudeDegrees < 0) << hour;
        EXPECT_NEAR(sky.observedAltitudeDegrees - sky.stars[0].altitudeDegrees,
                    RefractionArcmin(sky.stars[0].altitudeDegrees, kStandardAir) / 60, 1e-9);
        below = below || sky.poleStarBelowHorizon;
        above = above || !sky.poleStarBelowHorizon;
    }
    EXPECT_TRUE(below);
    EXPECT_TRUE(above);
    EXPECT_FALSE(Sky({2026, 3, 1, 0, 0, 0.0}, 0.0, 48.85, 0, p).poleStarBelowHorizon);
}

TEST(SkyAccuracy, SigmaOctantisAgainstErfasReductionOfItsCataloguePlace)
{
    // Gaia DR3 (as SIMBAD gives it): RA 21h08m46.86357s, Dec -88d57'23.3983", proper motion
    // +26.323 mas/yr (times cos dec) and +4.721 mas/yr, parallax 11.1005 mas, radial velocity
    // +9.64 km/s, brought to the apparent place of each instant by ERFA. The table's place and
    // proper motion differ from these by 0.7 s of time and a few mas a year.
    const double ra = (21 + 8 / 60.0 + 46.86357 / 3600) * 15 * kDeg;
    const double dec = -(88 + 57 / 60.0 + 23.3983 / 3600) * kDeg;
    double worst = 0;
    for (const UtcInstant& utc : {UtcInstant{1999, 3, 1, 2, 0, 0.0}, UtcInstant{2006, 8, 15, 23, 30, 0.0},
                                  UtcInstant{2013, 12, 31, 4, 0, 0.0}, UtcInstant{2026, 6, 21, 1, 0, 0.0},
                                  UtcInstant{2040, 10, 10, 10, 10, 0.0}}) {
        const SkyPosition sky = Sky(utc, -70.65, -33.45, 1, ReticleOf(utc.year, 1));
        double utc1, utc2, tai1, tai2, tt1, tt2, ri, di, eo;
        ASSERT_GE(eraDtf2d("UTC", utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second, &utc1, &utc2), 0);
        eraUtctai(utc1, utc2, &tai1, &tai2);
        eraTaitt(tai1, tai2, &tt1, &tt2);
        eraAtci13(ra, dec, 26.323e-3 * ERFA_DAS2R / std::cos(dec), 4.721e-3 * ERFA_DAS2R, 11.1005e-3, 9.64, tt1, tt2, &ri,
                  &di, &eo);
        const double referenceRa = eraAnp(ri - eo) * 12 / kPi;
        const double referenceHa = std::fmod(sky.localSiderealTimeHours - referenceRa + 48, 24.0);
        const double apart = AngleBetween(sky.stars[0].hourAngleHours * 15, referenceHa * 15);
        worst = std::fmax(worst, apart);
        EXPECT_LT(apart, 0.02) << utc.year;
        EXPECT_NEAR(sky.stars[0].apparentDeclinationDegrees, di / kDeg, 0.5 / 3600) << utc.year;
    }
    std::printf("sigma Octantis hour angle, largest difference from ERFA's reduction: %.4f deg\n", worst);
}

TEST(SkyAccuracy, TheAstrometryBetweenNodesFollowsErfaAtTheInstant)
{
    // The sky catalogue's places, reduced by ERFA in one call at each instant (eraAtci13, which
    // evaluates everything there), against the routine's, at instants spread across the 6-hour
    // spacing of its nodes and over the years.
    double worstStar = 0, worstTime = 0;
    for (int southern = 0; southern <= 1; ++southern) {
        const SkyCatalogueStar* table = southern != 0 ? southernSkyStars : northernSkyStars;
        const Pattern p = ReticleOf(2026, southern);
        for (const int year : {1960, 1999, 2026, 2050}) {
            for (int minutes = 0; minutes < 24 * 60; minutes += 47) {
                const UtcInstant utc{year, 3, 17, minutes / 60, minutes % 60, 13.5};
                const SkyPosition sky = Sky(utc, 0.0, southern ? -30.0 : 30.0, southern, p);
                double utc1, utc2, tai1, tai2, tt1, tt2, ut11, ut12, ri, di, eo;
                ASSERT_GE(eraDtf2d("UTC", utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second, &utc1, &utc2), 0);
                eraUtctai(utc1, utc2, &tai1, &tai2);
                eraTaitt(tai1, tai2, &tt1, &tt2);
                eraUtcut1(utc1, utc2, 0.0, &ut11, &ut12);
                const double gast = eraGst06a(ut11, ut12, tt1, tt2);
                worstTime = std::fmax(worstTime, std::fabs(HoursApartInSeconds(sky.localSiderealTimeHours, gast * 12 / kPi)));
                for (int i = 0; i < 4; ++i) {
                    const SkyCatalogueStar& star = table[i];
                    const double ra = star.rightAscensionDegrees * kDeg, dec = star.declinationDegrees * kDeg;
                    eraAtci13(ra, dec, star.properMotionRaMasPerYear / 1000 * ERFA_DAS2R / std::cos(dec),
                              star.properMotionDecMasPerYear / 1000 * ERFA_DAS2R, star.parallaxMas / 1000,
                              star.radialVelocityKms, tt1, tt2, &ri, &di, &eo);
                    const double apart = eraSeps(eraAnp(ri - eo), di, sky.stars[i].apparentRightAscensionHours * kPi / 12,
                                                 sky.stars[i].apparentDeclinationDegrees * kDeg);
                    worstStar = std::fmax(worstStar, apart / ERFA_DAS2R);
                }
            }
        }
    }
    EXPECT_LT(worstStar, 0.0005);
    EXPECT_LT(worstTime, 1e-5);  // seconds of time
    std::printf("between nodes, largest difference from ERFA at the instant: %.2e\" on the sky, %.2e s of sidereal time\n",
                worstStar, worstTime);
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

    // The star itself, from the sky's catalogue brought to the date, reads 6:12 like the
    // reference, within the diurnal aberration that the routine adds (0.21" at Paris, 0.005
    // degree about the pole).
    const SkyPosition of2026 = Sky({2026, 12, 22, 20, 30, 0.0}, 2.35, 48.85, 0, ReticleOf(2026, 0));
    EXPECT_STREQ(of2026.stars[0].clock, "6:12");
    EXPECT_LT(AngleBetween(of2026.stars[0].scopeAngleDegrees, referenceScope), 0.01);
    EXPECT_NEAR(of2026.stars[0].apparentRightAscensionHours, apparentRaHours, 0.001 / 15);

    // The reticle's mark carries the mean place of the start of its year: by late December
    // Polaris has turned 0.7 degree further about the pole (its right ascension grows by 3 min
    // a year), so the 2026 mark reads it 0.75 degree short (6:10). The apparent place also
    // holds aberration and nutation, some 20" at 0.62 degree from the pole, up to 0.5 degree
    // about it: even the 2027 mark, nine days off, is 0.36 degree away. The mark's hour angle is
    // the local sidereal time above, 2h45m02.43s (2.750676 h), less the right ascension that
    // ComputeStarOffsets gives Polaris on the 2026 reticle, 3h05m50.20s (3.097278 h):
    // 23h39m12.2s, that is 23.6534 h.
    EXPECT_NEAR(of2026.stars[0].markHourAngleHours, 23.6534, 1e-4);
    EXPECT_GT(AngleBetween(of2026.stars[0].markScopeAngleDegrees, referenceScope), 0.6);
    EXPECT_LT(AngleBetween(of2026.stars[0].markScopeAngleDegrees, referenceScope), 0.8);
    const SkyPosition of2027 = Sky({2026, 12, 22, 20, 30, 0.0}, 2.35, 48.85, 0, ReticleOf(2027, 0));
    EXPECT_LT(AngleBetween(of2027.stars[0].markScopeAngleDegrees, referenceScope), 0.5);
    // The mark's right ascension stays the reticle's.
    StarPlacement placement[4];
    ComputeStarOffsets(2026, 150, 1, 0, placement);
    EXPECT_NEAR(of2026.stars[0].rightAscensionHours, placement[0].rightAscensionHours, 1e-9);
    std::printf("Polaris in the scope: reference %.3f deg, the star %.3f, mark 2026 %.3f, mark 2027 %.3f\n",
                referenceScope, of2026.stars[0].scopeAngleDegrees, of2026.stars[0].markScopeAngleDegrees,
                of2027.stars[0].markScopeAngleDegrees);
}

TEST(SkyNight, EachRowIsTheSingleInstantsComputation)
{
    const struct {
        UtcInstant start, end;
        int every;
        std::size_t rows;
        UtcInstant last;
        int southern;
    } cases[] = {
        // Twelve hours every quarter of an hour: 49 rows, the end included.
        {{2026, 12, 22, 18, 0, 0.0}, {2026, 12, 23, 6, 0, 0.0}, 15, 49, {2026, 12, 23, 6, 0, 0.0}, 0},
        // Across the year's end, seconds kept; the end between two steps.
        {{2026, 12, 31, 20, 7, 30.5}, {2027, 1, 1, 4, 0, 0.0}, 60, 8, {2027, 1, 1, 3, 7, 30.5}, 1},
        // From a leap second, a whole step later on the clock of the next minute (23:59:60.5,
        // 00:14:59.5, ...); across the end of February.
        {{2016, 12, 31, 23, 59, 60.5}, {2017, 1, 1, 1, 0, 0.5}, 15, 5, {2017, 1, 1, 0, 59, 59.5}, 0},
        {{2028, 2, 28, 23, 0, 0.0}, {2028, 3, 1, 1, 0, 0.0}, 1440, 2, {2028, 2, 29, 23, 0, 0.0}, 0},
        // The start alone.
        {{2026, 6, 1, 0, 0, 0.0}, {2026, 6, 1, 0, 0, 0.0}, 5, 1, {2026, 6, 1, 0, 0, 0.0}, 1},
    };
    for (const auto& c : cases) {
        const Pattern p = ReticleOf(2026, c.southern);
        const double latitude = c.southern ? -33.45 : 48.85;
        std::vector<SkyNightRow> rows;
        const int status = ComputeSkyNight(c.start, c.end, c.every, 2.35, latitude, c.southern, p.stars, kFocal,
                                           {900.0, 5.0}, &rows);
        ASSERT_GE(status, kSkyOk) << c.start.year;
        ASSERT_EQ(rows.size(), c.rows) << c.start.year;
        EXPECT_EQ(std::memcmp(&rows.front().utc, &c.start, sizeof c.start), 0);
        const UtcInstant& last = rows.back().utc;
        EXPECT_EQ(std::vector<double>({1.0 * last.year, 1.0 * last.month, 1.0 * last.day, 1.0 * last.hour, 1.0 * last.minute, last.second}),
                  std::vector<double>({1.0 * c.last.year, 1.0 * c.last.month, 1.0 * c.last.day, 1.0 * c.last.hour,
                                       1.0 * c.last.minute, c.last.second}));
        for (const SkyNightRow& row : rows) {
            SkyPosition single{};
            ASSERT_EQ(ComputeSkyPosition(row.utc, 2.35, latitude, c.southern, p.stars, kFocal, {900.0, 5.0}, &single), status);
            EXPECT_EQ(std::memcmp(&single, &row.sky, sizeof single), 0) << row.utc.hour << ":" << row.utc.minute;
        }
        // Each step lasts its minutes of atomic time, from a leap second too, and the sky turns
        // by a step's sidereal time from row to row (UT1 is taken as UTC, so not across the
        // leap second itself).
        for (std::size_t k = 1; k < rows.size(); ++k) {
            double tai[2][2];
            for (int j = 0; j < 2; ++j) {
                const UtcInstant& t = rows[k - 1 + j].utc;
                double u1, u2;
                ASSERT_GE(eraDtf2d("UTC", t.year, t.month, t.day, t.hour, t.minute, t.second, &u1, &u2), 0);
                eraUtctai(u1, u2, &tai[j][0], &tai[j][1]);
            }
            EXPECT_NEAR(((tai[1][0] - tai[0][0]) + (tai[1][1] - tai[0][1])) * 86400, c.every * 60.0, 1e-3) << k;
            if (c.every < 1440 && rows[k - 1].utc.second < 60) {
                EXPECT_NEAR(HoursApartInSeconds(rows[k].sky.localSiderealTimeHours, rows[k - 1].sky.localSiderealTimeHours),
                            c.every * 60 * 1.0027379, 0.01);
            }
        }
    }
}

TEST(SkyNight, RefusedNightsGiveNoRows)
{
    const Pattern p = ReticleOf(2026, 0);
    const UtcInstant start{2026, 12, 22, 18, 0, 0.0};
    const struct {
        UtcInstant start, end;
        int every;
        double latitude;
        int status;
    } cases[] = {
        {start, {2026, 12, 23, 6, 0, 0.0}, 0, 48.85, kSkyBadStep},
        {start, {2026, 12, 23, 6, 0, 0.0}, -15, 48.85, kSkyBadStep},
        {start, {2026, 12, 23, 6, 0, 0.0}, 1441, 48.85, kSkyBadStep},
        {start, {2026, 12, 22, 17, 59, 59.0}, 15, 48.85, kSkyBadEnd},
        {start, {2026, 12, 32, 6, 0, 0.0}, 15, 48.85, kSkyBadEnd},
        {start, {2027, 1, 1, 0, 0, 0.0}, 1, 48.85, kSkyBadEnd},  // 13 681 rows
        {{2026, 12, 32, 18, 0, 0.0}, {2026, 12, 23, 6, 0, 0.0}, 15, 48.85, kSkyBadInstant},
        {start, {2026, 12, 23, 6, 0, 0.0}, 15, -48.85, kSkyWrongHemisphere},
    };
    for (const auto& c : cases) {
        std::vector<SkyNightRow> rows(3);
        EXPECT_EQ(ComputeSkyNight(c.start, c.end, c.every, 2.35, c.latitude, 0, p.stars, kFocal, kStandardAir, &rows), c.status);
        EXPECT_TRUE(rows.empty());
        EXPECT_NE(SkyStatusMessage(c.status, 0), nullptr);
    }
    // As many steps as allowed, and one more is too many.
    std::vector<SkyNightRow> rows;
    const UtcInstant lastAllowed{2026, 12, 29, 16, 40, 0.0};  // start + 10000 minutes
    EXPECT_EQ(ComputeSkyNight(start, lastAllowed, 1, 2.35, 48.85, 0, p.stars, kFocal, kStandardAir, &rows), kSkyOk);
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(kSkyNightMaxSteps + 1));
    EXPECT_EQ(ComputeSkyNight(start, {2026, 12, 29, 16, 41, 0.0}, 1, 2.35, 48.85, 0, p.stars, kFocal, kStandardAir, &rows),
              kSkyBadEnd);
    EXPECT_TRUE(rows.empty());
}

}  // namespace
