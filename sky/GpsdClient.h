#pragma once

#include <QString>

#include <atomic>
#include <optional>

#include "GpsdAddress.h"
#include "GpsdReport.h"

// The place and the time from a GPS receiver, read from gpsd, the daemon through which Linux
// programs share a receiver, by its JSON protocol on its TCP socket (plain POSIX sockets, every
// wait bounded). No client library: libgps is tied to the daemon's release, and its reads wait
// as long as the daemon is silent.

// The offset the machine's clock may have from the GPS's before it is said to be off: a second
// of time turns the sky by 15".
inline constexpr double kClockToleranceSeconds = 2.0;

// A clock's offset for a sentence, its size only: "2,4 s", "3 min 12 s", "5 h 07 min",
// "12 j 15 h", in the language's numbers.
QString OffsetDurationText(double seconds);

// How long ReadGpsFix waits for the first fix once gpsd answers, and for the connection.
inline constexpr int kGpsFixWaitMs = 10000;
inline constexpr int kGpsConnectWaitMs = 3000;

// Connects to gpsd at address, asks for its reports and gives the first fix of at least two
// dimensions, waiting at most waitMs for it (and kGpsConnectWaitMs to connect). Nothing on
// failure, with one French sentence in *failure: no gpsd there, not gpsd, a report that does
// not read, no receiver, a receiver without a fix, a fix off Earth, the daemon gone silent or
// closed. cancel, when given, ends the wait early (failure then empty).
std::optional<GpsFix> ReadGpsFix(const GpsdAddress& address, int waitMs, QString* failure,
                                 const std::atomic<bool>* cancel = nullptr);
