#pragma once

#include <cstdint>

#include "ReticleHost.h"

/*
 * ComputeReticle
 *
 * Checks a set of reticle parameters, places the stars and fits the inner ring to them.
 *
 * Given:
 *   host      the dialog's fields, its data exchange, its message boxes and its OK
 *   ScopeSettings.recomputing
 *             0: dialog path, the values come from host's fields (after UpdateData)
 *             1: recompute path, the values are those already in ScopeSettings
 *
 * Returned (in ScopeSettings):
 *   limits, penScale and magnification   stored on every run, before any check
 *   year, focalLength, innerDiameter, outerDiameter, southern
 *             dialog path: the fields truncated toward zero, stored whatever the checks say
 *   stars     the four offsets, only when every check passed; otherwise left as they were
 *   innerLimitLow
 *             10.0 after a run stopped by a check; the required inner diameter otherwise
 *   innerDiameter
 *             raised to the ceiling of the required diameter when it was smaller
 *   host.starRadius   the four star radii of a completed run
 *
 * Notes:
 *   1) Every failing range check shows its own message; all of them run.
 *   2) A field value that is NaN, infinite or beyond 32 bits is stored saturated (never 0),
 *      and fails its range check.
 *   3) On the dialog path a completed run ends with host.EndWithOk().
 */
void ComputeReticle(ReticleHost& host);

// Truncation toward zero to 32 bits, saturating: NaN gives INT32_MIN, values beyond the range
// give its nearer end. So no value that is not a small number can pass as zero.
std::int32_t TruncateToInt32(double value);
