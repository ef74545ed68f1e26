#include "ComputeReticle.h"

#include <algorithm>
#include <cmath>

#include "ComputeStarOffsets.h"
#include "ReticleMessages.h"
#include "TruncateToInt32.h"

namespace {

constexpr double kFocalMin = 100.0;
constexpr double kFocalMax = 600.0;

// The values the range checks compare, as entered.
struct CheckedValues {
    double year, focal, outer, inner;
};

// A value fails a bound unless it is known to lie on the right side of it, so a NaN fails
// the first check of its field.
bool Within(double value, double low, double high)
{
    return value >= low && value <= high;
}

// 1. Limits and pen factor, on every run.
void StoreLimits(ScopeSettingsRecord& s)
{
    s.penScale = 0.5;
    s.innerLimitLow = 10.0;
    s.innerLimitHigh = 40.0;
    s.outerLimitLow = 0.0;
    s.outerLimitHigh = 40.0;
}

// Steps 3 to 6 on the values that step 2 stored in out.settings.
void CheckAndPlace(const CheckedValues& v, ReticleOutcome& out)
{
    ScopeSettingsRecord& s = out.settings;
    const auto show = [&out](const char* text, const char* caption = ReticleMessages::kCaption) {
        out.messages.push_back({caption, text});
    };

    // 3. Zero test.
    if (s.year == 0 || s.focalLength == 0 || s.innerDiameter == 0 || s.outerDiameter == 0) {
        show(ReticleMessages::kMissingData);
        return;
    }

    // 4. Range checks: all of them, each with its own message.
    struct RangeCheck {
        bool failed;
        const char* message;
    };
    const RangeCheck checks[] = {
        {!Within(v.focal, kFocalMin, kFocalMax), ReticleMessages::kFocalRange},
        {!Within(v.year, kFirstYearOfUse, kLastYearOfUse), ReticleMessages::kYearRange},
        {!(v.outer <= s.outerLimitHigh), ReticleMessages::kOuterTooLarge},
        {v.outer < s.outerLimitLow, ReticleMessages::kOuterTooSmall},
        {!(v.inner <= s.innerLimitHigh), ReticleMessages::kInnerTooLarge},
        {v.inner < s.innerLimitLow, ReticleMessages::kInnerTooSmall},
    };
    bool anyFailed = false;
    for (const RangeCheck& check : checks) {
        if (check.failed) {
            show(check.message);
            anyFailed = true;
        }
    }
    if (anyFailed)
        return;

    // 5. Star offsets.
    ComputeStarOffsets(s.year, s.focalLength, s.magnification, s.southern, out.placements);
    double largestRadius = 0.0;
    for (int i = 0; i < 4; ++i) {
        s.stars[i] = out.placements[i].offset;
        largestRadius = std::max(largestRadius, out.placements[i].radius);
    }

    // 6. Required inner diameter; the ring grows to clear the stars, past its limits if need be.
    s.innerLimitLow = 2.0 * largestRadius;
    if (static_cast<double>(s.innerDiameter) < s.innerLimitLow) {
        s.innerDiameter = static_cast<std::int32_t>(std::ceil(s.innerLimitLow));
        show(ReticleMessages::kInnerAdjusted, ReticleMessages::kAdjustCaption);
    }

    // 7. The caller may close the dialog.
    out.completed = true;
}

}  // namespace

ReticleFields DefaultReticleFields(std::int32_t currentYear)
{
    return {.m_year = static_cast<double>(currentYear),
            .m_outerDiameter = 20.0,
            .m_focalLength = 150.0,
            .m_innerDiameter = 15.0,
            .m_southern = 0};
}

ReticleOutcome ComputeReticleFromFields(const ScopeSettingsRecord& settings, const ReticleFields& fields)
{
    ReticleOutcome out;
    out.settings = settings;
    ScopeSettingsRecord& s = out.settings;
    StoreLimits(s);

    // 2. The fields, truncated; the range checks see them as entered.
    s.year = TruncateToInt32(fields.m_year);
    s.focalLength = TruncateToInt32(fields.m_focalLength);
    s.innerDiameter = TruncateToInt32(fields.m_innerDiameter);
    s.outerDiameter = TruncateToInt32(fields.m_outerDiameter);
    s.magnification = 1;
    s.southern = fields.m_southern;
    CheckAndPlace({fields.m_year, fields.m_focalLength, fields.m_outerDiameter, fields.m_innerDiameter}, out);
    if (!out.completed)
        out.settings = settings;
    return out;
}

ReticleOutcome ComputeReticleFromSettings(const ScopeSettingsRecord& settings)
{
    ReticleOutcome out;
    out.settings = settings;
    ScopeSettingsRecord& s = out.settings;
    StoreLimits(s);

    // 2. The stored values as they stand.
    s.magnification = 1;
    CheckAndPlace({static_cast<double>(s.year), static_cast<double>(s.focalLength),
                   static_cast<double>(s.outerDiameter), static_cast<double>(s.innerDiameter)},
                  out);
    if (!out.completed)
        out.settings = settings;
    return out;
}
