// On an effect template: parks the effect with the pool manager when its particles have run, or at
// once when it is hidden earlier.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace Morvane {

class RecycleSelf : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.RecycleSelf";
    static void Describe(marrow::Describer<RecycleSelf>& d) { d.Field("lifeTime", &RecycleSelf::lifeTime); }
    // Share of the particles' duration after which the effect counts as finished.
    static constexpr float kLifeShare = 0.95f;

    float lifeTime = 0.9f;  // seconds
    marrow::Ref<marrow::ParticleSystem> particleSys;
    bool isReclaim = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    marrow::Routine ReclaimLater();
    void Reclaim();
};

}  // namespace Morvane
