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
#include "TruncateToInt32.h"
#include "scope_settings_compare.h"

namespace {

namespace M = ReticleMessages;

// The messages of a run as "caption: text", in the order they are shown.
std::vector<std::string> Shown(const ReticleOutcome& outcome)
{
    // Built as strings so that the lists compare by their characters rather than by pointers, and
    // a failed check prints the messages in full.
    std::vector<std::string> shown;
    for (const ReticleMessage& message : outcome.messages)
        shown.push_back(std::string(message.caption) + ": " + message.text);
    return shown;
}

// The arguments run year, focal length, inner, outer, which is not the order of the members.
// Naming the members keeps the four doubles from being swapped without the compiler noticing.
ReticleFields Fields(double year, double focal, double inner, double outer, int southern = 0)
{
    return {.m_year = year, .m_outerDiameter = outer, .m_focalLength = focal, .m_innerDiameter = inner,
            .m_southern = southern};
}

// The dialog's path, stored as its adapter stores it.
ReticleOutcome RunFields(const ReticleFields& fields)
{
    // The returned record is stored whether or not the run completed. That is harmless after a
    // refusal, because a refused run returns the record it was given.
    ReticleOutcome outcome = ComputeReticleFromFields(ScopeSettings, fields);
    ScopeSettings = outcome.settings;
    return outcome;
}

// Takes no values of its own: a test writes them into ScopeSettings first, as a step command does.
ReticleOutcome RunStored()
{
    ReticleOutcome outcome = ComputeReticleFromSettings(ScopeSettings);
    ScopeSettings = outcome.settings;
    return outcome;
}

// Has to build the same "caption: text" form as Shown, since the two are compared as strings.
std::string Box(const char* text, const char* caption = M::kCaption)
{
    return std::string(caption) + ": " + text;
}

// ScopeSettings is shared by the whole program, so it is cleared before each test; otherwise a
// test would start from the values and stars the one before it left.
class ReticleRules : public ::testing::Test {
protected:
    void SetUp() override { ScopeSettings = {}; }
};

// NaN compares false with every number, so a check that only asks whether a value lies beyond a
// limit would let it through. The NaN rows below require a refusal, and for the two diameters the
// "too large" message.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The rows are filled by position, with the four doubles in the order that Fields takes them.
struct Case {
    const char* what;
    double year, focal, inner, outer;
    int southern;
    std::vector<std::string> messages;  // in the order shown
    bool closes;
    int innerAfter;                     // innerDiameter in the settings after a completed run
};

TEST_F(ReticleRules, DialogPathChecksAndMessages)
{
    const std::string missing = Box(M::kMissingData), focal = Box(M::kFocalRange), year = Box(M::kYearRange),
                      outerLarge = Box(M::kOuterTooLarge), outerSmall = Box(M::kOuterTooSmall),
                      innerLarge = Box(M::kInnerTooLarge), innerSmall = Box(M::kInnerTooSmall),
                      adjusted = Box(M::kInnerAdjusted, M::kAdjustCaption);
    // The check for missing data looks at truncated values, so 0.5 counts as 0, and it ends the
    // run before the ranges are looked at: all zeros give one message though year 0 is out of
    // range too. The range checks use the values as typed: focal length 600.4 is refused although
    // it truncates to 600, which passes. They all run, and report in the order focal length, year,
    // outer, inner.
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
        // Flags and a star that are not zero make it visible if a run clears or replaces what it
        // should carry through.
        ScopeSettingsRecord before{};
        before.reticleReady = 1;
        before.printing = 1;
        before.stars[2] = {5.0, 6.0};
        const ReticleOutcome outcome = ComputeReticleFromFields(before, Fields(c.year, c.focal, c.inner, c.outer, c.southern));
        const ScopeSettingsRecord& s = outcome.settings;
        // Compares the whole list, so an extra message or a changed order fails as well.
        EXPECT_EQ(Shown(outcome), c.messages);
        // A message does not by itself mean a refusal: with focal length 600 the ring is raised
        // from 15 to 32, the user is told, and the run still completes.
        EXPECT_EQ(outcome.completed, c.closes);
        // The flags are the caller's: carried through as they were.
        EXPECT_EQ(s.reticleReady, 1);
        EXPECT_EQ(s.recomputing, 0);
        EXPECT_EQ(s.printing, 1);
        if (!c.closes) {
            // A refused run gives back the record it was given, every field of it.
            EXPECT_TRUE(SameSettings(s, before));
            // The checks below describe a completed run; the record of a refused one has just been
            // compared in full.
            continue;
        }
        EXPECT_EQ(s.innerDiameter, c.innerAfter);
        EXPECT_EQ(s.southern, c.southern);
        // A completed run stores the limits and the pen factor.
        EXPECT_EQ(s.penScale, 0.5);
        // The upper limits are inclusive: 40 passes in the rows above, while 40.5 for the inner
        // and 40.2 for the outer diameter are refused. An outer diameter of 0.5 lies above its
        // lower limit of 0 and is stopped only by the check for missing data.
        EXPECT_EQ(s.innerLimitHigh, 40.0);
        EXPECT_EQ(s.outerLimitLow, 0.0);
        EXPECT_EQ(s.outerLimitHigh, 40.0);
        EXPECT_EQ(s.magnification, 1);
        // The record it was given is left as it was.
        EXPECT_EQ(before.penScale, 0.0);
        EXPECT_EQ(before.innerDiameter, 0);
    }
}

TEST_F(ReticleRules, DefaultsAreTheDialogsOpeningValues)
{
    // The year is passed in, so the test can use a fixed one within 1900 to 2050 and does not
    // depend on the clock.
    const ReticleFields d = DefaultReticleFields(2031);
    EXPECT_EQ(d.m_year, 2031.0);
    EXPECT_EQ(d.m_focalLength, 150.0);
    EXPECT_EQ(d.m_innerDiameter, 15.0);
    EXPECT_EQ(d.m_outerDiameter, 20.0);
    EXPECT_EQ(d.m_southern, 0);
    const ReticleOutcome outcome = ComputeReticleFromFields(ScopeSettings, d);
    EXPECT_TRUE(outcome.completed) << "the defaults pass the checks";
    EXPECT_TRUE(outcome.messages.empty());
}

TEST_F(ReticleRules, FieldsAreStoredTruncatedByACompletedRunOnly)
{
    // Each value is within its range before truncation, so the run completes and the fractions are
    // simply dropped: 15.7 becomes 15, not 16.
    RunFields(Fields(2002.9, 150.99, 15.7, 20.2));
    EXPECT_EQ(ScopeSettings.year, 2002);
    EXPECT_EQ(ScopeSettings.focalLength, 150);
    EXPECT_EQ(ScopeSettings.innerDiameter, 15);
    EXPECT_EQ(ScopeSettings.outerDiameter, 20);

    // A refused run stores none of its values: the next repaint shows the last completed run.
    const ScopeSettingsRecord before = ScopeSettings;
    // Each of the four values breaks its own range. The outer diameter -7.8 truncates to -7, not
    // to 0, so the check for missing data does not cut the run short and all four messages appear.
    const ReticleOutcome refused = RunFields(Fields(2050.5, 600.4, 9.9, -7.8, 1));
    EXPECT_EQ(refused.messages.size(), 4u);
    EXPECT_TRUE(SameSettings(ScopeSettings, before));
}

TEST_F(ReticleRules, RequiredInnerDiameterAndTheStars)
{
    const ReticleOutcome outcome = RunFields(Fields(2000, 300, 15, 20));
    // The expected figure has four decimals, so the tolerance is half a unit of the last one.
    EXPECT_NEAR(ScopeSettings.innerLimitLow, 16.5753, 0.5e-4);
    EXPECT_EQ(ScopeSettings.innerDiameter, 17);

    StarPlacement expected[4];
    // The same function called directly with the same year and focal length. The run must pass its
    // results on untouched, which is why the comparisons below are exact.
    ComputeStarOffsets(2000, 300, 1, 0, expected);
    double largest = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ScopeSettings.stars[i].x, expected[i].offset.x);
        EXPECT_EQ(ScopeSettings.stars[i].y, expected[i].offset.y);
        EXPECT_EQ(outcome.placements[i].radius, expected[i].radius);
        EXPECT_EQ(outcome.placements[i].rightAscensionHours, expected[i].rightAscensionHours);
        EXPECT_EQ(outcome.placements[i].distance, expected[i].distance);
        largest = std::max(largest, expected[i].radius);
    }
    // The ring must enclose the star farthest from the centre, so its smallest diameter is twice
    // the largest radius: about 2 × 8.2877 = 16.5753 here. The 15 asked for is too small and
    // becomes 17. Doubling a double is exact, so no tolerance is needed.
    EXPECT_EQ(ScopeSettings.innerLimitLow, 2.0 * largest);

    // An inner diameter equal to the requirement is kept: only a smaller one is raised.
    ScopeSettings = {};
    RunFields(Fields(2000, 150, 10, 20));
    EXPECT_NEAR(ScopeSettings.innerLimitLow, 9.0877, 0.5e-4);
    EXPECT_EQ(ScopeSettings.innerDiameter, 10);
}

TEST_F(ReticleRules, StarsSurviveARefusedRun)
{
    RunFields(Fields(2000, 150, 15, 20));
    const ScopeSettingsRecord before = ScopeSettings;

    // Only the year is out of range. Focal length 300 and the other hemisphere would both move the
    // stars if the run computed them before checking, or stored them in spite of the refusal.
    const ReticleOutcome bad = RunFields(Fields(2050.5, 300, 15, 20, 1));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ScopeSettings.stars[i].x, before.stars[i].x);
        EXPECT_EQ(ScopeSettings.stars[i].y, before.stars[i].y);
    }
    EXPECT_EQ(ScopeSettings.innerLimitLow, before.innerLimitLow);
    EXPECT_EQ(ScopeSettings.focalLength, 150);
    EXPECT_FALSE(bad.completed);
    // The record keeps the old stars, but the outcome's own placements stay at zero; code that
    // uses them has to look at completed first.
    for (const StarPlacement& placement : bad.placements)
        EXPECT_EQ(placement.radius, 0.0) << "a refused run places no star";
}

TEST_F(ReticleRules, RecomputePathWorksOnTheStoredValues)
{
    RunFields(Fields(2050, 150, 15, 20));
    const ScopeSettingsRecord at2050 = ScopeSettings;

    // A step command took the year past its bound.
    ScopeSettings.year = 2051;
    // The caller sets this flag and the caller clears it: it is still 1 after the run.
    ScopeSettings.recomputing = 1;
    ReticleOutcome outcome = RunStored();
    EXPECT_EQ(Shown(outcome), std::vector<std::string>{Box(M::kYearRange)});
    EXPECT_FALSE(outcome.completed);
    // On this path the refused value was already in the record, so it stays there. The year
    // remains 2051 beside the stars of 2050 until another step brings it back into range.
    EXPECT_EQ(ScopeSettings.year, 2051);
    EXPECT_EQ(ScopeSettings.recomputing, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ScopeSettings.stars[i].x, at2050.stars[i].x);
    EXPECT_EQ(ScopeSettings.innerLimitLow, at2050.innerLimitLow) << "the record given comes back as it was";

    // Stepping back recomputes.
    ScopeSettings.year = 2050;
    outcome = RunStored();
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(ScopeSettings.focalLength, 150);
    // The same inputs must give the very same doubles, so going out of range and back leaves no
    // trace in the limit or the stars.
    EXPECT_EQ(ScopeSettings.innerLimitLow, at2050.innerLimitLow);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ScopeSettings.stars[i].y, at2050.stars[i].y);

    // The recompute path raises the ring too, and checks the stored integers.
    ScopeSettings.year = 2000;
    ScopeSettings.focalLength = 300;
    // 16 is within the allowed 10 to 40 but below the 16.5753 that this year and focal length
    // need, so it is raised instead of refused.
    ScopeSettings.innerDiameter = 16;
    outcome = RunStored();
    EXPECT_EQ(Shown(outcome), std::vector<std::string>{Box(M::kInnerAdjusted, M::kAdjustCaption)});
    EXPECT_EQ(ScopeSettings.innerDiameter, 17);

    // Stored values out of every range: all the range messages, in order, and no stars.
    ScopeSettings.year = 3000;
    ScopeSettings.focalLength = 50;
    ScopeSettings.innerDiameter = 5;
    ScopeSettings.outerDiameter = 41;
    outcome = RunStored();
    // The order is that of the checks, the same as on the dialog's path, and not the order in
    // which the values were set above.
    EXPECT_EQ(Shown(outcome), (std::vector<std::string>{Box(M::kFocalRange), Box(M::kYearRange),
                                                        Box(M::kOuterTooLarge), Box(M::kInnerTooSmall)}));
    EXPECT_EQ(ScopeSettings.year, 3000);
}

TEST(TruncateToInt32, TowardZeroAndSaturating)
{
    // The lowest value is written as a subtraction because 2147483648 does not fit an int, and the
    // minus sign is applied only after the number is read.
    constexpr std::int32_t kMin = -2147483647 - 1, kMax = 2147483647;
    struct {
        double in;
        std::int32_t out;          // the whole range
        // The lowest int32 has no positive counterpart, so negating it overflows. With the lower
        // bound raised by one, every result can be negated: -2147483648.9 gives -2147483647
        // instead of -2147483648.
        std::int32_t outNegatable; // with low = -INT32_MAX, as the drawing asks
    } const cases[] = {
        {2002.9, 2002, 2002}, {-0.5, 0, 0}, {-2.9, -2, -2}, {0.0, 0, 0},
        {2147483647.9, kMax, kMax}, {-2147483647.5, -kMax, -kMax}, {-2147483648.9, kMin, -kMax},
        {2147483648.0, kMax, kMax}, {-2147483649.0, kMin, -kMax},
        {kInf, kMax, kMax}, {-kInf, kMin, -kMax}, {kNaN, kMin, -kMax},
    };
    // NaN gives the lower bound in both forms. As that is never 0, a NaN in the dialog is not
    // taken for missing data and goes on to be refused by its range.
    for (const auto& c : cases) {
        EXPECT_EQ(TruncateToInt32(c.in), c.out) << c.in;
        EXPECT_EQ(TruncateToInt32(c.in, -kMax), c.outNegatable) << c.in;
    }
}

}  // namespace
