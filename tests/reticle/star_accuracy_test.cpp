// The computed star places against IAU 2006 precession (ERFA) of the same catalogue
// positions, for every year of use and both hemispheres.
#include <gtest/gtest.h>

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "ComputeStarOffsets.h"

namespace {

// The catalogue positions at 2000.0, as read in sexagesimal.
struct Sexagesimal {
    double raH, raM, raS;
    int decSign;
    double decD, decM, decS;
};

const Sexagesimal kNorthern[4] = {
    {2, 31, 48.70, +1, 89, 15, 50.73},
    {1, 33, 50.22, +1, 89, 0, 56.48},
    {9, 21, 48.63, +1, 88, 34, 12.93},
    {17, 16, 56.83, +1, 89, 2, 15.66},
};
const Sexagesimal kSouthern[4] = {
    {21, 8, 46.20, -1, 88, 57, 23.40},
    {22, 45, 28.56, -1, 88, 49, 6.17},
    {14, 35, 26.45, -1, 89, 46, 18.16},
    {8, 42, 17.11, -1, 89, 27, 37.99},
};

constexpr double kArcsec = ERFA_DAS2R;
constexpr double kTolerance = 5.0 * kArcsec;  // proper motion, left out on this side, is a few arcseconds

TEST(StarAccuracy, AgreesWithIau2006PrecessionFrom1900To2050)
{
    constexpr int kFocal = 600;
    double worst = 0;
    for (int southern = 0; southern <= 1; ++southern) {
        const Sexagesimal* table = southern ? kSouthern : kNorthern;
        for (int year = 1900; year <= 2050; ++year) {
            double jd0, jd1, rbp[3][3];
            eraEpj2jd(year, &jd0, &jd1);
            eraPmat06(jd0, jd1, rbp);

            StarPlacement placement[4];
            ComputeStarOffsets(year, kFocal, 1, southern, placement);

            for (int i = 0; i < 4; ++i) {
                const Sexagesimal& s = table[i];
                const double ra0 = ((s.raH * 60 + s.raM) * 60 + s.raS) * 15 * kArcsec;
                const double dec0 = s.decSign * ((s.decD * 60 + s.decM) * 60 + s.decS) * kArcsec;
                double p[3], pp[3], ra, dec;
                eraS2c(ra0, dec0, p);
                eraRxp(rbp, p, pp);
                eraC2s(pp, &ra, &dec);

                // Back from the reticle to the sky: the polar distance from the offset's length,
                // the right ascension from its direction (0 h towards +y in the north, -y in the south).
                const StarOffset& o = placement[i].offset;
                const double polar = std::atan(std::hypot(o.x, o.y) / kFocal);
                const double raOnReticle = std::atan2(o.x, southern ? -o.y : o.y);
                const double decOnReticle = southern ? polar - ERFA_DPI / 2 : ERFA_DPI / 2 - polar;

                const double separation = eraSeps(ra, dec, raOnReticle, decOnReticle);
                worst = std::max(worst, separation);
                EXPECT_LT(separation, kTolerance)
                    << (southern ? "south" : "north") << " row " << i << " year " << year << ": "
                    << separation / kArcsec << " arcsec";
            }
        }
    }
    RecordProperty("worst_arcsec", std::to_string(worst / kArcsec));
    std::printf("largest difference: %.2f arcsec\n", worst / kArcsec);
}

}  // namespace
