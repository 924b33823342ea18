/*
 * Moves an object from where it stands towards a target, timed by the scene clock. StartFly fixes
 * the start and the way once, and Update then turns the elapsed time into a share of that way on
 * every call until the flight time is used up. Derived kinds follow the flight through the hooks,
 * which these methods call.
 */
#include "game/ui/fly_motion.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Morvane::UI {

void FlyMotion::Describe(marrow::Describer<FlyMotion>& d) {
    d.Field("distCurve", &FlyMotion::distCurve)
        .Field("waitTime", &FlyMotion::waitTime)
        .Field("flyTime", &FlyMotion::flyTime)
        .Field("target", &FlyMotion::target);
}

// Drops a flight still marked as running without calling OnFlyEnd, then lets the derived kind set
// its resting state.
void FlyMotion::OnEnable() {
    moving = false;
    OnIdle();
}

void FlyMotion::StartFly(marrow::Transform* to, float time, float wait) {
    target = to != nullptr ? &to->object() : nullptr;
    flyTime = time;
    waitTime = wait;
    moving = true;
    startPos = transform().position();
    // Without a target the way has zero length: the object stays in place, but the wait, the steps
    // and the end hook still run.
    targetPos = to != nullptr ? to->position() : startPos;
    oriScreen = targetPos - startPos;
    // The way has no depth part, so the object keeps its own z during the flight.
    oriScreen.z = 0;
    OnFlyStart();
    startTime = marrow::Time::time();
}

void FlyMotion::SetPos(marrow::Transform* at) {
    if (at != nullptr) transform().SetPosition(at->position());
}

void FlyMotion::Update() {
    if (!moving) return;
    // The subtraction is done in double and narrowed afterwards, so a large clock value does not
    // cost precision.
    const auto elapsed = static_cast<float>(marrow::Time::time() - startTime);
    if (elapsed < waitTime) return;
    const float t = elapsed - waitTime;
    // With waitTime 0.2 and flyTime 0.5, an elapsed 0.45 gives t = 0.25 and p = 0.5. A flyTime of
    // 0 fails this test, so the division below never sees it.
    if (t < flyTime) {
        const float p = std::clamp(t / flyTime, 0.0f, 1.0f);
        transform().SetPosition(startPos + oriScreen * distCurve.Evaluate(p));
        OnFlyStep(p, t);
        return;
    }
    // Cleared before the hook, so that OnFlyEnd may call StartFly and the new flight stays marked
    // as running.
    moving = false;
    OnFlyEnd();
}

}  // namespace Morvane::UI
