// The real clock of a desktop run: a steady counter for frame time and the system's calendar.
#pragma once

#include <chrono>

#include "engine/scene/clock.h"

namespace marrow {

class SystemClock : public Clock {
public:
    SystemClock();
    double RealSeconds() const override;
    DateTime LocalNow() const override;
    DateTime UtcNow() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace marrow
