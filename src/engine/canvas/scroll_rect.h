// A view that scrolls its content by dragging: the content follows the finger, glides on with inertia
// after release, and springs back (elastic) or stops (clamped) at its ends.
//
// The content is a child of the viewport (the scroll view's own rectangle when viewport is none), and
// moves by its local position. Normalised positions: 0 is the left or the bottom end, 1 the right or
// the top end. Motion runs on real time.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "engine/canvas/pointer_event.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_action.h"

namespace marrow {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

std::span<const std::pair<std::string_view, ScrollMovement>> EnumEntries(ScrollMovement);

class ScrollRect : public Component, public DragListener {
public:
    static constexpr std::string_view kTypeName = "ScrollRect";
    static void Describe(Describer<ScrollRect>& d);

    static constexpr float kRubberStiffness = 0.55f;  // how hard an over-pulled view resists
    static constexpr float kStopSpeed = 1;            // units/s below which gliding stops

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    UiAction<glm::vec2> onValueChanged;

    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0); }
    bool dragging() const { return dragging_; }

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    RectTransform* View() const;
    UiRect ViewBounds() const;
    UiRect ContentBounds() const;  // in the viewport's space, grown to the view where it is smaller
    glm::vec2 ContentPosition() const;
    void SetContentPosition(glm::vec2 position);
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    bool ViewLocal(glm::vec2 screen, glm::vec2& local) const;

    bool dragging_ = false;
    glm::vec2 pointerStart_{0};
    glm::vec2 contentStart_{0};
    glm::vec2 velocity_{0};
    glm::vec2 previous_{0};
};

}  // namespace marrow
