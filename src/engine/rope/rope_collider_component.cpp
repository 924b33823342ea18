/*
 * Keeps one collider in a solver while the component is enabled. Enabling finds a solver
 * component, adds the current shape and joins its collider list; disabling undoes both. While
 * registered, SetPhase and PushPose send the whole shape again, built from the fields and the
 * object's pose.
 */
#include "engine/rope/rope_collider_component.h"

#include <algorithm>
#include <array>

#include "engine/rope/rope_solver_component.h"
#include "engine/scene/object.h"

namespace marrow {

std::span<const std::pair<std::string_view, RopeColliderShape>> EnumEntries(RopeColliderShape) {
    static constexpr std::array<std::pair<std::string_view, RopeColliderShape>, 3> kNames{{
        {"Sphere", RopeColliderShape::Sphere},
        {"Capsule", RopeColliderShape::Capsule},
        {"HalfSpace", RopeColliderShape::HalfSpace},
    }};
    return kNames;
}

void RopeColliderComponent::Describe(Describer<RopeColliderComponent>& d) {
    d.Field("shape", &RopeColliderComponent::shape)
        .Field("radius", &RopeColliderComponent::radius)
        .Field("halfHeight", &RopeColliderComponent::halfHeight)
        .Field("phase", &RopeColliderComponent::phase);
}

RopeCollider RopeColliderComponent::Shape() const {
    RopeCollider c;
    c.shape = shape;
    c.radius = radius;
    c.halfHeight = halfHeight;
    c.phase = phase;
    c.position = transform().position();
    c.rotation = transform().rotation();
    return c;
}

void RopeColliderComponent::SetPhase(int value) {
    phase = value;
    if (owner_ && owner_->solver().Contains(collider_)) owner_->solver().SetCollider(collider_, Shape());
}

void RopeColliderComponent::OnEnable() {
    RopeSolverComponent* owner = RopeSolverComponent::Find(object());
    // With no solver found, owner_ stays empty and the later calls leave the solver alone.
    if (owner == nullptr) return;
    owner_ = owner;
    collider_ = owner->solver().AddCollider(Shape());
    owner->colliders_.push_back(this);
}

void RopeColliderComponent::OnDisable() {
    if (RopeSolverComponent* owner = owner_.get()) {
        // The id is tested first, as the solver may no longer hold this collider.
        if (owner->solver().Contains(collider_)) owner->solver().RemoveCollider(collider_);
        std::erase(owner->colliders_, this);
    }
    // Cleared so that enabling again starts afresh and may join another solver.
    owner_.reset();
    collider_ = {};
}

void RopeColliderComponent::PushPose() {
    if (owner_ && owner_->solver().Contains(collider_)) owner_->solver().SetCollider(collider_, Shape());
}

}  // namespace marrow
