#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "HeadlessOptions.h"

// What the command line accepts, kept as one table: the option parser reads it, --help prints
// it and the manual page quarnel1.1 is made from it at build time, so that none of the three
// knows an option the others lack. Adding an option is adding one row to UsageOptions().
// Texts are UTF-8 French, translated where they are shown (context "CommandLineUsage").

enum ExitCode { kDone = 0, kCheckFailed = 1, kUsageError = 2, kFileError = 3, kNoScreen = 4, kNoGpsFix = 5 };

// What an option takes, which says how its value is read.
enum class OptionTakes {
    Nothing,     // a switch: it sets its flag
    Number,      // a number, read as the dialog's fields read it
    Measure,     // a number measured or chosen rather than a reticle parameter (a place, the air,
                 // a length read on a ruler, an interval): a decimal comma may stand for the
                 // point, as French writes it; a finite one
    Resolution,  // the PNG's resolution: a whole number within its bounds
    Text,        // a text kept as given (a name, an instant, a code), so it must be UTF-8
    Texts,       // the same, one more each time the option is given
    Window,      // the window's own: the command line without a window does not take it
};

// What an option takes and where its value goes, made by the functions below, each of which
// takes the one kind of field its values go to.
struct OptionTarget {
    using Field = std::variant<std::monostate, bool HeadlessOptions::*, std::optional<double> HeadlessOptions::*,
                               std::optional<int> HeadlessOptions::*, std::optional<QString> HeadlessOptions::*,
                               std::vector<QString> HeadlessOptions::*>;

    OptionTakes takes = OptionTakes::Window;
    Field field;

    static constexpr OptionTarget Switch(bool HeadlessOptions::*flag) { return {OptionTakes::Nothing, flag}; }
    static constexpr OptionTarget Number(std::optional<double> HeadlessOptions::*field) { return {OptionTakes::Number, field}; }
    static constexpr OptionTarget Measure(std::optional<double> HeadlessOptions::*field) { return {OptionTakes::Measure, field}; }
    static constexpr OptionTarget Resolution(std::optional<int> HeadlessOptions::*field) { return {OptionTakes::Resolution, field}; }
    static constexpr OptionTarget Text(std::optional<QString> HeadlessOptions::*field) { return {OptionTakes::Text, field}; }
    static constexpr OptionTarget Texts(std::vector<QString> HeadlessOptions::*list) { return {OptionTakes::Texts, list}; }
    static constexpr OptionTarget Window() { return {}; }
};

// One option: its name, the placeholder of its value (empty for a switch), what it takes and
// where its value goes, and what it does.
struct UsageOption {
    const char* name;
    const char* value;
    OptionTarget target;
    const char* text;
};

struct UsageExitCode {
    ExitCode code;
    const char* text;
};

// The ways of starting the program: the arguments after "quarnel1", one form a line.
std::span<const char* const> UsageForms();
// One sentence on what the program does from the command line.
const char* UsageSummary();
std::span<const UsageOption> UsageOptions();
std::span<const UsageExitCode> UsageExitCodes();

// The words of a text in groups that a line never breaks: a sign ":", ";", "!", "?" or "»"
// stays on the line of the word before it and "«" on the line of the word after it, as French
// typography sets them. The spaces inside a group are plain spaces.
std::vector<std::string> UnbreakableGroups(const char* text);

// The text of --help: the forms, the summary, the options and the exit codes, wrapped to 79
// columns.
std::string HelpText();
