#pragma once

#include "ScopeSettings.h"

// Whether two records hold the same values, field by field (the record has padding, which a
// byte comparison would read too).
inline bool SameSettings(const ScopeSettingsRecord& a, const ScopeSettingsRecord& b)
{
    bool same = a.year == b.year && a.focalLength == b.focalLength && a.innerDiameter == b.innerDiameter
                && a.outerDiameter == b.outerDiameter && a.southern == b.southern && a.magnification == b.magnification
                && a.innerLimitLow == b.innerLimitLow && a.innerLimitHigh == b.innerLimitHigh
                && a.outerLimitLow == b.outerLimitLow && a.outerLimitHigh == b.outerLimitHigh
                && a.penScale == b.penScale && a.reticleReady == b.reticleReady && a.recomputing == b.recomputing
                && a.printing == b.printing;
    for (int i = 0; i < 4; ++i)
        same = same && a.stars[i].x == b.stars[i].x && a.stars[i].y == b.stars[i].y;
    return same;
}
