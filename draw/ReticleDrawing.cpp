/*
 * Paints a reticle of rings, cross-hair, labels and star marks by walking a table of steps, with
 * one constant set for the screen and one for paper. DrawReticle builds a ReticlePass, which works
 * out pens, font and radii once and then runs the steps in table order. The StarPattern step
 * computes the star points that the later pattern and circle steps reuse, so it has to precede
 * them. Circles move the window origin, so each step sets the origin it needs.
 */
#include "ReticleDrawing.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>

#include "CDC.h"
#include "TruncateToInt32.h"

namespace {

// The centre mark follows the patterns here, so its white disc covers the lines that cross the
// centre. The outer ring goes first: filled white, it would wipe out an inner ring drawn before
// it.
constexpr ReticleStep kScreenSteps[] = {
    ReticleStep::OuterRing,   ReticleStep::InnerRing,       ReticleStep::VerticalArms,
    ReticleStep::HorizontalArms, ReticleStep::Labels,       ReticleStep::StarPattern,
    ReticleStep::MirroredPattern, ReticleStep::StarCircles, ReticleStep::MirroredCircles,
    ReticleStep::CentreMark,  ReticleStep::NorthernLinks,
};

// On paper the centre mark comes right after the cross-hair, under the labels.
constexpr ReticleStep kPaperSteps[] = {
    ReticleStep::OuterRing,   ReticleStep::InnerRing,       ReticleStep::VerticalArms,
    ReticleStep::HorizontalArms, ReticleStep::CentreMark,   ReticleStep::Labels,
    ReticleStep::StarPattern, ReticleStep::MirroredPattern, ReticleStep::StarCircles,
    ReticleStep::MirroredCircles, ReticleStep::NorthernLinks,
};

const char kFontFace[] = "zudidire";
const char kYearFormat[] = "%.0d";  // a zero prints no digits at all
// A zero leaves its place empty: focal length 0 with diameters 60 and 65 gives f-I60-E65.
const char kParameterFormat[] = "f%.0d-I%.0d-E%.0d";
const char kInitials[] = "K.L.OV.";

// A product in drawing units, truncated toward zero and kept within the range whose negation
// is still an int.
std::int32_t Units(double value)
{
    // The smallest int has no positive counterpart; leaving it out lets points and radii be
    // negated without overflow.
    return TruncateToInt32(value, -std::numeric_limits<std::int32_t>::max());
}

std::int32_t Units(std::int64_t value)
{
    return Units(static_cast<double>(value));
}

class ReticlePass {
public:
    ReticlePass(CDC& dc, const ReticleDrawingConstants& c, const ScopeSettingsRecord& s)
        : m_dc(dc), m_c(c), m_s(s),
          m_ri(s.innerDiameter / 2.0),
          m_ro(s.outerDiameter / 2.0)
    {
        // Select indexes the pens by ReticlePen, so penFactors must keep the enum's order. A
        // penScale of 2 gives paper widths of 30, 0 and 90.
        for (int i = 0; i < 3; ++i)
            m_pens[i].width = Units(s.penScale * c.penFactors[i]);
        m_font = {c.fontHeight, c.fontAverageWidth, FW_SEMIBOLD, QString::fromLatin1(kFontFace)};
    }

    void Run()
    {
        for (std::size_t i = 0; i < m_c.stepCount; ++i)
            RunStep(m_c.steps[i]);
    }

private:
    void RunStep(ReticleStep step)
    {
        const int ri = Units(m_ri * m_c.unitsPerMm);
        const int r = m_c.circleRadius;
        switch (step) {
        case ReticleStep::OuterRing: {
            const int ro = Units(m_ro * m_c.unitsPerMm);
            AtCentre(ReticlePen::Thin);
            m_dc.Ellipse(-ro, -ro, ro, ro);
            break;
        }
        case ReticleStep::InnerRing:
            AtCentre(ReticlePen::Thin);
            m_dc.Ellipse(-ri, ri, ri, -ri);
            break;
        case ReticleStep::VerticalArms:
            AtCentre(ReticlePen::Thin);
            // Truncation toward zero keeps both arms equally long: on screen a 35 mm inner radius
            // gives 23333.3 - 800, so they end at 22533 and -22533.
            Line({0, 0}, {0, Units(m_ri * m_c.unitsPerMm - m_c.armGap)});
            Line({0, 0}, {0, Units(-m_ri * m_c.unitsPerMm + m_c.armGap)});
            break;
        case ReticleStep::HorizontalArms:
            AtCentre(ReticlePen::Thin);
            Line({0, 0}, {ri, 0});
            Line({0, 0}, {-ri, 0});
            break;
        case ReticleStep::CentreMark:
            Select(ReticlePen::Thin);
            Circle({0, 0}, r);
            break;
        case ReticleStep::Labels:
            DrawLabels();
            break;
        case ReticleStep::StarPattern:
            for (int i = 0; i < 4; ++i)
                m_starPoints[i] = {Units(m_s.stars[i].x * m_c.unitsPerMm), Units(m_s.stars[i].y * m_c.unitsPerMm)};
            m_mirrored = false;
            AtCentre(m_c.patternPen);
            DrawPattern();
            break;
        case ReticleStep::MirroredPattern:
            for (QPoint& point : m_starPoints)
                point = -point;
            // Lets Star undo the negation, so that the circle steps still get the original points.
            m_mirrored = true;
            AtCentre(ReticlePen::Thin);
            DrawPattern();
            break;
        case ReticleStep::StarCircles:
            DrawStarCircles(1);
            break;
        case ReticleStep::MirroredCircles:
            DrawStarCircles(-1);
            break;
        case ReticleStep::NorthernLinks:
            if (m_s.southern == 0) {
                Select(ReticlePen::Thin);
                // The two centres are opposite each other: stars at (300, 0) and (100, 50) give
                // circles about (200, -50) and (-200, 50).
                Circle(Star(0) - Star(1), r);
                Circle(Star(1) - Star(0), r);
            }
            break;
        }
    }

    // The stars' circles, the pole star's thick and larger; sign -1 mirrors them through the
    // centre.
    void DrawStarCircles(int sign)
    {
        const int r = m_c.circleRadius;
        Select(ReticlePen::Thick);
        Circle(sign * Star(0), r + m_c.star0Extra);
        Select(ReticlePen::Thin);
        for (int i = 1; i < 4; ++i)
            Circle(sign * Star(i), r);
    }

    void DrawLabels()
    {
        char year[16];
        // A 32-bit int prints at most 11 characters, so the longest text is 38 characters plus the
        // terminator.
        char parameters[48];
        std::snprintf(year, sizeof year, kYearFormat, m_s.year);
        std::snprintf(parameters, sizeof parameters, kParameterFormat, m_s.focalLength, m_s.innerDiameter,
                      m_s.outerDiameter);
        m_dc.SetWindowOrg(m_c.windowOrigin.x(), m_c.windowOrigin.y());
        m_dc.SelectObject(m_font);
        Label(m_c.parameterLabel, parameters);
        Label(m_c.yearLabel, year);
        Label(m_c.initials, kInitials);
    }

    void Label(const ReticleLabelPlace& place, const char* text)
    {
        // The cell hangs down from y. On paper, with a 35 mm inner radius, the parameters start at
        // 3500 - 100 = 3400 and the year at -3500 + 130 = -3370; the year's 90-unit cell ends at
        // -3460, still inside the ring.
        const int y = Units(place.ringSide * m_ri * m_c.unitsPerMm + place.yOffset);
        m_dc.TextOut(place.x, y, QString::fromLatin1(text));
    }

    // Northern: three spokes from star 0. Southern: the path star 1, 0, 2, 3.
    void DrawPattern()
    {
        const QPoint* p = m_starPoints;
        if (m_s.southern == 0) {
            for (int i = 1; i < 4; ++i)
                Line(p[0], p[i]);
        } else {
            m_dc.MoveTo(p[1].x(), p[1].y());
            for (int i : {0, 2, 3})
                m_dc.LineTo(p[i].x(), p[i].y());
        }
    }

    // Star i as first computed, whether or not the points have been mirrored since.
    QPoint Star(int i) const { return m_mirrored ? -m_starPoints[i] : m_starPoints[i]; }

    void Select(ReticlePen pen) { m_dc.SelectObject(m_pens[static_cast<int>(pen)]); }

    // Circle leaves the window origin displaced, so a step drawing in centre-based coordinates
    // must come through here first, or it would draw about the last circle's centre.
    void AtCentre(ReticlePen pen)
    {
        m_dc.SetWindowOrg(m_c.windowOrigin.x(), m_c.windowOrigin.y());
        Select(pen);
    }

    void Line(QPoint from, QPoint to)
    {
        m_dc.MoveTo(from.x(), from.y());
        m_dc.LineTo(to.x(), to.y());
    }

    // A circle about a point is drawn about logical (0, 0) with the window origin moved.
    void Circle(QPoint centre, int radius)
    {
        // The mapping subtracts the window origin, so logical (0, 0) lands where centre would
        // under the usual origin: on paper, centre (200, 100) makes it (-3200, 2900). Subtracting
        // in 64 bits avoids overflow before Units clamps the result.
        m_dc.SetWindowOrg(Units(std::int64_t(m_c.windowOrigin.x()) - centre.x()),
                          Units(std::int64_t(m_c.windowOrigin.y()) - centre.y()));
        m_dc.Ellipse(-radius, radius, radius, -radius);
    }

    CDC& m_dc;
    const ReticleDrawingConstants& m_c;
    const ScopeSettingsRecord& m_s;
    // The ring radii, mm: exactly half the diameters, so that an odd diameter is drawn at its size.
    const double m_ri;
    const double m_ro;
    QPoint m_starPoints[4];  // the star offsets in drawing units; negated for the mirror
    CPen m_pens[3];
    CFont m_font;
    bool m_mirrored = false;
};

}  // namespace

// Under MM_HIMETRIC this window origin puts the reticle's centre 131.5 mm right of the viewport
// origin and 160.65 mm below it.
const ReticleDrawingConstants kScreenDrawing = {
    .unitsPerMm = 666.6666666666666,  // the double nearest 2000/3: 6⅔ times the real size
    .windowOrigin = {-13150, 16065},
    .penFactors = {100.0, 150.0, 300.0},
    .patternPen = ReticlePen::Medium,
    .fontHeight = 400,
    .fontAverageWidth = 150,
    .circleRadius = 150,
    .star0Extra = 50,
    .armGap = 800,
    .parameterLabel = {-900, +1, -400},
    .yearLabel = {-500, -1, 500},
    .initials = {-500, -1, 900},
    .steps = kScreenSteps,
    .stepCount = std::size(kScreenSteps),
};

// The centre lies 30 mm right of and below the viewport origin, so a ring of larger radius reaches
// past that origin.
const ReticleDrawingConstants kPaperDrawing = {
    .unitsPerMm = 100.0,  // real size
    .windowOrigin = {-3000, 3000},
    .penFactors = {15.0, 0.0, 45.0},  // no medium pen on paper
    .patternPen = ReticlePen::Thick,
    .fontHeight = 90,
    .fontAverageWidth = 45,
    .circleRadius = 30,
    .star0Extra = 20,
    .armGap = 80,
    .parameterLabel = {-300, +1, -100},
    .yearLabel = {-120, -1, 130},
    .initials = {-180, -1, 230},
    .steps = kPaperSteps,
    .stepCount = std::size(kPaperSteps),
};

// On return dc keeps the last step's window origin and pen, and the label font.
void DrawReticle(CDC& dc, const ReticleDrawingConstants& constants, const ScopeSettingsRecord& settings)
{
    ReticlePass(dc, constants, settings).Run();
}
