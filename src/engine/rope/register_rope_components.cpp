/*
 * Makes three calls to the type registry, one for each of the solver, rope and collider component
 * types.
 */
#include "engine/rope/register_rope_components.h"

#include "engine/rope/rope_collider_component.h"
#include "engine/rope/rope_component.h"
#include "engine/rope/rope_solver_component.h"

namespace marrow {

void RegisterRopeComponents() {
    Registry::Add<RopeSolverComponent>();
    Registry::Add<RopeComponent>();
    Registry::Add<RopeColliderComponent>();
}

}  // namespace marrow
