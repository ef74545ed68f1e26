#pragma once

#include <cstdint>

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

// One reticle star at the instant.
struct SkyStar {
    double rightAscensionHours;  // read from the star's direction on the reticle, [0, 24)
    double hourAngleHours;       // local hour angle, [0, 24)
    double scopeAngleDegrees;    // where it stands in the polar scope: 0 at the top, clockwise
    char clock[8];               // the same as a 12-hour clock reading, "h:mm", 12 at the top
};

struct SkyPosition {
    double ttMinusUtcSeconds;       // TT - UTC at the instant (32.184 s + leap seconds)
    double localSiderealTimeHours;  // local apparent sidereal time, [0, 24)
    double patternRotationDegrees;  // clockwise turn of the printed pattern onto the sky, [0, 360)
    double poleAltitudeDegrees;     // altitude of the visible pole
    double refractionArcmin;        // atmospheric refraction at that altitude
    SkyStar stars[4];               // in the order of the reticle's stars
};

// Status codes of ComputeSkyPosition.
enum SkyStatus {
    kSkyDubiousYear = 1,      // computed; the leap seconds of that year are not known
    kSkyOk = 0,
    kSkyBadInstant = -1,      // no such date or time of day, or second 60 outside a leap second
    kSkyBadLongitude = -2,
    kSkyBadLatitude = -3,
    kSkyWrongHemisphere = -4, // latitude on the other side of the equator from the pattern
};

/*
 * CheckSkyInputs
 *
 * The checks that ComputeSkyPosition runs first, on the instant and the place alone.
 *
 * Given:
 *   utc, longitude, latitude, southern   as for ComputeSkyPosition
 *
 * Returned (function value):
 *   the SkyStatus ComputeSkyPosition would give: +1, 0 or the first refusal of -1 to -4
 */
int CheckSkyInputs(const UtcInstant& utc, double longitude, double latitude, std::int32_t southern);

// The French sentence for a refused status (-1 to -4) of the checks; null for +1 and 0.
const char* SkyStatusMessage(int status, std::int32_t southern);

/*
 * ComputeSkyPosition
 *
 * Where the reticle's stars stand in the polar scope at an instant, seen from a place.
 *
 * Given:
 *   utc        the instant, UTC
 *   longitude  degrees, east positive, -180 to 180
 *   latitude   degrees, north positive, -90 to 90 (0 or more in the north, 0 or less in the
 *              south)
 *   southern   0: the northern pattern, otherwise the southern one
 *   stars      the four star offsets of the reticle, mm, x right, y up (the drawn pattern)
 *
 * Returned:
 *   sky        filled when the status is 0 or +1, untouched otherwise
 *
 * Returned (function value):
 *   a SkyStatus: +1 dubious year (the time scales are extrapolated), 0 done, -1 to -4 refused
 *   inputs (checked in that order)
 *
 * Notes:
 *   1) Time scales and sidereal time are ERFA's: the Greenwich apparent sidereal time of the
 *      IAU 2006/2000A models, with UT1 taken as UTC (they differ by less than 0.9 s, which
 *      turns the pattern by less than 0.004 degree) and TT from UTC through TAI with ERFA's
 *      table of leap seconds.
 *   2) Each star's right ascension is read back from its direction on the reticle, so the
 *      angles are those of the pattern the reticle carries: its year's mean places, not the
 *      apparent places of the date. On the reticle, the pole is the centre, x is right and
 *      y up; a star at right ascension a lies at a clockwise angle of 15a degrees from +y in
 *      the north (0 h up, 6 h right) and 180 - 15a in the south (0 h down, 6 h right).
 *   3) The sky in the polar scope. Facing the pole with the zenith up, a star of hour angle H
 *      stands at a clockwise angle of -15H from the top in the north (the sky turns
 *      anticlockwise about the north pole, westward is left) and +15H in the south (the sky
 *      turns clockwise, westward is right). The polar scope inverts the image, a half turn, so
 *      there the angle is 180 - 15H in the north and 180 + 15H in the south. The top of the
 *      view is the side of the zenith as one looks in upright.
 *   4) The turn of the printed pattern. With H = LST - a, the scope angle is
 *      15a + 180 - 15 LST in the north and (180 - 15a) + 15 LST in the south: in both the
 *      pattern's own angle plus a constant, so the printed pattern, turned clockwise by
 *      180 - 15 LST (north) or 15 LST (south), lies over the sky. The pattern's half-turned
 *      copy, which the reticle also carries, then lies where the stars would be in a scope
 *      that does not invert.
 *   5) The clock reading is the scope angle in twelfths of a turn, rounded to the minute.
 *   6) The pole's altitude is the latitude's size. The refraction is A tan z + B tan^3 z at
 *      the pole's zenith distance z, with ERFA's constants for 1013.25 hPa, 15 degrees C,
 *      dry air and light of 0.55 um, refined and bounded near the horizon as ERFA does when
 *      it applies them (below about 3 degrees of altitude the value is only indicative).
 */
int ComputeSkyPosition(const UtcInstant& utc, double longitude, double latitude, std::int32_t southern,
                       const StarOffset stars[4], SkyPosition* sky);
