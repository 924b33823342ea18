// The properties an animation clip can drive, by name, each read and written as one float.
//
// Built in: "position.x|y|z", "rotation.x|y|z" (local Euler degrees), "scale.x|y|z" and "active" of
// the object. Components add theirs as "Type.field" ("Image.fillAmount", "Graphic.color.a",
// "CanvasGroup.alpha"); the game adds its own the same way, once at start-up.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace marrow {

struct PropertyAccess {
    std::function<bool(Object&, float&)> get;  // false when the object lacks the component
    std::function<void(Object&, float)> set;
    bool discrete = false;  // steps from key to key (on/off), never blended
};

class AnimatedProperties {
public:
    static void Add(std::string name, PropertyAccess access);
    // A float member of a component type (found on the object by dynamic type).
    template <class C>
    static void AddField(const std::string& name, float C::*member) {
        Add(name, {[member](Object& o, float& out) {
                       C* c = o.Get<C>();
                       if (c == nullptr) return false;
                       out = c->*member;
                       return true;
                   },
                   [member](Object& o, float v) {
                       if (C* c = o.Get<C>()) c->*member = v;
                   }});
    }
    // One component of a vector member ("Graphic.color.a" is component 3 of color).
    template <class C, class V>
    static void AddComponent(const std::string& name, V C::*member, int index) {
        Add(name, {[member, index](Object& o, float& out) {
                       C* c = o.Get<C>();
                       if (c == nullptr) return false;
                       out = (c->*member)[index];
                       return true;
                   },
                   [member, index](Object& o, float v) {
                       if (C* c = o.Get<C>()) (c->*member)[index] = v;
                   }});
    }
    static const PropertyAccess* Find(std::string_view name);
    // Adds the object's own properties (position, rotation, scale, active); called by registration.
    static void AddBuiltIns();
};

}  // namespace marrow
