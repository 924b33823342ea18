// A control that fires onClick when pressed and released on it.
#pragma once

#include "engine/canvas/selectable.h"
#include "engine/canvas/ui_action.h"

namespace marrow {

class Button : public Selectable, public PointerClickListener {
public:
    static constexpr std::string_view kTypeName = "Button";
    static void Describe(Describer<Button>& d);

    UiAction<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace marrow
