/*
 * Fires onClick for a click only while the button is interactable, active and enabled.
 */
#include "engine/canvas/button.h"

namespace marrow {

void Button::Describe(Describer<Button>& d) {
    d.Inherit<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace marrow
