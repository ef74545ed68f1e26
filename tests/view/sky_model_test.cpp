// The sky window's model without its widgets: its figures and night against the command line's
// --sky, its refusals in the window's words, and its signals.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimeZone>

#include "ComputeStarOffsets.h"
#include "SkyInstant.h"
#include "SkyModel.h"
#include "cli_test_support.h"

namespace {

// A reticle confirmed for year, 150 mm, as the parameters dialog leaves it.
ScopeSettingsRecord Reticle(std::int32_t year, std::int32_t southern)
{
    ScopeSettingsRecord record{};
    record.year = year;
    record.focalLength = 150;
    record.innerDiameter = 15;
    record.outerDiameter = 20;
    record.southern = southern;
    record.magnification = 1;
    record.penScale = 1;
    StarPlacement placement[4];
    ComputeStarOffsets(year, record.focalLength, record.magnification, southern, placement);
    for (int i = 0; i < 4; ++i)
        record.stars[i] = placement[i].offset;
    record.reticleReady = 1;
    return record;
}

// A clock the test sets.
struct TestClock {
    QDateTime now = QDateTime(QDate(2026, 12, 22), QTime(12, 0), QTimeZone::utc());
    SkyModel::Clock Reader()
    {
        return [this] { return now; };
    }
};

// A model over record at a place, the instant chosen on zone's clock.
void Place(SkyModel& model, const char* zone, const char* longitude, const char* latitude, const QDateTime& local)
{
    model.SetZone(QTimeZone(zone));
    model.SetLongitude(QLatin1String(longitude));
    model.SetLatitude(QLatin1String(latitude));
    model.SetChosenInstant(local);
}

// The night the window shows is the one the command line computes for the same reticle, place,
// air and twelve hours from the instant, row for row; the instant's own figures are its first.
TEST(SkyModel, TheNightIsTheCommandLinesNight)
{
    const struct {
        const char* zone;
        const char* longitude;
        const char* latitude;
        std::int32_t southern;
        QDateTime local;
        const char* at;
        const char* until;
    } cases[] = {
        {"Europe/Paris", "2.35", "48.85", 0, QDateTime(QDate(2026, 12, 22), QTime(21, 30)), "2026-12-22T21:30",
         "2026-12-23T09:30"},
        {"America/Santiago", "-70,65", "-33,45", 1, QDateTime(QDate(2026, 8, 9), QTime(22, 0)), "2026-08-09T22:00",
         "2026-08-10T10:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const ScopeSettingsRecord record = Reticle(2026, c.southern);
        TestClock clock;
        SkyModel model(record, clock.Reader());
        model.SetTemperature(QStringLiteral("-5,5"));
        model.SetPressure(QStringLiteral("990"));
        Place(model, c.zone, c.longitude, c.latitude, c.local);
        ASSERT_TRUE(model.Problem().isEmpty()) << model.Problem().toStdString();
        ASSERT_TRUE(model.Drawn());

        QStringList args = {"--sky", "--longitude", QString::fromLatin1(c.longitude).replace(',', '.'), "--latitude",
                            QString::fromLatin1(c.latitude).replace(',', '.'), "--tz", c.zone, "--at", c.at, "--until",
                            c.until, "--every", "15", "--year", "2026", "--temperature", "-5.5", "--pressure", "990"};
        if (c.southern != 0)
            args << "--south";
        const cli_test::Outcome run = cli_test::Quarnel(args);
        ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
        const QJsonArray rows = QJsonDocument::fromJson(run.out).array();
        ASSERT_EQ(rows.size(), 49);
        ASSERT_EQ(model.NightRows().size(), 49u);
        ASSERT_TRUE(model.Card().has_value());
        ASSERT_EQ(model.Card()->rows.size(), 49u);
        for (int i = 0; i < rows.size(); ++i) {
            const QJsonObject row = rows[i].toObject();
            const SkyNightRow& mine = model.NightRows()[i];
            EXPECT_EQ(FormatUtcInstant(mine.utc), row["utc"].toString()) << i;
            EXPECT_EQ(mine.sky.patternRotationDegrees, row["patternRotationDegrees"].toDouble()) << i;
            const QJsonObject pole = row["stars"].toArray()[0].toObject();
            EXPECT_EQ(mine.sky.stars[0].scopeAngleDegrees, pole["scopeAngleDegrees"].toDouble()) << i;
            EXPECT_EQ(mine.sky.stars[0].altitudeDegrees, pole["altitudeDegrees"].toDouble()) << i;
            EXPECT_EQ(QLatin1String(mine.sky.stars[0].clock), pole["clock"].toString()) << i;
            EXPECT_EQ(model.Card()->rows[i].clock, pole["clock"].toString()) << i;
        }
        const QJsonObject first = rows[0].toObject();
        ASSERT_TRUE(model.Instant().has_value());
        EXPECT_EQ(FormatUtcInstant(*model.Instant()), first["utc"].toString());
        EXPECT_EQ(model.Sky().localSiderealTimeHours, first["localSiderealTimeHours"].toDouble());
        EXPECT_EQ(model.Sky().refractionArcmin, first["refractionArcmin"].toDouble());
        EXPECT_EQ(model.Sky().observedScopeAngleDegrees, first["observedScopeAngleDegrees"].toDouble());
        EXPECT_EQ(model.Sky().observedDistanceArcmin, first["observedDistanceArcmin"].toDouble());
        EXPECT_EQ(model.Southern(), c.southern != 0);
    }
}

// Each refused input gives the sentence the window shows instead of its drawing, and no sky
// nor night; without a reticle the same sentence is a note.
TEST(SkyModel, ARefusedInputIsSaidInTheWindowsWords)
{
    const QDateTime evening(QDate(2026, 12, 22), QTime(21, 30));
    const struct {
        std::int32_t southern;
        const char* longitude;
        const char* latitude;
        const char* temperature;
        const char* pressure;
        QDateTime local;
        const char* says;
    } cases[] = {
        {0, "", " ", "15", "1013.25", evening, "Indiquez la longitude et la latitude du lieu."},
        {0, "2°21'", "48.85", "15", "1013.25", evening,
         "La longitude n'est pas un nombre\u00a0: des degrés, positifs à l'est (2,35 ou 2.35)."},
        // The first field refused is said, in the window's order.
        {0, "2°21'", "48.85", "", "200", evening,
         "La longitude n'est pas un nombre\u00a0: des degrés, positifs à l'est (2,35 ou 2.35)."},
        {0, "2.35", "48°51'", "15", "1013.25", evening,
         "La latitude n'est pas un nombre\u00a0: des degrés, positifs au nord (48,85 ou 48.85)."},
        {0, "2.35", "48.85", "", "1013.25", evening,
         "La température n'est pas un nombre\u00a0: des degrés Celsius, de -60 à 50 (-5,5 ou -5.5)."},
        {0, "2.35", "48.85", "15", "1013 hPa", evening,
         "La pression n'est pas un nombre\u00a0: des hectopascals, de 300 à 1100 (1013,25 ou 1013.25)."},
        {0, "181", "48.85", "15", "1013.25", evening, "La longitude doit être comprise entre -180 et 180 degrés !"},
        {0, "2.35", "90,5", "15", "1013.25", evening, "La latitude doit être comprise entre -90 et 90 degrés !"},
        {0, "2.35", "48.85", "51", "1013.25", evening, "La température doit être comprise entre -60 et 50 °C !"},
        {0, "2.35", "48.85", "15", "200", evening, "La pression doit être comprise entre 300 et 1100 hPa !"},
        {1, "2.35", "48.85", "15", "1013.25", evening, "Dans l'hémisphère sud, la latitude doit être négative ou nulle !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        for (const bool ready : {true, false}) {
            ScopeSettingsRecord record = Reticle(2026, c.southern);
            record.reticleReady = ready ? 1 : 0;
            TestClock clock;
            SkyModel model(record, clock.Reader());
            model.SetTemperature(QLatin1String(c.temperature));
            model.SetPressure(QLatin1String(c.pressure));
            Place(model, "Europe/Paris", c.longitude, c.latitude, c.local);
            // Without a reticle the hemisphere is the latitude's: a northern one is no refusal.
            if (!ready && c.southern != 0) {
                EXPECT_TRUE(model.Placed());
                continue;
            }
            EXPECT_EQ(model.Problem(), QString::fromUtf8(c.says));
            EXPECT_FALSE(model.Placed());
            EXPECT_FALSE(model.Drawn());
            EXPECT_TRUE(model.NightRows().empty());
            EXPECT_FALSE(model.Card().has_value());
            EXPECT_EQ(model.Notes(), ready ? QStringList() : QStringList{QString::fromUtf8(c.says)});
        }
    }
}

// A local time that the change of time skips is no instant: said with the change.
TEST(SkyModel, AChosenTimeThatTheClocksSkipIsRefused)
{
    const ScopeSettingsRecord record = Reticle(2026, 0);
    TestClock clock;
    SkyModel model(record, clock.Reader());
    Place(model, "Europe/Paris", "2.35", "48.85", QDateTime(QDate(2026, 3, 29), QTime(2, 30)));
    EXPECT_FALSE(model.Instant().has_value());
    EXPECT_TRUE(model.Problem().startsWith(QStringLiteral("L'instant choisi ne se lit pas\u00a0: "))) << model.Problem().toStdString();
    EXPECT_TRUE(model.Problem().contains(QStringLiteral("les horloges passent de 02:00 à 03:00"))) << model.Problem().toStdString();
    EXPECT_TRUE(model.Problem().endsWith(QLatin1Char('.')));
    // An hour later it reads.
    model.SetChosenInstant(QDateTime(QDate(2026, 3, 29), QTime(3, 30)));
    ASSERT_TRUE(model.Instant().has_value());
    EXPECT_EQ(FormatUtcInstant(*model.Instant()), QStringLiteral("2026-03-29T01:30:00Z"));
    EXPECT_TRUE(model.Drawn());
}

// Now is the clock's, the night starts on its minute, and the row of now is marked while now
// lies within half a step of a row.
TEST(SkyModel, NowTheNightsMinuteAndTheMarkedRow)
{
    const ScopeSettingsRecord record = Reticle(2026, 0);
    TestClock clock;
    clock.now = QDateTime(QDate(2026, 12, 22), QTime(20, 30, 42, 500), QTimeZone::utc());
    SkyModel model(record, clock.Reader());
    model.SetZone(QTimeZone("America/New_York"));
    model.SetLongitude(QStringLiteral("2.35"));
    model.SetLatitude(QStringLiteral("48.85"));
    ASSERT_TRUE(model.Now());
    ASSERT_TRUE(model.Instant().has_value());
    EXPECT_EQ(FormatUtcInstant(*model.Instant()), QStringLiteral("2026-12-22T20:30:42.500Z"));
    EXPECT_EQ(model.OnZoneClock(*model.Instant()).time(), QTime(15, 30, 42, 500));
    ASSERT_EQ(model.NightRows().size(), 49u);
    EXPECT_EQ(FormatUtcInstant(model.NightRows().front().utc), QStringLiteral("2026-12-22T20:30:00Z"));
    EXPECT_EQ(FormatUtcInstant(model.NightRows().back().utc), QStringLiteral("2026-12-23T08:30:00Z"));
    EXPECT_EQ(model.MarkedRow(), 0);

    // A chosen night: the row nearest to now, within seven and a half minutes, else none.
    model.SetChosenInstant(QDateTime(QDate(2026, 12, 22), QTime(10, 0)));
    const QDate day(2026, 12, 22), next(2026, 12, 23);
    const struct {
        QDateTime now;
        int marked;
    } cases[] = {
        {QDateTime(day, QTime(14, 52, 29), QTimeZone::utc()), -1}, {QDateTime(day, QTime(14, 52, 30), QTimeZone::utc()), 0},
        {QDateTime(day, QTime(15, 22), QTimeZone::utc()), 1},      {QDateTime(day, QTime(15, 23), QTimeZone::utc()), 2},
        {QDateTime(day, QTime(18, 45), QTimeZone::utc()), 15},     {QDateTime(next, QTime(3, 7, 30), QTimeZone::utc()), 48},
        {QDateTime(next, QTime(3, 7, 31), QTimeZone::utc()), -1},
    };
    for (const auto& c : cases) {
        clock.now = c.now;
        model.Update();
        EXPECT_EQ(model.MarkedRow(), c.marked) << c.now.toString(Qt::ISODate).toStdString();
    }
}

// Changed says that what the window shows has changed, NightChanged that the night has; the
// same inputs again say nothing.
TEST(SkyModel, TheSignalsFollowTheChanges)
{
    ScopeSettingsRecord record = Reticle(2026, 0);
    TestClock clock;
    SkyModel model(record, clock.Reader());
    QSignalSpy changed(&model, &SkyModel::Changed);
    QSignalSpy night(&model, &SkyModel::NightChanged);
    Place(model, "Europe/Paris", "2.35", "48.85", QDateTime(QDate(2026, 12, 22), QTime(21, 30)));
    ASSERT_TRUE(model.Drawn());
    EXPECT_GE(night.count(), 1);
    changed.clear();
    night.clear();

    // Nothing new: the tick of a chosen instant, the same text typed again.
    model.Update();
    model.SetLatitude(QStringLiteral("48.85"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(night.count(), 0);

    // A new place: both.
    const double before = model.Sky().localSiderealTimeHours;
    model.SetLongitude(QStringLiteral("2,4"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(night.count(), 1);
    EXPECT_NE(model.Sky().localSiderealTimeHours, before);

    // The reticle's rings changed by a step command: the night's card draws the new ones.
    record.innerDiameter = 16;
    changed.clear();
    night.clear();
    model.Update();
    EXPECT_EQ(night.count(), 1);
    ASSERT_TRUE(model.Card().has_value());
    EXPECT_EQ(model.Card()->record.innerDiameter, 16);

    // Now ticks every second: the figures change, the night only with the minute.
    clock.now = QDateTime(QDate(2026, 12, 22), QTime(20, 30, 1), QTimeZone::utc());
    model.SetNow();
    clock.now = clock.now.addSecs(1);
    changed.clear();
    night.clear();
    model.Update();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(night.count(), 0);
    clock.now = clock.now.addSecs(60);
    model.Update();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(night.count(), 1);

    // A refusal empties the night, once.
    night.clear();
    model.SetPressure(QStringLiteral("200"));
    model.SetTemperature(QStringLiteral("-70"));
    EXPECT_EQ(night.count(), 1);
    EXPECT_TRUE(model.NightRows().empty());
    EXPECT_FALSE(model.Card().has_value());
}

// Without a reticle the sky is still computed, in the latitude's hemisphere; there is no night.
TEST(SkyModel, WithoutAReticleTheSkyAloneInTheLatitudesHemisphere)
{
    ScopeSettingsRecord record{};
    TestClock clock;
    SkyModel model(record, clock.Reader());
    Place(model, "America/Santiago", "-70.65", "-33.45", QDateTime(QDate(2026, 8, 9), QTime(22, 0)));
    EXPECT_TRUE(model.Placed());
    EXPECT_FALSE(model.Ready());
    EXPECT_FALSE(model.Drawn());
    EXPECT_TRUE(model.Southern());
    EXPECT_DOUBLE_EQ(model.Sky().poleAltitudeDegrees, 33.45);
    EXPECT_TRUE(model.NightRows().empty());
}

}  // namespace
