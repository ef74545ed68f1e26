// The device context on a real image: 0.01 mm units with y up, the viewport and window
// origins, pen widths, white-filled circles and text on an opaque white cell of the asked size.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "CPainterDC.h"
#include "LabelFont.h"
#include "view_support.h"

namespace {

constexpr double kDpi = 254.0;  // 10 pixels per millimetre: 100 units are 10 pixels

class DeviceContext : public ::testing::Test {
protected:
    void SetUp() override
    {
        view_support::Application();
        m_image = QImage(600, 600, QImage::Format_RGB32);
        m_image.fill(QColor(128, 128, 128));
    }

    // Draws with the viewport origin at (100, 500) pixels and the window origin at (-1000, 0).
    void Draw(const std::function<void(CDC&)>& draw)
    {
        QPainter painter(&m_image);
        CPainterDC dc(painter, kDpi, kDpi);
        dc.SetMapMode(MM_HIMETRIC);
        dc.SetViewportOrg(100, 500);
        dc.SetWindowOrg(-1000, 0);
        draw(dc);
    }

    int Gray(int x, int y) const { return qGray(m_image.pixel(x, y)); }

    // The extent of the pixels of a given gray along a row or a column.
    std::pair<int, int> Extent(bool row, int index, int gray) const
    {
        int first = -1, last = -1;
        for (int i = 0; i < 600; ++i) {
            if ((row ? Gray(i, index) : Gray(index, i)) == gray) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        return {first, last};
    }

    QImage m_image;
};

// Logical (0, 0) with the window origin at (-1000, 0) lies 10 mm right of the viewport
// origin; y grows upward.
TEST_F(DeviceContext, HimetricMappingWithOrigins)
{
    Draw([](CDC& dc) {
        dc.SelectObject(CPen{0});
        dc.MoveTo(0, 0);
        dc.LineTo(0, 2000);  // 20 mm up from (200, 500)
    });
    EXPECT_EQ(Extent(false, 200, 0), std::make_pair(300, 500));
    EXPECT_EQ(Gray(199, 400), 128);
    EXPECT_EQ(Gray(201, 400), 128);
}

struct PenCase {
    int width;      // logical units
    int pixels;     // expected stroke across, at 10 px/mm
};

TEST_F(DeviceContext, PenWidthsAreLogicalUnits)
{
    for (const PenCase& c : {PenCase{0, 1}, PenCase{3, 1}, PenCase{50, 5}, PenCase{150, 15}}) {
        SCOPED_TRACE(c.width);
        SetUp();
        Draw([&](CDC& dc) {
            dc.SelectObject(CPen{c.width});
            dc.MoveTo(0, -1000);
            dc.LineTo(0, 1000);
        });
        int dark = 0;
        for (int x = 150; x < 250; ++x)
            dark += Gray(x, 500) < 64;
        EXPECT_NEAR(dark, c.pixels, 1);
    }
}

// Circles are filled white and cover what lies under them.
TEST_F(DeviceContext, CirclesAreFilledWhite)
{
    Draw([](CDC& dc) {
        dc.SelectObject(CPen{10});
        dc.Ellipse(-1500, 1500, 1500, -1500);  // 30 mm across about (200, 500)
    });
    EXPECT_EQ(Gray(200, 500), 255);
    EXPECT_EQ(Gray(200, 400), 255);
    EXPECT_EQ(Gray(40, 500), 128);
    const auto across = Extent(true, 500, 0);
    EXPECT_NEAR(across.second - across.first, 300, 2);
}

// The cell's top-left corner is the given point, its height the font's cell height; a doubled
// average width stretches the text to about twice its width.
TEST_F(DeviceContext, TextCellSizeAndStretch)
{
    int widths[2] = {};
    for (int i = 0; i < 2; ++i) {
        SetUp();
        Draw([&](CDC& dc) {
            dc.SelectObject(CFont{400, 150 * (i + 1), FW_SEMIBOLD, QStringLiteral("zudidire")});
            dc.TextOut(0, 1000, QStringLiteral("f150-I15-E20"));  // cell from (200, 400)
        });
        int top = -1, bottom = -1, left = 600, right = -1;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 600; ++x)
                if (Gray(x, y) != 128) {
                    top = top < 0 ? y : top;
                    bottom = y;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_EQ(top, 400);
        EXPECT_EQ(left, 200);
        EXPECT_NEAR(bottom - top + 1, 40, 1);  // 4 mm
        int black = 0;  // glyphs inside the white cell
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                black += Gray(x, y) < 64;
        EXPECT_GT(black, 200);
        widths[i] = right - left + 1;
    }
    EXPECT_NEAR(double(widths[1]) / widths[0], 2.0, 0.1);
}

// The label font's cell has the asked height on any device, the finest PNG's included: 0.9 mm
// is 680 pixels at 19200 dpi. The finest resolution comes first, as the face is measured once.
TEST(LabelFont, FitsItsCellAtEveryResolution)
{
    view_support::Application();
    for (const int dpi : {19200, 25400, 9600, 4800}) {
        SCOPED_TRACE(dpi);
        QImage device(1, 1, QImage::Format_Mono);
        device.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        device.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
        const double scale = dpi / kHimetricPerInch;
        const QFont font = FitLabelFont(CFont{90, 45, FW_SEMIBOLD, QStringLiteral("zudidire")}, scale, -scale, &device);
        const QFontMetricsF metrics(font, &device);
        EXPECT_NEAR(metrics.height() / (90 * scale), 1.0, 0.01);
        EXPECT_NEAR(metrics.averageCharWidth() / (45 * scale), 1.0, 0.02);
    }
}

}  // namespace
