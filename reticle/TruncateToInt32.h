#pragma once

#include <cstdint>
#include <limits>

// Truncation toward zero to 32 bits, saturating: values beyond [low, INT32_MAX] give its
// nearer end, and NaN gives low. So no value that is not a small number can pass as zero.
// The checks keep the whole range; the drawing asks for low = -INT32_MAX, so that every
// result can still be negated.
std::int32_t TruncateToInt32(double value, std::int32_t low = std::numeric_limits<std::int32_t>::min());
