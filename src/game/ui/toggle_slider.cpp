/*
 * Sets _slider straight to 1 or 0 when the toggle changes; a missing toggle or slider leaves it
 * with nothing to do.
 */
#include "game/ui/toggle_slider.h"

#include "game/ui/page_util.h"

namespace Morvane::UI {

void ToggleSlider::Describe(marrow::Describer<ToggleSlider>& d) {
    d.Field("_slider", &ToggleSlider::_slider);
}

void ToggleSlider::InitUI() {
    _toggle = Get<marrow::Toggle>();
    // A slider set in the template is kept; the child lookup is for an empty field.
    FindChild(object(), _slider, "Slider");
}

void ToggleSlider::AddEvent() {
    if (_toggle) _toggle->onValueChanged.AddListener([this](bool on) { OnToggleValueChanged(on); });
}

void ToggleSlider::OnToggleValueChanged(bool on) {
    if (_slider) _slider->SetValue(on ? 1.0f : 0.0f);
}

}  // namespace Morvane::UI
