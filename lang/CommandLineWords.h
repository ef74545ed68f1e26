#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// The program's command line as all its readers take it: the command line without a window,
// the choice of the window or not, the window's language, night vision and framework parser.
//
// Options come first. A value follows its option after "=" (in a name that starts with "--":
// "--lang=en") or as the next argument ("--lang en"), whatever that holds, "--" included. The
// first "--" that stands where an option would ends the options: every argument after it is a
// plain word (a file's name), a leading dash or slash too.

// "--" ends the options.
inline constexpr char kEndOfOptions[] = "--";

// The window's own options that the command line reads too: the language the program speaks,
// night vision, and a parameter file applied at start-up.
inline constexpr char kLanguageOption[] = "--lang";
inline constexpr char kNightOption[] = "--night";
inline constexpr char kParamsOption[] = "--params";

// Whether the window's option name takes a value: --lang and --params do.
bool WindowOptionTakesValue(QStringView name);

// One option, its value with it, or one plain word.
struct CommandLineWord {
    QString text;                  // the argument as given (an option's, without the value's own)
    QString name;                  // the text, or for "--name=value" what comes before "="
    std::optional<QString> value;  // after "=", or the next argument for an option that takes one
    qsizetype at = 0;              // where the argument stands among the arguments
    bool valueFollows = false;     // the value is the next argument, at + 1
    bool plain = false;            // after the "--" that ends the options
};

class CommandLineWords {
public:
    // Whether the option called name takes a value.
    using TakesValue = bool (*)(QStringView name);

    // arguments: the command line without the program's name. takesValue: the options whose
    // value may be the next argument; by default the window's.
    explicit CommandLineWords(const QStringList& arguments, TakesValue takesValue = WindowOptionTakesValue);

    // The options and the plain words in their order; the "--" that ends the options is none.
    std::vector<CommandLineWord>::const_iterator begin() const { return m_words.begin(); }
    std::vector<CommandLineWord>::const_iterator end() const { return m_words.end(); }

    // The value of the last option called name: none when it is not given, or is given last
    // without its value. The last one counts, as with every option.
    std::optional<QString> Value(const char* name) const;

    // Whether an option called name is given.
    bool Given(const char* name) const;

private:
    std::vector<CommandLineWord> m_words;
};
