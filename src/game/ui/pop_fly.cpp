#include "game/ui/pop_fly.h"

#include "engine/scene/object.h"

namespace Morvane::UI {

void PopFly::Describe(marrow::Describer<PopFly>& d) {
    d.Inherit<FlyMotion>().Field("start", &PopFly::start).Field("vfx", &PopFly::vfx);
}

void PopFly::StartFly() {
    object().SetActive(true);
    if (start) SetPos(&start->transform());
    FlyMotion::StartFly(target ? &target->transform() : nullptr, flyTime, waitTime);
}

void PopFly::OnFlyStart() {
    if (vfx) vfx->SetActive(true);
}
void PopFly::OnFlyEnd() {
    if (vfx) vfx->SetActive(false);
}
void PopFly::OnIdle() {
    if (vfx) vfx->SetActive(false);
}

}  // namespace Morvane::UI
