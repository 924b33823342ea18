// What the pages have in common: showing an optional child, greying a button out with its
// "blackMask" child, looking a child up when the template left a field empty, and short texts.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/canvas/button.h"
#include "engine/localization/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Morvane::UI {

template <class T>
marrow::Object* ObjectOf(const marrow::Ref<T>& ref) {
    if constexpr (std::is_same_v<T, marrow::Object>) {
        return ref.get();
    } else {
        return ref ? &ref->object() : nullptr;
    }
}

inline void Show(marrow::Object* object, bool show) {
    if (object != nullptr) object->SetActive(show);
}

template <class T>
void Show(const marrow::Ref<T>& ref, bool show) {
    Show(ObjectOf(ref), show);
}

// Fills an empty reference with the component of the child at path, when there is one.
template <class T>
void FindChild(marrow::Object& root, marrow::Ref<T>& ref, std::string_view path) {
    if (ref) return;
    if (marrow::Object* child = root.Find(path)) {
        if (T* component = child->Get<T>()) ref = component;
    }
}

// A button that can be unavailable: interactable, and its "blackMask" child hidden, exactly when on.
inline void SetAvailable(marrow::Button* button, bool on) {
    if (button == nullptr) return;
    button->interactable = on;
    Show(button->object().Find("blackMask"), !on);
}

// A number after a sign ("+150", "-200"), or two numbers around a slash ("7/20").
inline std::string Signed(char sign, long long value) {
    std::string text(1, sign);
    text += std::to_string(value);
    return text;
}
inline std::string Ratio(long long a, long long b) {
    std::string text = std::to_string(a);
    text += '/';
    text += std::to_string(b);
    return text;
}

// A term's text in the current language; empty when it has none.
inline std::string TermText(std::string_view term) {
    return marrow::Localization::GetTranslation(term).value_or("");
}

}  // namespace Morvane::UI
