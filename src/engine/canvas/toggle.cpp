/*
 * Flips a boolean state and keeps the group, the drawn mark and the listeners in step with it.
 * Both setters and a click end in Set, which asks the group before turning off, and lets it turn
 * the others off before this toggle's listeners hear of the change. Registration follows OnEnable
 * and OnDisable, and SetGroup moves it from the old group to the new one.
 */
#include "engine/canvas/toggle.h"

#include "engine/canvas/toggle_group.h"

namespace marrow {

void Toggle::Describe(Describer<Toggle>& d) {
    d.Inherit<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::Start() {
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group.get()) {
        g->Register(*this);
        if (isOn) g->NotifyOn(*this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group.get()) g->Unregister(*this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group.get()) old->Unregister(*this);
    group = newGroup;
    if (newGroup != nullptr && isActiveAndEnabled()) {
        newGroup->Register(*this);
        if (isOn) newGroup->NotifyOn(*this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn) return;
    ToggleGroup* g = group.get();
    if (!on && g != nullptr && isActiveAndEnabled() && !g->MayTurnOff(*this)) return;
    // Stored before the group is told, so listeners of the toggles it turns off already see this
    // one on.
    isOn = on;
    if (on && g != nullptr && isActiveAndEnabled()) g->NotifyOn(*this);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic() {
    // The mark's graphic is switched, not its object: it may carry the toggle itself or children.
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable() && isActiveAndEnabled()) SetIsOn(!isOn);
}

}  // namespace marrow
