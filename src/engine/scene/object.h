// A scene object: a name, a transform, components and children, all owned by it.
//
// Objects are made by a Scene (roots), by CreateChild, or by instantiating a template. Destroy() takes
// effect at once for everyone who asks (OnDisable and OnDestroy run, every Ref reads as none, the
// object leaves its parent), while the memory is released at the end of the frame, so destroying
// from inside a handler, a frame step or a routine is safe.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace marrow {

class Scene;
class Engine;

class Object : public Living {
public:
    Object(std::string name, Scene& scene);
    ~Object() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0)); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Moves this object under another (or to its scene's roots for nullptr), keeping its world pose
    // when worldPositionStays.
    void SetParent(Object* parent, bool worldPositionStays = true);
    Object& CreateChild(std::string name);

    // A descendant by a path of names such as "bg/btnClose"; nullptr when there is none.
    Object* Find(std::string_view path) const;
    // Names from the scene root down, joined by '/'.
    std::string Path() const;

    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    // By registered type: a component of exactly that type, and attaching a new one (an error for
    // an abstract type, which cannot be made).
    Component* Get(const TypeInfo& type) const;
    Component& Add(const TypeInfo& type);
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named message handler on every component of this object that has one.
    bool SendMessage(std::string_view method, const std::any& argument = {});

    static void Destroy(Object* object);
    static void Destroy(Component* component);
    bool destroyed() const { return destroyed_; }

private:
    friend class Scene;
    friend class Engine;
    friend struct LifeCycle;
    friend class TemplateBuilder;

    Component& Attach(std::unique_ptr<Component> component, const TypeInfo* type);
    std::unique_ptr<Object> Detach();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    Scene* scene_;
    Engine* engine_;  // outlives every object, even those released after their scene
    Object* parent_ = nullptr;
    Transform transform_{*this};
    bool activeSelf_ = true;
    bool destroyed_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
};

const TypeInfo* FindTypeInfo(const std::type_info& type);

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), FindTypeInfo(typeid(T)));
    return added;
}

template <class T>
T* Object::Get() const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = Get<T>()) return own;
    for (const auto& child : children_) {
        if (T* found = child->GetInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void Object::GetAllInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->GetAllInChildren(out, includeInactive);
}

template <class T>
T* Component::Get() const {
    return object_->Get<T>();
}

template <class T>
T* detail::GetComponent(const Object& object) {
    return object.Get<T>();
}

}  // namespace marrow
