#pragma once

#include <cstdint>
#include <vector>

#include "ComputeStarOffsets.h"
#include "ScopeSettings.h"

// The years a reticle can be computed for: the checks refuse others, and so do the runs of
// years and the sky's choice of the reticle's year.
inline constexpr std::int32_t kFirstYearOfUse = 1900;
inline constexpr std::int32_t kLastYearOfUse = 2050;

// The parameters dialog's values as typed. The four numbers are doubles: a fraction stays
// until the checks truncate it.
struct ReticleFields {
    double m_year = 0.0;
    double m_outerDiameter = 0.0;
    double m_focalLength = 0.0;
    double m_innerDiameter = 0.0;
    std::int32_t m_southern = 0;  // 1 southern hemisphere, 0 northern
};

// What every opening of the parameters dialog starts from, and the command line too: the
// year of use given (the current one), a focal length of 150 mm, rings of 15 and 20 mm, the
// northern hemisphere.
ReticleFields DefaultReticleFields(std::int32_t currentYear);

// One message box: caption and text (UTF-8), shown with the error icon.
struct ReticleMessage {
    const char* caption;
    const char* text;

    bool operator==(const ReticleMessage&) const = default;
};

// What one run of the checks produced: everything that draws, exports, prints or computes
// the sky after the checks is given it (or its record), read-only.
struct ReticleOutcome {
    ScopeSettingsRecord settings;          // a completed run's record; a refused run's is the one given
    std::vector<ReticleMessage> messages;  // to show one after the other, in this order
    StarPlacement placements[4] = {};      // the four stars with their radii; only of a completed run
    bool completed = false;                // every check passed and the stars were placed
};

/*
 * ComputeReticleFromFields, ComputeReticleFromSettings
 *
 * Checks a set of reticle parameters, places the stars and fits the inner ring to them.
 *
 * Given:
 *   settings  the record as it stands (ScopeSettings)
 *   fields    FromFields only: the dialog's values (the parameters dialog's OK, the command
 *             line); FromSettings works on the values already in settings (a step command)
 *
 * Returned (in the outcome's settings when every check passed; every other field is
 * settings' own):
 *   limits, penScale and magnification   stored afresh
 *   year, focalLength, innerDiameter, outerDiameter, southern
 *             FromFields: the fields truncated toward zero
 *   stars     the four offsets (and in placements, each star's figures and radius)
 *   innerLimitLow
 *             the required inner diameter
 *   innerDiameter
 *             raised to the ceiling of the required diameter when it was smaller
 * A run that a check refuses gives back settings exactly as it was given: a refused entry
 * never reaches the record, so a label never stands beside stars computed for other values.
 *
 * Called:
 *   TruncateToInt32    a field value to a 32-bit integer, toward zero, saturated
 *   ComputeStarOffsets the four stars' placements for the year, focal length and hemisphere
 *
 * Notes:
 *   1) The range checks compare the values as entered (the fields before truncation, or the
 *      stored integers). Every failing one gives its own message; all of them run.
 *   2) A field value that is NaN, infinite or beyond 32 bits is stored saturated (never 0),
 *      and fails its range check.
 *   3) A completed run may close the dialog; a run with a failed check leaves it open.
 *   4) While the checks run, innerLimitLow is the bound 10.0; between runs it holds the
 *      required inner diameter of the last completed run, which the inner step command
 *      compares with.
 */
ReticleOutcome ComputeReticleFromFields(const ScopeSettingsRecord& settings, const ReticleFields& fields);
ReticleOutcome ComputeReticleFromSettings(const ScopeSettingsRecord& settings);
