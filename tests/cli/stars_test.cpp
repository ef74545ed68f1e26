// The headless --stars command, run as the built executable.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <string>

#include "ComputeStarOffsets.h"
#include "StarsJson.h"
#include "cli_test_support.h"

namespace {

using cli_test::Json;
using cli_test::Outcome;
using cli_test::Quarnel;

// A parameter file holding these bytes.
QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // The function returns a value, so it can't use ASSERT_TRUE, which needs a void function. A
    // failed open is still reported, and the test then goes on.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Nothing flushes here by hand: the QFile closes when the function returns, so the bytes are
    // on disk before the caller starts the executable on this path.
    file.write(bytes);
    return path;
}

// A parameter file of 2002, 150, 15, 20: four little-endian IEEE-754 doubles (the bits worked
// out beside WorkedExampleBytes in file_test_support.h).
const QByteArray kFile2002 = QByteArray::fromHex("0000000000489F40" "0000000000C06240" "0000000000002E40"
                                                 "0000000000003440");

// Doubles are compared with EXPECT_EQ, not EXPECT_NEAR: the JSON must carry enough digits for each
// number to read back to the same bits that ComputeStarOffsets gives in this process.
TEST(CommandLineStars, WritesTheReticleAsJsonThatReadsBackExactly)
{
    const Outcome run = Quarnel({"--stars", "--year", "2031", "--focal", "300", "--south"});
    ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
    const QJsonObject o = Json(run);
    EXPECT_EQ(o["year"].toInt(), 2031);
    EXPECT_EQ(o["focalLength"].toInt(), 300);
    EXPECT_EQ(o["outerDiameter"].toInt(), 20);
    EXPECT_EQ(o["southern"].toInt(), 1);

    StarPlacement expected[4];
    // The last 1 stands for --south above; the other test that calls this for a northern reticle
    // passes 0 there.
    ComputeStarOffsets(2031, 300, 1, 1, expected);
    const QJsonArray stars = o["stars"].toArray();
    ASSERT_EQ(stars.size(), 4);
    double largest = 0;
    for (int i = 0; i < 4; ++i) {
        const QJsonObject s = stars[i].toObject();
        EXPECT_EQ(s["x"].toDouble(), expected[i].offset.x);
        EXPECT_EQ(s["y"].toDouble(), expected[i].offset.y);
        EXPECT_EQ(s["radius"].toDouble(), expected[i].radius);
        EXPECT_EQ(s["rightAscensionHours"].toDouble(), expected[i].rightAscensionHours);
        EXPECT_EQ(s["distance"].toDouble(), expected[i].distance);
        largest = std::max(largest, expected[i].radius);
    }
    // The inner circle must reach the farthest star, so the diameter needed is twice the largest
    // of the four radii.
    EXPECT_EQ(o["requiredInnerDiameter"].toDouble(), 2 * largest);
    // The diameter used is the needed one rounded up to a whole number, so 16.2 would give 17.
    // toInt() returns 0 for a number with a fraction, so an unrounded value fails here too.
    EXPECT_EQ(o["innerDiameter"].toInt(), static_cast<int>(std::ceil(2 * largest)));
    // The default inner diameter of 15 does not hold the reticle at a focal length of 300. The
    // adjustment is only a notice on standard error, and the exit code stays 0.
    EXPECT_EQ(run.errLines, QStringList{"Zudidire: Le diamètre du cercle intérieur est ajusté au réticule !"});
}

TEST(CommandLineStars, DefaultsAreTheDialogs)
{
    const Outcome run = Quarnel({"--stars"});
    ASSERT_EQ(run.exitCode, 0);
    const QJsonObject o = Json(run);
    // The default year follows the calendar, so the expectation is taken from the clock and not
    // from a fixed number.
    EXPECT_EQ(o["year"].toInt(), QDate::currentDate().year());
    EXPECT_EQ(o["focalLength"].toInt(), 150);
    EXPECT_EQ(o["innerDiameter"].toInt(), 15);
    EXPECT_EQ(o["outerDiameter"].toInt(), 20);
    EXPECT_EQ(o["southern"].toInt(), 0);
    // At the default focal length the inner circle of 15 needs no adjustment, so the notice seen
    // at 300 must not appear.
    EXPECT_TRUE(run.errLines.isEmpty());
}

TEST(CommandLineStars, RefusedParametersPrintTheirMessagesAndNothingElse)
{
    // These values all read as numbers but break a rule of the reticle, which is exit 1, not the
    // usage error's 2. So 1e3 is read as 1000 and refused as a year before 1900, and 1e400, too
    // large for a double, is refused as a diameter above 40.
    struct {
        QStringList args;
        QStringList messages;
    } const cases[] = {
        {{"--focal", "50", "--year", "3000"},
         {"Réticule: La focale du viseur polaire doit être supérieure ou égale à 100mm et inférieure ou égale à 600mm !",
          "Réticule: L'année doit être comprise entre 1900 et 2050 !"}},
        {{"--outer", "0.5"}, {"Réticule: Les données correctes n'ont pas été saisies !"}},
        {{"--inner=40.5"}, {"Réticule: Le diamètre du cercle intérieur doit être inférieur à ou égal à 40 mm !"}},
        {{"--year", "1e3"}, {"Réticule: L'année doit être comprise entre 1900 et 2050 !"}},
        {{"--outer", "1e400"}, {"Réticule: Le diamètre du cercle extérieur doit être inférieur ou égal à 40 mm !"}},
    };
    for (const auto& c : cases) {
        const Outcome run = Quarnel(QStringList{"--stars"} << c.args);
        EXPECT_EQ(run.exitCode, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        // The whole list is compared, so one run must report each broken rule, in this order, and
        // add no other line.
        EXPECT_EQ(run.errLines, c.messages);
    }
}

TEST(CommandLineStars, ValuesAreReadByTheFieldRules)
{
    // Blanks and tabs around a number are dropped, and a plus sign and an exponent are accepted:
    // +2.5e2 is 250.
    const Outcome blanks = Quarnel({"--stars", "--year", " \t2044\t ", "--focal", "+2.5e2"});
    ASSERT_EQ(blanks.exitCode, 0);
    EXPECT_EQ(Json(blanks)["year"].toInt(), 2044);
    EXPECT_EQ(Json(blanks)["focalLength"].toInt(), 250);

    // Text that is not a number by the field rules is a usage error, exit 2, whose single line
    // names the option and quotes the text. The decimal comma is refused here, although
    // --longitude and the other --sky values accept it.
    for (const char* text : {"abc", "", "0x7d0", "inf", "nan", "-0", ".0", "20 30", "1e", "2,5"}) {
        const Outcome run = Quarnel({"--stars", "--outer", text});
        EXPECT_EQ(run.exitCode, 2) << text;
        EXPECT_TRUE(run.out.isEmpty());
        ASSERT_EQ(run.errLines.size(), 1) << text;
        EXPECT_TRUE(run.errLines[0].contains("--outer")) << run.errLines[0].toStdString();
        EXPECT_TRUE(run.errLines[0].contains(QString::fromUtf8(text))) << run.errLines[0].toStdString();
    }
}

TEST(CommandLineStars, UsageErrors)
{
    // In turn: an unknown option, an option without its value, a reticle value with no command to
    // use it, and a switch given a value.
    for (const QStringList& args : {QStringList{"--stars", "--bogus"}, QStringList{"--stars", "--year"},
                                    QStringList{"--year", "2000"}, QStringList{"--stars", "--south=1"}}) {
        const Outcome run = Quarnel(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_EQ(run.errLines.size(), 1) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(CommandLineStars, ParameterFiles)
{
    QTemporaryDir dir;
    const QString file = WriteFile(dir, "essai.qnl", kFile2002);
    // Eight bytes beyond the four doubles: a longer file is still accepted, and its tail is
    // ignored.
    const QString longer = WriteFile(dir, "long.qnl", kFile2002 + QByteArray(8, '\x7f'));
    // Four doubles take 32 bytes, so 31 is the longest file that is still too short.
    const QString shorter = WriteFile(dir, "short.qnl", kFile2002.left(31));

    const QJsonObject fromFile = Json(Quarnel({"--stars", "--params", file}));
    EXPECT_EQ(fromFile["year"].toInt(), 2002);
    EXPECT_EQ(fromFile["focalLength"].toInt(), 150);

    // The command line wins over the file wherever --params stands: year and outer diameter come
    // from the options, while the inner diameter keeps the file's 15.
    const Outcome overridden = Quarnel({"--params", longer, "--stars", "--year", "2010", "--outer", "30"});
    ASSERT_EQ(overridden.exitCode, 0);
    EXPECT_EQ(Json(overridden)["year"].toInt(), 2010);
    EXPECT_EQ(Json(overridden)["outerDiameter"].toInt(), 30);
    EXPECT_EQ(Json(overridden)["innerDiameter"].toInt(), 15);

    // A truncated file, a missing one and a directory all end with exit 3, apart from the 1 of
    // refused values and the 2 of usage errors.
    for (const QString& bad : {shorter, dir.filePath("absent.qnl"), dir.path()}) {
        const Outcome run = Quarnel({"--stars", "--params", bad});
        EXPECT_EQ(run.exitCode, 3) << bad.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        ASSERT_EQ(run.errLines.size(), 1);
        EXPECT_TRUE(run.errLines[0].contains(bad)) << run.errLines[0].toStdString();
    }
}

TEST(CommandLineStars, HelpAndVersion)
{
    const Outcome help = Quarnel({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--stars", "--export", "--print", "--printer", "--year", "--focal", "--inner",
                               "--outer", "--south", "--params", "--dpi", "--mono"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    const Outcome version = Quarnel({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Only the prefix is checked, so a new version number does not break the test.
    EXPECT_TRUE(version.out.startsWith("quarnel1 "));
}

// Whatever a text holds, the JSON writes it so that a reader gets it back: quotes, backslashes,
// line breaks and every other control character included.
TEST(CommandLineStars, JsonTextsReadBackWhateverTheyHold)
{
    // The text with a NUL gives its length, 10, because the constructor from a plain literal would
    // stop at the NUL and test only "nul".
    const std::string texts[] = {"",
                                 "6:12",
                                 "say \"hi\"",
                                 "C:\\temp\\x.qnl",
                                 "two\nlines\r\n",
                                 "tab\tbell\a",
                                 std::string("nul\0inside", 10),
                                 "\x01\x1f\x7f",
                                 "\\\"",
                                 "\u00e9toile \u2606 \U0001F52D"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // JsonString supplies the surrounding quotes itself, so none are added here.
        const QByteArray json = QByteArray::fromStdString("{\"v\":" + JsonString(text) + "}");
        // The cast matters where char is signed: the UTF-8 bytes of the last text would be
        // negative and fail the comparison.
        for (const char c : JsonString(text))
            EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "a raw control character";
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << json.constData();
        // The size is passed so that the expected text does not end at the embedded NUL.
        EXPECT_EQ(doc.object()["v"].toString(), QString::fromUtf8(text.data(), qsizetype(text.size())));
    }
}

// The one text of the sky's figures that is not a number, a star's clock reading, comes out of
// the JSON as it went in and keeps the CSV's columns in line, whatever it holds.
TEST(CommandLineStars, TheClockTextCannotBreakTheJsonNorTheCsv)
{
    ScopeSettingsRecord record{};
    record.year = 2026;
    StarPlacement placements[4];
    ComputeStarOffsets(2026, 150, 1, 0, placements);
    // The report is filled by hand and the rest of the position stays zero; the "0" expected for
    // star4ResidualArcmin below comes from that.
    SkyReport sky{};
    sky.request.longitude = 2.35;
    sky.request.latitude = 48.85;
    sky.request.utc = {2026, 12, 22, 20, 30, 0.0};
    const char hostile[] = "\"\\\n,\x01;";
    // strcpy checks no bounds, so this guards the copy below. sizeof counts the terminating NUL as
    // well.
    static_assert(sizeof hostile <= sizeof sky.position.stars[0].clock);
    for (SkyStar& star : sky.position.stars)
        std::strcpy(star.clock, "6:12");
    std::strcpy(sky.position.stars[1].clock, hostile);

    const QByteArray json = QByteArray::fromStdString(StarsJson(record, placements, sky));
    // The line break inside the clock text must come out escaped; written raw, it would make this
    // count 2.
    EXPECT_EQ(json.count('\n'), 1);
    QJsonParseError error{};
    const QJsonObject object = QJsonDocument::fromJson(json, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.constData();
    EXPECT_EQ(object["stars"].toArray()[1].toObject()["clock"].toString(), QString::fromLatin1(hostile));
    EXPECT_EQ(object["stars"].toArray()[2].toObject()["clock"].toString(), QStringLiteral("6:12"));
    EXPECT_EQ(object["year"].toInt(), 2026);

    // Read as a spreadsheet reads CSV: a quoted cell may hold commas, doubled quotes and breaks.
    const auto cells = [](const std::string& line) {
        // The list starts with one empty cell, so last() is valid from the first character and an
        // empty first column still counts.
        QStringList read{QString()};
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            // Inside quotes, two quotes in a row stand for one, and ++i steps over the second. So
            // "a""b" reads as a"b, and the final quote, with no other after it, closes the cell. A
            // line break outside quotes is dropped, so the line's end does not stick to the last
            // cell.
            if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                read.last() += QChar::fromLatin1(line[++i]);
            else if (c == '"')
                quoted = !quoted;
            else if (c == ',' && !quoted)
                read << QString();
            else if (c != '\n' || quoted)
                read.last() += QChar::fromLatin1(c);
        }
        return read;
    };
    const QStringList header = cells(NightCsvHeader(sky.request));
    const QStringList line = cells(NightCsvLine(record, placements, sky.request, {sky.request.utc, sky.position}));
    // An unquoted comma in the clock text would add a cell and shift the columns after it, so the
    // sizes must agree before cells are looked up by header name.
    ASSERT_EQ(line.size(), header.size());
    // The CSV numbers stars from 1, so stars[1] of the JSON is star2 here.
    EXPECT_EQ(line[header.indexOf("star2Clock")], QString::fromLatin1(hostile));
    EXPECT_EQ(line[header.indexOf("star3Clock")], QStringLiteral("6:12"));
    EXPECT_EQ(line[header.indexOf("longitude")], QStringLiteral("2.35"));
    EXPECT_EQ(line[header.indexOf("star4ResidualArcmin")], QStringLiteral("0"));
}

// --stars and --sky make no GUI application, in either language: no platform plugin is loaded,
// as an export loads one; English is spoken all the same.
TEST(CommandLineStars, StartsWithoutQtsPlatformPlugin)
{
    QTemporaryDir dir;
    QProcessEnvironment traced;
    // With this variable the glibc loader writes each library it opens to standard error, where
    // the test can look for the plugin's path.
    traced.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    const QStringList sky = {"--sky", "--longitude", "2.35", "--latitude", "48.85", "--at", "2026-12-22T21:30Z"};
    const struct {
        QStringList args;
        bool plugin;
    } cases[] = {
        {{"--stars"}, false},
        {{"--stars", "--lang", "en"}, false},
        {sky, false},
        {QStringList(sky) << "--lang" << "en", false},
        {{"--export", dir.filePath("r.pdf")}, true},
        {{"--stars", "--export", dir.filePath("r.svg"), "--lang", "en"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome run = Quarnel(c.args, traced);
        EXPECT_EQ(run.exitCode, 0);
        // The check works both ways: the plugin must be absent for the plain commands and present
        // for an export, which also shows that the trace does reveal it.
        EXPECT_EQ(run.errLines.join('\n').contains(QStringLiteral("/platforms/libq")), c.plugin);
    }
    // Run without the trace, whose lines would mix with the message and spoil the exact
    // comparison.
    const Outcome english = Quarnel({"--stars", "--lang", "en", "--focal", "50"});
    EXPECT_EQ(english.exitCode, 1);
    EXPECT_EQ(english.errLines, QStringList{"Reticle: The focal length of the polar scope must be from 100 mm to 600 mm."});
}

}  // namespace
