#include "StarsJson.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <span>
#include <variant>

#include "SkyInstant.h"

namespace {

// A figure as both writers take it: a whole number, a number, a yes or no, a text, or none (a
// figure that is not known: no member in the JSON, an empty cell in the CSV).
using Figure = std::variant<std::monostate, std::int64_t, double, bool, std::string>;

// Where a field is shown: in the JSON object (--stars, --sky), in the CSV line (--format csv),
// and whether only with the sky (the instant's figures, which --stars alone has not).
enum Shown : unsigned { kJson = 1, kCsv = 2, kBoth = kJson | kCsv, kSky = 4 };

// One field: its name (the JSON member's and the CSV column's; a star's column has "star" and
// the star's number before it), where it is shown, and its value in what it is read from.
template <typename Of>
struct Field {
    const char* name;
    unsigned shown;
    Figure (*value)(const Of&);
};

// What a line is read from: the reticle and, with the sky, where and when it was asked and
// where the stars stood then.
struct Line {
    const ScopeSettingsRecord& record;
    const SkyRequest* request;
    const UtcInstant* utc;
    const SkyPosition* position;
};

// What a star's figures are read from: its place on the reticle and, with the sky, where it
// stands.
struct Star {
    const StarOffset& offset;
    const StarPlacement& placement;
    const SkyStar* sky;
};

Figure Whole(std::int64_t value)
{
    return value;
}

Figure Source(bool fromGps)
{
    return std::string(fromGps ? "gps" : "option");
}

// The fields of a line, in the order of the JSON object's members and the CSV's columns.
const Field<Line> kLineFields[] = {
    {"utc", kBoth | kSky, [](const Line& l) -> Figure { return FormatUtcInstant(*l.utc).toStdString(); }},
    {"year", kBoth, [](const Line& l) { return Whole(l.record.year); }},
    {"focalLength", kJson, [](const Line& l) { return Whole(l.record.focalLength); }},
    {"innerDiameter", kJson, [](const Line& l) { return Whole(l.record.innerDiameter); }},
    {"outerDiameter", kJson, [](const Line& l) { return Whole(l.record.outerDiameter); }},
    {"southern", kBoth, [](const Line& l) { return Whole(l.record.southern); }},
    {"requiredInnerDiameter", kJson, [](const Line& l) -> Figure { return l.record.innerLimitLow; }},
    {"longitude", kBoth | kSky, [](const Line& l) -> Figure { return l.request->longitude; }},
    {"latitude", kBoth | kSky, [](const Line& l) -> Figure { return l.request->latitude; }},
    {"ttMinusUtcSeconds", kJson | kSky, [](const Line& l) -> Figure { return l.position->ttMinusUtcSeconds; }},
    {"localSiderealTimeHours", kBoth | kSky, [](const Line& l) -> Figure { return l.position->localSiderealTimeHours; }},
    {"patternRotationDegrees", kBoth | kSky, [](const Line& l) -> Figure { return l.position->patternRotationDegrees; }},
    {"poleAltitudeDegrees", kBoth | kSky, [](const Line& l) -> Figure { return l.position->poleAltitudeDegrees; }},
    {"refractionArcmin", kBoth | kSky, [](const Line& l) -> Figure { return l.position->refractionArcmin; }},
    {"observedScopeAngleDegrees", kBoth | kSky,
     [](const Line& l) -> Figure { return l.position->observedScopeAngleDegrees; }},
    {"observedDistanceArcmin", kBoth | kSky, [](const Line& l) -> Figure { return l.position->observedDistanceArcmin; }},
    {"observedAltitudeDegrees", kBoth | kSky,
     [](const Line& l) -> Figure { return l.position->observedAltitudeDegrees; }},
    {"poleStarBelowHorizon", kBoth | kSky, [](const Line& l) -> Figure { return l.position->poleStarBelowHorizon; }},
};

// The fields of each star.
const Field<Star> kStarFields[] = {
    {"x", kJson, [](const Star& s) -> Figure { return s.offset.x; }},
    {"y", kJson, [](const Star& s) -> Figure { return s.offset.y; }},
    {"radius", kJson, [](const Star& s) -> Figure { return s.placement.radius; }},
    {"rightAscensionHours", kJson, [](const Star& s) -> Figure { return s.placement.rightAscensionHours; }},
    {"distance", kJson, [](const Star& s) -> Figure { return s.placement.distance; }},
    {"hourAngleHours", kBoth | kSky, [](const Star& s) -> Figure { return s.sky->hourAngleHours; }},
    {"scopeAngleDegrees", kBoth | kSky, [](const Star& s) -> Figure { return s.sky->scopeAngleDegrees; }},
    {"clock", kBoth | kSky, [](const Star& s) -> Figure { return std::string(s.sky->clock); }},
    {"altitudeDegrees", kBoth | kSky, [](const Star& s) -> Figure { return s.sky->altitudeDegrees; }},
    {"apparentRightAscensionHours", kBoth | kSky, [](const Star& s) -> Figure { return s.sky->apparentRightAscensionHours; }},
    {"apparentDeclinationDegrees", kBoth | kSky, [](const Star& s) -> Figure { return s.sky->apparentDeclinationDegrees; }},
    {"markHourAngleHours", kJson | kSky, [](const Star& s) -> Figure { return s.sky->markHourAngleHours; }},
    {"markScopeAngleDegrees", kJson | kSky, [](const Star& s) -> Figure { return s.sky->markScopeAngleDegrees; }},
    {"residualArcmin", kBoth | kSky, [](const Star& s) -> Figure { return s.sky->residualArcmin; }},
};

// Where the place and the instant came from, and the fix's mode, error and satellites: with
// --gps only.
const Field<SkyGps> kGpsFields[] = {
    {"longitudeSource", kBoth, [](const SkyGps& g) { return Source(g.longitude); }},
    {"latitudeSource", kBoth, [](const SkyGps& g) { return Source(g.latitude); }},
    {"instantSource", kJson, [](const SkyGps& g) -> Figure { return std::string(g.instant ? "gps" : "clock"); }},
    {"gpsMode", kBoth, [](const SkyGps& g) { return Whole(g.fix.mode); }},
    {"gpsErrorMeters", kBoth, [](const SkyGps& g) { return g.fix.errorMeters ? Figure(*g.fix.errorMeters) : Figure(); }},
    {"gpsSatellitesUsed", kJson,
     [](const SkyGps& g) { return g.fix.satellitesUsed ? Whole(*g.fix.satellitesUsed) : Figure(); }},
    {"gpsClockOffsetSeconds", kJson, [](const SkyGps& g) {
         const std::optional<double> offset = g.fix.ClockOffsetSeconds();
         return offset ? Figure(*offset) : Figure();
     }},
};

// A number in its shortest form that reads back exactly, after out.
void AppendNumber(std::string* out, double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out->append(buffer, result.ptr);
}

// A text as a CSV cell, after out: as it is, or in quotes (a quote doubled) when it holds a
// comma, a quote or a line break, which would otherwise move the cells after it.
void AppendCsvCell(std::string* out, const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        *out += text;
        return;
    }
    *out += '"';
    for (const char c : text) {
        if (c == '"')
            *out += '"';
        *out += c;
    }
    *out += '"';
}

// text as a JSON string, after out: in quotes, a quote and a backslash escaped, control
// characters as \uXXXX.
void AppendJsonString(std::string* out, std::string_view text)
{
    *out += '"';
    // The runs between the characters to escape go in whole: most texts have none.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
            continue;
        out->append(text.substr(run, i - run));
        run = i + 1;
        if (c == '"' || c == '\\') {
            *out += '\\';
            *out += c;
        } else {
            char escape[7];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
            *out += escape;
        }
    }
    out->append(text.substr(run));
    *out += '"';
}

// figure after out, as the JSON writes it (json) or as a CSV cell; nothing when it is not known.
// A night of ten thousand lines writes some three hundred thousand of them.
void AppendWritten(std::string* out, const Figure& figure, bool json)
{
    if (const auto* text = std::get_if<std::string>(&figure)) {
        if (json)
            AppendJsonString(out, *text);
        else
            AppendCsvCell(out, *text);
    } else if (const auto* number = std::get_if<double>(&figure)) {
        AppendNumber(out, *number);
    } else if (const auto* whole = std::get_if<std::int64_t>(&figure)) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *whole);
        out->append(buffer, result.ptr);
    } else if (const auto* yes = std::get_if<bool>(&figure)) {
        *out += *yes ? "true" : "false";
    }
}

bool Shows(unsigned shown, Shown writer, bool sky)
{
    return (shown & writer) != 0 && (sky || (shown & kSky) == 0);
}

// The JSON members of fields read from of, each after a comma; a figure not known has none.
template <typename Of>
void AppendMembers(std::string* json, std::span<const Field<Of>> fields, const Of& of, bool sky)
{
    for (const Field<Of>& field : fields)
        if (Shows(field.shown, kJson, sky))
            if (const Figure figure = field.value(of); !std::holds_alternative<std::monostate>(figure)) {
                *json += ',';
                AppendJsonString(json, field.name);
                *json += ':';
                AppendWritten(json, figure, true);
            }
}

// An object of members that are each written after a comma.
std::string Object(std::string members)
{
    if (members.empty())
        return "{}";
    members.front() = '{';
    return members + '}';
}

// The CSV cells of fields read from of, each after a comma.
template <typename Of>
void AppendCells(std::string* csv, std::span<const Field<Of>> fields, const Of& of)
{
    for (const Field<Of>& field : fields)
        if (Shows(field.shown, kCsv, true)) {
            *csv += ',';
            AppendWritten(csv, field.value(of), false);
        }
}

// The CSV columns of fields, each after a comma, named after prefix ("star1HourAngleHours")
// or as the JSON names them.
template <typename Of>
void AppendColumns(std::string* csv, std::span<const Field<Of>> fields, const std::string& prefix)
{
    for (const Field<Of>& field : fields)
        if (Shows(field.shown, kCsv, true)) {
            std::string name = field.name;
            if (!prefix.empty())
                name.front() = char(std::toupper(static_cast<unsigned char>(name.front())));
            *csv += ',' + prefix + name;
        }
}

// A CSV line of cells that are each written after a comma.
std::string CsvLine(std::string cells)
{
    return cells.substr(1) + '\n';
}

}  // namespace

std::string JsonString(std::string_view text)
{
    std::string json;
    AppendJsonString(&json, text);
    return json;
}

std::string NightCsvHeader(const SkyRequest& request)
{
    std::string csv;
    AppendColumns<Line>(&csv, kLineFields, {});
    for (int i = 1; i <= 4; ++i)
        AppendColumns<Star>(&csv, kStarFields, "star" + std::to_string(i));
    if (request.gps)
        AppendColumns<SkyGps>(&csv, kGpsFields, {});
    return CsvLine(csv);
}

std::string NightCsvLine(const ScopeSettingsRecord& record, const StarPlacement (&placements)[4],
                         const SkyRequest& request, const SkyNightRow& row)
{
    std::string csv;
    AppendCells<Line>(&csv, kLineFields, {record, &request, &row.utc, &row.sky});
    for (int i = 0; i < 4; ++i)
        AppendCells<Star>(&csv, kStarFields, {record.stars[i], placements[i], &row.sky.stars[i]});
    if (request.gps)
        AppendCells<SkyGps>(&csv, kGpsFields, *request.gps);
    return CsvLine(csv);
}

std::string StarsJson(const ScopeSettingsRecord& record, const StarPlacement (&placements)[4],
                      const std::optional<SkyReport>& sky)
{
    std::string json;
    const Line line{record, sky ? &sky->request : nullptr, sky ? &sky->request.utc : nullptr,
                    sky ? &sky->position : nullptr};
    AppendMembers<Line>(&json, kLineFields, line, sky.has_value());
    if (sky && sky->request.gps)
        AppendMembers<SkyGps>(&json, kGpsFields, *sky->request.gps, true);
    json += ",\"stars\":[";
    for (int i = 0; i < 4; ++i) {
        std::string members;
        AppendMembers<Star>(&members, kStarFields, {record.stars[i], placements[i], sky ? &sky->position.stars[i] : nullptr},
                            sky.has_value());
        if (i > 0)
            json += ',';
        json += Object(std::move(members));
    }
    json += ']';
    return Object(std::move(json)) + '\n';
}
