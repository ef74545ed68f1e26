// The field-number reader on any text. An accepted text reads to a value that is never NaN;
// a finite one shows as a text that reads back to a value showing the same text (the 15
// digits a field keeps), an infinite one (a number too large) as a text that is refused.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "FieldNumber.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> value = ParseFieldNumber(text);
    if (!value)
        return 0;
    if (std::isnan(*value))
        std::abort();
    const std::string shown = FormatFieldNumber(*value);
    const std::optional<double> again = ParseFieldNumber(shown);
    if (std::isinf(*value)) {
        if (again)
            std::abort();
        return 0;
    }
    if (!again || FormatFieldNumber(*again) != shown)
        std::abort();
    // A zero is taken only as the digit zero first: never a negative zero.
    if (*value == 0.0 && std::signbit(*value))
        std::abort();
    return 0;
}
