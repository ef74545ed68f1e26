// The parameter checks, the star computation they lead to and the fitting of the inner ring,
// on both paths: the dialog's OK and a step command's recompute.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ComputeReticle.h"
#include "ComputeStarOffsets.h"
#include "ReticleMessages.h"
#include "ScopeSettings.h"

namespace {

namespace M = ReticleMessages;

// A dialog stand-in that records what the rules ask of it.
class RecordingHost final : public ReticleHost {
public:
    bool UpdateData(bool) override
    {
        ++exchanges;
        return exchangeSucceeds;
    }
    void MessageBox(const char* text, const char* caption) override
    {
        messages.push_back(std::string(caption) + ": " + text);
    }
    void EndWithOk() override { ++closes; }

    void Set(double year, double focal, double inner, double outer, int southern = 0)
    {
        m_year = year;
        m_focalLength = focal;
        m_innerDiameter = inner;
        m_outerDiameter = outer;
        m_southern = southern;
    }

    bool exchangeSucceeds = true;
    int exchanges = 0;
    int closes = 0;
    std::vector<std::string> messages;
};

std::string Box(const char* text, const char* caption = M::kCaption)
{
    return std::string(caption) + ": " + text;
}

class ReticleRules : public ::testing::Test {
protected:
    void SetUp() override { ScopeSettings = {}; }
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
    const char* what;
    double year, focal, inner, outer;
    int southern;
    std::vector<std::string> messages;  // in the order shown
    bool closes;
    int innerAfter;                     // innerDiameter in the settings afterwards
};

TEST_F(ReticleRules, DialogPathChecksAndMessages)
{
    const std::string missing = Box(M::kMissingData), focal = Box(M::kFocalRange), year = Box(M::kYearRange),
                      outerLarge = Box(M::kOuterTooLarge), outerSmall = Box(M::kOuterTooSmall),
                      innerLarge = Box(M::kInnerTooLarge), innerSmall = Box(M::kInnerTooSmall),
                      adjusted = Box(M::kInnerAdjusted, M::kAdjustCaption);
    const Case cases[] = {
        {"all zero", 0, 0, 0, 0, 0, {missing}, false, 0},
        {"outer 0.5 truncates to 0", 2000, 150, 15, 0.5, 0, {missing}, false, 15},
        {"-0.5 truncates to 0", -0.5, 150, 15, 20, 0, {missing}, false, 15},
        {"outer -3", 2000, 150, 15, -3, 0, {outerSmall}, false, 15},
        {"focal 600.4", 2000, 600.4, 15, 20, 0, {focal}, false, 15},
        {"focal 99.5", 2000, 99.5, 15, 20, 0, {focal}, false, 15},
        {"focal 100", 2000, 100, 15, 20, 0, {}, true, 15},
        {"focal 600 needs a larger ring", 2000, 600, 15, 20, 0, {adjusted}, true, 32},
        {"year 2050", 2050, 150, 15, 20, 0, {}, true, 15},
        {"year 2050.5", 2050.5, 150, 15, 20, 0, {year}, false, 15},
        {"year 1900", 1900, 150, 15, 20, 0, {}, true, 15},
        {"year 1899.9", 1899.9, 150, 15, 20, 0, {year}, false, 15},
        {"inner 10", 2000, 150, 10, 20, 0, {}, true, 10},
        {"inner 40", 2000, 150, 40, 20, 0, {}, true, 40},
        {"inner 9.9", 2000, 150, 9.9, 20, 0, {innerSmall}, false, 9},
        {"inner 40.5", 2000, 150, 40.5, 20, 0, {innerLarge}, false, 40},
        {"outer 40", 2000, 150, 15, 40, 0, {}, true, 15},
        {"outer 40.2", 2000, 150, 15, 40.2, 0, {outerLarge}, false, 15},
        {"focal and year", 3000, 50, 15, 20, 0, {focal, year}, false, 15},
        {"four at once", 3000, 50, 5, 41, 0, {focal, year, outerLarge, innerSmall}, false, 5},
        {"north 2000 f300", 2000, 300, 15, 20, 0, {adjusted}, true, 17},
        {"north 2000 f150", 2000, 150, 15, 20, 0, {}, true, 15},
        {"south 2050 f600", 2050, 600, 15, 20, 1, {adjusted}, true, 32},
        // Values that do not fit an int: saturated, never zero, and refused by their range.
        {"NaN year", kNaN, 150, 15, 20, 0, {year}, false, 15},
        {"NaN focal", 2000, kNaN, 15, 20, 0, {focal}, false, 15},
        {"NaN outer", 2000, 150, 15, kNaN, 0, {outerLarge}, false, 15},
        {"NaN inner", 2000, 150, kNaN, 20, 0, {innerLarge}, false, std::numeric_limits<std::int32_t>::min()},
        {"infinite inner", 2000, 150, kInf, 20, 0, {innerLarge}, false, std::numeric_limits<std::int32_t>::max()},
        {"minus infinite outer", 2000, 150, 15, -kInf, 0, {outerSmall}, false, 15},
        {"huge year", 1e10, 150, 15, 20, 0, {year}, false, 15},
        {"huge negative focal", 2000, -1e10, 15, 20, 0, {focal}, false, 15},
        {"2^32 inner", 2000, 150, 4294967296.0, 20, 0, {innerLarge}, false, std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopeSettings = {};
        RecordingHost host;
        host.Set(c.year, c.focal, c.inner, c.outer, c.southern);
        ComputeReticle(host);
        EXPECT_EQ(host.messages, c.messages);
        EXPECT_EQ(host.closes, c.closes ? 1 : 0);
        EXPECT_EQ(ScopeSettings.innerDiameter, c.innerAfter);
        EXPECT_EQ(ScopeSettings.southern, c.southern);
        EXPECT_EQ(host.exchanges, 1);
        // Every run stores the limits and the pen factor, whatever the checks decide.
        EXPECT_EQ(ScopeSettings.penScale, 0.5);
        EXPECT_EQ(ScopeSettings.innerLimitHigh, 40.0);
        EXPECT_EQ(ScopeSettings.outerLimitLow, 0.0);
        EXPECT_EQ(ScopeSettings.outerLimitHigh, 40.0);
        EXPECT_EQ(ScopeSettings.magnification, 1);
        if (!c.closes) {
            EXPECT_EQ(ScopeSettings.innerLimitLow, 10.0);
        }
    }
}

TEST_F(ReticleRules, FieldsAreStoredTruncatedWhateverTheChecksSay)
{
    RecordingHost host;
    host.Set(2002.9, 150.99, 15.7, 20.2);
    ComputeReticle(host);
    EXPECT_EQ(ScopeSettings.year, 2002);
    EXPECT_EQ(ScopeSettings.focalLength, 150);
    EXPECT_EQ(ScopeSettings.innerDiameter, 15);
    EXPECT_EQ(ScopeSettings.outerDiameter, 20);

    // A refused run stores the new values too: the next repaint shows them.
    RecordingHost refused;
    refused.Set(2050.5, 600.4, 9.9, -7.8, 1);
    ComputeReticle(refused);
    EXPECT_EQ(refused.messages.size(), 4u);
    EXPECT_EQ(ScopeSettings.year, 2050);
    EXPECT_EQ(ScopeSettings.focalLength, 600);
    EXPECT_EQ(ScopeSettings.innerDiameter, 9);
    EXPECT_EQ(ScopeSettings.outerDiameter, -7);
    EXPECT_EQ(ScopeSettings.southern, 1);
}

TEST_F(ReticleRules, RequiredInnerDiameterAndTheStars)
{
    RecordingHost host;
    host.Set(2000, 300, 15, 20);
    ComputeReticle(host);
    EXPECT_NEAR(ScopeSettings.innerLimitLow, 16.5753, 0.5e-4);
    EXPECT_EQ(ScopeSettings.innerDiameter, 17);

    StarPlacement expected[4];
    ComputeStarOffsets(2000, 300, 1, 0, expected);
    double largest = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ScopeSettings.stars[i].x, expected[i].offset.x);
        EXPECT_EQ(ScopeSettings.stars[i].y, expected[i].offset.y);
        EXPECT_EQ(host.starRadius[i], expected[i].radius);
        largest = std::max(largest, expected[i].radius);
    }
    EXPECT_EQ(ScopeSettings.innerLimitLow, 2.0 * largest);

    // An inner diameter equal to the requirement is kept: only a smaller one is raised.
    ScopeSettings = {};
    RecordingHost exact;
    exact.Set(2000, 150, 10, 20);
    ComputeReticle(exact);
    EXPECT_NEAR(ScopeSettings.innerLimitLow, 9.0877, 0.5e-4);
    EXPECT_EQ(ScopeSettings.innerDiameter, 10);
}

TEST_F(ReticleRules, StarsSurviveARefusedRun)
{
    RecordingHost good;
    good.Set(2000, 150, 15, 20);
    ComputeReticle(good);
    const ScopeSettingsRecord before = ScopeSettings;

    RecordingHost bad;
    bad.Set(2050.5, 300, 15, 20, 1);
    ComputeReticle(bad);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ScopeSettings.stars[i].x, before.stars[i].x);
        EXPECT_EQ(ScopeSettings.stars[i].y, before.stars[i].y);
    }
    EXPECT_EQ(ScopeSettings.innerLimitLow, 10.0);
    EXPECT_EQ(ScopeSettings.focalLength, 300);
    EXPECT_EQ(bad.closes, 0);
}

// A refused field: the exchange fails, the run carries on with the values it has, and the
// closing exchange is left to the host (which fails again and keeps the dialog open).
TEST_F(ReticleRules, RefusedExchangeStillRunsTheChecks)
{
    RecordingHost host;
    host.exchangeSucceeds = false;
    host.Set(2000, 150, 15, 20);
    ComputeReticle(host);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.closes, 1);
    EXPECT_EQ(ScopeSettings.year, 2000);
}

TEST_F(ReticleRules, RecomputePathWorksOnTheStoredValues)
{
    RecordingHost dialog;
    dialog.Set(2050, 150, 15, 20);
    ComputeReticle(dialog);
    const ScopeSettingsRecord at2050 = ScopeSettings;

    // A step command took the year past its bound.
    RecordingHost stepper;
    stepper.Set(1999, 300, 12, 30);  // the windowless dialog's fields are never read
    ScopeSettings.year = 2051;
    ScopeSettings.recomputing = 1;
    ComputeReticle(stepper);
    EXPECT_EQ(stepper.messages, std::vector<std::string>{Box(M::kYearRange)});
    EXPECT_EQ(ScopeSettings.year, 2051);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ScopeSettings.stars[i].x, at2050.stars[i].x);
    EXPECT_EQ(ScopeSettings.innerLimitLow, 10.0);

    // Stepping back recomputes, without an exchange and without closing anything.
    ScopeSettings.year = 2050;
    stepper.messages.clear();
    ComputeReticle(stepper);
    EXPECT_TRUE(stepper.messages.empty());
    EXPECT_EQ(stepper.exchanges, 0);
    EXPECT_EQ(stepper.closes, 0);
    EXPECT_EQ(ScopeSettings.focalLength, 150);
    EXPECT_EQ(ScopeSettings.innerLimitLow, at2050.innerLimitLow);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ScopeSettings.stars[i].y, at2050.stars[i].y);

    // The recompute path raises the ring too, and checks the stored integers.
    ScopeSettings.year = 2000;
    ScopeSettings.focalLength = 300;
    ScopeSettings.innerDiameter = 16;
    ComputeReticle(stepper);
    EXPECT_EQ(stepper.messages, std::vector<std::string>{Box(M::kInnerAdjusted, M::kAdjustCaption)});
    EXPECT_EQ(ScopeSettings.innerDiameter, 17);
}

TEST(TruncateToInt32, TowardZeroAndSaturating)
{
    struct {
        double in;
        std::int32_t out;
    } const cases[] = {
        {2002.9, 2002}, {-0.5, 0}, {-2.9, -2}, {0.0, 0},
        {2147483647.9, 2147483647}, {-2147483648.9, -2147483647 - 1},
        {2147483648.0, 2147483647}, {-2147483649.0, -2147483647 - 1},
        {kInf, 2147483647}, {-kInf, -2147483647 - 1}, {kNaN, -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncateToInt32(c.in), c.out) << c.in;
}

}  // namespace
