// The instants and places of the sky, as the command line and the window read them: ISO 8601
// text in a time zone (with the changes of time), the zone's place from the tz database's
// table, and the reticle's year for an instant.
#include <gtest/gtest.h>

#include <QTimeZone>

#include <cmath>

#include "ReticleYear.h"
#include "SkyInstant.h"
#include "ZoneLocation.h"

namespace {

// Central European time with its summer time in another city: the same changes as
// Europe/Paris since 1980.
const char kCentralEurope[] = "Europe/Berlin";

// Each row takes the program's own path: ZoneNamed resolves the zone, ParseIsoInstant reads the
// text in it, and FormatUtcInstant writes the result back for comparison. An offset in the text
// wins over the zone: 07:30-13:00 is 07:30 plus 13 h, 20:30Z, though the zone is Paris. The
// formatted text shows milliseconds only when there is a fraction, and a leap second stays at 60
// instead of rolling into the next day.
TEST(SkyInstant, EachFormAndEachRefusalWithItsMessage)
{
    // A row fills either utc or says, and a null utc selects the refusal checks. A refused row
    // needs its says text, because a search for an empty string always succeeds and would check
    // nothing. In the 1911 row the clocks go back from 9 min 21 s ahead of UTC to UTC itself:
    // 23:55:00 less 0:09:21 is 23:45:39Z the first time, and 23:55:00Z the second.
    const struct {
        const char* text;
        const char* zone;
        const char* utc;   // the instant read, or null when refused
        const char* says;  // part of the reason when refused
    } cases[] = {
        // Offsets, Z and z, local times in a zone, summer and winter.
        {"2026-12-22T21:30", "Europe/Paris", "2026-12-22T20:30:00Z", nullptr},
        {"2026-07-14T23:00", "Europe/Paris", "2026-07-14T21:00:00Z", nullptr},
        {"2026-07-14T23:00", kCentralEurope, "2026-07-14T21:00:00Z", nullptr},
        {"2026-12-22T16:30", "America/New_York", "2026-12-22T21:30:00Z", nullptr},
        {"2026-12-22 21:30:15.25", "Asia/Kolkata", "2026-12-22T16:00:15.250Z", nullptr},
        {"2026-12-22T20:30z", "America/New_York", "2026-12-22T20:30:00Z", nullptr},
        {"2026-12-22T20:30Z", "Europe/Paris", "2026-12-22T20:30:00Z", nullptr},
        {"2026-12-22T21:30+0100", "America/New_York", "2026-12-22T20:30:00Z", nullptr},
        {"2026-12-22T07:30-13:00", "Europe/Paris", "2026-12-22T20:30:00Z", nullptr},
        {"2024-02-29T12:00Z", "Europe/Paris", "2024-02-29T12:00:00Z", nullptr},
        {"2016-12-31T23:59:60.5Z", "Europe/Paris", "2016-12-31T23:59:60.500Z", nullptr},
        // Just outside the changes of time.
        {"2026-03-29T01:59", "Europe/Paris", "2026-03-29T00:59:00Z", nullptr},
        {"2026-03-29T03:00", "Europe/Paris", "2026-03-29T01:00:00Z", nullptr},
        {"2026-10-25T03:00", "Europe/Paris", "2026-10-25T02:00:00Z", nullptr},
        // The spring gap: the change of time named.
        {"2026-03-29T02:30", "Europe/Paris", nullptr,
         "2026-03-29T02:30 n'existe pas à l'heure de Europe/Paris\u00a0: au changement d'heure, les horloges passent de "
         "02:00 à 03:00 (de +01:00 à +02:00)"},
        {"2026-03-29T02:00", kCentralEurope, nullptr, "les horloges passent de 02:00 à 03:00 (de +01:00 à +02:00)"},
        {"2026-03-08T02:30", "America/New_York", nullptr, "les horloges passent de 02:00 à 03:00 (de -05:00 à -04:00)"},
        // The autumn repeat: both readings offered.
        {"2026-10-25T02:30", "Europe/Paris", nullptr,
         "2026-10-25T02:30 existe deux fois à l'heure de Europe/Paris\u00a0: au changement d'heure, les horloges reviennent "
         "de 03:00 à 02:00 (de +02:00 à +01:00)\u00a0; écrivez 2026-10-25T02:30+02:00 (la première fois) ou "
         "2026-10-25T02:30+01:00 (la seconde)"},
        {"2026-10-25 02:00:30", kCentralEurope, nullptr, "2026-10-25T02:00:30+02:00 (la première fois) ou 2026-10-25T02:00:30+01:00"},
        {"2026-11-01T01:30", "America/New_York", nullptr, "écrivez 2026-11-01T01:30-04:00 (la première fois) ou 2026-11-01T01:30-05:00"},
        // An offset with seconds (Paris mean time until 1911) cannot follow the time: both
        // readings in UTC, to the second.
        {"1911-03-10T23:55", "Europe/Paris", nullptr, "écrivez 1911-03-10T23:45:39Z (la première fois) ou 1911-03-10T23:55:00Z (la seconde)"},
        // Dates, times and offsets that do not exist.
        {"2026-02-30", "Europe/Paris", nullptr, "la date 2026-02-30 n'existe pas (février 2026 a 28 jours)"},
        {"2026-02-30T21:30Z", "Europe/Paris", nullptr, "la date 2026-02-30 n'existe pas (février 2026 a 28 jours)"},
        {"2026-04-31T21:30", "Europe/Paris", nullptr, "la date 2026-04-31 n'existe pas (avril 2026 a 30 jours)"},
        {"2026-13-01T00:00", "Europe/Paris", nullptr, "la date 2026-13-01 n'existe pas (les mois vont de 01 à 12)"},
        {"2026-12-22T25:00Z", "Europe/Paris", nullptr, "l'heure 25:00 n'existe pas"},
        {"2026-12-22T21:60", "Europe/Paris", nullptr, "l'heure 21:60 n'existe pas"},
        {"2026-12-22T21:30:61Z", "Europe/Paris", nullptr, "l'heure 21:30:61 n'existe pas"},
        {"2026-12-22T21:30+19:00", "Europe/Paris", nullptr, "le décalage +19:00 n'existe pas (de -18:00 à +18:00)"},
        {"2026-12-22T21:30-18:30", "Europe/Paris", nullptr, "le décalage -18:30 n'existe pas"},
        // Not the form.
        {"2026-12-22", "Europe/Paris", nullptr, "ce n'est pas une date et heure ISO 8601 (par exemple 2026-12-22T21:30"},
        {"demain", "Europe/Paris", nullptr, "ISO 8601"},
        {"2026-12-22T21h30", "Europe/Paris", nullptr, "ISO 8601"},
        {"2026-12-22T21:30Zulu", "Europe/Paris", nullptr, "ISO 8601"},
        {"", "Europe/Paris", nullptr, "ISO 8601"},
    };
    for (const auto& c : cases) {
        QString problem;
        // The zone is resolved even for texts that carry their own offset, since the parser takes
        // one in every case.
        const std::optional<QTimeZone> zone = ZoneNamed(QString::fromUtf8(c.zone), &problem);
        // A fatal check, because the next step dereferences the zone.
        ASSERT_TRUE(zone) << c.zone << ": " << problem.toStdString();
        const std::optional<UtcInstant> read = ParseIsoInstant(QString::fromUtf8(c.text), *zone, &problem);
        if (c.utc != nullptr) {
            // Fatal too: the instant is dereferenced just below, and the reason given by the
            // parser is the most useful thing to print.
            ASSERT_TRUE(read) << c.text << ": " << problem.toStdString();
            EXPECT_EQ(FormatUtcInstant(*read), QString::fromUtf8(c.utc)) << c.text;
        } else {
            EXPECT_FALSE(read) << c.text;
            // Only a part is compared, so a row can pin the telling words of a long message, such
            // as the two readings offered for a repeated hour, without repeating the rest.
            EXPECT_TRUE(problem.contains(QString::fromUtf8(c.says))) << c.text << "\n" << problem.toStdString();
        }
    }
}

// Names of quite different kinds get one and the same answer: a plausible but absent city, an
// empty name, relative paths, a POSIX time zone rule and a country. The paths must be refused
// whether or not a file exists where they lead.
TEST(SkyInstant, AnUnknownZoneIsSaidSo)
{
    for (const char* name : {"Mars/Olympus", "", "../../etc/passwd", "../../usr/share/zoneinfo/Europe/Paris",
                             "CET-1CEST,M3.5.0,M10.5.0/3", "FRANCE"}) {
        QString problem;
        EXPECT_FALSE(ZoneNamed(QString::fromUtf8(name), &problem)) << name;
        // The whole message is compared, so these names must not bring up a list of near ones. The
        // name is echoed as typed; an empty one leaves just the two no-break spaces between the
        // quotation marks.
        EXPECT_EQ(problem, QStringLiteral("le fuseau horaire «\u00a0%1\u00a0» est inconnu (un nom de la base IANA, par exemple "
                                          "Europe/Paris ou America/New_York)")
                               .arg(QString::fromUtf8(name)));
    }
}

TEST(SkyInstant, AZoneNameNearAKnownOneIsOffered)
{
    // The rows are a city without its region, the same in lower case, a name one letter short, and
    // a region alone. For the last, offered is the bare prefix "Europe/", which any zone of that
    // region satisfies.
    const struct {
        const char* name;
        const char* offered;
    } cases[] = {
        {"Paris", "Europe/Paris"}, {"berlin", "Europe/Berlin"}, {"Europe/Pari", "Europe/Paris"}, {"Europe", "Europe/"},
    };
    for (const auto& c : cases) {
        QString problem;
        EXPECT_FALSE(ZoneNamed(QString::fromUtf8(c.name), &problem)) << c.name;
        EXPECT_TRUE(problem.startsWith(QStringLiteral("le fuseau horaire «\u00a0%1\u00a0» est inconnu\u00a0; les noms proches\u00a0: ")
                                           .arg(QString::fromUtf8(c.name))))
            << problem.toStdString();
        // None of the offered texts occurs in the opening checked above, not even through the
        // echoed name: "Europe/Pari" is followed there by a no-break space, not an "s". A match
        // therefore comes from what follows it.
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.offered))) << problem.toStdString();
    }
    QString problem;
    // Spaces around an exact name do not make it unknown.
    EXPECT_TRUE(ZoneNamed(QStringLiteral(" Europe/Paris "), &problem));
}

// The database's other names for its zones, which Qt does not list: what /etc/timezone holds
// on many machines, the old names of the links.
TEST(SkyInstant, TheDatabasesOtherNamesAreZonesToo)
{
    const struct {
        const char* name;
        // Seconds east of UTC, so New York's five hours behind are -18000 and India's 5 h 30 min
        // ahead are 19800.
        int januaryOffsetSeconds;
    } cases[] = {{"Etc/UTC", 0}, {"US/Eastern", -5 * 3600}, {"CET", 3600}, {"Asia/Calcutta", 19800}};
    // Mid-January keeps the expected values on standard time: in July, US/Eastern would be at -4 h
    // and CET at +2 h.
    const QDateTime january(QDate(2026, 1, 15), QTime(12, 0), QTimeZone::utc());
    for (const auto& c : cases) {
        QString problem;
        const std::optional<QTimeZone> zone = ZoneNamed(QString::fromUtf8(c.name), &problem);
        ASSERT_TRUE(zone) << c.name << ": " << problem.toStdString();
        // A valid zone is not enough: the offset shows that the other name brought the right rules
        // with it.
        EXPECT_EQ(zone->offsetFromUtc(january), c.januaryOffsetSeconds) << c.name;
    }
    // Joined to the database's folder, these could lead to a zone, a table or a directory, yet
    // none is a zone's name: dot segments, the table's file name, a trailing slash and a leading
    // slash are all refused.
    for (const char* name : {"Etc/../Etc/UTC", "./UTC", "zone.tab", "Europe/", "/Europe/Paris"}) {
        QString problem;
        EXPECT_FALSE(ZoneNamed(QString::fromUtf8(name), &problem)) << name;
    }
}

TEST(ZoneLocation, TheTablesCoordinatesInBothForms)
{
    // A small table kept with the tests, so the expected places do not depend on the tz database
    // installed on the machine.
    const QString sample = QStringLiteral(QUARNEL_TEST_DATA "/zone1970-sample.tab");
    const struct {
        const char* zone;
        bool listed;
        // Decimal degrees, north and east positive. The minus sign covers the whole sum: 77°50'
        // south is -(77 + 50/60) = -77.833, whereas -77 + 50/60 would give -76.167. The zeros of
        // unlisted rows are never compared.
        double latitude, longitude;
    } cases[] = {
        {"Europe/Paris", true, 48 + 52 / 60.0, 2 + 20 / 60.0},
        {"America/New_York", true, 40 + 42 / 60.0 + 51 / 3600.0, -(74 + 0 / 60.0 + 23 / 3600.0)},
        {"Asia/Kolkata", true, 22 + 32 / 60.0, 88 + 22 / 60.0},
        {"Antarctica/McMurdo", true, -(77 + 50 / 60.0), 166 + 36 / 60.0},
        {"America/Santiago", true, -(33 + 27 / 60.0), -(70 + 40 / 60.0)},
        {"Pacific/Kanton", true, -(3 + 8 / 60.0), -(171 + 5 / 60.0)},
        // Not listed, commented out, or coordinates in no form of the table.
        {"Europe/Monaco", false, 0, 0},     {"Commented/Zone", false, 0, 0}, {"Broken/Coordinates", false, 0, 0},
        {"Mixed/Precision", false, 0, 0},   {"Beyond/Pole", false, 0, 0},   {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        const std::optional<ZoneLocation> place = ZoneLocationOf(QString::fromUtf8(c.zone), sample);
        // Checks both directions, a listed zone found and an unlisted one absent, before the place
        // is read.
        ASSERT_EQ(place.has_value(), c.listed) << c.zone;
        if (place) {
            // The tolerance leaves room for floating-point rounding only, so a dropped second of
            // arc (about 0.0003 degree) fails.
            EXPECT_NEAR(place->latitude, c.latitude, 1e-12) << c.zone;
            EXPECT_NEAR(place->longitude, c.longitude, 1e-12) << c.zone;
        }
    }
    // Paris to the two decimals a user reads: 48.87 N, 2.33 E.
    const std::optional<ZoneLocation> paris = ZoneLocationOf(QStringLiteral("Europe/Paris"), sample);
    ASSERT_TRUE(paris);
    // 48 + 52/60 is 48.8667 and 2 + 20/60 is 2.3333 before rounding.
    EXPECT_EQ(QString::number(paris->latitude, 'f', 2), QStringLiteral("48.87"));
    EXPECT_EQ(QString::number(paris->longitude, 'f', 2), QStringLiteral("2.33"));
    // No table, or a folder in its place: nothing.
    EXPECT_FALSE(ZoneLocationOf(QStringLiteral("Europe/Paris"), QStringLiteral(QUARNEL_TEST_DATA "/no-such.tab")));
    EXPECT_FALSE(ZoneLocationOf(QStringLiteral("Europe/Paris"), QStringLiteral(QUARNEL_TEST_DATA)));
}

TEST(ReticleYear, TheInstantsYearWithinTheReticlesYears)
{
    // The accepted years run from 1900 to 2050, both included. The rows sit on each side of both
    // ends, down to the last second of 1899 and the first instant of 2051.
    const struct {
        UtcInstant utc;
        int year;  // 0: refused
    } cases[] = {
        {{1999, 9, 1, 0, 0, 0.0}, 1999}, {{1900, 1, 1, 0, 0, 0.0}, 1900}, {{2050, 12, 31, 23, 59, 59.9}, 2050},
        {{1899, 12, 31, 23, 59, 59.0}, 0}, {{2051, 1, 1, 0, 0, 0.0}, 0}, {{2100, 6, 1, 0, 0, 0.0}, 0},
    };
    for (const auto& c : cases) {
        QString problem;
        const std::optional<std::int32_t> year = ReticleYearOfInstant(c.utc, &problem);
        if (c.year != 0) {
            // An empty optional equals no number, so a wrongly refused year fails here without
            // being dereferenced.
            EXPECT_EQ(year, c.year);
            // Success must leave the message as it was, empty.
            EXPECT_TRUE(problem.isEmpty());
        } else {
            EXPECT_FALSE(year) << c.utc.year;
            EXPECT_EQ(problem, QStringLiteral("l'instant est en %1\u00a0; le réticule est celui d'une année de 1900 à 2050\u00a0: "
                                              "choisissez-la avec --year")
                                   .arg(c.utc.year));
        }
    }
}

// The distance is counted in calendar years, not in elapsed time. For a 2026 reticle the last
// second of 2027 is still near, and one second later, in 2028, it is far; likewise 1 January 2025
// is near and the last second of 2024 is far.
TEST(ReticleYear, TheNoticeWhenTheReticleIsMoreThanAYearAway)
{
    const struct {
        int reticleYear;
        UtcInstant utc;
        bool far;
    } cases[] = {
        {2026, {2026, 12, 22, 20, 30, 0.0}, false}, {2026, {2027, 12, 31, 23, 59, 59.0}, false},
        {2026, {2025, 1, 1, 0, 0, 0.0}, false},     {2026, {2028, 1, 1, 0, 0, 0.0}, true},
        {2026, {2024, 12, 31, 23, 59, 59.0}, true}, {1900, {2050, 6, 1, 0, 0, 0.0}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReticleYearIsFar(c.reticleYear, c.utc), c.far) << c.reticleYear << " " << c.utc.year;
    // The distance is in arc minutes, with one decimal and a decimal comma: 12.34 becomes 12,3.
    EXPECT_EQ(FarReticleText(2026, 12.34), QStringLiteral("le réticule est celui de 2026\u00a0; l'étoile polaire s'en écarte de 12,3 ′"));
    // Rounding may carry into the units, and the zero is kept: 0.96 becomes 1,0, not 1.
    EXPECT_EQ(FarReticleText(1999, 0.96), QStringLiteral("le réticule est celui de 1999\u00a0; l'étoile polaire s'en écarte de 1,0 ′"));
}

}  // namespace
