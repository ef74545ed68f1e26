// The window of the stars' current places, in the running program: its menu, its place kept in
// the settings file, its instant, its values, and its drawing measured on a rendered image.

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numbers>
#include <vector>

#include "CGpsPlaceCtrl.h"
#include "CHelpWindow.h"
#include "CNightViewCtrl.h"
#include "CSkyReticleCtrl.h"
#include "CSkyWnd.h"
#include "ComputeSkyPosition.h"
#include "PrivateGpsd.h"
#include "PrivateXServer.h"
#include "NightVision.h"
#include "ProfileSettings.h"
#include "ResourceIds.h"
#include "ResourceTables.h"
#include "ScopeSettings.h"
#include "SkyInstant.h"
#include "shell_test_support.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace shell_test;

namespace {

constexpr double kDeg = std::numbers::pi / 180;
// Central European time with its summer time, as a POSIX rule: no time-zone files needed.
const char kParisZone[] = "CET-1CEST,M3.5.0,M10.5.0/3";
// Set in the copy of the test program that runs on a private X server.
const char kXChildVariable[] = "QUARNEL_SKY_WINDOW_X_CHILD";

class SkyWindowTest : public ShellTest {
protected:
    void SetUp() override
    {
        m_zone.emplace(kParisZone);
        ShellTest::SetUp();
    }

    void TearDown() override
    {
        ShellTest::TearDown();
        ScopeSettings = ScopeSettingsRecord{};
    }

    // The settings file holds a place before the program starts.
    void StartAt(const char* longitude, const char* latitude)
    {
        ASSERT_TRUE(QDir().mkpath(ConfigPath()));
        QFile file(ProfilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Lieu]\nLongitude=%1\nLatitude=%2\n").arg(longitude, latitude).toUtf8());
        file.close();
        ASSERT_TRUE(Start({QStringLiteral("-Embedding")}));
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    }

    // "Ciel" > "Position actuelle…".
    static CSkyWnd* OpenSkyWindow()
    {
        QMenu* sky = Popup(QStringLiteral("&Ciel"));
        EXPECT_NE(sky, nullptr);
        if (sky == nullptr)
            return nullptr;
        sky->actions().at(0)->trigger();
        QCoreApplication::processEvents();
        return Frame()->findChild<CSkyWnd*>();
    }

    // A northern reticle confirmed, seen from Paris.
    CSkyWnd* ReadyWindow()
    {
        StartAt("2.35", "48.85");
        ConfirmParameters();
        return OpenSkyWindow();
    }

    static void ConfirmParameters()
    {
        OnNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
        Frame()->FindCommandAction(ID_PARAMETERS)->trigger();
        ASSERT_EQ(ScopeSettings.reticleReady, 1);
    }

    template <typename T>
    static T* Child(QWidget* window, const char* name)
    {
        return window->findChild<T*>(QLatin1String(name));
    }

    static QString Value(QWidget* window, const char* name) { return Child<QLabel>(window, name)->text(); }

    // A fixed instant, set as the user sets it: local time in the date and time field.
    static void ChooseInstant(CSkyWnd* window, const QDateTime& local)
    {
        Child<QRadioButton>(window, "chosen")->setChecked(true);
        Child<QDateTimeEdit>(window, "dateTime")->setDateTime(local);
    }

    // Paris's time until the test is done; then the zone as it was.
    std::optional<ScopedTimeZone> m_zone;
};

TEST_F(SkyWindowTest, CielIsAPopupAfterQuarnelWithItsItemsAndTheirTexts)
{
    StartAt("2.35", "48.85");
    QStringList bar;
    for (QAction* action : Frame()->menuBar()->actions())
        bar << action->text();
    EXPECT_EQ(bar, (QStringList{"&Fichier", "Quarnel", "&Ciel", "&?"}));
    QMenu* sky = Popup(QStringLiteral("&Ciel"));
    ASSERT_NE(sky, nullptr);
    ASSERT_EQ(sky->actions().size(), 2);
    QAction* item = sky->actions().at(0);
    EXPECT_EQ(item->text(), QStringLiteral("&Position actuelle…"));
    EXPECT_EQ(item->data().toUInt(), ID_SKY_POSITION);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->statusTip(), CommandPrompt(ID_SKY_POSITION));
    EXPECT_FALSE(item->statusTip().isEmpty());
    EXPECT_EQ(item->toolTip(), QStringLiteral("Position actuelle des étoiles"));
    QAction* night = sky->actions().at(1);
    EXPECT_EQ(night->data().toUInt(), ID_NIGHT_VISION);
    EXPECT_TRUE(night->isEnabled());
    EXPECT_EQ(night->toolTip(), QStringLiteral("Vision nocturne"));
    EXPECT_TRUE(night->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+R"))));
}

TEST_F(SkyWindowTest, OpensOneNonModalWindowThatSaysWhatIsMissingBeforeTheParameters)
{
    StartAt("2.35", "48.85");
    CSkyWnd* window = OpenSkyWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Position actuelle des étoiles"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(OpenSkyWindow(), window);
    EXPECT_EQ(Frame()->findChildren<CSkyWnd*>().size(), 1);

    auto* reticle = Child<CSkyReticleCtrl>(window, "reticle");
    EXPECT_TRUE(reticle->Message().contains(QStringLiteral("Aucun réticule")));
    EXPECT_TRUE(reticle->Message().contains(QStringLiteral("«\u00a0Quarnel\u00a0»")));
    EXPECT_EQ(Value(window, "clock"), QStringLiteral("—"));
    // The sky itself needs no reticle.
    EXPECT_NE(Value(window, "siderealTime"), QStringLiteral("—"));

    // The main window stays usable beside it; once the parameters are confirmed, it draws.
    ConfirmParameters();
    window->Refresh();
    EXPECT_TRUE(reticle->Message().isEmpty());
    EXPECT_NE(Value(window, "clock"), QStringLiteral("—"));
}

TEST_F(SkyWindowTest, ThePlaceComesFromTheSettingsFileAndGoesBackToIt)
{
    StartAt("-70.4", "-24.6");
    CSkyWnd* window = OpenSkyWindow();
    ASSERT_NE(window, nullptr);
    auto* longitude = Child<QLineEdit>(window, "longitude");
    auto* latitude = Child<QLineEdit>(window, "latitude");
    EXPECT_EQ(longitude->text(), QStringLiteral("-70.4"));
    EXPECT_EQ(latitude->text(), QStringLiteral("-24.6"));

    longitude->setText(QStringLiteral(" 2.350 "));
    emit longitude->editingFinished();
    EXPECT_EQ(GetProfileString(QStringLiteral("Lieu"), QStringLiteral("Longitude")), QStringLiteral("2.35"));
    // What is not a number is said and not kept.
    latitude->setText(QStringLiteral("48°51'"));
    emit latitude->editingFinished();
    EXPECT_TRUE(Value(window, "message").contains(QStringLiteral("latitude n'est pas un nombre")));
    EXPECT_EQ(GetProfileString(QStringLiteral("Lieu"), QStringLiteral("Latitude")), QStringLiteral("-24.6"));
    // A decimal comma, as French writes it, is a number; the file keeps it with a point.
    latitude->setText(QStringLiteral("-24,625"));
    emit latitude->editingFinished();
    EXPECT_FALSE(Value(window, "message").contains(QStringLiteral("n'est pas un nombre"))) << Value(window, "message").toStdString();
    EXPECT_EQ(GetProfileString(QStringLiteral("Lieu"), QStringLiteral("Latitude")), QStringLiteral("-24.625"));
    // Nor is a number past the doubles' range, which would come back as "inf", no number.
    longitude->setText(QStringLiteral("1") + QString(400, QLatin1Char('0')));
    emit longitude->editingFinished();
    EXPECT_EQ(GetProfileString(QStringLiteral("Lieu"), QStringLiteral("Longitude")), QStringLiteral("2.35"));
    latitude->setText(QStringLiteral("48.85"));
    window->close();
    EXPECT_EQ(GetProfileString(QStringLiteral("Lieu"), QStringLiteral("Latitude")), QStringLiteral("48.85"));
}

TEST_F(SkyWindowTest, ParisOnTheSolsticeEveningShowsTheCommandLinesValues)
{
    CSkyWnd* window = ReadyWindow();
    ASSERT_NE(window, nullptr);
    ChooseInstant(window, QDateTime(QDate(2026, 12, 22), QTime(21, 30)));

    SkyPosition sky{};
    ASSERT_GE(ComputeSkyPosition({2026, 12, 22, 20, 30, 0.0}, 2.35, 48.85, 0, ScopeSettings.stars, 150, kStandardAir, &sky), 0);
    EXPECT_EQ(Value(window, "utc"), QStringLiteral("22/12/2026 20:30:00 TU"));
    EXPECT_EQ(Value(window, "clock"),
              QStringLiteral("%1 (%2°)").arg(QLatin1String(sky.stars[0].clock), QLocale().toString(sky.stars[0].scopeAngleDegrees, 'f', 1)));
    EXPECT_EQ(Child<CSkyReticleCtrl>(window, "reticle")->Rotation(), sky.patternRotationDegrees);
    EXPECT_EQ(Value(window, "poleAltitude"), QStringLiteral("48,85°"));
    EXPECT_EQ(Value(window, "refraction"), QStringLiteral("0,83′"));
    EXPECT_TRUE(Value(window, "siderealTime").startsWith(QStringLiteral("2\u00a0h 45\u00a0min ")));
    EXPECT_TRUE(Value(window, "hourAngle").startsWith(QStringLiteral("23\u00a0h ")));
}

// The telescope's zone, the air, the far reticle and the night ahead, as the user sets them.
TEST_F(SkyWindowTest, TheZoneTheAirAndTheNight)
{
    CSkyWnd* window = ReadyWindow();
    ASSERT_NE(window, nullptr);
    ChooseInstant(window, QDateTime(QDate(2026, 12, 22), QTime(15, 30)));
    auto* zone = Child<QComboBox>(window, "zone");
    zone->setCurrentIndex(zone->findData(QStringLiteral("America/New_York")));
    EXPECT_EQ(Value(window, "utc"), QStringLiteral("22/12/2026 20:30:00 TU"));

    SkyPosition sky{};
    const SkyAir cold{1040, -20};
    ASSERT_GE(ComputeSkyPosition({2026, 12, 22, 20, 30, 0.0}, 2.35, 48.85, 0, ScopeSettings.stars, 150, cold, &sky), 0);
    Child<QLineEdit>(window, "temperature")->setText(QStringLiteral("-20"));
    Child<QLineEdit>(window, "pressure")->setText(QStringLiteral("1040"));
    EXPECT_EQ(Value(window, "refraction"), QLocale().toString(sky.refractionArcmin, 'f', 2) + QStringLiteral("′"));
    EXPECT_TRUE(Value(window, "observed").contains(QLocale().toString(sky.observedDistanceArcmin, 'f', 2)));
    Child<QLineEdit>(window, "pressure")->setText(QStringLiteral("200"));
    EXPECT_TRUE(Child<CSkyReticleCtrl>(window, "reticle")->Message().contains(QStringLiteral("300 et 1100 hPa")));
    Child<QLineEdit>(window, "pressure")->setText(QStringLiteral("1040"));

    // Twelve hours every 15 minutes from the instant, on New York's clock.
    auto* night = Child<QTableWidget>(window, "night");
    ASSERT_EQ(night->rowCount(), 49);
    EXPECT_EQ(night->item(0, 0)->text(), QStringLiteral("15:30"));
    EXPECT_EQ(night->item(48, 0)->text(), QStringLiteral("03:30"));
    EXPECT_EQ(night->item(0, 1)->text(), QLatin1String(sky.stars[0].clock));
    EXPECT_EQ(night->item(0, 3)->text(), QLocale().toString(sky.stars[0].altitudeDegrees, 'f', 2) + QStringLiteral("°"));
    // A night of another time has no row marked as now.
    for (int i = 0; i < night->rowCount(); ++i)
        EXPECT_FALSE(night->item(i, 0)->text().startsWith(QStringLiteral("▶"))) << i;
    Child<QRadioButton>(window, "now")->setChecked(true);
    int marked = 0;
    for (int i = 0; i < night->rowCount(); ++i)
        marked += night->item(i, 0)->text().startsWith(QStringLiteral("▶")) ? 1 : 0;
    EXPECT_EQ(marked, 1);

    // A reticle made for a year far from the instant says how far the pole star has gone.
    EXPECT_FALSE(Value(window, "message").contains(QStringLiteral("Le réticule est celui de")));
    ChooseInstant(window, QDateTime(QDate(2023, 12, 22), QTime(15, 30)));
    EXPECT_TRUE(Value(window, "message").contains(QStringLiteral("Le réticule est celui de %1\u00a0; l'étoile polaire s'en écarte de ").arg(ScopeSettings.year)))
        << Value(window, "message").toStdString();
}

// Never typed, the place is that of the machine's time zone, said beside the fields and not
// kept; typed, it is kept.
TEST_F(SkyWindowTest, ThePlaceOfTheMachinesZoneUntilOneIsTyped)
{
    m_zone.emplace("Europe/Paris");
    ASSERT_TRUE(Start({QStringLiteral("-Embedding")}));
    CSkyWnd* window = OpenSkyWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Child<QLineEdit>(window, "longitude")->text(), QStringLiteral("2.33"));
    EXPECT_EQ(Child<QLineEdit>(window, "latitude")->text(), QStringLiteral("48.87"));
    EXPECT_TRUE(Child<QLabel>(window, "placeSource")->text().contains(QStringLiteral("Europe/Paris")));
    window->hide();
    EXPECT_TRUE(GetProfileString(QStringLiteral("Lieu"), QStringLiteral("Longitude")).isEmpty());

    window->show();
    auto* longitude = Child<QLineEdit>(window, "longitude");
    longitude->selectAll();
    QTest::keyClicks(longitude, QStringLiteral("2.35"));
    EXPECT_TRUE(Child<QLabel>(window, "placeSource")->text().isEmpty());
    window->hide();
    EXPECT_EQ(GetProfileString(QStringLiteral("Lieu"), QStringLiteral("Longitude")), QStringLiteral("2.35"));
    EXPECT_EQ(GetProfileString(QStringLiteral("Lieu"), QStringLiteral("Latitude")), QStringLiteral("48.87"));
}

// Night vision from the menu's key, on screen only, kept in the settings file.
TEST_F(SkyWindowTest, NightVisionTurnsTheScreenRedOnBlack)
{
    CSkyWnd* window = ReadyWindow();
    ASSERT_NE(window, nullptr);
    auto* reticle = Child<CSkyReticleCtrl>(window, "reticle");
    const QColor before = reticle->grab().toImage().pixelColor(2, 2);
    EXPECT_EQ(before, QColor(Qt::white));
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
    const QImage night = reticle->grab().toImage();
    EXPECT_EQ(night.pixelColor(2, 2), QColor(Qt::black));
    // Every pixel is black or a red: no green nor blue light left.
    int reds = 0;
    for (int y = 0; y < night.height(); y += 3)
        for (int x = 0; x < night.width(); x += 3) {
            const QColor c = night.pixelColor(x, y);
            EXPECT_EQ(c.green() + c.blue(), 0) << x << "," << y;
            reds += c.red() > 60 ? 1 : 0;
        }
    EXPECT_GT(reds, 50);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(GetProfileString(QStringLiteral("Affichage"), QStringLiteral("VisionNocturne")), QStringLiteral("1"));
    // The main view too; the printed page is drawn as always (the print tests hold it).
    auto* view = Frame()->findChild<QAbstractScrollArea*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->viewport()->grab().toImage().pixelColor(2, 2), QColor(Qt::black));
    Frame()->FindCommandAction(ID_NIGHT_VISION)->trigger();
    EXPECT_EQ(reticle->grab().toImage().pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(view->viewport()->grab().toImage().pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(GetProfileString(QStringLiteral("Affichage"), QStringLiteral("VisionNocturne")), QStringLiteral("0"));
}

// The window's command line asks for night vision with --night.
TEST_F(SkyWindowTest, NightFromTheCommandLine)
{
    ASSERT_TRUE(Start({QStringLiteral("--night"), QStringLiteral("-Embedding")}));
    auto* view = Frame()->findChild<QAbstractScrollArea*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->viewport()->grab().toImage().pixelColor(2, 2), QColor(Qt::black));
    EXPECT_EQ(GetProfileString(QStringLiteral("Affichage"), QStringLiteral("VisionNocturne")), QStringLiteral("1"));
    SetNightVision(false);
}

TEST_F(SkyWindowTest, NowTicksEverySecondAndAChosenInstantStays)
{
    StartAt("2.35", "48.85");
    CSkyWnd* window = OpenSkyWindow();
    ASSERT_NE(window, nullptr);
    const QString first = Value(window, "utc");
    const QDateTime opened = Child<QDateTimeEdit>(window, "dateTime")->dateTime();
    EXPECT_TRUE(WaitFor([&] { return Value(window, "utc") != first; }, 2500));
    QDateTime shown = QDateTime::fromString(Value(window, "utc").left(19), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    shown.setTimeSpec(Qt::UTC);
    EXPECT_LE(std::abs(shown.secsTo(QDateTime::currentDateTimeUtc())), 2) << Value(window, "utc").toStdString();
    // The date field, greyed while the instant is now, keeps up with it.
    const QDateTime field = Child<QDateTimeEdit>(window, "dateTime")->dateTime();
    EXPECT_GE(opened.secsTo(field), 1);
    EXPECT_LE(std::abs(field.secsTo(QDateTime::currentDateTime())), 2);

    ChooseInstant(window, QDateTime(QDate(2026, 7, 14), QTime(23, 0)));
    EXPECT_EQ(Value(window, "utc"), QStringLiteral("14/07/2026 21:00:00 TU"));
    QTest::qWait(1300);
    EXPECT_EQ(Value(window, "utc"), QStringLiteral("14/07/2026 21:00:00 TU"));
}

// Typing a whole date and time into the field, as it is shown, sets every part of it: from the
// start of the field, over all of it selected, and with the separators typed or not.
TEST_F(SkyWindowTest, AWholeDateTypedIntoTheFieldIsTheWholeDate)
{
    StartAt("2.35", "48.85");
    CSkyWnd* window = OpenSkyWindow();
    ASSERT_NE(window, nullptr);
    auto* field = Child<QDateTimeEdit>(window, "dateTime");
    const QDateTime typed(QDate(2031, 11, 23), QTime(4, 5, 6));
    const struct {
        const char* keys;
        bool selectAll;
    } cases[] = {
        {"23/11/2031 04:05:06", true},
        {"23/11/2031 04:05:06", false},
        {"23112031040506", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ChooseInstant(window, QDateTime(QDate(2026, 7, 14), QTime(23, 0)));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Home);
        if (c.selectAll)
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::fromLatin1(c.keys));
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(field->dateTime(), typed) << field->text().toStdString();
        EXPECT_EQ(Value(window, "utc"), QStringLiteral("23/11/2031 03:05:06 TU"));
    }
}

// On the equator the pole star goes below the horizon at its lower culmination: said in the
// window's notes, and only then.
TEST_F(SkyWindowTest, ThePoleStarBelowTheHorizonIsSaid)
{
    CSkyWnd* window = ReadyWindow();
    ASSERT_NE(window, nullptr);
    auto* notes = Child<QLabel>(window, "message");
    Child<QLineEdit>(window, "latitude")->setText(QStringLiteral("0"));
    int below = 0, above = 0;
    for (int hour = 0; hour < 24; hour += 2) {
        ChooseInstant(window, QDateTime(QDate(2026, 3, 1), QTime(hour, 0)));
        const bool said = notes->text().contains(QStringLiteral("L'étoile polaire est sous l'horizon"));
        (said ? below : above) += 1;
    }
    EXPECT_GT(below, 0);
    EXPECT_GT(above, 0);
}

TEST_F(SkyWindowTest, FollowsTheParametersAndRefusesALatitudeOfTheOtherHemisphere)
{
    CSkyWnd* window = ReadyWindow();
    ASSERT_NE(window, nullptr);
    auto* reticle = Child<CSkyReticleCtrl>(window, "reticle");
    EXPECT_TRUE(reticle->Message().isEmpty());
    // The step command turns the reticle southern: a northern latitude no longer fits.
    Frame()->FindCommandAction(ID_HEMISPHERE)->trigger();
    ASSERT_EQ(ScopeSettings.southern, 1);
    window->Refresh();
    EXPECT_EQ(reticle->Message(), QStringLiteral("Dans l'hémisphère sud, la latitude doit être négative ou nulle !"));
    EXPECT_EQ(Value(window, "clock"), QStringLiteral("—"));
    Child<QLineEdit>(window, "latitude")->setText(QStringLiteral("-33.9"));
    EXPECT_TRUE(reticle->Message().isEmpty());
    Child<QLineEdit>(window, "longitude")->setText(QStringLiteral("181"));
    EXPECT_EQ(reticle->Message(), QStringLiteral("La longitude doit être comprise entre -180 et 180 degrés !"));
}

TEST_F(SkyWindowTest, F1ShowsTheWindowsOwnPage)
{
    StartAt("2.35", "48.85");
    CSkyWnd* window = OpenSkyWindow();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(Child<QLineEdit>(window, "longitude"), Qt::Key_F1);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_TRUE(HelpWindow()->isVisible());
    EXPECT_EQ(HelpWindow()->source().toString(), QStringLiteral("qrc:/help/ciel.html"));
    EXPECT_TRUE(HelpWindow()->toPlainText().contains(QStringLiteral("UT1")));
}

// On a real X server the window tells the window manager that it belongs to the main window,
// which then keeps it in front of the maximised frame: a click on the frame (a step button,
// whose change the window follows) would otherwise hide it behind.
TEST_F(SkyWindowTest, BelongsToTheMainWindowOnAnXServer)
{
    if (!qEnvironmentVariableIsSet(kXChildVariable)) {
        const XServerRun run = RunOnPrivateXServer(kXChildVariable, QStringLiteral("SkyWindowTest.BelongsToTheMainWindowOnAnXServer"));
        if (run.skipped)
            GTEST_SKIP() << "Xvfb (Debian package xvfb) is not installed";
        ASSERT_TRUE(run.finished) << run.output.toStdString();
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test")) << run.output.toStdString();
        return;
    }
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    ASSERT_TRUE(Start({QStringLiteral("-Embedding")}));
    CSkyWnd* window = OpenSkyWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    XSync(x11->display(), False);
    ::Window owner = 0;
    ASSERT_NE(XGetTransientForHint(x11->display(), window->winId(), &owner), 0);
    EXPECT_EQ(owner, Frame()->winId());
    EXPECT_FALSE(window->isModal());
}

// The drawing, measured. The grey level between pixel centres, bilinear.
double Grey(const QImage& image, QPointF p)
{
    const double x = p.x() - 0.5, y = p.y() - 0.5;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    auto at = [&](int px, int py) { return image.rect().contains(px, py) ? qGray(image.pixel(px, py)) : 255; };
    const double fx = x - x0, fy = y - y0;
    return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) + (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

constexpr double kDarkGrey = 128;

struct Measured {
    QPointF centre;
    bool found;
};

// A star circle is white inside its outline. From near its expected place, rays outward find
// the inner edge of the outline. A figure drawn over the circle (the centre mark may be) is met
// sooner than the outline: those rays are left out, then a circle is fitted to the edges by
// least squares, twice, the second time without the edges that lie off the first fit.
Measured CircleCentre(const QImage& image, QPointF guess, double radius)
{
    constexpr int kRays = 72;
    std::vector<QPointF> edges;
    for (int k = 0; k < kRays; ++k) {
        const double a = 2 * std::numbers::pi * k / kRays;
        const QPointF direction(std::cos(a), std::sin(a));
        for (double t = 0.3 * radius; t < 1.5 * radius; t += 0.05) {
            if (Grey(image, guess + direction * t) < kDarkGrey) {
                edges.push_back(guess + direction * t);
                break;
            }
        }
    }
    std::vector<double> reach;
    for (const QPointF& e : edges)
        reach.push_back(std::hypot(e.x() - guess.x(), e.y() - guess.y()));
    std::sort(reach.begin(), reach.end());
    const double typical = reach.empty() ? 0 : reach[reach.size() * 3 / 4];
    std::erase_if(edges, [&](QPointF e) { return std::hypot(e.x() - guess.x(), e.y() - guess.y()) < typical - 1.5; });
    Measured result{guess, false};
    for (int pass = 0; pass < 2 && edges.size() >= kRays / 3; ++pass) {
        // x^2 + y^2 + D x + E y + F = 0, normal equations solved by Cramer's rule.
        double m[3][3] = {}, v[3] = {};
        for (const QPointF& e : edges) {
            const double x = e.x() - guess.x(), y = e.y() - guess.y(), row[3] = {x, y, 1}, rhs = -(x * x + y * y);
            for (int i = 0; i < 3; ++i) {
                v[i] += row[i] * rhs;
                for (int j = 0; j < 3; ++j)
                    m[i][j] += row[i] * row[j];
            }
        }
        auto det = [](const double a[3][3]) {
            return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
                   + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        };
        double solved[3];
        for (int c = 0; c < 3; ++c) {
            double mc[3][3];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    mc[i][j] = j == c ? v[i] : m[i][j];
            solved[c] = det(mc) / det(m);
        }
        const QPointF centre = guess + QPointF(-solved[0] / 2, -solved[1] / 2);
        const double fitted = std::sqrt(solved[0] * solved[0] / 4 + solved[1] * solved[1] / 4 - solved[2]);
        result = {centre, true};
        std::erase_if(edges, [&](QPointF e) { return std::fabs(std::hypot(e.x() - centre.x(), e.y() - centre.y()) - fitted) > 0.5; });
    }
    return result;
}

// The width of the dark line from a to b, measured across it at five places along it: the
// middle value, so that a crossing figure does not count.
double LineWidth(const QImage& image, QPointF a, QPointF b)
{
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    const QPointF across(-along.y() / length, along.x() / length);
    std::vector<double> widths;
    for (const double f : {0.35, 0.42, 0.5, 0.58, 0.65}) {
        const QPointF on = a + along * f;
        double from = 0, to = 0;
        while (from > -30 && Grey(image, on + across * (from - 0.05)) < kDarkGrey)
            from -= 0.05;
        while (to < 30 && Grey(image, on + across * (to + 0.05)) < kDarkGrey)
            to += 0.05;
        widths.push_back(to - from);
    }
    std::sort(widths.begin(), widths.end());
    return widths[2];
}

TEST_F(SkyWindowTest, TheTurnedDrawingsStarCirclesLieWhereTheAnglesSay)
{
    CSkyWnd* window = ReadyWindow();
    ASSERT_NE(window, nullptr);
    auto* reticle = Child<CSkyReticleCtrl>(window, "reticle");
    const struct {
        int southern;
        const char* latitude;
        QDateTime local;
    } cases[] = {
        {0, "48.85", QDateTime(QDate(2026, 12, 22), QTime(21, 30))},
        {0, "48.85", QDateTime(QDate(2027, 4, 2), QTime(3, 10))},
        {1, "-33.9", QDateTime(QDate(2026, 12, 22), QTime(21, 30))},
        {1, "-33.9", QDateTime(QDate(2026, 8, 9), QTime(14, 5))},
    };
    double worst = 0;
    for (const auto& c : cases) {
        if (ScopeSettings.southern != c.southern)
            Frame()->FindCommandAction(ID_HEMISPHERE)->trigger();
        Child<QLineEdit>(window, "latitude")->setText(QLatin1String(c.latitude));
        ChooseInstant(window, c.local);
        ASSERT_TRUE(reticle->Message().isEmpty()) << reticle->Message().toStdString();

        SkyPosition sky{};
        ASSERT_GE(ComputeSkyPosition(UtcInstantOf(c.local), 2.35, std::atof(c.latitude), c.southern, ScopeSettings.stars,
                                     150, kStandardAir, &sky), 0);
        reticle->resize(1800, 1800);
        // The mark where the pole star must stand lies on its circle: out of the way here.
        reticle->SetTarget(0, 1e6);
        const QImage image = reticle->grab().toImage();
        const QPointF centre = reticle->Centre();
        const double scale = reticle->PixelsPerMm();
        const double circle = 150 / 666.6666666666666 * scale;  // the view's star circle, 150 units

        QPointF seen[4];
        for (int i = 0; i < 4; ++i) {
            const StarOffset& star = ScopeSettings.stars[i];
            const double distance = std::hypot(star.x, star.y) * scale;
            for (const int mirrored : {0, 1}) {
                // The pattern turned as a whole to lie best over the stars: each mark at its
                // own angle on the reticle plus the turn.
                const double onReticle = std::atan2(star.x, star.y) / kDeg;
                const double angle = (onReticle + sky.patternRotationDegrees + 180 * mirrored) * kDeg;
                const QPointF expected = centre + QPointF(std::sin(angle), -std::cos(angle)) * distance;
                const Measured m = CircleCentre(image, expected, circle);
                ASSERT_TRUE(m.found) << "star " << i << (mirrored ? " mirrored" : "") << " south " << c.southern;
                const QPointF off = m.centre - expected;
                const double apart = std::hypot(off.x(), off.y());
                EXPECT_LT(apart, 0.5) << "star " << i << (mirrored ? " mirrored" : "") << " south " << c.southern;
                worst = std::max(worst, std::atan2(apart, distance) / kDeg);
                if (mirrored == 0)
                    seen[i] = m.centre;
            }
        }
        // The pattern that lies over the sky is the one drawn with the heavier pen, not its
        // mirrored copy: star 0 to star 1 is a line of both hemispheres' patterns.
        const double pattern = LineWidth(image, seen[0], seen[1]);
        const double mirror = LineWidth(image, 2 * centre - seen[0], 2 * centre - seen[1]);
        EXPECT_GT(pattern, mirror * 1.3) << "south " << c.southern << ": " << pattern << " vs " << mirror;
    }
    RecordProperty("worst_degrees", std::to_string(worst));
    std::printf("largest angle between a drawn star circle and its computed place: %.3f degree\n", worst);
}

// "Position du GPS" with a gpsd of the test's own: the fields, the fix, the clock and the zone.
TEST_F(SkyWindowTest, TheGpsButtonFillsThePlaceAndShowsTheFix)
{
    PrivateGpsd gpsd(QStringLiteral(QUARNEL_TEST_DATA "/gps-paris-fix.nmea"));
    if (gpsd.Skipped())
        GTEST_SKIP() << "gpsfake (Debian package gpsd-clients) is not installed";
    ASSERT_TRUE(gpsd.Started()) << gpsd.Failure().constData();
    ScopedVariable host("GPSD_HOST", "127.0.0.1"), port("GPSD_PORT", QByteArray::number(gpsd.Port()));
    StartAt("-70.65", "-33.45");
    ConfirmParameters();
    CSkyWnd* window = OpenSkyWindow();
    ASSERT_NE(window, nullptr);
    auto* zone = Child<QComboBox>(window, "zone");
    zone->setCurrentIndex(zone->findData(QStringLiteral("America/New_York")));

    auto* gps = Child<CGpsPlaceCtrl>(window, "gps");
    QTest::mouseClick(Child<QPushButton>(window, "gpsButton"), Qt::LeftButton);
    // The window answers while gpsd is asked.
    EXPECT_TRUE(gps->Reading());
    EXPECT_FALSE(Child<QPushButton>(window, "gpsButton")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!gps->Reading(), 12000);
    QCoreApplication::processEvents();
    host.Restore();
    port.Restore();

    EXPECT_EQ(Child<QLineEdit>(window, "longitude")->text(), QStringLiteral("2.352200"));
    EXPECT_EQ(Child<QLineEdit>(window, "latitude")->text(), QStringLiteral("48.856600"));
    const QString status = Value(window, "gpsStatus");
    EXPECT_TRUE(status.contains(QStringLiteral("Fix 3D, 8 satellites, erreur ± "))) << status.toStdString();
    // The log's clock is days behind the machine's.
    EXPECT_TRUE(status.contains(QStringLiteral("Horloge de la machine en avance de"))) << status.toStdString();
    // The zone follows the place, and the place is kept as a typed one.
    EXPECT_EQ(zone->currentData().toString(), QStringLiteral("Europe/Paris"));
    EXPECT_EQ(GetProfileString(QStringLiteral("Lieu"), QStringLiteral("Latitude")), QStringLiteral("48.8566"));
    EXPECT_TRUE(Value(window, "poleAltitude").startsWith(QStringLiteral("48,86")));
}

TEST_F(SkyWindowTest, TheGpsButtonWithoutGpsdSaysSo)
{
    ScopedVariable host("GPSD_HOST", "127.0.0.1"), port("GPSD_PORT", QByteArray::number(FreeLoopbackPort()));
    CSkyWnd* window = ReadyWindow();
    ASSERT_NE(window, nullptr);
    auto* gps = Child<CGpsPlaceCtrl>(window, "gps");
    gps->ReadFix();
    QTRY_VERIFY_WITH_TIMEOUT(!gps->Reading(), 3000);
    QCoreApplication::processEvents();
    host.Restore();
    port.Restore();
    EXPECT_TRUE(Value(window, "gpsStatus").startsWith(QStringLiteral("Pas de position du GPS\u00a0: gpsd ne répond pas")))
        << Value(window, "gpsStatus").toStdString();
    // The place typed stays.
    EXPECT_EQ(Child<QLineEdit>(window, "longitude")->text(), QStringLiteral("2.35"));
}

// "La nuit" shows the card's picture: its rows are the table's, and each hour's mark stands on
// the drawing at its row's scope angle.
TEST_F(SkyWindowTest, TheNightsPictureIsTheCardsView)
{
    CSkyWnd* window = ReadyWindow();
    ASSERT_NE(window, nullptr);
    window->show();
    ChooseInstant(window, QDateTime(QDate(2026, 12, 22), QTime(21, 0)));
    auto* view = Child<CNightViewCtrl>(window, "nightView");
    auto* night = Child<QTableWidget>(window, "night");
    ASSERT_TRUE(view->Card().has_value());
    const NightCard& card = *view->Card();
    ASSERT_EQ(int(card.rows.size()), night->rowCount());
    for (int i = 0; i < night->rowCount(); ++i)
        EXPECT_EQ(card.rows[i].clock, night->item(i, 1)->text()) << i;

    view->resize(420, 420);
    const QImage image = view->grab().toImage();
    const QPointF centre = view->Centre();
    const double radius = 0.8 * view->DialRadius();
    int marks = 0;
    for (const NightCardRow& row : card.rows) {
        if (!row.marked)
            continue;
        ++marks;
        // The darkest point near the row's angle on a circle between the rings.
        double darkest = 255, at = 0;
        for (double d = -3; d <= 3; d += 0.05) {
            const double a = (row.scopeAngleDegrees + d) * kDeg;
            const double grey = Grey(image, centre + QPointF(std::sin(a), -std::cos(a)) * radius);
            if (grey < darkest) {
                darkest = grey;
                at = d;
            }
        }
        EXPECT_LT(darkest, 200) << row.localTime.toStdString();
        EXPECT_LT(std::fabs(at), 1.0) << row.localTime.toStdString();
    }
    EXPECT_EQ(marks, 13);
}

}  // namespace

namespace {

// The focus widgets Tab goes through from first until it comes back to it (at most limit).
QList<QWidget*> TabWalk(QWidget* first, int limit = 60)
{
    QList<QWidget*> walk;
    first->setFocus(Qt::TabFocusReason);
    QWidget* at = QApplication::focusWidget();
    for (int i = 0; i < limit && at != nullptr; ++i) {
        walk << at;
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at == walk.front())
            break;
    }
    return walk;
}

// The keyboard alone: Tab goes round the window once; the table "La nuit" is one stop, walked
// with the arrows, and no stop at all while it is empty.
// The window opens at its own size: no control may be squeezed below the height it needs to
// show its text (the wrapped status line under the GPS button once let the form do so).
TEST_F(SkyWindowTest, EveryButtonAndFieldHasTheHeightItsTextNeeds)
{
    StartAt("2.35", "48.85");
    CSkyWnd* window = OpenSkyWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    int checked = 0;
    for (QWidget* control : controls) {
        // Qt's own inner parts (a date field's line edit) are sized by their owner.
        if (!control->isVisible() || control->objectName().startsWith(QLatin1String("qt_"))
            || !(qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)))
            continue;
        ++checked;
        EXPECT_GE(control->height(), control->minimumSizeHint().height())
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
    EXPECT_GT(checked, 5);
}

TEST_F(SkyWindowTest, TabGoesRoundOnceAndTheNightTableIsOneStop)
{
    StartAt("2.35", "48.85");
    CSkyWnd* window = OpenSkyWindow();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* table = Child<QTableWidget>(window, "night");
    auto* longitude = Child<QLineEdit>(window, "longitude");
    ASSERT_EQ(table->rowCount(), 0);
    const QList<QWidget*> empty = TabWalk(longitude);
    EXPECT_FALSE(empty.contains(table));
    EXPECT_EQ(QApplication::focusWidget(), longitude) << "Tab does not come back round";

    ConfirmParameters();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->Refresh();
    ASSERT_GT(table->rowCount(), 40);
    const QList<QWidget*> filled = TabWalk(longitude);
    EXPECT_EQ(filled.count(table), 1);
    EXPECT_EQ(QApplication::focusWidget(), longitude) << "Tab is trapped";
    // Inside the table the arrows move from row to row.
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentCell(3, 0);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentRow(), 4);
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), table);
}

}  // namespace
