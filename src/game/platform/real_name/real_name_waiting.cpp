/*
 * Turns the waiting circle every frame and deactivates its own object once the wait is over.
 */
#include "game/platform/real_name/real_name_waiting.h"

#include "engine/scene/engine.h"

namespace Morvane::UI {

void RealNameWaiting::Describe(marrow::Describer<RealNameWaiting>& d) {
    d.Field("circle", &RealNameWaiting::circle);
    d.Field("angleSpeed", &RealNameWaiting::angleSpeed);
    d.Field("waitTime", &RealNameWaiting::waitTime);
}

void RealNameWaiting::Awake() {
    if (!circle) circle = object().Find("Image");
}

void RealNameWaiting::OnEnable() {
    // Each activation restarts the wait: shown at 100 s with the default 6.5 s, it hides at 106.5
    // s.
    time = static_cast<float>(marrow::Time::realtimeSinceStartup());
}

void RealNameWaiting::Update() {
    if (circle) {
        marrow::Transform& turn = circle->transform();
        glm::vec3 angles = turn.localEulerAngles();
        // At the default speed a frame of 0.02 s turns the circle by -3.6 degrees.
        angles.z += marrow::Time::deltaTime() * angleSpeed;
        turn.SetLocalEulerAngles(angles);
    }
    if (marrow::Time::realtimeSinceStartup() - time >= waitTime) object().SetActive(false);
}

}  // namespace Morvane::UI
