#pragma once

#include <cstdint>

#include "StarOffset.h"

// The reticle's one process-wide record. Lengths are millimetres. It has static storage
// duration, so every field is zero before anything runs; nothing of it is kept between runs
// of the program.
struct ScopeSettingsRecord {
    std::int32_t year;
    std::int32_t focalLength;
    std::int32_t innerDiameter;
    std::int32_t outerDiameter;
    std::int32_t southern;       // 0 northern hemisphere, 1 southern
    std::int32_t magnification;  // factor on the focal length

    // Limits stored afresh by every run of the checks. innerLimitLow is the lower bound 10.0
    // while the checks run, then the required inner diameter once the stars are computed.
    double innerLimitLow;
    double innerLimitHigh;
    double outerLimitLow;
    double outerLimitHigh;
    double penScale;             // factor on the drawing's pen widths

    StarOffset stars[4];         // entry i belongs to row i of the star table in use

    std::int32_t reticleReady;   // 1 once the parameters dialog has closed with OK
    std::int32_t recomputing;    // 1 while a step command reruns the checks on stored values
    std::int32_t printing;       // 1 while a page is drawn, so the screen pass keeps off it
};

extern ScopeSettingsRecord ScopeSettings;
