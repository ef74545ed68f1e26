#include "TruncateToInt32.h"

#include <cmath>

std::int32_t TruncateToInt32(double value, std::int32_t low)
{
    constexpr std::int32_t kHigh = std::numeric_limits<std::int32_t>::max();
    // Anything that truncates into [low, high] is converted as it is; the rest saturates.
    if (std::isnan(value) || value <= static_cast<double>(low) - 1.0)
        return low;
    if (value >= static_cast<double>(kHigh) + 1.0)
        return kHigh;
    return static_cast<std::int32_t>(value);
}
