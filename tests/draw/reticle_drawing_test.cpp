// The drawing routine read exactly on the recording device context, with both constant sets.
#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <vector>

#include "CRecordingDC.h"
#include "ReticleDrawing.h"
#include "ScopeSettings.h"
#include "view_support.h"

namespace {

using Kind = CRecordingDC::Kind;
using Primitive = CRecordingDC::Primitive;
using view_support::ComputeSettings;

struct Circle {
    QPoint centre;  // drawing units from the reticle centre
    int radius;
    int pen;
};

struct Segment {
    QPoint from, to;  // drawing units from the reticle centre
    int pen;
};

// The pass recorded, and its primitives read back in reticle coordinates: a figure drawn with
// the window origin moved from (Ox, Oy) by -C stands at C.
struct Recorded {
    std::vector<Primitive> all;
    std::vector<Circle> circles;
    std::vector<Segment> lines;
    std::vector<Primitive> texts;
};

Recorded Draw(const ReticleDrawingConstants& constants, const ScopeSettingsRecord& settings)
{
    CRecordingDC dc;
    dc.SetMapMode(MM_HIMETRIC);
    DrawReticle(dc, constants, settings);
    Recorded r;
    r.all = dc.Primitives();
    for (const Primitive& p : r.all) {
        const QPoint shift = constants.windowOrigin - p.windowOrg;
        switch (p.kind) {
        case Kind::Ellipse:
            EXPECT_EQ(p.a.x(), -p.b.x());
            EXPECT_EQ(std::abs(p.a.y()), std::abs(p.b.y()));
            r.circles.push_back({shift + (p.a + p.b) / 2, std::abs(p.b.x() - p.a.x()) / 2, p.penWidth});
            break;
        case Kind::Line:
            r.lines.push_back({shift + p.a, shift + p.b, p.penWidth});
            break;
        case Kind::Text:
            EXPECT_EQ(p.windowOrg, constants.windowOrigin);
            r.texts.push_back(p);
            break;
        }
    }
    return r;
}

struct RingCase {
    const char* name;
    const ReticleDrawingConstants* constants;
    int inner, outer;
    int innerRadius, outerRadius;
    int armTop, armBottom;
    QPoint parameterLabel, yearLabel, initials;
};

// Every ring is drawn at the diameter the record holds, radius = diameter / 2: an odd
// diameter keeps its half millimetre, and the arms and labels placed from the inner ring
// follow it. Even diameters draw as they always have; 15 mm on screen is exactly 10000 units.
const RingCase kRings[] = {
    {"screen 20/30", &kScreenDrawing, 20, 30, 6666, 10000, 5866, -5866, {-900, 6266}, {-500, -6166}, {-500, -5766}},
    {"screen 35/38", &kScreenDrawing, 35, 38, 11666, 12666, 10866, -10866, {-900, 11266}, {-500, -11166}, {-500, -10766}},
    {"screen 34/40", &kScreenDrawing, 34, 40, 11333, 13333, 10533, -10533, {-900, 10933}, {-500, -10833}, {-500, -10433}},
    {"paper 20/35", &kPaperDrawing, 20, 35, 1000, 1750, 920, -920, {-300, 900}, {-120, -870}, {-180, -770}},
    {"paper 35/40", &kPaperDrawing, 35, 40, 1750, 2000, 1670, -1670, {-300, 1650}, {-120, -1620}, {-180, -1520}},
    {"paper 34/40", &kPaperDrawing, 34, 40, 1700, 2000, 1620, -1620, {-300, 1600}, {-120, -1570}, {-180, -1470}},
};

TEST(ReticleDrawing, RingsArmsAndLabelPlaces)
{
    for (const RingCase& c : kRings) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ComputeSettings(2000, 150, c.inner, c.outer, false));
        const Recorded r = Draw(*c.constants, ScopeSettings);
        const QPoint o = c.constants->windowOrigin;

        // The two rings come first, about the centre, with the window origin at (Ox, Oy).
        ASSERT_GE(r.all.size(), 2u);
        EXPECT_EQ(r.all[0].windowOrg, o);
        EXPECT_EQ(r.all[0].a, QPoint(-c.outerRadius, -c.outerRadius));
        EXPECT_EQ(r.all[0].b, QPoint(c.outerRadius, c.outerRadius));
        EXPECT_EQ(r.all[1].windowOrg, o);
        EXPECT_EQ(r.all[1].a, QPoint(-c.innerRadius, c.innerRadius));
        EXPECT_EQ(r.all[1].b, QPoint(c.innerRadius, -c.innerRadius));

        // The vertical arms stop short of the inner ring, the horizontal ones reach it.
        ASSERT_GE(r.lines.size(), 4u);
        const int thin = r.all[0].penWidth;
        const Segment arms[] = {{{0, 0}, {0, c.armTop}, thin},
                                {{0, 0}, {0, c.armBottom}, thin},
                                {{0, 0}, {c.innerRadius, 0}, thin},
                                {{0, 0}, {-c.innerRadius, 0}, thin}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(r.lines[i].from, arms[i].from) << "arm " << i;
            EXPECT_EQ(r.lines[i].to, arms[i].to) << "arm " << i;
            EXPECT_EQ(r.lines[i].pen, thin) << "arm " << i;
        }

        ASSERT_EQ(r.texts.size(), 3u);
        EXPECT_EQ(r.texts[0].a, c.parameterLabel);
        EXPECT_EQ(r.texts[1].a, c.yearLabel);
        EXPECT_EQ(r.texts[2].a, c.initials);
        EXPECT_EQ(r.texts[0].text, QStringLiteral("f150-I%1-E%2").arg(c.inner).arg(c.outer));
    }
}

TEST(ReticleDrawing, ScreenScaleIsTwoThousandThirds)
{
    EXPECT_EQ(15.0 * kScreenDrawing.unitsPerMm, 10000.0);
    EXPECT_EQ(kScreenDrawing.unitsPerMm, 2000.0 / 3.0);
}

struct LabelCase {
    int year, focal, inner, outer;
    const char* parameters;
    const char* yearText;
};

// "%.0d" prints no digit for a zero; the labels show whatever the record holds.
const LabelCase kLabels[] = {
    {2000, 150, 35, 38, "f150-I35-E38", "2000"},
    {2050, 100, 10, 40, "f100-I10-E40", "2050"},
    {2000, 150, 20, 0, "f150-I20-E", "2000"},
    {0, 0, 0, 0, "f-I-E", ""},
    {-1900, 150, 20, 30, "f150-I20-E30", "-1900"},
};

TEST(ReticleDrawing, LabelTextsAndFonts)
{
    const struct {
        const ReticleDrawingConstants* constants;
        int height, width;
    } sets[] = {{&kScreenDrawing, 400, 150}, {&kPaperDrawing, 90, 45}};
    for (const LabelCase& c : kLabels) {
        ScopeSettingsRecord record{};
        record.year = c.year;
        record.focalLength = c.focal;
        record.innerDiameter = c.inner;
        record.outerDiameter = c.outer;
        for (const auto& set : sets) {
            const Recorded r = Draw(*set.constants, record);
            ASSERT_EQ(r.texts.size(), 3u);
            EXPECT_EQ(r.texts[0].text, QString::fromUtf8(c.parameters));
            EXPECT_EQ(r.texts[1].text, QString::fromUtf8(c.yearText));
            EXPECT_EQ(r.texts[2].text, QStringLiteral("K.L.OV."));
            for (const Primitive& text : r.texts) {
                EXPECT_EQ(text.font.height, set.height);
                EXPECT_EQ(text.font.averageWidth, set.width);
                EXPECT_EQ(text.font.weight, 600);
                EXPECT_EQ(text.font.faceName, QStringLiteral("zudidire"));
            }
        }
    }
}

struct PenCase {
    double penScale;
    int screenThin, screenMedium, screenThick;
    int paperThin, paperThick;
};

const PenCase kPens[] = {
    {0.5, 50, 75, 150, 7, 22},
    {0.333, 33, 49, 99, 4, 14},
    {0.0, 0, 0, 0, 0, 0},
};

// The pattern pen is the medium one on screen and the thick one on paper; the mirror is thin.
TEST(ReticleDrawing, PenWidthsTruncateAndPatternPenDiffers)
{
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    for (const PenCase& c : kPens) {
        SCOPED_TRACE(c.penScale);
        ScopeSettingsRecord s = ScopeSettings;
        s.penScale = c.penScale;
        const Recorded screen = Draw(kScreenDrawing, s);
        const Recorded paper = Draw(kPaperDrawing, s);
        EXPECT_EQ(screen.circles[0].pen, c.screenThin);       // outer ring
        EXPECT_EQ(screen.lines[4].pen, c.screenMedium);       // first star line
        EXPECT_EQ(screen.lines[7].pen, c.screenThin);         // first mirrored line
        EXPECT_EQ(paper.circles[0].pen, c.paperThin);
        EXPECT_EQ(paper.lines[4].pen, c.paperThick);
        EXPECT_EQ(paper.lines[7].pen, c.paperThin);
        EXPECT_EQ(screen.circles[2].pen, c.screenThick);      // star 0, after the rings
        EXPECT_EQ(paper.circles[3].pen, c.paperThick);        // star 0, after rings and centre mark
    }
}

struct TruncationCase {
    const ReticleDrawingConstants* constants;
    double mm;
    int units;
};

// Star offsets become drawing units by truncation toward zero, never by rounding or floor.
const TruncationCase kTruncation[] = {
    {&kScreenDrawing, -2.5, -1666},
    {&kScreenDrawing, 2.5, 1666},
    {&kScreenDrawing, 1.2345, 822},
    {&kPaperDrawing, 1.2345, 123},
    {&kPaperDrawing, -1.2345, -123},
    {&kPaperDrawing, -2.5, -250},
};

TEST(ReticleDrawing, StarPointsTruncateTowardZero)
{
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    for (const TruncationCase& c : kTruncation) {
        SCOPED_TRACE(c.mm);
        ScopeSettingsRecord s = ScopeSettings;
        s.stars[0] = {c.mm, -c.mm};
        const Recorded r = Draw(*c.constants, s);
        EXPECT_EQ(r.lines[4].from, QPoint(c.units, -c.units));          // the first spoke leaves star 0
        EXPECT_EQ(r.lines[7].from, QPoint(-c.units, c.units));          // its mirror image
    }
}

QPoint Units(const StarOffset& star, double k)
{
    return {int(std::trunc(star.x * k)), int(std::trunc(star.y * k))};
}

struct PatternCase {
    const char* name;
    const ReticleDrawingConstants* constants;
    bool southern;
    // Star 0 of year 2000, focal 150, in drawing units: its offset (1.18495, 1.51924) mm in the
    // north, (-1.85662, -2.00444) mm in the south, as star_positions_test derives them, times 100
    // units a millimetre on paper and 6 2/3 times that on screen, truncated.
    QPoint star0;
};

const PatternCase kPatterns[] = {
    {"screen north", &kScreenDrawing, false, {789, 1012}},
    {"paper north", &kPaperDrawing, false, {118, 151}},
    {"screen south", &kScreenDrawing, true, {-1237, -1336}},
    {"paper south", &kPaperDrawing, true, {-185, -200}},
};

// The star lines, their mirror image through the centre, the star circles and the two circles
// that only the north has, in the order that decides what covers what.
TEST(ReticleDrawing, StarPatternMirrorAndCircles)
{
    for (const PatternCase& c : kPatterns) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, c.southern));
        const Recorded r = Draw(*c.constants, ScopeSettings);
        QPoint p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = Units(ScopeSettings.stars[i], c.constants->unitsPerMm);
        EXPECT_EQ(p[0], c.star0);

        const int thin = r.circles[0].pen;
        const int pattern = r.lines[4].pen;
        std::vector<Segment> expected;
        for (int sign : {1, -1}) {
            const int pen = sign == 1 ? pattern : thin;
            if (!c.southern) {
                for (int i = 1; i < 4; ++i)
                    expected.push_back({sign * p[0], sign * p[i], pen});
            } else {
                expected.push_back({sign * p[1], sign * p[0], pen});
                expected.push_back({sign * p[0], sign * p[2], pen});
                expected.push_back({sign * p[2], sign * p[3], pen});
            }
        }
        ASSERT_EQ(r.lines.size(), 4 + expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(r.lines[4 + i].from, expected[i].from) << "line " << i;
            EXPECT_EQ(r.lines[4 + i].to, expected[i].to) << "line " << i;
            EXPECT_EQ(r.lines[4 + i].pen, expected[i].pen) << "line " << i;
        }

        const int radius = c.constants->circleRadius;
        const int thick = c.constants == &kScreenDrawing ? 150 : 22;
        std::vector<Circle> stars;
        for (int sign : {1, -1}) {
            stars.push_back({sign * p[0], radius + c.constants->star0Extra, thick});
            for (int i = 1; i < 4; ++i)
                stars.push_back({sign * p[i], radius, thin});
        }
        // Screen: rings, stars, centre mark, links. Paper: rings, centre mark, stars, links.
        std::vector<Circle> circles = {r.circles[0], r.circles[1]};
        const Circle centre{{0, 0}, radius, thin};
        if (c.constants == &kPaperDrawing)
            circles.push_back(centre);
        circles.insert(circles.end(), stars.begin(), stars.end());
        if (c.constants == &kScreenDrawing)
            circles.push_back(centre);
        if (!c.southern) {
            circles.push_back({p[0] - p[1], radius, thin});
            circles.push_back({p[1] - p[0], radius, thin});
        }
        ASSERT_EQ(r.circles.size(), circles.size());
        for (std::size_t i = 2; i < circles.size(); ++i) {
            EXPECT_EQ(r.circles[i].centre, circles[i].centre) << "circle " << i;
            EXPECT_EQ(r.circles[i].radius, circles[i].radius) << "circle " << i;
            EXPECT_EQ(r.circles[i].pen, circles[i].pen) << "circle " << i;
        }
    }
}

// The centre mark lies under the labels on paper (drawn before them) and over the star
// circles on screen (drawn after them).
TEST(ReticleDrawing, CentreMarkPlace)
{
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    for (const ReticleDrawingConstants* constants : {&kScreenDrawing, &kPaperDrawing}) {
        const Recorded r = Draw(*constants, ScopeSettings);
        std::size_t firstText = 0, centreMark = 0, lastStarCircle = 0;
        for (std::size_t i = 0; i < r.all.size(); ++i) {
            const Primitive& p = r.all[i];
            if (p.kind == Kind::Text && firstText == 0)
                firstText = i;
            if (p.kind == Kind::Ellipse && p.windowOrg == constants->windowOrigin
                && p.b.x() == constants->circleRadius)
                centreMark = i;
            if (p.kind == Kind::Ellipse && p.windowOrg != constants->windowOrigin && centreMark == 0)
                lastStarCircle = i;
        }
        if (constants == &kPaperDrawing) {
            EXPECT_EQ(centreMark, 6u);  // two rings, four arms, then the mark
            EXPECT_LT(centreMark, firstText);
            EXPECT_EQ(lastStarCircle, 0u);
        } else {
            EXPECT_GT(centreMark, firstText);
            EXPECT_EQ(centreMark, lastStarCircle + 1);
        }
    }
}

// A page from untouched settings: rings of radius 0, every star circle on the centre, arms
// reaching the arm gap from the centre, the thinnest pens.
TEST(ReticleDrawing, ZeroSettingsPage)
{
    const ScopeSettingsRecord zero{};
    const Recorded r = Draw(kPaperDrawing, zero);
    EXPECT_EQ(r.circles[0].radius, 0);
    EXPECT_EQ(r.circles[1].radius, 0);
    EXPECT_EQ(r.lines[0].to, QPoint(0, -80));  // ri × k − g with ri = 0
    EXPECT_EQ(r.lines[1].to, QPoint(0, 80));
    for (const Circle& circle : r.circles)
        EXPECT_EQ(circle.centre, QPoint(0, 0));
    for (const Primitive& p : r.all)
        EXPECT_EQ(p.penWidth, 0);
    EXPECT_EQ(r.texts[0].text, QStringLiteral("f-I-E"));
    EXPECT_EQ(r.texts[1].text, QString());
}

}  // namespace
