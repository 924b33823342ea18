/*
 * Measures running time with a steady counter from construction, so changes to the system's date
 * do not disturb it, and reads calendar times afresh from the system in whole seconds.
 */
#include "engine/host/system_clock.h"

#include <ctime>

namespace marrow {
namespace {

// std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and January. The
// weekday is passed on as it is, with 0 for Sunday.
DateTime FromTm(const std::tm& t) {
    DateTime d;
    d.year = t.tm_year + 1900;
    d.month = t.tm_mon + 1;
    d.day = t.tm_mday;
    d.hour = t.tm_hour;
    d.minute = t.tm_min;
    d.second = std::min(t.tm_sec, 59);  // a leap second reads as the one before
    d.weekday = t.tm_wday;
    return d;
}

}  // namespace

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

DateTime SystemClock::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return FromTm(t);
}

DateTime SystemClock::UtcNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    gmtime_r(&now, &t);
    return FromTm(t);
}

}  // namespace marrow
