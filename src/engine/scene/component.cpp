/*
 * Switches a component on and off and hands its routines and messages to the code that runs them.
 * Life cycle steps go through LifeCycle, routines to the engine reached through the owning
 * object's scene, so object_ must be set before these are used.
 */
#include "engine/scene/component.h"

#include "engine/scene/engine.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/type_info.h"

namespace marrow {

Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}

std::string_view Component::typeName() const {
    return type_ != nullptr ? std::string_view(type_->name) : "Component";
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_ || destroyed_) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; no life cycle step runs from here.
    if (!object_->activeInHierarchy()) return;
    if (enabled) {
        // Wake goes first because Awake must come before the first OnEnable.
        LifeCycle::Wake(*this);
        LifeCycle::Enable(*this);
    } else {
        LifeCycle::Disable(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return running_;
}

void Component::StartRoutine(Routine routine) {
    if (!running_) {
        LogWarning("{} on '{}': a routine cannot start while the component is inactive", typeName(),
                   object_->Path());
        return;
    }
    object_->scene().engine().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    object_->scene().engine().CancelRoutines(*this);
}

bool Component::SendMessage(std::string_view method, const std::any& argument) {
    if (type_ == nullptr || destroyed_) return false;
    const MessageInfo* message = type_->FindMessage(method);
    if (message == nullptr) return false;
    // A handler returns false when the argument has the wrong type. That is logged, while an
    // unknown name just returns false.
    if (!message->call(*this, argument)) {
        LogError("{} on '{}': message {} does not take an argument of type {}", typeName(), object_->Path(),
                 method, argument.has_value() ? argument.type().name() : "none");
        return false;
    }
    return true;
}

}  // namespace marrow
