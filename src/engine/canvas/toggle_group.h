// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {

class Toggle;

class ToggleGroup : public Component {
public:
    static constexpr std::string_view kTypeName = "ToggleGroup";
    static void Describe(Describer<ToggleGroup>& d);

    bool allowSwitchOff = false;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // A toggle of the group turned on: the others go off.
    void NotifyOn(Toggle& toggle);
    // Whether the toggle may turn off (the last one on may not, unless allowSwitchOff).
    bool MayTurnOff(const Toggle& toggle) const;
    Toggle* ActiveToggle() const;

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace marrow
