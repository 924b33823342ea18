// An on/off control: a tap flips it; its graphic (a check mark) is drawn while it is on. In a group, one
// toggle is on at a time.
#pragma once

#include "engine/canvas/selectable.h"
#include "engine/canvas/ui_action.h"

namespace marrow {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickListener {
public:
    static constexpr std::string_view kTypeName = "Toggle";
    static void Describe(Describer<Toggle>& d);

    bool isOn = true;
    Ref<Graphic> graphic;  // shown while on
    Ref<ToggleGroup> group;
    UiAction<bool> onValueChanged;

    // Changes the state and tells the listeners when it changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();
};

}  // namespace marrow
