/*
 * Gives the current year in the machine's time zone, not UTC.
 */
#include "LocalTime.h"

#include <ctime>

int CurrentLocalYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}
