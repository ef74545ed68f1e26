#pragma once

#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>

#include <atomic>
#include <optional>

// The place and the time from a GPS receiver, read from gpsd, the daemon through which Linux
// programs share a receiver, by its JSON protocol on its TCP socket (plain POSIX sockets, every
// wait bounded). No client library: libgps is tied to the daemon's release, and its reads wait
// as long as the daemon is silent.

// Where gpsd listens.
struct GpsdAddress {
    QString host = QStringLiteral("localhost");
    int port = 2947;
};

// --gpsd HOST:PORT (either part may be left out: ":2948", "pi", "[::1]:2948"), the parts left
// out from GPSD_HOST and GPSD_PORT as gpsd's other clients read them, or else gpsd's default. Nothing for a text that names no
// address, with the French reason in *problem.
std::optional<GpsdAddress> GpsdAddressOf(const std::optional<QString>& option, const QProcessEnvironment& environment,
                                         QString* problem);

// "localhost:2947"; an IPv6 host in brackets.
QString GpsdAddressText(const GpsdAddress& address);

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

// The offset the machine's clock may have from the GPS's before it is said to be off: a second
// of time turns the sky by 15".
inline constexpr double kClockToleranceSeconds = 2.0;

// A clock's offset for a sentence, its size only: "2,4 s", "3 min 12 s", "5 h 07 min",
// "12 j 15 h", in the language's numbers.
QString OffsetDurationText(double seconds);

// How long ReadGpsFix waits for the first fix once gpsd answers, and for the connection.
inline constexpr int kGpsFixWaitMs = 10000;
inline constexpr int kGpsConnectWaitMs = 3000;

// One line of gpsd's, as ReadGpsFix takes it.
struct GpsdReport {
    enum Kind { Other, Version, Tpv, Sky, Error, Malformed } kind = Other;
    std::optional<GpsFix> fix;  // Tpv: a fix of 2 or more dimensions with its place
    int mode = 0;               // Tpv: the mode reported (0 or 1: no fix)
    QString problem;            // Malformed, Error, or a Tpv whose place is not on Earth: why (French)
    std::optional<int> used, seen;  // Sky, or a Poll's first sky
};

// Reads one line of gpsd's JSON; a POLL answer is read as its first TPV with its first SKY's
// counts. A TPV whose mode says it has a fix but whose latitude or
// longitude is missing, not a number or beyond Earth's ranges gives no fix and says why.
GpsdReport ParseGpsdLine(const QByteArray& line);

// Connects to gpsd at address, asks for its reports and gives the first fix of at least two
// dimensions, waiting at most waitMs for it (and kGpsConnectWaitMs to connect). Nothing on
// failure, with one French sentence in *failure: no gpsd there, not gpsd, a report that does
// not read, no receiver, a receiver without a fix, a fix off Earth, the daemon gone silent or
// closed. cancel, when given, ends the wait early (failure then empty).
std::optional<GpsFix> ReadGpsFix(const GpsdAddress& address, int waitMs, QString* failure,
                                 const std::atomic<bool>* cancel = nullptr);
