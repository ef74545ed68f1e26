#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// gpsd's JSON reports, one line each, read into what the program takes from them.

// A fix of two or three dimensions, checked: a place on Earth.
struct GpsFix {
    int mode = 0;                          // 2: 2D, 3: 3D
    double latitude = 0;                   // degrees, north positive, -90 to 90
    double longitude = 0;                  // degrees, east positive, -180 to 180
    std::optional<double> errorMeters;     // the horizontal error gpsd reports (eph, 95 %)
    std::optional<int> satellitesUsed;     // from the last sky report, when there was one
    std::optional<int> satellitesSeen;
    std::optional<QDateTime> time;         // the receiver's UTC time of the fix
    QDateTime received;                    // the machine's UTC clock when it came
    // The receiver's time less the machine's clock, seconds, when the fix carries a time.
    std::optional<double> ClockOffsetSeconds() const;
};

// One line of gpsd's, as ReadGpsFix takes it.
struct GpsdReport {
    enum Kind { Other, Version, Devices, Tpv, Sky, Error, Malformed } kind = Other;
    std::optional<GpsFix> fix;  // Tpv: a fix of 2 or more dimensions with its place
    int mode = 0;               // Tpv: the mode reported (0 or 1: no fix)
    int devices = 0;            // Devices: the receivers gpsd has
    QString problem;            // Malformed, Error, or a Tpv whose place is not on Earth: why (French)
    std::optional<int> used, seen;  // Sky, or a Poll's first sky
};

// Reads one line of gpsd's JSON; a POLL answer is read as its first TPV with its first SKY's
// counts. A TPV whose mode says it has a fix but whose latitude or
// longitude is missing, not a number or beyond Earth's ranges gives no fix and says why.
GpsdReport ParseGpsdLine(const QByteArray& line);
