/*
 * Derives all its times from one count of simulated seconds, which only Advance() raises. Calendar
 * times add the whole seconds of that count to a local start, and UTC is the same sum less the
 * offset.
 */
#include "engine/host/simulated_clock.h"

#include <cmath>

namespace marrow {

SimulatedClock::SimulatedClock(DateTime localStart, int utcOffsetSeconds)
    : localStart_(localStart.SecondsSinceEpoch()), utcOffset_(utcOffsetSeconds) {}

void SimulatedClock::Advance(double seconds) {
    if (seconds > 0) seconds_ += seconds;
}

void SimulatedClock::SetLocalNow(DateTime local) {
    // Subtracting the elapsed seconds makes LocalNow() return exactly the given time while
    // RealSeconds() stays put: with 90.7 elapsed and a local time of 1000, the start becomes 910,
    // and 910 + 90 is 1000.
    localStart_ = local.SecondsSinceEpoch() - static_cast<std::int64_t>(std::floor(seconds_));
}

DateTime SimulatedClock::LocalNow() const {
    return DateTime::FromSecondsSinceEpoch(localStart_ + static_cast<std::int64_t>(std::floor(seconds_)));
}

DateTime SimulatedClock::UtcNow() const {
    return DateTime::FromSecondsSinceEpoch(localStart_ - utcOffset_ +
                                           static_cast<std::int64_t>(std::floor(seconds_)));
}

}  // namespace marrow
