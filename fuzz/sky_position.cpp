// The sky at an instant on any instant, place, hemisphere and finite star offsets. Whatever
// it is given it returns a status of its list; when it computes, every angle and time lies in
// its range and each clock reading is "h:mm" with h from 1 to 12.
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ComputeSkyPosition.h"
#include "FuzzInput.h"

namespace {

bool Within(double value, double low, double high)
{
    return value >= low && value < high;
}

bool IsClock(const char* clock)
{
    const std::size_t n = strnlen(clock, 8);
    if (n != 4 && n != 5)
        return false;
    const char* minutes = clock + n - 2;
    if (clock[n - 3] != ':' || !std::isdigit(minutes[0]) || !std::isdigit(minutes[1]) || minutes[0] > '5')
        return false;
    const int hour = n == 4 ? clock[0] - '0' : 10 * (clock[0] - '0') + (clock[1] - '0');
    return std::isdigit(clock[0]) && std::isdigit(clock[n - 4]) && hour >= 1 && hour <= 12;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    UtcInstant utc{};
    utc.year = in.Take<std::int32_t>();
    utc.month = in.Take<std::int32_t>();
    utc.day = in.Take<std::int32_t>();
    utc.hour = in.Take<std::int32_t>();
    utc.minute = in.Take<std::int32_t>();
    utc.second = in.Take<double>();
    const double longitude = in.Take<double>();
    const double latitude = in.Take<double>();
    const std::int32_t southern = in.Take<std::int32_t>();
    StarOffset stars[4];
    for (StarOffset& star : stars) {
        star.x = in.Take<double>();
        star.y = in.Take<double>();
        // The stars come from a completed reticle run, whose offsets are finite.
        if (!std::isfinite(star.x) || !std::isfinite(star.y))
            return -1;
    }

    SkyPosition sky{};
    const int status = ComputeSkyPosition(utc, longitude, latitude, southern, stars, &sky);
    if (status < kSkyWrongHemisphere || status > kSkyDubiousYear || status != CheckSkyInputs(utc, longitude, latitude, southern))
        std::abort();
    if (status < 0)
        return 0;
    if (!Within(sky.localSiderealTimeHours, 0, 24) || !Within(sky.patternRotationDegrees, 0, 360)
        || !std::isfinite(sky.ttMinusUtcSeconds) || !std::isfinite(sky.poleAltitudeDegrees)
        || !std::isfinite(sky.refractionArcmin))
        std::abort();
    for (const SkyStar& star : sky.stars) {
        if (!Within(star.hourAngleHours, 0, 24) || !IsClock(star.clock) || !std::isfinite(star.scopeAngleDegrees))
            std::abort();
    }
    return 0;
}
