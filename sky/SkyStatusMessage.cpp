// The French sentence of each refused sky status.
#include "ComputeSkyPosition.h"

#include "ReticleMessages.h"

// southern is read for kSkyWrongHemisphere alone; the other statuses give the same sentence for
// both hemispheres.
const char* SkyStatusMessage(int status, std::int32_t southern)
{
    switch (status) {
    case kSkyBadInstant:
        return ReticleMessages::kBadInstant;
    case kSkyBadLongitude:
        return ReticleMessages::kLongitudeRange;
    case kSkyBadLatitude:
        return ReticleMessages::kLatitudeRange;
    case kSkyWrongHemisphere:
        // Any nonzero southern, 1 for example, selects kSouthernLatitude; 0 selects
        // kNorthernLatitude.
        return southern != 0 ? ReticleMessages::kSouthernLatitude : ReticleMessages::kNorthernLatitude;
    case kSkyBadTemperature:
        return ReticleMessages::kTemperatureRange;
    case kSkyBadPressure:
        return ReticleMessages::kPressureRange;
    case kSkyBadStep:
        return ReticleMessages::kNightStep;
    case kSkyBadEnd:
        return ReticleMessages::kNightEnd;
    default:
        // A status with no case above gives null, not an empty text, so test the result before
        // reading it as a string.
        return nullptr;
    }
}
