// Base of the controls that react to presses: buttons, toggles, sliders, dropdowns, input fields.
//
// States: normal, pressed (held down with the pointer over it) and disabled (not interactable, itself
// or through a canvas group). A state shows as a tint of the target graphic or as a sprite swap on it,
// and a pressed control squashes: it is drawn smaller about its centre, which presses and children's
// layout do not feel. State changes ease over fadeDuration of real time, so they work while the game
// is paused.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/ui_assets.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {

enum class SelectionTransition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Pressed, Disabled };

std::span<const std::pair<std::string_view, SelectionTransition>> EnumEntries(SelectionTransition);

class Selectable : public Component,
                   public PointerDownListener,
                   public PointerUpListener,
                   public PointerEnterListener,
                   public PointerExitListener,
                   public SelectListener {
public:
    static constexpr std::string_view kTypeName = "Selectable";
    static void Describe(Describer<Selectable>& d);

    static constexpr float kPressedScale = 0.92f;  // drawn size while held
    static constexpr float kFadeDuration = 0.08f;  // seconds of real time

    bool interactable = true;
    SelectionTransition transition = SelectionTransition::ColorTint;
    Ref<Graphic> targetGraphic;  // none: the graphic of the same object
    glm::vec4 normalColor{1};
    glm::vec4 pressedColor{0.85f, 0.85f, 0.85f, 1};
    glm::vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.8f};
    const Sprite* pressedSprite = nullptr;
    const Sprite* disabledSprite = nullptr;
    float pressedScale = kPressedScale;  // 1: no squash
    float fadeDuration = kFadeDuration;

    // Interactable itself and allowed by the canvas groups above it.
    bool IsInteractable() const;
    SelectionState state() const;
    bool isPressed() const { return pointerDown_ && pointerInside_; }
    // Whether the controls list names it (the driver taps these); sliders and scroll views do not.
    virtual bool listedAsControl() const { return true; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Graphic* graphic() const;

private:
    void Apply(bool instant);
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    const Sprite* normalSprite_ = nullptr;
    bool spriteKnown_ = false;
    SelectionState shown_ = SelectionState::Normal;  // the state the last Apply showed
    glm::vec4 tint_{1};
    float scale_ = 1;
};

}  // namespace marrow
