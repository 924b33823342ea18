// A short overlay that announces a full-screen video: its callback runs once, 1.2 s of real time
// after Show, and the overlay hides itself after 1.5 s.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace Morvane::Tools {

class AdsFullScreenVideoTipController : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.Tools.AdsFullScreenVideoTipController";
    static constexpr double kCallbackAfter = 1.2;  // seconds of real time
    static constexpr double kHideAfter = 1.5;      // seconds of real time

    void Show(std::function<void()> onFullScreenVideoTipShowed);

    std::function<void()> OnFullScreenVideoTipShowed;
    double openTime = 0;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Morvane::Tools
