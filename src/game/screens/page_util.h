// Small helpers the pages share: showing an optional object, and the greyed state of a button that
// can be unavailable (its child "blackMask" shows while it is disabled).
#pragma once

#include <type_traits>

#include "engine/canvas/button.h"
#include "engine/scene/object.h"

namespace Morvane::UI {

inline void Show(marrow::Object* object, bool show) {
    if (object != nullptr && object->activeSelf() != show) object->SetActive(show);
}

template <class T>
marrow::Object* ObjectOf(const marrow::Ref<T>& ref) {
    if constexpr (std::is_same_v<T, marrow::Object>) {
        return ref.get();
    } else {
        return ref ? &ref->object() : nullptr;
    }
}

template <class T>
void Show(const marrow::Ref<T>& ref, bool show) {
    Show(ObjectOf(ref), show);
}

// Enables or greys out a button with a "blackMask" child.
inline void SetAvailable(marrow::Button* button, bool available) {
    if (button == nullptr) return;
    Show(button->object().Find("blackMask"), !available);
    button->interactable = available;
}

}  // namespace Morvane::UI
