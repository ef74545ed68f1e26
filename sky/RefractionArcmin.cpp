// The atmospheric refraction at a true altitude, from the zenith to just below the horizon.
#include "ComputeSkyPosition.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace {

constexpr double kArcminPerRadian = ERFA_DR2AS / 60.0;

// The air: dry, light of 0.55 um.
constexpr double kRelativeHumidity = 0.0;
constexpr double kWavelengthMicrons = 0.55;

// The bounds ERFA puts on the cosine and sine of the altitude where it applies them.
constexpr double kCosAltitudeMin = 1e-6;
constexpr double kSinAltitudeMin = 0.05;

// The refraction near the horizon: a fit to the Pulkovo tables (15 degrees C, 1013.25 hPa,
// dry air) by apparent altitude, within 0.3" from the zenith to the horizon, in degrees for an
// apparent altitude in degrees; scaled for other air as the density of the air goes.
constexpr double kHorizonModelBelow = 5.0 * ERFA_DD2R;   // this model alone below this altitude
constexpr double kErfaModelAbove = 10.0 * ERFA_DD2R;     // ERFA's alone above this one
constexpr double kLowestAltitude = -1.0 * ERFA_DD2R;     // below the horizon: its refraction there

double PulkovoRefractionDegrees(double apparentDegrees)
{
    const double h = apparentDegrees;
    return (1.0 / 62.8093) / std::tan((h + 4.2206 / (h + 15.1115 / (h + 5.9431))) * ERFA_DD2R);
}

}  // namespace

double RefractionArcmin(double trueAltitudeDegrees, const SkyAir& air)
{
    // ERFA's model where it holds (its constants for dry air and light of 0.55 um).
    const double altitude = trueAltitudeDegrees * ERFA_DD2R;
    double erfa = 0;
    if (altitude > kHorizonModelBelow) {
        double refa = 0, refb = 0;
        eraRefco(air.pressureHpa, air.temperatureC, kRelativeHumidity, kWavelengthMicrons, &refa, &refb);
        const double cosAlt = std::fmax(std::cos(altitude), kCosAltitudeMin);
        const double sinAlt = std::fmax(std::sin(altitude), kSinAltitudeMin);
        const double tanZ = cosAlt / sinAlt;
        const double w = refb * tanZ * tanZ;
        erfa = (refa + w) * tanZ / (1.0 + (refa + 3.0 * w) / (sinAlt * sinAlt)) * kArcminPerRadian;
        if (altitude >= kErfaModelAbove)
            return erfa;
    }
    // Near the horizon the tables' fit, which takes the apparent altitude: the true one is
    // taken to it by iteration (the refraction changes by under a fifth of the altitude's change,
    // so each step gains more than five times).
    const double density = (air.pressureHpa / 1013.25) * (288.15 / (273.15 + air.temperatureC));
    const double trueDegrees = std::fmax(altitude, kLowestAltitude) * ERFA_DR2D;
    double refraction = 0;
    for (int k = 0; k < 12; ++k)
        refraction = density * PulkovoRefractionDegrees(trueDegrees + refraction);
    const double low = refraction * 60.0;
    if (altitude <= kHorizonModelBelow)
        return low;
    const double weight = (altitude - kHorizonModelBelow) / (kErfaModelAbove - kHorizonModelBelow);
    return weight * erfa + (1.0 - weight) * low;
}
