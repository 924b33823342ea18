// The flight that the pop-up, the stars and the coins share: after a wait the object moves from its
// start towards a target along an authored share-of-the-way curve, in flyTime seconds of scaled
// game time. The target's position is read once, at the start; the flight ends where the curve's
// last value puts it (no snap). Both ends are objects of the same canvas, so the way is a straight
// line on the screen.
#pragma once

#include <glm/glm.hpp>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_info.h"

namespace Morvane::UI {

class FlyMotion : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.FlyMotion";
    static void Describe(marrow::Describer<FlyMotion>& d);

    marrow::Curve distCurve = marrow::Curve::Linear(0, 0, 1, 1);
    float waitTime = 0;  // s before moving
    float flyTime = 0.5f;
    bool moving = false;
    marrow::Ref<marrow::Object> target;
    glm::vec3 targetPos{0};
    glm::vec3 startPos{0};
    glm::vec3 oriScreen{0};
    double startTime = 0;

    void StartFly(marrow::Transform* to) { StartFly(to, flyTime, waitTime); }
    void StartFly(marrow::Transform* to, float time, float wait);
    // Places the object at that object's position.
    void SetPos(marrow::Transform* at);

protected:
    void OnEnable() override;
    void Update() override;
    // Hooks of the three kinds: the flight began, a step at progress p (0..1) and t s into it, it ended.
    virtual void OnFlyStart() {}
    virtual void OnFlyStep(float /*p*/, float /*t*/) {}
    virtual void OnFlyEnd() {}
    virtual void OnIdle() {}
};

}  // namespace Morvane::UI
