// A clock that moves only when told: the playtest driver and the tests advance it by hand, so that a
// run with the same commands gives the same frames, byte for byte.
#pragma once

#include <cstdint>

#include "engine/scene/clock.h"

namespace marrow {

class SimulatedClock : public Clock {
public:
    // The local date and time at start, and how far local time is ahead of UTC.
    explicit SimulatedClock(DateTime localStart = {}, int utcOffsetSeconds = 0);

    void Advance(double seconds);
    void SetLocalNow(DateTime local);

    double RealSeconds() const override { return seconds_; }
    DateTime LocalNow() const override;
    DateTime UtcNow() const override;

private:
    double seconds_ = 0;
    std::int64_t localStart_;  // seconds since 1970 of the local start
    int utcOffset_;
};

}  // namespace marrow
