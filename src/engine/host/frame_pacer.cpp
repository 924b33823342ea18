/*
 * Sleeps until a stored deadline, then moves it on by one period.
 */
#include "engine/host/frame_pacer.h"

#include <thread>

namespace marrow {

void FramePacer::Wait(int framesPerSecond) {
    using Clock = std::chrono::steady_clock;
    if (framesPerSecond <= 0) framesPerSecond = 60;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    const auto now = Clock::now();
    // At 50 frames per second, up to 20 ms late keeps the rhythm, without sleeping.
    if (next_ == Clock::time_point{} || now > next_ + period) {
        next_ = now + period;
    } else {
        std::this_thread::sleep_until(next_);
        next_ += period;
    }
}

}  // namespace marrow
