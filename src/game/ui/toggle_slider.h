// Moves a switch knob (a slider from 0 to 1) whenever its toggle turns on or off.
#pragma once

#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace Morvane::UI {

class ToggleSlider : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.ToggleSlider";
    static void Describe(marrow::Describer<ToggleSlider>& d);

    marrow::Ref<marrow::Slider> _slider;
    marrow::Ref<marrow::Toggle> _toggle;

    void InitUI();
    void AddEvent();
    void OnToggleValueChanged(bool on);

protected:
    void Awake() override {
        InitUI();
        AddEvent();
    }
};

}  // namespace Morvane::UI
