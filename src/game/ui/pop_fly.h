// The pop-up that flies from its start marker to a target with a trail (the steps left at a win).
#pragma once

#include "game/ui/fly_motion.h"

namespace Morvane::UI {

class PopFly : public FlyMotion {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.PopFly";
    static void Describe(marrow::Describer<PopFly>& d);

    marrow::Ref<marrow::Object> start;
    marrow::Ref<marrow::Object> vfx;  // the trail, shown during the flight

    // Places itself at start and flies to target with its own times.
    void StartFly();
    using FlyMotion::StartFly;

protected:
    void OnFlyStart() override;
    void OnFlyEnd() override;
    void OnIdle() override;
};

}  // namespace Morvane::UI
