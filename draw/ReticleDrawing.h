#pragma once

#include <QPoint>

#include <cstddef>
#include <cstdint>

#include "ScopeSettings.h"

class CDC;

// The reticle is drawn by one routine from one of two constant sets: the screen's, 6⅔ times
// enlarged, and the paper's, at 1:1. Coordinates are 0.01 mm units (MM_HIMETRIC), y up.

enum class ReticlePen { Thin, Medium, Thick };

// The steps of the drawing. Their order decides the picture: circles are filled white and
// labels stand on opaque white cells, so each covers what came before it.
enum class ReticleStep {
    OuterRing,
    InnerRing,
    VerticalArms,      // stop short of the inner ring by the arm gap
    HorizontalArms,    // reach the inner ring
    CentreMark,
    Labels,
    StarPattern,
    MirroredPattern,   // the pattern reflected through the centre
    StarCircles,
    MirroredCircles,
    NorthernLinks,     // northern hemisphere: circles about P0 - P1 and P1 - P0
};

// A label's top-left corner: x, and y as an offset from the top (+1) or bottom (-1) of the
// inner ring.
struct ReticleLabelPlace {
    int x;
    int ringSide;
    int yOffset;
};

struct ReticleDrawingConstants {
    double unitsPerMm;          // k
    QPoint windowOrigin;        // (Ox, Oy): places the reticle centre on the device
    double penFactors[3];       // thin, medium, thick: widths are trunc(penScale * factor)
    ReticlePen patternPen;      // the pen of the star lines that are not mirrored
    int fontHeight;             // label font cell
    int fontAverageWidth;
    int circleRadius;           // r: the star circles and the centre mark
    int star0Extra;             // e: added to r for the circles of star 0
    int armGap;                 // g
    ReticleLabelPlace parameterLabel;
    ReticleLabelPlace yearLabel;
    ReticleLabelPlace initials;
    const ReticleStep* steps;
    std::size_t stepCount;
};

extern const ReticleDrawingConstants kScreenDrawing;
extern const ReticleDrawingConstants kPaperDrawing;

// Draws the reticle of settings on dc with the given constants: the rings at the diameters
// the record holds (radius = diameter / 2, then in drawing units truncated toward zero), the
// cross-hair arms and the labels placed from the inner ring's radius. dc's mapping mode and
// viewport origin are the caller's; the routine only moves the window origin.
void DrawReticle(CDC& dc, const ReticleDrawingConstants& constants, const ScopeSettingsRecord& settings);
