// The headless --sky command, run as the built executable.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>
#include <QStringList>

#include "ComputeSkyPosition.h"
#include "ComputeStarOffsets.h"
#include "cli_test_support.h"

namespace {

using cli_test::ExpectUsageError;
using cli_test::Json;
using cli_test::Outcome;

// Central European time with its summer time, as a POSIX rule: no time-zone files needed.
const char kParisZone[] = "CET-1CEST,M3.5.0,M10.5.0/3";

Outcome Quarnel(const QStringList& args)
{
    QProcessEnvironment zone;
    zone.insert("TZ", kParisZone);
    return cli_test::Quarnel(args, zone);
}

QStringList Paris(const QString& at)
{
    return {"--sky", "--longitude", "2.35", "--latitude", "48.85", "--at", at, "--year", "2026"};
}

TEST(CommandLineSky, PolarisOverParisOnTheSolsticeEvening)
{
    const Outcome run = Quarnel({"--sky", "--longitude", "2.35", "--latitude", "48.85", "--at",
                                 "2026-12-22T21:30+01:00", "--year", "2026"});
    ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
    const QJsonObject o = Json(run);
    EXPECT_EQ(o["utc"].toString(), "2026-12-22T20:30:00Z");
    EXPECT_EQ(o["longitude"].toDouble(), 2.35);
    EXPECT_EQ(o["latitude"].toDouble(), 48.85);
    EXPECT_EQ(o["year"].toInt(), 2026);
    EXPECT_EQ(o["southern"].toInt(), 0);

    StarPlacement placement[4];
    ComputeStarOffsets(2026, 150, 1, 0, placement);
    StarOffset stars[4];
    for (int i = 0; i < 4; ++i)
        stars[i] = placement[i].offset;
    SkyPosition sky{};
    ASSERT_GE(ComputeSkyPosition({2026, 12, 22, 20, 30, 0.0}, 2.35, 48.85, 0, stars, 150, kStandardAir, &sky), kSkyOk);
    EXPECT_EQ(o["localSiderealTimeHours"].toDouble(), sky.localSiderealTimeHours);
    EXPECT_EQ(o["patternRotationDegrees"].toDouble(), sky.patternRotationDegrees);
    EXPECT_EQ(o["poleAltitudeDegrees"].toDouble(), 48.85);
    EXPECT_EQ(o["refractionArcmin"].toDouble(), sky.refractionArcmin);
    EXPECT_EQ(o["observedScopeAngleDegrees"].toDouble(), sky.observedScopeAngleDegrees);
    EXPECT_EQ(o["observedDistanceArcmin"].toDouble(), sky.observedDistanceArcmin);
    EXPECT_EQ(o["observedAltitudeDegrees"].toDouble(), sky.observedAltitudeDegrees);
    const QJsonArray list = o["stars"].toArray();
    ASSERT_EQ(list.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QJsonObject s = list[i].toObject();
        EXPECT_EQ(s["x"].toDouble(), stars[i].x);
        EXPECT_EQ(s["radius"].toDouble(), placement[i].radius);
        EXPECT_EQ(s["hourAngleHours"].toDouble(), sky.stars[i].hourAngleHours);
        EXPECT_EQ(s["scopeAngleDegrees"].toDouble(), sky.stars[i].scopeAngleDegrees);
        EXPECT_EQ(s["clock"].toString(), QString::fromLatin1(sky.stars[i].clock));
        EXPECT_EQ(s["rightAscensionHours"].toDouble(), placement[i].rightAscensionHours);
        EXPECT_EQ(s["apparentRightAscensionHours"].toDouble(), sky.stars[i].apparentRightAscensionHours);
        EXPECT_EQ(s["apparentDeclinationDegrees"].toDouble(), sky.stars[i].apparentDeclinationDegrees);
        EXPECT_EQ(s["altitudeDegrees"].toDouble(), sky.stars[i].altitudeDegrees);
        EXPECT_EQ(s["markHourAngleHours"].toDouble(), sky.stars[i].markHourAngleHours);
        EXPECT_EQ(s["markScopeAngleDegrees"].toDouble(), sky.stars[i].markScopeAngleDegrees);
        EXPECT_EQ(s["residualArcmin"].toDouble(), sky.stars[i].residualArcmin);
    }
    // Polaris 24 min before its upper culmination: just past 6 o'clock in the polar scope. The
    // hour angle is now that of the star's apparent place (6:12); the 2026 reticle's mark,
    // the mean place of 1 January, stands at 6:10.
    EXPECT_EQ(list[0].toObject()["clock"].toString(), "6:12");
    // The star against the reference of SkyWorkedExample (tests/sky/position_test.cpp), worked
    // out there with ERFA from Polaris's Hipparcos place: 23h36m13s; the table's proper motion
    // leaves it 0.03 degree away by 2026.
    EXPECT_NEAR(list[0].toObject()["hourAngleHours"].toDouble(), 23.6036, 0.04 / 15);
    // The mark: the local sidereal time, 2h45m02.43s, less the 2026 reticle's right ascension
    // of Polaris, 3h05m50.20s (ComputeStarOffsets), that is 23h39m12.2s.
    EXPECT_NEAR(list[0].toObject()["markHourAngleHours"].toDouble(), 23.6534, 1e-4);
    EXPECT_NEAR(o["refractionArcmin"].toDouble(), 0.83, 0.01);
}

TEST(CommandLineSky, ThePoleStarAgainstAPublishedEphemeris)
{
    // J. L. Wahl, "Sun and Polaris Ephemeris for Land Surveyors", cadastral.com, page
    // 1999sep.htm: on 1999-09-01 at 0h UT1 Polaris's Greenwich hour angle is 301d37'56.1".
    const Outcome run = Quarnel({"--sky", "--longitude", "0", "--latitude", "45", "--at", "1999-09-01T00:00Z", "--year", "1999"});
    ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
    const QJsonObject o = Json(run);
    EXPECT_EQ(o["year"].toInt(), 1999);
    const double published = 301 + 37 / 60.0 + 56.1 / 3600;
    EXPECT_NEAR(o["stars"].toArray()[0].toObject()["hourAngleHours"].toDouble() * 15, published, 0.02);
}

TEST(CommandLineSky, OneInstantWrittenManyWays)
{
    // Local time here is Paris time; the last two are across the date line.
    for (const char* at : {"2026-12-22T21:30", "2026-12-22T20:30Z", "2026-12-22T20:30:00Z", "2026-12-22 21:30:00+01:00",
                           "2026-12-22T21:30:00.000+0100", "2026-12-22T21:30+01", "2026-12-23T08:30+12:00",
                           "2026-12-22T07:30-13:00", "2026-12-22T20:30z"}) {
        const Outcome run = Quarnel(Paris(at));
        ASSERT_EQ(run.exitCode, 0) << at << run.errLines.join('\n').toStdString();
        const QJsonObject o = Json(run);
        EXPECT_EQ(o["utc"].toString(), "2026-12-22T20:30:00Z") << at;
        EXPECT_EQ(o["stars"].toArray()[0].toObject()["clock"].toString(), "6:12") << at;
    }
    // Summer time: the same wall clock is an hour earlier in UTC.
    EXPECT_EQ(Json(Quarnel(Paris("2026-07-14T23:00")))["utc"].toString(), "2026-07-14T21:00:00Z");
}

TEST(CommandLineSky, WithoutAnInstantItIsNow)
{
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const Outcome run = Quarnel({"--sky", "--longitude", "-70.4", "--latitude", "-24.6", "--south"});
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);
    ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
    const QJsonObject o = Json(run);
    const QDateTime utc = QDateTime::fromString(o["utc"].toString(), Qt::ISODateWithMs);
    EXPECT_TRUE(utc >= before && utc <= after) << o["utc"].toString().toStdString();
    EXPECT_EQ(o["southern"].toInt(), 1);
    EXPECT_EQ(o["poleAltitudeDegrees"].toDouble(), 24.6);
}

TEST(CommandLineSky, ALeapSecondIsAnInstant)
{
    const Outcome leap = Quarnel(Paris("2016-12-31T23:59:60.5Z"));
    ASSERT_EQ(leap.exitCode, 0) << leap.errLines.join('\n').toStdString();
    EXPECT_EQ(Json(leap)["utc"].toString(), "2016-12-31T23:59:60.500Z");
    EXPECT_NEAR(Json(leap)["ttMinusUtcSeconds"].toDouble(), 68.184, 1e-6);
    EXPECT_NEAR(Json(Quarnel(Paris("2017-01-01T01:00:00+01:00")))["ttMinusUtcSeconds"].toDouble(), 69.184, 1e-6);
}

TEST(CommandLineSky, RefusedInstantsAndPlacesAreOneFrenchLineAndExitTwo)
{
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {Paris("2026-12-22"), "ISO 8601"},
        {Paris("demain"), "ISO 8601"},
        // A date, a time or an offset that does not exist is said so, not "not ISO 8601".
        {Paris("2026-13-01T00:00"), "la date 2026-13-01 n'existe pas (les mois vont de 01 à 12)"},
        {Paris("2026-02-30"), "la date 2026-02-30 n'existe pas (février 2026 a 28 jours)"},
        {Paris("2026-12-22T25:00Z"), "l'heure 25:00 n'existe pas"},
        {Paris("2026-12-22T21:30+19:00"), "le décalage +19:00 n'existe pas (de -18:00 à +18:00)"},
        // The hour that summer time skips, and the one that winter time repeats.
        {Paris("2026-03-29T02:30"), "au changement d'heure, les horloges passent de 02:00 à 03:00 (de +01:00 à +02:00)"},
        {Paris("2026-10-25T02:30"), "écrivez 2026-10-25T02:30+02:00 (la première fois) ou 2026-10-25T02:30+01:00"},
        {Paris("2026-12-30T23:59:60Z"), "seconde intercalaire"},
        {{"--sky", "--longitude", "180.5", "--latitude", "10"}, "longitude doit être comprise entre -180 et 180"},
        {{"--sky", "--longitude", "-200", "--latitude", "10"}, "longitude doit être comprise entre -180 et 180"},
        {{"--sky", "--longitude", "0", "--latitude", "91"}, "latitude doit être comprise entre -90 et 90"},
        {{"--sky", "--longitude", "0", "--latitude", "-33.9"}, "hémisphère nord, la latitude doit être positive"},
        {{"--sky", "--south", "--longitude", "0", "--latitude", "33.9"}, "hémisphère sud, la latitude doit être négative"},
        {{"--sky", "--longitude", "est", "--latitude", "10"}, "n'est pas un nombre"},
        {{"--sky", "--latitude", "10"}, "--longitude"},
        {{"--sky", "--longitude", "10"}, "--latitude"},
        {{"--stars", "--longitude", "10", "--latitude", "10"}, "--sky"},
        {{"--sky", "--longitude", "0", "--latitude", "10", "--at"}, "--at"},
    };
    for (const auto& c : cases) {
        ExpectUsageError(Quarnel(c.args), c.says, c.args.join(' ').toStdString());
    }
}

TEST(CommandLineSky, TheReticleChecksAreThoseOfStars)
{
    const Outcome run = Quarnel(Paris("2026-12-22T21:30") << "--focal" << "50");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.errLines, QStringList{"Réticule: La focale du viseur polaire doit être supérieure ou égale à 100mm et "
                                        "inférieure ou égale à 600mm !"});
    // The place's ends and the equator are places.
    for (const QStringList& place : {QStringList{"180", "0"}, QStringList{"-180", "90"}})
        EXPECT_EQ(Quarnel({"--sky", "--longitude", place[0], "--latitude", place[1]}).exitCode, 0);
    EXPECT_EQ(Quarnel({"--sky", "--south", "--longitude", "0", "--latitude", "0"}).exitCode, 0);
}

TEST(CommandLineSky, HelpSaysHowTheTimeIsTaken)
{
    const Outcome help = Quarnel({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    const QString text = QString::fromUtf8(help.out);
    for (const char* word : {"--sky", "--longitude", "--latitude", "--at", "ISO 8601", "UT1", "0,9\u00a0s", "ERFA"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
}

// The zone of --tz, each case with what it answers: the instant in UTC, or the line that
// refuses it.
TEST(CommandLineSky, TimeZonesOfTheTelescope)
{
    const struct {
        const char* zone;
        const char* at;
        const char* utc;   // accepted: the instant read
        const char* says;  // refused: part of the one line
    } cases[] = {
        {"America/New_York", "2026-12-22T15:30", "2026-12-22T20:30:00Z", nullptr},
        {"America/New_York", "2026-07-01T22:00", "2026-07-02T02:00:00Z", nullptr},
        {"Asia/Kolkata", "2026-12-23T02:00", "2026-12-22T20:30:00Z", nullptr},
        // An offset or a Z wins over the zone; a lower-case z is a Z.
        {"America/New_York", "2026-12-22T21:30+01:00", "2026-12-22T20:30:00Z", nullptr},
        {"Asia/Tokyo", "2026-12-22T20:30z", "2026-12-22T20:30:00Z", nullptr},
        {"America/New_York", "2026-03-08T02:30", nullptr,
         "2026-03-08T02:30 n'existe pas à l'heure de America/New_York\u00a0: au changement d'heure, les horloges passent "
         "de 02:00 à 03:00 (de -05:00 à -04:00)"},
        {"Europe/Paris", "2026-03-29T02:00", nullptr, "les horloges passent de 02:00 à 03:00 (de +01:00 à +02:00)"},
        {"Europe/Paris", "2026-10-25T02:30", nullptr,
         "écrivez 2026-10-25T02:30+02:00 (la première fois) ou 2026-10-25T02:30+01:00 (la seconde)"},
        {"America/New_York", "2026-11-01T01:15", nullptr,
         "écrivez 2026-11-01T01:15-04:00 (la première fois) ou 2026-11-01T01:15-05:00 (la seconde)"},
        {"Europe/Paris", "2026-02-30", nullptr, "la date 2026-02-30 n'existe pas (février 2026 a 28 jours)"},
        {"Europe/Paris", "2026-02-30T21:00", nullptr, "la date 2026-02-30 n'existe pas (février 2026 a 28 jours)"},
        {"Mars/Olympus_Mons", "2026-12-22T21:30", nullptr, "--tz\u00a0: «\u00a0Mars/Olympus_Mons\u00a0»\u00a0: le fuseau horaire"},
        {"", "2026-12-22T21:30", nullptr, "--tz"},
    };
    for (const auto& c : cases) {
        const Outcome run = Quarnel({"--sky", "--longitude", "2.35", "--latitude", "48.85", "--tz", c.zone, "--at", c.at,
                                     "--year", "2026"});
        const std::string what = std::string(c.zone) + " " + c.at;
        if (c.utc != nullptr) {
            ASSERT_EQ(run.exitCode, 0) << what << run.errLines.join('\n').toStdString();
            EXPECT_EQ(Json(run)["utc"].toString(), c.utc) << what;
            continue;
        }
        ExpectUsageError(run, c.says, what);
    }
}

// Without --year the reticle is that of the instant's year, so that the sky of another year is
// not drawn silently on this year's reticle.
TEST(CommandLineSky, TheReticleYearFollowsTheInstant)
{
    // J. L. Wahl, "Sun and Polaris Ephemeris for Land Surveyors", cadastral.com, page
    // 1999sep.htm: on 1999-09-01 at 0h UT1 Polaris's Greenwich hour angle is 301d37'56.1".
    const Outcome run = Quarnel({"--sky", "--longitude", "0", "--latitude", "45", "--at", "1999-09-01T00:00Z"});
    ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
    const QJsonObject o = Json(run);
    EXPECT_EQ(o["year"].toInt(), 1999);
    EXPECT_NEAR(o["stars"].toArray()[0].toObject()["hourAngleHours"].toDouble() * 15, 301 + 37 / 60.0 + 56.1 / 3600,
                0.02);
    // The mark of a 1999 reticle is close to the star; that of a 2026 one is not.
    EXPECT_LT(o["stars"].toArray()[0].toObject()["residualArcmin"].toDouble(), 2.0);
    const Outcome late = Quarnel({"--sky", "--longitude", "0", "--latitude", "45", "--at", "1999-09-01T00:00Z", "--year", "2026"});
    EXPECT_GT(Json(late)["stars"].toArray()[0].toObject()["residualArcmin"].toDouble(), 5.0);

    for (const char* at : {"2100-06-01T00:00Z", "1899-12-31T23:00Z"}) {
        const Outcome outside = Quarnel({"--sky", "--longitude", "0", "--latitude", "45", "--at", at});
        EXPECT_EQ(outside.exitCode, 2) << at;
        EXPECT_TRUE(outside.out.isEmpty()) << at;
        ASSERT_EQ(outside.errLines.size(), 1) << at;
        EXPECT_TRUE(outside.errLines[0].contains("de 1900 à 2050")) << outside.errLines[0].toStdString();
        EXPECT_TRUE(outside.errLines[0].contains("--year")) << outside.errLines[0].toStdString();
        EXPECT_EQ(Quarnel({"--sky", "--longitude", "0", "--latitude", "45", "--at", at, "--year", "2050"}).exitCode, 0) << at;
    }
}

QStringList NightOverParis()
{
    return {"--sky", "--longitude", "2.35", "--latitude", "48.85", "--tz", "Europe/Paris", "--at", "2026-12-22T21:30",
            "--until", "2026-12-22T23:40", "--every", "25"};
}

// The night is the instants one would ask one by one, row for row, in JSON and in CSV.
TEST(CommandLineSky, TheNightIsTheInstantsOneByOne)
{
    const Outcome night = Quarnel(NightOverParis());
    ASSERT_EQ(night.exitCode, 0) << night.errLines.join('\n').toStdString();
    QJsonParseError error{};
    const QJsonArray rows = QJsonDocument::fromJson(night.out, &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    ASSERT_EQ(rows.size(), 6);  // 21:30 to 23:35, the next step would pass the end
    const char* utcs[] = {"2026-12-22T20:30:00Z", "2026-12-22T20:55:00Z", "2026-12-22T21:20:00Z",
                          "2026-12-22T21:45:00Z", "2026-12-22T22:10:00Z", "2026-12-22T22:35:00Z"};
    for (int i = 0; i < rows.size(); ++i) {
        const Outcome alone = Quarnel({"--sky", "--longitude", "2.35", "--latitude", "48.85", "--at", utcs[i]});
        ASSERT_EQ(alone.exitCode, 0);
        EXPECT_EQ(rows[i].toObject(), Json(alone)) << utcs[i];
    }

    const Outcome csv = Quarnel(NightOverParis() << "--format" << "csv");
    ASSERT_EQ(csv.exitCode, 0) << csv.errLines.join('\n').toStdString();
    const QStringList lines = QString::fromUtf8(csv.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), rows.size() + 1);
    const QStringList header = lines[0].split(',');
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList cells = lines[i + 1].split(',');
        ASSERT_EQ(cells.size(), header.size()) << i;
        const QJsonObject row = rows[i].toObject();
        const QJsonObject pole = row["stars"].toArray()[0].toObject();
        const QJsonObject last = row["stars"].toArray()[3].toObject();
        EXPECT_EQ(cells[header.indexOf("utc")], row["utc"].toString());
        EXPECT_EQ(cells[header.indexOf("year")].toInt(), row["year"].toInt());
        EXPECT_EQ(cells[header.indexOf("patternRotationDegrees")].toDouble(), row["patternRotationDegrees"].toDouble());
        EXPECT_EQ(cells[header.indexOf("observedDistanceArcmin")].toDouble(), row["observedDistanceArcmin"].toDouble());
        EXPECT_EQ(cells[header.indexOf("star1HourAngleHours")].toDouble(), pole["hourAngleHours"].toDouble());
        EXPECT_EQ(cells[header.indexOf("star1Clock")], pole["clock"].toString());
        EXPECT_EQ(cells[header.indexOf("star4ResidualArcmin")].toDouble(), last["residualArcmin"].toDouble());
    }

    // Twelve hours at the default step: 49 instants, the last at the end.
    const Outcome whole = Quarnel({"--sky", "--longitude", "2.35", "--latitude", "48.85", "--at", "2026-12-22T18:00Z",
                                   "--until", "2026-12-23T06:00Z"});
    ASSERT_EQ(whole.exitCode, 0);
    const QJsonArray all = QJsonDocument::fromJson(whole.out).array();
    ASSERT_EQ(all.size(), 49);
    EXPECT_EQ(all.last().toObject()["utc"].toString(), "2026-12-23T06:00:00Z");
    // One instant as CSV is a header and one line.
    const Outcome one = Quarnel(Paris("2026-12-22T21:30") << "--format" << "csv");
    EXPECT_EQ(QString::fromUtf8(one.out).split('\n', Qt::SkipEmptyParts).size(), 2);
}

// The air changes the refraction and the pole star's place as seen, as colder and denser air
// bends more.
// A night across New Year keeps one reticle, its year in every row, and each row is the instant
// asked alone with that --year.
TEST(CommandLineSky, ANightAcrossNewYearKeepsItsReticle)
{
    const QStringList place = {"--sky", "--longitude", "2.35", "--latitude", "48.85"};
    const Outcome night = Quarnel(QStringList(place) << "--at" << "2026-12-31T22:00Z" << "--until" << "2027-01-01T02:00Z"
                                                     << "--every" << "60");
    ASSERT_EQ(night.exitCode, 0) << night.errLines.join('\n').toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(night.out).array();
    ASSERT_EQ(rows.size(), 5);
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        EXPECT_EQ(row["year"].toInt(), 2026);
        const Outcome alone = Quarnel(QStringList(place) << "--at" << row["utc"].toString() << "--year" << "2026");
        EXPECT_EQ(Json(alone), row) << row["utc"].toString().toStdString();
    }
    // Without --year the instant alone in 2027 takes the 2027 reticle: not the night's.
    const Outcome newYear = Quarnel(QStringList(place) << "--at" << "2027-01-01T02:00Z");
    EXPECT_EQ(Json(newYear)["year"].toInt(), 2027);
}

// The longest night is 10000 steps, as its refusal says: 10001 rows, one step more refused.
TEST(CommandLineSky, TheLongestNightIsTenThousandSteps)
{
    const QStringList night = {"--sky", "--longitude", "2.35", "--latitude", "48.85", "--at", "2026-12-22T21:30Z",
                               "--every", "1", "--format", "csv", "--until"};
    const Outcome longest = Quarnel(QStringList(night) << "2026-12-29T20:10Z");
    ASSERT_EQ(longest.exitCode, 0) << longest.errLines.join('\n').toStdString();
    EXPECT_EQ(QString::fromUtf8(longest.out).split('\n', Qt::SkipEmptyParts).size(), 1 + 10001);
    const Outcome tooLong = Quarnel(QStringList(night) << "2026-12-29T20:11Z");
    EXPECT_EQ(tooLong.exitCode, 2);
    EXPECT_TRUE(tooLong.out.isEmpty());
    EXPECT_TRUE(tooLong.errLines.join('\n').contains(QStringLiteral("à au plus 10000 pas")));
}

// What the figures are worth goes to standard error as the window says it; the exit stays 0.
TEST(CommandLineSky, QualityNotesOnStandardError)
{
    const struct {
        QStringList args;
        const char* note;
    } cases[] = {
        {{"--sky", "--longitude", "0", "--latitude", "45", "--at", "1950-06-01T00:00Z"}, "secondes intercalaires"},
        {{"--sky", "--longitude", "0", "--latitude", "45", "--at", "2040-06-01T00:00Z"}, "secondes intercalaires"},
        {{"--sky", "--longitude", "0", "--latitude", "45", "--at", "0001-01-01T00:00Z", "--year", "2026"},
         "le réticule est celui de 2026"},
        {{"--sky", "--longitude", "0", "--latitude", "0", "--at", "2026-03-01T00:00Z", "--until", "2026-03-02T00:00Z",
          "--every", "60", "--format", "csv"},
         "sous l'horizon"},
    };
    for (const auto& c : cases) {
        const Outcome run = Quarnel(c.args);
        EXPECT_EQ(run.exitCode, 0) << c.note;
        EXPECT_FALSE(run.out.isEmpty()) << c.note;
        EXPECT_TRUE(run.errLines.join('\n').contains(QString::fromUtf8(c.note))) << run.errLines.join('\n').toStdString();
    }
    const Outcome plain = Quarnel(Paris("2026-12-22T21:30"));
    EXPECT_TRUE(plain.errLines.isEmpty()) << plain.errLines.join('\n').toStdString();
}

TEST(CommandLineSky, TheAirGiven)
{
    const QJsonObject standard = Json(Quarnel(Paris("2026-12-22T21:30")));
    const Outcome cold = Quarnel(Paris("2026-12-22T21:30") << "--temperature" << "-20" << "--pressure" << "1040");
    ASSERT_EQ(cold.exitCode, 0) << cold.errLines.join('\n').toStdString();
    const QJsonObject o = Json(cold);
    // Refraction goes about as pressure over absolute temperature.
    const double ratio = (1040 / 1013.25) * (288.15 / 253.15);
    EXPECT_NEAR(o["refractionArcmin"].toDouble() / standard["refractionArcmin"].toDouble(), ratio, 0.02 * ratio);
    EXPECT_GT(o["observedAltitudeDegrees"].toDouble(), standard["observedAltitudeDegrees"].toDouble());
    EXPECT_NE(o["observedDistanceArcmin"].toDouble(), standard["observedDistanceArcmin"].toDouble());
    EXPECT_EQ(o["stars"].toArray()[0].toObject()["hourAngleHours"], standard["stars"].toArray()[0].toObject()["hourAngleHours"]);
    // Thin air on a high mountain bends less.
    const QJsonObject thin = Json(Quarnel(Paris("2026-12-22T21:30") << "--pressure" << "600"));
    EXPECT_LT(thin["refractionArcmin"].toDouble(), standard["refractionArcmin"].toDouble());
}

// The place, the air and the step written with a decimal comma, as French writes them, give
// what the point gives, in either language; a number too large is said to be no finite one.
TEST(CommandLineSky, ThePlaceAndTheAirTakeADecimalComma)
{
    const QStringList night = {"--until", "2026-12-22T23:30"};
    const QStringList point = QStringList{"--sky", "--longitude", "2.35", "--latitude", "48.85", "--at", "2026-12-22T21:30Z",
                                          "--temperature", "-5.5", "--pressure", "1013.25", "--every", "30.0"}
                              + night;
    const QStringList comma = QStringList{"--sky", "--longitude", "2,35", "--latitude", " 48,85", "--at", "2026-12-22T21:30Z",
                                          "--temperature=-5,5", "--pressure", "1013,25", "--every", "30,0"}
                              + night;
    const Outcome byPoint = Quarnel(point);
    ASSERT_EQ(byPoint.exitCode, 0) << byPoint.errLines.join('\n').toStdString();
    for (const char* language : {"fr", "en"}) {
        const Outcome byComma = Quarnel(comma + QStringList{"--lang", language});
        ASSERT_EQ(byComma.exitCode, 0) << language << byComma.errLines.join('\n').toStdString();
        EXPECT_EQ(byComma.out, byPoint.out) << language;
    }
    ExpectUsageError(Quarnel({"--sky", "--longitude", "1e400", "--latitude", "48"}),
                     "--longitude\u00a0: «\u00a01e400\u00a0» n'est pas un nombre fini", "1e400");
    ExpectUsageError(Quarnel({"--sky", "--longitude", "2,3,5", "--latitude", "48"}), "--longitude\u00a0: «\u00a02,3,5\u00a0» n'est pas un nombre",
                     "2,3,5");
}

TEST(CommandLineSky, RefusedNightsAndAirAreOneFrenchLineAndExitTwo)
{
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {Paris("2026-12-22T21:30") << "--temperature" << "51", "--temperature\u00a0: «\u00a051\u00a0»\u00a0: La température doit être comprise entre -60 et 50"},
        {Paris("2026-12-22T21:30") << "--temperature" << "froid", "n'est pas un nombre"},
        {Paris("2026-12-22T21:30") << "--pressure" << "299", "--pressure\u00a0: «\u00a0299\u00a0»\u00a0: La pression doit être comprise entre 300 et 1100 hPa"},
        {Paris("2026-12-22T21:30") << "--pressure" << "1100.5", "entre 300 et 1100 hPa"},
        {Paris("2026-12-22T21:30") << "--format" << "xml", "--format\u00a0: «\u00a0xml\u00a0»\u00a0: les formats sont json et csv"},
        {Paris("2026-12-22T21:30") << "--until" << "2026-12-22T20:00", "--until\u00a0: «\u00a02026-12-22T20:00\u00a0»\u00a0: La fin doit être"},
        {Paris("2026-12-22T21:30") << "--until" << "2026-12-29T21:30" << "--every" << "1", "à au plus 10000 pas"},
        {Paris("2026-12-22T21:30") << "--until" << "2026-12-23T06:00" << "--every" << "2.5", "--every\u00a0: «\u00a02.5\u00a0»\u00a0: Le pas doit être un nombre entier de minutes de 1 à 1440"},
        {Paris("2026-12-22T21:30") << "--until" << "2026-12-23T06:00" << "--every" << "1441", "de 1 à 1440"},
        {Paris("2026-12-22T21:30") << "--until" << "2026-12-23T06:00" << "--every" << "0", "de 1 à 1440"},
        {Paris("2026-12-22T21:30") << "--until" << "2026-02-30T06:00", "--until\u00a0: «\u00a02026-02-30T06:00\u00a0»\u00a0: la date 2026-02-30 n'existe pas"},
        {Paris("2026-12-22T21:30") << "--until" << "2026-12-31T23:59:60Z", "--until"},
        {Paris("2026-12-22T21:30") << "--every" << "10", "--every ne sert qu'avec --until"},
        {{"--stars", "--until", "2026-12-23T06:00"}, "--until ne sert qu'avec --sky"},
        {{"--stars", "--temperature", "10"}, "--temperature ne sert qu'avec --sky"},
        {{"--stars", "--format", "csv"}, "--format ne sert qu'avec --sky"},
        {{"--sky", "--longitude", "0", "--latitude", "10", "--tz", "Europe/Paris"}, "--tz ne sert qu'avec --at ou --until"},
        {{"--stars", "--night"}, "--night ne sert qu'à la fenêtre"},
    };
    for (const auto& c : cases) {
        ExpectUsageError(Quarnel(c.args), c.says, c.args.join(' ').toStdString());
    }
}

// --night is the window's: alone or beside the window's own arguments it asks for the window
// (which cannot open here, with no display), never the command line's usage error.
TEST(CommandLineSky, NightVisionIsForTheWindow)
{
    for (const QStringList& window : {QStringList{"--night"}, QStringList{"--night", "-Embedding"},
                                      QStringList{"--params", "viseur.qnl", "--night"}}) {
        const Outcome run = Quarnel(window);
        EXPECT_NE(run.exitCode, 0) << window.join(' ').toStdString();
        EXPECT_NE(run.exitCode, 2) << window.join(' ').toStdString() << run.errLines.join('\n').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_EQ(Quarnel({"--help", "--night"}).exitCode, 0);
}

}  // namespace
