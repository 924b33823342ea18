// A component: behaviour attached to one scene object, which owns it.
//
// Life cycle, the same on every run (the engine's frame order is written down in engine.h):
//   Awake      once, when the object is first active in the hierarchy (at once for an active object)
//   OnEnable   each time the component becomes enabled on an active object (after Awake)
//   Start      once, before the first Update, at the start of the next frame step
//   Update     every frame while enabled and active; only classes that declare Update are visited
//   OnDisable  each time it stops being enabled and active, and before OnDestroy
//   OnDestroy  once, when it or its object is destroyed
// Routines started by a component end when it is disabled or destroyed.
#pragma once

#include <any>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace marrow {

class Object;
class Transform;
struct TypeInfo;

class Component : public Living {
public:
    ~Component() override;

    Object& object() const { return *object_; }
    Transform& transform() const;
    // The type this component was registered under, or nullptr for an unregistered type.
    const TypeInfo* type() const { return type_; }
    std::string_view typeName() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* Get() const;

    // Starts a routine owned by this component: it runs at once up to its first wait.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // Calls a message handler of this component by name; false when its type has none of that name.
    bool SendMessage(std::string_view method, const std::any& argument = {});

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Classes without a frame step inherit this one, which takes the component off the frame list
    // the first time it runs; never call it from an override.
    virtual void Update() { hasUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Engine;
    friend struct LifeCycle;
    friend class TemplateBuilder;

    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool running_ = false;  // enabled and active, OnEnable delivered
    bool destroyed_ = false;
    bool hasUpdate_ = true;
};

}  // namespace marrow
