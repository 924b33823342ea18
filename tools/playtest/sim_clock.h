// A clock that moves only when told: the driver advances it by one frame before each step, so a
// run is the same every time.
#pragma once

#include <cstdint>

#include "engine/scene/clock.h"

namespace dunmarrow::playtest {

class SimClock : public marrow::Clock {
public:
    explicit SimClock(marrow::DateTime start) : startSeconds_(start.SecondsSinceEpoch()) {}

    double RealSeconds() const override { return seconds_; }
    marrow::DateTime LocalNow() const override {
        return marrow::DateTime::FromSecondsSinceEpoch(startSeconds_ + static_cast<std::int64_t>(seconds_));
    }
    // The simulated device's time zone is China Standard Time, eight hours ahead of UTC.
    marrow::DateTime UtcNow() const override {
        return marrow::DateTime::FromSecondsSinceEpoch(startSeconds_ - 8 * 3600 +
                                                       static_cast<std::int64_t>(seconds_));
    }

    void Advance(double seconds) { seconds_ += seconds; }

private:
    std::int64_t startSeconds_;
    double seconds_ = 0;
};

}  // namespace dunmarrow::playtest
