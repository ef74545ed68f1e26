#pragma once

#include <sys/time.h>

#include <algorithm>
#include <cstddef>
#include <vector>

// What the whole-process benchmarks share: their medians and the CPU times rusage gives.

// The median of values: the middle one, or the mean of the two middle ones.
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline double Milliseconds(const timeval& t)
{
    return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}
