#pragma once

#include <optional>
#include <string>
#include <string_view>

// The number rules of the dialogs' edit fields, shared with the command line.
//
// A field holds a decimal number with blanks or tabs around it: an optional sign, digits with
// at most one decimal point, an optional exponent ("1e3"). Hexadecimal, "inf" and "nan" are
// not numbers. A text that reads as zero is taken only when its first non-blank character is
// the digit zero, so "-0", ".0" and "1e-999" are refused. A number too large for a double
// reads as an infinity, which the checks then refuse.
std::optional<double> ParseFieldNumber(std::string_view text);

// The rules for the values that are measured or chosen rather than reticle parameters (ruler
// lengths, place, air, intervals): a field number, but a decimal comma may stand for the point,
// as French writes it, and every zero is a number ("-0", "0,0", "1e-999"; all read as +0). A number too large
// for a double reads as an infinity, for the caller to refuse in its own words.
std::optional<double> ParseMeasureNumber(std::string_view text);

// A double as a field shows it: up to 15 significant digits, as "%.15g" writes it.
std::string FormatFieldNumber(double value);
