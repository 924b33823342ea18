#include "game/core/recycle_self.h"

#include "engine/scene/engine.h"
#include "game/core/pool_mgr.h"

namespace Morvane {

void RecycleSelf::Awake() {
    particleSys = object().GetInChildren<marrow::ParticleSystem>(true);
    if (particleSys) particleSys->Stop(true, true);
}

void RecycleSelf::OnEnable() {
    if (particleSys) {
        particleSys->Play(true);
        lifeTime = particleSys->duration * kLifeShare;
    }
    isReclaim = false;
    StartRoutine(ReclaimLater());
}

void RecycleSelf::OnDisable() {
    if (particleSys) particleSys->Stop(true, true);
    // Hidden before its time: handed back at once, and only once. Its timer ends with it.
    if (!isReclaim) Reclaim();
}

marrow::Routine RecycleSelf::ReclaimLater() {
    co_await marrow::Seconds(lifeTime);
    Reclaim();
}

void RecycleSelf::Reclaim() {
    isReclaim = true;
    PoolMgr::Reclaim(object());
}

}  // namespace Morvane
