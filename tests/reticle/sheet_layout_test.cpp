// The sheet's layout read exactly, and the reading of a run of years.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ReticleSheetLayout.h"
#include "YearRange.h"

namespace {

constexpr SheetPoint kCentre{3000, 3000};  // a single page's reticle centre, 30 mm in

std::vector<std::int32_t> Rings(std::size_t count, std::int32_t ring)
{
    return std::vector<std::int32_t>(count, ring);
}

TEST(SheetLayout, CellsPagesAndOffsetsFollowTheLargestRing)
{
    const struct {
        const char* name;
        std::vector<std::int32_t> rings;
        std::int32_t width, height;
        std::int32_t cellSide;
        int columns, rows, pages;
    } cases[] = {
        // A4 without margins: the grid starts 15 mm in; 6 cells of 30 mm across (up to 195
        // mm, 2 mm of mark to spare before 210), 9 down.
        {"ten of 20 mm on A4", Rings(10, 2000), 21000, 29700, 3000, 6, 9, 1},
        {"54 fill a page", Rings(54, 2000), 21000, 29700, 3000, 6, 9, 1},
        {"55 need a second", Rings(55, 2000), 21000, 29700, 3000, 6, 9, 2},
        {"two, a row of two", Rings(2, 2000), 21000, 29700, 3000, 2, 2, 1},
        // The largest ring sets every cell: 40 mm gives 50 mm cells from 5 mm in.
        {"mixed rings", {2000, 4000, 3000}, 21000, 29700, 5000, 3, 3, 1},
        {"40 mm rings on A4", Rings(13, 4000), 21000, 29700, 5000, 4, 5, 1},
        // A printer with 6.35 mm margins: 197.3 mm × 284.3 mm printable.
        {"margined printer", Rings(60, 2000), 19730, 28430, 3000, 6, 8, 2},
        // Just room for the marks beyond the last cell, and 0.01 mm short of it.
        {"exact fit", Rings(4, 2000), 1500 + 2 * 3000 + 200, 1500 + 3000 + 200, 3000, 2, 1, 2},
        {"0.01 mm short", Rings(4, 2000), 1500 + 2 * 3000 + 199, 1500 + 3000 + 200, 3000, 1, 1, 4},
        {"no room for one cell", Rings(3, 2000), 4600, 29700, 3000, 0, 0, 0},
        {"nothing to lay out", {}, 21000, 29700, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReticleSheetLayout layout = LayOutReticleSheet(c.rings, c.width, c.height, kCentre);
        EXPECT_EQ(layout.cellSide, c.cellSide);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(layout.rows, c.rows);
        EXPECT_EQ(layout.pageCount, c.pages);
        EXPECT_EQ(layout.cells.size(), c.pages == 0 ? 0 : c.rings.size());
        EXPECT_EQ(int(layout.cutMarks.size()), c.pages);
    }
}

TEST(SheetLayout, ReticlesGoRowByRowFromWhereASinglePageHasIt)
{
    const ReticleSheetLayout layout = LayOutReticleSheet(Rings(14, 2000), 21000, 29700, kCentre);
    ASSERT_EQ(layout.cells.size(), 14u);
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layout.cells[i].page, 0);
        EXPECT_EQ(layout.cells[i].offset, (SheetPoint{(i % 6) * 3000, (i / 6) * 3000}));
    }
    // A second page starts over at its top-left cell.
    const ReticleSheetLayout two = LayOutReticleSheet(Rings(56, 2000), 21000, 29700, kCentre);
    EXPECT_EQ(two.cells[53].page, 0);
    EXPECT_EQ(two.cells[53].offset, (SheetPoint{5 * 3000, 8 * 3000}));
    EXPECT_EQ(two.cells[54].page, 1);
    EXPECT_EQ(two.cells[54].offset, (SheetPoint{0, 0}));
    EXPECT_EQ(two.cells[55].offset, (SheetPoint{3000, 0}));
}

TEST(SheetLayout, CutMarksStandOnTheCornersOfTheCellsUsed)
{
    // Eight cells of 30 mm: a full row of six and two below; the grid starts at 15 mm.
    const ReticleSheetLayout layout = LayOutReticleSheet(Rings(8, 2000), 21000, 29700, kCentre);
    ASSERT_EQ(layout.cutMarks.size(), 1u);
    std::vector<SheetPoint> expected;
    for (int x = 0; x <= 6; ++x)
        expected.push_back({1500 + x * 3000, 1500});
    for (int x = 0; x <= 6; ++x)
        expected.push_back({1500 + x * 3000, 4500});
    for (int x = 0; x <= 2; ++x)
        expected.push_back({1500 + x * 3000, 7500});
    EXPECT_EQ(layout.cutMarks[0], expected);
}

TEST(SheetLayout, OneReticleIsTheSinglePage)
{
    // Whatever the area, even one too small for a cell with its marks.
    for (const std::int32_t width : {21000, 19730, 4000}) {
        const ReticleSheetLayout layout = LayOutReticleSheet({3500}, width, 29700, kCentre);
        EXPECT_EQ(layout.pageCount, 1);
        ASSERT_EQ(layout.cells.size(), 1u);
        EXPECT_EQ(layout.cells[0].offset, (SheetPoint{0, 0}));
        ASSERT_EQ(layout.cutMarks.size(), 1u);
        EXPECT_TRUE(layout.cutMarks[0].empty());
    }
}

TEST(SheetLayout, CellsTooLargeForTheSingleCentreStartAMarkFromTheEdge)
{
    // 100 mm rings: half a 110 mm cell is more than the 30 mm to the centre.
    const ReticleSheetLayout layout = LayOutReticleSheet(Rings(2, 10000), 21000, 29700, kCentre);
    EXPECT_EQ(layout.columns, 1);
    EXPECT_EQ(layout.rows, 2);
    ASSERT_EQ(layout.cells.size(), 2u);
    EXPECT_EQ(layout.cells[0].offset, (SheetPoint{200 + 5500 - 3000, 200 + 5500 - 3000}));
    EXPECT_EQ(layout.cutMarks[0].front(), (SheetPoint{200, 200}));
}

// A refusal's French sentence with its arguments put in, as the command line shows it untranslated.
std::string French(const YearRangeRefusal& refusal)
{
    if (refusal.text == nullptr)
        return {};
    std::string text = refusal.text;
    const std::string arguments[] = {refusal.typed, std::to_string(refusal.second), std::to_string(refusal.third)};
    for (int i = 0; i < 3; ++i)
        if (const std::size_t at = text.find("%" + std::to_string(i + 1)); at != std::string::npos)
            text.replace(at, 2, arguments[i]);
    return text;
}

TEST(YearRange, RunsAreReadAndBadOnesRefusedWithTheirReason)
{
    const struct {
        const char* text;
        bool accepted;
        YearRange range;
        const char* reasonHas;
    } cases[] = {
        {"2026-2035", true, {2026, 2035}, ""},
        {" 2026 - 2035\t", true, {2026, 2035}, ""},
        {"2030-2030", true, {2030, 2030}, ""},
        {"1900-2050", true, {1900, 2050}, ""},
        {"2035-2026", false, {}, "va à rebours\u00a0: écrivez d'abord la première, 2026-2035"},
        {"1899-1910", false, {}, "sort des années 1900 à 2050"},
        {"2040-2051", false, {}, "sort des années 1900 à 2050"},
        {"2026", false, {}, "n'est pas une suite d'années"},
        {"2026-", false, {}, "n'est pas une suite d'années"},
        {"-2026-2030", false, {}, "n'est pas une suite d'années"},
        {"2026.5-2030", false, {}, "n'est pas une suite d'années"},
        {"2026-2030-2031", false, {}, "n'est pas une suite d'années"},
        {"2026–2035", false, {}, "n'est pas une suite d'années"},  // an en dash
        {"99999999999-2030", false, {}, "n'est pas une suite d'années"},
        {"", false, {}, "n'est pas une suite d'années"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        YearRangeRefusal refusal;
        const std::optional<YearRange> range = ParseYearRange(c.text, &refusal);
        const std::string reason = French(refusal);
        ASSERT_EQ(range.has_value(), c.accepted) << reason;
        if (c.accepted) {
            EXPECT_EQ(*range, c.range);
            EXPECT_EQ(refusal.text, nullptr);
        } else {
            EXPECT_NE(reason.find(c.reasonHas), std::string::npos) << reason;
            EXPECT_NE(reason.find(std::string("«\u00a0") + c.text + "\u00a0»"), std::string::npos) << reason;
        }
    }
}

}  // namespace
