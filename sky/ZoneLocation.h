#pragma once

#include <QString>

#include <optional>

// Where a time zone's principal place lies, degrees, north and east positive.
struct ZoneLocation {
    double latitude;
    double longitude;
};

// The tz database's table of zones with their coordinates (Debian's tzdata).
inline constexpr const char* kZone1970TabPath = "/usr/share/zoneinfo/zone1970.tab";

/*
 * ZoneLocationOf
 *
 * The coordinates that the tz database's zone1970.tab gives a zone.
 *
 * Given:
 *   zoneId   an IANA zone name, as the table's third column writes it ("Europe/Paris")
 *   tabPath  the table: lines of tab-separated country codes, coordinates, zone name and an
 *            optional comment; lines starting with '#' are comments
 *
 * Returned (function value):
 *   the zone's place, or nothing when the file cannot be read, does not list the zone or
 *   writes its coordinates in no form below
 *
 * Notes:
 *   1) Coordinates are ISO 6709 sign-degrees-minutes ("+4852+00220") or sign-degrees-
 *      minutes-seconds ("+404251-0740023"): latitude then longitude, the latitude with two
 *      digits of degrees and the longitude with three.
 */
std::optional<ZoneLocation> ZoneLocationOf(const QString& zoneId, const QString& tabPath = QString::fromLatin1(kZone1970TabPath));

// The zone of the table whose principal place is nearest (on the sphere) to a place: the zone a
// place given by its coordinates most likely keeps the time of. Nothing when the table cannot be
// read or lists no zone.
std::optional<QString> NearestZone(double latitude, double longitude,
                                   const QString& tabPath = QString::fromLatin1(kZone1970TabPath));
