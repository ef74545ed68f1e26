#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "ComputeSkyPosition.h"

// The reticle's year for an instant and the notice when the two lie apart.

// The year of the reticle for an instant when none is chosen: the instant's year (UTC), or
// nothing, with the usage text (in the program's language) naming the years allowed, when it lies outside 1900 to
// 2050.
std::optional<std::int32_t> ReticleYearOfInstant(const UtcInstant& utc, QString* problem);

// Whether the instant lies more than a year away from the reticle's year.
bool ReticleYearIsFar(std::int32_t reticleYear, const UtcInstant& utc);

// "le réticule est celui de 2026 ; l'étoile polaire s'en écarte de 12,3 ′": the pole star's
// residual, in arc minutes with one decimal, written as the program's language writes numbers.
QString FarReticleText(std::int32_t reticleYear, double poleStarResidualArcmin);
