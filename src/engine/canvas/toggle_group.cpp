/*
 * Holds unowned pointers to the registered toggles and settles which of them is on. A toggle that
 * turns on calls NotifyOn, which turns the rest off through SetIsOn, so their listeners hear of
 * it; one that wants to turn off asks MayTurnOff first.
 */
#include "engine/canvas/toggle_group.h"

#include <algorithm>

#include "engine/canvas/toggle.h"

namespace marrow {

void ToggleGroup::Describe(Describer<ToggleGroup>& d) {
    d.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    // A copy, since a listener run by SetIsOn may register or unregister toggles and so change
    // toggles_ during the loop.
    const auto others = toggles_;
    for (Toggle* t : others) {
        if (t != &toggle && t->isOn) {
            // Turning the others off goes around the last-one-on rule: one is on.
            const bool keep = allowSwitchOff;
            allowSwitchOff = true;
            t->SetIsOn(false);
            allowSwitchOff = keep;
        }
    }
}

bool ToggleGroup::MayTurnOff(const Toggle& toggle) const {
    if (allowSwitchOff) return true;
    for (const Toggle* t : toggles_) {
        if (t != &toggle && t->isOn) return true;
    }
    return false;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_) {
        if (t->isOn) return t;
    }
    return nullptr;
}

}  // namespace marrow
