// The texts that the sky and the print layer build from pieces, in English: the sky's instants
// and zones, the reticle's year, the print server's refusals. The French ones are checked
// where each is built, with the program's other texts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimeZone>

#include <optional>

#include <cups/ipp.h>

#include "InstallTranslators.h"
#include "PrintJob.h"
#include "ReticleYear.h"
#include "SkyInstant.h"
#include "scoped_state.h"

namespace {

// Checks the English wording of messages assembled at run time, comparing each whole string with
// the one expected. The suite's set-up creates the Qt application, then the scoped language, then
// installs the English translators, and every test runs in that shared state. Most checks pass a
// QString that the called function fills with its refusal, then compare it; the rest compare a
// returned text. Tear-down drops the scoped language while the application still exists.
class EnglishTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so
        // these are static like the application itself.
        static int argc = 1;
        static char name[] = "quarnel_test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
        // Emplaced before the translators go in, so that its lifetime encloses their installation.
        s_language.emplace();
        ASSERT_TRUE(InstallTranslators(Language::English, QStringLiteral(QUARNEL_TRANSLATIONS)));
    }
    // Without this reset the object would last until static destruction, which comes after the
    // application's, as that was constructed later.
    static void TearDownTestSuite() { s_language.reset(); }

    static inline std::optional<ScopedLanguage> s_language;
};

// Whole sentences, the month in English, the changes of time forward and back.
TEST_F(EnglishTexts, TheInstantsRefusedInEnglish)
{
    // In the repeated hour, 02:30+02:00 is 00:30 UTC and 02:30+01:00 is 01:30 UTC, on either side
    // of the change at 01:00 UTC; hence the two spellings offered.
    const struct {
        const char* text;
        const char* zone;
        const char* says;
    } cases[] = {
        {"2026-02-30", "Europe/Paris", "the date 2026-02-30 does not exist (February 2026 has 28 days)"},
        {"2026-13-01T00:00", "Europe/Paris", "the date 2026-13-01 does not exist (the months go from 01 to 12)"},
        {"2026-03-29T02:30", "Europe/Paris",
         "2026-03-29T02:30 does not exist in Europe/Paris (daylight-saving change: the clocks go forward "
         "from 02:00 to 03:00 (from +01:00 to +02:00))"},
        {"2026-10-25T02:30", "Europe/Paris",
         "2026-10-25T02:30 occurs twice in Europe/Paris (daylight-saving change: the clocks go back from "
         "03:00 to 02:00 (from +02:00 to +01:00)); write 2026-10-25T02:30+02:00 (the first time) or "
         "2026-10-25T02:30+01:00 (the second)"},
        {"2026-12-22T21h30", "Europe/Paris",
         "this is not an ISO 8601 date and time (for example 2026-12-22T21:30, 2026-12-22T20:30Z or "
         "2026-12-22T21:30+01:00)"},
        {"2026-12-22T25:00Z", "Europe/Paris",
         "the time 25:00 does not exist (from 00:00:00 to 23:59:59, or second 60 of a leap second)"},
        {"2026-12-22T21:30+19:00", "Europe/Paris", "the offset +19:00 does not exist (from -18:00 to +18:00)"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message left by one cannot satisfy the next.
        QString problem;
        const std::optional<QTimeZone> zone = ZoneNamed(QString::fromUtf8(c.zone), &problem);
        // Fatal, because the next line dereferences the zone.
        ASSERT_TRUE(zone) << c.zone;
        EXPECT_FALSE(ParseIsoInstant(QString::fromUtf8(c.text), *zone, &problem)) << c.text;
        EXPECT_EQ(problem, QString::fromUtf8(c.says)) << c.text;
    }
    QString problem;
    EXPECT_FALSE(ZoneNamed(QStringLiteral("Mars/Olympus"), &problem));
    EXPECT_EQ(problem, QStringLiteral("the time zone “Mars/Olympus” is unknown (use a name from the IANA database, "
                                      "for example Europe/Paris or America/New_York)"));
}

// The residual with a decimal point, as English writes it.
TEST_F(EnglishTexts, TheReticleYearInEnglish)
{
    QString problem;
    EXPECT_FALSE(ReticleYearOfInstant({2100, 6, 1, 0, 0, 0.0}, &problem));
    EXPECT_EQ(problem, QStringLiteral("the time is in 2100; the reticle must be drawn for a year from 1900 to 2050: "
                                      "choose it with --year"));
    // One decimal is kept: 12.34 reads as 12.3.
    EXPECT_EQ(FarReticleText(2026, 12.34), QStringLiteral("the reticle is drawn for 2026; the pole star has moved 12.3 ′ "
                                                          "from its mark"));
}

TEST_F(EnglishTexts, ThePrintServersRefusalsInEnglish)
{
    // The last code is 0x0500 + 0x70 = 0x0570, which checks the general wording that quotes the
    // code as four hexadecimal digits.
    const std::pair<int, const char*> cases[] = {
        {IPP_STATUS_ERROR_NOT_FOUND, "this print queue does not exist"},
        {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, "the print server does not answer"},
        {IPP_STATUS_ERROR_BUSY, "the print server is busy"},
        {IPP_STATUS_ERROR_INTERNAL + 0x70, "the print server failed (IPP code 0x0570)"},
    };
    // A failure prints the status in decimal, so 0x0570 appears as 1392.
    for (const auto& [status, says] : cases)
        EXPECT_EQ(PrintStatusReason(status), QString::fromUtf8(says)) << status;
}

}  // namespace
