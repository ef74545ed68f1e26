/*
 * Takes the reticle's year from an instant, tells when a chosen year is far from it, and words the
 * notice for that case.
 */
#include "ReticleYear.h"

#include <QCoreApplication>

#include <cstdlib>

#include "ComputeReticle.h"
#include "InstallTranslators.h"

std::optional<std::int32_t> ReticleYearOfInstant(const UtcInstant& utc, QString* problem)
{
    // Both bounds are allowed; *problem is written only on refusal.
    if (utc.year >= kFirstYearOfUse && utc.year <= kLastYearOfUse)
        return utc.year;
    *problem = QCoreApplication::translate("ReticleYear", "l'instant est en %1\u00a0; le réticule est celui d'une année de %2 "
                                                          "à %3\u00a0: choisissez-la avec --year")
                   .arg(utc.year)
                   .arg(kFirstYearOfUse)
                   .arg(kLastYearOfUse);
    return std::nullopt;
}

bool ReticleYearIsFar(std::int32_t reticleYear, const UtcInstant& utc)
{
    // Calendar years are compared, not elapsed time: for a 2026 reticle, 1 January 2025 is not
    // far, but 31 December 2024 is.
    return std::abs(static_cast<long>(utc.year) - reticleYear) > 1;
}

QString FarReticleText(std::int32_t reticleYear, double poleStarResidualArcmin)
{
    return QCoreApplication::translate("ReticleYear", "le réticule est celui de %1\u00a0; l'étoile polaire s'en écarte de %2 ′")
        .arg(reticleYear)
        .arg(LocaleOfLanguage(InstalledLanguage()).toString(poleStarResidualArcmin, 'f', 1));
}
