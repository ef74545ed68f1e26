#include "SkyStarCatalogue.h"

// The sky's stars.
//
// Polaris (alpha UMi, HIP 11767): Hipparcos, the new reduction (F. van Leeuwen, "Validation of
//   the new Hipparcos reduction", A&A 474, 653, 2007): ICRS place 02 h 31 min 49.09 s,
//   +89 deg 15' 50.8" brought to epoch J2000.0, proper motion +44.48 and -11.85 mas/yr,
//   parallax 7.54 mas; radial velocity -17 km/s (Bright Star Catalogue, 5th ed., Hoffleit and
//   Warren 1991). Gaia gives no usable astrometry for a star this bright.
// sigma Octantis (HIP 104382): Gaia DR3 (Gaia Collaboration, Vallenari et al., A&A 674, A1,
//   2023): ICRS place 21 h 08 min 46.86357 s, -88 deg 57' 23.3983" brought from the
//   catalogue's epoch J2016.0 to J2000.0, proper motion +26.323 and +4.721 mas/yr, parallax
//   11.1005 mas; radial velocity +11.9 km/s (Bright Star Catalogue, 5th ed.).
// HR 286 (HD 5914, HIP 7283): Hipparcos, the new reduction (van Leeuwen 2007, catalogue I/311):
//   ICRS place 0.4093170889 and 1.5536173669 rad at the catalogue's epoch J1991.25, proper
//   motion +65.28 and -32.63 mas/yr, parallax 9.70 mas; place and proper motion brought to
//   J2000.0 by ERFA (eraPmsafe, no radial velocity): 01 h 33 min 50.7306 s, +89 deg 00' 56.300",
//   +65.275 and -32.641 mas/yr. No radial velocity was found: 0 (its effect on the place is
//   far below a milliarcsecond over 1900-2050).
// BQ Octantis (HD 110994, HIP 71348): Gaia DR3 (Vallenari et al. 2023): ICRS place
//   14 h 35 min 29.6633 s, -89 deg 46' 18.176" brought from J2016.0 to J2000.0 (as SIMBAD gives
//   it), proper motion -8.022 and -8.668 mas/yr, parallax 1.8237 mas; radial velocity -3.5 km/s
//   as SIMBAD lists it.
// lambda UMi (HD 183030, HIP 84535), HD 66368 (a double star), HD 206553 (HIP 112355) and
//   HD 90105 (HIP 42708): no Hipparcos new reduction or Gaia DR3 values were at hand, so these
//   keep the place at epoch and equinox J2000.0 and the proper motion (mu alpha cos dec) of the
//   reticle's own tables, with no parallax and no radial velocity. Against the first Hipparcos
//   catalogue (ESA 1997) brought to J2000.0, HD 206553 sits 0.6" and HD 90105 1.6" away, which
//   turns HD 90105 by 0.05 degree about the pole; they weigh only in the pattern's turn and
//   residuals, never in the pole star's hour angle.
//                                  RA (deg)       Dec (deg)           pmRA*    pmDec   plx      RV
const SkyCatalogueStar northernSkyStars[4] = {
    {37.954541666666667,  89.264111111111111,  44.48,   -11.85,  7.54,    -17.0},  // Polaris
    {23.461377490977000,  89.015638779784000,  65.275,  -32.641, 9.70,    0.0},    // HR 286
    {140.45262500000000,  88.570258333333333,  -10.0,   9.0,     0.0,     0.0},    // HD 66368
    {259.23679166666667,  89.037683333333333,  -23.0,   -4.0,    0.0,     0.0},    // lambda UMi
};

const SkyCatalogueStar southernSkyStars[4] = {
    {317.19526487500000,  -88.956499527777778, 26.323,  4.721,   11.1005, 11.9},   // sigma Octantis
    {341.36900000000000,  -88.818380555555556, 16.0,    -40.0,   0.0,     0.0},    // HD 206553
    {218.87359708333333,  -89.771715555555556, -8.022,  -8.668,  1.8237,  -3.5},   // BQ Octantis
    {130.57129166666667,  -89.460552777777778, 55.0,    -9.0,    0.0,     0.0},    // HD 90105
};
