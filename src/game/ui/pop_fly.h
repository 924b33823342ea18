// The pop-up that flies from its start marker to a target with a particle trail (the steps left at a
// win). The trail plays, children included, while it flies and is stopped at the end, so it winds
// down where the pop-up stays.
#pragma once

#include "engine/render/particle_system.h"
#include "game/ui/fly_motion.h"

namespace Morvane::UI {

class PopFly : public FlyMotion {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.PopFly";
    static void Describe(marrow::Describer<PopFly>& d);

    marrow::Ref<marrow::Object> start;
    marrow::Ref<marrow::ParticleSystem> vfx;  // the trail

    // Clears the trail, places itself at start and flies to target with its own times.
    void StartFly();
    using FlyMotion::StartFly;

protected:
    void OnFlyStart() override;
    void OnFlyEnd() override;
    void OnIdle() override;
};

}  // namespace Morvane::UI
