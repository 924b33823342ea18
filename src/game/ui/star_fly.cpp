/*
 * Dresses FlyMotion's flight with a tail and a changing size through overridden hooks; vfxTail may
 * be empty, and the flight then goes without it.
 */
#include "game/ui/star_fly.h"

#include "engine/scene/object.h"

namespace Morvane::UI {

void StarFly::Describe(marrow::Describer<StarFly>& d) {
    d.Inherit<FlyMotion>().Field("scaleCurve", &StarFly::scaleCurve).Field("vfxTail", &StarFly::vfxTail);
}

void StarFly::OnFlyStart() {
    if (!vfxTail) return;
    vfxTail->object().SetActive(true);
    vfxTail->Play();
}
void StarFly::OnFlyStep(float p, float /*t*/) {
    // One curve value sets all three axes, replacing the object's earlier scale.
    transform().SetLocalScale(glm::vec3(scaleCurve.Evaluate(p)));
}
void StarFly::OnFlyEnd() {
    object().SetActive(false);
}
void StarFly::OnIdle() {
    if (!vfxTail) return;
    vfxTail->object().SetActive(false);
    vfxTail->Clear();
}

}  // namespace Morvane::UI
