// A star that grows and shrinks along its scale curve on its way, then hides itself.
#pragma once

#include "engine/render/particle_system.h"
#include "game/ui/fly_motion.h"

namespace Morvane::UI {

class StarFly : public FlyMotion {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.StarFly";
    static void Describe(marrow::Describer<StarFly>& d);

    marrow::Curve scaleCurve = marrow::Curve::Constant(1);
    marrow::Ref<marrow::ParticleSystem> vfxTail;  // the trail, played while it flies

    StarFly() { waitTime = 0.35f; }

protected:
    void OnFlyStart() override;
    void OnFlyStep(float p, float t) override;
    void OnFlyEnd() override;
    void OnIdle() override;
};

}  // namespace Morvane::UI
