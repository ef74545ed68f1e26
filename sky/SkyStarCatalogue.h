#pragma once

// One star of the sky at an instant, as an astrometric catalogue gives it: ICRS place at epoch
// J2000.0, proper motion, parallax and radial velocity.
struct SkyCatalogueStar {
    double rightAscensionDegrees;
    double declinationDegrees;
    double properMotionRaMasPerYear;   // mu alpha times cos dec, milliarcseconds a Julian year
    double properMotionDecMasPerYear;  // milliarcseconds a Julian year
    double parallaxMas;                // milliarcseconds; 0 when unknown
    double radialVelocityKms;          // km/s, positive receding; 0 when unknown
};

// The four stars of each hemisphere in the order of the reticle's tables (row 0 the pole star).
// The reticle itself is drawn from its own tables; these give the stars' places at an instant.
extern const SkyCatalogueStar northernSkyStars[4];
extern const SkyCatalogueStar southernSkyStars[4];
