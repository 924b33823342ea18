/*
 * Builds the waits that routines co_await. A timed wait fixes its deadline when the function is
 * called, not when awaited: Seconds(3.5) at game time 10 waits for 13.5.
 */
#include "engine/scene/routine.h"

#include "engine/scene/engine.h"

namespace marrow {

Wait Seconds(double seconds) {
    return Wait{RoutineWait{RoutineWait::Kind::GameTime, Engine::Current().time() + seconds}};
}

Wait RealSeconds(double seconds) {
    return Wait{RoutineWait{RoutineWait::Kind::RealTime, Engine::Current().realTime() + seconds}};
}

Wait NextFrame() {
    return Wait{RoutineWait{RoutineWait::Kind::Frame, 0, Engine::Current().frameCount()}};
}

Wait Until(std::function<bool()> condition) {
    return Wait{RoutineWait{RoutineWait::Kind::Condition, 0, 0, std::move(condition)}};
}

}  // namespace marrow
