#pragma once

#include <QString>

#include <optional>

// The command line without a window:
//   quarnel1 --stars  [--year Y] [--focal F] [--inner I] [--outer O] [--south] [--params FILE]
//   quarnel1 --export OUT [same options] [--dpi N]
// Exit codes: 0 done, 1 a check stopped the run, 2 usage error, 3 file error.

struct HeadlessOptions {
    bool stars = false;
    std::optional<QString> exportPath;
    std::optional<QString> paramsPath;
    std::optional<double> year;
    std::optional<double> focalLength;
    std::optional<double> innerDiameter;
    std::optional<double> outerDiameter;
    bool southern = false;
    int dpi = 1200;
    bool help = false;
    bool version = false;
};

// True when the arguments ask for the command line rather than the window: any argument
// that starts with "--".
bool WantsHeadless(int argc, char** argv);

// Runs the command line and gives the process's exit code.
int RunHeadless(int argc, char** argv);
