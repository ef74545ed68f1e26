#include "FieldNumber.h"

#include <charconv>
#include <cstdlib>
#include <locale.h>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// True when text is, whole, [sign] digits [. digits] [e [sign] digits] with a digit in the
// mantissa.
bool IsDecimalNumber(std::string_view text, char point = '.')
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < n && IsDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == point) {
        ++i;
        while (i < n && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < n && IsDigit(text[i]))
            ++i, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    return i == n;
}

// strtod in the "C" locale: the program runs under the user's locale, whose decimal
// separator may be a comma.
double ReadDouble(const std::string& text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

std::string_view WithoutBlanks(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size() && IsBlank(text[first]))
        ++first;
    std::size_t last = text.size();
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

}  // namespace

std::optional<double> ParseFieldNumber(std::string_view text)
{
    const std::string_view number = WithoutBlanks(text);
    if (!IsDecimalNumber(number))
        return std::nullopt;
    const double value = ReadDouble(std::string(number));
    if (value == 0.0 && number.front() != '0')
        return std::nullopt;
    return value;
}

std::optional<double> ParseMeasureNumber(std::string_view text)
{
    std::string number(WithoutBlanks(text));
    const char point = number.find(',') != std::string::npos ? ',' : '.';
    if (!IsDecimalNumber(number, point))
        return std::nullopt;
    if (point == ',')
        number[number.find(',')] = '.';
    // "-0" is the zero of a measure, written back as 0, never as "-0".
    return ReadDouble(number) + 0.0;
}

std::string FormatFieldNumber(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}
