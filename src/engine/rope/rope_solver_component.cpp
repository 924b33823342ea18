/*
 * Ties a RopeSolver to the scene. Awake copies the component's fields into the solver's settings
 * and registers a late system, which calls StepNow each frame while the component is active and
 * enabled.
 */
#include "engine/rope/rope_solver_component.h"

#include <algorithm>

#include "engine/rope/rope_collider_component.h"
#include "engine/rope/rope_component.h"
#include "engine/scene/engine.h"

namespace marrow {

void RopeSolverComponent::Describe(Describer<RopeSolverComponent>& d) {
    d.Field("gravity", &RopeSolverComponent::gravity)
        .Field("damping", &RopeSolverComponent::damping)
        .Field("substeps", &RopeSolverComponent::substeps);
}

RopeSolverComponent::RopeSolverComponent() : solver_(std::make_unique<RopeSolver>()) {}

RopeSolverComponent::~RopeSolverComponent() {
    // The system's lambda holds `this`, so it must not outlive the component. OnDestroy zeroes the
    // id, which prevents a second removal here.
    if (systemId_ != 0 && Engine::Exists()) Engine::Current().RemoveSystem(systemId_);
}

RopeSolverComponent* RopeSolverComponent::Find(const Object& from) {
    // The nearest live solver wins, starting with the object itself; failing that, the first one
    // in the engine.
    for (const Object* o = &from; o != nullptr; o = o->parent()) {
        if (auto* found = o->Get<RopeSolverComponent>(); found != nullptr && found->alive()) return found;
    }
    return Engine::Exists() ? Engine::Current().FindFirst<RopeSolverComponent>() : nullptr;
}

void RopeSolverComponent::Awake() {
    // Starts from the current settings, so frameStep and the sleep values keep theirs.
    RopeSolverSettings settings = solver_->settings();
    settings.gravity = gravity;
    settings.damping = damping;
    settings.substeps = std::max(substeps, 1);
    solver_->SetSettings(settings);
    systemId_ = Engine::Current().AddLateSystem(LatePhase::Ropes, [this] {
        if (isActiveAndEnabled()) StepNow(Time::deltaTime());
    });
}

void RopeSolverComponent::OnDestroy() {
    Engine::Current().RemoveSystem(systemId_);
    systemId_ = 0;
}

void RopeSolverComponent::StepNow(float dt) {
    // Poses and pin targets go in before the step, and meshes are rebuilt after it from the new
    // positions.
    for (RopeColliderComponent* collider : colliders_) collider->PushPose();
    for (RopeComponent* rope : ropes_) rope->PushTargets();
    solver_->Step(dt);
    for (RopeComponent* rope : ropes_) rope->RebuildMesh();
}

}  // namespace marrow
