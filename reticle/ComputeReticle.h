#pragma once

#include <cstdint>
#include <vector>

#include "ScopeSettings.h"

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

// What one run of the checks leaves.
struct ReticleOutcome {
    ScopeSettingsRecord settings;          // the record to store, whatever the checks decided
    std::vector<ReticleMessage> messages;  // to show one after the other, in this order
    double starRadius[4] = {};             // each star's radius, mm; only of a completed run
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
 * Returned (in the outcome's settings; every other field is settings' own):
 *   limits, penScale and magnification   stored on every run, before any check
 *   year, focalLength, innerDiameter, outerDiameter, southern
 *             FromFields: the fields truncated toward zero, stored whatever the checks say
 *   stars     the four offsets, only when every check passed; otherwise left as they were
 *   innerLimitLow
 *             10.0 after a run stopped by a check; the required inner diameter otherwise
 *   innerDiameter
 *             raised to the ceiling of the required diameter when it was smaller
 *
 * Notes:
 *   1) The range checks compare the values as entered (the fields before truncation, or the
 *      stored integers). Every failing one gives its own message; all of them run.
 *   2) A field value that is NaN, infinite or beyond 32 bits is stored saturated (never 0),
 *      and fails its range check.
 *   3) A completed run may close the dialog; a run with a failed check leaves it open.
 */
ReticleOutcome ComputeReticleFromFields(const ScopeSettingsRecord& settings, const ReticleFields& fields);
ReticleOutcome ComputeReticleFromSettings(const ScopeSettingsRecord& settings);
