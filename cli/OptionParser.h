#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "CommandLineWords.h"
#include "HeadlessOptions.h"
#include "YearRange.h"

// Whether argument, before any "--", asks for the command line without a window: one of its
// options, or any other argument that starts with "--" (refused then as unknown).
bool IsHeadlessOption(const QString& argument);

// The command line's arguments (those after the program's name) as words, each option of the
// table of CommandLineUsage that takes a value with it.
CommandLineWords OptionWords(const QStringList& args);

// Reads the command line's arguments (those after the program's name) into options, walking
// the table of CommandLineUsage: each option read as its row says. An option's value follows
// it as the next argument or after "=" (OptionWords).
// Gives nothing when they make a whole request, or the one line (French) that says why not:
// a usage error.
std::optional<QString> ParseOptions(const QStringList& args, HeadlessOptions* options);

// --years of options read as a run of years, before anything is computed: nothing when it is
// one (or not given), otherwise the one line (French) that says why not, a usage error.
std::optional<QString> ReadYearRun(const HeadlessOptions& options, std::optional<YearRange>* years);
