/*
 * Turns calendar parts into one signed count of seconds and back. FromParts goes through
 * DaysFromCivil; the date getters floor the seconds to whole days and hand them to CivilFromDays,
 * while the time getters work from secondsSinceMidnight. The two day conversions have to remain
 * exact inverses: both count from 1 January 1970, and Epoch shifts them to the header's starting
 * day.
 */
#include "shell/model/DateTime.h"

namespace shell {

namespace {

// Days from 1 March of year 0 style civil calendar (proleptic Gregorian), after H. Hinnant.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // January and February belong to the year before, so a leap day is the last day of its year
    // and shifts no month.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

constexpr Civil CivilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// -25569, the distance from 1 January 1970; subtracted on the way in, added on the way out.
constexpr std::int64_t Epoch = DaysFromCivil(1899, 12, 30);

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    // C++ division cuts towards zero, so a negative inexact quotient goes one lower: -1 second is
    // day -1 with 86399 seconds, shown as 23:59:59.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second)
{
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - Epoch;
    return DateTime(days * 86400 + hour * 3600 + minute * 60 + second);
}

int DateTime::secondsSinceMidnight() const
{
    return static_cast<int>(seconds_ - FloorDiv(seconds_, 86400) * 86400);
}

int DateTime::year() const
{
    return static_cast<int>(CivilFromDays(FloorDiv(seconds_, 86400) + Epoch).year);
}
int DateTime::month() const
{
    return static_cast<int>(CivilFromDays(FloorDiv(seconds_, 86400) + Epoch).month);
}
int DateTime::day() const
{
    return static_cast<int>(CivilFromDays(FloorDiv(seconds_, 86400) + Epoch).day);
}
int DateTime::hour() const
{
    return secondsSinceMidnight() / 3600;
}
int DateTime::minute() const
{
    return secondsSinceMidnight() / 60 % 60;
}
int DateTime::second() const
{
    return secondsSinceMidnight() % 60;
}

} // namespace shell
