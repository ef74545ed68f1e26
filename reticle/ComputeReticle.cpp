#include "ComputeReticle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ComputeStarOffsets.h"
#include "ReticleMessages.h"
#include "ScopeSettings.h"

namespace {

constexpr double kFocalMin = 100.0;
constexpr double kFocalMax = 600.0;
constexpr double kYearMin = 1900.0;
constexpr double kYearMax = 2050.0;

// A value fails a bound unless it is known to lie on the right side of it, so a NaN fails
// the first check of its field.
bool Within(double value, double low, double high)
{
    return value >= low && value <= high;
}

}  // namespace

std::int32_t TruncateToInt32(double value)
{
    constexpr double kLimit = 2147483648.0;  // 2^31
    if (std::isnan(value))
        return std::numeric_limits<std::int32_t>::min();
    if (value >= kLimit)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -kLimit - 1.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

void ComputeReticle(ReticleHost& host)
{
    ScopeSettingsRecord& s = ScopeSettings;
    const bool dialogPath = s.recomputing == 0;

    // 1. Limits and pen factor, on every run.
    s.penScale = 0.5;
    s.innerLimitLow = 10.0;
    s.innerLimitHigh = 40.0;
    s.outerLimitLow = 0.0;
    s.outerLimitHigh = 40.0;

    // 2. Values: the dialog's fields truncated, or the stored settings as they stand. The
    //    range checks compare the values as entered, before truncation.
    double year, focal, outer, inner;
    if (dialogPath) {
        host.UpdateData(true);
        s.year = TruncateToInt32(host.m_year);
        s.focalLength = TruncateToInt32(host.m_focalLength);
        s.innerDiameter = TruncateToInt32(host.m_innerDiameter);
        s.outerDiameter = TruncateToInt32(host.m_outerDiameter);
        s.magnification = 1;
        s.southern = host.m_southern;
        year = host.m_year;
        focal = host.m_focalLength;
        outer = host.m_outerDiameter;
        inner = host.m_innerDiameter;
    } else {
        s.magnification = 1;
        year = s.year;
        focal = s.focalLength;
        outer = s.outerDiameter;
        inner = s.innerDiameter;
    }

    // 3. Zero test.
    if (s.year == 0 || s.focalLength == 0 || s.innerDiameter == 0 || s.outerDiameter == 0) {
        host.MessageBox(ReticleMessages::kMissingData, ReticleMessages::kCaption);
        return;
    }

    // 4. Range checks: all of them, each with its own message.
    struct RangeCheck {
        bool failed;
        const char* message;
    };
    const RangeCheck checks[] = {
        {!Within(focal, kFocalMin, kFocalMax), ReticleMessages::kFocalRange},
        {!Within(year, kYearMin, kYearMax), ReticleMessages::kYearRange},
        {!(outer <= s.outerLimitHigh), ReticleMessages::kOuterTooLarge},
        {outer < s.outerLimitLow, ReticleMessages::kOuterTooSmall},
        {!(inner <= s.innerLimitHigh), ReticleMessages::kInnerTooLarge},
        {inner < s.innerLimitLow, ReticleMessages::kInnerTooSmall},
    };
    bool anyFailed = false;
    for (const RangeCheck& check : checks) {
        if (check.failed) {
            host.MessageBox(check.message, ReticleMessages::kCaption);
            anyFailed = true;
        }
    }
    if (anyFailed)
        return;

    // 5. Star offsets.
    StarPlacement placement[4];
    ComputeStarOffsets(s.year, s.focalLength, s.magnification, s.southern, placement);
    for (int i = 0; i < 4; ++i) {
        s.stars[i] = placement[i].offset;
        host.starRadius[i] = placement[i].radius;
    }

    // 6. Required inner diameter; the ring grows to clear the stars, past its limits if need be.
    s.innerLimitLow = 2.0 * *std::max_element(host.starRadius, host.starRadius + 4);
    if (static_cast<double>(s.innerDiameter) < s.innerLimitLow) {
        s.innerDiameter = static_cast<std::int32_t>(std::ceil(s.innerLimitLow));
        host.MessageBox(ReticleMessages::kInnerAdjusted, ReticleMessages::kAdjustCaption);
    }

    // 7. Hand-over: the dialog closes; a step command repaints on its own.
    if (dialogPath)
        host.EndWithOk();
}
