// The pole stars' places for a few years, to the five decimals they are written with. Where
// the values come from:
// - 2000: the catalogue's own places (its epoch: no precession, no proper motion) projected
//   into the focal plane. Polaris, at 2h31m48.70s +89d15'50.73", stands 0d44'09.27" from the
//   pole: alpha_h = 2.53019 h (37.95292 degrees), r = 150 tan(0d44'09.27") = 1.92671 mm,
//   x = r sin(alpha) = 1.18495, y = r cos(alpha) = 1.51924, radius = r + 0.8 = 2.72671; the
//   other rows alike, y = -r cos(alpha) in the south (the places are those of
//   star_accuracy_test's table). At 300 mm, r doubles.
// - 1900, 2002, 2050: the same places precessed by the rigorous formula with Newcomb's angles
//   (zeta, z, theta = 46.113", 46.113", 40.076" for 2002; -2305.366", -2304.573", -2004.217"
//   for 1900; 1152.903", 1153.101", 1001.804" for 2050), each star's proper motion added for
//   the years from 2000. star_accuracy_test holds every year within 5" of ERFA's IAU 2006
//   precession of the same places.
#include <gtest/gtest.h>

#include <cmath>

#include "ComputeStarOffsets.h"

namespace {

constexpr double kHalfUnit = 0.5e-5 + 1e-9;  // five decimals as printed

struct Expected {
    int year;
    int focal;
    int southern;
    int row;
    double alphaH;  // NAN where the row is not checked
    double r;
    double x;
    double y;
    double radius;
};

const Expected kWorked[] = {
    // Year 2000, northern, focal 150.
    {2000, 150, 0, 0, 2.53019, 1.92671, 1.18495, 1.51924, 2.72671},
    {2000, 150, 0, 1, 1.56395, 2.57717, 1.02596, 2.36415, 3.37717},
    {2000, 150, 0, 2, 9.36351, 3.74383, 2.38376, -2.88686, 4.54383},
    {2000, 150, 0, 3, 17.28245, 2.51958, -2.47525, -0.47053, 3.31958},
    // Year 2000, southern, focal 150.
    {2000, 150, 1, 0, 21.14617, 2.73218, -1.85662, -2.00444, 3.53218},
    {2000, 150, 1, 1, 22.75793, 3.09391, -0.98842, -2.93178, 3.89391},
    {2000, 150, 1, 2, 14.59068, 0.59766, -0.37499, 0.46539, 1.39766},
    {2000, 150, 1, 3, 8.70475, 1.41231, 1.07279, 0.91856, 2.21231},
    // Year 2002, northern.
    {2002, 150, 0, 0, 2.56788, NAN, 1.18564, 1.48958, NAN},
    {2002, 150, 0, 1, NAN, NAN, 1.02703, 2.33458, NAN},
    {2002, 150, 0, 2, NAN, NAN, 2.38246, -2.91707, NAN},
    {2002, 150, 0, 3, NAN, NAN, -2.47547, -0.49857, NAN},
    // Year 1900, northern: row 3 has passed 18 h and stands above the x axis.
    {1900, 150, 0, 3, 19.37265, NAN, -2.48012, 0.93171, NAN},
    {1900, 150, 0, 0, NAN, NAN, 1.13392, 3.00219, NAN},
    // Year 2050, southern: row 2 has passed 18 h and stands below the x axis.
    {2050, 150, 1, 2, 20.36040, NAN, -0.37628, -0.26747, NAN},
    {2050, 150, 1, 0, NAN, NAN, -1.83000, -2.75366, NAN},
    {2050, 150, 1, 3, 6.71523, NAN, 1.06681, 0.20212, NAN},
    // Doubling the focal length doubles r, not the radius.
    {2000, 300, 0, 2, NAN, 7.48766, NAN, NAN, 8.28766},
};

void ExpectNear(double actual, double expected, const char* what, const Expected& e)
{
    if (std::isnan(expected))
        return;
    EXPECT_NEAR(actual, expected, kHalfUnit)
        << what << " of row " << e.row << ", year " << e.year << (e.southern ? " south" : " north")
        << ", focal " << e.focal;
}

TEST(StarPositions, WorkedValues)
{
    for (const Expected& e : kWorked) {
        StarPlacement p[4];
        ComputeStarOffsets(e.year, e.focal, 1, e.southern, p);
        ExpectNear(p[e.row].rightAscensionHours, e.alphaH, "alpha_h", e);
        ExpectNear(p[e.row].distance, e.r, "r", e);
        ExpectNear(p[e.row].offset.x, e.x, "x", e);
        ExpectNear(p[e.row].offset.y, e.y, "y", e);
        ExpectNear(p[e.row].radius, e.radius, "radius", e);
    }
}

TEST(StarPositions, ScaleWithFocalLengthAndMagnification)
{
    StarPlacement base[4], doubled[4], magnified[4];
    ComputeStarOffsets(2017, 150, 1, 1, base);
    ComputeStarOffsets(2017, 300, 1, 1, doubled);
    ComputeStarOffsets(2017, 150, 2, 1, magnified);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(doubled[i].offset.x, 2 * base[i].offset.x);
        EXPECT_DOUBLE_EQ(doubled[i].offset.y, 2 * base[i].offset.y);
        EXPECT_DOUBLE_EQ(doubled[i].distance, 2 * base[i].distance);
        EXPECT_DOUBLE_EQ(doubled[i].radius, doubled[i].distance + 0.8);
        EXPECT_DOUBLE_EQ(magnified[i].offset.x, doubled[i].offset.x);
        EXPECT_DOUBLE_EQ(magnified[i].offset.y, doubled[i].offset.y);
    }
}

// The offsets lie where the right ascension points: x = r sin(alpha) in both hemispheres,
// y = r cos(alpha) in the north and -r cos(alpha) in the south, for every star and year.
TEST(StarPositions, OffsetsFollowRightAscension)
{
    for (int southern = 0; southern <= 1; ++southern) {
        for (int year = 1900; year <= 2050; ++year) {
            StarPlacement p[4];
            ComputeStarOffsets(year, 600, 1, southern, p);
            for (int i = 0; i < 4; ++i) {
                const double alpha = p[i].rightAscensionHours * 15 * M_PI / 180;
                const double r = p[i].distance;
                const double ySign = southern ? -1 : 1;
                EXPECT_NEAR(p[i].offset.x, r * std::sin(alpha), 1e-9) << year << " row " << i;
                EXPECT_NEAR(p[i].offset.y, ySign * r * std::cos(alpha), 1e-9) << year << " row " << i;
            }
        }
    }
}

}  // namespace
