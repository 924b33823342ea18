#include "game/ui/pop_fly.h"

#include "engine/scene/object.h"

namespace Morvane::UI {

void PopFly::Describe(marrow::Describer<PopFly>& d) {
    d.Inherit<FlyMotion>().Field("start", &PopFly::start).Field("vfx", &PopFly::vfx);
}

void PopFly::StartFly() {
    if (vfx) vfx->Clear();
    if (start) SetPos(&start->transform());
    FlyMotion::StartFly(target ? &target->transform() : nullptr, flyTime, waitTime);
}

void PopFly::OnFlyStart() {
    if (!vfx) return;
    vfx->object().SetActive(true);
    vfx->Play();
}

void PopFly::OnFlyEnd() {
    // The trail stops emitting; what it has made lives out its time.
    if (vfx) vfx->Stop();
}

void PopFly::OnIdle() {
    if (!vfx) return;
    vfx->object().SetActive(false);
    vfx->Clear();
}

}  // namespace Morvane::UI
