// Fires an animation trigger on its object's animator whenever its toggle turns on or off.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace Morvane::UI {

class ToggleAnimatorTrigger : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.ToggleAnimatorTrigger";
    static void Describe(marrow::Describer<ToggleAnimatorTrigger>& d);
    static constexpr std::string_view kDefaultOnAnimName = "On";
    static constexpr std::string_view kDefaultOffAnimName = "Off";

    // The braces are needed: std::string's constructor from a string_view is explicit, so an
    // equals sign would not compile.
    std::string m_OnTrigger{kDefaultOnAnimName};
    std::string m_OffTrigger{kDefaultOffAnimName};
    marrow::Ref<marrow::Animator> m_Animator;
    marrow::Ref<marrow::Toggle> m_Toggle;

    void InitUI();
    void AddEvent();
    void OnToggleValueChanged(bool on);

protected:
    // InitUI must come first, as AddEvent attaches to the m_Toggle it finds. Nothing here fires a
    // trigger at once, so the animator hears from this component only when the toggle changes.
    void Awake() override {
        InitUI();
        AddEvent();
    }
};

}  // namespace Morvane::UI
