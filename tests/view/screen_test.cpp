// The view on screen: blank until the dialog was confirmed, the printing flag's round trip,
// the scroll sizes, and the screen pass measured in pixels at the screen's resolution.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <vector>

#include "ApplicationTables.h"
#include "CPrintInfo.h"
#include "CQuarnel1View.h"
#include "CRecordingDC.h"
#include "ResourceTables.h"
#include "ReticleDrawing.h"
#include "PrivateWaylandServer.h"
#include "ScreenViewport.h"
#include "view_support.h"

namespace {

using view_support::ComputeSettings;

class ViewScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        view_support::Application();
        AfxSetResourceTables(kApplicationTables);  // as the application object does
        ScopeSettings = {};
    }
};

std::size_t DrawnBy(CQuarnel1View& view)
{
    CRecordingDC dc;
    view.OnPrepareDC(&dc);
    view.OnDraw(&dc);
    return dc.Primitives().size();
}

// Whatever the settings hold, the view is blank until reticleReady is 1.
TEST_F(ViewScreen, BlankUntilTheDialogWasConfirmed)
{
    CQuarnel1View view;
    EXPECT_EQ(ScopeSettings.reticleReady, 0);
    EXPECT_EQ(DrawnBy(view), 0u);
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    EXPECT_EQ(DrawnBy(view), 0u);
    ScopeSettings.reticleReady = 2;
    EXPECT_EQ(DrawnBy(view), 0u);
    ScopeSettings.reticleReady = 1;
    EXPECT_GT(DrawnBy(view), 0u);

    // A new view starts blank again.
    CQuarnel1View second;
    EXPECT_EQ(DrawnBy(second), 0u);
}

struct FlagCase {
    int reticleReady;
    int printing;
    bool draws;
};

const FlagCase kFlags[] = {
    {1, 0, true},
    {1, 1, false},
    {1, 2, true},   // only a 1 keeps the screen pass off
    {0, 1, false},
    {0, 0, false},
};

// Every screen pass leaves printing at 0, whether it drew or not.
TEST_F(ViewScreen, PrintingFlagKeepsTheScreenPassOffAndIsCleared)
{
    CQuarnel1View view;
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    for (const FlagCase& c : kFlags) {
        ScopeSettings.reticleReady = c.reticleReady;
        ScopeSettings.printing = c.printing;
        EXPECT_EQ(DrawnBy(view) > 0, c.draws) << c.reticleReady << "/" << c.printing;
        EXPECT_EQ(ScopeSettings.printing, 0);
    }
}

// OnPrint draws the paper pass with printing set, then the base class's OnPrint calls OnDraw,
// which finds the flag, draws nothing and clears it: the page holds the paper pass alone.
TEST_F(ViewScreen, PrintRoundTripLeavesOnlyThePaperPass)
{
    CQuarnel1View view;
    view.OnInitialUpdate();
    for (int ready : {1, 0}) {
        ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
        ScopeSettings.reticleReady = ready;
        CRecordingDC printed;
        CPrintInfo info;
        view.OnPrepareDC(&printed, &info);
        view.OnPrint(&printed, &info);
        EXPECT_EQ(ScopeSettings.printing, 0);

        CRecordingDC paper;
        paper.SetMapMode(MM_HIMETRIC);
        DrawReticle(paper, kPaperDrawing, ScopeSettings);
        ASSERT_EQ(printed.Primitives().size(), paper.Primitives().size()) << "ready " << ready;
        for (std::size_t i = 0; i < paper.Primitives().size(); ++i) {
            EXPECT_EQ(printed.Primitives()[i].windowOrg, paper.Primitives()[i].windowOrg);
            EXPECT_EQ(printed.Primitives()[i].a, paper.Primitives()[i].a);
            EXPECT_EQ(printed.Primitives()[i].penWidth, paper.Primitives()[i].penWidth);
        }
        // After the page the screen draws again.
        EXPECT_EQ(DrawnBy(view) > 0, ready == 1);
    }
}

// The scrollable area is 255 × 303 mm at the screen's resolution; the viewport origin follows
// the scroll bars on screen and stays at the printable area's corner on paper.
TEST_F(ViewScreen, ScrollSizesAndViewportOrigin)
{
    CQuarnel1View view;
    view.resize(400, 300);
    view.OnInitialUpdate();
    view.show();
    QApplication::processEvents();

    const double dpiX = view.viewport()->physicalDpiX();
    const double dpiY = view.viewport()->physicalDpiY();
    auto px = [](double himetric, double dpi) { return int(std::lround(himetric * dpi / 2540.0)); };
    const QSize window = view.viewport()->size();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), px(25500, dpiX) - window.width());
    EXPECT_EQ(view.verticalScrollBar()->maximum(), px(30300, dpiY) - window.height());
    EXPECT_EQ(view.horizontalScrollBar()->pageStep(), px(12750, dpiX));
    EXPECT_EQ(view.verticalScrollBar()->pageStep(), px(15150, dpiY));
    EXPECT_EQ(view.horizontalScrollBar()->singleStep(), px(510, dpiX));
    EXPECT_EQ(view.verticalScrollBar()->singleStep(), px(606, dpiY));

    view.horizontalScrollBar()->setValue(37);
    view.verticalScrollBar()->setValue(91);
    CRecordingDC screen;
    view.OnPrepareDC(&screen);
    EXPECT_EQ(screen.GetMapMode(), MM_HIMETRIC);
    EXPECT_EQ(screen.GetViewportOrg(), QPoint(-37, -91));
    CRecordingDC paper;
    CPrintInfo info;
    view.OnPrepareDC(&paper, &info);
    EXPECT_EQ(paper.GetMapMode(), MM_HIMETRIC);
    EXPECT_EQ(paper.GetViewportOrg(), QPoint(0, 0));
}

// The screen pass as the window shows it: the outer ring's radius in pixels is 6⅔ times its
// size in millimetres at the screen's resolution, about the centre 131.50 mm right of and
// 160.65 mm below the area's corner (enlarged drawing units), moved by the scroll position.
TEST_F(ViewScreen, ScreenPassMeasuresSixAndTwoThirdsTimesTheRealSize)
{
    CQuarnel1View view;
    view.resize(950, 1080);  // shows the whole reticle and still scrolls a little
    view.OnInitialUpdate();
    view.show();
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    ScopeSettings.reticleReady = 1;

    const double dpi = view.viewport()->physicalDpiX();
    ASSERT_EQ(dpi, view.viewport()->physicalDpiY());
    const double pxPerUnit = dpi / 2540.0;
    for (const QPoint scroll : {QPoint(0, 0), QPoint(40, 25)}) {
        view.horizontalScrollBar()->setValue(scroll.x());
        view.verticalScrollBar()->setValue(scroll.y());
        ASSERT_EQ(view.GetScrollPosition(), scroll) << "the window is too large to scroll";
        const QImage shot = view.viewport()->grab().toImage();
        const auto m = view_support::MeasureRings(shot, 25.4);  // read in pixels
        ASSERT_TRUE(m.has_value());
        const double outer = 2 * 15 * (2000.0 / 3.0) * pxPerUnit;  // 30 mm ring, 6⅔ times
        const double inner = 2 * 6666 * pxPerUnit;
        EXPECT_NEAR(m->outerWidth, outer, 1.0);
        EXPECT_NEAR(m->outerHeight, outer, 1.0);
        EXPECT_NEAR(m->innerHeight, inner, 1.0);
        EXPECT_NEAR(m->centreX, 13150 * pxPerUnit - scroll.x(), 1.0);
        EXPECT_NEAR(m->centreY, 16065 * pxPerUnit - scroll.y(), 1.0);
        // Outside the rings the background is white.
        EXPECT_EQ(qGray(shot.pixel(2, 2)), 255);
    }
}


// Set in the copies of the test program that measure the view at one screen scale.
const char kScaleChildVariable[] = "QUARNEL_SCALE_CHILD";

// The 6⅔ times is a length on the glass: the same screen shows the 20 mm ring with the same
// device pixels at Qt's scale factors 1, 1.5 and 2 (a 4K screen at 100 %, 150 %, 200 %). The
// scale is fixed when the application starts, so each is measured in a copy of this test run at
// that scale, which prints the outer ring's width in device pixels and the screen's device
// pixels an inch.
TEST_F(ViewScreen, TheEnlargementIsALengthOnTheGlassAtEveryScale)
{
    if (qEnvironmentVariableIsSet(kScaleChildVariable)) {
        CQuarnel1View view;
        view.resize(900, 900);
        view.OnInitialUpdate();
        view.show();
        ASSERT_TRUE(ComputeSettings(2000, 150, 10, 20, false));
        ScopeSettings.reticleReady = 1;
        const QImage shot = view.viewport()->grab().toImage();
        const auto m = view_support::MeasureRings(shot, 25.4);
        ASSERT_TRUE(m.has_value());
        std::printf("outer=%.2f dpi=%.3f\n", m->outerWidth, ScreenScaleOf(*view.screen()).devicePixelsPerMm * 25.4);
        return;
    }
    std::vector<double> widths;
    for (const char* factor : {"1", "1.5", "2"}) {
        SCOPED_TRACE(factor);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kScaleChildVariable), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(factor));
        child.setProcessEnvironment(env);
        child.start(QString::fromLocal8Bit(::testing::internal::GetArgvs().front().c_str()),
                    {QStringLiteral("--gtest_filter=ViewScreen.TheEnlargementIsALengthOnTheGlassAtEveryScale")});
        ASSERT_TRUE(child.waitForFinished(20000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        ASSERT_EQ(child.exitCode(), 0) << out.toStdString();
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("outer=([0-9.]+) dpi=([0-9.]+)")).match(out);
        ASSERT_TRUE(match.hasMatch()) << out.toStdString();
        const double width = match.captured(1).toDouble();
        const double dpi = match.captured(2).toDouble();
        EXPECT_NEAR(width, 20 * (20.0 / 3.0) * dpi / 25.4, 1.5);  // the 20 mm ring, 6⅔ times
        std::printf("scale %s: the 20 mm ring is %.2f device pixels (%.3f dpi)\n", factor, width, dpi);
        widths.push_back(width);
    }
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_NEAR(widths[1], widths[0], 1.0);
    EXPECT_NEAR(widths[2], widths[0], 1.0);
}

// A screen that reports an implausible size (headless Weston says 1920 × 1080 mm for 1920 ×
// 1080 pixels, 25.4 dpi) is taken at 96 dpi, and said to be a guess.
TEST_F(ViewScreen, AScreenOfImplausibleSizeIsTakenAtTheUsualResolution)
{
    if (qEnvironmentVariableIsSet(kScaleChildVariable)) {
        ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
        const QScreen& screen = *QGuiApplication::primaryScreen();
        std::printf("mm=%.0fx%.0f guessed=%d\n", screen.physicalSize().width(), screen.physicalSize().height(),
                    ScreenScaleOf(screen).source == ScreenSizeSource::Guessed ? 1 : 0);
        CQuarnel1View view;
        view.resize(900, 900);
        view.OnInitialUpdate();
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ASSERT_TRUE(ComputeSettings(2000, 150, 10, 20, false));
        ScopeSettings.reticleReady = 1;
        const auto m = view_support::MeasureRings(view.viewport()->grab().toImage(), 25.4);
        ASSERT_TRUE(m.has_value());
        std::printf("outer=%.2f\n", m->outerWidth);
        return;
    }
    const PrivateWaylandServer compositor;
    if (compositor.Skipped())
        GTEST_SKIP() << "Weston is not installed";
    ASSERT_TRUE(compositor.Started()) << compositor.Failure().toStdString();
    QProcess child;
    QProcessEnvironment env = compositor.ClientEnvironment();
    env.insert(QString::fromLatin1(kScaleChildVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // The child test makes a runtime folder of its own: the socket is named by its whole path.
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), compositor.RuntimeFolder() + QLatin1Char('/') + PrivateWaylandServer::SocketName());
    child.setProcessEnvironment(env);
    child.start(QString::fromLocal8Bit(::testing::internal::GetArgvs().front().c_str()),
                {QStringLiteral("--gtest_filter=ViewScreen.AScreenOfImplausibleSizeIsTakenAtTheUsualResolution")});
    ASSERT_TRUE(child.waitForFinished(20000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput() + child.readAllStandardError());
    ASSERT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("guessed=1"))) << out.toStdString();
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("outer=([0-9.]+)")).match(out);
    ASSERT_TRUE(match.hasMatch()) << out.toStdString();
    EXPECT_NEAR(match.captured(1).toDouble(), 20 * (20.0 / 3.0) * 96 / 25.4, 1.5) << out.toStdString();
}

// Values stored saturated from absurd entries (the checks refused them, the view still shows
// what is stored) draw without overflow or hang: a ring far larger than the window fills it
// white, and the labels carry the stored numbers.
TEST_F(ViewScreen, ExtremeStoredValuesStillDraw)
{
    CQuarnel1View view;
    view.resize(400, 300);
    view.OnInitialUpdate();
    view.show();
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    ScopeSettings.outerDiameter = 2147483647;
    ScopeSettings.innerDiameter = -2147483647 - 1;
    ScopeSettings.focalLength = -2147483647 - 1;
    ScopeSettings.reticleReady = 1;

    CRecordingDC dc;
    view.OnPrepareDC(&dc);
    view.OnDraw(&dc);
    ASSERT_FALSE(dc.Primitives().empty());
    EXPECT_EQ(dc.Primitives()[0].b.x(), 2147483647);  // the ring's radius, saturated
    EXPECT_EQ(dc.Primitives()[1].a.x(), 2147483647);  // -Ri for a negative Ri
    bool label = false;
    for (const auto& p : dc.Primitives())
        label = label || p.text == QStringLiteral("f-2147483648-I-2147483648-E2147483647");
    EXPECT_TRUE(label);

    const QImage shot = view.viewport()->grab().toImage();
    EXPECT_EQ(qGray(shot.pixel(5, 5)), 255);
}

}  // namespace
