// Holds frames to a target rate by sleeping until each is due (vertical sync may be refused, and
// a busy wait would burn a core). A frame that comes late starts the count again rather than
// rushing the next ones.
#pragma once

#include <chrono>

namespace marrow {

class FramePacer {
public:
    void Wait(int framesPerSecond);

private:
    std::chrono::steady_clock::time_point next_{};
};

}  // namespace marrow
