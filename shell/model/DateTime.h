#pragma once

#include <cstdint>

namespace shell {

// A local date and time to the second, kept the way the runtime keeps its date-time values:
// whole seconds counted from 30 December 1899, 00:00:00, so that days() gives "days and fractions
// of a day". A difference of two values is a value of its own (an elapsed time), which the
// formatter shows as a time of day, as the clocks on the menu bars expect.
class DateTime {
public:
    constexpr DateTime() = default;
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime FromSeconds(std::int64_t seconds) { return DateTime(seconds); }

    constexpr std::int64_t seconds() const { return seconds_; }
    constexpr double days() const { return static_cast<double>(seconds_) / 86400.0; }

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int secondsSinceMidnight() const;

    friend constexpr DateTime operator-(DateTime a, DateTime b) { return DateTime(a.seconds_ - b.seconds_); }
    friend constexpr bool operator==(DateTime a, DateTime b) = default;

private:
    constexpr explicit DateTime(std::int64_t seconds)
        : seconds_(seconds)
    {
    }
    std::int64_t seconds_ = 0;
};

} // namespace shell
