/*
 * Turns pointer events into a state and shows that state on a graphic. The event handlers only set
 * two flags; Update calls Apply each time, which derives the state afresh from the flags, the
 * interactable switch and the canvas groups, then eases tint and scale toward it. Because the
 * state is polled, a change of a group or of the switch shows without any notification. Enabling
 * and disabling clear the flags and apply the state at once.
 */
#include "engine/canvas/selectable.h"

#include <algorithm>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_system.h"
#include "engine/scene/engine.h"

namespace marrow {

std::span<const std::pair<std::string_view, SelectionTransition>> EnumEntries(SelectionTransition) {
    static constexpr std::pair<std::string_view, SelectionTransition> kEntries[] = {
        {"None", SelectionTransition::None},
        {"ColorTint", SelectionTransition::ColorTint},
        {"SpriteSwap", SelectionTransition::SpriteSwap}};
    return kEntries;
}

void Selectable::Describe(Describer<Selectable>& d) {
    d.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("pressedSprite", &Selectable::pressedSprite)
        .Field("disabledSprite", &Selectable::disabledSprite)
        .Field("pressedScale", &Selectable::pressedScale)
        .Field("fadeDuration", &Selectable::fadeDuration);
}

bool Selectable::IsInteractable() const {
    return interactable && GroupsAllowInteraction(object());
}

// Disabled is tested first, so a control switched off while held stops counting as pressed here,
// although isPressed still reports the raw flags.
SelectionState Selectable::state() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return isPressed() ? SelectionState::Pressed : SelectionState::Normal;
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return object().Get<Graphic>();
}

// Remembers the sprite before any swap. If the graphic is no Image at this moment, spriteKnown_
// stays false and Apply leaves sprites alone.
void Selectable::Awake() {
    if (auto* image = dynamic_cast<Image*>(graphic())) {
        normalSprite_ = image->sprite;
        spriteKnown_ = true;
    }
}

void Selectable::OnEnable() {
    UiSystem::Get().AddSelectable(*this);
    pointerDown_ = pointerInside_ = false;
    Apply(true);
}

void Selectable::OnDisable() {
    // Find may return null, unlike the use of Get above, so disabling works when the UI system is
    // already gone.
    if (UiSystem* ui = UiSystem::Find()) ui->RemoveSelectable(*this);
    // Cleared before Apply, so a control disabled in mid-press does not keep its squash, nor come
    // back pressed.
    pointerDown_ = pointerInside_ = false;
    Apply(true);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    pointerDown_ = true;
    // A press counts as inside even when no enter event came first. Leaving while held ends the
    // pressed look, and coming back restores it, because pointerDown_ stays set until the release.
    pointerInside_ = true;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pointerDown_ = false;
}
void Selectable::OnPointerEnter(const PointerEvent&) {
    pointerInside_ = true;
}
void Selectable::OnPointerExit(const PointerEvent&) {
    pointerInside_ = false;
}

void Selectable::Update() {
    Apply(false);
}

void Selectable::Apply(bool instant) {
    const SelectionState s = state();
    Graphic* g = graphic();
    // Without ColorTint the target is white, so a tint left from an earlier transition fades away.
    // The squash below applies to every transition.
    const glm::vec4 targetTint = transition != SelectionTransition::ColorTint ? glm::vec4(1)
                                 : s == SelectionState::Pressed               ? pressedColor
                                 : s == SelectionState::Disabled              ? disabledColor
                                                                              : normalColor;
    const float targetScale = s == SelectionState::Pressed ? pressedScale : 1.0f;
    float t = 1;
    // Each frame closes a share of the remaining gap. With 0.016 s and a fade of 0.08 s the share
    // is 0.2, so a press takes the scale from 1 to 0.984, then 0.9712. The clamp keeps a long
    // frame from overshooting.
    if (!instant && fadeDuration > 0 && Engine::Exists())
        t = std::clamp(Engine::Current().unscaledDeltaTime() / fadeDuration, 0.0f, 1.0f);
    tint_ += (targetTint - tint_) * t;
    scale_ += (targetScale - scale_) * t;
    if (g != nullptr) g->tint = tint_;
    if (RectTransform* rt = object().Get<RectTransform>()) rt->visualScale = scale_;
    if (transition == SelectionTransition::SpriteSwap && spriteKnown_) {
        if (auto* image = dynamic_cast<Image*>(g)) {
            // In the normal state the image's sprite is the normal one, whoever set it last.
            if (shown_ == SelectionState::Normal) normalSprite_ = image->sprite;
            const Sprite* swap = s == SelectionState::Pressed    ? pressedSprite
                                 : s == SelectionState::Disabled ? disabledSprite
                                                                 : nullptr;
            // A state without a sprite of its own falls back to the normal one.
            image->sprite = swap != nullptr ? swap : normalSprite_;
        }
    }
    // Must follow the swap: the next Apply reads it to tell whether the image holds the normal
    // sprite or one put there by a swap.
    shown_ = s;
}

}  // namespace marrow
