// What the pointer router tells UI components, and the interfaces through which they listen.
//
// A component takes pointer events by deriving from one or more of the listener interfaces below. The
// router finds, for each kind of event, the nearest object at or above the element under the pointer
// that has an enabled component listening for it, and tells every such component on that object.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/ref.h"

namespace marrow {

class Object;

struct PointerEvent {
    glm::vec2 position{0};       // screen pixels from the bottom-left corner
    glm::vec2 pressPosition{0};  // where the press began
    glm::vec2 delta{0};          // movement since the last event, pixels
    double pressRealTime = 0;    // real time of the press, seconds
    bool dragging = false;
    Ref<Object> hit;    // the element under the pointer now (none over no UI)
    Ref<Object> press;  // the object that took the press
};

class PointerDownListener {
public:
    virtual ~PointerDownListener() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class PointerUpListener {
public:
    virtual ~PointerUpListener() = default;
    // Sent to the object that took the press, wherever the pointer is now.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class PointerClickListener {
public:
    virtual ~PointerClickListener() = default;
    // A press and a release on the same object, with no drag of something else in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class PointerEnterListener {
public:
    virtual ~PointerEnterListener() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitListener {
public:
    virtual ~PointerExitListener() = default;
    // The pointer left the object, or was lifted (a finger leaves the screen).
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class DragListener {
public:
    virtual ~DragListener() = default;
    // At the press, before any drag: a scroll view stops gliding here.
    virtual void OnDragPossible(const PointerEvent&) {}
    // The pointer moved past the drag threshold while held.
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

// Told when a press lands on another selectable, or on nothing (an input field stops editing).
class SelectListener {
public:
    virtual ~SelectListener() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace marrow
