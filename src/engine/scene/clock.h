// Where time and dates come from. The engine reads no clock of its own: the host supplies one, so a
// run can be replayed exactly on a simulated clock.
#pragma once

#include <cstdint>

namespace marrow {

// A calendar date and time of day.
struct DateTime {
    static constexpr std::int64_t kSecondsPerMinute = 60;
    static constexpr std::int64_t kSecondsPerHour = 3600;
    static constexpr std::int64_t kSecondsPerDay = 86400;

    int year = 2021, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int weekday = 5;  // 0 Sunday .. 6 Saturday

    // Days since 1970-01-01 of the date part (proleptic Gregorian calendar).
    std::int64_t DaysSinceEpoch() const;
    std::int64_t SecondsSinceEpoch() const {
        return DaysSinceEpoch() * kSecondsPerDay + std::int64_t{hour} * kSecondsPerHour +
               std::int64_t{minute} * kSecondsPerMinute + second;
    }
    static DateTime FromSecondsSinceEpoch(std::int64_t seconds);
    // A valid calendar date (and time of day)?
    bool Valid() const;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds of real time since some fixed start; never goes backwards.
    virtual double RealSeconds() const = 0;
    virtual DateTime LocalNow() const = 0;
    virtual DateTime UtcNow() const = 0;
};

}  // namespace marrow
