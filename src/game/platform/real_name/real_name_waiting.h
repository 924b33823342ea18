// The waiting spinner over the registration pane while a certification is under way. It turns its
// circle on game time and hides itself after waitTime seconds of real time, so it gives the pane
// back even when no answer comes or the game is paused.
#pragma once

#include "engine/scene/object.h"
#include "engine/scene/type_info.h"
#include "game/ui/ui_base_page.h"

namespace Morvane::UI {

class RealNameWaiting : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.RealNameWaiting";
    static void Describe(marrow::Describer<RealNameWaiting>& d);

    static constexpr float kAngleSpeed = -180;  // degrees per second of game time: clockwise
    static constexpr float kWaitTime = 6.5f;    // seconds of real time before it hides itself

    marrow::Ref<marrow::Object> circle;  // child "Image" when unset
    float angleSpeed = kAngleSpeed;
    float waitTime = kWaitTime;
    float time = 0;  // real time since start-up when it was shown

    void SetWaitTime(float seconds) { waitTime = seconds; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace Morvane::UI
