#pragma once

#include <QString>
#include <QTimeZone>

#include <optional>

#include "ComputeSkyPosition.h"
#include "GpsPlace.h"
#include "HeadlessOptions.h"

// Where and when --sky places the stars: one instant, or a night from it to until, and the air
// they are seen through.
struct SkyRequest {
    UtcInstant utc;
    double longitude;
    double latitude;
    SkyAir air = kStandardAir;
    std::optional<UtcInstant> until;
    QTimeZone zone;  // --tz, where the instants are read and the card's times shown; QTimeZone(): the machine's
    int everyMinutes = 15;
    bool csv = false;
    std::optional<SkyGps> gps;  // what --gps gave, when asked
};

// The instants (--at or now, --until, read in --tz or the machine's zone) and that zone, the
// step, the place, the air and the format of --sky, checked before the reticle is. Gives nothing
// and fills request, or the line that refuses them: a usage error.
std::optional<QString> ReadSkyRequest(const HeadlessOptions& options, SkyRequest* request);
