#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ComputeSkyPosition.h"
#include "ComputeStarOffsets.h"
#include "ScopeSettings.h"
#include "SkyRequest.h"

// Where the stars stand at an instant: what was asked and what was found.
struct SkyReport {
    SkyRequest request;
    SkyPosition position;
};

// The JSON and the CSV are written from one list of fields, each with its name, the writers
// that show it and its value.

// The one-line JSON object of --stars: the record's parameters, the inner diameter the stars
// need and each star's offset, radius, right ascension and distance. With a sky report (--sky),
// the instant, the place and where each star stands besides. Numbers in their shortest form
// that reads back exactly, texts as JsonString writes them; ends with a newline.
std::string StarsJson(const ScopeSettingsRecord& record, const StarPlacement (&placements)[4],
                      const std::optional<SkyReport>& sky);

// A night as CSV for a spreadsheet: the header line, then one line per row; the numbers as in
// the JSON, the clock readings as "h:mm", a text that holds a comma, a quote or a line break
// in quotes. Each ends with a newline.
std::string NightCsvHeader(const SkyRequest& request);
std::string NightCsvLine(const ScopeSettingsRecord& record, const StarPlacement (&placements)[4],
                         const SkyRequest& request, const SkyNightRow& row);

// text (UTF-8) as a JSON string: in quotes, a quote or a backslash after a backslash, and the
// control characters as \uXXXX, so that the text reads back the same whatever it holds.
std::string JsonString(std::string_view text);
