#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "StarOffset.h"

// An instant in UTC as a calendar date and time of day. second may reach 60 (up to 61) only
// within a leap second.
struct UtcInstant {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    double second;
};

// The air the pole and the stars are seen through (dry air, light of 0.55 um).
struct SkyAir {
    double pressureHpa;   // at the observer, 300 to 1100
    double temperatureC;  // at the observer, -60 to 50
};

// Standard conditions: sea level, 15 degrees C.
inline constexpr SkyAir kStandardAir = {1013.25, 15.0};

// One reticle star at the instant.
struct SkyStar {
    double rightAscensionHours;          // the mark's: read from its direction on the reticle, [0, 24)
    double apparentRightAscensionHours;  // apparent place of the instant (true equinox), [0, 24)
    double apparentDeclinationDegrees;
    double hourAngleHours;               // local hour angle seen from the place (diurnal aberration), [0, 24)
    double scopeAngleDegrees;            // where it stands in the polar scope: 0 at the top, clockwise
    char clock[8];                       // the same as a 12-hour clock reading, "h:mm", 12 at the top
    double altitudeDegrees;              // above the horizon, without refraction
    double markHourAngleHours;           // the same two for the mark on the reticle
    double markScopeAngleDegrees;
    double residualArcmin;               // from the mark, the pattern turned as below, to the star
};

struct SkyPosition {
    double ttMinusUtcSeconds;          // TT - UTC at the instant (32.184 s + leap seconds)
    double localSiderealTimeHours;     // local apparent sidereal time, [0, 24)
    double patternRotationDegrees;     // clockwise turn that lays the printed pattern best over the stars, [0, 360)
    double poleAltitudeDegrees;        // altitude of the visible pole
    double refractionArcmin;           // atmospheric refraction at that (true) altitude
    double observedScopeAngleDegrees;  // the pole star through the air, about the true pole, [0, 360)
    double observedDistanceArcmin;     // and its distance from the true pole
    double observedAltitudeDegrees;    // the pole star's altitude through the air
    bool poleStarBelowHorizon;         // the pole star is not seen: its observed altitude is below 0
    SkyStar stars[4];                  // in the order of the reticle's stars; row 0 is the pole star
};

// The years of the instants computed: those of ISO 8601's four-digit dates. Far beyond them the
// precession and nutation series give no number at all.
inline constexpr int kSkyFirstYear = 1;
inline constexpr int kSkyLastYear = 9999;

// Status codes of ComputeSkyPosition and ComputeSkyNight.
enum SkyStatus {
    kSkyDubiousYear = 1,      // computed; the leap seconds of that year are not known
    kSkyOk = 0,
    kSkyBadInstant = -1,      // no such date or time of day, second 60 outside a leap second, or a
                              // year outside kSkyFirstYear to kSkyLastYear
    kSkyBadLongitude = -2,
    kSkyBadLatitude = -3,
    kSkyWrongHemisphere = -4, // latitude on the other side of the equator from the pattern
    kSkyBadTemperature = -5,
    kSkyBadPressure = -6,
    kSkyBadStep = -7,         // ComputeSkyNight: the step is not 1 to 1440 minutes
    kSkyBadEnd = -8,          // ComputeSkyNight: no such end, before the start, or too many rows
};

/*
 * CheckSkyInputs
 *
 * The checks that ComputeSkyPosition runs first, on the instant, the place and the air alone.
 *
 * Given:
 *   utc, longitude, latitude, southern, air   as for ComputeSkyPosition
 *
 * Returned (function value):
 *   the SkyStatus ComputeSkyPosition would give: +1, 0 or the first refusal of -1 to -6
 */
int CheckSkyInputs(const UtcInstant& utc, double longitude, double latitude, std::int32_t southern,
                   const SkyAir& air = kStandardAir);

// The French sentence for a refused status (-1 to -8); null for +1 and 0.
const char* SkyStatusMessage(int status, std::int32_t southern);

/*
 * ScopeAngleOfHourAngle
 *
 * Where a star of a given hour angle stands in the inverting polar scope: degrees clockwise
 * from the top (the zenith's side), [0, 360). 180 - 15H in the north, 180 + 15H in the south.
 */
double ScopeAngleOfHourAngle(double hourAngleHours, std::int32_t southern);

// A scope angle as a 12-hour clock reading "h:mm", 12 at the top, rounded to the minute.
void ClockReading(double scopeAngleDegrees, char clock[8]);

/*
 * RefractionArcmin
 *
 * The atmospheric refraction of a star at a true (airless) altitude, from the zenith down to
 * the horizon and just below it.
 *
 * Given:
 *   trueAltitudeDegrees  the star's altitude without the air, degrees
 *   air                  pressure and temperature at the observer
 *
 * Returned (function value):
 *   the refraction, arc minutes: the observed altitude is the true one plus this
 *
 * Notes:
 *   1) Above 10 degrees: ERFA's A tan z + B tan^3 z with its constants for the air given (dry
 *      air, light of 0.55 um), refined once as ERFA does when it applies them.
 *   2) Below 5 degrees, where that model flattens at about 11' while the real refraction grows
 *      to 33' at the horizon: a fit to the Pulkovo refraction tables (15 degrees C, 1013.25 hPa)
 *      by apparent altitude, R = 1/62.8093 degree / tan(h + 4.2206 / (h + 15.1115 / (h +
 *      5.9431))), within 0.3" of the tables, scaled by the air's density, P / 1013.25 x 288.15 /
 *      (273.15 + T); the true altitude is taken to the apparent one by iteration.
 *   3) Between 5 and 10 degrees the two weighed linearly (they differ there by under 0.1').
 *   4) Below 1 degree under the horizon, the value at that altitude.
 */
double RefractionArcmin(double trueAltitudeDegrees, const SkyAir& air);

/*
 * ComputeSkyPosition
 *
 * Where the reticle's stars stand in the polar scope at an instant, seen from a place.
 *
 * Given:
 *   utc          the instant, UTC
 *   longitude    degrees, east positive, -180 to 180
 *   latitude     degrees, north positive, -90 to 90 (0 or more in the north, 0 or less in the
 *                south)
 *   southern     0: the northern pattern and table, otherwise the southern ones
 *   stars        the four star offsets of the reticle, mm, x right, y up (the drawn pattern)
 *   focalLength  mm the offsets are projected with (focal length times magnification); a
 *                value that is not above 0 leaves the marks at the pole
 *   air          pressure and temperature at the observer, for the refraction
 *
 * Returned:
 *   sky          filled when the status is 0 or +1, untouched otherwise
 *
 * Returned (function value):
 *   a SkyStatus: +1 dubious year (the time scales are extrapolated), 0 done, -1 to -6 refused
 *   inputs (checked in that order)
 *
 * Notes:
 *   1) Time scales and sidereal time are ERFA's: the Greenwich apparent sidereal time of the
 *      IAU 2006/2000A models, with UT1 taken as UTC (they differ by less than 0.9 s, which
 *      turns the sky by less than 0.004 degree) and TT from UTC through TAI with ERFA's
 *      table of leap seconds.
 *   2) The star-independent part of the apparent places (Earth's position and velocity, the
 *      CIP, the CIO locator and the equation of the origins, as eraApci13 makes them) comes
 *      from ERFA at nodes every 6 hours of TT, interpolated between them (three points): it
 *      then differs from ERFA's own value at the instant by under 0.0005", and the same
 *      instant always gives the same figures, alone or in a night.
 *   3) The stars. Each row of the hemisphere's sky catalogue (SkyStarCatalogue: ICRS place at
 *      J2000.0, proper motion, parallax and radial velocity from the Hipparcos new reduction
 *      or Gaia DR3) is brought to its apparent place of the instant by ERFA (ICRS to CIRS:
 *      space motion, parallax, light deflection, annual aberration, IAU 2006/2000A
 *      precession-nutation), the geocentric place that almanacs give
 *      (apparentRightAscensionHours, apparentDeclinationDegrees). The hour angle, the scope
 *      angle, the altitude, the turn and the residuals are those of the place seen from the
 *      observer: ERFA's CIRS to observed without refraction, which adds the diurnal
 *      aberration (up to 0.32" cos latitude, 0.009 degree about the pole for the pole star).
 *      The observed place (note 9) adds the refraction to the same place, so that the two
 *      differ by the air alone.
 *   4) The marks. Each star's right ascension is also read back from its direction on the
 *      reticle (the pattern of the reticle's year): rightAscensionHours, markHourAngleHours
 *      and markScopeAngleDegrees are those of the mark the reticle carries. On the reticle the
 *      pole is the centre, x is right and y up; a star at right ascension a lies at a
 *      clockwise angle of 15a degrees from +y in the north (0 h up, 6 h right) and 180 - 15a
 *      in the south (0 h down, 6 h right).
 *   5) The sky in the polar scope. Facing the pole with the zenith up, a star of hour angle H
 *      stands at a clockwise angle of -15H from the top in the north (the sky turns
 *      anticlockwise about the north pole, westward is left) and +15H in the south (the sky
 *      turns clockwise, westward is right). The polar scope inverts the image, a half turn, so
 *      there the angle is 180 - 15H in the north and 180 + 15H in the south. The top of the
 *      view is the side of the zenith as one looks in upright.
 *   6) The turn of the printed pattern. The marks, turned clockwise by 180 - 15 LST (north) or
 *      15 LST (south), lie exactly on the marks' scope angles. The turn given is the one that
 *      lays the pattern best, in least squares on the focal plane, over the four apparent
 *      places; each star's residual is the angle on the sky from its mark so turned to its
 *      apparent place: what the user sees when the reticle was made for another year.
 *   7) The clock reading is the scope angle in twelfths of a turn, rounded to the minute.
 *   8) The pole's altitude is the latitude's size; refractionArcmin is RefractionArcmin at that
 *      true altitude.
 *   9) Through the air. The pole star's place seen from the observer (note 3) is lifted by the
 *      refraction at its altitude (note 8); its observed hour angle and declination, against
 *      the true pole, give the angle and distance where it must stand in the scope for the
 *      mount's axis to point at the true pole. When even so it stays below the horizon (near
 *      the equator, at its lower culmination) poleStarBelowHorizon says so and the observed
 *      figures take the refraction it would have at the horizon.
 */
int ComputeSkyPosition(const UtcInstant& utc, double longitude, double latitude, std::int32_t southern,
                       const StarOffset stars[4], double focalLength, const SkyAir& air, SkyPosition* sky);

// One row of a night: an instant and the sky then.
struct SkyNightRow {
    UtcInstant utc;
    SkyPosition sky;
};

// Steps a night may take after its first instant (so rows it may hold, one more), and the
// longest step between them in minutes.
inline constexpr int kSkyNightMaxSteps = 10000;
inline constexpr int kSkyNightMaxStep = 1440;

/*
 * ComputeSkyNight
 *
 * The sky at a series of instants: from a start to an end, every so many minutes.
 *
 * Given:
 *   start         the first instant, UTC
 *   end           the last instant allowed, UTC, not before start
 *   everyMinutes  the step, 1 to kSkyNightMaxStep minutes
 *   longitude, latitude, southern, stars, focalLength, air   as for ComputeSkyPosition
 *
 * Returned:
 *   rows          when the status is 0 or +1: one row per instant, from start on, while the
 *                 instant is not after end (at most kSkyNightMaxSteps steps); emptied otherwise
 *
 * Returned (function value):
 *   a SkyStatus: +1 when a row's year has dubious time scales, 0 done, -1 to -6 as for
 *   ComputeSkyPosition on the start, -7 a bad step, -8 an end that is no instant, lies
 *   before the start or would give too many rows
 *
 * Notes:
 *   1) The instants are read off the UTC clock: start plus k steps of whole minutes, the
 *      seconds kept. A start within a leap second (second 60) is followed by instants on
 *      the clock of the next minute, a minute after it: 23:59:60.5 is followed by 00:00:59.5.
 *   2) Each row holds exactly what ComputeSkyPosition gives for its instant; the table's part
 *      of the computation is done once for the night, and each node of ERFA's astrometry
 *      (ComputeSkyPosition's note 2) once for all the rows between which it lies.
 */
int ComputeSkyNight(const UtcInstant& start, const UtcInstant& end, int everyMinutes, double longitude,
                    double latitude, std::int32_t southern, const StarOffset stars[4], double focalLength,
                    const SkyAir& air, std::vector<SkyNightRow>* rows);

// The same night with each row handed to take as soon as it is computed, so that a long night
// costs the memory of one row: nothing is handed when the status is below 0, and the rows stop
// when take gives false (the status is then the night's all the same).
int ComputeSkyNight(const UtcInstant& start, const UtcInstant& end, int everyMinutes, double longitude,
                    double latitude, std::int32_t southern, const StarOffset stars[4], double focalLength,
                    const SkyAir& air, const std::function<bool(const SkyNightRow&)>& take);
