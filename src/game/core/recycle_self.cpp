#include "game/core/recycle_self.h"

#include "engine/scene/engine.h"
#include "game/core/pool_mgr.h"

namespace Morvane {
namespace {
// True while the engine tears its scenes down: an effect hidden then is going with its scene and has
// no pool to go back to (the pool manager may not even exist yet).
bool g_closing = false;
const marrow::Engine* g_watched = nullptr;

void WatchShutdown() {
    marrow::Engine& engine = marrow::Engine::Current();
    if (g_watched == &engine) return;
    g_watched = &engine;
    g_closing = false;
    engine.AtShutdown([] {
        g_closing = true;
        g_watched = nullptr;
    });
}
}  // namespace

void RecycleSelf::Awake() {
    WatchShutdown();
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
    if (!isReclaim && !g_closing) Reclaim();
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
